// One stored edit in the parameter grid of the library component dialog
// "构件属性" over the shipped library "构件库13.xml": the component is notified
// and recalculated, then every set of the library is notified and its
// uncalculated components recalculated. Cost grows with the library's sets
// and their components.
//
// Measured (ci preset, shared machine under eight builds), the shipped library
// of 72 sets with 72 components: 0.05 ms wall per stored edit; the sets' own
// notifications leave their components calculated, so the edited component's
// recalculation is most of it.
#include "support/BenchContext.h"

#include "BusiModel/ComponentSets/unCaComponentStore.h"
#include "BusiModel/ComponentSets/unCaSysComponent.h"
#include "BusiModel/ComponentSets/unCaSysComponentSet.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "Forms/ComponentSet/kvldSysCompParamGrid.h"
#include "Forms/ComponentSet/kvldSysCompProperties.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace {

void StoreOneEdit(benchmark::State& State)
{
    kvld::TUndoSuspendScope suspended;
    auto store = kvld::MakeObject<TCaComponentStore>();
    const std::filesystem::path folder = std::filesystem::path(KVLD_RESOURCES) / "系统数据" / "构件库" / "系统构件库";
    store->SetStoreFolder(folder);
    if (store->LoadFromFile(folder / "文件" / "构件库13.xml") != 0 || store->GetCount() == 0) {
        State.SkipWithError("the shipped library cannot be read");
        return;
    }
    TCaSysComponent* component = store->GetSet(0)->GetFirstComponent();
    TCaCompParamList* params = component ? component->GetParamList() : nullptr;
    TCaCompParam* edited = nullptr;
    for (int i = 0; params && i < params->Count() && !edited; ++i)
        if (TCaCompParam* param = params->Items(i); param->GetParamType() == ptNumber)
            edited = param;
    if (!edited) {
        State.SkipWithError("no number parameter in the first component");
        return;
    }
    kvld::TSysCompProperties dialog;
    dialog.LoadComponent(component, nullptr, false);
    kvld::TSysCompParamGrid cells(dialog);
    cells.SetLibrary(store.get());
    int components = 0;
    for (int i = 0; i < store->GetCount(); ++i)
        components += store->GetSet(i)->GetCount();
    int value = 0;
    for (auto _ : State) {
        edited->SetParamExpr(std::to_string(100 + (++value % 2)));
        cells.AfterStore(edited, "ParamExpr");
    }
    State.counters["sets"] = store->GetCount();
    State.counters["components"] = components;
}

BENCHMARK(StoreOneEdit)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
