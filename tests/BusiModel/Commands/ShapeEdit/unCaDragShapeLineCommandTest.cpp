// The new outlines of a slab steel area whose vertex or edge is dragged.
#include "BusiModel/Commands/ShapeEdit/unCaDragShapeLineCommand.h"

#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/LineArea/unCaShapeSteelLine.h"
#include "BusiModel/Commands/SlabCommandScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using TOutline = std::vector<GPointF>;
using TCommand = TCaDragShapeLineCommand;

// Tests the drag at two levels: the outline builders are called directly on plain points, and then
// the whole command is run by presses on a sheet. There a first press grabs a vertex or an edge,
// and a second press or a typed distance places it; the new outline is written to the shape only
// when it stays on the slab. The square is the common input of the builder tests, and its edge
// from vertex 1 to 2 is the side at X = 1000.
const TOutline kSquare{{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}};

bool Near(const GPointF& A, const GPointF& B) { return std::fabs(A.X - B.X) < 1e-6 && std::fabs(A.Y - B.Y) < 1e-6; }
// Outlines match vertex by vertex, so another length or the same polygon begun at another vertex
// counts as different.
bool Same(const TOutline& A, const TOutline& B) { return std::ranges::equal(A, B, Near); }

TEST(DragShapeLineOutline, AVertexDragReplacesOnlyThatVertex)
{
    EXPECT_TRUE(Same(TCommand::BuildVertexDragOutline(kSquare, 2, {1200, 1300}),
                                   TOutline{{0, 0}, {1000, 0}, {1200, 1300}, {0, 1000}}));
    // Index 7 does not exist in a square; the outline comes back unchanged.
    EXPECT_TRUE(Same(TCommand::BuildVertexDragOutline(kSquare, 7, {1, 1}), kSquare));
}

TEST(DragShapeLineOutline, AnEdgeMovedOutwardTakesItsEndsAlongTheNeighbourEdges)
{
    GLineSeg moved;
    // Only the offset across the edge counts: the cursor's Y of 500 has no effect, and both ends
    // slide along Y = 0 and Y = 1000 to X = 1300. The moved edge is handed back in the last
    // argument.
    const TOutline outline = TCommand::BuildEdgeDragOutline(kSquare, 1, 2, {1300, 500}, false, moved);
    EXPECT_TRUE(Same(outline, TOutline{{0, 0}, {1300, 0}, {1300, 1000}, {0, 1000}}));
    EXPECT_TRUE(Near(moved.P0, {1300, 0}));
    EXPECT_TRUE(Near(moved.P1, {1300, 1000}));
}

TEST(DragShapeLineOutline, AnEdgeMovedInwardCutsTheStripOff)
{
    GLineSeg moved;
    const TOutline outline = TCommand::BuildEdgeDragOutline(kSquare, 1, 2, {700, 500}, false, moved);
    // What remains is 700 * 1000 = 700000. Area and X limit are checked instead of the vertices,
    // so the result may begin at any vertex, and fabs allows either winding.
    EXPECT_NEAR(std::fabs(GetPolygonArea(outline.data(), static_cast<int>(outline.size()))), 700000, 1);
    EXPECT_TRUE(std::ranges::all_of(outline, [](const GPointF& P) { return P.X <= 700 + 1e-6; }));
    // The moved edge runs between the neighbour edges it crosses.
    EXPECT_TRUE(Near(moved.P0, {700, 0}));
    EXPECT_TRUE(Near(moved.P1, {700, 1000}));
}

TEST(DragShapeLineOutline, ATopBarLineKeepsTwoPointsWhateverItsCount)
{
    GLineSeg moved;
    const TOutline line{{0, 0}, {1000, 0}, {2000, 0}};
    // With the flag true the points are a line, not a closed area: the dragged segment moves up by
    // 300 and the third point is dropped.
    const TOutline outline = TCommand::BuildEdgeDragOutline(line, 0, 1, {500, 300}, true, moved);
    EXPECT_TRUE(Same(outline, TOutline{{0, 300}, {1000, 300}}));
}

// A bearing-bar area over the slab (0, 0) - (3000, 3000), dragged on the plan.
class DragShapeLineCommand : public kvld::test::SlabCommandScene {
protected:
    // The bar must be current before the command starts; the press at At then decides between
    // vertex and edge drag.
    TCaDragShapeLineCommand& Grab(TCaDigitizerShape& Bar, const GPointF& At)
    {
        FMediator.SetCurrentShape(&Bar);
        auto& command = StartOnMediator<TCaDragShapeLineCommand>();
        command.MouseDown(TCaMouseButton::Left, 0, 0, 0, ImageOf(At.X, At.Y));
        return command;
    }
    static TOutline Vertices(TCaDigitizerShape& Shape)
    {
        TOutline vertices;
        for (int i = 0; i < Shape.GetPointList()->GetCount(); ++i)
            vertices.push_back({Shape.GetPointList()->GetPoint(i)->GetX(), Shape.GetPointList()->GetPoint(i)->GetY()});
        return vertices;
    }
    void SetUp() override
    {
        // The bar drawn on this slab leaves 1000 free at the sides X = 2000 and Y = 2000, which
        // the drags below stay within or overrun.
        DrawArea("板", "现浇板", {{0, 0}, {3000, 0}, {3000, 3000}, {0, 3000}});
        FBar = DrawArea("钢筋", "板受力筋", {{0, 0}, {2000, 0}, {2000, 2000}, {0, 2000}});
        FBar->SetGraphicClass(kvld::GraphicClassOf<TCaShapeSteelLine>());
    }
    TCaDigitizerShape* FBar = nullptr;
};

TEST_F(DragShapeLineCommand, AnEdgeDraggedOnTheSlabIsTaken)
{
    // The middle of the side X = 2000, 1000 away from both its ends, so the edge is grabbed and
    // not a vertex.
    auto& command = Grab(*FBar, {2000, 1000});
    EXPECT_EQ(command.GetMode(), TCaDragShapeLineCommand::kEdgeDrag);
    command.MouseDown(TCaMouseButton::Left, 0, 0, 0, ImageOf(2500, 1200));
    EXPECT_TRUE(Same(Vertices(*FBar), TOutline{{0, 0}, {2500, 0}, {2500, 2000}, {0, 2000}}));
    EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(DragShapeLineCommand, AnAreaLeavingTheSlabIsRefused)
{
    auto& command = Grab(*FBar, {2000, 1000});
    // 3300 is 300 past the slab's side, so the bar keeps its old outline entirely instead of being
    // cut at 3000.
    command.MouseDown(TCaMouseButton::Left, 0, 0, 0, ImageOf(3300, 1000));
    EXPECT_TRUE(Same(Vertices(*FBar), TOutline{{0, 0}, {2000, 0}, {2000, 2000}, {0, 2000}}));
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"板受力筋必须布置在板上！"});
}

TEST_F(DragShapeLineCommand, ATypedDistanceMovesTheGrabbedVertexTowardTheCursor)
{
    auto& command = Grab(*FBar, {2000, 2000});
    EXPECT_EQ(command.GetMode(), TCaDragShapeLineCommand::kVertexDrag);
    // The move only gives the direction, straight along Y; the typed 500 gives the length, so the
    // vertex stops at 2500 and not at the cursor's 3000.
    command.MouseMove(0, 0, 0, ImageOf(2000, 3000));
    command.ApplyTypedDistance(500);
    EXPECT_TRUE(Same(Vertices(*FBar), TOutline{{0, 0}, {2000, 0}, {2000, 2500}, {0, 2000}}));
}

} // namespace

