#include "BusiModel/BluePrint/kvldSheetTouches.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Foundation/kvldThreadCaches.h"
#include "Platform/Core/kvldParallelRun.h"
#include "Platform/Core/kvldProcessors.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>
#include <unordered_map>
#include <utility>

namespace kvld {

namespace {

int gThreads = 0;
TSheetTouchesRun gLastRun;
// The answers the sheets take now; made and read on the thread that owns the
// model only.
TWorkedOutSheetTouches* gCurrent = nullptr;

} // namespace

void SetRecalculationThreads(int Threads) { gThreads = std::max(Threads, 0); }

int RecalculationThreads() { return gThreads > 0 ? gThreads : ProcessorsOfThisProcess(); }

TSheetTouchesRun LastSheetTouchesRun() { return gLastRun; }

struct TWorkedOutSheetTouches::TData {
    std::vector<TFloorTouches> Floors;
    std::unordered_map<const TCaBluePrint*, std::size_t> FloorOfSheet;
    TSheetTouchesRun Run;
};

TWorkedOutSheetTouches::TWorkedOutSheetTouches(
    const std::vector<TCaBluePrint*>& Sheets, int Threads,
    const std::function<void(std::size_t Done, std::size_t Floors)>& OnFloorDone)
    : FData(std::make_unique<TData>()), FFormer(gCurrent)
{
    if (Threads < 2)
        return;
    // The floors in the order of their first sheet; the sheets of one floor
    // gather the same shapes.
    std::vector<TFloorShapes> floors;
    for (TCaBluePrint* sheet : Sheets) {
        if (!sheet || MapsFoundationFloors(*sheet))
            continue;
        TFloorShapes floor = IntersectionShapesOf(*sheet);
        const auto same = std::find_if(floors.begin(), floors.end(), [&](const TFloorShapes& Known) {
            return Known.OwnOnly == floor.OwnOnly && Known.Shapes == floor.Shapes;
        });
        FData->FloorOfSheet[sheet] = static_cast<std::size_t>(same - floors.begin());
        if (same == floors.end())
            floors.push_back(std::move(floor));
    }
    if (floors.size() < 2) {
        FData->FloorOfSheet.clear();
        return;
    }
    FData->Floors.resize(floors.size());
    const int threads = static_cast<int>(std::min<std::size_t>(floors.size(), static_cast<std::size_t>(Threads)));
    // A question that fails on a worker fails again where the sheet asks it,
    // after the same links, as on one thread; what the progress raises (the
    // user ended the operation) ends the recalculation here.
    std::atomic<bool> failed{false};
    const std::thread::id caller = std::this_thread::get_id();
    RunInParallel(
        floors.size(), threads,
        [&](std::size_t Floor) {
            try {
                // What a worker caches while it reads stays its own. A worker
                // keeps its tables from floor to floor (the model stands still
                // until every worker has ended): fresh ones for each floor
                // made it find every ID path the long way again. They go when
                // the worker ends, before the model may change.
                if (std::this_thread::get_id() == caller) {
                    const TReadCachesOfThisThread ownCaches;
                    FData->Floors[Floor] = WorkOutFloorTouches(floors[Floor]);
                } else {
                    thread_local std::unique_ptr<TReadCachesOfThisThread> workerCaches;
                    if (!workerCaches)
                        workerCaches = std::make_unique<TReadCachesOfThisThread>();
                    FData->Floors[Floor] = WorkOutFloorTouches(floors[Floor]);
                }
            } catch (...) {
                failed = true;
            }
        },
        [&](std::size_t Done) {
            if (OnFloorDone)
                OnFloorDone(Done, floors.size());
        });
    if (failed) {
        FData->Floors.clear();
        FData->FloorOfSheet.clear();
        return;
    }
    FData->Run.Threads = threads;
    FData->Run.Floors = floors.size();
    gCurrent = this;
}

TWorkedOutSheetTouches::~TWorkedOutSheetTouches()
{
    if (gCurrent == this)
        gCurrent = FFormer;
    gLastRun = FData->Run;
}

const TFloorTouches* TWorkedOutSheetTouches::For(TCaBluePrint& Sheet, const TFloorShapes& Floor)
{
    if (!gCurrent)
        return nullptr;
    TData& data = *gCurrent->FData;
    const auto at = data.FloorOfSheet.find(&Sheet);
    if (at == data.FloorOfSheet.end())
        return nullptr;
    const TFloorTouches& known = data.Floors[at->second];
    if (known.Floor.OwnOnly != Floor.OwnOnly || known.Floor.Shapes != Floor.Shapes)
        return nullptr;
    ++data.Run.Answered;
    return &known;
}

} // namespace kvld
