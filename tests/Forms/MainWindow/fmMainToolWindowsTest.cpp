// The drawing board's tool windows and the rotation window of "连续复制"
// through the real main window: the windows line up from the board's parents,
// follow the board's pane, and one closed by the user stays away until its
// flag is cleared; the rotation window turns the copies' preview by each
// change of the typed angle and goes with the command.
#include "Forms/MainWindow/fmMain.h"

#include "CadRecognitionScene.h"

#include "BusiModel/Cad/CadTestSupport.h"
#include "BusiModel/Commands/ShapeEdit/unCaCopyContinuouslyCommand.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/Project/unCaClipBoard.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/LineArea/unCaShapeLineArea.h"
#include "BusiModel/Render/unCaDrawSetting.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Statistics/DrawnKinds.h"
#include "Forms/DrawingBoard/fmDistinguishAbnormityPillar.h"
#include "Forms/DrawingBoard/fmAreaComSetPXInput.h"
#include "Forms/DrawingBoard/fmCompInputParamEdit.h"
#include "Forms/DrawingBoard/fmImage.h"
#include "Forms/DrawingBoard/fmRotateAngleSet.h"
#include "Forms/DrawingBoard/kvldBoardToolForms.h"
#include "Forms/Properties/fmLineAreaPXSet.h"
#include "Forms/Sheets/fmModPageFloor.h"
#include "Forms/DrawingBoard/unDrawRelativeFormList.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

struct TToolWindow : IDrawRelativeForm {
    int Width;
    int Right;
    bool Closed = false;
    bool Shown = false;
    int Idled = 0;
    QPoint At{-1, -1};

    explicit TToolWindow(int AWidth, int ARight = 0) : Width(AWidth), Right(ARight) {}
    void ShowWindow() override { Shown = true; }
    void HideWindow() override { Shown = false; }
    void HideWhenIdle() override { ++Idled; }
    void ResetClosedByUser() override { Closed = false; }
    bool UpdateForComponentSet(TCaComponentSet*) override { return true; }
    bool IsClosedByUser() override { return Closed; }
    bool IsApplicable() override { return true; }
    void SetWindowPosition(int Left, int Top) override { At = {Left, Top}; }
    int IsRightAligned() override { return Right; }
    int WindowWidth() override { return Width; }
};

struct TToolWindowsInMainWindow : kvld::test::TCadRecognitionScene {
    TDrawRelativeFormList& Tools() const { return Board().GetRelatedForms(); }
    // The sum of the positions of the board's parents.
    QPoint Origin() const
    {
        QPoint origin;
        for (const QWidget* parent = FForm.GetImageForm()->parentWidget(); parent; parent = parent->parentWidget())
            origin += parent->pos();
        return origin;
    }
    // The drawing's lines from (0, 0) to (6000, 0) and to (0, 3000), and a
    // selected beam on the sheet along the model's X axis.
    TCaDigitizerShape* OpenWithBeam()
    {
        kvld::cad::test::TDxfWriter w;
        w(0, "SECTION")(2, "ENTITIES");
        w.Line("0", 0, 0, 6000, 0).Line("0", 0, 0, 0, 3000);
        w(0, "ENDSEC")(0, "EOF");
        TCaBluePrint& sheet = OpenCadSheet(WriteDrawing("line.dxf", w.Text()));
        TCaNonUndoableScope building;
        MapToStoreyWithAxisNet(sheet);
        const kvld::test::TDrawnKind kind{"KL1", "梁", "框架梁", nullptr, "线式面", "面积", "Area", {},
                                          {{"线宽", "240", "mm"}}};
        TCaBluePrintComponent* beam = kvld::test::AddDrawnKind(*FForm.GetProject(), kind);
        TCaDigitizerShape* shape = kvld::test::DrawOnSheet(sheet, *beam, kvld::GraphicClassOf<TCaShapeLineArea>(),
                                                           {{1000, 0}, {5000, 0}});
        shape->SetSelected(true);
        return shape;
    }
    // The board's irregular-pillar recognition panel.
    static TFrmDistinguishAbnormityPillar* RecognitionPanel()
    {
        for (QWidget* widget : QApplication::allWidgets())
            if (auto* found = qobject_cast<TFrmDistinguishAbnormityPillar*>(widget))
                return found;
        return nullptr;
    }
    // The direction of the first copy's first two points, degrees.
    static double PreviewDirection(TCaCopyContinuouslyCommand& Command)
    {
        const auto& copies = Command.GetClipboard().GetCopies();
        auto* copy = copies.empty() ? nullptr : dynamic_cast<TCaDigitizerShape*>(copies.front());
        if (!copy || copy->GetPointList()->GetCount() < 2)
            return NAN;
        const GPointF a = copy->GetPointList()->GetPoint(0)->GetGPointF();
        const GPointF b = copy->GetPointList()->GetPoint(1)->GetGPointF();
        return std::atan2(b.Y - a.Y, b.X - a.X) * 180 / std::numbers::pi;
    }
};

TEST_F(TToolWindowsInMainWindow, TheWindowsLineUpFromTheBoardsParentsAndFollowItsPane)
{
    FForm.show();
    TToolWindow first(200), second(150), third(100), right(120, 1);
    for (TToolWindow* w : {&first, &second, &third, &right})
        Tools().Add(w);
    Tools().Arrange();
    const QPoint origin = Origin();
    const int boardWidth = FForm.GetImageForm()->width();
    EXPECT_EQ(first.At, origin + QPoint(4, 4));
    EXPECT_EQ(second.At, origin + QPoint(204, 4));
    EXPECT_EQ(third.At, origin + QPoint(354, 4));
    EXPECT_EQ(right.At, origin + QPoint(boardWidth - 18 - 120, 4));

    // Closed by the user: the pane's next show leaves it hidden until the
    // flags are cleared.
    second.Closed = true;
    QDockWidget* pane = FForm.GetPane("ImageDock");
    pane->hide();
    QCoreApplication::processEvents();
    EXPECT_FALSE(first.Shown);
    pane->show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(first.Shown);
    EXPECT_FALSE(second.Shown);
    Tools().ShowApplicable();
    EXPECT_FALSE(second.Shown);
    Tools().ResetClosedFlags();
    Tools().ShowApplicable();
    EXPECT_TRUE(second.Shown);
    for (TToolWindow* w : {&first, &second, &third, &right})
        Tools().Remove(w);
}

// The window makes the board's docked forms and panels once and hands them to
// it: the board keeps each, the three panels beside the plan join its tool
// forms, and the sheet-floor dialog of the floor box is the window's.
TEST_F(TToolWindowsInMainWindow, TheBoardWorksWithTheFormsTheWindowMadeForIt)
{
    TfrmImage& form = *FForm.GetImageForm();
    EXPECT_EQ(form.EstimatingForm(), FForm.GetEstimatingForm());
    EXPECT_EQ(form.AssociateImageForm(), FForm.GetAssociateImageForm());
    ASSERT_NE(form.EstimatingForm(), nullptr);
    ASSERT_NE(form.AssociateImageForm(), nullptr);
    EXPECT_EQ(form.CompInputParamForm(), FForm.GetCompInputParamForm());
    EXPECT_EQ(form.AreaPXInputForm(), FForm.GetAreaPXInputForm());
    EXPECT_EQ(form.LineAreaPXSetForm(), FForm.findChild<TfrmLineAreaPXSet*>());
    EXPECT_NE(kvld::ToolFormOf<kvld::TCompInputParamToolForm>(form.CompInputParamForm()), nullptr);
    EXPECT_NE(kvld::ToolFormOf<kvld::TBoardToolForm>(form.AreaPXInputForm()), nullptr);
    EXPECT_NE(kvld::ToolFormOf<kvld::TBoardToolForm>(form.LineAreaPXSetForm()), nullptr);
    EXPECT_TRUE(static_cast<bool>(form.CompInputParamForm()->OnParamChanged));
    for (QWidget* lent : {static_cast<QWidget*>(form.ModPageFloor()), static_cast<QWidget*>(form.RotateAngleWindow())}) {
        ASSERT_NE(lent, nullptr);
        EXPECT_EQ(lent->parent(), &FForm) << lent->objectName().toStdString();
    }

    TfrmModPageFloor* dialog = form.ModPageFloor();
    TCaBluePrint& sheet = OpenCadSheet(WriteDrawing("line.dxf", kvld::cad::test::SmallDrawing()));
    Board().CadFloorHooks.ShowSheetFloorDialog(sheet);
    EXPECT_EQ(form.ModPageFloor(), dialog);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->lblPageName->text().toStdString(), sheet.GetName());
    // Another sheet is about to show: the dialog names the one being left.
    Board().SaveViewBeforeSheetChange(&sheet);
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(TToolWindowsInMainWindow, TheRotationWindowTurnsThePreviewByEachChange)
{
    OpenWithBeam();
    TCaDrawSetting& setting = Board().GetMediator().GetDrawSetting();
    setting.SnapPoint = true;
    setting.AutoSnap.SnapCADObj = true;
    auto& command = dynamic_cast<TCaCopyContinuouslyCommand&>(*GetCommandList().GetCommand("TCaCopyContinuouslyCommand"));
    command.SetRotationAngle(20);
    FForm.FindAction("actCopyContinuously")->trigger();
    ASSERT_EQ(Board().GetMediator().GetCurrentCommand(), &command) << (FNotifier.FMessages.empty() ? "" : FNotifier.FMessages.front().FText);
    TfrmRotateAngleSet* window = FForm.GetImageForm()->RotateAngleWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle().toStdString(), "旋转角度设置");
    EXPECT_EQ(window->edtAngle->text().toStdString(), "0");
    EXPECT_EQ(window->pos(), Origin());

    // The base point on the beam's start, which snaps.
    double imageX = 0;
    double imageY = 0;
    ASSERT_TRUE(Board().ModelToImage(1000, 0, imageX, imageY));
    const int x = Board().ImageToScreenX(imageX);
    const int y = Board().ImageToScreenY(imageY);
    Board().ImageMouseMove(0, x, y);
    Board().ImageMouseDown(kvld::kLeftButton, kvld::kLeftButtonDown, x, y);
    Board().ImageMouseUp(kvld::kLeftButton, 0, x, y);
    ASSERT_EQ(command.GetPoints().GetCount(), 1) << (FNotifier.FMessages.empty() ? "" : FNotifier.FMessages.back().FText);
    ASSERT_NEAR(PreviewDirection(command), 0, 1e-6);
    struct TCase {
        const char* Typed;
        double Turned;
    };
    for (const TCase& c : {TCase{"30", 30}, TCase{"45", 45}}) {
        window->edtAngle->selectAll();
        QTest::keyClicks(window->edtAngle, c.Typed);
        EXPECT_DOUBLE_EQ(command.GetRotationAngle(), c.Turned);
        // The screen turns clockwise with Y downward: the model the other way.
        EXPECT_NEAR(std::fabs(PreviewDirection(command)), c.Turned, 1e-6) << c.Typed;
    }
    Board().GetMediator().EndCurrentCommand();
    EXPECT_FALSE(window->isVisible());
}

TEST_F(TToolWindowsInMainWindow, RecognitionClearsTheClosedFlagsAndLinesTheWindowsUp)
{
    FForm.show();
    OpenWithBeam();
    TToolWindow tool(200);
    Tools().Add(&tool);
    for (const char* action : {"actAutoCADZCTComp", "actAutoCADDLJCComp"}) {
        tool.Closed = true;
        tool.At = {-1, -1};
        ASSERT_TRUE(Board().ExecuteAction(action)) << action;
        EXPECT_FALSE(tool.Closed) << action;
        EXPECT_EQ(tool.At, Origin() + QPoint(4, 4)) << action;
        TFrmDistinguishAbnormityPillar* panel = RecognitionPanel();
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(panel->isVisible()) << action;
        // The panel is the last of the right-hand group.
        EXPECT_EQ(panel->pos(), Origin() + QPoint(FForm.GetImageForm()->width() - 18 - panel->width(), 4)) << action;
    }
    Tools().Remove(&tool);
}

TEST_F(TToolWindowsInMainWindow, AClickInSelectionModeAndAViewResetPutAwayTheIdleWindows)
{
    FForm.show();
    OpenWithBeam();
    TToolWindow tool(200);
    Tools().Add(&tool);
    ASSERT_EQ(Board().GetMediator().GetCurrentCommand(), nullptr);
    Click(kvld::kLeftButton, 3000, 2500);
    EXPECT_EQ(tool.Idled, 1);

    // The recognition panel showing, the focus elsewhere: the click hides
    // it, the board's next show brings it back; the focus in it keeps it.
    ASSERT_TRUE(Board().ExecuteAction("actAutoCADZCTComp"));
    TFrmDistinguishAbnormityPillar* panel = RecognitionPanel();
    ASSERT_TRUE(panel && panel->isVisible());
    Click(kvld::kLeftButton, 3000, 2500);
    EXPECT_FALSE(panel->isVisible());
    Tools().ShowApplicable();
    EXPECT_TRUE(panel->isVisible());
    panel->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(panel));
    panel->rzShowOriginalLayer->setFocus();
    ASSERT_TRUE(panel->isAncestorOf(QApplication::focusWidget()));
    Click(kvld::kLeftButton, 3000, 2500);
    EXPECT_TRUE(panel->isVisible());

    const int clicks = tool.Idled;
    Board().ResetView(false, false, false);
    EXPECT_EQ(tool.Idled, clicks + 1);
    Tools().Remove(&tool);
}

TEST_F(TToolWindowsInMainWindow, AutomaticGenerationHidesTheWindows)
{
    FForm.show();
    OpenWithBeam();
    TToolWindow tool(200);
    Tools().Add(&tool);
    for (const char* action : {"actAutoGenConstructPillar", "actDisposePillarByWallPoint", "actAutoDisposeGL"}) {
        tool.Shown = true;
        FForm.FindAction(action)->trigger();
        EXPECT_FALSE(tool.Shown) << action;
        Board().StopDrawing();
    }
    Tools().Remove(&tool);
}

TEST_F(TToolWindowsInMainWindow, DrawingADefinitionByHiddenPillarPlacementHidesTheWindows)
{
    FForm.show();
    OpenWithBeam();
    TToolWindow tool(200);
    Tools().Add(&tool);
    TCaComponentSet* beam = Definition("KL1");
    ASSERT_NE(beam, nullptr);
    struct TCase {
        const char* Command;
        bool Shown;
    };
    for (const TCase& c : {TCase{"", true}, TCase{"TCaCovertPillarDisposeByWallCommand", false}}) {
        beam->SetCurCommandName(c.Command);
        FForm.GetProject()->GetComponentSetList()->SetCurrentComponentSet(beam);
        ASSERT_TRUE(Board().StartDrawingCurrentSet(true)) << c.Command;
        EXPECT_EQ(tool.Shown, c.Shown) << c.Command;
        Board().StopDrawing();
    }
    Tools().Remove(&tool);
}

} // namespace
