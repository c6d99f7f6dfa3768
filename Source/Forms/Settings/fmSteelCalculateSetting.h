#pragma once
// "钢筋计算设置": the project's steel calculation settings of one component
// kind, chosen with the toolbar's radio buttons, in a tree grid grouped by
// setting group; values are picked or typed and checked, tables of
// conditional values open their editors from the cell's ellipsis, and the
// shown kind can be restored to its defaults.
#include "BusiModel/Project/unCaProjectObserverIntf.h"
#include "Forms/Navigator/kvldSettingPage.h"
#include "Forms/Settings/fmSteelSettingFrame.h"
#include "Forms/Settings/kvldSteelCalculateSetting.h"

#include <QWidget>

#include <vector>

class QAction;
class QRadioButton;
class QToolButton;
class TCaSteelCalcSettingParam;
class TCaSteelCalcSettingParamList;

class TFrmSteelCalculateSettingFrame : private TSteelPageHolder<kvld::TSteelCalculateSettingPage>,
                                       public TSteelSettingFrame {
public:
    explicit TFrmSteelCalculateSettingFrame(QWidget* Parent);
    kvld::TSteelCalculateSettingPage& Logic() { return FLogic; }
};

class TFrmSteelCalculateSetting : public QWidget, public kvld::ISettingPage, public ICaProjectObserver {
public:
    explicit TFrmSteelCalculateSetting(QWidget* Parent = nullptr);

    void Setup(TCaProject* Project, const std::filesystem::path& File);
    void Refresh() { FFrame->Logic().RefreshGrid(); }
    void ClearView() { FFrame->Logic().ClearView(); }
    TCaSteelCalcSettingParamList* GetSteelPropertyParamList() const { return FFrame->Logic().List(); }
    void SetSteelPropertyParamList(TCaSteelCalcSettingParamList* List) { FFrame->Logic().AssignList(List); }
    TFrmSteelCalculateSettingFrame& Frame() const { return *FFrame; }
    TThunderGrid& thgCalculateSetting() const { return FFrame->Grid(); }

    // kvld::ISettingPage
    void BindList(TObject* List, TObject* SecondList, const std::filesystem::path& File) override;
    void UnbindList() override { ClearView(); }
    // ICaProjectObserver: the page always rebuilds.
    void ProjectChanged(TCaProject*) override { Refresh(); }
    bool IsStale() const override { return true; }

    std::vector<QRadioButton*> rbKinds;
    QAction* actRestore;
    QToolButton* btnRestore;

private:
    // The ellipsis of a setting: its editor, the chosen value into Value.
    void EditButtonClick(TCaSteelCalcSettingParam& Setting, std::string& Value);

    TFrmSteelCalculateSettingFrame* FFrame;
};
