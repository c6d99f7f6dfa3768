// Cost of the 2D boolean operations through the manager against the clipping
// library alone on the same integer paths, in four plan scenes:
//   pillar_beam   a 6 m beam (2 outline points per m) and one 500 x 500 pillar: 4 + 4 points
//   slab_pillars  a 60 x 40 m slab with 40 openings (164 points) against 600 pillars (2,400 points)
//   walls_rooms   300 walls (1,200 points) against 300 room rectangles (1,200 points)
//   circles       a 4,096-point circle with 16 holes of 128 points (6,144 points) against
//                 the same shape shifted by (3 m, 2 m)
// Each benchmark runs one operation on one scene; every iteration times a batch
// of calls of the manager's Execute (the iteration time; counter "manager_us"
// per call) and a batch of the library's Execute into a polygon tree on the
// paths the adapter builds (counter "clipper_us" per call), in turns, so that
// "ratio" = manager time / library time comes from one run on the same machine
// state. Times are the thread's CPU time, which other work on a busy machine does
// not lengthen; a batch (about 2 ms of the library) is long enough for the
// clock's resolution. Before timing, the areas and loop counts of both are
// compared; a mismatch stops the benchmark with an error.
#include "BusiModel/Geometry/unCa2DBoolOperAdapter.h"
#include "BusiModel/Geometry/unCa2DBoolOperManage.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <string>
#include <time.h>

namespace {

double CpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void FillRect(unCaMultiPolygon::TBoLoop& Loop, double X0, double Y0, double X1, double Y1)
{
    Loop.AddPoint(X0, Y0);
    Loop.AddPoint(X1, Y0);
    Loop.AddPoint(X1, Y1);
    Loop.AddPoint(X0, Y1);
}

void AddRect(TCaMultiPolygonList& List, double X0, double Y0, double X1, double Y1)
{
    FillRect(List.AddNew().GetOuterLoop(), X0, Y0, X1, Y1);
}

void FillCircle(unCaMultiPolygon::TBoLoop& Loop, double CX, double CY, double R, int N)
{
    Loop.Reserve(N);
    for (int i = 0; i < N; ++i) {
        const double a = 2 * std::numbers::pi * i / N;
        Loop.AddPoint(CX + R * std::cos(a), CY + R * std::sin(a));
    }
}

struct TScene {
    TCaMultiPolygonList FA;
    TCaMultiPolygonList FB;
    // A list of one polygon is passed as that polygon, as callers do.
    TObject* OperandA() { return FA.GetCount() == 1 ? static_cast<TObject*>(FA.GetPolygon(0)) : &FA; }
    TObject* OperandB() { return FB.GetCount() == 1 ? static_cast<TObject*>(FB.GetPolygon(0)) : &FB; }
};

void PillarBeam(TScene& S)
{
    AddRect(S.FA, 0, 0, 6000, 300);
    AddRect(S.FB, -100, -100, 400, 400);
}

void SlabPillars(TScene& S)
{
    TCaMultiPolygon& slab = S.FA.AddNew();
    FillRect(slab.GetOuterLoop(), 0, 0, 60000, 40000);
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 5; ++j)
            FillRect(slab.AddInnerLoop(), 3000 + i * 7200, 3000 + j * 7600, 4500 + i * 7200, 5000 + j * 7600);
    for (int i = 0; i < 30; ++i)
        for (int j = 0; j < 20; ++j)
            AddRect(S.FB, 750 + i * 2000, 750 + j * 2000, 1250 + i * 2000, 1250 + j * 2000);
}

void WallsRooms(TScene& S)
{
    // 15 rows and 10 columns of 6 m walls in each direction, 200 thick, meeting
    // end to end and crossing.
    for (int i = 0; i < 10; ++i)
        for (int j = 0; j < 15; ++j) {
            AddRect(S.FA, i * 6000, j * 4000 - 100, (i + 1) * 6000, j * 4000 + 100);
            AddRect(S.FA, j * 4000 - 100, i * 6000, j * 4000 + 100, (i + 1) * 6000);
        }
    for (int i = 0; i < 20; ++i)
        for (int j = 0; j < 15; ++j)
            AddRect(S.FB, 500 + i * 3000, 500 + j * 4000, 3300 + i * 3000, 3800 + j * 4000);
}

void Circles(TScene& S)
{
    for (int k = 0; k < 2; ++k) {
        const double dx = k * 3000;
        const double dy = k * 2000;
        TCaMultiPolygon& polygon = (k == 0 ? S.FA : S.FB).AddNew();
        FillCircle(polygon.GetOuterLoop(), dx, dy, 10000, 4096);
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j)
                FillCircle(polygon.AddInnerLoop(), dx - 6000 + i * 4000, dy - 6000 + j * 4000, 1200, 128);
    }
}

// The library alone: the same paths, options and fill rules as the adapter.
struct TRawClipper {
    ClipperLib::Paths FA;
    ClipperLib::Paths FB;
    ClipperLib::Clipper FClipper{TCa2DBoolOperAdapter::kClipperOptions};
    ClipperLib::PolyTree FTree;

    // The tree's area and loop count (the outer contours and their holes),
    // summed over the clip types, all on the paths added once (a split runs an
    // intersection and a difference on the same paths, as the adapter does).
    void Run(std::initializer_list<ClipperLib::ClipType> Types, double& Area, int& Loops)
    {
        FClipper.AddPaths(FA, ClipperLib::ptSubject, true);
        FClipper.AddPaths(FB, ClipperLib::ptClip, true);
        for (const ClipperLib::ClipType type : Types) {
            FClipper.Execute(type, FTree, TCa2DBoolOperAdapter::kFillType, TCa2DBoolOperAdapter::kFillType);
            for (const ClipperLib::PolyNode* node = FTree.GetFirst(); node; node = node->GetNext()) {
                Area += ClipperLib::Area(node->Contour);
                ++Loops;
            }
            FTree.Clear();
        }
        FClipper.Clear();
    }
};

int LoopCount(const TCaMultiPolygonList& List)
{
    int loops = 0;
    for (int i = 0; i < List.GetCount(); ++i)
        loops += 1 + List.GetPolygon(i)->GetInnerLoopCount();
    return loops;
}

void BM_Boolean(benchmark::State& State, void (*Build)(TScene&), std::uint8_t Operation)
{
    TScene scene;
    Build(scene);
    TRawClipper raw;
    TCa2DBoolOperAdapter::ToPaths(scene.OperandA(), raw.FA);
    TCa2DBoolOperAdapter::ToPaths(scene.OperandB(), raw.FB);
    TCa2DBoolOperManage& manage = Get2DBoolOperManage();
    const auto runRaw = [&](double& Area, int& Loops) {
        switch (Operation) {
        case TCa2DBoolOperManage::opUnion: raw.Run({ClipperLib::ctUnion}, Area, Loops); break;
        case TCa2DBoolOperManage::opIntersection: raw.Run({ClipperLib::ctIntersection}, Area, Loops); break;
        case TCa2DBoolOperManage::opDifference: raw.Run({ClipperLib::ctDifference}, Area, Loops); break;
        default: raw.Run({ClipperLib::ctIntersection, ClipperLib::ctDifference}, Area, Loops); break;
        }
    };

    double rawArea = 0;
    int rawLoops = 0;
    runRaw(rawArea, rawLoops);
    const double area = manage.Execute(Operation, scene.OperandA(), scene.OperandB());
    const int loops = LoopCount(*manage.GetResult()) + LoopCount(*manage.GetInsidePart()) +
                      LoopCount(*manage.GetOutsidePart());
    if (std::fabs(area - rawArea) > 1e-6 * std::fmax(1, rawArea) || loops != rawLoops) {
        State.SkipWithError(("manager " + std::to_string(area) + " mm2 in " + std::to_string(loops) +
                             " loops, library " + std::to_string(rawArea) + " mm2 in " +
                             std::to_string(rawLoops) + " loops")
                                .c_str());
        return;
    }

    const auto runManager = [&] {
        benchmark::DoNotOptimize(manage.Execute(Operation, scene.OperandA(), scene.OperandB()));
    };
    const auto runLibrary = [&] {
        double a = 0;
        int l = 0;
        runRaw(a, l);
        benchmark::DoNotOptimize(a);
    };
    const double once = CpuSeconds();
    runLibrary();
    const int batch = static_cast<int>(std::clamp(2e-3 / std::max(CpuSeconds() - once, 1e-9), 1.0, 1000.0));
    const auto timeBatch = [batch](const auto& Run) {
        const double start = CpuSeconds();
        for (int i = 0; i < batch; ++i)
            Run();
        return CpuSeconds() - start;
    };

    double managerTime = 0;
    double rawTime = 0;
    bool managerFirst = true;
    for (auto _ : State) {
        double m = 0;
        if (managerFirst) {
            m = timeBatch(runManager);
            rawTime += timeBatch(runLibrary);
        } else {
            rawTime += timeBatch(runLibrary);
            m = timeBatch(runManager);
        }
        managerFirst = !managerFirst;
        managerTime += m;
        State.SetIterationTime(m);
    }
    const double calls = static_cast<double>(State.iterations()) * batch;
    State.counters["manager_us"] = managerTime / calls * 1e6;
    State.counters["clipper_us"] = rawTime / calls * 1e6;
    State.counters["ratio"] = managerTime / rawTime;
    State.counters["loops"] = loops;
}

void Register(const char* Scene, void (*Build)(TScene&))
{
    static const std::pair<const char*, std::uint8_t> operations[] = {
        {"union", TCa2DBoolOperManage::opUnion},
        {"intersection", TCa2DBoolOperManage::opIntersection},
        {"difference", TCa2DBoolOperManage::opDifference},
        {"split", TCa2DBoolOperManage::opSplit},
    };
    for (const auto& [name, operation] : operations)
        benchmark::RegisterBenchmark((std::string("BM_Boolean/") + Scene + "/" + name).c_str(), BM_Boolean, Build,
                                     operation)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->MinTime(0.5);
}

[[maybe_unused]] const bool kRegistered = [] {
    Register("pillar_beam", PillarBeam);
    Register("slab_pillars", SlabPillars);
    Register("walls_rooms", WallsRooms);
    Register("circles", Circles);
    return true;
}();

} // namespace
