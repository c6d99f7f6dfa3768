#pragma once
// The two snaps of the commands that move or place the axis nets: the snap to
// the sheet's drawing (15 screen pixels) and the snap to axis-net crossings
// the mediator offers, on model coordinates.
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <string>

struct TCaImagePoint;
class TCaBaseImageMediator;
class TCaBaseImageProxy;
class TCaBluePrint;
class TCaAxisNetListLink;

namespace kvld {

// The drawing's key point near the image point; Snapped in image units.
bool SnapToDrawing(const TCaBaseImageProxy* Proxy, const TCaImagePoint& Point, TCaImagePoint& Snapped,
                   std::string& Kind);
// The drawing snap shown by the mediator at the snapped point's model place,
// or the shown snap cleared; true when it snapped (Point then moved there).
bool SnapAndShow(TCaBaseImageMediator& Mediator, const TCaBaseImageProxy* Proxy, TCaImagePoint& Point);
// The mediator's snap of the image point (through model coordinates);
// true when it snapped and Point then lies on the snapped point.
bool SnapToAxes(TCaBaseImageMediator& Mediator, TCaImagePoint& Point);
// The model point of an image point on the mediator's sheet; (0, 0) without.
GPointF ToModel(const TCaBaseImageMediator& Mediator, const TCaImagePoint& Point);
TCaImagePoint ToImage(const TCaBaseImageMediator& Mediator, const GPointF& Model);

// The link taken as carrying axis nets while the scope lasts (the editor
// moves nets of a sheet that is given its first net only when placed).
class THeldAxisNets {
public:
    explicit THeldAxisNets(TCaAxisNetListLink* Link);
    ~THeldAxisNets();
    THeldAxisNets(const THeldAxisNets&) = delete;
    THeldAxisNets& operator=(const THeldAxisNets&) = delete;

private:
    TCaAxisNetListLink* FLink;
    bool FHad = false;
};

} // namespace kvld
