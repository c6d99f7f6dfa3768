#pragma once
// Builds the related-component records of a drawn slab or raft steel: walks the
// outline of the drawn steel, finds the beams it touches, and cuts the outline
// at them (main bars) or takes the beams' centre lines (negative and spanning
// bars), one record per segment.
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <cstddef>
#include <vector>

class TCaBoardSteelComponent;
class TCaComponent;

// A working segment with the support it runs along (not owned; nullptr none).
struct TCaSegmentWithComp {
    GLineSeg Segment;
    TCaComponent* Component = nullptr;
};

// Replaces the records of Component; true when its outline gave a segment.
bool BuildRelaCompInfo(TCaBoardSteelComponent& Component);

// Cuts W[Entry] at the support polygon: the part inside gets Support, the parts
// outside are appended to W without support.
void SplitSegmentByPolygon(const TArrayGPointF& Polygon, std::vector<TCaSegmentWithComp>& W, std::size_t Entry,
                           TCaComponent* Support);
