#pragma once
// The system rule editors "定额规则" (TfrmSysComputeRule, from "系统定额规则")
// and "清单规则" (TfrmSysComputeQDRule, from "系统清单规则"): the rule files of
// the system folder, the shown file's rules in the rule tree grid, "保存",
// "另存为", "删除", "退出" and the default rule of new projects.
#include "Forms/Settings/kvldSysComputeRule.h"

#include <QDialog>

#include <memory>

class QComboBox;
class QListWidget;
class QPushButton;
class TThunderDataProvider;
class TThunderGrid;

class TfrmSysComputeRuleBase : public QDialog {
public:
    TfrmSysComputeRuleBase(QWidget* Parent, const kvld::TSysComputeRuleTwin& Twin, kvld::TSysRuleFolder Folder);
    ~TfrmSysComputeRuleBase() override;

    kvld::TSysComputeRule& Logic() { return FLogic; }

    QListWidget* lstRuleFileList;
    QComboBox* RzComboBox1;
    QPushButton* BitBtnSave;
    QPushButton* BitBtnReSave;
    QPushButton* BitBtnDel;
    QPushButton* BitBtnExit;
    TThunderGrid* tgPrecisions;

private:
    // The lists as the logic holds them, without running their events.
    void ShowLists();
    void Rebind();
    // The name box of "另存为": asks until a name is taken or it is cancelled.
    std::optional<std::string> AskName();

    kvld::TSysComputeRule FLogic;
    std::unique_ptr<TThunderDataProvider> FProvider;
    bool FShowing = false;
};

class TfrmSysComputeRule : public TfrmSysComputeRuleBase {
public:
    TfrmSysComputeRule(QWidget* Parent, kvld::TSysRuleFolder Folder);
};

class TfrmSysComputeQDRule : public TfrmSysComputeRuleBase {
public:
    TfrmSysComputeQDRule(QWidget* Parent, kvld::TSysRuleFolder Folder);
};
