#pragma once
// The project subsystem's part of the application context: the program-wide
// grade, anchorage and overlap tables, the program-wide steel calculation
// setting list, the main window's message poster, the
// condition name a precision item remembers while it is read and the
// projects whose figures are out of date.
#include "BusiModel/Foundation/kvldFoundationState.h"
#include "BusiModel/Project/unCaProjectObserverIntf.h"

#include <memory>
#include <string>
#include <unordered_set>

class TCaAntiEarthquakeGradeList;
class TCaBaseAnchoringList;
class TCaOverlapList;
class TCaSteelCalcSettingParamList;
class TCaSingleFloorList;
class TCaUpdateProjectDataFactory;

namespace kvld {

class TStoreyComponentFollow;

struct TProjectState {
    TProjectState();
    ~TProjectState();

    // The program-wide tables; none until start-up or a test installs one.
    std::unique_ptr<TCaAntiEarthquakeGradeList> FGradeList;
    std::unique_ptr<TCaBaseAnchoringList> FAnchoringList;
    std::unique_ptr<TCaOverlapList> FOverlapList;
    // For use while no project is open.
    std::unique_ptr<TCaSteelCalcSettingParamList> FSteelCalcSettings;
    // The storeys the pillar table works on; made on first use.
    std::unique_ptr<TCaSingleFloorList> FSingleFloorList;
    TMainFormPoster FMainFormPoster = nullptr;
    // The project data updaters by version; made on first use.
    std::unique_ptr<TCaUpdateProjectDataFactory> FUpdateProjectDataFactory;
    // Read by one precision list at a time.
    std::string FPendingCondName;
    // The undo store's hooks: the open project's component list follows
    // every undo and redo. Installed by start-up.
    std::unique_ptr<TStoreyComponentFollow> FStoreyComponentFollow;
    // The projects changed since their last calculation in full
    // (kvldFiguresUpToDate.h); a project leaves it when freed.
    std::unordered_set<const void*> FOutOfDateFigures;
};

// The part of the current context (added by StartModel).
TProjectState& ProjectState();


} // namespace kvld
