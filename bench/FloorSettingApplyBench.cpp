// Cost of "应用" of the floor settings window: the floors-and-drawings
// frame's logic (kvld::TBluePrintFloorSetting) bound to a project of S
// storeys above the foundation storey and D drawings holding N placed beams
// (N / D per drawing, each its own sheet component of one definition), its
// working copies loaded, then ApplyToProject timed: the storeys, drawings,
// material lists and the three steel tables written back and saved, the
// working copies loaded again, the inherited parameters of every definition
// refreshed, the drawing components mapped to the floors again and the
// calculation settings saved.
//
// And the comparison of two equal drawing files of M MiB that the frame's
// commit runs before it copies a file over an existing one
// (SameFileContents, block by block in 64 MiB blocks).
//
// Measured with the ci preset (-O2; processor time, shared machine of 15
// cores under a load of about 32):
//   S = 30, D = 40, N = 10,000 (32 storeys after the added one):  956 ms an apply
//   M = 200 (both files in the page cache):  291 ms a comparison (1.3 GiB/s read)
#include "BusiModel/AxisNet/kvldAxisNetClasses.h"
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/Geometry/unCaDigitizerPoint.h"
#include "BusiModel/LineArea/unCaShapeLineArea.h"
#include "BusiModel/Params/unCaDigitizerParam.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaBuildingFloor.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Shapes/unCaShapeGraphic.h"
#include "BusiModel/Shapes/unCaShapeList.h"
#include "Forms/Settings/kvldBluePrint_FloorSetting.h"
#include "Library/Files/kvldFileFunc.h"
#include "Platform/Core/kvldNotifier.h"
#include "support/DrawnKinds.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A folder of its own under the temporary folder, removed at the end.
struct TScratchFolder {
    fs::path FPath;
    TScratchFolder()
    {
        std::string name = (fs::temp_directory_path() / "kvld-floorapply-XXXXXX").string();
        if (::mkdtemp(name.data()))
            FPath = name;
    }
    TScratchFolder(const TScratchFolder&) = delete;
    TScratchFolder& operator=(const TScratchFolder&) = delete;
    ~TScratchFolder()
    {
        std::error_code error;
        if (!FPath.empty())
            fs::remove_all(FPath, error);
    }
};

constexpr double kPitch = 4000;
constexpr int kBeamsInRow = 25;

// The project with its storeys, drawings and beams, in a folder of its own.
struct TApplyScene {
    TScratchFolder FFolder;
    TCaDocument& FDocument = kvld::AppContext()->NewDocument();
    TCaProject& FProject = *FDocument.GetProject();
    int FShapes = 0;

    TApplyScene(int Storeys, int Drawings, int Beams)
    {
        FDocument.SetFolder((FFolder.FPath / "").string());
        FProject.CreateDefaultFloors();
        kvld::bench::AddStoreys(FProject, Storeys);
        TCaComponentSet* beam = kvld::bench::Define(FProject, kvld::bench::kDrawnBeam);
        TCaFloorList* floors = FProject.GetFloorList();
        const auto* band = kvld::GraphicClassOf<TCaShapeLineArea>();
        for (int d = 0; d < Drawings; ++d) {
            TCaBaseFloor& floor = *floors->FloorAt(1 + d % Storeys);
            TCaBluePrint& sheet = kvld::bench::NewFloorSheet(FProject, floor);
            sheet.SetName("图纸" + std::to_string(d + 1));
            const int count = Beams / Drawings + (d < Beams % Drawings ? 1 : 0);
            for (int b = 0; b < count; ++b) {
                const double x = (b % kBeamsInRow) * kPitch;
                const double y = (b / kBeamsInRow) * kPitch;
                kvld::bench::DrawShape(sheet, *kvld::bench::PlaceOnFloor(FProject, *beam, floor), band,
                                       {{x, y}, {x + 3000, y}}, 300);
            }
            FShapes += sheet.GetShapeList()->GetCount();
        }
    }
    TApplyScene(const TApplyScene&) = delete;
    TApplyScene& operator=(const TApplyScene&) = delete;
    ~TApplyScene() { kvld::AppContext()->CloseDocument(); }
};

void BM_ApplyFloorSettings(benchmark::State& State)
{
    kvld::RegisterDigitizerParamClasses();
    kvld::RegisterAxisNetClasses();
    kvld::TRecordingNotifier messages;
    kvld::SetNotifier(&messages);
    const int storeys = static_cast<int>(State.range(0));
    const int drawings = static_cast<int>(State.range(1));
    const int beams = static_cast<int>(State.range(2));
    int shapes = 0;
    int storeysAfter = 0;
    for (auto _ : State) {
        State.PauseTiming();
        TApplyScene scene(storeys, drawings, beams);
        shapes = scene.FShapes;
        kvld::TBluePrintFloorSetting frame;
        if (!frame.LoadProject(&scene.FProject))
            State.SkipWithError("the frame took no project");
        frame.FloorPage().AddFloor();
        frame.SetHaveModify(true);
        State.ResumeTiming();
        const bool applied = frame.ApplyToProject();
        State.PauseTiming();
        if (!applied)
            State.SkipWithError("the apply was refused");
        storeysAfter = scene.FProject.GetBuildingFloorList()->GetCount();
        frame.Unbind();
        State.ResumeTiming();
    }
    kvld::SetNotifier(nullptr);
    State.counters["storeys"] = storeysAfter;
    State.counters["drawings"] = drawings;
    State.counters["shapes"] = shapes;
    if (shapes != beams)
        State.SkipWithError("the drawings lack their shapes");
}
BENCHMARK(BM_ApplyFloorSettings)->Args({30, 40, 10000})->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_SameFileContents(benchmark::State& State)
{
    const auto mebibytes = static_cast<std::size_t>(State.range(0));
    TScratchFolder folder;
    const fs::path first = folder.FPath / "甲.dwg";
    const fs::path second = folder.FPath / "乙.dwg";
    {
        std::vector<char> block(1 << 20);
        for (std::size_t i = 0; i < block.size(); ++i)
            block[i] = static_cast<char>(i * 31 % 251);
        std::ofstream a(first, std::ios::binary), b(second, std::ios::binary);
        for (std::size_t i = 0; i < mebibytes; ++i) {
            a.write(block.data(), static_cast<std::streamsize>(block.size()));
            b.write(block.data(), static_cast<std::streamsize>(block.size()));
        }
    }
    bool same = false;
    for (auto _ : State)
        benchmark::DoNotOptimize(same = SameFileContents(first, second));
    if (!same)
        State.SkipWithError("equal files compared unequal");
    State.SetBytesProcessed(static_cast<std::int64_t>(State.iterations()) * 2 *
                            static_cast<std::int64_t>(mebibytes << 20));
}
BENCHMARK(BM_SameFileContents)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
