// The dialog "构件属性" without widgets: opening a wall of 50 segments that is
// drawn on 10 floors (the working copy with its 50 segment copies, the list,
// the first segment loaded) and confirming an edit of the wall written to all
// ten floors (each floor's wall and its segments take the copy's values),
// followed by the project's recalculation. Cost grows with segments times floors.
//
// Measured (dev preset, debug build, shared machine at load 22), 50 segments on
// 10 floors: 34 ms wall (20 ms CPU) for one opening and confirmation.
#include "support/DrawnKinds.h"

#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaComponentCopy.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Floors/unCaBaseFloor.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BusiModel/Project/unCaProject.h"
#include "Forms/Properties/kvldEstProperties.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

constexpr int kFloors = 10;

void OpenAndConfirm(benchmark::State& State)
{
    const kvld::TUndoSuspendScope suspended;
    auto project = kvld::MakeObject<TCaProject>();
    project->CreateDefaultFloors();
    kvld::bench::AddStoreys(*project, kFloors);
    TCaFloorList& floors = *project->GetFloorList();
    TCaComponentSet* definition = kvld::bench::Define(
        *project, {"Q1", "墙", "砼墙", "线", "长度", "Length", "[长度]*0.2*3/1000000000", {{"墙体厚度", "200"}}});
    TCaBluePrintComponent* wall = kvld::bench::PlaceOnFloor(*project, *definition, *floors.FloorAt(1));
    wall->SetFloorCount(kFloors);
    const int segments = static_cast<int>(State.range(0));
    for (int f = 0; f < kFloors; ++f) {
        TCaComponent* instance = wall->GetFloorComponent(f);
        instance->SetCompFloorIDPath(floors.FloorAt(f + 1)->GetIDPath());
        for (int s = 0; s < segments; ++s) {
            auto segment = kvld::MakeObject<TCaComponent>();
            segment->SetName("Q1");
            instance->AddChild(segment.release());
        }
    }
    kvld::CompPropertiesMemory().FAllFloors = true;
    int value = 200;
    for (auto _ : State) {
        kvld::TEstProperties dialog;
        dialog.LoadComponent(*wall->GetFloorComponent(0), "0");
        dialog.RowClicked(1); // the whole wall
        if (TCaCompParam* thickness = dialog.Frame().WorkingCopy()->GetParamList()->FindParamByCode("墙体厚度"))
            thickness->SetParamExpr(std::to_string(++value));
        benchmark::DoNotOptimize(dialog.Confirm(nullptr));
        dialog.Closed(true);
    }
    State.counters["segments"] = segments;
    State.counters["floors"] = kFloors;
}

BENCHMARK(OpenAndConfirm)->Arg(50)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
