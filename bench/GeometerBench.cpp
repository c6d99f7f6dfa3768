// Cost of the hot plan-geometry tests against the vertex count of the polygon:
// point location and segment crossing, 1,000,000 calls on regular polygons of 4,
// 64 and 1024 vertices (radius 5 m), queries spread over the polygon's box.
#include "BusiModel/Geometry/unCaFuncGeometer.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <numbers>

namespace {
// Times four plane-geometry predicates on inputs built before the timed loop, so trigonometry and
// number generation stay out of the measurement. Each benchmark walks the same fixed table of
// points with a wrapping index and passes the result to DoNotOptimize, which keeps the call from
// being dropped as unused. The two polygon benchmarks also report a rate scaled by the vertex
// count, so their sizes can be compared per edge.
constexpr double kRadius = 5000;
// Must stay a power of two: the loops wrap their index with & (kQueryCount - 1), so 1023 + 1
// becomes 0.
constexpr int kQueryCount = 1024;
constexpr std::int64_t kCalls = 1000000;

// Vertices run counter-clockwise from (kRadius, 0) and the first is not repeated at the end; N = 4
// gives a diamond with corners on the axes.
TArrayGPointF RegularPolygon(int N)
{
    TArrayGPointF poly;
    poly.reserve(N);
    for (int i = 0; i < N; ++i) {
        const double a = 2 * std::numbers::pi * i / N;
        poly.push_back({kRadius * std::cos(a), kRadius * std::sin(a)});
    }
    return poly;
}

// A fixed pseudo-random spread, the same on every run.
TArrayGPointF QueryPoints()
{
    TArrayGPointF pts;
    pts.reserve(kQueryCount);
    std::uint64_t s = 0x9E3779B97F4A7C15ull;
    const auto next = [&s] {
        // Unsigned overflow wraps modulo 2^64, which this generator relies on.
        s = s * 6364136223846793005ull + 1442695040888963407ull;
        // Dropping 11 bits leaves 53, which a double holds exactly, so the quotient lies in [0,
        // 1).
        return static_cast<double>(s >> 11) / static_cast<double>(1ull << 53);
    };
    for (int i = 0; i < kQueryCount; ++i)
        pts.push_back({(next() * 2 - 1) * 1.2 * kRadius, (next() * 2 - 1) * 1.2 * kRadius});
    return pts;
}

// Call after the timed loop, when iterations() holds the final count.
void SetRates(benchmark::State& State, int N)
{
    State.SetItemsProcessed(State.iterations());
    State.counters["edges"] = N;
    State.counters["edge tests/s"] =
        benchmark::Counter(static_cast<double>(State.iterations()) * N, benchmark::Counter::kIsRate);
}

void BM_PointInPolygon(benchmark::State& State)
{
    const int n = static_cast<int>(State.range(0));
    const TArrayGPointF poly = RegularPolygon(n);
    const TArrayGPointF pts = QueryPoints();
    int i = 0;
    for (auto _ : State) {
        benchmark::DoNotOptimize(PointInPolygon(poly.data(), n, pts[i], 0, 0));
        i = (i + 1) & (kQueryCount - 1);
    }
    SetRates(State, n);
}

// A segment against every edge of the polygon (the closing edge included).
void BM_SegmentEnterPolygon(benchmark::State& State)
{
    const int n = static_cast<int>(State.range(0));
    const TArrayGPointF poly = RegularPolygon(n);
    const TArrayGPointF pts = QueryPoints();
    int i = 0;
    for (auto _ : State) {
        const GLineSeg seg{pts[i], pts[(i + 1) & (kQueryCount - 1)]};
        benchmark::DoNotOptimize(IsSegmentEnterPolygon(seg, poly, 0, 0));
        i = (i + 1) & (kQueryCount - 1);
    }
    SetRates(State, n);
}

// The crossing tests of one segment pair.
void BM_SegmentsCross(benchmark::State& State)
{
    const TArrayGPointF pts = QueryPoints();
    int i = 0;
    for (auto _ : State) {
        const GLineSeg a{pts[i], pts[(i + 1) & (kQueryCount - 1)]};
        // Starts two points on, so the segments share no table entry; at i = 1022 they use 1022,
        // 1023 and 0, 1.
        const GLineSeg b{pts[(i + 2) & (kQueryCount - 1)], pts[(i + 3) & (kQueryCount - 1)]};
        benchmark::DoNotOptimize(IsSegmentsCross(a, b, 0, 0));
        i = (i + 1) & (kQueryCount - 1);
    }
    State.SetItemsProcessed(State.iterations());
}

void BM_SegmentsCrossPoint(benchmark::State& State)
{
    const TArrayGPointF pts = QueryPoints();
    int i = 0;
    GPointF out;
    for (auto _ : State) {
        const GLineSeg a{pts[i], pts[(i + 1) & (kQueryCount - 1)]};
        const GLineSeg b{pts[(i + 2) & (kQueryCount - 1)], pts[(i + 3) & (kQueryCount - 1)]};
        benchmark::DoNotOptimize(GetSegmentsCrossPoint(a, b, out, 0, 0));
        i = (i + 1) & (kQueryCount - 1);
    }
    State.SetItemsProcessed(State.iterations());
}
} // namespace

// The fixed iteration count gives every size the same sequence of queries.
BENCHMARK(BM_PointInPolygon)->Arg(4)->Arg(64)->Arg(1024)->Iterations(kCalls)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_SegmentEnterPolygon)->Arg(4)->Arg(64)->Arg(1024)->Iterations(kCalls)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_SegmentsCross)->Iterations(kCalls);
BENCHMARK(BM_SegmentsCrossPoint)->Iterations(kCalls);

