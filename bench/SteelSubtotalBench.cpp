// The steel subtotal tree over a generated project: components of 40 names on
// 30 floors, ten bars each (two grades, five diameters) entered in the steel
// summary, bound with the levels "楼层,构件名称,钢筋直径", its rows listed and
// TotalWeight of every node read.
//
// Each listing reads the bars of every summary line once and sums those alike
// in all a node compares (component, floor, sub-class, name, diameter, floor
// count); a diameter leaf then weighs each kind of bar once, so the cost
// grows with the bars, not with leaves times bars.
//
// Measured (ci preset, -O2, one run each, shared machine): 2,000 components
// (20,000 bars, 1,350 rows) 330 to 350 ms; 20,000 components (200,000 bars)
// 3.6 to 4.6 s. Weighing every bar for every leaf, as before, took 573 ms
// and 10.3 s.
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "BusiModel/Project/unCaFloor.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Reports/unCaSteelSubTotalTreeView.h"
#include "BusiModel/Statistics/unCaSteelSummaryList.h"
#include "BusiModel/Steel/unCaBaseCompSteel.h"
#include "BusiModel/Steel/unCaSteel.h"

#include <benchmark/benchmark.h>

#include <array>
#include <string>

namespace {

constexpr int kFloors = 30;
constexpr int kNames = 40;
constexpr int kBarsEach = 10;
constexpr std::array kDiameters{"8", "12", "16", "20", "25"};

void AddBars(TCaProject& Project, TCaComponent& Component)
{
    auto& steel = dynamic_cast<TCaSteel&>(*Component.GetCaSteel()->GetSteelItem());
    TCaCompSingleSteelList* list = steel.GetCompSteelList();
    for (int b = 0; b < kBarsEach; ++b) {
        auto bar = kvld::MakeObject<TCaBaseCompSteel>();
        bar->SetOwner(list);
        bar->SetCode("全部纵筋");
        bar->SetSteelLevel(b % 2 == 0 ? "A" : "C");
        bar->SetSteelDiameter(kDiameters[static_cast<std::size_t>(b / 2)]);
        bar->SetSteelRadical(std::to_string(2 + b));
        bar->SetSteelWeight(1 + b);
        TCaBaseCompSteel* added = bar.get();
        list->Add(bar.release());
        Project.GetSteelSummaryList()->AddSteel(added);
    }
}

void BM_SteelSubtotalTree(benchmark::State& State)
{
    const int count = static_cast<int>(State.range(0));
    RegisterSteelItemClasses();
    auto project = kvld::MakeObject<TCaProject>();
    TCaFloorList& floors = *project->GetFloorList();
    {
        kvld::TUndoSuspendScope suspended;
        for (int f = 0; f < kFloors; ++f)
            floors.AddNewFloor()->SetName(std::to_string(f + 1) + "层");
        auto* list = static_cast<TCaDefaultBaseItemList*>(project->AdoptList(kvld::NewObject<TCaDefaultBaseItemList>()));
        for (int i = 0; i < count; ++i) {
            auto* pillar = kvld::NewObject<TCaComponent>();
            pillar->SetOwner(list);
            list->Add(pillar);
            pillar->SetName("KZ" + std::to_string(i % kNames));
            pillar->SetCompCategory("柱");
            pillar->SetCompSubClass("框架柱");
            pillar->SetCompFloorIDPath(floors.FloorAt(i % kFloors)->GetIDPath());
            AddBars(*project, *pillar);
        }
    }
    TCaSteelSubTotalTreeViewDefault view;
    std::size_t read = 0;
    for (auto _ : State) {
        view.SetLevels({"楼层", "构件名称", "钢筋直径"});
        view.SetOwnerObject(project->GetSteelSummaryList());
        view.ExpandAll(true);
        view.DataBind();
        for (int i = 0; i < view.GetRowCount(); ++i)
            read += static_cast<TCaSteelSubTotalViewItem*>(view.GetRowObject(i))->GetTotalWeight().size();
    }
    benchmark::DoNotOptimize(read);
    State.counters["rows"] = view.GetRowCount();
    State.SetItemsProcessed(State.iterations() * count);
    view.SetOwnerObject(nullptr);
}

BENCHMARK(BM_SteelSubtotalTree)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
