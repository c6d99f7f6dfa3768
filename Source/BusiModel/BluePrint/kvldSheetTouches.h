#pragma once
// The whole recalculation links the touching plan shapes of each floor
// (TCaBluePrint::Recalculate, sheet by sheet). Whether two shapes touch is a
// question of their geometry alone, and the shapes of one floor meet only one
// another, so the floors' questions are worked out first, each floor on a
// worker thread while the model stands still; the sheets are then recalculated
// in their order on the calling thread as before, each taking the answers of
// its floor. Every link, change notice, warning and undo record is made there,
// in the order a recalculation on one thread makes them.
//
// The floors of the foundation and of the storey on it are left to the
// sheets' own questions: linking the footings to the pillars works elevations
// out, which may change their outlines.
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

class TCaBluePrint;
class TCaDigitizerShape;

namespace kvld {

// The threads the whole recalculation works the floors' touches out on: 0
// (the default) as many as the processors this process may run on, 1 none,
// every sheet asking its own questions as it always did.
void SetRecalculationThreads(int Threads);
int RecalculationThreads();

// The shapes of a sheet's same-floor group that take part in the links, as
// Recalculate gathers them; OwnOnly for a sheet without a floor name, whose
// shapes meet one another only.
struct TFloorShapes {
    std::vector<TCaDigitizerShape*> Shapes;
    bool OwnOnly = false;
};
TFloorShapes IntersectionShapesOf(TCaBluePrint& Sheet);

// A floor's answers: for each shape its candidates (TouchCandidates) and for
// each candidate whether the two share a floor and touch.
struct TFloorTouches {
    TFloorShapes Floor;
    std::vector<std::vector<std::size_t>> Candidates;
    std::vector<std::vector<char>> Touching;
};
TFloorTouches WorkOutFloorTouches(TFloorShapes Floor);

// Whether the sheet maps the floor of the foundation or of the storey on it,
// whose footings and pillars its recalculation links.
bool MapsFoundationFloors(TCaBluePrint& Sheet);

// What one worked-out run did (for the benchmark and the tests).
struct TSheetTouchesRun {
    int Threads = 0;          // worker threads used; 0 when none ran
    std::size_t Floors = 0;   // floors worked out on them
    std::size_t Answered = 0; // sheets that took worked-out answers
};

// While it lasts, the sheets' Recalculate take the worked-out answers of
// their floor. Made on the thread that owns the model, for the sheets in the
// order they are recalculated; OnFloorDone(Done, Floors) runs on that thread
// as each floor is worked out. With Threads below 2 nothing is worked out.
class TWorkedOutSheetTouches {
public:
    TWorkedOutSheetTouches(const std::vector<TCaBluePrint*>& Sheets, int Threads,
                           const std::function<void(std::size_t Done, std::size_t Floors)>& OnFloorDone = {});
    ~TWorkedOutSheetTouches();
    TWorkedOutSheetTouches(const TWorkedOutSheetTouches&) = delete;
    TWorkedOutSheetTouches& operator=(const TWorkedOutSheetTouches&) = delete;

    // The answers for the sheet when they were worked out for exactly these
    // shapes; nullptr otherwise (the sheet asks its own questions then).
    static const TFloorTouches* For(TCaBluePrint& Sheet, const TFloorShapes& Floor);

private:
    struct TData;
    std::unique_ptr<TData> FData;
    TWorkedOutSheetTouches* FFormer;
};

// What the last TWorkedOutSheetTouches did, once it ended.
TSheetTouchesRun LastSheetTouchesRun();

} // namespace kvld
