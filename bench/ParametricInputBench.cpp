// Parametric input opening an atlas drawing: the DXF read from its file into
// the drawing with its indexes, then the texts of the component's atlas
// filled in. The drawing holds 5,000 entities: 4,999 texts with handles and a
// frame line; the atlas binds 300 parameters and 100 steel entries to texts
// spread over the drawing.
#include "BusiModel/Cad/unCaCadGraphic.h"
#include "BusiModel/Params/unCaManualInputComp.h"
#include "Forms/ShapeEditor/AtlasDrawingScene.h"
#include "Forms/ShapeEditor/kvldParametricInput.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kTexts = 4999;

struct TAtlasScene {
    std::filesystem::path File = std::filesystem::temp_directory_path() /
                                 ("kvld_atlas_bench_" + std::to_string(::getpid()) + ".dxf");
    std::unique_ptr<TCaManualInputComp> Component = kvld::MakeObject<TCaManualInputComp>();

    TAtlasScene()
    {
        std::vector<kvld::test::TAtlasText> texts;
        for (int i = 0; i < kTexts; ++i)
            texts.push_back({static_cast<std::uint64_t>(0x100 + i), i % 2 ? "可编辑" : "说明", "Null",
                             static_cast<double>(i % 100) * 40, static_cast<double>(i / 100) * 20});
        std::ofstream(File, std::ios::binary) << kvld::test::AtlasDrawing(texts);
        TCaBaseAtlas& atlas = *Component->GetAtlas();
        for (int i = 0; i < 300; ++i)
            kvld::test::AddAtlasParam(atlas, ("参数" + std::to_string(i)).c_str(), "120", 0x100 + i * 16);
        for (int i = 0; i < 100; ++i)
            kvld::test::AddAtlasSteel(atlas, ("钢筋" + std::to_string(i)).c_str(), "C10@150",
                                      std::to_string(0x101 + i * 48).c_str());
    }
    ~TAtlasScene()
    {
        std::error_code error;
        std::filesystem::remove(File, error);
    }
};

void BM_OpenAtlasDrawingAndFillTexts(benchmark::State& State)
{
    TAtlasScene scene;
    kvld::TParametricInput input;
    input.SetCurrent(scene.Component.get());
    for (auto _ : State) {
        TCaCadGraphic graphic;
        graphic.LoadFromFile(scene.File);
        input.FillDrawingTexts(&graphic);
        benchmark::DoNotOptimize(graphic.GetDocument().Entities.data());
    }
    State.counters["entities"] = kTexts + 1;
}
BENCHMARK(BM_OpenAtlasDrawingAndFillTexts)->Unit(benchmark::kMillisecond);

} // namespace
