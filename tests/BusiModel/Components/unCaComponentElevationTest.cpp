// The foundation top elevations of components on a real project: what a pillar
// or a construct pillar reads for "基础顶标高" / "基础梁顶标高" from the footing
// or foundation beam drawn under it on the foundation storey's sheet.
#include "BusiModel/Components/DrawnProjectScene.h"
#include "BusiModel/Floors/unCaBaseFloor.h"
#include "BusiModel/Params/unCaCompParam.h"

#include <gtest/gtest.h>

namespace {

using kvld::test::TParam;

struct ComponentElevation : ::testing::Test, kvld::test::TDrawnProject {
    TCaComponent* Footing = Draw("基础工程", "独立基础", "0", 0, 0, 2000, 2000, {{"顶标高", "-500", "mm"}});
    TCaComponent* FoundationBeam =
        Draw("基础工程", "基础梁", "0", 3000, 0, 9000, 400, {{"顶标高", "-300", "mm"}});

    ComponentElevation() { SheetOf("0")->GetMapToFloor()->AddFloor(*FloorOf("0")); }

    static double Read(TCaComponent* Component, bool Beam, bool& Found)
    {
        double value = 12345;
        Found = Beam ? Component->GetFoundationBeamTopElevation(value) : Component->GetFoundationTopElevation(value);
        return value;
    }
};

TEST_F(ComponentElevation, AComponentReadsTheTopOfTheFoundationUnderIt)
{
    const double floorBottom = FloorOf("1")->GetBotElevation();
    ASSERT_NE(floorBottom, -500);
    struct TCase {
        const char* FSubClass;
        double FX;
        bool FBeam;
        double FExpected;
    };
    const TCase cases[] = {
        {"砼柱", 800, false, -500},        // on the footing
        {"砼柱", 12000, false, floorBottom}, // on nothing: the floor's bottom
        {"构造柱", 5000, true, -300},      // on the foundation beam
        {"砼柱", 5000, true, floorBottom},  // only a construct pillar rests on a beam this way
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.FSubClass << " at " << c.FX);
        TCaComponent* pillar = Draw("柱", c.FSubClass, "1", c.FX, 0, c.FX + 400, 400);
        bool found = false;
        EXPECT_DOUBLE_EQ(Read(pillar, c.FBeam, found), c.FExpected);
        EXPECT_TRUE(found);
    }
}

TEST_F(ComponentElevation, AStaleFootingTopOrAMissingPlanShapeAnswersNothing)
{
    TCaComponent* pillar = Draw("柱", "砼柱", "1", 800, 0, 1200, 400);
    Footing->GetParamList()->FindParamByCode("顶标高")->SetIsCalculated(false);
    bool found = true;
    EXPECT_EQ(Read(pillar, false, found), 12345) << "the value stays unwritten";
    EXPECT_FALSE(found);

    auto loose = kvld::MakeObject<TCaComponent>();
    EXPECT_EQ(Read(loose.get(), false, found), 12345);
    EXPECT_FALSE(found) << "no plan shape";
}

} // namespace
