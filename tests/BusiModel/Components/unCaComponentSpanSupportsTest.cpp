// A drawn beam tells how its spans rest on their supports from its plan
// shape's spans of its floor.
#include "BusiModel/Components/DrawnProjectScene.h"
#include "BusiModel/Components/unCaFloorMultiPolygonItem.h"
#include "BusiModel/Components/unCaFloorMultiPolygonList.h"
#include "BusiModel/Components/unCaPrjCompSpan.h"
#include "Platform/Core/kvldErrors.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

namespace {

struct ComponentSpanSupports : ::testing::Test, kvld::test::TDrawnProject {
    struct TFloorSpans {
        const char* FFloor;
        int FSpans;
    };
    // A beam drawn on floor "2" whose plan shape has these floors' items, each
    // with spans resting on nothing.
    TCaComponent* DrawBeam(std::initializer_list<TFloorSpans> Floors, std::vector<kvld::test::TParam> Params = {})
    {
        TCaComponent* beam = Draw("梁", "框架梁", "2", 0, 0, 6000, 300, std::move(Params));
        TCaFloorMultiPolygonList* floors = beam->GetDrawnShape()->GetFloorMultiPolygonList();
        if (!floors) {
            ADD_FAILURE() << "no floor polygons";
            return beam;
        }
        floors->SetItemCount(static_cast<int>(Floors.size()));
        int at = 0;
        for (const TFloorSpans& floor : Floors) {
            floors->GetFloorItem(at)->SetFloor(floor.FFloor);
            for (int i = 0; i < floor.FSpans; ++i)
                floors->GetFloorItem(at)->AddSpan(kvld::NewObject<TCaPrjCompSpan>());
            ++at;
        }
        return beam;
    }
};

TEST_F(ComponentSpanSupports, ASpanOfTheDrawnShapeOnItsFloorAnswersItsSupportKind)
{
    // On its own floor the first span rests on nothing; another floor's span does not count.
    TCaComponent* beam = DrawBeam({{"1", 2}, {"2", 1}});

    EXPECT_EQ(beam->GetSpanSupportKind("1"), 3);
    for (const char* number : {"2", "0", "1.5", "一", ""})
        EXPECT_EQ(beam->GetSpanSupportKind(number), 0) << number;
    EXPECT_EQ(kvld::MakeObject<TCaComponent>()->GetSpanSupportKind("1"), 0) << "no drawn shape";
}

// A framed beam whose span rests on nothing reads its "梁高" as the mean depth
// of the span's ends, (600 + 500) / 2000 = 0.55, when its kind carries their
// elevations; a kind without them keeps the height it was given, 600, which
// the deductions under the beam read.
TEST_F(ComponentSpanSupports, AnUnsupportedBeamsHeightIsTheMeanDepthOfItsEndsOnlyWhereItHasThem)
{
    using kvld::test::TParam;
    const std::vector<TParam> ends = {
        {"起点顶标高", "3000", "mm"}, {"起点底标高", "2400", "mm"}, {"终点顶标高", "3000", "mm"}, {"终点底标高", "2500", "mm"}};
    struct TCase {
        bool FEnds;
        double FHeight;
    };
    for (const TCase& c : {TCase{true, 0.55}, TCase{false, 600}}) {
        SCOPED_TRACE(c.FEnds);
        std::vector<TParam> params = {{"梁高", "600", "mm"}};
        if (c.FEnds)
            params.insert(params.end(), ends.begin(), ends.end());
        TCaComponent* beam = DrawBeam({{"2", 1}}, params);
        ASSERT_EQ(beam->GetSpanSupportKind("1"), 3);
        TCaCompParamList& list = *beam->GetParamList();
        list.SetIsCalculated(false);
        list.CalculateAll();
        EXPECT_NEAR(beam->GetParamValue("梁高"), c.FHeight, 1e-9);
    }
}

TEST_F(ComponentSpanSupports, SupportComponentsAndTheEndFlagTakeStrictSpanNumbers)
{
    TCaComponent* beam = DrawBeam({{"2", 1}});
    // A span resting on nothing, and numbers beyond the spans.
    for (const char* number : {"1", "2", "0"}) {
        EXPECT_FALSE(beam->GetSpanEndSupportFlag(number)) << number;
        EXPECT_EQ(beam->GetSpanStartComponent(number), nullptr) << number;
        EXPECT_EQ(beam->GetSpanEndComponent(number), nullptr) << number;
    }
    for (const char* number : {"1.5", "一", ""}) {
        EXPECT_THROW(beam->GetSpanEndSupportFlag(number), kvld::EConvertError) << number;
        EXPECT_THROW(beam->GetSpanStartComponent(number), kvld::EConvertError) << number;
        EXPECT_THROW(beam->GetSpanEndComponent(number), kvld::EConvertError) << number;
        EXPECT_EQ(beam->GetSpanStartSupport(number), nullptr) << "the steel face takes it for no span";
    }
    auto undrawn = kvld::MakeObject<TCaComponent>();
    EXPECT_FALSE(undrawn->GetSpanEndSupportFlag("1"));
    EXPECT_EQ(undrawn->GetSpanEndComponent("1"), nullptr);
}

} // namespace
