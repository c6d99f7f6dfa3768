#pragma once
// The dialog "编辑属性" / "新增属性" of one component parameter: name, data
// type, group, unit and whether its expression shows. What it decides lives
// in kvld::TPropertyDlg.
#include "Forms/Properties/kvldPropertyDlg.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TfrmPropertyDlg : public QDialog {
public:
    explicit TfrmPropertyDlg(QWidget* Parent = nullptr);

    kvld::TPropertyDlg& Logic() { return FLogic; }
    // Loads the parameter into the controls; answers 1.
    int Setup(TCaCompParam& Param, int Mode);
    // "确定": the checks, then the parameter is written and the dialog closes.
    void btnOkClick();

    QLineEdit* edtName = nullptr;
    QComboBox* cbbType = nullptr;
    QComboBox* cbbGroup = nullptr;
    QComboBox* cbbUnits = nullptr;
    QRadioButton* rbDisplay = nullptr;
    QRadioButton* rbHide = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;

private:
    kvld::TPropertyDlg FLogic;
    QLabel* FNameStar = nullptr;
    QLabel* FGroupStar = nullptr;
};
