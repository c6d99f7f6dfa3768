// One transaction that edits 10,000 page objects (a number, a 24-character text
// and a vector element each): the edit under recording, commit, undo and redo,
// for both page backends (0 write faults, 1 snapshots). Counters: delta bytes
// and pages written per transaction.
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "Platform/Core/PageMemory/kvldPageArena.h"
#include "Platform/Core/PageMemory/kvldPageRecorder.h"
#include "Platform/Core/kvldPageMemory.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace {

class TBenchItem : public TCaUndoRedoObject {
    KVLD_CLASS(TBenchItem, TCaUndoRedoObject)
    KVLD_NEED_UNDO_REDO(true)

public:
    int Number = 0;
    kvld::PageString Name{"item name of 24 letters."};
    kvld::PageVector<double> Values{1.0, 2.0, 3.0};
};
KVLD_DEFINE_CLASS(TBenchItem, TCaUndoRedoObject, nullptr, {})

constexpr int kItems = 10000;

struct TModel {
    std::vector<TBenchItem*> Items;
    int Round = 0;

    TModel()
    {
        TCaNonUndoableScope scope;
        for (int i = 0; i < kItems; ++i)
            Items.push_back(kvld::NewObject<TBenchItem>());
    }
    void Edit()
    {
        ++Round;
        const char letter = static_cast<char>('a' + Round % 26);
        for (auto* item : Items) {
            item->Number += 1;
            item->Name[Round % 24] = letter;
            item->Values[1] += 0.5;
        }
    }
};

TCaUndoRedoManager& Store(const benchmark::State& state)
{
    auto& manager = TCaUndoRedoManager::GetInstance();
    manager.SetPageBackend(state.range(0) ? kvld::TPageRecorderKind::Snapshots : kvld::TPageRecorderKind::WriteFaults);
    manager.SetSuspended(false);
    manager.SetUndoLimit(3);
    return manager;
}

TModel& Model()
{
    static TModel model;
    return model;
}

enum class TPhase { Edit, Commit, Undo, Redo };

void Run(benchmark::State& state, TPhase measured)
{
    auto& manager = Store(state);
    auto& model = Model();
    double deltaBytes = 0, pages = 0;
    for (auto _ : state) {
        state.PauseTiming();
        manager.BeginTransaction("edit", 1);
        if (measured == TPhase::Edit)
            state.ResumeTiming();
        model.Edit();
        if (measured == TPhase::Edit)
            state.PauseTiming();
        if (measured == TPhase::Commit)
            state.ResumeTiming();
        manager.CommitTransaction(1);
        if (measured == TPhase::Commit)
            state.PauseTiming();
        deltaBytes = static_cast<double>(manager.DeltaBytes());
        if (measured == TPhase::Undo)
            state.ResumeTiming();
        if (measured >= TPhase::Undo)
            manager.Undo(1);
        if (measured == TPhase::Undo)
            state.PauseTiming();
        if (measured == TPhase::Redo) {
            state.ResumeTiming();
            manager.Redo(1);
            state.PauseTiming();
        }
        manager.ClearHistory();
        state.ResumeTiming();
    }
    std::set<std::uintptr_t> written; // pages of the items, their texts and vectors
    for (const auto* item : model.Items)
        for (const void* p : {static_cast<const void*>(item), static_cast<const void*>(item->Name.data()),
                              static_cast<const void*>(item->Values.data())})
            written.insert(reinterpret_cast<std::uintptr_t>(p) / kvld::kPageSize);
    pages = static_cast<double>(written.size());
    state.counters["delta_bytes"] = deltaBytes;
    state.counters["pages"] = pages;
    state.counters["objects"] = kItems;
}

void BM_EditRecorded(benchmark::State& state) { Run(state, TPhase::Edit); }
void BM_Commit(benchmark::State& state) { Run(state, TPhase::Commit); }
void BM_Undo(benchmark::State& state) { Run(state, TPhase::Undo); }
void BM_Redo(benchmark::State& state) { Run(state, TPhase::Redo); }

BENCHMARK(BM_EditRecorded)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Commit)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Undo)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Redo)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
