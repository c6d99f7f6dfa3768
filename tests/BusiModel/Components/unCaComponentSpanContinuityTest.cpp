// Whether bars pass the support between two spans of a beam: the faces that
// meet there may step by no more than |w − 50| / 6, w the support's width.
#include "BusiModel/Components/ComponentVarTestSupport.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// A span of the beam with its four end elevations (mm).
void AddSpan(TCaComponent& Beam, double StartTop, double StartBottom, double EndTop, double EndBottom)
{
    TCaComponent* span = kvld::test::AddChildComponent(Beam, "KL1");
    span->SetIsMultiPolygonSub(true);
    span->SetPolygonID(Beam.GetChildCount() - 1);
    kvld::test::AddNumber(*span, "起点顶标高", std::to_string(StartTop));
    kvld::test::AddNumber(*span, "起点底标高", std::to_string(StartBottom));
    kvld::test::AddNumber(*span, "终点顶标高", std::to_string(EndTop));
    kvld::test::AddNumber(*span, "终点底标高", std::to_string(EndBottom));
}

struct ComponentSpanContinuity : ::testing::Test {
    // The scene's beam with two spans of these end elevations (start top,
    // start bottom, end top, end bottom).
    TCaComponent& TwoSpans(std::array<double, 4> A, std::array<double, 4> B)
    {
        TCaComponent& beam = FScene.C();
        beam.SetIsMultiPolygonMaster(true);
        AddSpan(beam, A[0], A[1], A[2], A[3]);
        AddSpan(beam, B[0], B[1], B[2], B[3]);
        EXPECT_EQ(beam.Calculate(), 0);
        return beam;
    }

    kvld::test::TFloorScene FScene;
};

} // namespace

TEST_F(ComponentSpanContinuity, BarsPassASupportWhereTheFacesStepLittle)
{
    TCaComponent& beam = TwoSpans({3000, 2400, 3000, 2400}, {2995, 2420, 2995, 2420});

    double offset = 0;
    bool firstIsBig = false;
    EXPECT_TRUE(beam.CheckSpanContinuity("1", "2", offset, firstIsBig, false)) << "5 is within 50 / 6";
    EXPECT_DOUBLE_EQ(offset, 5);
    EXPECT_TRUE(firstIsBig) << "the first span's top is the higher";
    EXPECT_FALSE(beam.CheckSpanContinuity("1", "2", offset, firstIsBig, true)) << "the bottoms step by 20";
    EXPECT_DOUBLE_EQ(offset, -20);
    EXPECT_TRUE(firstIsBig) << "the first span's bottom is the lower";
}

TEST_F(ComponentSpanContinuity, JointsCompareTheMeetingFacesWithAndWithoutTolerance)
{
    TCaComponent& beam = TwoSpans({3000, 2400, 3010, 2380}, {3004, 2390, 3004, 2390});

    bool differs = false;
    double difference = -1;
    // No drawn support: the tolerance is 50 / 6.
    EXPECT_TRUE(beam.CompareSpanJoint("1", "2", false, differs, difference)) << "tops step by 6";
    EXPECT_TRUE(differs);
    EXPECT_DOUBLE_EQ(difference, 6);
    EXPECT_FALSE(beam.CompareSpanJoint("1", "2", true, differs, difference)) << "bottoms step by 10";
    EXPECT_TRUE(differs) << "the first span's end bottom is the lower";
    EXPECT_DOUBLE_EQ(difference, 0) << "no difference for bottoms";

    EXPECT_FALSE(beam.CompareSpanJointExact("1", "2", false, differs, difference));
    EXPECT_TRUE(differs);
    EXPECT_DOUBLE_EQ(difference, 6);
    EXPECT_FALSE(beam.CompareSpanJointExact("1", "2", true, differs, difference));
    EXPECT_TRUE(differs) << "an end bottom: the lower";
    EXPECT_DOUBLE_EQ(difference, 10);
    EXPECT_TRUE(beam.CompareSpanJointExact("2", "2", false, differs, difference)) << "a span against itself";
    EXPECT_FALSE(differs);
    EXPECT_EQ(difference, 0);
}
