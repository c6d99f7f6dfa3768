#pragma once
// How the plan mediator anchors hosted points: a hosted vertex hangs on two
// host vertices, or on one (a point host), and keeps its ratio along them.
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Shapes/unCaBaseParasiticPoint.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"

#include <vector>

class TCaProject;

namespace kvld {

// The first anchor, and the second or none; false (nothing changed) without
// any anchor.
inline bool AnchorHostedPoint(TCaBaseParasiticPoint& Point, const std::vector<TCaPoint*>& Anchors)
{
    if (Anchors.empty())
        return false;
    Point.SetFirstPoint(dynamic_cast<TCaDigitizerPoint*>(Anchors[0]));
    Point.SetSecondPoint(Anchors.size() > 1 ? dynamic_cast<TCaDigitizerPoint*>(Anchors[1]) : nullptr);
    Point.UpdateRatio();
    return true;
}

// Every hosted vertex of Shape on the same anchors.
inline void AnchorHostedVertices(TCaDigitizerShape& Shape, const std::vector<TCaPoint*>& Anchors)
{
    TCaPointList* points = Shape.GetPointList();
    for (int i = 0; points && i < points->GetCount(); ++i)
        if (auto* vertex = dynamic_cast<TCaBaseParasiticPoint*>(points->GetPoint(i)))
            AnchorHostedPoint(*vertex, Anchors);
}

// The two vertices of a host's segment Index (the closing one wraps).
inline std::vector<TCaPoint*> SegmentVertices(TCaPointList& Points, int Index)
{
    return {Points.GetPoint(Index), Points.GetPoint(Index + 1 < Points.GetCount() ? Index + 1 : 0)};
}

// The first hosted vertex of Shape, nullptr for none.
TCaBaseParasiticPoint* FirstHostedPoint(TCaDigitizerShape& Shape);

// Hosted anchored to Host: to the first vertex of a point host that contains
// it (and moved there), else to the two ends of the host segment passing it
// (and moved onto it); false, nothing changed, when Host offers neither.
bool AnchorOnHost(TCaBaseParasiticPoint& Hosted, TCaDigitizerShape& Host, double Scale);

// Copy, just copied from Source into Copies, hangs its first hosted vertex on
// the copy of Source's host in Copies when that host was copied before it.
void AttachToHostCopy(TCaProject& Copies, TCaDigitizerShape& Source, TCaDigitizerShape& Copy, double Scale);

} // namespace kvld
