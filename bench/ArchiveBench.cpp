// Packing a project folder into one archive and unpacking it again: 2,000
// files of 2 KiB in 40 sub-folders (about 4 MB), and 200 files for the
// growth with the number of files.
#include "Platform/Core/unZipper.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

struct TBenchFolder {
    explicit TBenchFolder(int Files)
    {
        FRoot = fs::temp_directory_path() / ("kvld-archive-bench-" + std::to_string(::getpid()) + "-" +
                                             std::to_string(Files));
        const std::string content(2048, 'x');
        for (int i = 0; i < Files; ++i) {
            const fs::path folder = FRoot / "工程" / ("子目录" + std::to_string(i % 40));
            fs::create_directories(folder);
            std::ofstream(folder / ("构件" + std::to_string(i) + ".xml")) << content << i;
        }
    }
    ~TBenchFolder()
    {
        std::error_code ec;
        fs::remove_all(FRoot, ec);
    }
    fs::path FRoot;
};

void BM_ZipProjectFolder(benchmark::State& State)
{
    const TBenchFolder folder(static_cast<int>(State.range(0)));
    TZipper zipper;
    for (auto _ : State)
        benchmark::DoNotOptimize(zipper.Zip(folder.FRoot / "a.KVL", folder.FRoot / "工程"));
    State.SetItemsProcessed(State.iterations() * State.range(0));
}
BENCHMARK(BM_ZipProjectFolder)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_UnzipProjectFolder(benchmark::State& State)
{
    const TBenchFolder folder(static_cast<int>(State.range(0)));
    TZipper zipper;
    zipper.Zip(folder.FRoot / "a.KVL", folder.FRoot / "工程");
    for (auto _ : State)
        benchmark::DoNotOptimize(zipper.Unzip(folder.FRoot / "a.KVL", folder.FRoot / "解压"));
    State.SetItemsProcessed(State.iterations() * State.range(0));
}
BENCHMARK(BM_UnzipProjectFolder)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace
