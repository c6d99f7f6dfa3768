// The bar figure editor's commands on a canvas, driven as the drawing board
// drives them: the line tool's snapping, the circle, texts and variables, the
// click and rubber-band selection, moving and removing.
#include "BusiModel/Commands/SteelFigures/unCaAddSteelShapeCommand.h"
#include "BusiModel/Commands/SteelFigures/unCaEditSteelShapeCommand.h"
#include "BusiModel/Commands/SteelFigures/unCaSelectSteelShapeCommand.h"
#include "BusiModel/Commands/SteelFigures/unCaSteelImageMediator.h"
#include "BusiModel/Commands/SteelFigures/unCaSteelImageProxy.h"

#include "BusiModel/SteelShapes/kvldSteelFigureClasses.h"
#include "BusiModel/SteelShapes/unCaSteelCanvas.h"
#include "BusiModel/SteelShapes/unCaSteelPropertyParamList.h"
#include "BusiModel/SteelShapes/unCaSteelStoreDrawingShape.h"
#include "BusiModel/SteelShapes/unCaSteelStorePoint.h"
#include "BusiModel/SteelShapes/unCaSteelStorePointList.h"
#include "BusiModel/SteelShapes/unCaSteelStoreShapeList.h"
#include "BusiModel/SteelShapes/unCaSteelStoreShapeNote.h"
#include "Platform/Core/kvldNotifier.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Runs the figure editor's tools on an in-memory canvas by calling their mouse handlers directly,
// then checks the shapes, vertices, selection and messages that result. The tools share one
// mediator, which leads to the canvas, and the drawing tools also read their settings from a
// common default list. A stub panel and a recording notifier stand in for the user interface. The
// two proxy tests at the end need none of this and check only the scale and offset arithmetic.
constexpr int kNoKeys = 0;

// Remembers only the latest call: a shape's list, or null for the defaults. Null is also the
// starting state, so a test for it means something only after a list has been shown.
struct TPanel : IDrawingPropertyForm {
    void ShowParamList(TCaSteelPropertyParamList* List) override { Shown = List; }
    void ShowDefaults() override { Shown = nullptr; }
    TCaSteelPropertyParamList* Shown = nullptr;
};

class SteelFigureCommands : public ::testing::Test {
protected:
    // The notifier is process-wide, so the one in place is kept for the destructor to put back.
    SteelFigureCommands()
    {
        kvld::RegisterSteelFigureClasses();
        FDefaults->InitDefaults();
        FMediator.SetSteelCanvas(FCanvas.get());
        FPrevious = kvld::SetNotifier(&FNotifier);
    }
    // FNotifier is a member and dies right after this body; left installed, it would be a dangling
    // pointer for the next test.
    ~SteelFigureCommands() override
    {
        kvld::SetNotifier(FPrevious);
        kvld::UnregisterSteelFigureClasses();
    }

    // Wires a command before Reset and Start, which may already use the mediator, the list or the
    // panel. The fixture keeps ownership, and since the vector holds pointers, the returned
    // reference stays valid when later tools make it grow.
    template <class Command> Command& Tool()
    {
        auto command = std::make_unique<Command>();
        command->SteelImageMediator = &FMediator;
        // Only the commands that have a property list get the list and the panel; the selection
        // tools compile without them.
        if constexpr (requires { command->SteelPropertyParamList; }) {
            command->SteelPropertyParamList = FDefaults.get();
            command->IFrmSteelDrawingProperty = &FPanel;
        }
        command->Reset();
        command->Start();
        Command& made = *command;
        FCommands.push_back(std::move(command));
        return made;
    }
    static void Click(TCaBaseCommand& Command, double X, double Y, TCaMouseButton Button = TCaMouseButton::Left)
    {
        Command.MouseDown(Button, kNoKeys, 0, 0, {X, Y});
    }
    int Shapes() const { return FCanvas->GetSteelDigitShapeList()->GetCount(); }
    // A cast to a reference throws on a shape of another kind, so a wrong index or kind fails the
    // test instead of yielding null.
    TCaSteelStoreDrawingShape& Shape(int Index) const
    {
        return dynamic_cast<TCaSteelStoreDrawingShape&>(*FCanvas->GetSteelDigitShapeList()->Items(Index));
    }
    static std::vector<std::pair<double, double>> Points(const TCaBaseSteelStoreShape& Shape)
    {
        std::vector<std::pair<double, double>> points;
        for (int i = 0; i < Shape.GetSteelPointList()->Count(); ++i)
            points.emplace_back(Shape.GetSteelPointList()->Points(i)->GetX(), Shape.GetSteelPointList()->Points(i)->GetY());
        return points;
    }
    // A finished line through the points.
    TCaSteelStoreDrawingShape& Line(std::initializer_list<std::pair<double, double>> At)
    {
        // Needs at least two points: the closing right click removes a line of one point, and the
        // last shape would then be another or none. Snapping is off so that vertices lie exactly
        // where the caller puts them.
        auto& line = Tool<TCaAddSteelLineCommand>();
        line.Orthogonal = false;
        for (auto [x, y] : At)
            Click(line, x, y);
        Click(line, 0, 0, TCaMouseButton::Right);
        return Shape(Shapes() - 1);
    }
    void SelectAt(double X, double Y, int Shift = kNoKeys) { FMediator.SelectAt(X, Y, Shift, 1.0); }
    // Press at one corner and release at the opposite one, with a fresh tool for each band.
    void Band(double X0, double Y0, double X1, double Y1)
    {
        auto& band = Tool<TCaMutiSelectSteelShapeCommand>();
        band.MouseDown(TCaMouseButton::Left, kNoKeys, 0, 0, {X0, Y0});
        band.MouseUp(TCaMouseButton::Left, kNoKeys, 0, 0, {X1, Y1});
    }
    // Empties the record as it reads, so each check sees only the messages since the previous one.
    std::vector<std::string> Messages()
    {
        std::vector<std::string> texts;
        for (const auto& entry : FNotifier.FMessages)
            texts.push_back(entry.FText);
        FNotifier.FMessages.clear();
        return texts;
    }

    std::unique_ptr<TCaSteelCanvas> FCanvas = kvld::MakeObject<TCaSteelCanvas>();
    std::unique_ptr<TCaSteelPropertyParamList> FDefaults = kvld::MakeObject<TCaSteelPropertyParamList>();
    TCaSteelImageMediator FMediator;
    TPanel FPanel;
    // Members are destroyed in reverse order, so the commands go before the panel, mediator, list
    // and canvas they point to.
    std::vector<std::unique_ptr<TCaBaseCommand>> FCommands;
    kvld::TRecordingNotifier FNotifier;
    kvld::INotifier* FPrevious = nullptr;
};

TEST_F(SteelFigureCommands, TheOrthogonalLineSnapsEachAxisWithin100OfTheLastPoint)
{
    auto& line = Tool<TCaAddSteelLineCommand>();
    ASSERT_TRUE(line.Orthogonal);
    // With no point placed yet, snapping is measured from 0: 60 is within 100 and becomes 0, while
    // 5000 stays.
    Click(line, 60, 5000);
    ASSERT_EQ(Shapes(), 1);
    EXPECT_EQ(Points(Shape(0)), (std::vector<std::pair<double, double>>{{0, 5000}}));
    EXPECT_EQ(FPanel.Shown, Shape(0).GetSteelPropertyParamList()) << "the panel shows the new line's own list";
    EXPECT_TRUE(line.RepaintOnMouseDown());

    line.LastPoint = {3000, 1000};
    // Both axes are near enough, 50 and 40 away, so the position falls on the last point itself.
    EXPECT_EQ(line.Adjusted({2950, 1040}).X, 3000);
    EXPECT_EQ(line.Adjusted({2950, 1040}).Y, 1000);
    // 101 away is just too far for X, yet Y still snaps: each axis is judged by itself.
    EXPECT_EQ(line.Adjusted({3101, 1040}).X, 3101);
    EXPECT_EQ(line.Adjusted({3101, 1040}).Y, 1000);
    line.Orthogonal = false; // what Alt switches
    EXPECT_EQ(line.Adjusted({2950, 1040}).X, 2950);
}

TEST_F(SteelFigureCommands, ARightClickAfterTheFirstLinePointRemovesThatLine)
{
    auto& line = Tool<TCaAddSteelLineCommand>();
    Click(line, 500, 500);
    ASSERT_EQ(Shapes(), 1);
    EXPECT_EQ(FCanvas->GetCurrentShape(), &Shape(0));
    Click(line, 0, 0, TCaMouseButton::Right);
    EXPECT_EQ(Shapes(), 0);
    EXPECT_EQ(FCanvas->GetCurrentShape(), nullptr) << "the freed line is no longer current";
    // The tool must let go as well, or its next click would add a point to a freed line.
    EXPECT_EQ(line.Shape, nullptr);
    EXPECT_EQ(FPanel.Shown, nullptr) << "the reset shows the defaults";

    Click(line, 0, 0);
    Click(line, 1000, 0);
    Click(line, 0, 0, TCaMouseButton::Right);
    // The right click only ends the line; its own position does not become a third point.
    EXPECT_EQ(Points(Shape(0)).size(), 2u);
}

TEST_F(SteelFigureCommands, ACircleOfAGivenRadiusHas37PointsAndOneDrawnByTwoClicksKeepsItsRadius)
{
    // A radius in the defaults makes one click at the centre enough.
    FDefaults->FindParam("圆半径")->SetValue("500");
    auto& round = Tool<TCaAddSteelRoundCommand>();
    Click(round, 1000, 1000);
    ASSERT_EQ(Shapes(), 1);
    const auto points = Points(Shape(0));
    // 36 steps of 10 degrees, plus a closing point that repeats the first.
    ASSERT_EQ(points.size(), 37u);
    EXPECT_DOUBLE_EQ(points.front().first, 1500);
    // Nine steps of 10 degrees make the quarter turn; Y grows downwards, so up is 1000 - 500.
    EXPECT_NEAR(points[9].second, 500, 1e-9) << "a quarter turn up";
    EXPECT_NEAR(points.back().first, points.front().first, 1e-9);
    EXPECT_EQ(round.Shape, nullptr);

    // Without a radius the tool takes two clicks, the centre and a point on the circle.
    FDefaults->FindParam("圆半径")->SetValue("");
    Click(round, 0, 0);
    round.MouseMove(kNoKeys, 0, 0, {300, 400});
    Click(round, 300, 400);
    ASSERT_EQ(Shapes(), 2);
    EXPECT_EQ(Points(Shape(1)).size(), 37u);
    // Offsets of 300 and 400 give a radius of 500, written to the circle's own list.
    EXPECT_EQ(Shape(1).GetSteelPropertyParamList()->GetValue("圆半径"), "500");
}

TEST_F(SteelFigureCommands, TextsNeedATextAndVariablesAUnusedName)
{
    FDefaults->FindParam("文本内容")->SetValue("");
    auto& word = Tool<TCaAddSteelWordCommand>();
    Click(word, 10, 10);
    EXPECT_EQ(Messages(), std::vector<std::string>{"请先输入文字内容!"});
    EXPECT_EQ(FCanvas->GetSteelNoteShapeList()->GetCount(), 0);

    // Changed after the tool was started: the text is read at the click, so no restart is needed.
    FDefaults->FindParam("文本内容")->SetValue("L1");
    Click(word, 10, 10);
    ASSERT_EQ(FCanvas->GetSteelNoteShapeList()->GetCount(), 1);
    auto& note = dynamic_cast<TCaSteelStoreShapeNote&>(*FCanvas->GetSteelNoteShapeList()->Items(0));
    const double h = note.GetTextSize();
    // The frame starts at the click and runs round four corners, 500 wide for this text and one
    // text size high.
    EXPECT_EQ(Points(note), (std::vector<std::pair<double, double>>{{10, 10}, {10, 10 + h}, {510, 10 + h}, {510, 10}}));
    EXPECT_FALSE(note.GetIsVariable());

    auto& variable = Tool<TCaAddSteelVariableCommand>();
    // The variable takes the same name, L1, from the defaults. Only other variables count as
    // taken, so this click succeeds and the next one is refused.
    Click(variable, 0, 1000);
    Click(variable, 0, 2000);
    EXPECT_EQ(Messages(), std::vector<std::string>{"该变量名已存在，请重新命名变量！"});
    ASSERT_EQ(FCanvas->GetSteelNoteShapeList()->GetCount(), 2) << "a text of that name is no variable";
    EXPECT_TRUE(dynamic_cast<TCaSteelStoreShapeNote&>(*FCanvas->GetSteelNoteShapeList()->Items(1)).GetIsVariable());
}

TEST_F(SteelFigureCommands, ARubberBandSelectsTheCaughtVerticesOfTheSelectionElseTheElementsInside)
{
    TCaSteelStoreDrawingShape& first = Line({{0, 0}, {1000, 0}});
    TCaSteelStoreDrawingShape& second = Line({{0, 500}, {1000, 500}});
    SelectAt(500, 0);
    ASSERT_TRUE(first.GetSelected());
    ASSERT_FALSE(second.GetSelected());

    // A vertex of the only selected shape: that vertex only.
    Band(900, -50, 1100, 50);
    EXPECT_TRUE(first.GetSelected());
    EXPECT_EQ(first.GetSelectedPointCount(), 1);
    EXPECT_TRUE(first.GetSteelPointList()->Points(1)->GetSelected());
    EXPECT_FALSE(second.GetSelected());

    // No vertex of the selection: the elements wholly inside.
    Band(-10, 400, 1010, 600);
    EXPECT_FALSE(first.GetSelected());
    EXPECT_TRUE(second.GetSelected());
    FCanvas->ClearSelection();
    Band(-10, -10, 1010, 510);
    ASSERT_TRUE(first.GetSelected() && second.GetSelected());
    // Vertices of the first of two selected shapes, none of the second.
    Band(900, -50, 1100, 50);
    // Catching a vertex anywhere in the selection keeps the whole selection, so the second line
    // stays selected with no vertex picked.
    EXPECT_EQ(first.GetSelectedPointCount(), 1);
    EXPECT_TRUE(second.GetSelected());
    EXPECT_EQ(second.GetSelectedPointCount(), 0);
}

TEST_F(SteelFigureCommands, CtrlClickUnselectsAVertexOrAShapeAndAPlainClickSelectsOneShape)
{
    TCaSteelStoreDrawingShape& first = Line({{0, 0}, {1000, 0}});
    TCaSteelStoreDrawingShape& second = Line({{0, 500}, {1000, 500}});
    SelectAt(500, 500);
    EXPECT_TRUE(second.GetSelected());
    SelectAt(500, 0);
    EXPECT_TRUE(first.GetSelected());
    EXPECT_FALSE(second.GetSelected()) << "a plain click makes it the only one";

    Band(900, -50, 1100, 50);
    ASSERT_EQ(first.GetSelectedPointCount(), 1);
    // The vertex is tested before the shape, so Ctrl drops the vertex here and the mode stays on
    // points.
    SelectAt(1000, 0, kSteelAddModeShift);
    EXPECT_EQ(FMediator.GetSelectMode(), smPoint);
    EXPECT_EQ(first.GetSelectedPointCount(), 0);

    // A selected element under the click (a line's outline is no near hit;
    // a note's frame is) is unselected with Ctrl.
    auto& word = Tool<TCaAddSteelWordCommand>();
    FDefaults->FindParam("文本内容")->SetValue("L1");
    Click(word, 2000, 2000);
    auto& note = dynamic_cast<TCaSteelStoreShapeNote&>(*FCanvas->GetSteelNoteShapeList()->Items(0));
    // The centre of the note's frame: half of its 500 width and half of its text size.
    const double middleY = 2000 + note.GetTextSize() / 2.0;
    SelectAt(2250, middleY);
    ASSERT_TRUE(note.GetSelected());
    EXPECT_EQ(FMediator.GetSelectMode(), smNote);
    EXPECT_FALSE(first.GetSelected());
    SelectAt(2250, middleY, kSteelAddModeShift);
    EXPECT_FALSE(note.GetSelected());
    EXPECT_EQ(FMediator.GetCurBaseSteelShape(), nullptr);
}

TEST_F(SteelFigureCommands, DeleteRemovesTheSelectionOnlyAndForgetsTheCurrentElement)
{
    TCaSteelStoreDrawingShape& first = Line({{0, 0}, {1000, 0}});
    Line({{0, 500}, {1000, 500}});
    TCaRemoveSteelShapeCommand remove;
    remove.SteelImageMediator = &FMediator;
    // Drawing the lines may leave something selected, and this case needs an empty selection.
    FCanvas->ClearSelection();
    remove.Execute();
    EXPECT_EQ(Shapes(), 2) << "nothing selected, nothing removed";

    SelectAt(500, 0);
    ASSERT_EQ(FCanvas->GetCurrentShape(), &first);
    remove.Execute();
    EXPECT_EQ(Shapes(), 1);
    // The removed line was the current one, so the canvas must forget it or keep a pointer to a
    // freed shape.
    EXPECT_EQ(FCanvas->GetCurrentShape(), nullptr);
}

TEST_F(SteelFigureCommands, AMovedVertexLandsOnTheMouseAndAShapeMovesByTheDrag)
{
    TCaSteelStoreDrawingShape& line = Line({{0, 0}, {1000, 0}});
    SelectAt(500, 0);
    TCaMoveSteelShapeCommand move;
    move.SteelImageMediator = &FMediator;
    move.MousePoint = {600, 100};
    move.Reference = {500, 0};
    move.Execute();
    // The drag is (600, 100) less (500, 0), so both vertices move by (100, 100).
    EXPECT_EQ(Points(line), (std::vector<std::pair<double, double>>{{100, 100}, {1100, 100}}));

    // Catches only the vertex now at (1100, 100), which turns the next move into a vertex move.
    Band(1000, 0, 1200, 200);
    move.MousePoint = {1300, 300};
    move.Reference = {1300 - 1100, 300 - 100}; // the mouse minus the picked vertex
    move.Execute();
    // The picked vertex ends exactly at the mouse, and the other one keeps its place.
    EXPECT_EQ(Points(line), (std::vector<std::pair<double, double>>{{100, 100}, {1300, 300}}));
}

TEST(SteelImageProxy, ShowAllFitsAndCentresThePaperAndTheWheelStopsAtItsBounds)
{
    TCaSteelImageProxy proxy;
    proxy.ViewWidth = 1080;
    proxy.ViewHeight = 720;
    proxy.SetPaperSize(3240, 2160);
    proxy.ShowAll(1080, 720);
    // 1080 / 3240 and 720 / 2160 are both 1/3, so the paper fills the view without a margin.
    EXPECT_FLOAT_EQ(proxy.GetScale(), 1.0f / 3);
    EXPECT_NEAR(proxy.ToScreenX(0), 0, 1);
    EXPECT_NEAR(proxy.ToScreenY(0), 0, 1);
    EXPECT_NEAR(proxy.ToScreenX(3240), 1080, 1);
    EXPECT_NEAR(proxy.ToDrawingX(540), 1620, 1e-3);

    proxy.SetScale(15.5);
    // The step is cut off at 16 and still counts as a change; at the bound the next one reports
    // false.
    EXPECT_TRUE(proxy.Zoom(true, 10, 10));
    EXPECT_FLOAT_EQ(proxy.GetScale(), 16.0f);
    EXPECT_FALSE(proxy.Zoom(true, 10, 10));
    proxy.SetScale(0.16);
    EXPECT_TRUE(proxy.Zoom(false, 10, 10));
    EXPECT_FLOAT_EQ(proxy.GetScale(), 0.15f);

    // An extent narrower than the view stays centred.
    proxy.SetScale(0.15);
    proxy.SetOffset(-5000, -5000);
    // At this scale the view spans 7200 drawing units against an extent of 6480, twice the paper's
    // width. The offset is therefore (7200 - 6480) / 2 = 360, whatever was asked for.
    EXPECT_NEAR(proxy.GetOffsetX(), (1080 / 0.15 - 6480) / 2, 0.1);

    // A paper without a side keeps the scale.
    TCaSteelImageProxy empty;
    // Fitting would divide by these sides, so zero must not reach the scale.
    empty.SetPaperSize(0, 0);
    empty.ShowAll(1080, 720);
    EXPECT_FLOAT_EQ(empty.GetScale(), 1.0f);
}

TEST(SteelImageProxy, ZoomingKeepsThePointUnderTheCursor)
{
    TCaSteelImageProxy proxy;
    proxy.ViewWidth = 1080;
    proxy.ViewHeight = 720;
    proxy.SetPaperSize(3240, 2160);
    proxy.SetScale(1);
    // At scale 1 the extent is wider than the view, so this offset is not replaced by centring.
    proxy.SetOffset(-1000, -800);
    const double x = proxy.ToDrawingX(300);
    ASSERT_TRUE(proxy.Zoom(true, 300, 200));
    // The drawing position read before the zoom must come back to the same pixel, give or take one
    // for rounding.
    EXPECT_NEAR(proxy.ToScreenX(x), 300, 1);
}

} // namespace
