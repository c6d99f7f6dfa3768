// Point lists: reading and writing an outline's XML, and the hit test that runs
// on every cursor move. Sizes: 64 to 16,384 points per list (about 60 bytes per
// point element); each cost grows linearly with the number of points.
#include "BusiModel/Foundation/unCaSAXHandler.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointFactory.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "Platform/Core/kvldStream.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

namespace {

std::unique_ptr<TCaPointList> Outline(int Count)
{
    auto list = kvld::MakeObject<TCaPointList>();
    for (int i = 0; i < Count; ++i)
        list->AddXY(nullptr, 1000 * std::cos(i * 0.01) + i * 0.25, 1000 * std::sin(i * 0.01) - i * 0.5);
    return list;
}

std::string Saved(TCaPointList& List)
{
    kvld::TMemoryStream stream;
    List.SaveToStream(&stream);
    return stream.Text();
}

void BM_SavePointList(benchmark::State& State)
{
    const auto list = Outline(static_cast<int>(State.range(0)));
    for (auto _ : State)
        benchmark::DoNotOptimize(Saved(*list));
    State.SetItemsProcessed(State.iterations() * State.range(0));
}

void BM_ReadPointList(benchmark::State& State)
{
    kvld::RegisterPointClasses();
    const std::string text = Saved(*Outline(static_cast<int>(State.range(0))));
    for (auto _ : State) {
        auto list = kvld::MakeObject<TCaPointList>();
        if (!kvld::ParseXmlBuffer(text, list.get()))
            State.SkipWithError("parse failed");
        benchmark::DoNotOptimize(list->GetCount());
    }
    kvld::UnregisterPointClasses();
    State.SetItemsProcessed(State.iterations() * State.range(0));
    State.SetBytesProcessed(State.iterations() * static_cast<std::int64_t>(text.size()));
}

// A miss: every point is tried.
void BM_FindPointAtMiss(benchmark::State& State)
{
    const auto list = Outline(static_cast<int>(State.range(0)));
    for (auto _ : State)
        benchmark::DoNotOptimize(list->FindPointAt(1e6f, 1e6f, 1));
    State.SetItemsProcessed(State.iterations() * State.range(0));
}

} // namespace

BENCHMARK(BM_SavePointList)->RangeMultiplier(16)->Range(64, 16384);
BENCHMARK(BM_ReadPointList)->RangeMultiplier(16)->Range(64, 16384);
BENCHMARK(BM_FindPointAtMiss)->RangeMultiplier(16)->Range(64, 16384);
