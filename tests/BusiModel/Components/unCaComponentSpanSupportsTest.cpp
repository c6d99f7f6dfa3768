// A drawn beam tells how its spans rest on their supports from its plan
// shape's spans of its floor.
#include "BusiModel/Components/DrawnProjectScene.h"
#include "BusiModel/Components/unCaFloorMultiPolygonItem.h"
#include "BusiModel/Components/unCaFloorMultiPolygonList.h"
#include "BusiModel/Components/unCaPrjCompSpan.h"
#include "Platform/Core/kvldErrors.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

struct ComponentSpanSupports : ::testing::Test, kvld::test::TDrawnProject {
    struct TFloorSpans {
        const char* FFloor;
        int FSpans;
    };
    // A beam drawn on floor "2" whose plan shape has these floors' items, each
    // with spans resting on nothing.
    TCaComponent* DrawBeam(std::initializer_list<TFloorSpans> Floors)
    {
        TCaComponent* beam = Draw("梁", "框架梁", "2", 0, 0, 6000, 300);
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
