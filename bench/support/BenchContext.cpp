// Every benchmark program runs in one application context. It is made in main(),
// not as a static object: start-up registers classes from tables that other
// translation units fill during static initialisation, in an order the linker
// chooses. Benchmarks themselves are registered statically (BENCHMARK and
// RegisterBenchmark during initialisation), before main() runs.
#include "BenchContext.h"

#include "BusiModel/Project/kvldAppContext.h"

#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

namespace {

std::vector<std::function<void()>>& Releases()
{
    static std::vector<std::function<void()>> releases;
    return releases;
}

// Frees what the benchmarks kept, last handed in first, before the context ends.
void ReleaseAll()
{
    auto& releases = Releases();
    while (!releases.empty()) {
        const auto release = std::move(releases.back());
        releases.pop_back();
        release();
    }
}

} // namespace

void kvld::bench::AtContextEnd(std::function<void()> Release) { Releases().push_back(std::move(Release)); }

int main(int argc, char** argv)
{
    const kvld::TAppContext context;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    ReleaseAll();
    benchmark::Shutdown();
    return 0;
}
