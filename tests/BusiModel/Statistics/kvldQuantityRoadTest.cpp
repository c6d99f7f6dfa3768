// A small floor built in code runs the quantity road: its components join
// their component summaries, these are regrouped into secondary summaries by
// the rule and parameter files, whose statistics tie the quantities to bill
// items; the bill items receive the hand-computed quantities.
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaParamTypes.h"
#include "BusiModel/Project/unCaPrecisionList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Statistics/kvldStatisticsState.h"
#include "BusiModel/Statistics/unCaCompQtyStat.h"
#include "BusiModel/Statistics/unCaCompSummary.h"
#include "BusiModel/Statistics/unCaCompSummaryList.h"
#include "BusiModel/Statistics/unCaComponentFartherSummaryParamList.h"
#include "BusiModel/Statistics/unCaComponentRuleParam.h"
#include "BusiModel/Statistics/unCaFartherCompSummaryList.h"
#include "BusiModel/Statistics/unCaFartherSummaryParamItem.h"
#include "BusiModel/Statistics/unCaFartherSummaryRuleList.h"
#include "BusiModel/Statistics/unCaListing.h"
#include "BusiModel/Statistics/unCaQDDEItemList.h"
#include "BusiModel/Statistics/unCaRuleParamList.h"

#include "../../support/TestModel.h"
#include "QuantityRoadSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace {

struct TComponentSpec {
    const char* Name;
    const char* Category;
    const char* SubClass;
    const char* Grade;   // nullptr: no concrete
    const char* QtyCode; // the bill quantity
    const char* Units;
    const char* Expr;    // its hand formula, in metres
};

} // namespace

TEST(QuantityRoad, TheBillItemsOfASmallFloorReceiveTheHandFigures)
{
    kvld::test::TGroupBySubClass grouping;
    auto project = kvld::MakeObject<TCaProject>();
    project->GetPrecisionList()->LoadFromFile(std::filesystem::path(KVLD_RESOURCES) / "系统数据" / "Precision.prs");
    auto* floor = static_cast<kvld::test::TPlainList*>(project->AdoptList(kvld::NewObject<kvld::test::TPlainList>()));

    // One bay of 6 m by 6 m, storey height 3 m: four pillars 500*500, four
    // beams 300*600 over the 5.5 m clear spans, a slab 120 thick, four brick
    // walls 240 thick and 2.4 m high under the beams, one with a door 900*2100.
    const TComponentSpec specs[] = {
        {"KZ1", "柱", "框架柱", "C30", "体积", "m3", "0.5*0.5*3"},
        {"KL1", "梁", "框架梁", "C30", "体积", "m3", "0.3*0.6*5.5"},
        {"B1", "板", "现浇板", "C30", "体积", "m3", "6*6*0.12"},
        {"Q1", "墙", "砖墙", nullptr, "体积", "m3", "0.24*5.5*2.4"},
    };
    for (const TComponentSpec& spec : specs)
        for (int i = 0; i < (std::string_view(spec.Name) == "B1" ? 1 : 4); ++i) {
            auto* component = floor->AddNew<TCaComponent>();
            component->SetName(spec.Name);
            component->SetCompCategory(spec.Category);
            component->SetCompSubClass(spec.SubClass);
            kvld::TUndoSuspendScope suspended;
            TCaCompParamList* params = component->GetParamList();
            if (spec.Grade)
                params->Items(params->AddParam("砼强度等级", "砼强度等级", etEditBox, pitCommon, ptText, "属性", false,
                                               spec.Grade))
                    ->SetIsDisplay(true);
            // The wall that holds the door loses the door's opening.
            const bool holdsDoor = std::string_view(spec.Name) == "Q1" && i == 0;
            const std::string expr = std::string(spec.Expr) + (holdsDoor ? "-0.24*0.9*2.1" : "");
            TCaCompParam* qty = params->Items(
                params->AddParam(spec.QtyCode, spec.QtyCode, etEditBox, pitCommon, ptNumber, kvld::kGroupBillQty, true, expr));
            qty->SetUnits(spec.Units);
            qty->SetIsChecked(true);
            qty->SetIsDisplay(true);
            params->CalculateParamList();
        }
    auto* door = floor->AddNew<TCaComponent>();
    door->SetName("M1");
    door->SetCompCategory("门窗洞口");
    door->SetCompSubClass("门");
    {
        kvld::TUndoSuspendScope suspended;
        TCaCompParamList* params = door->GetParamList();
        TCaCompParam* area = params->Items(
            params->AddParam("洞口面积", "洞口面积", etEditBox, pitCommon, ptNumber, kvld::kGroupBillQty, true, "0.9*2.1"));
        area->SetUnits("m2");
        area->SetIsChecked(true);
        area->SetIsDisplay(true);
        params->CalculateParamList();
    }

    // Components whose quantities are brought up to date file themselves with
    // the project's summaries.
    for (int i = 0; i < floor->GetCount(); ++i)
        static_cast<TCaBaseComponent*>(floor->GetItem(i))->UpdateQty();
    project->RemoveEmptySummaries();
    ASSERT_EQ(project->GetCompSummaryList()->GetCount(), 5);
    TCaFartherCompSummaryList& groups = *project->GetFarCompSummaryList();
    ASSERT_EQ(groups.GetCount(), 5);

    // Each group's quantity goes to its bill item.
    const kvld::test::TBillRow expected[] = {
        {"框架柱", "010502001", "体积", "m3", 4 * 0.75, "体积:3m3 "},
        {"框架梁", "010503002", "体积", "m3", 4 * 0.99, "体积:3.96m3 "},
        {"现浇板", "010505003", "体积", "m3", 4.32, "体积:4.32m3 "},
        {"砖墙", "010401003", "体积", "m3", 4 * 3.168 - 0.4536, "体积:12.22m3 "},
        {"门", "010801001", "洞口面积", "m2", 1.89, "洞口面积:1.89m2 "},
    };
    TCaQDDEItemList& items = *project->GetQDDEItemList();
    for (const kvld::test::TBillRow& row : expected)
        kvld::test::ExpectBillItem(groups, items, row);
}
