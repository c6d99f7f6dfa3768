// The project component panel's two costs that grow with the floor's
// definitions and their placed components: one rebuild of the rows (every
// definition of the project is tested against the floor, every placed
// component of a listed one is made a row and passed through the floor
// filter, which lists here only the 525 sub-class and definition rows) and
// one click on a definition row (it notifies without rebuilding). Sizes: 500
// definitions in 25 sub-classes and 2,000 placed components (4 each),
// components shown.
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/Floors/unCaBluePrintMapToFloor.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BusiModel/Project/unCaProject.h"
#include "Forms/ComponentSet/kvldComponentSet.h"
#include "support/DrawnKinds.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

struct TPanelScene {
    std::unique_ptr<TCaProject> Project = kvld::MakeObject<TCaProject>();
    std::vector<std::unique_ptr<TCaBluePrintComponent>> Placed;
    kvld::TComponentSetPanel Panel;

    TPanelScene(int Definitions, int PerDefinition)
    {
        Project->CreateDefaultFloors();
        TCaBluePrint& sheet = kvld::bench::NewFloorSheet(*Project, *Project->GetFloorList()->FloorAt(1));
        Project->GetBluePrintList()->SetCurrentBluePrintID(sheet.GetID());
        const std::string floorPath = sheet.GetMapToFloor()->GetIDPath();
        const std::vector<std::string> names = [Definitions] {
            std::vector<std::string> all;
            for (int i = 0; i < Definitions; ++i)
                all.push_back("KZ" + std::to_string(i));
            return all;
        }();
        for (int i = 0; i < Definitions; ++i) {
            const std::string subClass = "柱" + std::to_string(i % 25);
            const kvld::bench::TKind kind{names[i].c_str(), "柱", subClass.c_str(), "面", "面积", "Area", "0", {}};
            TCaComponentSet* definition = kvld::bench::Define(*Project, kind);
            definition->SetFloorIDPath(floorPath);
            for (int j = 0; j < PerDefinition; ++j) {
                Placed.emplace_back(definition->AddNewInstance());
                Placed.back()->SetBluePrintIDPath(sheet.GetIDPath());
            }
        }
        Panel.BindProject(Project.get());
        Panel.ToggleComponents();
    }
    ~TPanelScene() { Panel.ClearPanel(); }
};

void RebuildRows(benchmark::State& State)
{
    const kvld::TUndoSuspendScope suspended;
    TPanelScene scene(static_cast<int>(State.range(0)), 4);
    for (auto _ : State) {
        scene.Panel.Rebuild(true, nullptr);
        benchmark::DoNotOptimize(scene.Panel.GetRowCount());
    }
    State.counters["rows"] = scene.Panel.GetRowCount();
}
BENCHMARK(RebuildRows)->Arg(500)->Unit(benchmark::kMillisecond);

void ClickDefinitionRow(benchmark::State& State)
{
    const kvld::TUndoSuspendScope suspended;
    TPanelScene scene(static_cast<int>(State.range(0)), 4);
    for (auto _ : State) {
        // The second line is the first sub-class's first definition.
        scene.Panel.SetTopIndex(0);
        scene.Panel.HandleClickAt(60, scene.Panel.Metrics.RowHeight + 2, 300);
        benchmark::DoNotOptimize(scene.Panel.GetItemIndex());
    }
}
BENCHMARK(ClickDefinitionRow)->Arg(500)->Unit(benchmark::kMillisecond);

} // namespace
