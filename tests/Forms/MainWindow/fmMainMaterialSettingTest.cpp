// The material grids and the steel setting pages through the real main
// window: a pillar material typed into "材质设置" of "楼层设置" reaches the
// project when applied and reads back after reopening; a value typed on each
// of the navigator's four steel tabs is in the page's file after a save.
#include "Forms/MainWindow/fmMain.h"

#include "MainWindowScene.h"

#include "BusiModel/Project/unCaBaseFloorMaterialList.h"
#include "BusiModel/Project/unCaBendHookSettingList.h"
#include "BusiModel/Project/unCaCompBusiType.h"
#include "BusiModel/Project/unCaConnectSettingList.h"
#include "BusiModel/Project/unCaHoopSettingList.h"
#include "BusiModel/Steel/unCaSteelProportionList.h"
#include "BusiModel/Project/unLintelHeightCalcSettingList.h"
#include "Forms/Common/fmChooseHoopSteel.h"
#include "Forms/Common/fmSelectLimbs.h"
#include "Forms/Navigator/fmCalSetting.h"
#include "Forms/Navigator/fmNavigator.h"
#include "Forms/Settings/fmBendHookSetting.h"
#include "Forms/Settings/fmConnectSetting.h"
#include "Forms/Settings/fmHoopSetting.h"
#include "Forms/Settings/fmSteelProportion.h"
#include "Forms/Settings/fmBluePrint_FloorSetting.h"
#include "Forms/Settings/fmFloorMaterialPages.h"
#include "Forms/Settings/fmPrjBluePrintSetting.h"
#include "Platform/Ui/Grid/ThunderGrid.h"
#include "Platform/Ui/Grid/ThunderGridInplaceEdit.h"
#include "Library/Grid/unThunderDataProvider.h"
#include "Platform/Ui/kvldGroupBar.h"
#include "Platform/Ui/kvldKindTabWidget.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

using P = kvld::TMaterialPage;

struct TMaterialSettingWindow : kvld::test::TMainWindowScene {
    TCaProject& OpenProject()
    {
        FFolder = SavedProject("材质工程", {"一层"});
        // The project's own steel setting tables, as a new project gets them.
        const std::filesystem::path steel = std::filesystem::path(FFolder) / "钢筋计算规则";
        std::filesystem::create_directories(steel);
        for (const char* file : {"钢筋比重.xml", "弯钩设置.xml", "箍筋设置.xml", "搭接设置.xml"})
            std::filesystem::copy_file(std::filesystem::path(KVLD_RESOURCES) / "系统数据" / "钢筋数据" / file,
                                       steel / file, std::filesystem::copy_options::overwrite_existing);
        FForm.show();
        FForm.OpenProjectFolder(FFolder, "材质工程");
        FNotifier.FMessages.clear();
        return *FForm.GetProject();
    }
    static int Column(TThunderGrid& Grid, std::string_view Field)
    {
        for (int i = 0; i < Grid.Columns().Count(); ++i)
            if (Grid.Columns().GetColumn(i)->FieldName() == Field)
                return i;
        return -1;
    }

    std::string FFolder;
};

TEST_F(TMaterialSettingWindow, APillarMaterialTypedIntoTheFloorSettingsIsAppliedAndSaved)
{
    OpenProject();
    FForm.FindAction("actBluePrintSetting")->trigger();
    TfrmPrjBluePrintSetting& window = *FForm.GetFloorSettingForm();
    ASSERT_TRUE(window.isVisible());
    TfrmBluePrint_FloorSetting& frame = *FForm.GetFloorSettingFrame();
    QTabWidget& pages = frame.pgcBluePrint_FloorSetting();
    // The frame's grids open their editors for typing.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    for (TThunderGrid* grid : {&frame.thgFloorHeight(), &frame.thgBluePrintFiles()}) {
        pages.setCurrentWidget(grid->parentWidget());
        grid->setFocus();
        grid->MoveCurrentCell(Column(*grid, grid == &frame.thgFloorHeight() ? "Name" : "BluePrintFloorName"), 1, true,
                              true);
        grid->ShowEditor();
        ASSERT_TRUE(grid->GetInplaceEditor() && grid->GetInplaceEditor()->isVisible()) << grid->objectName().toStdString();
        grid->SetEditorMode(false);
    }
    ASSERT_EQ(pages.tabText(2).toStdString(), "材质设置");
    pages.setCurrentIndex(2);
    TFloorMaterialPages& materials = frame.tsFloor_Material();
    int shown = 0;
    for (int i = 0; i < materials.pgcFloor_Material().count(); ++i)
        shown += materials.pgcFloor_Material().isTabVisible(i) ? 1 : 0;
    EXPECT_EQ(shown, 8) << "the slab tab is hidden";
    // The lintel configuration table, the lintel grid's caption and the
    // foundation restore stay hidden; the lintel grid keeps 50 pixels.
    for (const char* name : {"pnlGLDeploy", "pnlGLMaterialCaption", "btnResumeDefault"}) {
        auto* widget = materials.findChild<QWidget*>(name);
        ASSERT_TRUE(widget) << name;
        EXPECT_TRUE(widget->isHidden()) << name;
    }
    materials.pgcFloor_Material().setCurrentIndex(static_cast<int>(P::GL));
    auto* splitter = materials.findChild<QSplitter*>("spl1");
    ASSERT_TRUE(splitter);
    QWidget* deploy = materials.findChild<QWidget*>("pnlGLDeploy");
    deploy->show();
    splitter->setSizes({0, 600});
    Q_EMIT splitter->splitterMoved(0, 1);
    EXPECT_EQ(splitter->sizes().value(0), 50);
    deploy->hide();
    materials.pgcFloor_Material().setCurrentIndex(0);
    TThunderGrid& bases = materials.Grid(P::Base);
    EXPECT_EQ(bases.GetCellText(Column(bases, "CompType"), 1), "基础") << "the default foundation rows";

    materials.pgcFloor_Material().setCurrentIndex(1);
    TThunderGrid& pillars = materials.Grid(P::Pillar);
    pillars.SetEditText(Column(pillars, "Floor"), 1, "3-5");
    EXPECT_EQ(pillars.GetCellText(Column(pillars, "Floor"), 1), "3-5");
    EXPECT_EQ(pillars.GetCellText(Column(pillars, "ConcreteLevel"), 1), "C30");
    EXPECT_EQ(pillars.GetCellText(Column(pillars, "Index"), 2), "2") << "the creator row follows";
    pillars.SetEditText(Column(pillars, "Floor"), 2, "4");
    ASSERT_FALSE(FNotifier.FMessages.empty());
    EXPECT_EQ(FNotifier.FMessages.back().FText, "楼层顺序不合理，有重复的楼层！");
    EXPECT_TRUE(materials.DeleteAction(P::Pillar)->isEnabled()) << "a material on the selected row";
    // Under a virtual X server (KVLD_SCREENSHOT_DIR set) the window is saved.
    if (const char* out = std::getenv("KVLD_SCREENSHOT_DIR")) {
        window.resize(1100, 600);
        const std::filesystem::path file = std::filesystem::path(out) / "楼层设置_柱材质.png";
        EXPECT_TRUE(window.grab().save(QString::fromStdString(file.string())));
    }
    ASSERT_TRUE(window.btnOK1->isEnabled());
    window.btnOK1->click();

    TCaCompBusiType& types = FForm.GetProject()->GetCompTypeList();
    ASSERT_EQ(types.GetPillarMaterialList().GetCount(), 1);
    EXPECT_EQ(types.GetPillarMaterialList().EntryAt(0)->GetFloor(), "3-5");
    EXPECT_EQ(types.GetBaseFloorMaterialList().GetCount(), 5);
    EXPECT_EQ(types.GetLintelHeightCalcSettingList().GetCount(), 4);
    EXPECT_FALSE(FForm.GetProject()->Modified()) << "saved";

    FForm.FindAction("actProjectClose")->trigger();
    FForm.OpenProjectFolder(FFolder, "材质工程");
    TCaCompBusiType& reopened = FForm.GetProject()->GetCompTypeList();
    ASSERT_EQ(reopened.GetPillarMaterialList().GetCount(), 1);
    EXPECT_EQ(reopened.GetPillarMaterialList().EntryAt(0)->GetConcreteLevel(), "C30");
    EXPECT_EQ(reopened.GetLintelHeightCalcSettingList().GetCount(), 4);
}

// The navigator's steel settings shown with the tab of Caption active.
template <class TPage> TPage* ShowSteelTab(TfrmMain& Form, const char* Caption)
{
    TfrmNavigator& navigator = *Form.GetNavigator();
    kvld::TGroupBar& bar = *navigator.RzGroupBar1;
    bar.GroupHeader(TfrmNavigator::GroupIndex(kvld::TNavigatorGroup::Settings))->click();
    bar.ClickItem(TfrmNavigator::GroupIndex(kvld::TNavigatorGroup::Settings),
                  static_cast<int>(kvld::TSettingItem::SteelSettings));
    kvld::TKindTabWidget& tabs = *navigator.frmCalSetting()->PgCCalSet;
    for (int i = 0; i < tabs.count(); ++i)
        if (tabs.tabText(i) == Caption)
            tabs.setCurrentIndex(i);
    return dynamic_cast<TPage*>(navigator.SettingPage(Caption));
}

TEST_F(TMaterialSettingWindow, AHookLengthTypedOnTheNavigatorsTabIsSavedToItsFile)
{
    OpenProject();
    auto* page = ShowSteelTab<TFrmBendHookSetting>(FForm, "弯钩设置");
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->isVisible());
    TThunderGrid& grid = page->fmBendHookSettingFrame().Grid();
    const std::string hook = grid.GetCellText(Column(grid, "Code"), 1);
    ASSERT_FALSE(hook.empty()) << "the project's hooks are shown";
    grid.SetEditText(Column(grid, "Anti"), 1, "0");
    ASSERT_FALSE(FNotifier.FMessages.empty());
    EXPECT_EQ(FNotifier.FMessages.back().FText, "输入非法！请输入大于0的数！");
    grid.SetEditText(Column(grid, "Anti"), 1, "12.50");
    EXPECT_EQ(grid.GetCellText(Column(grid, "Anti"), 1), "12.5");
    FForm.FindAction("actProjectSave")->trigger();

    auto saved = kvld::MakeObject<TCaBendHookSettingList>();
    ASSERT_EQ(saved->LoadFromFile(std::filesystem::path(FFolder) / "钢筋计算规则" / "弯钩设置.xml"), 0);
    ASSERT_GT(saved->GetCount(), 0);
    EXPECT_EQ(saved->GetRow(0)->GetHookCode(), hook);
    EXPECT_EQ(saved->GetRow(0)->GetAnti(), "12.5");
}

// The ellipsis of a "箍筋设置" row shows the hoop figures of its combination:
// a pillar row "选择箍筋-[" + its limbs + "]" on the first figure of both
// sides, a beam row the layouts of its limb count; the row keeps its limbs.
TEST_F(TMaterialSettingWindow, TheEllipsisOfAHoopRowShowsTheFiguresOfItsCombination)
{
    OpenProject();
    auto* hoops = ShowSteelTab<TFrmHoopSetting>(FForm, "箍筋设置");
    ASSERT_TRUE(hoops && hoops->isVisible());
    TfrmHoopSettingFrame& frame = hoops->fmHoopSettingFrame();
    TThunderGrid& grid = frame.Grid();
    const int limbs = Column(grid, "Limb");
    std::vector<std::string> shown;
    const auto clickEllipsis = [&] {
        QTimer::singleShot(0, [&shown] {
            QWidget* modal = QApplication::activeModalWidget();
            ASSERT_NE(modal, nullptr) << "a dialog is shown";
            if (auto* both = dynamic_cast<TFrmChooseHoopSteel*>(modal))
                shown.push_back("sides " + both->windowTitle().toStdString() + " " +
                                std::to_string(both->GetBSideIndex()) + std::to_string(both->GetHSideIndex()));
            else if (auto* layouts = dynamic_cast<TFrmSelectLimbs*>(modal))
                shown.push_back("layouts " + layouts->windowTitle().toStdString() + " " +
                                std::to_string(layouts->GetSelectedLayoutNo()));
            modal->close();
        });
        std::string value = grid.GetCellText(limbs, 1);
        bool changed = false;
        grid.OnEditButtonClick(&grid, limbs, 1, "Limb", value, changed);
    };
    ASSERT_EQ(grid.GetCellText(limbs, 1), "2*2");
    clickEllipsis();
    frame.rbGirderHoop->click();
    ASSERT_EQ(grid.GetCellText(limbs, 1), "2");
    clickEllipsis();
    EXPECT_EQ(shown, (std::vector<std::string>{"sides 选择箍筋-[2*2] 11", "layouts 选择箍筋 1"}));
    EXPECT_EQ(grid.GetCellText(limbs, 1), "2") << "nothing is written back";
    frame.rbPillarHoop->click();
    EXPECT_EQ(grid.GetCellText(limbs, 1), "2*2");
    EXPECT_FALSE(FForm.GetProject()->Modified());
}

TEST_F(TMaterialSettingWindow, ValuesTypedOnTheOtherSteelTabsAreSavedToTheirFiles)
{
    OpenProject();
    auto* weights = ShowSteelTab<TFrmSteelProportion>(FForm, "比重设置");
    ASSERT_TRUE(weights && weights->isVisible());
    TThunderGrid& weightGrid = weights->Frame().Grid();
    weightGrid.SetEditText(Column(weightGrid, "Proportion"), 1, "0.0600");
    auto* hoops = ShowSteelTab<TFrmHoopSetting>(FForm, "箍筋设置");
    ASSERT_TRUE(hoops && hoops->isVisible());
    TThunderGrid& hoopGrid = hoops->fmHoopSettingFrame().Grid();
    hoopGrid.SetEditText(Column(hoopGrid, "Limb"), 1, "9*9");
    TfrmHoopSettingFrame& hoopFrame = hoops->fmHoopSettingFrame();
    hoopFrame.rbGirderHoop->click();
    EXPECT_FALSE(hoopFrame.actAdd->isVisible());
    EXPECT_FALSE(hoopFrame.actDel->isVisible());
    EXPECT_EQ(hoopGrid.Columns().GetColumn(1)->Title().Caption(), "肢数组合");
    hoopFrame.rbPillarHoop->click();
    EXPECT_TRUE(hoopFrame.actAdd->isVisible());
    auto* laps = ShowSteelTab<TFrmConnectSetting>(FForm, "搭接设置");
    ASSERT_TRUE(laps && laps->isVisible());
    TThunderGrid& lapGrid = laps->fmConnectSettingFrame().Grid();
    // Grid row 1 is the group row of "HPB235,HPB300", its first lap row follows.
    lapGrid.SetEditText(Column(lapGrid, "QZCZJDC"), 2, "8000");
    EXPECT_TRUE(FNotifier.FMessages.empty());
    // Typed keys: letters are dropped and "-" is written as "~".
    FForm.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&FForm));
    lapGrid.setFocus();
    lapGrid.MoveCurrentCell(Column(lapGrid, "Diameter"), 2, true, true);
    lapGrid.ShowEditor();
    ASSERT_TRUE(lapGrid.GetInplaceEditor() && lapGrid.GetInplaceEditor()->isVisible());
    lapGrid.GetInplaceEditor()->selectAll();
    QTest::keyClicks(lapGrid.GetInplaceEditor(), "6-1a0");
    EXPECT_EQ(lapGrid.GetInplaceEditor()->text().toStdString(), "6~10");
    QTest::keyClick(lapGrid.GetInplaceEditor(), Qt::Key_Return);
    // The diameters the row gave up stay covered by a new row in front of it.
    EXPECT_EQ(lapGrid.GetCellText(Column(lapGrid, "Diameter"), 2), "3~5");
    EXPECT_EQ(lapGrid.GetCellText(Column(lapGrid, "Diameter"), 3), "6~10");
    FForm.FindAction("actProjectSave")->trigger();

    const std::filesystem::path steel = std::filesystem::path(FFolder) / "钢筋计算规则";
    auto savedWeights = kvld::MakeObject<TCaSteelProportionList>();
    ASSERT_EQ(savedWeights->LoadFromFile(steel / "钢筋比重.xml"), 0);
    EXPECT_EQ(savedWeights->GetRow(0)->GetProportion(), "0.06");
    auto savedHoops = kvld::MakeObject<TCaHoopSettingList>();
    ASSERT_EQ(savedHoops->LoadFromFile(steel / "箍筋设置.xml"), 0);
    EXPECT_EQ(savedHoops->GetRow(0)->GetLimb(), "9*9");
    auto savedLaps = kvld::MakeObject<TCaConnectSettingList>();
    ASSERT_EQ(savedLaps->LoadFromFile(steel / "搭接设置.xml"), 0);
    EXPECT_EQ(savedLaps->GetRow(1)->GetField(TConnectField::QZCZJDC), "8000");
    EXPECT_EQ(savedLaps->GetRow(1)->GetField(TConnectField::Diameter), "6~10");
}

} // namespace
