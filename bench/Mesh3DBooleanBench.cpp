// The 3D view's boolean operation: a box less (and meeting) a sloped side
// prism, the operation of a beam whose top slopes, for prisms whose profile
// has 4 to 256 corners, and the intersection of two offset unit cubes.
#include "BusiModel/View3D/kvldScene3D.h"
#include "BusiModel/View3D/unCa3DObjectBoolOper.h"
#include "BusiModel/View3D/unCaCustom3DHedraSolid.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

namespace {

kvld::TSceneMesh Prism(const TArrayPoint3D& Top, double Thickness)
{
    kvld::TSceneMesh mesh;
    TCaCustom3DHedraSolid solid;
    solid.BuildPrism(Top, mesh, Thickness);
    return mesh;
}

// A convex ring of Corners points round (0, 0), radius 0.8, at height 1.
TArrayPoint3D Ring(int Corners)
{
    TArrayPoint3D ring;
    for (int i = 0; i < Corners; ++i) {
        const double t = 2 * std::numbers::pi * i / Corners;
        ring.push_back({0.8 * std::cos(t), 0.8 * std::sin(t), 1});
    }
    return ring;
}

void BM_BoxAndPrism(benchmark::State& State, std::int32_t Operation)
{
    const auto corners = static_cast<int>(State.range(0));
    const kvld::TSceneMesh box = Prism({{-1, -1, 0.5}, {1, -1, 0.5}, {1, 1, 0.5}, {-1, 1, 0.5}}, 1);
    const kvld::TSceneMesh prism = Prism(Ring(corners), 2);
    std::int64_t triangles = 0;
    for (auto _ : State) {
        kvld::TSceneMesh out;
        benchmark::DoNotOptimize(kvld::MeshBoolean(box, prism, Operation, out));
        triangles = static_cast<std::int64_t>(out.Triangles.size());
    }
    State.counters["operand_triangles"] = static_cast<double>(box.Triangles.size() + prism.Triangles.size());
    State.counters["result_triangles"] = static_cast<double>(triangles);
}

void BM_Subtraction(benchmark::State& State) { BM_BoxAndPrism(State, TCa3DObjectBoolOper::kSubtraction); }
void BM_Intersection(benchmark::State& State) { BM_BoxAndPrism(State, TCa3DObjectBoolOper::kIntersection); }

void BM_OffsetCubes(benchmark::State& State)
{
    const kvld::TSceneMesh a = Prism({{0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}}, 1);
    const kvld::TSceneMesh b = Prism({{0.5, 0.5, 1.5}, {1.5, 0.5, 1.5}, {1.5, 1.5, 1.5}, {0.5, 1.5, 1.5}}, 1);
    for (auto _ : State) {
        kvld::TSceneMesh out;
        benchmark::DoNotOptimize(kvld::MeshBoolean(a, b, TCa3DObjectBoolOper::kIntersection, out));
    }
}

} // namespace

BENCHMARK(BM_Subtraction)->RangeMultiplier(4)->Range(4, 256)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Intersection)->RangeMultiplier(4)->Range(4, 256)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OffsetCubes)->Unit(benchmark::kMillisecond);
