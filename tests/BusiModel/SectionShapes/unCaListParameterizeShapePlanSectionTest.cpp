// A section as the plan shapes drawn from it see it: placed where the shape
// is, its points follow; round sections give their radius instead.
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"

#include "BusiModel/Params/unCaParamExtendArea.h"
#include "BusiModel/SectionShapes/SectionShapeTestSupport.h"
#include "BusiModel/SectionShapes/unCaRoundParameterizeShape.h"
#include "support/ProgramSeparator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

// Places the section first and only then reads the points, since they are evaluated for the
// position last set. Each index below the count must answer; x, y and arc start with fixed values,
// and arc starts true so that a call which leaves it unset fails the check for straight corners.
std::vector<std::pair<double, double>> PlacedPoints(ICaShapeParamSection& Section, double X, double Y)
{
    Section.PlaceSectionAt(X, Y);
    std::vector<std::pair<double, double>> points;
    for (int i = 0; i < Section.GetSectionPointCount(); ++i) {
        double x = 0, y = 0;
        bool arc = true;
        EXPECT_TRUE(Section.GetSectionPoint(i, x, y, arc));
        EXPECT_FALSE(arc);
        points.emplace_back(x, y);
    }
    return points;
}

} // namespace

TEST(ListParameterizeShapePlanSection, ThePointsFollowWhereTheSectionIsPlaced)
{
    kvld::test::TProgramSeparator separator;
    auto shape = kvld::test::NewShape("TCaRectangleParameterizeShape");
    ASSERT_TRUE(shape);
    ICaShapeParamSection& section = *shape;
    // The square is 400 by 400 about the placed position, so 1000 - 200 = 800 and 2000 - 200 =
    // 1800 give its first corner. The comparison also fixes the order: lower left, upper left,
    // upper right, lower right.
    EXPECT_EQ(PlacedPoints(section, 1000, 2000),
              (std::vector<std::pair<double, double>>{{800, 1800}, {800, 2200}, {1200, 2200}, {1200, 1800}}));
    // Placed again, the points are evaluated anew.
    EXPECT_EQ(PlacedPoints(section, 0, 0),
              (std::vector<std::pair<double, double>>{{-200, -200}, {-200, 200}, {200, 200}, {200, -200}}));
    double x = 0, y = 0;
    bool arc = false;
    EXPECT_FALSE(section.GetSectionPoint(4, x, y, arc)) << "past the last point";
    EXPECT_FALSE(section.IsRoundSection());
    EXPECT_EQ(section.GetSectionRadius(), 0);
    EXPECT_EQ(section.GetSectionName(), "矩形");
    EXPECT_DOUBLE_EQ(section.GetSectionWidth(), 400);
    EXPECT_EQ(section.GetSectionOffX(), 0);
    EXPECT_EQ(section.GetSectionAngle(), 0);
}

TEST(ListParameterizeShapePlanSection, ARoundSectionGivesHalfItsDiameter)
{
    kvld::test::TProgramSeparator separator;
    auto shape = kvld::test::NewShape<TCaRoundParameterizeShape>("TCaRoundParameterizeShape");
    ASSERT_TRUE(shape);
    // A diameter of 500 gives the radius 250. The point count is then 0, so a caller that only
    // loops over points gets nothing for a round section and has to ask IsRoundSection.
    shape->SetA(500);
    ICaShapeParamSection& section = *shape;
    EXPECT_TRUE(section.IsRoundSection());
    EXPECT_DOUBLE_EQ(section.GetSectionRadius(), 250);
    EXPECT_EQ(section.GetSectionPointCount(), 0);
}

TEST(ListParameterizeShapePlanSection, AnExtendAreaStandsOnASideOfThePlacedOutline)
{
    kvld::test::TProgramSeparator separator;
    auto shape = kvld::test::NewShape("TCaRectangleParameterizeShape");
    ASSERT_TRUE(shape);
    // Must come before AddExtendArea: it fills the custom points, and the area names its side by
    // their indexes, here 0 and 1.
    shape->BuildOutlinePoints();
    ASSERT_GE(shape->GetExtendAreaList()->AddExtendArea(0, 1, 100), 0);
    ICaShapeParamSection& section = *shape;
    const std::vector<std::pair<double, double>> outline = PlacedPoints(section, 1000, 2000);
    ASSERT_EQ(section.GetSectionExtendAreaCount(), 1);
    TArrayGPointF points;
    double el = 0;
    ASSERT_TRUE(section.GetSectionExtendArea(0, points, el));
    EXPECT_EQ(el, 100);
    std::vector<kvld::test::TXY> corners;
    int onOutline = 0;
    for (const GPointF& p : points) {
        corners.push_back({p.X, p.Y});
        // Exact comparison of doubles works here because the corners are whole numbers.
        onOutline += static_cast<int>(std::count(outline.begin(), outline.end(), std::pair<double, double>{p.X, p.Y}));
    }
    // The sign of the area depends on which way the corners run, so only its size is compared: 400
    // * 100 = 40000.
    EXPECT_DOUBLE_EQ(std::fabs(kvld::test::PolygonArea(corners)), 40000) << "the side 400 long, 100 out";
    EXPECT_EQ(onOutline, 2) << "it stands on one side of the outline";
    EXPECT_FALSE(section.GetSectionExtendArea(1, points, el));
}
