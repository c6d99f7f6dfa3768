// Cost of the floor texts and floor lists against the number of floors: range
// expansion and overlap of one standard-floor range of 4, 32 and 256 storeys;
// bottom elevations of a component floor list of 4, 32 and 256 single floors
// (half as many below ground); cutting and exploding one building range of 4,
// 32 and 256 storeys at a sheet boundary every four storeys.
#include "BusiModel/Foundation/unCaCustomStrings.h"
#include "BusiModel/Project/unCaFloor.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BusiModel/Project/unCaFloorRangeSplit.h"
#include "BusiModel/Floors/unCaFloorText.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

std::string Span(int First, int Last) { return std::to_string(First) + "-" + std::to_string(Last); }

void BM_ExpandFloorRange(benchmark::State& State)
{
    const std::string range = Span(2, 1 + static_cast<int>(State.range(0)));
    TStringList floors;
    for (auto _ : State) {
        ExpandFloorRange(range, floors);
        benchmark::DoNotOptimize(floors.Count());
    }
}
BENCHMARK(BM_ExpandFloorRange)->Arg(4)->Arg(32)->Arg(256);

void BM_FloorRangesOverlap(benchmark::State& State)
{
    const int n = static_cast<int>(State.range(0));
    const std::string a = Span(2, 1 + n);
    const std::string b = std::to_string(1 + n) + ",B2-B1";
    for (auto _ : State)
        benchmark::DoNotOptimize(FloorRangesOverlap(a, b));
}
BENCHMARK(BM_FloorRangesOverlap)->Arg(4)->Arg(32)->Arg(256);

void BM_CalcBotElevations(benchmark::State& State)
{
    const int n = static_cast<int>(State.range(0));
    auto list = kvld::MakeObject<TCaFloorList>();
    for (int i = n / 2 - 1; i >= -n / 2; --i) {
        TCaFloor* floor = list->AddNewFloor();
        floor->SetFloorNo(NumberTextToFloorNo(std::to_string(i < 0 ? i : i + 1)));
        floor->SetHeight(3000);
        floor->SetFloorType(i == 0 ? "首层" : "");
    }
    for (auto _ : State)
        list->CalcBotElevations();
}
BENCHMARK(BM_CalcBotElevations)->Arg(4)->Arg(32)->Arg(256);

void BM_SplitAndExplodeFloorRanges(benchmark::State& State)
{
    const int n = static_cast<int>(State.range(0));
    TStringList boundaries;
    for (int first = 2; first + 3 <= n + 1; first += 4)
        boundaries.Add(Span(first, first + 3));
    TStringList ranges;
    for (auto _ : State) {
        ranges.Clear();
        ranges.Add("1");
        ranges.Add(Span(2, n + 1));
        SplitAndExplodeFloorRanges(ranges, boundaries);
        benchmark::DoNotOptimize(ranges.Count());
    }
}
BENCHMARK(BM_SplitAndExplodeFloorRanges)->Arg(4)->Arg(32)->Arg(256);

void BM_SortFloorNumberList(benchmark::State& State)
{
    const int n = static_cast<int>(State.range(0));
    TStringList descending;
    for (int k = 0; k < n; ++k)
        descending.Add(std::to_string(999 - k % 1998));
    TStringList numbers;
    for (auto _ : State) {
        State.PauseTiming();
        numbers.Assign(descending);
        State.ResumeTiming();
        SortFloorNumberList(numbers);
        benchmark::DoNotOptimize(numbers.Count());
    }
    State.SetComplexityN(n);
}
BENCHMARK(BM_SortFloorNumberList)->Arg(256)->Arg(1998)->Arg(19980)->Complexity();

} // namespace

