// Finding a model object by its ID path: through the project's cache (with the
// check that the object still lies there) against the walk through the owned
// lists; the cached lookup reports x_walk, how many times faster than the walk
// measured in the same run it is. Sizes: one list of 1,000 to 100,000 items, the last item looked up.
// The walk grows linearly with the list; the cached lookup stays flat: the
// model's owning lists mark their entries, so the check that a hit still lies
// in its list needs no search.
#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "BusiModel/Project/unCaProject.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

namespace {

struct TBenchProject {
    explicit TBenchProject(int Count, bool Named)
    {
        if (Named)
            FProject->SetName("工程");
        auto* list = static_cast<TCaBaseItemList*>(FProject->AdoptList(kvld::NewObject<TCaBaseItemList>()));
        for (int i = 0; i < Count; ++i) {
            auto* item = kvld::NewObject<TCaBaseItem>();
            item->SetOwner(list);
            list->Add(item);
            FLast = item->GetIDPath();
        }
    }
    std::unique_ptr<TCaProject> FProject = kvld::MakeObject<TCaProject>();
    std::string FLast;
};

using TClock = std::chrono::steady_clock;

void Lookup(benchmark::State& State, bool Cached)
{
    TBenchProject bench(static_cast<int>(State.range(0)), true);
    TCaProject& project = *bench.FProject;
    const auto find = [&](bool ThroughCache) {
        return ThroughCache ? project.FindByIDPath(bench.FLast) : project.WalkByIDPath(bench.FLast);
    };
    for (auto _ : State)
        benchmark::DoNotOptimize(find(Cached));
    State.SetComplexityN(State.range(0));
    if (!Cached)
        return;
    // The cached lookup against the walk, measured in the same run.
    const auto time = [&](bool ThroughCache, int Count) {
        const auto start = TClock::now();
        for (int i = 0; i < Count; ++i)
            benchmark::DoNotOptimize(find(ThroughCache));
        return std::chrono::duration<double>(TClock::now() - start).count() / Count;
    };
    const double cached = time(true, 200);
    const double walk = time(false, 20);
    State.counters["x_walk"] = walk / cached;
}

void BM_FindByIDPathCached(benchmark::State& State) { Lookup(State, true); }
void BM_FindByIDPathWalk(benchmark::State& State) { Lookup(State, false); }

BENCHMARK(BM_FindByIDPathCached)->RangeMultiplier(10)->Range(1000, 100000)->Complexity();
BENCHMARK(BM_FindByIDPathWalk)->RangeMultiplier(10)->Range(1000, 100000)->Complexity();

} // namespace

