// The display tree of the shipped 2013 bill rules ("清单规则.rul", four rules)
// built for one wall, as the component's bill rule dialog builds it on
// loading and after "恢复默认", then written back. The cost grows with the
// number of branches in the list (the entity and template rules filtered to
// the wall's category); the component count plays no part.
//
// Measured (dev preset, debug build, shared machine): 90 us wall, 84 us CPU a
// build and write-back.
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaResvRuleRoot.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Rules/unCaResvLenQDRuleList.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

void BM_RuleTreeForOneWall(benchmark::State& State)
{
    kvld::TUndoSuspendScope suspended;
    TCaResvLenQDRuleList rules;
    rules.LoadFromFile(std::filesystem::path(KVLD_RESOURCES) / "系统数据" / "清单规则" / "13清单" / "清单规则.rul");
    auto wall = kvld::MakeObject<TCaComponent>();
    wall->SetCompCategory("墙");
    TCaResvRuleRoot root;
    for (auto _ : State) {
        root.BuildForComponentQD(&rules, wall.get());
        root.ApplyToRules();
        benchmark::DoNotOptimize(root.GetCount());
    }
    State.counters["rules"] = rules.Count();
}

BENCHMARK(BM_RuleTreeForOneWall)->Unit(benchmark::kMicrosecond);

} // namespace
