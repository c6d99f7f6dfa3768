// Wall recognition through the real main window: the ribbon's "识别墙" starts
// the command on a CAD sheet, clicks on the board pick a wall line and a wall
// label, the right click shows the confirm form, and Yes makes the walls as
// one undo step.
#include "Forms/MainWindow/fmMain.h"

#include "Platform/Core/kvldProgress.h"

#include "CadRecognitionScene.h"

#include "BusiModel/AxisNet/unCaAxisNetListLink.h"
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Cad/CadTestSupport.h"
#include "BusiModel/Cad/unCaCadGraphic.h"
#include "BusiModel/CadRecognition/unCaWallDistinguish.h"
#include "BusiModel/Commands/CadRecognition/unCaWallDistinguishCommand.h"
#include "BusiModel/Commands/SystemLibrary.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaComponentList.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Floors/unCaBluePrintMapToFloor.h"
#include "BusiModel/Foundation/kvldFoundationState.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Project/unCaCompBusiType.h"
#include "BusiModel/Project/unCaFloor.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BusiModel/Project/unCaPrecisionList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Render/unCaImageProxy.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaShapeList.h"
#include "Forms/BoardDialogs/fmWallDistConfirmForm.h"
#include "support/OrthoAxisNet.h"

#include <QAction>
#include <QApplication>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

using kvld::cad::test::TDxfWriter;

struct TWallRecognitionWindow : kvld::test::TCadRecognitionScene {
    TWallRecognitionWindow()
    {
        kvld::InstallWallDistConfirmForm();
        kvld::test::LoadShippedSystemLibrary();
    }
    ~TWallRecognitionWindow() override { kvld::wall::SetWallKindQuestion(nullptr); }

    // Two walls of 240 and 200 between x 0 and 6000, their edges on layer
    // "WALL", a label Q1 above the thicker one on layer "WTEXT"; a shear wall
    // outline on layer "JLQ".
    std::filesystem::path WriteWalls() const
    {
        TDxfWriter w;
        w(0, "SECTION")(2, "ENTITIES");
        w.Line("WALL", 0, 0, 6000, 0).Line("WALL", 0, 240, 6000, 240);
        w.Line("WALL", 0, 3000, 6000, 3000).Line("WALL", 0, 3200, 6000, 3200);
        w(0, "TEXT")(8, "WTEXT")(10, 2000.0)(20, 300.0)(30, 0.0)(40, 150.0)(1, "Q1");
        // A shear wall drawn as a closed outline 200 wide, labelled Q2.
        w(0, "LWPOLYLINE")(8, "JLQ")(90, "5")(70, "0");
        w(10, 0.0)(20, 6000.0)(10, 3000.0)(20, 6000.0)(10, 3000.0)(20, 6200.0)(10, 0.0)(20, 6200.0);
        w(10, 0.0)(20, 6000.0);
        w(0, "TEXT")(8, "WTEXT")(10, 1000.0)(20, 6250.0)(30, 0.0)(40, 150.0)(1, "Q2");
        w(0, "ENDSEC")(0, "EOF");
        return WriteDrawing("walls.dxf", w.Text());
    }

    // A project whose one sheet shows the walls, mapped to the first storey
    // and carrying an orthogonal axis net.
    TCaBluePrint& OpenWallSheet()
    {
        TCaBluePrint& sheet = OpenCadSheet(WriteWalls());
        MapToStoreyWithAxisNet(sheet);
        return sheet;
    }

    TCaWallDistinguishCommand* Running() const
    {
        return dynamic_cast<TCaWallDistinguishCommand*>(Board().GetMediator().GetCurrentCommand());
    }

    // Answers the confirm form, once it shows, with the kind's button and Yes or No.
    void AnswerConfirm(QRadioButton* TfrmWallDistConfirmForm::*Kind, bool Yes)
    {
        QTimer::singleShot(0, [this, Kind, Yes] {
            auto* form = qobject_cast<TfrmWallDistConfirmForm*>(QApplication::activeModalWidget());
            ASSERT_NE(form, nullptr);
            FConfirmShown = true;
            (form->*Kind)->setChecked(true);
            (Yes ? form->btnYes : form->btnNO)->click();
        });
    }

    // The walls of the sheet: definition name → (thickness text, count).
    std::map<std::string, std::pair<std::string, int>> PlacedWalls(TCaBluePrint& Sheet) const
    {
        std::map<std::string, std::pair<std::string, int>> walls;
        TCaShapeList* shapes = Sheet.GetShapeList();
        for (int i = 0; i < shapes->GetCount(); ++i) {
            auto* shape = dynamic_cast<TCaDigitizerShape*>(shapes->GetItem(i));
            auto* set = shape ? dynamic_cast<TCaComponentSet*>(shape->GetComponentSetObj()) : nullptr;
            if (!set)
                continue;
            auto& entry = walls[set->GetName()];
            entry.first = set->GetCurrentTemplate()->GetParamList()->GetParamResultByCode("墙体厚度");
            ++entry.second;
        }
        return walls;
    }

    // Starts the command and picks a wall line and the label. The ribbon
    // offers the action on the components page, which the window need not show.
    void PickWallsAndLabel()
    {
        QAction* start = FForm.FindAction("actWallDistinguish");
        start->setEnabled(true);
        start->trigger();
        Click(kvld::kLeftButton, 3000, 0);
        Click(kvld::kLeftButton, 2050, 360);
    }

    bool FConfirmShown = false;
};

TEST_F(TWallRecognitionWindow, PickedWallLinesBecomeWallsOfOneUndoStep)
{
    kvld::test::TRecordingStore recording;
    TCaBluePrint& sheet = OpenWallSheet();
    QAction* start = FForm.FindAction("actWallDistinguish");
    ASSERT_NE(start, nullptr);
    start->setEnabled(true);
    start->trigger();
    TCaWallDistinguishCommand* command = Running();
    ASSERT_NE(command, nullptr);
    std::string hint;
    command->GetHint(hint);
    EXPECT_EQ(hint, "请选择CAD图纸上的一根墙边线");

    // A right click before any wall line asks; No ends the command.
    FNotifier.FAnswer = false;
    Click(kvld::kRightButton, 3000, 1500);
    ASSERT_FALSE(FNotifier.FMessages.empty());
    EXPECT_EQ(FNotifier.FMessages.back().FText, "当前未拾取墙边线，是否继续拾取？");
    EXPECT_EQ(Running(), nullptr);

    // A click far from every line and text picks nothing.
    start->trigger();
    Click(kvld::kLeftButton, 3000, 1500);
    EXPECT_EQ(FNotifier.FMessages.back().FText, "请选择墙边线、墙标注！");
    ASSERT_NE(Running(), nullptr);
    Running()->GetHint(hint);
    EXPECT_EQ(hint, "请选择CAD图纸上的一根墙边线");
    Board().GetMediator().EndCurrentCommand();

    PickWallsAndLabel();
    ASSERT_NE(Running(), nullptr);
    Running()->GetHint(hint);
    EXPECT_EQ(hint, "左键继续选择CAD图纸上墙边线、墙标注，右键生成墙构件，Esc键退出");
    EXPECT_EQ(Running()->GetHiddenLayers(), (std::vector<std::string>{"WALL", "WTEXT"}));

    // No on the confirm form ends the run with nothing made.
    AnswerConfirm(&TfrmWallDistConfirmForm::rbBrick, false);
    Click(kvld::kRightButton, 3000, 1500);
    EXPECT_TRUE(FConfirmShown);
    EXPECT_EQ(Running(), nullptr);
    EXPECT_TRUE(PlacedWalls(sheet).empty());
    EXPECT_EQ(FForm.GetProject()->GetComponentSetList()->GetCount(), 0);

    // Yes with brick walls: one wall of each thickness, each of its own definition.
    PickWallsAndLabel();
    FConfirmShown = false;
    AnswerConfirm(&TfrmWallDistConfirmForm::rbBrick, true);
    Click(kvld::kRightButton, 3000, 1500);
    EXPECT_TRUE(FConfirmShown);
    EXPECT_EQ(Running(), nullptr) << "the command ends after generating";
    using TWalls = std::map<std::string, std::pair<std::string, int>>;
    EXPECT_EQ(PlacedWalls(sheet), (TWalls{{"砖外墙(240)", {"240", 1}}, {"砖外墙(200)", {"200", 1}}}));
    EXPECT_EQ(FForm.GetProject()->GetComponentSetList()->GetCount(), 2);
    EXPECT_TRUE(Board().GetCadGraphic()->IsEntityVisible(0)) << "the taken layers show again";

    // One undo takes the walls and their definitions away.
    EXPECT_EQ(TCaUndoRedoManager::GetInstance().Undo(1), 0);
    EXPECT_TRUE(PlacedWalls(sheet).empty());
    EXPECT_EQ(FForm.GetProject()->GetComponentSetList()->GetCount(), 0);

    // Concrete walls named by their labels come from closed outlines.
    FForm.FindAction("actWallDistinguish")->setEnabled(true);
    FForm.FindAction("actWallDistinguish")->trigger();
    Click(kvld::kLeftButton, 1500, 6000);
    Click(kvld::kLeftButton, 1050, 6300);
    AnswerConfirm(&TfrmWallDistConfirmForm::rbJLQ, true);
    Click(kvld::kRightButton, 3000, 1500);
    EXPECT_EQ(PlacedWalls(sheet), (TWalls{{"Q2", {"200", 1}}}));
}

// What a user does with recognised walls: one "撤消" takes the recognition
// back whole, "重做" brings it again, and "重新计算" takes the walls into the
// project's quantities (6 m long, 3 m high). Recognised as outer walls 3 m
// high, not above the project's 脚手架起算高度 of 3.6 m, they have no outer
// quota scaffolding, and no inner one.
TEST_F(TWallRecognitionWindow, RecognisedWallsGoWithOneUndoAndAreCountedByTheRecalculation)
{
    kvld::test::TRecordingStore recording;
    TCaBluePrint& sheet = OpenWallSheet();
    TCaProject& project = *FForm.GetProject();
    project.GetPrecisionList()->LoadFromFile(std::filesystem::path(KVLD_RESOURCES) / "系统数据" / "Precision.prs");
    PickWallsAndLabel();
    AnswerConfirm(&TfrmWallDistConfirmForm::rbBrick, true);
    const auto quantities = [&project] {
        std::map<std::string, std::string> found;
        TCaComponentList& components = *project.GetComponentList();
        for (int i = 0; i < components.GetCount(); ++i)
            if (auto* component = dynamic_cast<TCaComponent*>(components.GetItem(i)))
                found[component->GetName()] = component->GetQty();
        return found;
    };
    const std::map<std::string, std::string> counted{
        {"砖外墙(200)", "清单工程量:0/定额工程量:0/砖墙清单实体:3.6m3/定额脚手架:0m2/定额外脚手架:0m2"},
        {"砖外墙(240)", "清单工程量:0/定额工程量:0/砖墙清单实体:4.32m3/定额脚手架:0m2/定额外脚手架:0m2"}};
    // With automatic calculation on, the run's own calculation counts the
    // walls inside its undo step.
    struct TAutoCalc {
        const bool FWas = kvld::AutoCalcEnabled();
        TAutoCalc() { kvld::SetAutoCalcEnabled(true); }
        ~TAutoCalc() { kvld::SetAutoCalcEnabled(FWas); }
    } autoCalc;
    kvld::TRecordingProgress progress;
    kvld::IProgress* shown = kvld::SetProgress(&progress);
    Click(kvld::kRightButton, 3000, 1500);
    kvld::SetProgress(shown);
    ASSERT_TRUE(FConfirmShown);
    ASSERT_EQ(PlacedWalls(sheet).size(), 2u);
    EXPECT_EQ(quantities(), counted) << "the run counts its walls";
    std::vector<kvld::TRecordingProgress::TCall> calls;
    for (const auto& call : progress.FCalls)
        calls.push_back(call.FCall);
    using TCall = kvld::TRecordingProgress::TCall;
    EXPECT_EQ(calls, (std::vector<TCall>{TCall::ShowProgressMessage, TCall::StepProgress, TCall::ProcessMessages,
                                         TCall::StepProgress, TCall::StepProgress, TCall::HideProgressMessage}))
        << "the waiting messages run before the calculation";

    Trigger("actUndo");
    EXPECT_TRUE(PlacedWalls(sheet).empty());
    EXPECT_EQ(project.GetComponentSetList()->GetCount(), 0);
    EXPECT_TRUE(quantities().empty()) << "one step takes the walls, their definitions and their quantities";
    Trigger("actRedo");
    ASSERT_EQ(PlacedWalls(sheet).size(), 2u);
    EXPECT_EQ(project.GetComponentSetList()->GetCount(), 2);
    EXPECT_EQ(quantities(), counted);

    FNotifier.FAnswer = true;
    Trigger("actPrjReCalc");
    EXPECT_EQ(FNotifier.FMessages.back().FText, "工程已全部重新计算！");
    EXPECT_EQ(quantities(), counted);
}

// A whole 36 m floor fitted in the view shows tens of drawing units in one
// screen pixel; a click 8 pixels off a wall edge line, farther in drawing
// units than the engine's nearest-edge reach, still picks it.
TEST_F(TWallRecognitionWindow, OnAFittedFloorAClickEightPixelsOffAWallLinePicksIt)
{
    TDxfWriter w;
    w(0, "SECTION")(2, "ENTITIES");
    w.Line("WALL", 0, 0, 36000, 0).Line("WALL", 0, 240, 36000, 240);
    w.Line("WALL", 0, 24000, 36000, 24000).Line("WALL", 0, 24240, 36000, 24240);
    w(0, "ENDSEC")(0, "EOF");
    TCaBluePrint& sheet = OpenCadSheet(WriteDrawing("floor.dxf", w.Text()));
    MapToStoreyWithAxisNet(sheet);
    Board().ZoomToFit();
    const double zoom = Board().GetProxy().GetZoom();
    const double unitsPerPixel = 1 / (zoom * Board().GetCadGraphic()->GetPixelsPerUnit());
    ASSERT_GT(8 * unitsPerPixel, TCaWallDistinguish::kNearestEdgeReach) << unitsPerPixel;

    FForm.FindAction("actWallDistinguish")->setEnabled(true);
    FForm.FindAction("actWallDistinguish")->trigger();
    ASSERT_NE(Running(), nullptr);
    const kvld::TImagePoint onLine = Board().CadToImagePoint(18000, 24000);
    const int x = Board().ImageToScreenX(onLine.X);
    const int y = Board().ImageToScreenY(onLine.Y);
    const auto clickAt = [this](int X, int Y) {
        Board().ImageMouseDown(kvld::kLeftButton, kvld::kLeftButtonDown, X, Y);
        Board().ImageMouseUp(kvld::kLeftButton, 0, X, Y);
    };
    // 20 pixels off every line: nothing.
    clickAt(x, y + 20);
    ASSERT_FALSE(FNotifier.FMessages.empty());
    EXPECT_EQ(FNotifier.FMessages.back().FText, "请选择墙边线、墙标注！");
    const std::size_t said = FNotifier.FMessages.size();
    clickAt(x, y + 8);
    EXPECT_EQ(FNotifier.FMessages.size(), said) << FNotifier.FMessages.back().FText;
    std::string hint;
    ASSERT_NE(Running(), nullptr);
    Running()->GetHint(hint);
    EXPECT_EQ(hint, "左键继续选择CAD图纸上墙边线、墙标注，右键生成墙构件，Esc键退出");
    EXPECT_EQ(Running()->GetHiddenLayers(), std::vector<std::string>{"WALL"});
}

// A recognition command starts only on a CAD sheet mapped to a floor with an
// axis net: the ribbon's "识别墙" is refused with the view's message at the
// first check that fails, and no command runs.
TEST_F(TWallRecognitionWindow, TheCommandStartsOnlyOnASheetOfAFloorWithAnAxisNet)
{
    TCaBluePrint& sheet = OpenCadSheet(WriteWalls());
    QAction* start = FForm.FindAction("actWallDistinguish");
    ASSERT_NE(start, nullptr);
    const auto refusal = [&] {
        FNotifier.FMessages.clear();
        start->setEnabled(true);
        start->trigger();
        EXPECT_EQ(Running(), nullptr);
        return FNotifier.FMessages.empty() ? std::string() : FNotifier.FMessages.back().FText;
    };
    EXPECT_EQ(refusal(), "您好，本图纸还未关联楼层；请先关联楼层！");

    TCaFloor* storey = FForm.GetProject()->GetCompTypeList().GetFloorList().GetFirstStorey();
    ASSERT_NE(storey, nullptr);
    sheet.GetMapToFloor()->AddFloor(*storey);
    Board().FillFloorBox();
    EXPECT_EQ(refusal(), "您好，本图纸还未布置轴网；请先布置图纸轴网！");

    MapToStoreyWithAxisNet(sheet);
    FNotifier.FMessages.clear();
    start->setEnabled(true);
    start->trigger();
    ASSERT_NE(Running(), nullptr);
    EXPECT_TRUE(FNotifier.FMessages.empty());
    EXPECT_EQ(Running()->GetProject(), FForm.GetProject());
    EXPECT_EQ(Running()->GetState(), 2) << "collecting points";
}

} // namespace

