// The quick-add window's list fill: every project set is tested against the
// current floor, the floor's sets and their sub-classes become rows, and the
// current set is brought up to date once per fill (not once per row). Sizes:
// 2,000 project sets on 10 floors, 200 of them on the current floor in 20
// sub-classes, one of them current; the counter gives the rows listed.
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/Floors/unCaBluePrintMapToFloor.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BusiModel/Project/unCaProject.h"
#include "Forms/ComponentSet/kvldFastAddCompSet.h"
#include "support/DrawnKinds.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

struct TFastAddScene {
    std::unique_ptr<TCaProject> Project = kvld::MakeObject<TCaProject>();
    kvld::TFastAddCompSet Logic;

    TFastAddScene(int Sets, int Floors)
    {
        Project->CreateDefaultFloors();
        TCaBluePrint& sheet = kvld::bench::NewFloorSheet(*Project, *Project->GetFloorList()->FloorAt(1));
        Project->GetBluePrintList()->SetCurrentBluePrintID(sheet.GetID());
        const std::string floorPath = sheet.GetMapToFloor()->GetIDPath();
        TCaComponentSet* current = nullptr;
        for (int i = 0; i < Sets; ++i) {
            const std::string name = "KZ" + std::to_string(i);
            const std::string subClass = "柱" + std::to_string(i % 20);
            const kvld::bench::TKind kind{name.c_str(), "柱", subClass.c_str(), "面", "面积", "Area", "0", {}};
            TCaComponentSet* set = kvld::bench::Define(*Project, kind);
            const int floor = i % Floors;
            set->SetFloorIDPath(floor == 0 ? floorPath : floorPath + "\\" + std::to_string(floor));
            if (floor == 0 && !current)
                current = set;
        }
        Logic.Bind(Project.get(), "1");
        Logic.SetCurrentSet(current);
    }
};

void FillList(benchmark::State& State)
{
    const kvld::TUndoSuspendScope suspended;
    TFastAddScene scene(static_cast<int>(State.range(0)), 10);
    for (auto _ : State) {
        scene.Logic.FillList();
        benchmark::DoNotOptimize(scene.Logic.GetRowCount());
    }
    State.counters["rows"] = scene.Logic.GetRowCount();
}
BENCHMARK(FillList)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace
