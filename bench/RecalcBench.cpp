// The project's whole recalculation ("重新计算") of a building of 1, 10 and 30
// storeys, each drawn on a sheet of its own with the same floor: a grid of
// 12 x 12 bays of 3000 with 169 pillars (500 x 500) on the crossings, 312 beams
// (bands 300 wide) between them, 144 slabs over the bays and 144 brick walls
// under the beams of every second axis: 769 components a floor, each shape a
// sheet component of its own as the board draws it. The shipped break and
// dig-hole tables cut them; slab_m2_per_floor is the slabs' plan left. Pairs
// of touching shapes are linked anew on each sheet; the time a floor takes is
// reported as s_per_floor.
#include "BusiModel/AxisNet/kvldAxisNetClasses.h"
#include "BusiModel/AxisNet/unCaAssistantAxisNet.h"
#include "BusiModel/AxisNet/unCaAxisNetList.h"
#include "BusiModel/AxisNet/unCaAxisNetListLink.h"
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintComponentList.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaFloorMultiPolygonList.h"
#include "BusiModel/Foundation/kvldFoundationState.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/LineArea/unCaShapeArea.h"
#include "BusiModel/LineArea/unCaShapeLineArea.h"
#include "BusiModel/Params/unCaParamTypes.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaDigitizerParam.h"
#include "BusiModel/Params/unCaSectionShape.h"
#include "BusiModel/Params/unCaSectionShapeList.h"
#include "BusiModel/Project/unCaBuildingFloor.h"
#include "BusiModel/Project/unCaCommFloorMediator.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Rules/unCaDeductionRule.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaShapeList.h"
#include "Platform/Core/kvldAppFolders.h"
#include "support/BenchContext.h"
#include "support/DrawnKinds.h"

#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using kvld::bench::Define;
using kvld::bench::DrawShape;
using kvld::bench::TKind;

constexpr int kBays = 12;
constexpr double kBay = 3000;

const TKind& kPillar = kvld::bench::kDrawnPillar;
const TKind& kBeam = kvld::bench::kDrawnBeam;
const TKind& kSlab = kvld::bench::kDrawnSlab;
const TKind kWall{"Q1", "墙", "砖墙", "线式面", "总线长", "LinearTotal", "[总线长]/1000*0.24*2.4",
                  {{"线宽", "240"}, {"顶标高", "2400"}, {"底标高", "0"}}};


// Each shape is a sheet component of its own, as the board draws it: a
// sheet component's calculation cuts only its first shape.
void DrawFloor(TCaProject& Project, TCaBaseFloor& Floor, const std::array<TCaComponentSet*, 4>& Kinds)
{
    TCaBluePrint* sheet = &kvld::bench::NewFloorSheet(Project, Floor);
    const auto draw = [&](TCaComponentSet& Kind, const kvld::TShapeGraphicClass* Graphic,
                          const std::vector<GPointF>& Points, double Width = 0) {
        DrawShape(*sheet, *kvld::bench::PlaceOnFloor(Project, Kind, Floor), Graphic, Points, Width);
    };
    const auto* area = kvld::GraphicClassOf<TCaShapeArea>();
    const auto* band = kvld::GraphicClassOf<TCaShapeLineArea>();
    const auto at = [](int I) { return I * kBay; };
    for (int i = 0; i <= kBays; ++i)
        for (int j = 0; j <= kBays; ++j)
            draw(*Kinds[0], area,
                 {{at(i) - 250, at(j) - 250}, {at(i) + 250, at(j) - 250}, {at(i) + 250, at(j) + 250},
                  {at(i) - 250, at(j) + 250}});
    for (int i = 0; i <= kBays; ++i)
        for (int j = 0; j < kBays; ++j) {
            const std::vector<GPointF> along{{at(j) + 250, at(i)}, {at(j + 1) - 250, at(i)}};
            const std::vector<GPointF> across{{at(i), at(j) + 250}, {at(i), at(j + 1) - 250}};
            draw(*Kinds[1], band, along, 300);
            draw(*Kinds[1], band, across, 300);
            if (i % 2 == 0 && i < kBays) {
                draw(*Kinds[3], band, along, 240);
                draw(*Kinds[3], band, across, 240);
            }
        }
    for (int i = 0; i < kBays; ++i)
        for (int j = 0; j < kBays; ++j)
            draw(*Kinds[2], area, {{at(i), at(j)}, {at(i + 1), at(j)}, {at(i + 1), at(j + 1)}, {at(i), at(j + 1)}});
}

std::unique_ptr<TCaProject> DrawBuilding(int Storeys)
{
    auto project = kvld::MakeObject<TCaProject>();
    project->CreateDefaultFloors();
    kvld::bench::AddStoreys(*project, Storeys);
    auto* net = kvld::NewObject<TCaAssistantAxisNet>();
    net->SetOwner(project->GetAxisNetList());
    project->GetAxisNetList()->Add(net);
    const std::array<TCaComponentSet*, 4> kinds{Define(*project, kPillar), Define(*project, kBeam),
                                                Define(*project, kSlab), Define(*project, kWall)};
    TCaFloorList* floors = project->GetFloorList();
    for (int i = 1; i <= Storeys; ++i)
        DrawFloor(*project, *floors->FloorAt(i), kinds);
    return project;
}

// The slabs' plan left after the cuts, m2: a floor's 144 bays of 9 m2 less
// the four pillar quarters (0.25 m2) and the four beam halves (4 x 2.5 x
// 0.15 = 1.5 m2) of each bay give 144 x 7.25 = 1044 m2 a floor.
double SlabPlan(TCaProject& Project)
{
    double area = 0;
    TCaBluePrintComponentList& placed = *Project.GetBluePrintComponentList();
    for (int i = 0; i < placed.GetCount(); ++i) {
        auto* slab = dynamic_cast<TCaBluePrintComponent*>(placed.EntryAt(i));
        TCaSectionShape* section =
            slab && slab->GetCompSubClass() == "现浇板" ? slab->GetSectionShapeList()->Items(0) : nullptr;
        if (TCaDigitizerShape* drawn = section ? section->GetDrawnShape() : nullptr)
            area += drawn->GetFloorMultiPolygonList()->GetFloorArea(slab->GetFloorComponent(0)->GetFloorNo()) / 1e6;
    }
    return area;
}

void BM_RecalculateAll(benchmark::State& State)
{
    kvld::RegisterDigitizerParamClasses();
    kvld::RegisterAxisNetClasses();
    // A project folder without rules of its own reads the shipped tables from
    // the program data folder, here the tree's.
    const std::filesystem::path programData = kvld::ProgramDataFolder();
    kvld::SetProgramDataFolder(KVLD_RESOURCES);
    GetDeductionRule().Load(std::filesystem::temp_directory_path() / "kvld-no-such-project");
    kvld::SetProgramDataFolder(programData);
    kvld::SetAutoCalcEnabled(true);
    const int storeys = static_cast<int>(State.range(0));
    std::unique_ptr<TCaProject> project = DrawBuilding(storeys);
    for (auto _ : State)
        benchmark::DoNotOptimize(project->RecalculateAll());
    State.counters["components"] = 769.0 * storeys;
    State.counters["slab_m2_per_floor"] = SlabPlan(*project) / storeys;
    State.counters["s_per_floor"] =
        benchmark::Counter(storeys, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    kvld::SetAutoCalcEnabled(false);
    kvld::bench::AtContextEnd([p = project.release()] { delete p; });
}
BENCHMARK(BM_RecalculateAll)->Arg(1)->Arg(10)->Arg(30)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
