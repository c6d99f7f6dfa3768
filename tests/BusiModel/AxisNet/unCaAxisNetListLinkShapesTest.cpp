/*
 * Places a line-area shape on a sheet whose link shows a project's axis net, and checks what the
 * shape and the link find out about that net. The link is reached through the sheet and finds the
 * nets through the owners above it, so the fixture has to join shape, link, sheet and project
 * before a question is asked. Nets count for the link once its HasAxisNet flag is set. The tests
 * cover the net under a shape, the offset to the nearest axis, perpendicular snapping with its
 * kept lines, and drawing.
 */
#include "BusiModel/AxisNet/unCaAxisNetListLink.h"

#include "BusiModel/AxisNet/kvldAxisNetClasses.h"
#include "BusiModel/AxisNet/unCaAxisNetCanvas.h"
#include "BusiModel/AxisNet/unCaAxisList.h"
#include "BusiModel/AxisNet/unCaAxisNetList.h"
#include "BusiModel/AxisNet/unCaBeeLineAxis.h"
#include "BusiModel/AxisNet/unCaOrthoAxisNet.h"
#include "BusiModel/Foundation/kvldReadCache.h"
#include "BusiModel/Geometry/PointTestSupport.h"
#include "BusiModel/Geometry/unCaSnapLine.h"
#include "BusiModel/LineArea/unCaShapeLineArea.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"

#include "support/OrthoAxisNet.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A sheet that hands out its axis-net link.
class TLinkedSheet : public kvld::test::TTestSheet {
public:
    // Not owned: a test may point it at another link, but has to point it back before that link
    // goes.
    TObject* Link = nullptr;
    TObject* GetAxisNetListLink() override { return Link; }
};

// A project with one 2 x 1 bay net at the origin; a sheet in the project whose
// link shows it, holding a line-area plan shape.
class LineAreaOnAxisNet : public ::testing::Test {
protected:
    // The axis classes are registered before the net is built, as axes are made by class name. The
    // line-area graphic comes last, when the shape already has its sheet.
    void SetUp() override
    {
        kvld::RegisterAxisNetClasses();
        FProject->SetName("工程");
        FNet = kvld::test::AddOrthoAxisNet(*FProject, {"3000", "3000"}, {"6000"});
        FSheet.SetOwner(FProject.get());
        FSheet.Link = FLink.get();
        FLink->SetOwner(&FSheet);
        FShape->SetOwner(&FSheet);
        FShape->SetGraphicClass(kvld::GraphicClassOf<TCaShapeLineArea>());
    }
    // Taken down from the user to the used: the shape goes while its sheet and link still exist,
    // the owners are cut, and the nets are cleared before their classes are unregistered.
    void TearDown() override
    {
        FShape.reset();
        FLink->SetOwner(nullptr);
        FSheet.SetOwner(nullptr);
        FProject->GetAxisNetList()->Clear();
        kvld::UnregisterAxisNetClasses();
    }
    // Valid once SetUp has given the shape its line-area graphic; the cast result is dereferenced
    // unchecked.
    TCaShapeLineArea& Line() { return *dynamic_cast<TCaShapeLineArea*>(FShape->GetShapeGraphic()); }

    std::unique_ptr<TCaProject> FProject = kvld::MakeObject<TCaProject>();
    TLinkedSheet FSheet;
    std::unique_ptr<TCaAxisNetListLink> FLink = kvld::MakeObject<TCaAxisNetListLink>();
    std::unique_ptr<TCaDigitizerShape> FShape = kvld::MakeObject<TCaDigitizerShape>();
    TCaOrthoAxisNet* FNet = nullptr;
};

TEST_F(LineAreaOnAxisNet, TheNetUnderALineAreaShape)
{
    // The net covers x from 0 to 6000 and y from 0 down to -6000, so this line lies inside the
    // first bay.
    Line().AddPoint(nullptr, 1000, -1000);
    Line().AddPoint(nullptr, 2000, -1000);
    EXPECT_EQ(FLink->FindAxisNetOfLineArea(FShape.get()), nullptr) << "no nets without HAN";
    FLink->SetHasAxisNet(true);
    EXPECT_EQ(FLink->FindAxisNetOfLineArea(FShape.get()), FNet);
    // The shape and its graphic are both accepted as the line area; another object, such as the
    // project, finds no net.
    EXPECT_EQ(FLink->FindAxisNetOfLineArea(&Line()), FNet);
    EXPECT_EQ(FLink->FindAxisNetOfLineArea(FProject.get()), nullptr);
    GPointF point;
    // Starts at -1 so that the expected 0 shows the call has written it.
    double angle = -1;
    std::string kind;
    EXPECT_EQ(FLink->FindAxisNetAt(*FShape, point, angle, kind), FNet);
    EXPECT_EQ(kind, "TCaOrthoAxisNet");
    EXPECT_EQ(angle, 0);
}

TEST_F(LineAreaOnAxisNet, AxisOffsetAlongTheNet)
{
    FLink->SetHasAxisNet(true);
    Line().AddPoint(nullptr, 1000, -1000);
    Line().AddPoint(nullptr, 2000, -1000);
    EXPECT_TRUE(Line().IsAlignedWithAxisNet());
    EXPECT_EQ(Line().UpdateAxisOffset(), 0);
    EXPECT_TRUE(Line().GetBShowPXHint());
    double dist = -1;
    TObject* axis = Line().FindNearestStraightAxis(dist);
    ASSERT_NE(axis, nullptr);
    // The line is horizontal, so its nearest parallel axis is one of the left side's, at y = 0 or
    // y = -6000.
    EXPECT_EQ(dynamic_cast<TCaBaseItem*>(axis)->GetOwner(), &FNet->GetLeftAxisList());
    // Compared without signs, since this test leaves open which side each of the two values counts
    // as positive.
    EXPECT_EQ(std::fabs(dist), std::fabs(Line().GetPXDistance()));

    // A line across the net's directions matches neither: no hint.
    FShape->GetPointList()->GetPoint(1)->SetXY(2000, -1500);
    // The point was moved directly, so the line has to take over the new position before it is
    // asked again.
    Line().SyncFillUpPoints();
    EXPECT_FALSE(Line().IsAlignedWithAxisNet());
    Line().UpdateAxisOffset();
    EXPECT_FALSE(Line().GetBShowPXHint());
    EXPECT_EQ(Line().FindNearestStraightAxis(dist), nullptr);
    EXPECT_EQ(dist, 0);
}

// The shape's calculation brings its axis offset up to date each time, even
// when nothing else of it is to be calculated again.
TEST_F(LineAreaOnAxisNet, EveryCalculationTakesTheAxisOffsetAfresh)
{
    FLink->SetHasAxisNet(true);
    Line().AddPoint(nullptr, 1000, -1000);
    Line().AddPoint(nullptr, 2000, -1000);
    // Adding points does not work out the offset by itself; the hint appears with the calculation.
    ASSERT_FALSE(Line().GetBShowPXHint());
    FShape->Calculate();
    EXPECT_TRUE(Line().GetBShowPXHint());
    double dist = -1;
    ASSERT_NE(Line().FindNearestStraightAxis(dist), nullptr);
    EXPECT_EQ(std::fabs(dist), std::fabs(Line().GetPXDistance()));

    FShape->GetPointList()->GetPoint(1)->SetXY(2000, -1500);
    Line().SyncFillUpPoints();
    FShape->Calculate();
    EXPECT_FALSE(Line().GetBShowPXHint());
}

TEST_F(LineAreaOnAxisNet, PerpendicularSnapOntoAxisLines)
{
    FLink->SetHasAxisNet(true);
    TCaSnapLinesList* lines = FLink->GetSnapLines();
    ASSERT_NE(lines, nullptr);
    EXPECT_EQ(lines->Count(), 5) << "two horizontal and three vertical axes";
    // The same pointer comes back, so asking again does not gather the lines anew.
    EXPECT_EQ(FLink->GetSnapLines(), lines) << "kept until rebuilt";

    const GPointF previous{1000, -1000};
    struct Case {
        GPointF Cursor;
        double MaxDist;
        bool Snaps;
    };
    const Case cases[] = {
        {{2990, -1005}, 50, true},   // across the axis x = 3000, 10 away
        {{2900, -1005}, 50, false},  // too far
        {{2990, -3000}, 50, false},  // the cursor segment is not near perpendicular
    };
    for (const Case& c : cases) {
        // Goes in as the greatest distance allowed and comes out as the distance found: 50 in,
        // 3000 - 2990 = 10 out.
        double dist = c.MaxDist;
        double x = 0;
        double y = 0;
        std::string kind;
        EXPECT_EQ(FLink->FindPerpendicularSnap(dist, x, y, kind, c.Cursor.X, c.Cursor.Y, &previous), c.Snaps)
            << c.Cursor.X << "," << c.Cursor.Y;
        if (c.Snaps) {
            EXPECT_NEAR(x, 3000, 1e-9);
            // The snap point is the foot of the perpendicular from the previous point, so y is its
            // -1000 and not the cursor's -1005. The third case fails because its segment runs at
            // about 45 degrees.
            EXPECT_NEAR(y, -1000, 1e-9);
            EXPECT_NEAR(dist, 10, 1e-9);
            EXPECT_EQ(kind, "TCaSnapDrawingfork");
        }
    }
    double dist = 50;
    double x = 0;
    double y = 0;
    std::string kind;
    // Without a previous point there is no segment to compare with the axes, so nothing snaps even
    // within reach.
    EXPECT_FALSE(FLink->FindPerpendicularSnap(dist, x, y, kind, 2990, -1005, nullptr));

    // A reset leaves the gathered lines as they are; the explicit rebuild then finds no net to
    // take lines from.
    FLink->ResetLink();
    EXPECT_EQ(FLink->GetSnapLines()->Count(), 5) << "not gathered again by itself";
    FLink->RebuildSnapLines();
    EXPECT_EQ(FLink->GetSnapLines()->Count(), 0);
}

class TCountingCanvas : public ICaAxisNetCanvas {
public:
    // Counts styled lines alone, enough to tell whether a net was drawn. The other calls do
    // nothing.
    int Lines = 0;
    void DrawStyledLine(kvld::TColor32, std::string_view, double, double, double, double) override { ++Lines; }
    void DrawDashedLine(kvld::TColor32, kvld::TColor32, double, double, double, double) override {}
    void DrawCircle(kvld::TColor32, int, int, int) override {}
    void DrawArc(int, int, kvld::TColor32, int, int, int) override {}
    void DrawTextCentered(std::string_view, kvld::TColor32, std::string_view, int, int, int) override {}
    void DrawTextAlongSegment(double, double, double, double, std::string_view, kvld::TColor32, int,
                              std::string_view) override
    {
    }
};

TEST_F(LineAreaOnAxisNet, DrawsTheNetsOnItsSheetOnly)
{
    TCountingCanvas canvas;
    const kvld::TViewTransform view;
    FLink->DrawOnBitmap(canvas, false, {}, false, false, false, view);
    EXPECT_EQ(canvas.Lines, 0) << "without HAN no list";
    FLink->SetHasAxisNet(true);
    FLink->DrawOnBitmap(canvas, false, {}, false, false, false, view);
    EXPECT_GT(canvas.Lines, 0);
    // The drawing sheet becomes the list's view sheet; its scales are asked
    // only while the project's sheet list holds it (a real sheet's test).
    EXPECT_EQ(FProject->GetAxisNetList()->GetViewSheetObject(), &FSheet);
    const int drawn = canvas.Lines;
    // The canvas is not reset, so an unchanged total means that the hidden link drew nothing.
    FLink->SetVisible(false);
    FLink->DrawOnBitmap(canvas, false, {}, false, false, false, view);
    EXPECT_EQ(canvas.Lines, drawn);
}

} // namespace

// A link whose gathering displaces every read-cache entry, as other entries
// stored by the reads of a large project may.
class TDisplacingLink : public TCaAxisNetListLink {
public:
    // The base gathers first and the cache is emptied afterwards, so the fresh lines are already
    // displaced when the caller goes on.
    void RebuildSnapLines() override
    {
        TCaAxisNetListLink::RebuildSnapLines();
        kvld::ReadCacheTable().Clear();
    }
};

TEST_F(LineAreaOnAxisNet, TheSnapLinesAreAnsweredWhateverTheGatheringDisplaces)
{
    TDisplacingLink link;
    link.SetOwner(&FSheet);
    FSheet.Link = &link;
    link.SetHasAxisNet(true);
    // The lines must come from the gathering itself: looking them up in the cache again would find
    // nothing.
    TCaSnapLinesList* lines = link.GetSnapLines();
    ASSERT_NE(lines, nullptr);
    EXPECT_EQ(lines->Count(), 5);
    kvld::ReadCacheTable().Clear(); // the snap gathers the lines again
    double maxDist = 50, x = 0, y = 0;
    std::string kind;
    const GPointF previous{1000, -1000};
    EXPECT_TRUE(link.FindPerpendicularSnap(maxDist, x, y, kind, 2990, -1005, &previous));
    EXPECT_NEAR(x, 3000, 1e-9);
    // The local link is destroyed when the test body ends, before TearDown, so the sheet gets its
    // own link back and the local one lets go of its owner first.
    FSheet.Link = FLink.get();
    link.SetOwner(nullptr);
}
