// What the project's calculation files with the summaries.
#include "BusiModel/Project/unCaProject.h"

#include "BusiModel/Components/DrawnProjectScene.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Foundation/kvldFoundationState.h"
#include "BusiModel/Statistics/unCaCompSummaryList.h"
#include "support/FarSummaryGrouping.h"

#include <gtest/gtest.h>

namespace {

using kvld::test::TDrawnProject;
using kvld::test::TGroupBySubClass;

TEST(ProjectCalculation, TheFloorInstancesQuantitiesReachTheSummaries)
{
    TGroupBySubClass grouping;
    for (const bool full : {false, true}) {
        SCOPED_TRACE(full);
        TDrawnProject scene;
        TCaComponent* instance = scene.Draw("柱", "砼柱", "1", 0, 0, 400, 400);
        {
            kvld::TUndoSuspendScope suspended;
            TCaCompParamList* params = instance->GetParamList();
            TCaCompParam* qty = params->Items(
                params->AddParam("体积", "体积", etEditBox, pitCommon, ptNumber, kvld::kGroupBillQty, true, "0.48"));
            qty->SetUnits("m3");
            qty->SetIsChecked(true);
            qty->SetIsDisplay(true);
        }
        ASSERT_EQ(scene.Project->GetCompSummaryList()->GetCount(), 0);
        kvld::SetAutoCalcEnabled(full);
        scene.Project->SetCalculated(false);
        scene.Project->Calculate();
        kvld::SetAutoCalcEnabled(false);
        EXPECT_EQ(scene.Project->GetCompSummaryList()->GetCount(), 1);
    }
}

} // namespace
