// The project's whole recalculation ("重新计算") of a building of 1, 10 and 30
// storeys, each drawn on a sheet of its own with the same floor: a grid of
// 12 x 12 bays of 3000 with 169 pillars (500 x 500) on the crossings, 312 beams
// (bands 300 wide) between them, 144 slabs over the bays and 144 brick walls
// under the beams of every second axis: 769 components a floor. The shipped
// break and dig-hole tables cut them. Pairs of touching shapes are linked
// anew on each sheet, so the cost grows with the floors times the shapes of a
// floor squared; the time a floor takes is reported as s_per_floor.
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


void DrawFloor(TCaProject& Project, TCaBaseFloor& Floor, const std::array<TCaComponentSet*, 4>& Kinds)
{
    TCaBluePrint* sheet = &kvld::bench::NewFloorSheet(Project, Floor);
    TCaBluePrintComponent* pillars = kvld::bench::PlaceOnFloor(Project, *Kinds[0], Floor);
    TCaBluePrintComponent* beams = kvld::bench::PlaceOnFloor(Project, *Kinds[1], Floor);
    TCaBluePrintComponent* slabs = kvld::bench::PlaceOnFloor(Project, *Kinds[2], Floor);
    TCaBluePrintComponent* walls = kvld::bench::PlaceOnFloor(Project, *Kinds[3], Floor);
    const auto* area = kvld::GraphicClassOf<TCaShapeArea>();
    const auto* band = kvld::GraphicClassOf<TCaShapeLineArea>();
    const auto at = [](int I) { return I * kBay; };
    for (int i = 0; i <= kBays; ++i)
        for (int j = 0; j <= kBays; ++j)
            DrawShape(*sheet, *pillars, area,
                      {{at(i) - 250, at(j) - 250}, {at(i) + 250, at(j) - 250}, {at(i) + 250, at(j) + 250},
                       {at(i) - 250, at(j) + 250}});
    for (int i = 0; i <= kBays; ++i)
        for (int j = 0; j < kBays; ++j) {
            const std::vector<GPointF> along{{at(j) + 250, at(i)}, {at(j + 1) - 250, at(i)}};
            const std::vector<GPointF> across{{at(i), at(j) + 250}, {at(i), at(j + 1) - 250}};
            DrawShape(*sheet, *beams, band, along, 300);
            DrawShape(*sheet, *beams, band, across, 300);
            if (i % 2 == 0 && i < kBays) {
                DrawShape(*sheet, *walls, band, along, 240);
                DrawShape(*sheet, *walls, band, across, 240);
            }
        }
    for (int i = 0; i < kBays; ++i)
        for (int j = 0; j < kBays; ++j)
            DrawShape(*sheet, *slabs, area,
                      {{at(i), at(j)}, {at(i + 1), at(j)}, {at(i + 1), at(j + 1)}, {at(i), at(j + 1)}});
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

void BM_RecalculateAll(benchmark::State& State)
{
    kvld::RegisterDigitizerParamClasses();
    kvld::RegisterAxisNetClasses();
    GetDeductionRule().Load(std::filesystem::temp_directory_path() / "kvld-no-such-project");
    kvld::SetAutoCalcEnabled(true);
    const int storeys = static_cast<int>(State.range(0));
    std::unique_ptr<TCaProject> project = DrawBuilding(storeys);
    for (auto _ : State)
        benchmark::DoNotOptimize(project->RecalculateAll());
    State.counters["components"] = 769.0 * storeys;
    State.counters["s_per_floor"] =
        benchmark::Counter(storeys, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    kvld::SetAutoCalcEnabled(false);
    kvld::bench::AtContextEnd([p = project.release()] { delete p; });
}
BENCHMARK(BM_RecalculateAll)->Arg(1)->Arg(10)->Arg(30)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
