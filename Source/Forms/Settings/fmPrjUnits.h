#pragma once
// The modal dialog "工程单位": the length unit of the project, one of "毫米",
// "厘米" and "米". The project-units action applies the choice.
#include <QDialog>

#include <string>
#include <string_view>

class QComboBox;
class QPushButton;

class TfrmPrjUnits : public QDialog {
    Q_OBJECT

public:
    explicit TfrmPrjUnits(QWidget* Parent = nullptr);

    // Selects the entry of that text; none for any other text.
    void SetUnit(std::string_view Unit);
    // After OK: the text of the entry chosen.
    const std::string& UnitText() const { return FUnitText; }

    QComboBox* cmbUnits;
    QPushButton* btnOk;
    QPushButton* btnCancel;

    // With no entry chosen (the project's unit was none of the three) the
    // dialog closes as cancelled: nothing is to be applied.
    void actOKExecute();

private:
    std::string FUnitText;
};
