#pragma once
// The library's property dialog "编辑属性" / "新增属性" / "批量设置属性": the
// whole definition of one component parameter. What it decides lives in
// kvld::TSysPropertyDlg.
#include "Forms/Properties/kvldSysPropertyDlg.h"

#include <QDialog>

#include <array>

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TfrmSysPropertyDlg : public QDialog {
    Q_OBJECT

public:
    explicit TfrmSysPropertyDlg(QWidget* Parent = nullptr);

    kvld::TSysPropertyDlg& Logic() { return FLogic; }
    // Loads the parameter into the controls (mode 0 add, 1 edit); answers true.
    bool Setup(TCaCompParam& Param, int Mode);
    void ClearSelections();
    int exec() override;
    // "确定": the checks; outside batch mode the parameter is written; the dialog closes.
    void btnOkClick();

    QLineEdit* edtName = nullptr;
    QComboBox* cbbType = nullptr;
    QComboBox* cbbGroup = nullptr;
    QComboBox* cbbInputType = nullptr;
    QComboBox* cbbUnits = nullptr;
    QComboBox* cbbBelong = nullptr;
    QComboBox* cbbEditType = nullptr;
    QComboBox* cbbSynType = nullptr;
    QComboBox* cbbPRI = nullptr;
    QComboBox* cbbDropDown = nullptr;
    QComboBox* cbbCollectInfo = nullptr;
    // The two-way groups in the order of kvld::TSysPropertyDlg::TFlag.
    std::array<QButtonGroup*, kvld::TSysPropertyDlg::fFlagCount> rgFlags{};
    QButtonGroup* rgBatch = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;

private:
    void Show();
    void Take();
    void ApplyEnabled();
    // The combo boxes with the logic's text they show.
    std::vector<std::pair<QComboBox*, std::string*>> TextBoxes();

    kvld::TSysPropertyDlg FLogic;
    QLabel* FNameStar = nullptr;
    QLabel* FGroupStar = nullptr;
    QWidget* FBatchBox = nullptr;
    bool FShowing = false;
};
