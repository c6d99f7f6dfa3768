// The polygon editor's tools on the editor's proxy: drawing the outline edge by
// edge, typed vertices, taking vertices back, the insertion point, added
// vertices, clearing and moving the background.
#include "BusiModel/Commands/Framework/kvldCommandClasses.h"
#include "BusiModel/Commands/ShapeEditor/kvldVertexLocateIntf.h"
#include "BusiModel/Commands/Framework/unCaCommandFactory.h"
#include "BusiModel/Commands/ShapeEditor/unCaCustomDrawLineCommand.h"
#include "BusiModel/Commands/ShapeEditor/unCaCustomShapeCommands.h"
#include "BusiModel/Commands/ShapeEditor/unCaParamShapeImageProxy.h"
#include "BusiModel/BluePrint/unCaCustomBackgroundImage.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/ParamShapes/unCaBaseParamDrawing.h"
#include "BusiModel/Params/unCaParameterizePoint.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/SectionShapes/unCaCustomParameterizeShape.h"
#include "BusiModel/Commands/Framework/RecordingImageForm.h"
#include "support/SuiteContext.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace {

// Passed as the shift argument of a press to ask for the vertex dialog instead of taking the
// clicked point.
constexpr int kShift = 1;

// The editor's view with its vertex dialog: answers the typed vertex, or
// cancels without one.
class TEditorView : public TRecordingImageForm, public kvld::IVertexLocate {
public:
    // An empty value plays a cancelled dialog, and a filled one is the vertex the user typed.
    std::optional<GPointF> Typed;
    std::vector<kvld::TVertexLocateAsk> Asked;
    std::vector<int> Cursors;

    // Each question is recorded before it is answered. On a cancel the vertex is left as it came
    // in, and the false result is the sole signal.
    bool LocateVertex(const kvld::TVertexLocateAsk& Ask, GPointF& Vertex) override
    {
        Asked.push_back(Ask);
        if (Typed)
            Vertex = *Typed;
        return Typed.has_value();
    }
    void SetScreenCursor(int Cursor) override { Cursors.push_back(Cursor); }
};

// Copies the coordinates out, so a test can hold an outline and compare it after the shape has
// changed.
std::vector<GPointF> Outline(const TCaCustomParameterizeShape& Shape)
{
    std::vector<GPointF> points;
    const TCaPointList& list = *Shape.GetOutlineLine()->GetPointList();
    for (int i = 0; i < list.GetCount(); ++i)
        points.push_back({list.GetPoint(i)->GetX(), list.GetPoint(i)->GetY()});
    return points;
}

// Fixture for the polygon tools, which share one proxy and the shape it owns. SetUp leaves the
// line tool started and registered with the proxy. A test that needs a closed outline draws the
// triangle, ends the command through the proxy, and then starts another tool on the same shape.
struct CustomShapeCommands : ::testing::Test {
    kvld::test::TFreshAppContext Context;
    TCaParamShapeImageProxy Proxy;
    std::shared_ptr<TEditorView> View = std::make_shared<TEditorView>();
    TCaCustomDrawLineCommand Line;

    void SetUp() override
    {
        Proxy.SetBounds(1000, 100, 100, 1000);
        Proxy.SetZoom(1); // grid points snap within 15 mm
        StartLine();
    }
    TCaCustomParameterizeShape& Shape() { return Proxy.GetShape(); }
    // Finishing clears the tool's view and proxy, so both are set again on each start. Registering
    // the tool with the proxy is what lets Proxy.EndCommand reach it.
    void StartLine()
    {
        Line.SetImageForm(View);
        Line.SetProxy(&Proxy);
        Line.Reset();
        Line.Start();
        Proxy.SetCommand(&Line);
    }
    // The screen position is fixed at (300, 400) and has no relation to the model point, so a test
    // can tell the two apart in what the dialog receives.
    void Press(TCaBaseCommand& Command, double X, double Y, int Shift = 0)
    {
        Command.MouseDown(TCaMouseButton::Left, Shift, 300, 400, {X, Y});
    }
    // Leaves the outline open with three vertices, the smallest number that may be closed.
    void Triangle()
    {
        Press(Line, 0, 0);
        Press(Line, 1000, 0);
        Press(Line, 1000, 800);
    }
};

} // namespace

TEST_F(CustomShapeCommands, PressesAddSnappedVerticesAndTheNextEdgeFollowsTheCursor)
{
    // (93, 108) is about 10.6 from (100, 100), within the snap distance of 15, and moves there.
    // (550, 40) has no grid point that near and is stored unchanged.
    Press(Line, 93, 108);
    Press(Line, 550, 40);
    Line.MouseDown(TCaMouseButton::Right, 0, 0, 0, {700, 700});
    EXPECT_EQ(Outline(Shape()), (std::vector<GPointF>{{100, 100}, {550, 40}})) << "right presses add nothing";
    EXPECT_EQ(Line.GetState(), 2);
    EXPECT_EQ(Line.GetPoints().GetCount(), 0) << "the vertices live in the outline only";

    // A move changes the track point, the loose end of the next edge, without adding a vertex. It
    // snaps by the same rule as a press: (607, 296) goes to (600, 300), while (650, 250) stays.
    Line.MouseMove(0, 0, 0, {607, 296});
    EXPECT_EQ(Shape().GetOutlineLine()->GetTrackPoint(), (GPointF{600, 300}));
    Line.MouseMove(0, 0, 0, {650, 250});
    EXPECT_EQ(Shape().GetOutlineLine()->GetTrackPoint(), (GPointF{650, 250}));
}

TEST_F(CustomShapeCommands, ADoubleClickTakesItsVertexBackAndClosesOnlyAnOutlineOfMoreThanTwoVertices)
{
    Press(Line, 0, 0);
    Press(Line, 1000, 0);
    Press(Line, 1000, 800); // the double click's first press
    // Cancel plays the double click. It first removes the vertex added by that click's first press
    // and then counts: three vertices become two, too few to close.
    Line.Cancel(nullptr);
    EXPECT_EQ(Shape().GetVertexCount(), 2);
    EXPECT_EQ(Line.GetState(), 2) << "two vertices: the command goes on";
    EXPECT_TRUE(Shape().IsDrawing());

    Press(Line, 1000, 800);
    Press(Line, 500, 500);
    // Four vertices become three, which is more than two, so this time the outline closes without
    // the extra point (500, 500).
    Line.Cancel(nullptr);
    EXPECT_EQ(Outline(Shape()), (std::vector<GPointF>{{0, 0}, {1000, 0}, {1000, 800}}));
    EXPECT_EQ(Line.GetState(), 3);
    EXPECT_FALSE(Shape().IsDrawing()) << "closed";
    // The middle is that of the bounding box, 0 to 1000 by 0 to 800, which gives (500, 400). The
    // triangle's centroid would be elsewhere.
    EXPECT_EQ(Shape().GetBasePointX(), 500) << "the base point in the middle of the outline";
    EXPECT_EQ(Shape().GetBasePointY(), 400);
    EXPECT_EQ(Line.GetProxy(), nullptr) << "a finished command forgets the proxy";
    EXPECT_EQ(Line.GetImageForm(), nullptr);
}

TEST_F(CustomShapeCommands, OnlyAnOutlineOfMoreThanTwoVerticesMayBeStopped)
{
    EXPECT_FALSE(Line.CanFinish());
    Press(Line, 0, 0);
    Press(Line, 1000, 0);
    EXPECT_FALSE(Line.CanFinish());
    Press(Line, 1000, 800);
    EXPECT_TRUE(Line.CanFinish());
    EXPECT_TRUE(Line.CanRun());
    EXPECT_TRUE(Line.CanStart());
    // Ending through the proxy finishes the tool and also clears the proxy's current command.
    Proxy.EndCommand(); // "停止"
    EXPECT_EQ(Proxy.GetCommand(), nullptr);
    EXPECT_EQ(Line.GetState(), 3);
    EXPECT_FALSE(Shape().IsDrawing());
}

TEST_F(CustomShapeCommands, StepBackDeletesTheLastVertexAndOnAnEmptyOutlineReturnsToStarted)
{
    Press(Line, 0, 0);
    Press(Line, 1000, 0);
    Line.StepBack();
    EXPECT_EQ(Outline(Shape()), (std::vector<GPointF>{{0, 0}}));
    // Deleting the last remaining vertex keeps the tool in its drawing state. It takes one more
    // step back, with nothing to delete, to return to the started state.
    Line.StepBack();
    EXPECT_EQ(Shape().GetVertexCount(), 0);
    EXPECT_EQ(Line.GetState(), 2);
    Line.StepBack();
    EXPECT_EQ(Line.GetState(), 1) << "nothing left to delete";
    EXPECT_EQ(View->Calls.back(), "RepaintView");
}

TEST_F(CustomShapeCommands, ShiftPressesTakeTheVertexFromTheLocatingDialog)
{
    // A zoom other than 1 shows that the dialog is given the proxy's zoom as its scale.
    Proxy.SetZoom(2);
    View->Typed = GPointF{600, 400};
    Press(Line, 102, 97, kShift);
    ASSERT_EQ(View->Asked.size(), 1U);
    EXPECT_EQ(View->Asked[0].Point, (GPointF{100, 100})) << "offsets run from the snapped point";
    EXPECT_EQ(View->Asked[0].Scale, 2);
    EXPECT_EQ(View->Asked[0].ScreenX, 300);
    EXPECT_EQ(View->Asked[0].ScreenY, 400);
    // The typed vertex is stored in place of the pressed point (102, 97), which served merely as
    // the origin for the dialog.
    EXPECT_EQ(Outline(Shape()), (std::vector<GPointF>{{600, 400}}));

    View->Typed.reset();
    Press(Line, 0, 0, kShift);
    EXPECT_EQ(Shape().GetVertexCount(), 1) << "a cancelled dialog adds nothing";
    EXPECT_EQ(Line.GetState(), 2);

    // This view does not implement the vertex dialog interface. The press must then add nothing
    // and must not fall back to the clicked point.
    auto plain = std::make_shared<TRecordingImageForm>();
    Line.SetImageForm(plain);
    Press(Line, 0, 0, kShift);
    EXPECT_EQ(Shape().GetVertexCount(), 1) << "no dialog without the editor's view";
}

TEST_F(CustomShapeCommands, DrawingOnAClosedOutlineReopensItAndAppendsAfterItsLastVertex)
{
    Triangle();
    Proxy.EndCommand();
    StartLine();
    // Starting the tool does not open the outline by itself. The first press does, so choosing the
    // tool and leaving it again does not disturb a closed shape.
    ASSERT_FALSE(Shape().IsDrawing());
    Press(Line, 0, 800);
    EXPECT_TRUE(Shape().IsDrawing());
    EXPECT_EQ(Outline(Shape()).back(), (GPointF{0, 800}));
    EXPECT_EQ(Shape().GetVertexCount(), 4);
}

TEST_F(CustomShapeCommands, TheInsertionPointToolRemovesThePointUntilAPressPlacesItSnapped)
{
    Triangle();
    Proxy.EndCommand();
    TCaCustomSetBasePointCommand base;
    base.SetImageForm(View);
    base.SetProxy(&Proxy);
    // Reset is what removes the point, before Start. From here until a press the shape has no
    // insertion point.
    base.Reset();
    EXPECT_EQ(Shape().GetBaseCross()->GetPointList()->GetCount(), 0) << "removed when the tool is chosen";
    base.Start();
    Proxy.SetCommand(&base);
    // (708, 195) is about 9.4 from (700, 200), close enough to snap. One press is enough to place
    // the point and finish the tool.
    Press(base, 708, 195);
    EXPECT_EQ(base.GetState(), 3);
    EXPECT_EQ(Shape().GetBasePointX(), 700);
    EXPECT_EQ(Shape().GetBasePointY(), 200);
    ASSERT_EQ(Shape().GetBaseCross()->GetPointList()->GetCount(), 1);
    EXPECT_FALSE(Shape().IsDrawing()) << "closed again";
    EXPECT_EQ(Shape().GetOutlinePointList()->GetCount(), 3) << "the outline points follow the new base point";

    base.Reset();
    base.Start();
    Proxy.SetCommand(&base);
    // Ending the tool early does not bring the old point back, so the shape is left without one.
    Proxy.EndCommand(); // "停止" without a press
    EXPECT_EQ(Shape().GetBaseCross()->GetPointList()->GetCount(), 0);
}

TEST_F(CustomShapeCommands, InsertPointAddsTheLastPressOnTheEdgeItFound)
{
    Triangle();
    Proxy.EndCommand();
    TCaCustomInsertPointCommand insert;
    insert.SetImageForm(View);
    insert.SetProxy(&Proxy);

    // The insert tool receives no coordinates of its own. It uses the press point kept by the
    // proxy, so that point has to be set before Execute.
    Proxy.SetPressPoint(500, 3);
    ASSERT_TRUE(Proxy.SelectAt(500, 3));
    // The bottom edge runs from vertex 0 to vertex 1, and the new vertex belongs between them, at
    // index 1.
    EXPECT_EQ(Proxy.FindInsertIndex(500, 3), 1);
    ASSERT_TRUE(Proxy.CanInsertVertex());
    insert.Reset();
    insert.Execute();
    // The inserted vertex keeps the pressed (500, 3) and is not snapped to a grid point or pulled
    // onto the edge.
    EXPECT_EQ(Outline(Shape()), (std::vector<GPointF>{{0, 0}, {500, 3}, {1000, 0}, {1000, 800}}));

    // The outline now has four vertices, and its closing edge runs from (1000, 800) back to (0,
    // 0). At X = 502 that edge is at Y = 401.6, so the point is near it. Index 4 means the vertex
    // would be appended.
    EXPECT_EQ(Proxy.FindInsertIndex(502, 398), 4) << "the closing edge ends at the vertex count";
    EXPECT_EQ(Proxy.FindInsertIndex(300, 700), -1) << "too far from every edge";
    EXPECT_FALSE(Proxy.CanInsertVertex());
    // Executing while no insertion is possible must leave the outline as it is, still with four
    // vertices.
    insert.Execute();
    EXPECT_EQ(Shape().GetVertexCount(), 4);
}

TEST_F(CustomShapeCommands, ClearEmptiesTheOutlineAndRemovesTheBasePoint)
{
    Triangle();
    Proxy.EndCommand();
    // Confirms that closing filled the outline points, so the zero after clearing shows a real
    // change.
    ASSERT_EQ(Shape().GetOutlinePointList()->GetCount(), 3);
    TCaCustomClearPolygonCommand clear;
    clear.SetImageForm(View);
    clear.SetProxy(&Proxy);
    clear.Reset();
    clear.Execute();
    EXPECT_EQ(Shape().GetVertexCount(), 0);
    EXPECT_EQ(Shape().GetOutlinePointList()->GetCount(), 0);
    EXPECT_EQ(Shape().GetBaseCross()->GetPointList()->GetCount(), 0);
    EXPECT_EQ(View->Calls.back(), "RepaintView");
}

TEST_F(CustomShapeCommands, TheDimensionToolKeepsTheOutlineToolsRulesAndLeavesTheShape)
{
    Triangle();
    Proxy.EndCommand();
    // A copy taken before the tool runs, to compare with after its press, move and execute.
    const std::vector<GPointF> outline = Outline(Shape());
    TCaCustomDrawDimensionCommand dimension;
    dimension.SetImageForm(View);
    dimension.SetProxy(&Proxy);
    EXPECT_EQ(dimension.GetProxy(), &Proxy);
    dimension.Reset();
    ASSERT_TRUE(dimension.Start());
    // Start moves the tool out of the state in which it may be started, while the three vertices
    // of the outline already allow it to finish.
    EXPECT_FALSE(dimension.CanStart()) << "started";
    EXPECT_TRUE(dimension.CanFinish());
    Press(dimension, 500, 500);
    dimension.MouseMove(0, 0, 0, {600, 600});
    dimension.Execute();
    EXPECT_EQ(Outline(Shape()), outline);
    EXPECT_EQ(Shape().GetBaseCross()->GetPointList()->GetCount(), 1);
    dimension.Finish();
    EXPECT_EQ(dimension.GetState(), 3);
}

TEST_F(CustomShapeCommands, TheBackgroundMovesWithDragsAndFinishingOnlyRestoresTheCursor)
{
    TCaCustomBackgroundImage& image = *Shape().GetBackgroundImage();
    TCaBackGroundMoveCommand move;
    move.SetImageForm(View);
    move.SetProxy(&Proxy);
    move.SetBackgroundImage(&image);
    move.Reset();
    move.Start();
    // Without a button press there is no drag origin, so the move must leave the picture in place.
    move.MouseMove(0, 0, 0, {50, 50});
    EXPECT_EQ(image.X, 0) << "no drag yet";
    move.MouseDown(TCaMouseButton::Left, 0, 0, 0, {100, 100});
    move.MouseMove(0, 0, 0, {130, 90});
    // The moves add up to the distance from the press to the last position: (100, 100) to (140,
    // 110) gives X = 40 and Y = 10, whatever the path between.
    move.MouseMove(0, 0, 0, {140, 110});
    move.MouseUp(TCaMouseButton::Left, 0, 0, 0, {140, 110});
    EXPECT_EQ(image.X, 40);
    EXPECT_EQ(image.Y, 10);
    EXPECT_TRUE(move.CanFinish());
    move.Finish();
    EXPECT_EQ(View->Cursors, (std::vector<int>{3, 4, 3, 2})) << "hand, grab, hand, cross-hairs";
    EXPECT_EQ(move.GetState(), 1) << "the state, view and proxy stay";
    EXPECT_EQ(move.GetImageForm(), View.get());
    // Finish kept the proxy, view and image, unlike the drawing tools. A new drag of -10 therefore
    // continues from X = 40 and ends at 30.
    move.MouseDown(TCaMouseButton::Left, 0, 0, 0, {0, 0});
    move.MouseMove(0, 0, 0, {-10, 0});
    EXPECT_EQ(image.X, 30) << "later drags still move the picture";
}

TEST(CustomShapeCommandClasses, TheEditorsToolsAreCreatedByClassName)
{
    // The factory finds classes by name, so they have to be registered before the first
    // CreateCommand. They are unregistered again at the end of the test.
    RegisterCommandClasses();
    for (const char* name : {"TCaCustomDrawLineCommand", "TCaCustomClearPolygonCommand",
                             "TCaCustomSetBasePointCommand", "TCaCustomInsertPointCommand",
                             "TCaCustomDrawDimensionCommand", "TCaBackGroundMoveCommand"}) {
        const std::unique_ptr<TCaBaseCommand> command = GetCommandFactory().CreateCommand(name);
        // The check stops the test on an unknown name, since the next line dereferences the
        // pointer.
        ASSERT_NE(command, nullptr) << name;
        EXPECT_STREQ(command->ClassName(), name);
    }
    UnregisterCommandClasses();
}
