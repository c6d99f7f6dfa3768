// Merging a second project into the open one through the merge engine, both
// of the same size: 20 floors, 5,000 components spread over them, and one
// material row per floor in each of the floor-wise material tables.
//
// BM_MergeProject: components without sheets. The merge recalculates both
// projects, merges the settings and the material tables (floor pieces:
// quadratic in the rows of one table, 20 here) and recalculates the merged
// project twice; the recalculations dominate and grow somewhat faster than
// the number of components (debug build, loaded machine: 0.1 s at 500
// components, 2.6 s at 5,000).
//
// BM_MergeDrawnProject: the same merge of placed instances, through the plan
// mediator: each project has one sheet per floor, each sheet a pillar
// definition on its floor and its share of the pillars drawn as 500 x 500
// squares; every source sheet goes onto the target's sheet of its name, each
// pillar into the set found there, drawn anew with its floor instance and
// then the merged project recalculated. Measured (ci preset, processor time,
// one run, load about 16): before the overlap check compared outlines before
// looking up the sheets of a floor, 3.1 s at 500 and 233 s at 5,000 (every
// arriving pillar looked up the floor sheets of every placed one); after,
// 1.2 s and 31 s.
// Later, load about 15: 371 ms and 8.5 s (n^1.36). What grows (perf at 5,000):
// TCaMergeProject::ResolveOverlaps asks the overlap checker about every
// placed shape of the target sheet for each arriving one (two fifths of the
// merge, most of it the checker's casts and kind texts before the outlines).
// With only the shapes whose kept boxes meet the arriving one's asked (every
// checker needs the outlines to overlap), load about 20, the old tree beside
// it: 312 ms and 4.9 s (372 ms and 7.9 s), about n^1.19 where n log n is
// n^1.14 over this range. What still grows is fresh memory and the ID-path
// tables outgrowing the caches.
// With the paste's table of copies and the sheets' loose boxes answered
// without whole searches (see the copy to other sheets' benchmark), load
// about 14.5, run once: 423 ms and 4.64 s processor time (437 ms and 4.71 s
// wall), about n^1.04; the fit says N, RMS 1 %.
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
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintComponentList.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/Commands/PlanView/kvldMergeMediator.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/LineArea/unCaShapeArea.h"
#include "BusiModel/Params/unCaDigitizerParam.h"
#include "BusiModel/Project/unCaBusiMediator.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BusiModel/Shapes/unCaShapeList.h"
#include "BusiModel/SteelShapes/unCaSteelDigitizerShapeList.h"

#include "BusiModel/Project/MergeSheetGuide.h"
#include "support/DrawnKinds.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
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

// A project of kFloors storeys, a sheet each, with Components pillars drawn
// on them in rows, moved by OffsetX; saved under Folder.
std::unique_ptr<TCaDocument> MakeDrawnProject(int Components, double OffsetX, const std::filesystem::path& Folder)
{
    auto document = std::make_unique<TCaDocument>();
    document->SetFolder((Folder / "").string());
    TCaProject& project = *document->GetProject();
    project.SetFileVersion("1.00.0015");
    project.CreateDefaultFloors();
    kvld::bench::AddStoreys(project, kFloors);
    std::vector<TCaBluePrint*> sheets;
    std::vector<TCaComponentSet*> pillars;
    TCaFloorList* floors = project.GetFloorList();
    for (int i = 0; i < floors->GetCount(); ++i) {
        TCaBaseFloor* floor = floors->FloorAt(i);
        const int number = std::atoi(floor->GetFloorNo().c_str());
        if (number < 1 || number > kFloors)
            continue;
        TCaBluePrint& sheet = kvld::bench::NewFloorSheet(project, *floor);
        TCaComponentSet* pillar = kvld::bench::Define(project, kvld::bench::kDrawnPillar);
        pillar->SetName("KZ" + floor->GetFloorNo());
        pillar->SetFloorIDPath(sheet.GetMapToFloor()->GetIDPath());
        sheets.push_back(&sheet);
        pillars.push_back(pillar);
    }
    for (int i = 0; i < Components; ++i) {
        const std::size_t storey = static_cast<std::size_t>(i) * sheets.size() / static_cast<std::size_t>(Components);
        TCaBluePrint& sheet = *sheets[storey];
        TCaBluePrintComponent* instance = pillars[storey]->AddNewInstance();
        instance->SetOwner(project.GetBluePrintComponentList());
        project.GetBluePrintComponentList()->Add(instance);
        instance->SetBluePrintIDPath(sheet.GetIDPath());
        const double x = OffsetX + (i % 50) * 3000.0;
        const double y = (i / 50 % 50) * 3000.0;
        kvld::bench::DrawShape(sheet, *instance, kvld::GraphicClassOf<TCaShapeArea>(),
                               {{x, y}, {x + 500, y}, {x + 500, y + 500}, {x, y + 500}});
        TCaBusiMediator::CreateFloorComponents(&project, &sheet, instance);
    }
    return document;
}

int ShapeCount(TCaProject& Project)
{
    int count = 0;
    TCaBluePrintList* sheets = Project.GetBluePrintList();
    for (int i = 0; i < sheets->GetCount(); ++i)
        count += sheets->EntryAt(i)->GetShapeList()->GetCount();
    return count;
}

void BM_MergeDrawnProject(benchmark::State& State)
{
    const int components = static_cast<int>(State.range(0));
    kvld::RegisterDigitizerParamClasses();
    RegisterSheetSteelShapeClasses();
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "kvld_merge_bench";
    int merged = 0;
    for (auto _ : State) {
        State.PauseTiming();
        std::unique_ptr<TCaDocument> target = MakeDrawnProject(components, 0, folder / "target");
        std::unique_ptr<TCaDocument> source = MakeDrawnProject(components, 1500, folder / "source");
        TCaImageMediator mediator;
        kvld::TMergeMediator drawing{mediator};
        TCaMergeProject merge(std::make_unique<kvld::test::merge::TAllSheetsGuide>());
        merge.SetImageMediator(&drawing);
        merge.SetDocuments(target.get(), source.get());
        State.ResumeTiming();
        benchmark::DoNotOptimize(merge.Execute());
        State.PauseTiming();
        merged = ShapeCount(*target->GetProject());
        target.reset();
        source.reset();
        State.ResumeTiming();
    }
    // Every source pillar arrived beside the target's own.
    State.counters["shapes"] = merged;
    if (merged != 2 * components)
        State.SkipWithError("not every pillar arrived");
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    State.SetComplexityN(components);
}

} // namespace

BENCHMARK(BM_MergeProject)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_MergeDrawnProject)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond)->Complexity();
