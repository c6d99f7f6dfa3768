/*
 * Clicks the groups and items of the navigator in a real main window and checks what follows in
 * the work area, the docks, the setting pages and the recorded messages. Most steps go through the
 * scene's helpers: OpenProject saves and opens a project, Open and ClickSetting change the mode,
 * and WorkAreaForm, VisibleTabs and Questions read the outcome. The scene's notifier answers the
 * questions, so FAnswer must be set before entering a mode that asks. A settings change likewise
 * has to be recorded beforehand, because the working modes look for it on entry.
 */
#include "Forms/Navigator/fmNavigator.h"

#include "Forms/MainWindow/MainWindowScene.h"

#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Foundation/unCaProjectIntf.h"
#include "BusiModel/SectionShapes/SectionShapeTestSupport.h"
#include "BusiModel/Steel/unCaCompSteelParam.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Project/unCaProjectSettingsMngrs.h"
#include "BusiModel/Commands/Framework/kvldCommandClasses.h"
#include "BusiModel/Commands/Framework/unCaCommandList.h"
#include "BusiModel/Commands/AxisNet/unCaAxisNetImageMediator.h"
#include "Forms/AxisNet/fmAxisNetImageFrame.h"
#include "Forms/AxisNet/fmCreateAxisNet.h"
#include "Forms/BoardDialogs/fmLookupText.h"
#include "Forms/DrawingBoard/fmImage.h"
#include "Forms/Navigator/fmCalSetting.h"
#include "Forms/Settings/fmCalcSetting.h"
#include "BusiModel/Project/unCaCalcSettingParamList.h"
#include "Forms/Project/fmPrjSurvey.h"
#include "BusiModel/Project/unCaBendHookSettingList.h"
#include "Forms/Settings/fmBendHookSetting.h"
#include "Library/DataView/unBaseDataView.h"
#include "Forms/Sheets/fmPages.h"
#include "Forms/Sheets/fmPrjPages.h"
#include "Forms/Properties/fmCompSetPropShow.h"
#include <QAction>
#include "Platform/Ui/kvldGroupBar.h"
#include "Platform/Ui/kvldKindTabWidget.h"

#include <QApplication>
#include <QDockWidget>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

using kvld::TNavigatorGroup;

namespace {

using Texts = std::vector<std::string>;

// The real main window with its navigator, over a saved project of two sheets.
struct TNavigatorScene : kvld::test::TMainWindowScene {
    TfrmNavigator& Navigator() { return *FForm.GetNavigator(); }
    kvld::TGroupBar& Bar() { return *Navigator().RzGroupBar1; }

    void OpenProject()
    {
        const std::string folder = SavedProject("工程N", {"一层平面", "二层平面"});
        FForm.OpenProjectFolder(folder, "工程N");
        ASSERT_NE(FForm.GetProject(), nullptr);
    }
    // Clicks the header as a user would, so the window's whole reaction runs.
    void Open(TNavigatorGroup Group) { Bar().GroupHeader(TfrmNavigator::GroupIndex(Group))->click(); }
    void ClickSetting(kvld::TSettingItem Item)
    {
        // The enumerator's value is used as the item's position, so the order of TSettingItem must
        // match the order of the items in the group.
        Bar().ClickItem(TfrmNavigator::GroupIndex(TNavigatorGroup::Settings), static_cast<int>(Item));
    }
    // The form the work area shows.
    QWidget* WorkAreaForm()
    {
        // Several tests never show the window, and then nothing in it is visible. isHidden still
        // tells a form that was hidden from one that would appear with the window, so the first
        // child not hidden is the form on show. Null means that all are hidden.
        QWidget* host = FForm.GetPane("ImageDock")->widget();
        for (QWidget* child : host->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (!child->isHidden())
                return child;
        return nullptr;
    }
    // One tab widget holds the tabs of both kinds; those of the other kind are hidden, not
    // removed. The captions come in tab order.
    Texts VisibleTabs()
    {
        Texts shown;
        const kvld::TKindTabWidget& tabs = *Navigator().frmCalSetting()->PgCCalSet;
        for (int i = 0; i < tabs.count(); ++i)
            if (tabs.isTabVisible(i))
                shown.push_back(tabs.tabText(i).toStdString());
        return shown;
    }
    // The current tab need not be among VisibleTabs: it keeps its place even when all tabs are
    // hidden.
    std::string ActiveTab()
    {
        const kvld::TKindTabWidget& tabs = *Navigator().frmCalSetting()->PgCCalSet;
        return tabs.tabText(tabs.currentIndex()).toStdString();
    }
    // Item 0 is read as the sign for the whole group.
    bool SettingItemsEnabled()
    {
        return Bar().ItemEnabled(TfrmNavigator::GroupIndex(TNavigatorGroup::Settings), 0);
    }
    // Only confirmations are taken, so other messages do not disturb the counts. The result covers
    // everything since FMessages was last cleared.
    std::vector<std::string> Questions() const
    {
        std::vector<std::string> asked;
        for (const auto& message : FNotifier.FMessages)
            if (message.FKind == kvld::TMessageKind::Confirmation)
                asked.push_back(message.FText);
        return asked;
    }
    // Records a change without editing a setting; the record is what makes the working modes ask.
    void RecordSettingChange() { FForm.GetProject()->GetProjectSettingsMngrs()->ReportSettingChanged(3); }
};

// The captions of each kind in tab order. The first of each list is the tab expected to be active
// after its item is clicked.
const Texts kQuantityTabs{"图形计算设置", "工程精度", "工程清单规则", "工程定额规则"};
const Texts kSteelTabs{"钢筋计算设置", "节点设置", "箍筋设置", "搭接设置", "箍筋公式", "比重设置", "弯钩设置"};

} // namespace

TEST_F(TNavigatorScene, TheNavigatorIsDockedInItsPaneWithSixGroupsAndNoProject)
{
    ASSERT_NE(FForm.GetNavigator(), nullptr);
    EXPECT_EQ(FForm.GetPane("NavigatorDock")->widget(), FForm.GetNavigator());
    Texts captions;
    for (int i = 0; i < Bar().GroupCount(); ++i)
        captions.push_back(Bar().GroupCaption(i));
    EXPECT_EQ(captions, (Texts{"图纸管理", "工程设置", "轴网定义", "工程构件", "单构件输入", "工程结果"}));
    EXPECT_EQ(Bar().OpenGroupIndex(), 0);
    EXPECT_EQ(Navigator().PageKind(), 1);
    EXPECT_FALSE(SettingItemsEnabled());
    // The items of "工程结果" carry the captions of the window's actions.
    const int results = TfrmNavigator::GroupIndex(TNavigatorGroup::Results);
    EXPECT_EQ(Bar().ItemCaption(results, 0), "土建小计");
    EXPECT_EQ(Bar().ItemCaption(results, 4), "工程清单定额");
    // Without a project a group opens without effect.
    Open(TNavigatorGroup::Results);
    EXPECT_EQ(Navigator().PageKind(), 1);
    // The navigator starts at page kind 1 but the window's page number at 0, so neither may move
    // until a project is open.
    EXPECT_EQ(FForm.GetNavigatorPage(), 0);
}

TEST_F(TNavigatorScene, TheSettingsItemsShowTheContainerWithTheTabsOfTheirKind)
{
    OpenProject();
    EXPECT_TRUE(SettingItemsEnabled());
    Open(TNavigatorGroup::Settings);
    // No item chosen yet: the survey is selected and shown.
    EXPECT_EQ(WorkAreaForm(), Navigator().frmPrjSurvey());
    ClickSetting(kvld::TSettingItem::CalcSettings);
    EXPECT_EQ(WorkAreaForm(), Navigator().frmCalSetting());
    EXPECT_EQ(VisibleTabs(), kQuantityTabs);
    EXPECT_EQ(ActiveTab(), "图形计算设置");
    ClickSetting(kvld::TSettingItem::SteelSettings);
    EXPECT_EQ(VisibleTabs(), kSteelTabs);
    EXPECT_EQ(ActiveTab(), "钢筋计算设置");
    // The four quantity tabs come first, at 0 to 3, so the third steel tab, "箍筋设置", has the index
    // 4 + 2 = 6.
    Navigator().frmCalSetting()->PgCCalSet->setCurrentIndex(6);
    // No tab belongs to kind 3. All are hidden, yet the current index stays at 6.
    Navigator().frmCalSetting()->ShowKind(3);
    EXPECT_TRUE(VisibleTabs().empty());
    EXPECT_EQ(ActiveTab(), "箍筋设置");
    ClickSetting(kvld::TSettingItem::EarthWork);
    EXPECT_EQ(WorkAreaForm(), Navigator().Form(kvld::TNavigatorForm::EarthWorkData));
}

// Each tab holds its own page, which fills the sheet when its tab is chosen;
// under a virtual X server (KVLD_SCREENSHOT_DIR set) the window is saved with
// each page showing.
TEST_F(TNavigatorScene, EachSettingsTabShowsItsOwnPage)
{
    // The visibility and width checks below need a shown window of a known size.
    FForm.resize(1280, 860);
    FForm.show();
    OpenProject();
    Open(TNavigatorGroup::Settings);
    const char* out = std::getenv("KVLD_SCREENSHOT_DIR");
    kvld::TKindTabWidget& tabs = *Navigator().frmCalSetting()->PgCCalSet;
    const std::pair<kvld::TSettingItem, const Texts*> items[] = {
        {kvld::TSettingItem::CalcSettings, &kQuantityTabs}, {kvld::TSettingItem::SteelSettings, &kSteelTabs}};
    // The pages met so far, over both kinds; meeting one again would mean that two tabs share a
    // page.
    std::vector<QWidget*> pages;
    for (const auto& item : items) {
        ClickSetting(item.first);
        for (const std::string& caption : *item.second) {
            // The tab is searched by caption because a position in kSteelTabs is not the index in
            // the widget: "钢筋计算设置" is 0 there but 4 here.
            for (int i = 0; i < tabs.count(); ++i)
                if (tabs.isTabVisible(i) && tabs.tabText(i).toStdString() == caption)
                    tabs.setCurrentIndex(i);
            // Pending show and layout events must run before the page's visibility and width are
            // read.
            QApplication::processEvents();
            QWidget* page = Navigator().SettingPage(caption);
            ASSERT_NE(page, nullptr) << caption;
            EXPECT_EQ(ActiveTab(), caption);
            EXPECT_TRUE(page->isVisible()) << caption;
            // The page may be the tab's sheet itself or lie deeper inside it.
            EXPECT_TRUE(tabs.currentWidget()->isAncestorOf(page) || tabs.currentWidget() == page) << caption;
            // Half the width of the tab widget is the line between a page that fills its sheet and
            // one left at a small size.
            EXPECT_GT(page->width(), tabs.width() / 2) << caption;
            EXPECT_FALSE(page->findChildren<QWidget*>().isEmpty()) << caption << " has controls";
            EXPECT_EQ(std::count(pages.begin(), pages.end(), page), 0) << caption;
            pages.push_back(page);
            if (out) {
                const std::filesystem::path file = std::filesystem::path(out) / ("设置_" + caption + ".png");
                EXPECT_TRUE(FForm.grab().save(QString::fromStdString(file.string())));
            }
        }
    }
}

TEST_F(TNavigatorScene, BindingHandsEachPageItsListAndFile)
{
    OpenProject();
    auto* bendHookPage = dynamic_cast<TFrmBendHookSetting*>(Navigator().SettingPage("弯钩设置"));
    ASSERT_NE(bendHookPage, nullptr);
    const kvld::TBendHookSettingPage* bendHooks = &bendHookPage->fmBendHookSettingFrame().Logic();
    TCaProjectSettingsMngrs& settings = *FForm.GetProject()->GetProjectSettingsMngrs();
    // Pointers are compared, so the page must work on the project's own list; a copy with equal
    // contents would fail.
    EXPECT_EQ(static_cast<TObject*>(bendHooks->List()), settings.GetSettingsList(TSettingsListKind::BendHookSetting));
    EXPECT_EQ(bendHooks->File().filename(), "弯钩设置.xml");
    // Only the file's name and that of its folder are checked, which leaves the place of the rules
    // on disk open.
    EXPECT_EQ(bendHooks->File().parent_path().filename(), "钢筋计算规则");
    auto* calcPage = dynamic_cast<TFrmCalcSetting*>(Navigator().SettingPage("图形计算设置"));
    ASSERT_NE(calcPage, nullptr);
    const kvld::TCalcSettingFrame* calc = &calcPage->Frame().Logic();
    EXPECT_EQ(static_cast<TObject*>(calc->Params()), settings.GetSettingsList(TSettingsListKind::CalcSettingParam));
    EXPECT_EQ(calc->File().parent_path().filename(), "计算设置");

    // From here on settings refers to a closed project and may not be used. The pages outlive the
    // project and must have dropped their lists.
    FForm.actProjectCloseExecute();
    ASSERT_EQ(FForm.GetProject(), nullptr);
    EXPECT_EQ(bendHooks->List(), nullptr);
    EXPECT_EQ(bendHooks->View().GetRowCount(), 0);
    EXPECT_EQ(calc->Settings(), nullptr);
}

TEST_F(TNavigatorScene, EachGroupSetsItsPageKindAndOnlyTheAxisNetModeReachesTheDefinition)
{
    OpenProject();
    // Pages stands last so that its kind 1 is reached from another mode and is not merely the
    // starting value. The checks after the loop also need the board it brings back.
    const std::pair<TNavigatorGroup, int> modes[] = {
        {TNavigatorGroup::Settings, 2},    {TNavigatorGroup::AxisNets, 3}, {TNavigatorGroup::Components, 4},
        {TNavigatorGroup::SingleInput, 5}, {TNavigatorGroup::Results, 6},  {TNavigatorGroup::Pages, 1},
    };
    for (const auto& [group, kind] : modes) {
        Open(group);
        EXPECT_EQ(Navigator().PageKind(), kind);
        EXPECT_EQ(FForm.GetNavigatorPage(), kind);
    }
    // "图纸管理" holds the sheet list and shows the board; "工程构件" shows the sheet pane.
    EXPECT_EQ(Bar().GroupForm(0), FForm.GetPagesForm());
    EXPECT_EQ(WorkAreaForm(), FForm.GetImageForm());
    Open(TNavigatorGroup::Components);
    EXPECT_FALSE(FForm.GetPane("PagesDock")->isHidden());

    auto* definition = FForm.findChild<TfrmCreateAxisNet*>("frmCreateAxisNet");
    ASSERT_NE(definition, nullptr);
    // The definition's placement is a registered command.
    RegisterCommandClasses();
    // The clean-up sits in a destructor so that it also runs if a later step throws. At the normal
    // end it runs after the project is closed; the definition it refers to belongs to the scene's
    // window and still exists then.
    struct TUnregistered {
        TfrmCreateAxisNet& FDefinition;
        ~TUnregistered()
        {
            // The running placement ends before the commands go.
            FDefinition.frmAxisNetImageFrame->Logic().GetMediator().SetCurrentCommand(nullptr);
            GetCommandList().Clear();
            UnregisterCommandClasses();
        }
    } const unregistered{*definition};
    // The mode is still "工程构件" here, so the action must not reach the definition. The same call in
    // the axis net mode below starts its command.
    FForm.RunBoardAction("actAxisNetDispose");
    EXPECT_FALSE(definition->frmAxisNetImageFrame->Logic().CommandRunning);
    Open(TNavigatorGroup::AxisNets);
    EXPECT_EQ(WorkAreaForm(), definition);
    FForm.RunBoardAction("actAxisNetDispose");
    EXPECT_TRUE(definition->frmAxisNetImageFrame->Logic().CommandRunning);
    // Closed, the definition lets go of the project.
    FForm.actProjectCloseExecute();
}

TEST_F(TNavigatorScene, TheModesAwayFromTheSheetsHideTheTextFinder)
{
    FForm.show();
    OpenProject();
    auto* finder = FForm.findChild<TfrmLookupText*>();
    ASSERT_NE(finder, nullptr);
    const std::pair<TNavigatorGroup, bool> modes[] = {
        {TNavigatorGroup::Settings, false},   {TNavigatorGroup::AxisNets, false}, {TNavigatorGroup::SingleInput, false},
        {TNavigatorGroup::Results, false},    {TNavigatorGroup::Components, true},
    };
    for (const auto& mode : modes) {
        // Each round returns to the sheets and shows the finder again, because the mode before may
        // have hidden it.
        Open(TNavigatorGroup::Pages);
        finder->show();
        Open(mode.first);
        EXPECT_EQ(finder->isVisible(), mode.second) << static_cast<int>(mode.first);
    }
}

TEST_F(TNavigatorScene, TheAxisNetModeShowsTheDefinitionsRightPanelAndLeavingItHidesIt)
{
    OpenProject();
    auto* definition = FForm.findChild<TfrmCreateAxisNet*>("frmCreateAxisNet");
    ASSERT_NE(definition, nullptr);
    ASSERT_EQ(definition->findChild<QWidget*>("pnlRight"), definition->pnlRight);
    // The second round shows that hiding the panel on leaving does not keep it hidden at the next
    // entry.
    for (int round = 0; round < 2; ++round) {
        Open(TNavigatorGroup::AxisNets);
        EXPECT_FALSE(definition->pnlRight->isHidden()) << round;
        Open(TNavigatorGroup::Components);
        EXPECT_TRUE(definition->pnlRight->isHidden()) << round;
    }
}

TEST_F(TNavigatorScene, ClosingTheProjectInTheSettingsModeLeavesTheSheetsOpen)
{
    OpenProject();
    Open(TNavigatorGroup::Settings);
    ClickSetting(kvld::TSettingItem::CalcSettings);
    FForm.actProjectCloseExecute();
    // Called on top of the close, when the window has no project any more, so UnbindProject has to
    // cope with that state.
    Navigator().UnbindProject();
    EXPECT_EQ(Bar().OpenGroupIndex(), TfrmNavigator::GroupIndex(TNavigatorGroup::Pages));
    EXPECT_EQ(Navigator().PageKind(), 1);
    EXPECT_FALSE(SettingItemsEnabled());
    EXPECT_EQ(WorkAreaForm(), FForm.GetImageForm());
    EXPECT_EQ(Navigator().Logic().GetProject(), nullptr);
}

TEST_F(TNavigatorScene, LeavingTheComponentsModeRemembersTheQuantityPanesExceptForSingleInput)
{
    OpenProject();
    Open(TNavigatorGroup::Components);
    QDockWidget* quantities = FForm.GetPane("PrjQuantityDock");
    // First pass: the pane is showing when the mode is left, disappears with it and returns with
    // it.
    quantities->show();
    Open(TNavigatorGroup::Results);
    EXPECT_TRUE(quantities->isHidden());
    Open(TNavigatorGroup::Components);
    EXPECT_FALSE(quantities->isHidden());
    // Second pass: hidden by hand before leaving, the pane must not come back. The state at
    // leaving is recorded whichever it is.
    quantities->hide();
    Open(TNavigatorGroup::Pages);
    Open(TNavigatorGroup::Components);
    EXPECT_TRUE(quantities->isHidden());
    // Left through "单构件输入" nothing is recorded: the pane hidden before stays so.
    quantities->show();
    Open(TNavigatorGroup::SingleInput);
    Open(TNavigatorGroup::Components);
    EXPECT_TRUE(quantities->isHidden());
}

// "工程构件" shows the sheet pane with the project's sheets above and the
// parameter panel "构件参数" below, where the user edits the current
// definition; the other modes hide it, and "构件输入参数" takes the panel back
// into its own pane.
TEST_F(TNavigatorScene, TheComponentsModeShowsTheSheetsAndTheParameterPanelInTheSheetPane)
{
    // isVisible, used for the panes below, is true only inside a shown window.
    FForm.show();
    OpenProject();
    Open(TNavigatorGroup::Components);
    QDockWidget* sheets = FForm.GetPane("PagesDock");
    ASSERT_TRUE(sheets->isVisible());
    // Both panels are found by object name at run time, so the spelling here must match the name
    // the window gives them.
    QWidget* above = sheets->findChild<QWidget*>("PanleTZ");
    QWidget* below = sheets->findChild<QWidget*>("PanelCST");
    ASSERT_NE(above, nullptr);
    ASSERT_NE(below, nullptr);
    TfrmCompSetPropShow* props = FForm.GetCompSetPropForm();
    EXPECT_TRUE(above->isAncestorOf(FForm.GetPrjPagesForm()));
    EXPECT_TRUE(below->isAncestorOf(props));
    EXPECT_TRUE(props->isVisible());
    EXPECT_TRUE(props->Logic().IsShown());

    Open(TNavigatorGroup::Pages);
    // IsShown is asked of the panel's logic, which must follow the mode changes along with the
    // widget.
    EXPECT_FALSE(props->Logic().IsShown());
    Open(TNavigatorGroup::Components);
    EXPECT_TRUE(props->Logic().IsShown()) << "shown again";

    // There is one panel widget that moves between the docks, so its own pane must receive the
    // very same object.
    QDockWidget* own = FForm.GetPane("CompSetPropDock");
    FForm.FindAction("actFrmCompSetProp")->trigger();
    ASSERT_TRUE(own->isVisible());
    EXPECT_EQ(own->widget(), props);
    EXPECT_TRUE(props->isVisible());
}

TEST_F(TNavigatorScene, ASettingsChangeIsAskedAboutOnceForEachWorkingModeEntered)
{
    OpenProject();
    // A "no" leaves the change recorded, so the next working mode asks again: three modes entered,
    // three equal questions. Entering the settings mode does not ask.
    FNotifier.FAnswer = false;
    RecordSettingChange();
    Open(TNavigatorGroup::Settings);
    EXPECT_TRUE(Questions().empty());
    for (TNavigatorGroup group : {TNavigatorGroup::Components, TNavigatorGroup::SingleInput, TNavigatorGroup::Results})
        Open(group);
    EXPECT_EQ(Questions(), (Texts(3, std::string(kvld::kRecalculateQuestion))));

    // While loading or calculating nobody is asked.
    FNotifier.FMessages.clear();
    // The change is still recorded, so the state alone keeps the question away. It has to return
    // to idle before the next part, which expects to be asked.
    FForm.GetProject()->SetOperState(posLoadingOrCalculating);
    Open(TNavigatorGroup::Components);
    EXPECT_TRUE(Questions().empty());
    FForm.GetProject()->SetOperState(posIdle);

    // Yes recalculates: the record and the undo history are emptied, nothing is asked again.
    FNotifier.FAnswer = true;
    Open(TNavigatorGroup::Results);
    EXPECT_EQ(Questions().size(), 1u);
    EXPECT_EQ(FForm.GetProject()->GetProjectSettingsMngrs()->GetChangedSettingKinds(), 0);
    EXPECT_FALSE(TCaUndoRedoManager::GetInstance().CanUndo(1));
    // The record is empty by now, so the count stays at the one question from "工程结果".
    Open(TNavigatorGroup::Components);
    EXPECT_EQ(Questions().size(), 1u);
}

TEST_F(TNavigatorScene, RecalculatingAfterASettingsChangeDerivesTheSettingDrivenParametersAgain)
{
    OpenProject();
    // Declared outside the block because it is read after the recalculation, while the block ends
    // the non-undoable scope before any mode is entered.
    TCaCompSteelParam* bend = nullptr;
    {
        // A definition whose section's left bend, never typed by the user,
        // holds a text the settings no longer give.
        TCaNonUndoableScope building;
        TCaComponentSetList& sets = *FForm.GetProject()->GetComponentSetList();
        auto* definition = kvld::NewObject<TCaComponentSet>();
        definition->SetOwner(&sets);
        sets.Add(definition);
        definition->SetCompCategory("板");
        definition->SetName("B1");
        auto* made = kvld::NewObject<TCaTemplateComponent>();
        definition->AddTemplate(made);
        // The template has to be in the definition before index 0 can select it.
        definition->SetTemplateIndex(0);
        definition->SetParameterizeShape(kvld::test::NewShape("TCaRectangleParameterizeShape"));
        TCaCompSteelParamList& steel =
            *dynamic_cast<TCaListParameterizeShape&>(*definition->GetParameterizeShape()).GetSteelParamList();
        // A new shape may or may not bring the parameter; added only when absent, it is found
        // below in either case and not duplicated.
        if (!steel.FindParamByCode("左弯折"))
            steel.AddParam("左弯折", "左弯折", "", "钢筋属性", ptText, etEditBox, "");
        bend = steel.FindParamByCode("左弯折");
        bend->ParamExprObject().SetExpr("120");
        // With the flag false the text does not count as the user's, so recalculating may replace
        // it.
        bend->SetIsCompParamChanged(false);
    }
    FNotifier.FAnswer = true;
    RecordSettingChange();
    Open(TNavigatorGroup::Results);
    ASSERT_EQ(Questions().size(), 1u);
    // Read through the pointer taken before, so the recalculation must alter the existing
    // parameter, here from "120" to "0", and not put a new one in its place.
    EXPECT_EQ(bend->ParamExprObject().GetExpr(), "0");
}
