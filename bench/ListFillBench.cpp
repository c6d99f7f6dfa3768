// The checks that keep owner chains a tree. Filling a model list the way a
// reader does (owner first, then Add), against the same Add without the check
// that the list does not hold the child already. Sizes: 1,000 to 50,000
// entries in one list under a project; both grow linearly, as an item no list
// took before needs no search.
#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Project/unCaProject.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// Add without the check.
class TPagedList : public TCaBaseItemList {
public:
    void AppendUnchecked(TObject* Item)
    {
        FItems.Add(Item);
        MarkModified();
    }
};

class TPlainList : public TCaDefaultBaseItemList {
public:
    void AppendUnchecked(TObject* Item)
    {
        AppendEntry(Item);
        MarkModified();
    }
};

template <class List> void Fill(benchmark::State& State, bool Checked)
{
    const int count = static_cast<int>(State.range(0));
    for (auto _ : State) {
        State.PauseTiming();
        auto project = kvld::MakeObject<TCaProject>();
        auto* list = static_cast<List*>(project->AdoptList(kvld::NewObject<List>()));
        State.ResumeTiming();
        for (int i = 0; i < count; ++i) {
            auto* item = kvld::NewObject<TCaBaseItem>();
            item->SetOwner(list);
            if (Checked)
                list->Add(item);
            else
                list->AppendUnchecked(item);
        }
        State.PauseTiming();
        project.reset();
        State.ResumeTiming();
    }
    State.SetComplexityN(State.range(0));
}

// SetOwner with its loop check, one step per owner above the new owner (and its
// walk to the root for the ID). Sizes: owner chains of 2 to 32 levels; it grows
// linearly with the depth. Item is the base item, or a parameter, whose
// SetOwner only records the owner after the same check.
template <class Item> void SetOwnerAtDepth(benchmark::State& State)
{
    const int depth = static_cast<int>(State.range(0));
    std::vector<std::unique_ptr<TCaBaseItem>> chain;
    for (int i = 0; i < depth; ++i) {
        chain.push_back(kvld::MakeObject<TCaBaseItem>());
        if (i > 0)
            chain[static_cast<std::size_t>(i)]->SetOwner(chain[static_cast<std::size_t>(i - 1)].get());
    }
    auto item = kvld::MakeObject<Item>();
    TCaBaseItem* owner = chain.back().get();
    for (auto _ : State) {
        // SetOwner to the same owner: the check, and for the base item a fresh
        // ID (none without a project) and no registration.
        item->SetOwner(owner);
    }
    State.SetComplexityN(State.range(0));
    // The chain is freed from its bottom up: no item outlives its owner.
    item.reset();
    while (!chain.empty())
        chain.pop_back();
}

void BM_SetOwner(benchmark::State& State) { SetOwnerAtDepth<TCaBaseItem>(State); }
void BM_SetOwnerOfParam(benchmark::State& State) { SetOwnerAtDepth<TCaCompParam>(State); }

void BM_FillPagedList(benchmark::State& State) { Fill<TPagedList>(State, true); }
void BM_FillPagedListUnchecked(benchmark::State& State) { Fill<TPagedList>(State, false); }
void BM_FillDefaultList(benchmark::State& State) { Fill<TPlainList>(State, true); }
void BM_FillDefaultListUnchecked(benchmark::State& State) { Fill<TPlainList>(State, false); }

} // namespace

BENCHMARK(BM_SetOwner)->RangeMultiplier(4)->Range(2, 32);
BENCHMARK(BM_SetOwnerOfParam)->RangeMultiplier(4)->Range(2, 32);
BENCHMARK(BM_FillPagedList)->RangeMultiplier(10)->Range(1000, 10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillPagedListUnchecked)->RangeMultiplier(10)->Range(1000, 10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillDefaultList)->RangeMultiplier(10)->Range(1000, 10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillDefaultListUnchecked)
    ->RangeMultiplier(10)
    ->Range(1000, 10000)
    ->Arg(50000)
    ->Unit(benchmark::kMillisecond);

