/*
 * Checks how the lines of beams are joined into closed loops and how a loop becomes the outline of
 * a slab. The fixture draws the beams on one sheet and gathers them in FBeams, which the tests
 * hand to BuildLoops. Loops are compared by their corners, whatever corner they start at and
 * whichever way they turn. CreateBoard runs through a subclass whose start step adds an area shape
 * and makes it the mediator's current shape. The sheet is reached through the mediator, so the
 * fixture connects the two before a test begins.
 */
#include "BusiModel/Commands/Slabs/unCaAutoGenBoardBaseWay.h"

#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Components/DrawnProjectScene.h"
#include "BusiModel/LineArea/unCaShapeArea.h"
#include "BusiModel/LineArea/unCaShapeLineArea.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using kvld::test::TDrawnProject;

// A slab start that places an area shape on the sheet and makes it current,
// as the plan mediator does when the current definition is a slab.
class TTestBoardWay : public TCaAutoGenBoardBaseWay {
public:
    using TCaAutoGenBoardBaseWay::TCaAutoGenBoardBaseWay;
    // A start that is set to fail returns before the sheet or the current shape is touched. The
    // last part of the slab outline test depends on this.
    bool StartDrawComponent() override
    {
        ++FStarts;
        if (!FStartSucceeds)
            return false;
        TCaBluePrint* sheet = GetMediator()->GetBluePrint();
        auto* board = kvld::NewObject<TCaDigitizerShape>();
        board->SetOwner(sheet->GetShapeList());
        board->SetGraphicClass(kvld::GraphicClassOf<TCaShapeArea>());
        sheet->GetShapeList()->Add(board);
        GetMediator()->SetCurrentShape(board);
        return true;
    }
    bool FStartSucceeds = true;
    int FStarts = 0;
};

class AutoGenBoard : public ::testing::Test {
protected:
    AutoGenBoard()
    {
        FMediator.SetBluePrint(FScene.SheetOf("1"));
        FWay.SetMediator(&FMediator);
    }

    // A beam 200 wide whose centre line is the drawn line through the points.
    TCaDigitizerShape* Beam(std::vector<GPointF> Points, std::string_view Category = "梁")
    {
        // The flag stays set in the scene between calls, so Beam and Pillar each set it for
        // themselves. A beam is drawn from point to point, a pillar from corner to corner.
        FScene.DrawLines = true;
        FScene.Draw(Category, Category == "梁" ? "框架梁" : "基础梁", "1", Points[0].X, Points[0].Y, Points[1].X,
                    Points[1].Y, {{"线宽", "200"}});
        TCaDigitizerShape* beam = FScene.LastShape;
        // Draw takes only the first two points; the further points of a polyline are appended
        // here.
        for (std::size_t i = 2; i < Points.size(); ++i)
            beam->GetPointList()->AddXY(nullptr, Points[i].X, Points[i].Y);
        // Must come before the cast below: casting to a reference throws std::bad_cast if the
        // shape's graphic is not a line area.
        beam->SetGraphicClass(kvld::GraphicClassOf<TCaShapeLineArea>());
        // The value is half of the width 200, which puts the drawn line in the middle of the beam.
        dynamic_cast<TCaShapeLineArea&>(*beam->GetShapeGraphic()).SetExtendDataPX(100);
        FScene.LastComponent->GetSectionShapeList()->Items(0)->SyncFillUpPoints();
        FBeams.push_back(beam);
        return beam;
    }
    // Draws a square of 500 round the centre. It is not added to FBeams, so BuildLoops does not
    // receive it as a beam.
    TCaDigitizerShape* Pillar(double X, double Y)
    {
        FScene.DrawLines = false;
        FScene.Draw("柱", "砼柱", "1", X - 250, Y - 250, X + 250, Y + 250);
        return FScene.LastShape;
    }
    // The loops' corners, each loop from its first segment's start.
    static std::vector<TArrayGPointF> Corners(const TGCompLoopList& Loops)
    {
        std::vector<TArrayGPointF> corners;
        for (const TGCompLineSegList& loop : Loops)
            corners.push_back(TCaLinesClassifier::ToPointArray(loop));
        return corners;
    }
    // Whether some loop has exactly these corners, in any order.
    static bool HasLoopWith(const TGCompLoopList& Loops, TArrayGPointF Expected)
    {
        // Ordering both lists by X and then by Y removes the loop's starting corner and direction
        // from the comparison. The sizes are compared before std::equal, which would otherwise
        // read past a shorter expected list.
        const auto key = [](const GPointF& A, const GPointF& B) { return A.X < B.X || (A.X == B.X && A.Y < B.Y); };
        std::sort(Expected.begin(), Expected.end(), key);
        for (TArrayGPointF corners : Corners(Loops)) {
            std::sort(corners.begin(), corners.end(), key);
            if (corners.size() == Expected.size()
                && std::equal(corners.begin(), corners.end(), Expected.begin(), [](const GPointF& A, const GPointF& B) {
                       return std::abs(A.X - B.X) < 1e-6 && std::abs(A.Y - B.Y) < 1e-6;
                   }))
                return true;
        }
        return false;
    }

    TDrawnProject FScene;
    TCaImageMediator FMediator;
    // Initialised from FScene's project, so it has to stay declared after FScene: members are
    // built in the order of their declaration.
    TTestBoardWay FWay{FScene.Project.get()};
    std::vector<TCaDigitizerShape*> FBeams;
};

TEST_F(AutoGenBoard, FourBeamsOverrunningAtTheCornersMakeOneRing)
{
    // Each beam runs 500 past the corners, so the lines cross there instead of meeting end to end.
    // The overruns have to be cut off to leave four segments.
    Beam({{-500, 0}, {6500, 0}});
    Beam({{6000, -500}, {6000, 4500}});
    Beam({{6500, 4000}, {-500, 4000}});
    Beam({{0, 4500}, {0, -500}});
    const TGCompLoopList loops = FWay.BuildLoops(FBeams);
    ASSERT_EQ(loops.size(), 1u);
    EXPECT_EQ(loops[0].size(), 4u);
    EXPECT_TRUE(HasLoopWith(loops, {{0, 0}, {6000, 0}, {6000, 4000}, {0, 4000}}));
    // After the cutting, each segment still has to name the shape it came from.
    for (const TGCompLineSeg& segment : loops[0])
        EXPECT_FALSE(segment.IDPath.empty());
}

TEST_F(AutoGenBoard, AMiddleBeamSplitsTheFrameIntoTwoRings)
{
    Beam({{0, 0}, {6000, 0}});
    Beam({{6000, 0}, {6000, 4000}});
    Beam({{6000, 4000}, {0, 4000}});
    Beam({{0, 4000}, {0, 0}});
    // Ends in the middle of the bottom and top beams, which have to be split at X 3000. The beam
    // itself then serves as an edge of both rings.
    Beam({{3000, 0}, {3000, 4000}});
    const TGCompLoopList loops = FWay.BuildLoops(FBeams);
    ASSERT_EQ(loops.size(), 2u);
    EXPECT_TRUE(HasLoopWith(loops, {{0, 0}, {3000, 0}, {3000, 4000}, {0, 4000}}));
    EXPECT_TRUE(HasLoopWith(loops, {{3000, 0}, {6000, 0}, {6000, 4000}, {3000, 4000}}));
}

TEST_F(AutoGenBoard, DoubledOverlappingAndDanglingBeamsLeaveOneRing)
{
    Beam({{0, 0}, {6000, 0}});
    Beam({{0, 0}, {6000, 0}});      // drawn twice
    Beam({{2000, 0}, {4000, 0}});   // covering a part
    Beam({{6000, 0}, {6000, 4000}, {0, 4000}, {0, 0}}); // a polyline of three pieces
    // Meets the top at (3000, 4000) and ends free at Y 6000. A split point left behind at X 3000
    // would give the ring a fifth corner, and HasLoopWith would reject it.
    Beam({{3000, 4000}, {3000, 6000}}); // a cantilever off the ring
    const TGCompLoopList loops = FWay.BuildLoops(FBeams);
    ASSERT_EQ(loops.size(), 1u);
    EXPECT_TRUE(HasLoopWith(loops, {{0, 0}, {6000, 0}, {6000, 4000}, {0, 4000}}))
        << "the pieces of the top split by the cantilever are one segment again";
}

TEST_F(AutoGenBoard, BeamsStoppingShortAtAPillarAreJoinedWhereTheirLinesMeet)
{
    TCaDigitizerShape* pillar = Pillar(0, 0);
    // This beam starts 200 right of the corner and the next one 200 above it. Both ends lie inside
    // the pillar, which reaches to 250, and their lines meet at (0, 0).
    TCaDigitizerShape* across = Beam({{200, 0}, {6000, 0}});
    TCaDigitizerShape* up = Beam({{0, 200}, {0, 4000}});
    Beam({{6000, 0}, {6000, 4000}});
    Beam({{6000, 4000}, {0, 4000}});
    EXPECT_TRUE(FWay.BuildLoops(FBeams).empty()) << "not connected: the corner stays open";

    // The gap is bridged only once both beams list the same pillar among their intersecting
    // shapes. The geometry is unchanged from the first attempt.
    across->AddIntersectShape(pillar);
    up->AddIntersectShape(pillar);
    ASSERT_TRUE(FWay.IsConnected(across->GetIDPath(), up->GetIDPath()));
    const TGCompLoopList loops = FWay.BuildLoops(FBeams);
    ASSERT_EQ(loops.size(), 1u);
    EXPECT_TRUE(HasLoopWith(loops, {{0, 0}, {6000, 0}, {6000, 4000}, {0, 4000}}));
}

TEST_F(AutoGenBoard, NoLoopsWithoutASheet)
{
    Beam({{0, 0}, {6000, 0}});
    Beam({{6000, 0}, {6000, 4000}});
    Beam({{6000, 4000}, {0, 0}});
    // The triangle closes while the sheet is there, so the empty results below come from the
    // missing sheet or mediator and not from the beams.
    EXPECT_EQ(FWay.BuildLoops(FBeams).size(), 1u);
    FMediator.SetBluePrint(nullptr);
    EXPECT_TRUE(FWay.BuildLoops(FBeams).empty());
    EXPECT_TRUE(TCaAutoGenBoardBaseWay(nullptr).BuildLoops(FBeams).empty());
}

TEST_F(AutoGenBoard, ARingBecomesTheOutlineOfANewSlab)
{
    const TArrayGPointF ring{{0, 0}, {6000, 0}, {6000, 4000}, {0, 4000}};
    TCaBluePrint& sheet = *FScene.SheetOf("1");
    const int shapes = sheet.GetShapeList()->GetCount();
    ASSERT_TRUE(FWay.CreateBoard(ring));
    auto* board = dynamic_cast<TCaDigitizerShape*>(FMediator.GetCurrentShape());
    ASSERT_NE(board, nullptr);
    ASSERT_EQ(board->GetVertexCount(), 4);
    double x = 0;
    double y = 0;
    // Vertices count from zero: index 2 is the third ring point, (6000, 4000), while index 1 would
    // be (6000, 0).
    board->GetVertex(2, x, y);
    EXPECT_EQ(x, 6000);
    EXPECT_EQ(y, 4000);

    FWay.FStartSucceeds = false;
    EXPECT_FALSE(FWay.CreateBoard(ring));
    // Only the successful call added a shape; the failed start left the count alone.
    EXPECT_EQ(sheet.GetShapeList()->GetCount(), shapes + 1);
    EXPECT_EQ(board->GetVertexCount(), 4) << "the current shape is not touched";
}

TEST_F(AutoGenBoard, ClearingThePicksUnselectsThem)
{
    TCaDigitizerShape* first = Beam({{0, 0}, {6000, 0}});
    TCaDigitizerShape* second = Beam({{0, 0}, {0, 6000}});
    // Only the first pick is selected, so the list also holds a shape that has nothing to undo.
    // The shapes outlive the clearing: first is read again afterwards.
    first->SetSelected(true);
    std::vector<TCaDigitizerShape*> picks{first, second};
    TCaAutoGenBoardBaseWay::ClearPicks(picks);
    EXPECT_TRUE(picks.empty());
    EXPECT_FALSE(first->GetSelected());
}

} // namespace
