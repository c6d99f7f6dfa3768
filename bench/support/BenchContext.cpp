// Every benchmark program runs in one application context. It is made in main(),
// not as a static object: start-up registers classes from tables that other
// translation units fill during static initialisation, in an order the linker
// chooses. Benchmarks themselves are registered statically (BENCHMARK and
// RegisterBenchmark during initialisation), before main() runs.
#include "BusiModel/Project/kvldAppContext.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    const kvld::TAppContext context;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
