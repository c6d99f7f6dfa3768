// The project component list's full rebuild over a generated project: 20,000
// components on 20 floors in 4 categories of 5 sub-classes each, grouped
// under the four levels "楼层,专业,构件大类,构件小类", every row listed.
// A rebuild makes every row anew: the cost grows with the components and the
// level rows they share.
//
// Measured (dev preset, debug build, shared machine): 20,000 components
// (20,168 rows) 1.16 s per rebuild.
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaComponentList.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Foundation/unCaCustomStrings.h"
#include "BusiModel/Project/unCaCompBusiType.h"
#include "BusiModel/Project/unCaFloor.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BusiModel/Project/unCaProject.h"
#include "Forms/Estimating/kvldEstimating.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kFloors = 20;

void RebuildList(benchmark::State& State)
{
    const kvld::TUndoSuspendScope suspended;
    auto project = kvld::MakeObject<TCaProject>();
    project->CreateDefaultFloors();
    TCaFloorList& floors = project->GetCompTypeList().GetFloorList();
    std::vector<std::string> paths;
    for (int f = 2; f <= kFloors; ++f) {
        TCaFloor* floor = floors.AddNewFloor();
        floor->SetFloorNo(std::to_string(f));
        floor->SetName(std::to_string(f) + "层");
    }
    for (int i = 0; i < floors.GetCount(); ++i)
        if (auto* floor = dynamic_cast<TCaFloor*>(floors.GetItem(i)))
            paths.push_back(floor->GetIDPath());
    project->GetCompTypeList().GetHiberarchyList().SetCommaText("楼层,专业,构件大类,构件小类");
    TCaComponentList& list = *project->GetComponentList();
    const int count = static_cast<int>(State.range(0));
    for (int i = 0; i < count; ++i) {
        auto* component = kvld::NewObject<TCaComponent>();
        component->SetName("KZ" + std::to_string(i % 200));
        component->SetCompCategory("类" + std::to_string(i % 4));
        component->SetCompSubClass("小类" + std::to_string(i % 5));
        component->SetOwner(&list);
        list.Insert(list.GetCount(), component);
        component->SetCompFloorIDPath(paths[static_cast<std::size_t>(i) % paths.size()]);
    }
    kvld::TEstimating estimating(std::filesystem::temp_directory_path() / "kvld-estimating-bench" / "HiberarchyShow.xml");
    estimating.SetProject(project.get());
    for (auto _ : State) {
        estimating.RebuildList();
        benchmark::DoNotOptimize(estimating.RowCount());
    }
    State.counters["rows"] = estimating.RowCount();
    estimating.ClearList();
}

BENCHMARK(RebuildList)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
