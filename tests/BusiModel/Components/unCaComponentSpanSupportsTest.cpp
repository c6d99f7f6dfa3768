// A drawn beam tells how its spans rest on their supports from its plan
// shape's spans of its floor.
#include "BusiModel/Components/DrawnProjectScene.h"
#include "BusiModel/Components/unCaFloorMultiPolygonItem.h"
#include "BusiModel/Components/unCaFloorMultiPolygonList.h"
#include "BusiModel/Components/unCaPrjCompSpan.h"

#include <gtest/gtest.h>

namespace {

struct ComponentSpanSupports : ::testing::Test, kvld::test::TDrawnProject {};

TEST_F(ComponentSpanSupports, ASpanOfTheDrawnShapeOnItsFloorAnswersItsSupportKind)
{
    TCaComponent* beam = Draw("梁", "框架梁", "2", 0, 0, 6000, 300);
    TCaFloorMultiPolygonList* floors = beam->GetDrawnShape()->GetFloorMultiPolygonList();
    ASSERT_NE(floors, nullptr);
    floors->SetItemCount(2);
    floors->GetFloorItem(0)->SetFloor("1");
    floors->GetFloorItem(1)->SetFloor("2");
    // On its own floor the first span rests on nothing; another floor's span does not count.
    floors->GetFloorItem(1)->AddSpan(kvld::NewObject<TCaPrjCompSpan>());
    floors->GetFloorItem(0)->AddSpan(kvld::NewObject<TCaPrjCompSpan>());
    floors->GetFloorItem(0)->AddSpan(kvld::NewObject<TCaPrjCompSpan>());

    EXPECT_EQ(beam->GetSpanSupportKind("1"), 3);
    for (const char* number : {"2", "0", "1.5", "一", ""})
        EXPECT_EQ(beam->GetSpanSupportKind(number), 0) << number;
    EXPECT_EQ(kvld::MakeObject<TCaComponent>()->GetSpanSupportKind("1"), 0) << "no drawn shape";
}

} // namespace
