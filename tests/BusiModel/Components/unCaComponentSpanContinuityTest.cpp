// Whether bars pass the support between two spans of a beam: the faces that
// meet there may step by no more than |w − 50| / 6, w the support's width.
#include "BusiModel/Components/ComponentVarTestSupport.h"

#include <gtest/gtest.h>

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

} // namespace

TEST(ComponentSpanContinuity, BarsPassASupportWhereTheFacesStepLittle)
{
    kvld::test::TFloorScene scene;
    TCaComponent& beam = scene.C();
    beam.SetIsMultiPolygonMaster(true);
    AddSpan(beam, 3000, 2400, 3000, 2400);
    AddSpan(beam, 2995, 2420, 2995, 2420);
    ASSERT_EQ(beam.Calculate(), 0);

    double offset = 0;
    bool firstIsBig = false;
    EXPECT_TRUE(beam.CheckSpanContinuity("1", "2", offset, firstIsBig, false)) << "5 is within 50 / 6";
    EXPECT_DOUBLE_EQ(offset, 5);
    EXPECT_TRUE(firstIsBig) << "the first span's top is the higher";
    EXPECT_FALSE(beam.CheckSpanContinuity("1", "2", offset, firstIsBig, true)) << "the bottoms step by 20";
    EXPECT_DOUBLE_EQ(offset, -20);
    EXPECT_TRUE(firstIsBig) << "the first span's bottom is the lower";
}
