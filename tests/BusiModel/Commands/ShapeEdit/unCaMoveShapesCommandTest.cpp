// The selected components moved by two picked points: the picks, the move and
// the slab bars that follow their slab.
#include "BusiModel/Commands/ShapeEdit/unCaMoveShapesCommand.h"

#include "BusiModel/Commands/ShapeEdit/kvldShapeMoveSupport.h"
#include "BusiModel/Shapes/unCaSlopeBoardData.h"

#include "BusiModel/Render/unCaDrawSetting.h"
#include "BusiModel/Shapes/unCaIntersectShapeList.h"
#include "BusiModel/Commands/SlabCommandScene.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using kvld::test::SlabCommandScene;
using TCorners = std::vector<std::pair<double, double>>;

// Fixture for moving a selection by the vector between two picks. StartWith replaces the sheet's
// selection and starts the command, which takes its move list from that selection. Click then
// supplies the base point and the target in model coordinates.
class MoveShapesCommand : public SlabCommandScene {
protected:
    void Click(TCaMoveShapesCommand& Command, double X, double Y)
    {
        Command.MouseDown(TCaMouseButton::Left, 8, 0, 0, ImageOf(X, Y));
    }
    // The previous selection is cleared first, so a test that loops does not drag the shapes of an
    // earlier round along.
    TCaMoveShapesCommand& StartWith(std::initializer_list<TCaDigitizerShape*> Selected)
    {
        FSheet->UnselectAllShapes();
        for (TCaDigitizerShape* shape : Selected)
            shape->SetSelected(true);
        return StartOnMediator<TCaMoveShapesCommand>();
    }
    // Four corners without a repeated first point, in the order in which the tests expect the
    // moved corners back.
    const std::vector<GPointF> kSquare{{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}};
};

TEST_F(MoveShapesCommand, TheSelectionMovesOnceByTheVectorOfThePicks)
{
    TCaDigitizerShape* beam = Beam({{0, 0}, {6000, 0}});
    TCaDigitizerShape* other = Beam({{0, 3000}, {6000, 3000}});
    auto& command = StartWith({beam});
    // The move list is already filled when the command starts, before a pick, and holds the
    // selected beam but not the other one.
    EXPECT_EQ(command.GetMoveList(), std::vector<TObject*>{beam});
    std::string hint;
    command.GetHint(hint);
    EXPECT_EQ(hint, "请选择基点");
    Click(command, 0, 0);
    command.GetHint(hint);
    EXPECT_EQ(hint, "请选择移动到的位置");
    // The vector runs from the first pick to the second, here (500, 200), and is added to both
    // ends of the beam: (6000, 0) becomes (6500, 200).
    Click(command, 500, 200);

    EXPECT_EQ(Corners(*beam), (TCorners{{500, 200}, {6500, 200}}));
    EXPECT_EQ(Corners(*other), (TCorners{{0, 3000}, {6000, 3000}}));
    EXPECT_EQ(command.GetState(), 3);
    // Finishing the move also drops the selection of the moved shape.
    EXPECT_FALSE(beam->GetSelected());
    EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(MoveShapesCommand, PicksThatDoNotSnapAreRefusedOrAskedFor)
{
    TCaDigitizerShape* slab = DrawArea("板", "现浇板", kSquare);
    auto& command = StartWith({slab});
    FMediator.Snaps = false;
    Click(command, 0, 0);
    EXPECT_EQ(command.GetPoints().GetCount(), 0);
    FMediator.Snaps = true;
    Click(command, 0, 0);
    FMediator.Snaps = false;
    Click(command, 100, 100);
    // The refused second pick leaves the base point stored, so the command still waits for a
    // target and the user need not start again.
    EXPECT_EQ(command.GetPoints().GetCount(), 1);
    EXPECT_EQ(MessageTexts(), (std::vector<std::string>{"基点必须为可捕捉吸附的点！",
                                                        "移动点必须为可捕捉吸附的点或请开启精确定位终点功能！"}));

    FMediator.GetDrawSetting().VerifyMiddlePoint = true;
    // The dialog's point stands in for the unsnapped click at (100, 100). With the base at (0, 0)
    // the vector is (2000, 0), and the slab's left side goes from X = 0 to X = 2000.
    FMediator.OnVerifyMiddlePoint = [](double, double, bool& Accepted, GPointF& Point, double, double) {
        Accepted = true;
        Point = {2000, 0};
    };
    Click(command, 100, 100);
    FMediator.GetDrawSetting().VerifyMiddlePoint = false;
    EXPECT_EQ(Corners(*slab), (TCorners{{2000, 0}, {3000, 0}, {3000, 1000}, {2000, 1000}}));
}

TEST_F(MoveShapesCommand, TheBasePointAgainMovesByAZeroVector)
{
    TCaDigitizerShape* slab = DrawArea("板", "现浇板", kSquare);
    auto& command = StartWith({slab});
    Click(command, 0, 0);
    // Unlike a mirror axis, a move accepts two equal picks. The zero vector leaves the corners
    // alone, and the command finishes without a message.
    Click(command, 0, 0);
    EXPECT_EQ(command.GetState(), 3);
    EXPECT_EQ(Corners(*slab), (TCorners{{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}}));
    EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(MoveShapesCommand, ASlabTakesItsSlabBarsAlongOnceWhereverTheyStandInTheSelection)
{
    for (bool barSelected : {false, true}) {
        TCaDigitizerShape* slab = DrawArea("板", "现浇板", kSquare);
        TCaDigitizerShape* bar = DrawArea("钢筋", "板受力筋", {{100, 100}, {900, 100}, {900, 900}, {100, 900}});
        // The bar is attached to the slab through the slab's intersect list. That link is what
        // carries it along when the slab alone is selected.
        slab->GetIntersectShapes()->AddShape(bar);
        // In the second round the bar is reached twice, as a selected shape ahead of its slab and
        // as the slab's follower. It must still move once: its first corner goes from Y = 100 to
        // 5100, where a double move would give 10100.
        auto& command = barSelected ? StartWith({bar, slab}) : StartWith({slab});
        Click(command, 0, 0);
        Click(command, 0, 5000);
        EXPECT_EQ(Corners(*slab), (TCorners{{0, 5000}, {1000, 5000}, {1000, 6000}, {0, 6000}})) << barSelected;
        EXPECT_EQ(Corners(*bar), (TCorners{{100, 5100}, {900, 5100}, {900, 5900}, {100, 5900}})) << barSelected;
        // Out of the way of the next round.
        slab->MoveBy(20000, 0);
        bar->MoveBy(20000, 0);
    }
}

TEST_F(MoveShapesCommand, AnActiveSlopePlaneFollowsTheMovedVertices)
{
    TCaDigitizerShape* slab = DrawArea("板", "现浇板", {{0, 0}, {1000, 0}, {0, 1000}});
    TCaPointList* points = slab->GetPointList();
    points->GetPoint(1)->SetZ(100);
    points->GetPoint(2)->SetZ(200);
    ASSERT_NE(slab->GetSlopeBoardData(), nullptr);
    // The heights were changed by hand, so the plane is recomputed explicitly. The vertices lie on
    // z = 0.1 x + 0.2 y, which in the form A x + B y + C z + D = 0 with C = 1 gives A = -0.1 and B
    // = -0.2.
    kvld::UpdateSlopePlane(*slab);
    // The reference is kept across the second update, so the later checks also rely on the plane
    // being rewritten in place.
    const TCaSlopeBoardData& plane = *slab->GetSlopeBoardData();
    EXPECT_DOUBLE_EQ(plane.A, -0.1);
    EXPECT_DOUBLE_EQ(plane.B, -0.2);
    EXPECT_DOUBLE_EQ(plane.C, 1.0);
    EXPECT_DOUBLE_EQ(plane.D, 0);

    // The second vertex straight above the first: the third gives A.
    points->GetPoint(1)->SetXY(0, 1000);
    // Vertices 1 and 2 have traded places, so the surface is the same one. The first edge now has
    // no extent in X, and a solution that divided by that extent would fail here.
    points->GetPoint(1)->SetZ(200);
    points->GetPoint(2)->SetXY(1000, 0);
    points->GetPoint(2)->SetZ(100);
    kvld::UpdateSlopePlane(*slab);
    EXPECT_DOUBLE_EQ(plane.A, -0.1);
    EXPECT_DOUBLE_EQ(plane.B, -0.2);
}

TEST_F(MoveShapesCommand, CollinearVerticesLeaveThePlaneToTheFirstTripleThatSpansOne)
{
    // The first three on one line: the fourth vertex completes the plane
    // z = 0.1 x + 0.2 y; with the fourth on the line too the plane stays.
    const std::vector<std::pair<GPointF, double>> fourths{{{0, 1000}, 200}, {{1500, 0}, 999}};
    // The order of the two entries matters. The first completes a plane, and the second has to
    // find that plane still stored in the same slab.
    TCaDigitizerShape* slab = DrawArea("板", "现浇板", {{0, 0}, {500, 0}, {1000, 0}, fourths[0].first});
    TCaPointList* points = slab->GetPointList();
    ASSERT_NE(slab->GetSlopeBoardData(), nullptr);
    const TCaSlopeBoardData& plane = *slab->GetSlopeBoardData();
    for (const auto& [at, z] : fourths) {
        const std::vector<double> heights{0, 50, 100, z};
        points->GetPoint(3)->SetXY(at.X, at.Y);
        // The heights 0, 50 and 100 follow 0.1 x along the line, and 200 at (0, 1000) adds the
        // slope in Y. In the second round the vertex at (1500, 0) with height 999 spans nothing
        // with the others, so the earlier coefficients must remain.
        for (int i = 0; i < 4; ++i)
            points->GetPoint(i)->SetZ(heights[static_cast<std::size_t>(i)]);
        kvld::UpdateSlopePlane(*slab);
        EXPECT_NEAR(plane.A, -0.1, 1e-12) << at.X;
        EXPECT_NEAR(plane.B, -0.2, 1e-12) << at.X;
        EXPECT_NEAR(plane.D, 0, 1e-9) << at.X;
    }
}

} // namespace
