#include "BillQuotaProject.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaComponentList.h"
#include "BusiModel/Floors/unCaBaseFloor.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Statistics/unCaCompQtyStat.h"
#include "BusiModel/Statistics/unCaCompSummary.h"
#include "BusiModel/Statistics/unCaCompSummaryList.h"
#include "BusiModel/Statistics/unCaFartherCompSummary.h"
#include "BusiModel/Statistics/unCaFartherCompSummaryList.h"
#include "BusiModel/Statistics/unCaListing.h"
#include "BusiModel/Statistics/unCaQDDEItemList.h"
#include "BusiModel/Statistics/unCaQuota.h"
#include "Platform/Core/kvldNumText.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace reportbench {

// Its floor, location and summary are set by the generator; its bill and
// quota quantities are numbers.
class TBenchComponent : public TCaComponent {
    KVLD_CLASS(TBenchComponent, TCaComponent)

public:
    std::string Floor;
    std::string Location;
    TCaCompSummary* Summary = nullptr;

    std::string GetFloorName() override { return Floor; }
    std::string GetLocation() override { return Location; }
    TObject* GetCompSummaryObj() override { return Summary; }

protected:
    TParamState ParamStateOf(std::string_view Code) override
    {
        TParamState state;
        if (Code != "清单实体" && Code != "定额实体")
            return state;
        state.FExists = state.FIsQuantity = state.FIsNumber = true;
        state.FUnits = "m3";
        state.FValue = Code == "清单实体" ? 1.25 : 0.5;
        state.FResult = kvld::FloatToStr(state.FValue);
        state.FExpr = "0.5*2.5";
        return state;
    }
};

} // namespace reportbench

KVLD_DEFINE_CLASS_INLINE(reportbench::TBenchComponent, TCaComponent, nullptr, {})

namespace {

constexpr int kFloors = 30;
constexpr int kNames = 40;
constexpr int kLocations = 10;

} // namespace

void kvld::bench::GenerateBillQuotaProject(TCaProject& Project, int Count)
{
    kvld::TUndoSuspendScope suspended;
    TCaFloorList& floors = *Project.GetFloorList();
    floors.SetFloorCount(kFloors);
    for (int i = 0; i < kFloors; ++i)
        floors.Floors()[static_cast<std::size_t>(i)]->SetName(std::to_string(i + 1) + "层");
    auto* far = kvld::NewObject<TCaFartherCompSummary>();
    far->SetOwner(Project.GetFarCompSummaryList());
    Project.GetFarCompSummaryList()->Add(far);
    TCaQDDEItemList& items = *Project.GetQDDEItemList();
    for (const char* code : {"010503002", "010505001"}) {
        auto* bill = kvld::NewObject<TCaListing>();
        bill->SetOwner(&items);
        bill->SetCode(code);
        bill->SetUnits("m3");
        items.Add(bill);
        for (const char* quota : {"A4-21", "A4-22"}) {
            auto* item = kvld::NewObject<TCaQuota>();
            item->SetOwner(bill);
            item->SetCode(std::string(quota) + "-" + code);
            item->SetUnits("m3");
            bill->Add(item);
        }
        TCaCompQtyStat* stat = far->GetQtyStatList().AddListing(bill);
        stat->SetSumCode("清单实体");
        for (int i = 0; i < stat->GetCount(); ++i)
            stat->EntryAt(i)->SetSumCode("定额实体");
    }
    std::vector<TCaCompSummary*> summaries;
    for (int n = 0; n < kNames; ++n) {
        auto* summary = kvld::NewObject<TCaCompSummary>();
        summary->SetOwner(Project.GetCompSummaryList());
        Project.GetCompSummaryList()->Add(summary);
        summary->SetName("KL" + std::to_string(n));
        far->AddCompSummary(summary);
        summaries.push_back(summary);
    }
    TCaComponentList& list = *Project.GetComponentList();
    for (int i = 0; i < Count; ++i) {
        auto* component = kvld::NewObject<reportbench::TBenchComponent>();
        component->SetName("KL" + std::to_string(i % kNames));
        component->Floor = std::to_string(i % kFloors + 1) + "层";
        component->Location = std::string(1, static_cast<char>('A' + i % kLocations)) + "轴";
        component->Summary = summaries[static_cast<std::size_t>(i % kNames)];
        component->SetOwner(&list);
        list.Add(component);
    }
}
