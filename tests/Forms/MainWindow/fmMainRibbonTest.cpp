#include "Forms/MainWindow/fmMain.h"

#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Project/unCaProjectObserverIntf.h"
#include "Forms/DrawingBoard/fmImage.h"
#include "Forms/MainWindow/kvldRibbonIcons.h"
#include "Forms/MainWindow/kvldRibbonLayout.h"
#include "Platform/Ui/kvldActionList.h"
#include "Platform/Ui/UiTestSupport.h"
#include "Platform/Ui/kvldRibbonBar.h"
#include "support/TempFolder.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDockWidget>
#include <QMenu>
#include <QToolBar>
#include <gtest/gtest.h>

#include <map>
#include <set>

using kvld::test::TTempFolder;

namespace {

struct RibbonWindow : ::testing::Test {
    TTempFolder FDir;
    TfrmMain FForm{nullptr, FDir.Path() / "Log"};
    int FPage = 4;

    ~RibbonWindow() override { kvld::AppContext()->CloseDocument(); }

    QAction* Action(std::string_view Name) const
    {
        QAction* action = FForm.FindAction(Name);
        EXPECT_NE(action, nullptr) << Name;
        return action;
    }
    kvld::TRibbonBar& Ribbon() const { return *FForm.GetRibbonBar(); }
    bool GroupShown(std::string_view Name) const { return !Ribbon().FindGroup(Name)->isHidden(); }

    TCaProject& OpenProject()
    {
        TCaProject& project = *kvld::AppContext()->NewDocument().GetProject();
        FForm.OnNavigatorPage = [this] { return FPage; };
        return project;
    }
    TCaComponentSet* AddDefinition(TCaProject& Project, std::string_view Category, std::string_view SubClass)
    {
        TCaComponentSetList& definitions = *Project.GetComponentSetList();
        auto* definition = kvld::NewObject<TCaComponentSet>();
        definition->SetOwner(&definitions);
        definition->SetCompCategory(Category);
        definition->SetCompSubClass(SubClass);
        definitions.Add(definition);
        return definition;
    }
    void MakeCurrent(TCaProject& Project, TCaComponentSet* Definition)
    {
        Project.GetComponentSetList()->SetCurrentComponentSet(Definition);
        FForm.UpdateEditRibbonTab();
    }
    std::set<std::string> VisibleTagged() const
    {
        std::set<std::string> names;
        for (QAction* action : FForm.GetActionManager().Actions())
            if (action->property("tag").toInt() != 0 && action->isVisible())
                names.insert(kvld::TActionList::NameOf(*action));
        return names;
    }
};

} // namespace

TEST_F(RibbonWindow, TheRibbonHoldsItsTabsGroupsQuickBarAndMenu)
{
    EXPECT_EQ(Ribbon().TabCaption("CAD操作"), "CAD操作");
    EXPECT_FALSE(Ribbon().TabShown(kvld::kAuditTab));
    EXPECT_FALSE(Ribbon().TabShown("dxrbntbEdit"));
    EXPECT_EQ(Ribbon().FindGroup("dxbrSummary")->Caption(), "汇总");
    EXPECT_TRUE(Ribbon().FindGroup("dxbrExam")->isHidden());
    const QList<QAction*> quick = Ribbon().QuickAccessBar()->actions();
    ASSERT_EQ(quick.size(), 9);
    EXPECT_EQ(quick.front(), Action("actProjectNew"));
    EXPECT_EQ(quick.back(), Action("actBatchRedo"));
    const QList<QAction*> menu = Ribbon().ApplicationMenu()->actions();
    ASSERT_EQ(menu.size(), 11);
    EXPECT_TRUE(menu[6]->isSeparator());
    EXPECT_EQ(menu[9], Action("actProjectClose"));
    EXPECT_EQ(menu[10]->text().toStdString(), "最近打开");
    // The placement group starts with "常规", then the placement ways in list order.
    const QList<QAction*> placement = Ribbon().FindGroup("dxbrCompDispose")->ToolBar()->actions();
    EXPECT_EQ(placement.front(), Action("actUseDispose"));
    EXPECT_EQ(placement[1], Action("actbtnUseDispose"));
    EXPECT_EQ(Ribbon().FindGroup("dxbrCompOper")->ToolBar()->actions().front(), Action("actAutoGenBasePillar"));
    EXPECT_FALSE(Action("actCopyBetweenFloors")->isVisible());
}

// Every button of the ribbon's groups and of the quick bar shows an icon, and
// the icons leave every row of buttons as tall as its captions alone made it;
// the recognitions and placements show the kind they make.
TEST_F(RibbonWindow, EveryButtonShowsAnIconThatLeavesTheRibbonAsTallAsBefore)
{
    FForm.show();
    std::vector<QToolBar*> bars{Ribbon().QuickAccessBar()};
    for (const kvld::TRibbonGroupDef& group : kvld::RibbonGroups())
        bars.push_back(Ribbon().FindGroup(group.Name)->ToolBar());
    const auto buttonHeights = [&bars] {
        std::map<const QToolBar*, int> heights;
        for (const QToolBar* bar : bars)
            for (QAction* action : bar->actions())
                if (const QWidget* button = bar->widgetForAction(action))
                    heights[bar] = std::max(heights[bar], button->sizeHint().height());
        return heights;
    };
    for (const QToolBar* bar : bars)
        for (QAction* action : bar->actions())
            EXPECT_FALSE(action->icon().isNull()) << kvld::TActionList::NameOf(*action);
    const std::map<const QToolBar*, int> withIcons = buttonHeights();
    for (QAction* action : FForm.GetActionManager().Actions())
        action->setIcon(QIcon());
    EXPECT_EQ(withIcons, buttonHeights());

    using G = kvld::TRibbonGlyph;
    struct TCase {
        const char* Name;
        G Glyph;
        bool Recognise;
    };
    for (const TCase& expected : {TCase{"actAxisnetDistinguish", G::AxisNet, true},
                                  TCase{"actAutoCADPill", G::Pillar, true}, TCase{"actAutoCADGirder", G::Beam, true},
                                  TCase{"actWallDistinguish", G::Wall, true},
                                  TCase{"actAutoDistingguishWinDoor", G::Window, true},
                                  TCase{"actAutoCADDLJC", G::Footing, true},
                                  TCase{"actDisposeBroadInRectangle", G::Slab, false},
                                  TCase{"actDisposeGirderInRectangle", G::Beam, false},
                                  TCase{"actDelAxisNet", G::Delete, false}, TCase{"actProjectSave", G::Save, false}}) {
        const kvld::TRibbonActionDef* def = kvld::FindRibbonAction(expected.Name);
        ASSERT_NE(def, nullptr) << expected.Name;
        const kvld::TRibbonIconChoice choice = kvld::ChooseRibbonIcon(def->Name, def->Caption);
        EXPECT_EQ(choice.Glyph, expected.Glyph) << expected.Name;
        EXPECT_EQ(choice.Recognise, expected.Recognise) << expected.Name;
    }
}

// The menus and buttons the ribbon holds without showing them: the placement
// ways, the slab ways and slab generation, and "隐藏窗口", which hides the side panes.
TEST_F(RibbonWindow, TheHeldMenusAndTheHideButtons)
{
    const auto menu = [&](const char* Name) {
        auto* found = FForm.GetRibbon()->findChild<QMenu*>(Name);
        EXPECT_NE(found, nullptr) << Name;
        return found;
    };
    const auto holds = [&](QMenu* Menu, const char* Name) { return Menu && Menu->actions().contains(Action(Name)); };
    QMenu* pillar = menu("dxBPillar");
    QMenu* board = menu("dxBBoard");
    QMenu* generation = menu("dxbrsbtm4");
    ASSERT_TRUE(pillar && board && generation);
    EXPECT_EQ(pillar->title().toStdString(), "智能布置");
    EXPECT_EQ(board->title().toStdString(), "智能布置");
    EXPECT_FALSE(board->menuAction()->isVisible());
    EXPECT_EQ(generation->title().toStdString(), "智能布板");
    EXPECT_TRUE(holds(pillar, "actSelAxisNetPoint"));
    EXPECT_TRUE(holds(pillar, "actAutoDisposeGL"));
    EXPECT_FALSE(holds(pillar, "actAutoGenBoard"));
    EXPECT_TRUE(holds(board, "actDisposeBroadInRectangle"));
    EXPECT_TRUE(holds(generation, "actAutoGenBoardByWallCenterLine"));
    EXPECT_FALSE(holds(generation, "actAutoGenBoardSupportSteelBySingleBoard"));

    FForm.show();
    for (const char* name : {"PagesDock", "BookmarksDock", "SteelPrjQuantityDock"})
        FForm.GetPane(name)->show();
    auto* hide = FForm.GetRibbon()->findChild<QAction*>("btnHideDockedWin");
    ASSERT_NE(hide, nullptr);
    EXPECT_EQ(hide->text().toStdString(), "隐藏窗口");
    EXPECT_NE(FForm.GetRibbon()->findChild<QAction*>("btnHideDockedWin2"), nullptr);
    hide->trigger();
    for (const char* name : {"PagesDock", "BookmarksDock", "SteelPrjQuantityDock"})
        EXPECT_TRUE(FForm.GetPane(name)->isHidden()) << name;
}

// The zoom sub-menu "缩放" with its combo, and the buttons of the view and
// digitizing, held by the ribbon without a tab.
TEST_F(RibbonWindow, TheZoomMenuAndTheDigitizingButtons)
{
    auto* zoom = FForm.GetRibbon()->findChild<QMenu*>("dxBarZoom");
    ASSERT_NE(zoom, nullptr);
    EXPECT_EQ(zoom->title().toStdString(), "缩放");
    for (const char* name : {"actPicZoom", "actPicZoomtoFit", "actPicZoomIn", "actPicZoomOut"})
        EXPECT_TRUE(zoom->actions().contains(Action(name))) << name;
    auto* combo = zoom->findChild<QComboBox*>("scaleBarCombo1");
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->currentText().toStdString(), "100%");
    ASSERT_EQ(combo->count(), 7);
    EXPECT_EQ(combo->itemText(0).toStdString(), "500%");
    EXPECT_EQ(combo->itemText(6).toStdString(), "25%");

    const std::pair<const char*, const char*> kButtons[] = {
        {"btnNewRegion", "新区域"},          {"btnShowRegions", "显示"},       {"btnHideRegions", "隐藏"},
        {"btnStartDigitizing", "开始"},      {"btnPauseDigitizing", "暂停"},   {"btnContinueDigitizing", "继续"},
        {"btnStopDigitizing", "停止"},       {"btnNewPointShape", "增加点"},   {"btnNewLineShape", "增加线"},
        {"btnNewAreaShape", "增加面积"},
    };
    for (const auto& [name, caption] : kButtons) {
        auto* button = FForm.GetRibbon()->findChild<QAction*>(name);
        ASSERT_NE(button, nullptr) << name;
        EXPECT_EQ(button->text().toStdString(), caption);
        // Without a board they do nothing, and nothing fails.
        if (std::string_view(name).starts_with("btnNew") && std::string_view(name) != "btnNewRegion")
            continue;
        button->trigger();
    }
}

TEST_F(RibbonWindow, ExecutingAnActionLeavesItTheOnlyCheckedOne)
{
    Action("actAddPic")->trigger();
    Action("actPicRotateLeft")->trigger();
    // "设置" opens the options dialog over the shipped options table.
    const auto closeTheDialog = [](QWidget* Modal) { Modal->close(); };
    OnNextModal(closeTheDialog);
    Action("actSetting")->trigger();
    for (QAction* action : FForm.GetActionManager().Actions())
        EXPECT_EQ(action->isChecked(), action == Action("actSetting")) << action->objectName().toStdString();
    OnNextModal(closeTheDialog);
    Action("actSetting")->trigger();
    EXPECT_TRUE(Action("actSetting")->isChecked()) << "executing again keeps it checked";
}

// What ran at once shows no button pressed once the window is idle again.
TEST_F(RibbonWindow, TheUpdateHookLeavesNoButtonPressedWithoutARunningCommand)
{
    OnNextModal([](QWidget* Modal) { Modal->close(); });
    Action("actSetting")->trigger();
    ASSERT_TRUE(Action("actSetting")->isChecked());
    FForm.ActionManager1Update();
    for (QAction* action : FForm.GetActionManager().Actions())
        EXPECT_FALSE(action->isChecked()) << action->objectName().toStdString();
}

TEST_F(RibbonWindow, TheUpdateHookEnablesByTheRules)
{
    FForm.ActionManager1Update();
    EXPECT_FALSE(Action("actProjectSave")->isEnabled());
    EXPECT_FALSE(Action("actUndo")->isEnabled());
    EXPECT_FALSE(Action("actBatchRedo")->isEnabled());
    EXPECT_TRUE(Action("actProjectOpen")->isEnabled());
    EXPECT_FALSE(Action("actPartsLibrary")->isVisible());

    OpenProject();
    FForm.ActionManager1Update();
    EXPECT_TRUE(Action("actProjectSave")->isEnabled());
    EXPECT_TRUE(Action("actFrmPrjQDDE")->isEnabled());
    EXPECT_FALSE(Action("actAutoCADGirder")->isEnabled()) << "no CAD sheet";
    EXPECT_FALSE(Action("actCompPXEdit")->isEnabled());
}

TEST_F(RibbonWindow, EditActionsMirrorTheDrawingBoardsOwn)
{
    FForm.ActionManager1Update();
    EXPECT_FALSE(Action("actMoveShapes")->isEnabled()) << "no drawing board";
    auto* board = new TfrmImage(FForm.GetPane("ImageDock"));
    board->Actions().SetVisible("actMoveShapes", true);
    board->Actions().SetVisible("actProperty", false);
    FForm.ActionManager1Update();
    EXPECT_TRUE(Action("actMoveShapes")->isEnabled());
    EXPECT_FALSE(Action("actProperty")->isEnabled());
    EXPECT_FALSE(Action("actChangeLeftRightLable")->isVisible()) << "no definition on the board";
}

TEST_F(RibbonWindow, TheEditTabFollowsTheCurrentDefinition)
{
    TCaProject& project = OpenProject();
    TCaComponentSet* girder = AddDefinition(project, "梁", "框架梁");
    MakeCurrent(project, girder);
    EXPECT_EQ(Ribbon().TabCaption("dxrbntbEdit"), "编辑 | 框架梁");
    EXPECT_EQ(Ribbon().CurrentTabName(), "dxrbntbEdit");
    EXPECT_TRUE(GroupShown("dxbrCommonUse"));
    EXPECT_TRUE(GroupShown("dxbrCompDispose"));
    EXPECT_FALSE(GroupShown("dxbrPage"));
    EXPECT_FALSE(GroupShown("dxbrRotation"));
    const std::set<std::string> shown = VisibleTagged();
    for (const char* name : {"actSelAxisNetLine", "actDisposeArcGirderByThreePoint", "actGirderInSituLabel",
                             "actAlignBySingleSide", "actAutoDisposeHangSteel", "actDelHangSteel",
                             "actDispOrUnDispHangSteel", "actMergeGirders", "actBreakGirder", "actSpanOffSet"})
        EXPECT_EQ(shown.count(name), 1U) << name;
    EXPECT_EQ(shown.count("actSelAxisNetPoint"), 0U);
    EXPECT_EQ(shown.count("actAutoGenBoard"), 0U);

    // Another definition of the same sub-class keeps the tab as configured.
    Action("actSelAxisNetLine")->setVisible(false);
    MakeCurrent(project, AddDefinition(project, "梁", "框架梁"));
    EXPECT_FALSE(Action("actSelAxisNetLine")->isVisible()) << "not reconfigured";

    MakeCurrent(project, AddDefinition(project, "梁", "圈梁"));
    EXPECT_EQ(Ribbon().TabCaption("dxrbntbEdit"), "编辑 | 圈梁");
    EXPECT_EQ(VisibleTagged(), std::set<std::string>{"actAdaptiveLayoutRingBeam"});
    EXPECT_FALSE(GroupShown("dxbrCompOper")) << "a group whose actions are all hidden disappears";
    EXPECT_TRUE(GroupShown("dxbrCompDispose"));
}

TEST_F(RibbonWindow, TheEditTabForSheetsAxisNetsAndOtherPages)
{
    FForm.UpdateEditRibbonTab();
    EXPECT_FALSE(Ribbon().TabShown("dxrbntbEdit")) << "no project";
    OpenProject();
    FPage = 1;
    FForm.UpdateEditRibbonTab();
    EXPECT_EQ(Ribbon().TabCaption("dxrbntbEdit"), "编辑 | 图纸");
    EXPECT_TRUE(Ribbon().TabShown("dxrbntbEdit"));
    EXPECT_TRUE(GroupShown("dxbrPage"));
    EXPECT_FALSE(GroupShown("dxbrMirror"));
    EXPECT_FALSE(GroupShown("dxbrAxisNetAdd"));
    FPage = 3;
    FForm.UpdateEditRibbonTab();
    EXPECT_EQ(Ribbon().TabCaption("dxrbntbEdit"), "编辑 | 轴网");
    EXPECT_TRUE(GroupShown("dxbrAxisNetAdd"));
    EXPECT_FALSE(GroupShown("dxbrPage"));
    FPage = 4;
    FForm.UpdateEditRibbonTab();
    EXPECT_EQ(Ribbon().TabCaption("dxrbntbEdit"), "编辑 | 构件");
    EXPECT_TRUE(GroupShown("dxbrCompDistinguish"));
    FPage = 2;
    FForm.UpdateEditRibbonTab();
    EXPECT_FALSE(Ribbon().TabShown("dxrbntbEdit"));
    EXPECT_EQ(Ribbon().TabCaption("dxrbntbEdit"), "编辑");
    EXPECT_EQ(Ribbon().CurrentTabName(), "开始");
}

TEST_F(RibbonWindow, TheProjectsChangeMessageRefreshesTheEditTabOnceTheLoopRuns)
{
    OpenProject();
    FPage = 3;
    kvld::PostMainFormMessage(WM_PROJECT_CHANGED);
    EXPECT_FALSE(Ribbon().TabShown("dxrbntbEdit")) << "posted, not sent";
    QCoreApplication::processEvents();
    EXPECT_EQ(Ribbon().TabCaption("dxrbntbEdit"), "编辑 | 轴网");
    EXPECT_TRUE(Ribbon().TabShown("dxrbntbEdit"));
}

TEST_F(RibbonWindow, QuantityPanesToggleAndRememberTheSteelPane)
{
    FForm.show();
    QDockWidget* steel = FForm.GetPane("SteelPrjQuantityDock");
    const bool before = steel->isVisible();
    Action("actSteelPrjQuantity")->trigger();
    EXPECT_EQ(steel->isVisible(), !before);
    EXPECT_EQ(FForm.GetSteelQuantityPaneWanted(), !before);
    Action("actSteelPrjQuantity")->trigger();
    EXPECT_EQ(steel->isVisible(), before);
    EXPECT_EQ(FForm.GetSteelQuantityPaneWanted(), before);
    QDockWidget* pages = FForm.GetPane("PagesDock");
    const bool pagesBefore = pages->isVisible();
    Action("actPageForm")->trigger();
    EXPECT_EQ(pages->isVisible(), !pagesBefore);
}
