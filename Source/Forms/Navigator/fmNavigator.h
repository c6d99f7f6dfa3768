#pragma once
// "导航栏": the group bar of the six working modes, and the project settings
// pages it owns (the survey, the earthwork data, the settings container with
// its pages; the single-component editor is the main window's). What it decides lives in
// kvld::TNavigator; the main window, as its host, carries the steps out.
#include "Forms/Navigator/kvldNavigator.h"

#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class TFrmCalSetting;
class TfrmEarthWorkData;
class TfrmPrjSurvey;

namespace kvld {
class TGroupBar;
}

class TfrmNavigator : public QWidget {
public:
    TfrmNavigator(QWidget* Parent, kvld::INavigatorHost& Host);
    // The container's sheets are taken off before the pages are freed.
    ~TfrmNavigator() override;

    kvld::TNavigator& Logic() { return FLogic; }
    std::uint8_t PageKind() const { return FLogic.GetPageKind(); }
    void BindProject() { FLogic.BindProject(); }
    void UnbindProject() { FLogic.UnbindProject(); }
    void RefreshSettingPages() { FLogic.RefreshSettingPages(); }
    void AskRecalculate() { FLogic.AskRecalculate(); }
    // Opening "图纸管理" as its open event does; the main window also calls it
    // after a new project was made.
    void grpPagesOpen() { FLogic.GroupOpened(kvld::TNavigatorGroup::Pages); }

    // The group of a working mode on the bar; opening it as a click does.
    static int GroupIndex(kvld::TNavigatorGroup Group) { return static_cast<int>(Group) - 1; }
    bool OpenGroup(kvld::TNavigatorGroup Group);
    kvld::TNavigatorGroup OpenedGroup() const;

    // The navigator's own forms; nullptr for the main window's.
    QWidget* Form(kvld::TNavigatorForm Form) const;
    // A settings page by its tab caption.
    QWidget* SettingPage(std::string_view Caption) const;
    // Every page bound to the project's lists and files, or emptied for nullptr.
    void BindPages(TCaProject* Project);

    kvld::TGroupBar* RzGroupBar1;
    TfrmPrjSurvey* frmPrjSurvey() const;
    TFrmCalSetting* frmCalSetting() const;

private:
    void CreateSettingPages();

    kvld::INavigatorHost& FHost;
    kvld::TNavigator FLogic;
    QPointer<TfrmPrjSurvey> FPrjSurvey;
    QPointer<TFrmCalSetting> FCalSetting;
    QPointer<QWidget> FEarthWorkData;
    std::vector<std::pair<std::string, QPointer<QWidget>>> FSettingPages;
};
