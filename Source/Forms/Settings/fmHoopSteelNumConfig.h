#pragma once
// "箍筋根数" ("水平钢筋排数"): how many hoops lie in an anchorage zone, or how
// many bar rows a wall has there, given as a count or as a spacing.
#include "Forms/Settings/kvldHoopSteelNumConfig.h"

#include <QDialog>

#include <string>
#include <string_view>

class QLineEdit;
class QPushButton;
class QRadioButton;

class TfrmHoopSteelNumConfig : public QDialog {
public:
    explicit TfrmHoopSteelNumConfig(QWidget* Parent = nullptr);

    // The stored value into the dialog; false when it fits no form.
    bool LoadValue(std::string_view Value, std::string_view Caption);
    std::string GetResult() const;
    // Validates before the dialog closes with OK; a refusal shows the hint.
    void btnOkClick();
    static const std::string& HoopCountHint() { return kvld::HoopCountHint(); }
    static const std::string& RowCountHint() { return kvld::RowCountHint(); }

    QRadioButton* rbCount;
    QRadioButton* rbDistance;
    QLineEdit* edtCount;
    QLineEdit* edtDistance;
    QPushButton* btnOk;
    QPushButton* btnCancel;

private:
    void ToWidgets();
    void FromWidgets();

    kvld::THoopSteelNumConfig FLogic;
};
