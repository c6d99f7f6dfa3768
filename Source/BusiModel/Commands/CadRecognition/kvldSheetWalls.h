#pragma once
// The walls of a sheet a door or window label may stand by: every placed
// shape of the sheet whose component is a wall ("墙") and which has two
// points or more, by its first segment, in the sheet's order, read once.
#include "BusiModel/CadRecognition/kvldReachIndex.h"
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <vector>

class TCaBluePrint;
class TCaDigitizerShape;

namespace kvld::windoor {

class TSheetWalls {
public:
    explicit TSheetWalls(TCaBluePrint& Sheet);
    // The wall whose first segment comes nearest the point, within Reach
    // (the later in the sheet's order of equally near ones), and the nearest
    // point of that segment; nullptr, Foot untouched, when none is that near.
    TCaDigitizerShape* Nearest(const GPointF& Point, double Reach, GPointF& Foot) const;
    const TCaBluePrint* Sheet() const { return FSheet; }

private:
    struct TWall {
        TCaDigitizerShape* Shape = nullptr;
        GLineSeg First;
    };
    const TCaBluePrint* FSheet = nullptr;
    std::vector<TWall> FWalls;
    TReachIndex FIndex;
};

} // namespace kvld::windoor
