// Merging a second project into the open one through the merge engine, both
// of the same size: 20 floors, 5,000 components spread over them, and one
// material row per floor in each of the floor-wise material tables. The merge
// recalculates both projects, merges the settings and the material tables
// (floor pieces: quadratic in the rows of one table, 20 here) and
// recalculates the merged project twice; the recalculations dominate and grow
// somewhat faster than the number of components (debug build, loaded
// machine: 0.1 s at 500 components, 2.6 s at 5,000). The sheets' placed
// instances are not part of it.
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaComponentList.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaBaseMaterial.h"
#include "BusiModel/Project/unCaBaseMaterialList.h"
#include "BusiModel/Project/unCaCompBusiType.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaFloor.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BusiModel/Project/unCaMergeProject.h"
#include "BusiModel/Project/unCaProject.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kFloors = 20;

// Finishes at once with "以待合并工程为准" and no sheet chosen.
class TFinishedGuide : public ICaMergeGuide {
public:
    void LoadProjects(TCaProject*, TCaProject*) override {}
    int ShowModal() override { return 1; }
    int GetConflictChoice() const override { return 1; }
    bool GetMergeManualInput() const override { return false; }
    std::vector<TCaBluePrintMergeItem*> GetSourceItems() const override { return {}; }
};

std::unique_ptr<TCaDocument> MakeProject(int Components, const char* Concrete)
{
    auto document = std::make_unique<TCaDocument>();
    TCaProject& project = *document->GetProject();
    TCaCompBusiType& types = project.GetCompTypeList();
    std::vector<std::string> floorPaths;
    for (int i = 1; i <= kFloors; ++i) {
        TCaFloor* floor = types.GetFloorList().AddNewFloor();
        floor->SetFloorNo(std::to_string(i));
        floorPaths.push_back(floor->GetIDPath());
        for (TCaBaseMaterialList* table : {static_cast<TCaBaseMaterialList*>(&types.GetPillarMaterialList()),
                                           static_cast<TCaBaseMaterialList*>(&types.GetWallMaterialList())}) {
            auto row = kvld::MakeObject<TCaPillarMaterial>();
            row->SetOwner(table);
            row->SetFloor(std::to_string(i));
            row->SetConcreteLevel(Concrete);
            table->Add(row.release());
        }
    }
    TCaComponentList& list = *project.GetComponentList();
    for (int i = 0; i < Components; ++i) {
        auto* component = kvld::NewObject<TCaComponent>();
        component->SetName("KZ" + std::to_string(i % 50));
        component->SetCompCategory("柱");
        component->SetCompSubClass("框架柱");
        component->SetCompFloorIDPath(floorPaths[static_cast<std::size_t>(i * kFloors / Components)]);
        component->SetOwner(&list);
        list.Add(component);
    }
    return document;
}

void BM_MergeProject(benchmark::State& State)
{
    const int components = static_cast<int>(State.range(0));
    for (auto _ : State) {
        State.PauseTiming();
        std::unique_ptr<TCaDocument> target = MakeProject(components, "C30");
        std::unique_ptr<TCaDocument> source = MakeProject(components, "C35");
        TCaMergeProject merge(std::make_unique<TFinishedGuide>());
        merge.SetDocuments(target.get(), source.get());
        State.ResumeTiming();
        benchmark::DoNotOptimize(merge.Execute());
        State.PauseTiming();
        target.reset();
        source.reset();
        State.ResumeTiming();
    }
    State.SetComplexityN(components);
}

} // namespace

BENCHMARK(BM_MergeProject)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond)->Complexity();
