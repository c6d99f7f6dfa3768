// The steel calculation of the components of a building: every floor holds
// 1,000 concrete pillars (600 x 600 sections, corners "4C25", "3C22" in the
// middle of each side, hoops "A10@100/200"), 2,000 frame beams (300 x 600,
// top bars "2C25", bottom bars "4C22", hoops "A8@100/200(2)") and 500 cast
// slabs, each a component of its own. The components of every floor are made
// first (not timed); then each one's bars are built from its notations and
// calculated (TCaComponent::UpdateSteel with the drawing setting that
// calculates steel on), for 1, 3, 10 and 30 floors: 3,500 to 105,000
// components. Each component's bars are built and calculated alone, so the
// cost grows with the number of components; the time a floor takes is
// reported as s_per_floor, the bars made of each kind as counters.
//
// Beams and slabs made here stand on no sheet: a beam's spans and supports
// and a slab's bars come from the drawn plan and its recalculation, so they
// lay no bars and their share is the steel road's own cost; each pillar lays
// its 32 bars (16 main bars and their dowels).
//
// Measured (dev preset, debug build, one run each, on a shared machine at a
// load of about 40 on 15 cores): 1 floor 2.34 s, 3 floors 5.82 s (1.93 s a
// floor), 10 floors 19.9 s (1.92 s), 30 floors 62.0 s (2.03 s): linear in
// the floors, about 1.9 ms a pillar.
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaGirderLable.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "BusiModel/ParamShapes/unCaParameterizeShapeFactory.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Project/unCaProjectSettingsMngrs.h"
#include "BusiModel/Render/unCaDrawSetting.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/Steel/unCaCompSingleSteelList.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"
#include "BusiModel/Steel/unCaSteel.h"
#include "BusiModel/Steel/unCaSteelProportionList.h"
#include "BusiModel/SteelCalcKinds/kvldPillarNotation.h"
#include "support/BenchContext.h"
#include "support/DrawnKinds.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kPillars = 1000;
constexpr int kBeams = 2000;
constexpr int kSlabs = 500;

std::unique_ptr<TCaComponent> NewComponent(const char* Name, const char* Category, const char* SubClass)
{
    auto component = kvld::MakeObject<TCaComponent>();
    component->SetName(Name);
    component->SetCompCategory(Category);
    component->SetCompSubClass(SubClass);
    return component;
}

std::unique_ptr<TCaComponent> Pillar()
{
    auto pillar = NewComponent("KZ1", "柱", "砼柱");
    pillar->SetParameterizeShape(kvld::bench::RectangleSection(600, 600));
    TCaCompSteelParamList* steel = PillarSteelParams(pillar.get());
    steel->SetParamExprByCode("角筋", "4C25");
    steel->SetParamExprByCode("B边一侧中部筋", "3C22");
    steel->SetParamExprByCode("H边一侧中部筋", "3C22");
    steel->SetParamExprByCode("箍筋", "A10@100/200");
    return pillar;
}

std::unique_ptr<TCaComponent> Beam()
{
    auto beam = NewComponent("KL1", "梁", "框架梁");
    beam->SetParameterizeShape(kvld::bench::RectangleSection(300, 600));
    // The collective label: what every span of the girder takes.
    TCaGirderLableList& labels = *beam->GetGirderLableList();
    auto label = kvld::MakeObject<TCaGirderLable>();
    label->SetTopSteel("2C25");
    label->SetDownSteel("4C22");
    label->SetHoopSteel("A8@100/200(2)");
    label->SetOwner(&labels);
    labels.Add(label.release());
    return beam;
}

int BarsOf(TCaComponent& Component)
{
    auto* steel = Component.GetCaSteel() ? dynamic_cast<TCaSteel*>(Component.GetCaSteel()->GetSteelItem()) : nullptr;
    return steel && steel->GetCompSteelList() ? steel->GetCompSteelList()->GetCount() : 0;
}

void BM_SteelCalculationOfFloors(benchmark::State& State)
{
    const int floors = static_cast<int>(State.range(0));
    TCaProject& project = *kvld::AppContext()->NewDocument().GetProject();
    TCaSteelProportionList* weights = project.GetProjectSettingsMngrs()->GetSteelProportionList();
    for (const char* diameter : {"8", "10", "12", "14", "16", "18", "20", "22", "25", "28"})
        weights->AddProportion(diameter, "1", "1", "普通钢筋");
    GetDrawSetting().CalcSteel = true;
    kvld::TUndoSuspendScope suspended;
    double bars[3] = {0, 0, 0};
    for (auto _ : State) {
        State.PauseTiming();
        std::vector<std::unique_ptr<TCaComponent>> components;
        components.reserve(static_cast<std::size_t>(floors) * (kPillars + kBeams + kSlabs));
        for (int floor = 0; floor < floors; ++floor) {
            for (int i = 0; i < kPillars; ++i)
                components.push_back(Pillar());
            for (int i = 0; i < kBeams; ++i)
                components.push_back(Beam());
            for (int i = 0; i < kSlabs; ++i)
                components.push_back(NewComponent("B1", "板", "现浇板"));
        }
        State.ResumeTiming();
        for (const auto& component : components)
            component->UpdateSteel();
        State.PauseTiming();
        bars[0] = bars[1] = bars[2] = 0;
        for (std::size_t i = 0; i < components.size(); ++i) {
            const std::size_t kind = i % (kPillars + kBeams + kSlabs);
            bars[kind < kPillars ? 0 : kind < kPillars + kBeams ? 1 : 2] += BarsOf(*components[i]);
        }
        components.clear();
        State.ResumeTiming();
    }
    State.counters["components"] = static_cast<double>(floors) * (kPillars + kBeams + kSlabs);
    State.counters["pillar_bars"] = bars[0];
    State.counters["beam_bars"] = bars[1];
    State.counters["slab_bars"] = bars[2];
    State.counters["s_per_floor"] =
        benchmark::Counter(floors, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    GetDrawSetting().CalcSteel = false;
    kvld::AppContext()->CloseDocument();
}
BENCHMARK(BM_SteelCalculationOfFloors)->Arg(1)->Arg(3)->Arg(10)->Arg(30)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
