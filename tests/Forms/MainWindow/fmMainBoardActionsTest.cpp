#include "Forms/MainWindow/fmMain.h"

#include "MainWindowScene.h"

#include "BusiModel/BluePrint/BluePrintShapeSupport.h"
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Cad/CadTestSupport.h"
#include "BusiModel/Commands/Framework/kvldCommandClasses.h"
#include "BusiModel/Commands/Framework/unCaBaseCommand.h"
#include "BusiModel/Commands/Framework/unCaCommandList.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/ComponentSets/ComponentSetsTestSupport.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/Project/unCaCompBusiType.h"
#include "BusiModel/Project/unCaFloor.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BusiModel/LineArea/unCaShapeDefineRegion.h"
#include "BusiModel/Render/unCaImageProxy.h"
#include "BusiModel/Shapes/unCaRegionShape.h"
#include "BusiModel/Shapes/unCaShapeList.h"
#include "Forms/DrawingBoard/kvldImageBoardInput.h"
#include "BusiModel/Render/unCaDrawSetting.h"
#include "Forms/DrawingBoard/fmImage.h"
#include "Forms/DrawingBoard/kvldImageBoard.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Ui/UiTestSupport.h"
#include "support/TempFolder.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QDockWidget>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using kvld::test::TTempFolder;

TEST(MainWindowBoardActions, WithoutABoardOnlyTheSheetMessageShows)
{
    TTempFolder dir;
    TfrmMain form(nullptr, dir.Path() / "Log");
    kvld::TRecordingNotifier notifier;
    kvld::INotifier* previous = kvld::SetNotifier(&notifier);
    form.actAddPicExecute();
    form.actPicRotateLeftExecute();
    form.actDisposeGirderByWallExecute();
    form.scaleBarCombo1Change("120%");
    kvld::SetNotifier(previous);
    ASSERT_EQ(notifier.FMessages.size(), 1u);
    EXPECT_EQ(notifier.FMessages[0].FText, "无法添加图纸，请先打开工程或新建工程！");
}

TEST(MainWindowBoardActions, SnapRequiredMoveTellsTheUserWhenSnappingIsOffAndNothingStartsWithoutAPicture)
{
    TTempFolder dir;
    TfrmMain form(nullptr, dir.Path() / "Log");
    TfrmImage board;
    form.SetBoardForm(&board);
    TAutoSnap& snap = GetDrawSetting().AutoSnap;
    const TAutoSnap kept = snap;
    snap = TAutoSnap();
    for (bool* flag : {&snap.SnapLine, &snap.SnapAxisNode, &snap.SnapIntersectNode, &snap.SnapInterAxisNode,
                       &snap.SnapCompCenter, &snap.SnapEndPoint, &snap.SnapLineCenter, &snap.SnapCompInsert,
                       &snap.SnapBasePoint, &snap.SnapCADObj})
        *flag = false;
    kvld::TRecordingNotifier notifier;
    kvld::INotifier* previous = kvld::SetNotifier(&notifier);
    form.actMoveShapesExecute();
    snap = kept;
    form.actDisposeGirderByWallExecute();
    form.actUseDisposeExecute();
    kvld::SetNotifier(previous);
    ASSERT_EQ(notifier.FMessages.size(), 1u);
    EXPECT_EQ(notifier.FMessages[0].FText, "精确移动前请先开启自动捕捉吸附点功能！");
    EXPECT_EQ(board.Board().GetMediator().GetDrawMode(), 13);
}

TEST(MainWindowBoardActions, TheSplitterRunsModallyAndIsFreedAfterwards)
{
    TTempFolder dir;
    TfrmMain form(nullptr, dir.Path() / "Log");
    QString shown;
    OnNextModal([&](QWidget* Modal) {
        shown = Modal->windowTitle();
        Modal->close();
    });
    form.actSplitterExecute();
    EXPECT_EQ(shown, QString::fromUtf8("拆分图纸"));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(MainWindowBoardActions, TheInSituLabelPaneTogglesBelowTheBoardAndTheWishIsKept)
{
    TTempFolder dir;
    TfrmMain form(nullptr, dir.Path() / "Log");
    form.show();
    QDockWidget* pane = form.GetPane("GirderInSituLabelDock");
    ASSERT_NE(pane, nullptr);
    pane->hide();
    form.actGirderInSituLabelExecute();
    EXPECT_FALSE(pane->isHidden());
    EXPECT_TRUE(form.GetInSituLabelWanted());
    form.actGirderInSituLabelExecute();
    EXPECT_TRUE(pane->isHidden());
    EXPECT_FALSE(form.GetInSituLabelWanted());
}

namespace {

// A project whose first sheet shows a CAD drawing on the first storey, with
// a pillar definition placed by points current.
struct TDigitizingWindow : kvld::test::TMainWindowScene {
    TCaBluePrint* FSheet = nullptr;
    TCaComponentSet* FPillar = nullptr;

    TDigitizingWindow() { RegisterCommandClasses(); }
    ~TDigitizingWindow() override
    {
        Board().GetMediator().SetCurrentCommand(nullptr);
        GetCommandList().Clear();
        UnregisterCommandClasses();
    }
    kvld::TImageBoard& Board() const { return FForm.GetImageForm()->Board(); }
    QAction* Button(const char* Name) const { return FForm.GetRibbon()->findChild<QAction*>(Name); }

    void OpenWithPillar()
    {
        FForm.show();
        FForm.OpenProjectFolder(SavedProject("数字化工程", {"一层平面"}), "数字化工程");
        TCaProject& project = *FForm.GetProject();
        FSheet = FForm.GetCurrentBluePrint();
        ASSERT_NE(FSheet, nullptr);
        kvld::cad::test::TDxfWriter w;
        w(0, "SECTION")(2, "ENTITIES");
        w.Line("0", 0, 0, 8000, 6000);
        w.Line("0", 2000, 2000, 2000, 1000);
        w(0, "ENDSEC")(0, "EOF");
        const std::filesystem::path drawing = FDir.Path() / "plan.dxf";
        std::ofstream(drawing, std::ios::binary) << w.Text();
        FSheet->SetImageFileName(drawing.string());
        ASSERT_TRUE(Board().ShowBluePrint(FSheet));
        kvld::test::LinkToAnAxisNet(project, *FSheet);
        TCaFloor* storey = project.GetCompTypeList().GetFloorList().GetFirstStorey();
        ASSERT_NE(storey, nullptr);
        FSheet->GetMapToFloor()->AddFloor(*storey);
        Board().FillFloorBox();
        const TCaNonUndoableScope setUp;
        TCaComponentSetList* sets = project.GetComponentSetList();
        FPillar = kvld::NewObject<TCaComponentSet>();
        FPillar->SetOwner(sets);
        FPillar->SetName("KZ1");
        FPillar->SetCompSpec("土建");
        FPillar->SetCompCategory("柱");
        FPillar->SetCompSubClass("砼柱");
        TCaTemplateComponent* made = kvld::test::NewTemplate("KZ1");
        made->SetDigitizerType(kvld::DigitizerTypeFromText("点"));
        kvld::test::AddParam(*made, "数字化类型", "点");
        kvld::test::AddParam(*made, "截面形式", "圆形");
        FPillar->AddTemplate(made);
        FPillar->SetFloorIDPath(FSheet->GetMapToFloor()->GetIDPath());
        sets->Add(FPillar);
        sets->SetCurrentComponentSet(FPillar);
        // A pillar stands on a point it snaps to: the drawing's line ends.
        TCaDrawSetting& setting = Board().GetMediator().GetDrawSetting();
        setting.SnapPoint = true;
        setting.AutoSnap.SnapCADObj = true;
    }
    // A press and release on the plan at the drawing's point (X, Y).
    void Press(double X, double Y)
    {
        const kvld::TImagePoint point = Board().CadToImagePoint(X, Y);
        const int x = Board().ImageToScreenX(point.X);
        const int y = Board().ImageToScreenY(point.Y);
        Board().ImageMouseDown(kvld::kLeftButton, kvld::kLeftButtonDown, x, y);
        Board().ImageMouseUp(kvld::kLeftButton, 0, x, y);
    }
    int Placed() const { return FSheet->GetShapeList()->GetCount(); }
};

} // namespace

// The held buttons of the view and digitizing: "开始" places the current
// definition, "暂停" holds the presses on the plan, "继续" lets them place
// again, "停止" ends placing and lifts a pause; the region buttons.
TEST_F(TDigitizingWindow, TheDigitizingButtonsStartPauseContinueAndStopPlacing)
{
    OpenWithPillar();
    ASSERT_NE(FPillar, nullptr);
    ASSERT_NE(Button("btnStartDigitizing"), nullptr);
    Button("btnStartDigitizing")->trigger();
    EXPECT_EQ(Board().GetMediator().GetDrawMode(), 13);
    Press(2000, 2000);
    EXPECT_EQ(Placed(), 1);

    Button("btnPauseDigitizing")->trigger();
    EXPECT_TRUE(Board().IsDigitizingPaused());
    Press(2000, 1000);
    EXPECT_EQ(Placed(), 1) << "paused, a press places nothing";
    Button("btnContinueDigitizing")->trigger();
    EXPECT_FALSE(Board().IsDigitizingPaused());
    Press(2000, 1000);
    EXPECT_EQ(Placed(), 2);

    Button("btnPauseDigitizing")->trigger();
    Button("btnStopDigitizing")->trigger();
    EXPECT_FALSE(Board().IsDigitizingPaused()) << "stopping lifts the pause";
    EXPECT_NE(Board().GetMediator().GetDrawMode(), 13);
    Button("btnPauseDigitizing")->trigger();
    EXPECT_FALSE(Board().IsDigitizingPaused()) << "nothing is digitized: nothing to hold";

    // "开始" again restarts the way last chosen for the definition.
    FPillar->SetCurCommandName("TCaSelectAxisNetPointCommand");
    Button("btnStartDigitizing")->trigger();
    const TCaBaseCommand* running = Board().GetMediator().GetCurrentCommand();
    ASSERT_NE(running, nullptr);
    EXPECT_STREQ(running->ClassName(), "TCaSelectAxisNetPointCommand");
    Button("btnStopDigitizing")->trigger();

    // "新区域" digitizes a region; "隐藏" and "显示" act on the sheet's regions.
    Button("btnNewRegion")->trigger();
    EXPECT_EQ(Board().GetMediator().GetDrawMode(), 19);
    Button("btnStopDigitizing")->trigger();
    auto* region = kvld::NewObject<TCaRegionShape>();
    region->SetOwner(&FSheet->GetRegionShapeList());
    region->SetGraphicClass(kvld::GraphicClassOf<TCaShapeDefineRegion>());
    region->GetPointList()->AddXY(nullptr, 0, 0);
    region->GetPointList()->AddXY(nullptr, 1000, 1000);
    FSheet->GetRegionShapeList().Add(region);
    Button("btnHideRegions")->trigger();
    EXPECT_FALSE(region->GetVisible());
    Button("btnShowRegions")->trigger();
    EXPECT_TRUE(region->GetVisible());
    FForm.actProjectCloseExecute();
}

// The combo "比例" of the held menu "缩放" hands what is entered to the zoom
// handler and then shows the text the handler leaves: letters are refused and
// the current percentage comes back; a percentage within the limits zooms.
TEST_F(TDigitizingWindow, TheZoomMenusComboZoomsByWhatIsEntered)
{
    OpenWithPillar();
    auto* zoom = FForm.GetRibbon()->findChild<QMenu*>("dxBarZoom");
    ASSERT_NE(zoom, nullptr);
    auto* combo = zoom->findChild<QComboBox*>("scaleBarCombo1");
    ASSERT_NE(combo, nullptr);
    const auto enter = [&](const char* Text) {
        combo->setEditText(QString::fromUtf8(Text));
        emit combo->textActivated(combo->currentText());
    };
    FNotifier.FMessages.clear();
    enter("abc");
    ASSERT_EQ(FNotifier.FMessages.size(), 1u);
    EXPECT_EQ(FNotifier.FMessages[0].FText, "你好，自定义输入应为数字！");
    EXPECT_EQ(combo->currentText().toStdString(), FForm.GetZoomComboText());
    EXPECT_TRUE(combo->currentText().endsWith('%'));

    const TCaImageProxy& proxy = Board().GetProxy();
    const double factor = proxy.GetDisplayScale() / proxy.GetScale();
    ASSERT_TRUE(proxy.GetMinScale() * factor <= 1.2 && 1.2 <= proxy.GetMaxScale() * factor) << "within the limits";
    enter("120%");
    EXPECT_NEAR(proxy.GetDisplayScale(), 1.2, 1e-9);
    EXPECT_EQ(combo->currentText().toStdString(), "120%");
    FForm.actProjectCloseExecute();
}
