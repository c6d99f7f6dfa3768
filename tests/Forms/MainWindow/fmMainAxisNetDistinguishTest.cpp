// Axis-net recognition through the real main window: the board's "识别轴网"
// starts the command on a CAD sheet with a work area, clicks pick an axis line
// and an axis label, and the right click makes an orthogonal net of the
// labelled lines and assistant axes of the rest, one undo step per run. On
// the axis-net page the same action runs the command in the frame of
// "轴网定义", asking first when the project has nets.
#include "Forms/MainWindow/fmMain.h"

#include "CadRecognitionScene.h"

#include "BusiModel/AxisNet/unCaAssistantAxisNet.h"
#include "BusiModel/AxisNet/unCaAxisList.h"
#include "BusiModel/AxisNet/unCaAxisNetList.h"
#include "BusiModel/AxisNet/unCaBaseAxis.h"
#include "BusiModel/AxisNet/unCaBaseAxisNet.h"
#include "BusiModel/AxisNet/unCaOrthoAxisNet.h"
#include "BusiModel/BluePrint/unCaWorkspaceData.h"
#include "BusiModel/Cad/CadTestSupport.h"
#include "BusiModel/Cad/unCaCadGraphic.h"
#include "BusiModel/Commands/CadRecognition/unCaAxisNetDistinguishCommand.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/BluePrint/unCaCadImage.h"
#include "BusiModel/Commands/AxisNet/unCaAxisNetImageMediator.h"
#include "BusiModel/Render/unCaAxisImageProxy.h"
#include "BusiModel/Render/unCaImageProxy.h"
#include "Forms/AxisNet/fmAxisNetImageFrame.h"
#include "Forms/AxisNet/fmCreateAxisNet.h"
#include "Forms/AxisNet/kvldAxisNetImageFrame.h"
#include "Platform/Graphics/kvldBitmap32.h"

#include <QAction>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

using kvld::cad::test::TDxfWriter;

struct TAxisNetRecognitionWindow : kvld::test::TCadRecognitionScene {
    ~TAxisNetRecognitionWindow() override
    {
        if (TfrmCreateAxisNet* definition = FForm.GetAxisNetDefinition())
            definition->frmAxisNetImageFrame->Logic().GetMediator().SetCurrentCommand(nullptr);
    }
    // Four vertical axes 615, 605 and 604.9 apart numbered 1 to 4 above their
    // top ends, three horizontal ones 3000 and 4500 apart lettered A to C left
    // of them, all on layer "AXIS" with the labels on "AXTEXT"; one more
    // vertical line on "AXIS" without a label.
    std::filesystem::path WriteAxes() const
    {
        TDxfWriter w;
        w(0, "SECTION")(2, "ENTITIES");
        const auto text = [&](double X, double Y, const char* Text) {
            w(0, "TEXT")(8, "AXTEXT")(10, X)(20, Y)(30, 0.0)(40, 300.0)(1, Text);
        };
        const double xs[] = {0, 615, 1220, 1824.9};
        const char* numbers[] = {"1", "2", "3", "4"};
        for (int i = 0; i < 4; ++i) {
            w.Line("AXIS", xs[i], -500, xs[i], 8000);
            text(xs[i] - 75, 8300, numbers[i]);
        }
        const double ys[] = {0, 3000, 7500};
        const char* letters[] = {"A", "B", "C"};
        for (int i = 0; i < 3; ++i) {
            w.Line("AXIS", -500, ys[i], 2300, ys[i]);
            text(-1300, ys[i] - 150, letters[i]);
        }
        w.Line("AXIS", 3500, 1000, 3500, 2000);
        w(0, "ENDSEC")(0, "EOF");
        return WriteDrawing("axes.dxf", w.Text());
    }

    // Three lines at 30 degrees and three across them at -60, 3000 apart,
    // unlabelled, on layer "AXIS"; a lone vertical line off to the right on
    // "OLD"; a frame around it all on "FRAME".
    std::filesystem::path WriteTurnedAxes() const
    {
        TDxfWriter w;
        w(0, "SECTION")(2, "ENTITIES");
        const double c = std::cos(std::numbers::pi / 6);
        const double s = 0.5;
        // Along (c, s) from -2000 to 8000, k bays of 3000 along the normal (-s, c).
        for (int k = 0; k < 3; ++k) {
            w.Line("AXIS", -2000 * c - 3000 * k * s, -2000 * s + 3000 * k * c, 8000 * c - 3000 * k * s,
                   8000 * s + 3000 * k * c);
            w.Line("AXIS", 3000 * k * c + 2000 * s, 3000 * k * s - 2000 * c, 3000 * k * c - 8000 * s,
                   3000 * k * s + 8000 * c);
        }
        w.Line("OLD", 9000, 0, 9000, 5000);
        w.Line("FRAME", -6000, -4000, 12000, -4000).Line("FRAME", 12000, -4000, 12000, 12000);
        w.Line("FRAME", 12000, 12000, -6000, 12000).Line("FRAME", -6000, 12000, -6000, -4000);
        w(0, "ENDSEC")(0, "EOF");
        return WriteDrawing("turned.dxf", w.Text());
    }

    TCaAxisNetDistinguishCommand* Running() const
    {
        return dynamic_cast<TCaAxisNetDistinguishCommand*>(Board().GetMediator().GetCurrentCommand());
    }
    std::string Hint() const
    {
        std::string hint;
        if (TCaAxisNetDistinguishCommand* command = Running())
            command->GetHint(hint);
        return hint;
    }
    void Start()
    {
        QAction* start = FForm.FindAction("actAxisnetDistinguish");
        ASSERT_NE(start, nullptr);
        start->setEnabled(true);
        start->trigger();
        ASSERT_NE(Running(), nullptr);
    }
    // Picks axis 1 and its label and builds.
    void Recognise()
    {
        Start();
        Click(kvld::kLeftButton, 0, 4000);
        Click(kvld::kLeftButton, 0, 8450);
        Click(kvld::kRightButton, 1000, 1000);
    }

    TCaAxisNetList& Nets() const { return *FForm.GetProject()->GetAxisNetList(); }
    std::vector<std::string> NetNames() const
    {
        std::vector<std::string> names;
        for (int i = 0; i < Nets().GetCount(); ++i)
            if (auto* net = dynamic_cast<TCaBaseAxisNet*>(Nets().GetItem(i)))
                names.push_back(net->GetName());
        return names;
    }
    // Each axis as its number and spacing text.
    static std::vector<std::string> Axes(TCaAxisList& List)
    {
        std::vector<std::string> axes;
        for (int i = 0; i < List.GetCount(); ++i) {
            auto* axis = dynamic_cast<TCaBaseAxis*>(List.GetItem(i));
            axes.push_back(axis ? axis->GetAxisNo() + ":" + axis->GetAxisInterExpr() : "?");
        }
        return axes;
    }
};

TEST_F(TAxisNetRecognitionWindow, LabelledLinesBecomeAnOrthogonalNetAndTheRestAssistantAxes)
{
    kvld::test::TRecordingStore recording;
    TCaBluePrint& sheet = OpenCadSheet(WriteAxes());
    // The sheet counts as divided into work areas; the board still shows all of it.
    sheet.GetWorkspaceData().HasWorkspace = true;
    Start();
    EXPECT_EQ(Hint(), "请选择CAD图纸上的轴线或轴标注,按ESC退出");

    // Without a work area nothing is picked; nor where there is no entity.
    sheet.GetWorkspaceData().HasWorkspace = false;
    Click(kvld::kLeftButton, 0, 4000);
    ASSERT_FALSE(FNotifier.FMessages.empty());
    EXPECT_EQ(FNotifier.FMessages.back().FText, "请先划分工作区域，并在工作区域内识别轴网！");
    sheet.GetWorkspaceData().HasWorkspace = true;
    Click(kvld::kLeftButton, 3000, 5000);
    EXPECT_EQ(FNotifier.FMessages.back().FText, "请拾取轴线、轴线标注！");
    EXPECT_EQ(Hint(), "请选择CAD图纸上的轴线或轴标注,按ESC退出");

    // A right click before any pick ends the command with nothing made.
    Click(kvld::kRightButton, 3000, 5000);
    EXPECT_EQ(Running(), nullptr);
    EXPECT_EQ(Nets().GetCount(), 0);

    Start();
    Click(kvld::kLeftButton, 0, 4000);
    EXPECT_EQ(Hint(), "左键请继续选择CAD图纸上的轴线跟轴线标注，右键生成轴网,按ESC退出");
    Click(kvld::kLeftButton, 0, 8450);
    EXPECT_EQ(Hint(), "右键生成轴网,按ESC退出");
    EXPECT_EQ(Running()->GetHiddenLayers(), (std::vector<std::string>{"AXIS", "AXTEXT"}));
    // A third pick takes nothing more.
    Click(kvld::kLeftButton, 615, 4000);
    EXPECT_EQ(Hint(), "右键生成轴网,按ESC退出");
    EXPECT_EQ(Running()->GetPoints().GetCount(), 2);

    Click(kvld::kRightButton, 1000, 1000);
    EXPECT_EQ(Running(), nullptr) << "the right click builds and ends the command";
    EXPECT_TRUE(Board().GetCadGraphic()->IsEntityVisible(0)) << "the taken layers show again";
    ASSERT_EQ(NetNames(), (std::vector<std::string>{"辅轴", "轴网1"}));
    auto* net = dynamic_cast<TCaOrthoAxisNet*>(Nets().GetItem(1));
    ASSERT_NE(net, nullptr);
    // Spacings of 615, 605 and 604.9 round to tens, halves to the even ten.
    EXPECT_EQ(Axes(net->GetDownAxisList()), (std::vector<std::string>{"1:0", "2:620", "3:600", "4:600"}));
    EXPECT_EQ(Axes(net->GetLeftAxisList()), (std::vector<std::string>{"A:0", "B:3000", "C:4500"}));
    EXPECT_DOUBLE_EQ(net->GetRotateAngle(), 0);
    auto* assistant = dynamic_cast<TCaAssistantAxisNet*>(Nets().GetItem(0));
    ASSERT_NE(assistant, nullptr);
    EXPECT_EQ(Axes(assistant->GetUpAxisList()), (std::vector<std::string>{":0"})) << "the unlabelled line";

    // A second run names its net anew; each run is one undo step.
    Recognise();
    EXPECT_EQ(NetNames(), (std::vector<std::string>{"辅轴", "轴网1", "轴网1[1]"}));
    EXPECT_EQ(assistant->GetUpAxisList().GetCount(), 2);
    EXPECT_EQ(TCaUndoRedoManager::GetInstance().Undo(1), 0);
    EXPECT_EQ(NetNames(), (std::vector<std::string>{"辅轴", "轴网1"}));
    EXPECT_EQ(TCaUndoRedoManager::GetInstance().Undo(1), 0);
    EXPECT_EQ(Nets().GetCount(), 0);
}

// A second line pick replaces the first one's layer; lines turned by 30
// degrees give a net turned by 60, and the assistant net, left empty, goes
// again. The main view's next stored view then counts as the sheet's first.
TEST_F(TAxisNetRecognitionWindow, TurnedLinesOfTheLastPickedLayerGiveATurnedNet)
{
    kvld::test::TRecordingStore recording;
    TCaBluePrint& sheet = OpenCadSheet(WriteTurnedAxes());
    sheet.GetWorkspaceData().HasWorkspace = true;
    // The whole drawing in view, so that every click lands on the board.
    FForm.FindAction("actPicZoomtoFit")->trigger();
    Start();
    TCaImageProxy* proxy = Running()->GetImageProxy();
    ASSERT_NE(proxy, nullptr);
    ASSERT_TRUE(proxy->FirstViewSwitch);
    Click(kvld::kLeftButton, 9000, 2500);
    const double c = std::cos(std::numbers::pi / 6);
    Click(kvld::kLeftButton, 1500 * c, 1500 * 0.5);
    EXPECT_EQ(Running()->GetHiddenLayers(), (std::vector<std::string>{"OLD", "AXIS"}));
    Click(kvld::kRightButton, 1000, 1000);
    EXPECT_EQ(Running(), nullptr);
    ASSERT_EQ(NetNames(), (std::vector<std::string>{"轴网1"})) << "no leftover, no assistant net";
    auto* net = dynamic_cast<TCaOrthoAxisNet*>(Nets().GetItem(0));
    ASSERT_NE(net, nullptr);
    EXPECT_DOUBLE_EQ(net->GetRotateAngle(), 60);
    EXPECT_EQ(Axes(net->GetDownAxisList()), (std::vector<std::string>{"1:0", "2:3000", "3:3000"}));
    EXPECT_EQ(net->GetLeftAxisList().GetCount(), 3);

    EXPECT_FALSE(proxy->FirstViewSwitch);
    proxy->StoreViewState(&sheet, 1, 0, 0);
    EXPECT_TRUE(sheet.FirstView);
    EXPECT_TRUE(proxy->FirstViewSwitch);
    proxy->StoreViewState(&sheet, 1, 0, 0);
    EXPECT_FALSE(sheet.FirstView) << "once only";
}

// "识别轴网" on the axis-net page: the frame of "轴网定义" runs the
// recognition with its own mediator and proxy, the picks and the right click
// go through its view, and the dialog lists the new net. With a net there
// the question comes first, and "否" starts nothing.
TEST_F(TAxisNetRecognitionWindow, OnTheAxisNetPageTheDefinitionsFrameRecognisesAfterTheQuestion)
{
    kvld::test::TRecordingStore recording;
    TCaBluePrint& sheet = OpenCadSheet(WriteAxes());
    FForm.actAxisNetDefineExecute();
    TfrmCreateAxisNet* definition = FForm.GetAxisNetDefinition();
    ASSERT_NE(definition, nullptr);
    kvld::TAxisNetImageFrame& frame = definition->frmAxisNetImageFrame->Logic();
    ASSERT_TRUE(QTest::qWaitFor([&frame] { return frame.IsImageShown(); }, 5000));
    sheet.GetWorkspaceData().HasWorkspace = true;
    frame.FitView();
    // Opening told of the sheet's file missing before it was set.
    FNotifier.FMessages.clear();
    QWidget* image = definition->frmAxisNetImageFrame->Image;
    const auto click = [&](Qt::MouseButton Button, double X, double Y) {
        auto* drawing = dynamic_cast<TCaCadImage*>(frame.GetProxy().GetImage());
        ASSERT_NE(drawing, nullptr);
        const kvld::cad::TCadPoint at = drawing->CadToImage(X, Y);
        const QPoint pixel(static_cast<int>(std::lround(frame.GetProxy().ImageToScreenXF(at.X))),
                           static_cast<int>(std::lround(frame.GetProxy().ImageToScreenYF(at.Y))));
        ASSERT_TRUE(image->rect().contains(pixel));
        QTest::mouseClick(image, Button, {}, pixel);
    };
    // The view's pixel where a hint box beside the cursor at (100, 100) has
    // its left frame (the view wide enough for the box right of the cursor).
    const auto hintFramePixel = [&frame] {
        kvld::TBitmap32 buffer(800, 300);
        frame.PaintView(buffer, 100, 100);
        return buffer.PixelS(106, 112);
    };
    ASSERT_NE(hintFramePixel(), 0xFF000000u) << "no command, no hint";
    const auto running = [&frame] {
        return dynamic_cast<TCaAxisNetDistinguishCommand*>(frame.GetMediator().GetCurrentCommand());
    };
    const auto recognise = [&](const char* Why) {
        QAction* start = FForm.FindAction("actAxisnetDistinguish");
        ASSERT_NE(start, nullptr);
        start->setEnabled(true);
        start->trigger();
        TCaAxisNetDistinguishCommand* command = running();
        ASSERT_NE(command, nullptr) << Why;
        EXPECT_EQ(command->GetViewMediator(), &frame.GetMediator()) << Why;
        EXPECT_EQ(command->GetViewProxy(), &frame.GetProxy()) << Why;
        EXPECT_EQ(command->GetMediator(), nullptr) << "not the board's" << Why;
        EXPECT_TRUE(frame.CommandRunning) << Why;
        EXPECT_EQ(Board().GetMediator().GetCurrentCommand(), nullptr) << Why;
        EXPECT_EQ(frame.GetMediator().GetCurrentAxisNet(), nullptr) << Why;
        EXPECT_EQ(Nets().SelectedCount(), 0) << Why;
        EXPECT_EQ(hintFramePixel(), 0xFF000000u) << "the command's hint shows" << Why;
        click(Qt::LeftButton, 0, 4000);
        click(Qt::LeftButton, 0, 8450);
        ASSERT_EQ(command->GetPoints().GetCount(), 2) << Why;
        click(Qt::RightButton, 1000, 1000);
        EXPECT_EQ(running(), nullptr) << Why;
        EXPECT_FALSE(frame.CommandRunning) << Why;
    };

    TCaImageProxy& plan = Board().GetProxy();
    plan.FirstViewSwitch = true;
    recognise("no net yet: no question");
    EXPECT_TRUE(FNotifier.FMessages.empty());
    EXPECT_FALSE(plan.FirstViewSwitch) << "the board's next stored view counts as the sheet's first again";
    ASSERT_EQ(NetNames(), (std::vector<std::string>{"辅轴", "轴网1"}));
    auto* net = dynamic_cast<TCaOrthoAxisNet*>(Nets().GetItem(1));
    ASSERT_NE(net, nullptr);
    EXPECT_EQ(Axes(net->GetDownAxisList()), (std::vector<std::string>{"1:0", "2:620", "3:600", "4:600"}));
    EXPECT_EQ(Axes(net->GetLeftAxisList()), (std::vector<std::string>{"A:0", "B:3000", "C:4500"}));
    EXPECT_TRUE(sheet.HasAxisNet());
    ASSERT_EQ(definition->AxisNetListBox->count(), 1) << "the assistant net is not listed";
    EXPECT_EQ(definition->AxisNetListBox->item(0)->text().toStdString(), "轴网1 (正交轴网)");

    // "否": nothing starts and nothing changes.
    net->SetSelected(true);
    FNotifier.FAnswer = false;
    QAction* start = FForm.FindAction("actAxisnetDistinguish");
    start->setEnabled(true);
    start->trigger();
    ASSERT_EQ(FNotifier.FMessages.size(), 1u);
    EXPECT_EQ(FNotifier.FMessages.back().FKind, kvld::TMessageKind::Confirmation);
    EXPECT_EQ(FNotifier.FMessages.back().FText, "当前工程已经存在轴网，确定再识别？");
    EXPECT_EQ(running(), nullptr);
    EXPECT_EQ(NetNames(), (std::vector<std::string>{"辅轴", "轴网1"}));
    EXPECT_TRUE(net->GetSelected());
    EXPECT_EQ(definition->AxisNetListBox->count(), 1);

    // "是": no net stays chosen, and the new net takes the next name.
    FNotifier.FAnswer = true;
    recognise("asked and answered");
    EXPECT_EQ(FNotifier.FMessages.size(), 2u);
    EXPECT_EQ(NetNames(), (std::vector<std::string>{"辅轴", "轴网1", "轴网1[1]"}));
    EXPECT_EQ(definition->AxisNetListBox->count(), 2);

    // A command's move that snaps to a crossing marks it in red, once.
    ASSERT_TRUE(frame.StartExtendAxisLines());
    auto* drawing = dynamic_cast<TCaCadImage*>(frame.GetProxy().GetImage());
    const kvld::cad::TCadPoint near = drawing->CadToImage(20, 20);
    QTest::mouseMove(image, QPoint(static_cast<int>(std::lround(frame.GetProxy().ImageToScreenXF(near.X))),
                                   static_cast<int>(std::lround(frame.GetProxy().ImageToScreenYF(near.Y)))));
    ASSERT_TRUE(frame.GetMediator().IsSnapped());
    const TCaPoint& snapped = frame.GetMediator().GetSnappedPoint();
    const int sx = static_cast<int>(frame.GetProxy().ImageToScreenXF(sheet.ModelToImageX(snapped.GetX())));
    const int sy = static_cast<int>(frame.GetProxy().ImageToScreenYF(sheet.ModelToImageY(snapped.GetY())));
    const auto redNearCrossing = [&] {
        kvld::TBitmap32 buffer(image->width(), image->height());
        frame.PaintView(buffer, sx, sy);
        int red = 0;
        for (int y = sy - 12; y <= sy + 12; ++y)
            for (int x = sx - 12; x <= sx + 12; ++x)
                red += buffer.Contains(x, y) && buffer.PixelS(x, y) == 0xFFFF0000u;
        return red;
    };
    EXPECT_GT(redNearCrossing(), 0) << "the snap is marked";
    EXPECT_FALSE(frame.GetMediator().IsSnapped());
    EXPECT_EQ(redNearCrossing(), 0) << "and forgotten until the next move";
    frame.GetMediator().SetCurrentCommand(nullptr);
    definition->UnloadProject();
    EXPECT_EQ(TCaUndoRedoManager::GetInstance().Undo(1), 0);
    EXPECT_EQ(NetNames(), (std::vector<std::string>{"辅轴", "轴网1"})) << "one run, one undo step";
}

} // namespace

namespace {

// The magnifier's key ("Magnification" of the drawing settings, M) held on
// the axis-net editor's view: the view shows the magnifier's window around
// the cursor and nothing else changes; the key's release takes it away.
TEST_F(TAxisNetRecognitionWindow, TheMagnifierKeyOnTheAxisNetViewShowsTheWindowAroundTheCursor)
{
    OpenCadSheet(WriteAxes());
    FForm.actAxisNetDefineExecute();
    TfrmCreateAxisNet* definition = FForm.GetAxisNetDefinition();
    ASSERT_NE(definition, nullptr);
    kvld::TAxisNetImageFrame& frame = definition->frmAxisNetImageFrame->Logic();
    ASSERT_TRUE(QTest::qWaitFor([&frame] { return frame.IsImageShown(); }, 5000));
    frame.FitView();
    QWidget* image = definition->frmAxisNetImageFrame->Image;
    const int x = image->width() / 2;
    const int y = image->height() / 2;
    const auto paint = [&] {
        kvld::TBitmap32 buffer(image->width(), image->height());
        frame.PaintView(buffer, x, y);
        return buffer;
    };
    const kvld::TBitmap32 plain = paint();
    QTest::keyPress(image, Qt::Key_M);
    ASSERT_TRUE(frame.MagnifierOn);
    const kvld::TBitmap32 magnified = paint();
    int inside = 0;
    int outside = 0;
    for (int row = 0; row < plain.Height(); ++row)
        for (int column = 0; column < plain.Width(); ++column)
            if (plain.PixelS(column, row) != magnified.PixelS(column, row))
                ++(std::abs(column - x) <= frame.MagnifierWidth / 2 && std::abs(row - y) <= frame.MagnifierHeight / 2
                       ? inside
                       : outside);
    EXPECT_GT(inside, 0) << "the enlarged drawing shows in the window";
    EXPECT_EQ(outside, 0);
    QTest::keyRelease(image, Qt::Key_M);
    EXPECT_FALSE(frame.MagnifierOn);
}

} // namespace
