// The steel calculation of drawn, recalculated floors: each floor is a grid of
// K x K bays of 3000 on a sheet of its own, with a pillar (600 x 600, corners
// "4C25", "3C22" in the middle of each side, hoops "A10@100/200") on every
// crossing, a frame beam (a band 300 wide on a girder section, "上部通长筋"
// "2C25", "下部通长筋" "4C22", hoops "A8@100/200(2)") on every axis between
// the pillar faces and a cast slab over every second bay, each drawn instance
// a sheet component of its own. At K = 31 a floor holds 1,024 pillars, 1,984
// beams and 481 slabs. The building is drawn and recalculated ("重新计算")
// first, not timed; it gives each beam its labels from the spans found (the
// collective label, read from the section's notations, and one in-situ
// label), for a beam's bars come from its labels. Timed: the project's
// component list brings the steel of every instance up to date
// (TCaComponentList::RefreshSteel with the drawing setting that calculates
// steel on). Reported: the instances and the bars made of each kind,
// s_per_floor.
//
// Each pillar lays 38 bars, each beam 7 (2 top and 4 bottom through bars, one
// hoop item). A beam's hoop notation needs its legs, "(2)": without them the
// beam lays no hoops. Slabs lay bars only from drawn slab bars, which this
// floor has none of; their share is the steel road's own cost.
//
// Measured (ci preset, one run each, on a shared machine at a load of about
// 16 to 23 on 15 cores), one floor by its size:
//   K = 4   (25 pillars, 40 beams)      0.12 s
//   K = 8   (81 pillars, 144 beams)     0.53 s
//   K = 16  (289 pillars, 544 beams)    3.6 s
//   3 floors of K = 8                   9.8 s   (3.3 s a floor)
// Before the beams had their labels (no beam bars): K = 4 0.05 s, K = 8
// 0.26 s, K = 16 2.7 s, K = 31 (1,024 pillars) 56.1 s; 3 floors of K = 8
// 7.9 s, 10 floors 67 s; 30 floors and the K = 31 floor on 3 or more floors
// did not finish in a quarter of an hour.
// A floor grows with the square of its shapes: each pillar's bars are made
// after its related shapes are gathered anew (TCaPillarCompSteelData::
// GenerateSteel -> TCaComponent::RefreshPillarRelations ->
// TCaBluePrint::CollectOverlappingOnFloor), which walks the floor's shapes
// and resolves their ID paths (FindByIDPath, string compares and casts take
// most of the time).
// Each pillar's formula rule asks for the pillar below it
// (TCaPillarSteelCond::WalkTree -> TCaComponent::FindBelowCompByCategory),
// which resolves ID paths by searching the project's lists
// (kvld::OwningListIndexOf): the cost of a floor grows with the floors.
#include "BusiModel/AxisNet/kvldAxisNetClasses.h"
#include "BusiModel/AxisNet/unCaAssistantAxisNet.h"
#include "BusiModel/AxisNet/unCaAxisNetList.h"
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintComponentList.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaComponentList.h"
#include "BusiModel/Foundation/kvldFoundationState.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/LineArea/unCaShapeArea.h"
#include "BusiModel/LineArea/unCaShapeLineArea.h"
#include "BusiModel/ParamShapes/unCaParameterizeShapeFactory.h"
#include "BusiModel/Params/unCaDigitizerParam.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Project/unCaProjectSettingsMngrs.h"
#include "BusiModel/Render/unCaDrawSetting.h"
#include "BusiModel/Rules/unCaDeductionRule.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Steel/unCaCompSingleSteelList.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"
#include "BusiModel/Steel/unCaSteel.h"
#include "BusiModel/Steel/unCaSteelProportionList.h"
#include "BusiModel/SteelCalcKinds/kvldPillarNotation.h"
#include "support/BenchContext.h"
#include "support/DrawnKinds.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using kvld::bench::Define;

constexpr double kBay = 3000;

using TNotations = std::initializer_list<std::pair<const char*, const char*>>;

// The section and its notations belong to the sheet component, which its
// floor instance reads them from.
void GiveSteel(TCaBluePrintComponent& Component, std::unique_ptr<TCaBaseParameterizeShape> Section,
               TNotations Notations)
{
    Component.SetParameterizeShape(std::move(Section));
    if (TCaCompSteelParamList* steel = PillarSteelParams(Component.GetFloorComponent(0)))
        for (const auto& [code, text] : Notations)
            steel->SetParamExprByCode(code, text);
}

void GivePillarSteel(TCaBluePrintComponent& Pillar)
{
    GiveSteel(Pillar, kvld::bench::RectangleSection(600, 600),
              {{"角筋", "4C25"}, {"B边一侧中部筋", "3C22"}, {"H边一侧中部筋", "3C22"}, {"箍筋", "A10@100/200"}});
}

void GiveBeamSteel(TCaBluePrintComponent& Beam)
{
    std::unique_ptr<TCaBaseParameterizeShape> section =
        GetParameterizeShapeFactory().CreateShape("TCaRectangleGirderParameterizeShape");
    if (auto* girder = dynamic_cast<TCaListParameterizeShape*>(section.get()))
        girder->InitNewShape();
    GiveSteel(Beam, std::move(section),
              {{"上部通长筋", "2C25"}, {"下部通长筋", "4C22"}, {"箍筋", "A8@100/200(2)"}, {"肢数", "2"}});
}

class TSteelFloors {
public:
    explicit TSteelFloors(TCaProject& Project)
        : FProject(Project), FPillar(Define(Project, kvld::bench::kDrawnPillar)), FBeam(Define(Project, kvld::bench::kDrawnBeam)),
          FSlab(Define(Project, kvld::bench::kDrawnSlab))
    {
    }

    void DrawFloor(TCaBaseFloor& Floor, int K)
    {
        FFloor = &Floor;
        FSheet = &kvld::bench::NewFloorSheet(FProject, Floor);
        for (int i = 0; i <= K; ++i)
            for (int j = 0; j <= K; ++j)
                GivePillarSteel(*Draw(*FPillar, Box(i * kBay - 300, j * kBay - 300, i * kBay + 300, j * kBay + 300)));
        // A beam on each axis between the faces of the pillars at its ends.
        for (int i = 0; i <= K; ++i)
            for (int j = 0; j < K; ++j) {
                const double from = j * kBay + 300;
                const double to = (j + 1) * kBay - 300;
                GiveBeamSteel(*Draw(*FBeam, {{from, i * kBay}, {to, i * kBay}}, 300));
                GiveBeamSteel(*Draw(*FBeam, {{i * kBay, from}, {i * kBay, to}}, 300));
            }
        for (int i = 0; i < K; ++i)
            for (int j = i % 2; j < K; j += 2)
                Draw(*FSlab, Box(j * kBay, i * kBay, (j + 1) * kBay, (i + 1) * kBay));
    }

private:
    static std::vector<GPointF> Box(double X1, double Y1, double X2, double Y2)
    {
        return {{X1, Y1}, {X2, Y1}, {X2, Y2}, {X1, Y2}};
    }

    // A new sheet component of the definition with its instance on the floor,
    // drawn: a band of the width on its centre line, an area without one.
    TCaBluePrintComponent* Draw(TCaComponentSet& Definition, const std::vector<GPointF>& Points, double Width = 0)
    {
        const kvld::TShapeGraphicClass* graphic = Width > 0 ? kvld::GraphicClassOf<TCaShapeLineArea>()
                                                            : kvld::GraphicClassOf<TCaShapeArea>();
        auto component = kvld::MakeObject<TCaBluePrintComponent>();
        component->InitFromTemplate(Definition.GetCurrentTemplate());
        component->SetComponentSet(&Definition);
        component->SetName(Definition.GetName());
        TCaBluePrintComponentList* list = FProject.GetBluePrintComponentList();
        component->SetOwner(list);
        list->Add(component.get());
        component->SetFloorCount(1);
        TCaComponent* instance = component->GetFloorComponent(0);
        instance->SetCompFloorIDPath(FFloor->GetIDPath());
        kvld::bench::DrawShape(*FSheet, *component, graphic, Points, Width);
        return component.release();
    }

    TCaProject& FProject;
    TCaComponentSet* FPillar;
    TCaComponentSet* FBeam;
    TCaComponentSet* FSlab;
    TCaBaseFloor* FFloor = nullptr;
    TCaBluePrint* FSheet = nullptr;
};

int BarsOf(TCaComponent& Component)
{
    auto* steel = Component.GetCaSteel() ? dynamic_cast<TCaSteel*>(Component.GetCaSteel()->GetSteelItem()) : nullptr;
    return steel && steel->GetCompSteelList() ? steel->GetCompSteelList()->GetCount() : 0;
}

void BM_SteelCalculationOfDrawnFloors(benchmark::State& State)
{
    const int floors = static_cast<int>(State.range(0));
    const int bays = static_cast<int>(State.range(1));
    kvld::RegisterDigitizerParamClasses();
    kvld::RegisterAxisNetClasses();
    GetDeductionRule().Load(std::filesystem::temp_directory_path() / "kvld-no-such-project");
    auto project = kvld::MakeObject<TCaProject>();
    project->CreateDefaultFloors();
    kvld::bench::AddStoreys(*project, floors);
    auto* net = kvld::NewObject<TCaAssistantAxisNet>();
    net->SetOwner(project->GetAxisNetList());
    project->GetAxisNetList()->Add(net);
    TCaSteelProportionList* weights = project->GetProjectSettingsMngrs()->GetSteelProportionList();
    for (const char* diameter : {"8", "10", "12", "14", "16", "18", "20", "22", "25", "28"})
        weights->AddProportion(diameter, "1", "1", "普通钢筋");
    {
        kvld::TUndoSuspendScope suspended;
        TSteelFloors drawn(*project);
        for (int i = 1; i <= floors; ++i)
            drawn.DrawFloor(*project->GetFloorList()->FloorAt(i), bays);
    }
    kvld::SetAutoCalcEnabled(true);
    project->RecalculateAll();
    GetDrawSetting().CalcSteel = true;
    for (auto _ : State)
        project->GetComponentList()->RefreshSteel();
    double bars[3] = {0, 0, 0};
    double counts[3] = {0, 0, 0};
    TCaBluePrintComponentList& list = *project->GetBluePrintComponentList();
    for (int i = 0; i < list.GetCount(); ++i) {
        auto* component = dynamic_cast<TCaBluePrintComponent*>(list.EntryAt(i));
        TCaComponent* instance = component ? component->GetFloorComponent(0) : nullptr;
        if (!instance)
            continue;
        const std::string category = instance->GetCompCategory();
        const int kind = category == "柱" ? 0 : category == "梁" ? 1 : 2;
        bars[kind] += BarsOf(*instance);
        counts[kind] += 1;
    }
    for (int kind = 0; kind < 3; ++kind) {
        const std::string name = kind == 0 ? "pillar" : kind == 1 ? "beam" : "slab";
        State.counters[name + "s"] = counts[kind];
        State.counters[name + "_bars"] = bars[kind];
    }
    State.counters["s_per_floor"] =
        benchmark::Counter(floors, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    GetDrawSetting().CalcSteel = false;
    kvld::SetAutoCalcEnabled(false);
    kvld::bench::AtContextEnd([p = project.release()] { delete p; });
}
// Floors, bays a side.
BENCHMARK(BM_SteelCalculationOfDrawnFloors)
    ->Args({1, 4})
    ->Args({1, 8})
    ->Args({3, 8})
    ->Args({10, 8})
    ->Args({30, 8})
    ->Args({1, 16})
    ->Args({1, 31})
    ->Args({3, 31})
    ->Args({10, 31})
    ->Args({30, 31})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace
