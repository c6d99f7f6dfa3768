#pragma once
// The figure chooser "选择钢筋图形": the figure tree of the standard steel
// store; the callers take the picked figure's name as a steel item's picture
// number and its formula as the item's formula.
#include <QDialog>

#include <string>

class QPushButton;
class TfrmSelSteelView;

class TFrmSelHoopSteel : public QDialog {
    Q_OBJECT

public:
    explicit TFrmSelHoopSteel(QWidget* Parent = nullptr);

    // The picked figure's name and formula; Name and Formula stay as they
    // were when no figure is picked.
    void GetSelectedName(std::string& Name) const;
    void GetSelectedFormula(std::string& Formula) const;

    TfrmSelSteelView* frmSelSteelView;
    QPushButton* btnOk;
    QPushButton* btnCancel;
};
