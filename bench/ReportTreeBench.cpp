// The bill-and-quota summary tree of the report "清单定额项目汇总表" over a
// generated project: components of 40 names on 30 floors in 10 locations,
// each summed by two bills of two quotas each, so that every component makes
// four records and the tree holds one leaf per record. Measured: DataBind
// alone, and DataBind followed by reading TotalQty of every row twice, as a
// report template and a grid read it. Sizes: 2,000 and 20,000 components.
//
// Measured (dev preset, a debug build, CPU time of one run, on a shared
// machine). Before: every record searched the expansion list from its start,
// every component read its summary's statistics afresh (each of which sums
// the whole secondary summary) and every read of a total summed its subtree
// again; after: an index of the expansion list per bind, the statistics read
// once per summary and bind, and each node's total kept for the bind:
//   BM_BillQuotaTree/2000/0  (bind)               19,906 ms ->   822 ms
//   BM_BillQuotaTree/2000/1  (bind, reads twice)  22,639 ms -> 1,000 ms
//   BM_BillQuotaTree/20000/0                   (not run)   ->  5,970 ms
//   BM_BillQuotaTree/20000/1                   (not run)   ->  6,821 ms
// Both now grow linearly in the number of components.
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaComponentList.h"
#include "BusiModel/Floors/unCaBaseFloor.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Reports/unCaSummaryTreeViewLQ.h"
#include "BusiModel/Statistics/unCaCompQtyStat.h"
#include "BusiModel/Statistics/unCaCompSummary.h"
#include "BusiModel/Statistics/unCaCompSummaryList.h"
#include "BusiModel/Statistics/unCaExpandedItemList.h"
#include "BusiModel/Statistics/unCaFartherCompSummary.h"
#include "BusiModel/Statistics/unCaFartherCompSummaryList.h"
#include "BusiModel/Statistics/unCaListing.h"
#include "BusiModel/Statistics/unCaQDDEItemList.h"
#include "BusiModel/Statistics/unCaQuota.h"
#include "Platform/Core/kvldNumText.h"

#include <benchmark/benchmark.h>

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

void Generate(TCaProject& Project, int Count)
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

void BM_BillQuotaTree(benchmark::State& State)
{
    const int count = static_cast<int>(State.range(0));
    const bool read = State.range(1) != 0;
    auto project = kvld::MakeObject<TCaProject>();
    Generate(*project, count);
    auto expands = kvld::MakeObject<TCaComponentExpandItemList>();
    for (const char* level : {"楼层", "清单", "定额", "构件名称", "位置", "构件小类"})
        expands->GetDefaultGroupNames().Add(level);
    const std::vector<std::string> levels{"清单", "定额", "构件名称", "楼层", "位置"};
    double total = 0;
    int rows = 0;
    for (auto _ : State) {
        TCaSummaryTreeViewLQ view;
        view.SetExpandList(expands.get());
        view.SetLevels(&levels);
        view.SetOwnerObject(project.get());
        view.DataBind();
        rows = view.GetRowCount();
        for (int pass = 0; read && pass < 2; ++pass)
            for (int i = 0; i < rows; ++i) {
                kvld::TVariant value;
                static_cast<TCaBaseItem*>(view.GetRowObject(i))->GetProp("TotalQty", value);
                total += kvld::StrToFloatDef(value.AsString(), 0);
            }
    }
    benchmark::DoNotOptimize(total);
    State.counters["rows"] = rows;
    State.SetItemsProcessed(State.iterations() * count);
}

BENCHMARK(BM_BillQuotaTree)->ArgsProduct({{2000, 20000}, {0, 1}})->Unit(benchmark::kMillisecond);

} // namespace
