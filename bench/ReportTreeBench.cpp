// The bill-and-quota summary tree of the report "清单定额项目汇总表" over a
// generated project (support/BillQuotaProject): components of 40 names on 30
// floors in 10 locations, each summed by two bills of two quotas each, so
// that every component makes four records and the tree holds one leaf per
// record. Measured: DataBind alone, and DataBind followed by reading TotalQty
// of every row twice, as a report template and a grid read it. Sizes: 2,000 and 20,000 components.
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
// Again after a parent component kept its own quantities (ci preset,
// optimised, CPU time, 15 cores under a load of about 29; 8,646 and 80,646
// rows):
//   BM_BillQuotaTree/2000/0     46 ms    BM_BillQuotaTree/20000/0    609 ms
//   BM_BillQuotaTree/2000/1     54 ms    BM_BillQuotaTree/20000/1    645 ms
// Ten times the components cost 12 to 13 times as much: the per-node sorts
// (n log n) and a working set that no longer fits the caches; a profile shows
// no step that grows faster (type casts, the expansion index, allocation).
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Reports/unCaSummaryTreeViewLQ.h"
#include "BusiModel/Statistics/unCaExpandedItemList.h"
#include "Platform/Core/kvldNumText.h"
#include "support/BillQuotaProject.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

void BM_BillQuotaTree(benchmark::State& State)
{
    const int count = static_cast<int>(State.range(0));
    const bool read = State.range(1) != 0;
    auto project = kvld::MakeObject<TCaProject>();
    kvld::bench::GenerateBillQuotaProject(*project, count);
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
