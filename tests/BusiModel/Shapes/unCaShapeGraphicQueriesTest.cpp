// The vertex queries every graphic kind shares.
#include "BusiModel/Shapes/unCaShapeGraphic.h"

#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Shapes/GraphicTestSupport.h"
#include "BusiModel/Shapes/unCaShapeLine.h"

#include <gtest/gtest.h>

using namespace kvld::test;

namespace {

struct GraphicQueriesTest : GraphicTest {
    TCaShapeGraphic& Of(TCaDigitizerShape* Shape) { return GraphicOf<TCaShapeLine>(Shape); }
};

TEST_F(GraphicQueriesTest, AGraphicWithoutVerticesHasNoEdgesAndLiesAnywhere)
{
    TCaShapeGraphic& empty = Of(AddShape<TCaShapeLine>({}));
    EXPECT_EQ(empty.GetSegmentCount(), 0);
    // The huge value stands for "no distance", so a search for the smallest distance will not pick
    // an empty graphic.
    EXPECT_EQ(empty.GetDistanceTo(0, 0), 1.7e308);
    // No vertex lies outside the rectangle, so the answer is true even for one of zero size, while
    // ContainsPoint below is false.
    EXPECT_TRUE(empty.IsInsideRect(0, 0, 0, 0));
    EXPECT_TRUE(empty.GetSegments().empty());
    empty.ReversePoints();
    EXPECT_EQ(empty.GetPointList()->GetCount(), 0);
    EXPECT_FALSE(empty.ContainsPoint(0, 0));
}

TEST_F(GraphicQueriesTest, EdgesRectangleDistanceAndReversal)
{
    TCaShapeGraphic& line = Of(AddShape<TCaShapeLine>({{0, 0}, {400, 0}, {400, 300}}));
    const std::vector<GLineSeg> edges = line.GetSegments();
    ASSERT_EQ(edges.size(), 2u);
    EXPECT_EQ(edges[1], (GLineSeg{{400, 0}, {400, 300}}));
    GLineSeg segment;
    // Three vertices give edges 0 and 1; an index outside that range returns false.
    EXPECT_FALSE(line.GetSegment(2, segment));
    EXPECT_FALSE(line.GetSegment(-1, segment));
    // The bounds run from (0, 0) to (400, 300), so their centre is (200, 150) and the distance is
    // 0, although the nearest edge is 150 away.
    EXPECT_DOUBLE_EQ(line.GetDistanceTo(200, 150), 0) << "from the centre of the bounds";
    EXPECT_TRUE(line.IsInsideRect(0, 0, 400, 300)) << "borders included";
    EXPECT_FALSE(line.IsInsideRect(0, 0, 399, 300));
    // Inside or on the vertices' polygon.
    EXPECT_TRUE(line.ContainsPoint(300, 100));
    EXPECT_TRUE(line.ContainsPoint(400, 100));
    EXPECT_FALSE(line.ContainsPoint(100, 200));

    // The reversal works in place on the shape's own list: the ends swap and the middle vertex
    // stays.
    line.ReversePoints();
    TCaPointList* points = line.GetPointList();
    EXPECT_EQ(points->GetPoint(0)->GetGPointF(), (GPointF{400, 300}));
    EXPECT_EQ(points->GetPoint(1)->GetGPointF(), (GPointF{400, 0}));
    EXPECT_EQ(points->GetPoint(2)->GetGPointF(), (GPointF{0, 0}));

    auto copy = kvld::MakeObject<TCaPointList>();
    EXPECT_TRUE(line.CopyPointsTo(*copy));
    EXPECT_EQ(copy->GetCount(), 3);
    EXPECT_EQ(line.GetAreaUnitCaption(), "mm2");
}

} // namespace
