// Component store archives: writing an archive of N sets (copies into the
// staging store, its save, the compression) and opening it again (unpacking,
// reading the store file), then importing the N sets into a store that holds
// them already, under "[1]" names. Sizes: 500 sets of one component with the
// default parameters each; cost grows with the number of sets.
#include "BusiModel/ComponentSets/kvldStoreArchive.h"
#include "BusiModel/ComponentSets/unCaComponentStore.h"
#include "BusiModel/ComponentSets/unCaSysComponent.h"
#include "BusiModel/ComponentSets/unCaSysComponentSet.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Params/unCaCompParamList.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Two calls with the same count give the same set names, which is what makes ImportRenamed meet a
// name clash for its sets. The names are unique within one store, while the sub-classes repeat
// after 20: 500 sets make 25 of each.
std::unique_ptr<TCaComponentStore> MakeStore(int Sets)
{
    auto store = kvld::MakeObject<TCaComponentStore>();
    for (int i = 0; i < Sets; ++i) {
        auto* set = kvld::NewObject<TCaSysComponentSet>();
        set->SetName("墙" + std::to_string(i));
        set->SetCompSpec("建筑工程");
        set->SetCompCategory("墙");
        set->SetCompSubClass("砖墙" + std::to_string(i % 20));
        auto* component = kvld::NewObject<TCaSysComponent>();
        component->ChangeName(set->GetName());
        component->GetParamList()->AddDefaultParams();
        set->Add(component);
        store->Add(set);
    }
    return store;
}

// The pointers are the store's own sets, not copies, so they are usable only while that store
// lives.
std::vector<TCaSysComponentSet*> AllSets(const TCaComponentStore& Store)
{
    std::vector<TCaSysComponentSet*> sets;
    for (int i = 0; i < Store.GetCount(); ++i)
        sets.push_back(Store.GetSet(i));
    return sets;
}

void ExportAndOpen(benchmark::State& State)
{
    // Declared first and therefore destroyed last, so undo stays suspended while the stores are
    // built and torn down.
    const kvld::TUndoSuspendScope suspended;
    const auto source = MakeStore(static_cast<int>(State.range(0)));
    const auto staging = kvld::MakeObject<TCaComponentStore>();
    const auto read = kvld::MakeObject<TCaComponentStore>();
    const kvld::TPrivateTempFolder folder("kvld-bench-archive-");
    const fs::path archive = folder.Path() / "库.TJGJK";
    const std::vector<TCaSysComponentSet*> sets = AllSets(*source);
    for (auto _ : State) {
        kvld::WriteStoreArchive(archive, sets, *source, *staging);
        // A new folder for each pass; its creation and teardown fall within the measured time.
        const kvld::TPrivateTempFolder unpacked("kvld-bench-open-");
        kvld::ReadStoreArchive(archive, unpacked.Path() / "库", *read);
        benchmark::DoNotOptimize(read->GetCount());
    }
    // staging and read are reused by all passes. With 500 sets, a count of 500 here shows that
    // reading replaced the earlier content; a multiple would mean that sets had piled up.
    State.counters["sets"] = read->GetCount();
    // The file is still there because folder outlives the loop.
    State.counters["archive_kB"] = static_cast<double>(fs::file_size(archive)) / 1024.0;
}
BENCHMARK(ExportAndOpen)->Arg(500)->Unit(benchmark::kMillisecond);

void ImportRenamed(benchmark::State& State)
{
    const kvld::TUndoSuspendScope suspended;
    const int count = static_cast<int>(State.range(0));
    const auto archiveStore = MakeStore(count);
    const std::vector<TCaSysComponentSet*> sets = AllSets(*archiveStore);
    for (auto _ : State) {
        State.PauseTiming();
        // The target must be fresh for each pass, or the copies of earlier passes would add to its
        // sets and later passes would measure a larger store.
        auto store = MakeStore(count);
        State.ResumeTiming();
        for (TCaSysComponentSet* set : sets)
            kvld::AddSetCopy(*set, *store, *archiveStore, true);
        benchmark::DoNotOptimize(store->GetCount());
        State.PauseTiming();
        // Destroyed by hand while the clock is stopped; left to the end of the scope, the teardown
        // would run after ResumeTiming and be counted.
        store.reset();
        State.ResumeTiming();
    }
}
BENCHMARK(ImportRenamed)->Arg(500)->Unit(benchmark::kMillisecond);

} // namespace
