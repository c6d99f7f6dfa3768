#pragma once
// The navigator's pages "工程定额规则" (TfrmPrjComputeRule) and "工程清单规则"
// (TfrmPrjComputeQDRule): the project's rules as a tree grid whose answers
// take effect at once, with "恢复为默认…规则", "选择…规则" and "另存为"; the
// chooser "系统计算规则" (TfrmSysComputeRuleList) of "选择…规则"; and the rule
// tree grid the system rule editors share.
#include "Forms/Navigator/kvldSettingPage.h"
#include "Forms/Settings/kvldPrjComputeRule.h"

#include <QDialog>
#include <QWidget>

#include <functional>
#include <memory>

class QAction;
class QListWidget;
class QPushButton;
class QToolButton;
class TThunderDataProvider;
class TThunderGrid;

namespace kvld {
// A tree grid of a rule tree (columns "规则名称" and "规则选项"); Stored runs
// after every accepted answer.
TThunderGrid* MakeRuleGrid(QWidget* Parent, const char* Name, TThunderDataProvider& Provider, TRuleTree& Tree,
                           std::function<void()> Stored);
// Lets the grid go of the provider and the tree's view before they are freed.
void ReleaseRuleGrid(TThunderGrid& Grid, TThunderDataProvider& Provider, TRuleTree& Tree);
} // namespace kvld

class TfrmSysComputeRuleList : public QDialog {
public:
    explicit TfrmSysComputeRuleList(QWidget* Parent = nullptr);

    kvld::TSysComputeRuleList& Logic() { return FLogic; }
    void FillList(std::string_view FolderName);
    std::filesystem::path GetSelectedFile() const { return FLogic.GetSelectedFile(); }

    QListWidget* lsbSysRuleList;
    QPushButton* btnSave;
    QPushButton* btnExit;

private:
    void ShowEntries();
    kvld::TSysComputeRuleList FLogic;
};

class TfrmPrjComputeRuleBase : public QWidget, public kvld::ISettingPage {
public:
    TfrmPrjComputeRuleBase(QWidget* Parent, const kvld::TPrjComputeRuleTwin& Twin);
    ~TfrmPrjComputeRuleBase() override;

    kvld::TPrjComputeRulePage& Logic() { return FLogic; }

    // kvld::ISettingPage: List is the project whose rules the page shows.
    void BindList(TObject* List, TObject* SecondList, const std::filesystem::path& File) override;
    void UnbindList() override;

    void actRestoreExecute();
    void actSelectExecute();
    void actSaveAsExecute();
    void actApplyExecute();

    // The chooser's modal run (tests answer in its place); the dialog result.
    std::function<int(TfrmSysComputeRuleList&)> RunRuleList;
    // The save dialog held to the system folder; an empty path when cancelled.
    std::function<std::filesystem::path(const std::filesystem::path& Folder)> ChooseSaveFile;

    TThunderGrid* tgPrjResvlen;
    QToolButton* btnAcUpdateSysPre;
    QToolButton* btnAcImportPrjPre;
    QToolButton* btnAcExportPrjPre;
    QAction* actRestore;
    QAction* actSelect;
    QAction* actSaveAs;
    QAction* actApply;
    QAction* actCancel;

private:
    void Rebind();

    kvld::TPrjComputeRulePage FLogic;
    std::unique_ptr<TThunderDataProvider> FProvider;
};

class TfrmPrjComputeRule : public TfrmPrjComputeRuleBase {
public:
    explicit TfrmPrjComputeRule(QWidget* Parent = nullptr);
};

class TfrmPrjComputeQDRule : public TfrmPrjComputeRuleBase {
public:
    explicit TfrmPrjComputeQDRule(QWidget* Parent = nullptr);
};
