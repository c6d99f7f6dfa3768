// The component store manager's BindStore: the store's kind tree and sets
// become the grid's rows, with the row filter that folds a set of one
// component into its component's row. Sizes: 2,000 sets in 4 specialties,
// 40 categories and 200 subclasses, every tenth set with a second component;
// the counter gives the rows listed.
#include "BusiModel/ComponentSets/unCaComponentStore.h"
#include "BusiModel/ComponentSets/unCaSysComponent.h"
#include "BusiModel/ComponentSets/unCaSysComponentSet.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Project/unCaPartsTreeView.h"
#include "Forms/ComponentSet/kvldComponentStore.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

TCaSysComponent* NewComponent(const std::string& Name)
{
    auto* component = kvld::NewObject<TCaSysComponent>();
    component->ChangeName(Name);
    component->GetParamList()->AddDefaultParams();
    return component;
}

void BindStore(benchmark::State& State)
{
    const kvld::TUndoSuspendScope suspended;
    const auto store = kvld::MakeObject<TCaComponentStore>();
    for (int i = 0; i < State.range(0); ++i) {
        auto* set = kvld::NewObject<TCaSysComponentSet>();
        set->SetName("构件" + std::to_string(i));
        set->SetCompSpec("专业" + std::to_string(i % 4));
        set->SetCompCategory("大类" + std::to_string(i % 40));
        set->SetCompSubClass("小类" + std::to_string(i % 200));
        set->Add(NewComponent(set->GetName()));
        if (i % 10 == 0)
            set->Add(NewComponent(set->GetName() + "B"));
        store->Add(set);
    }
    kvld::TComponentStore logic;
    logic.SetStoreKind(2, store.get());
    for (auto _ : State) {
        logic.BindStore();
        benchmark::DoNotOptimize(logic.View().GetRowCount());
    }
    State.counters["rows"] = logic.View().GetRowCount();
}
BENCHMARK(BindStore)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace
