#pragma once
// What the generation of ring girders and copings on walls computes apart
// from the model: which ring girders a wall gets by the rules of the form
// (on top, in the height above the openings and at a spacing, at mid-height
// of slender walls), and the centre line of a wall body along which a ring
// girder or a coping runs.
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <functional>
#include <span>
#include <vector>

namespace kvld {

// The rules of the ring-girder form: heights and spacing in metres.
struct TRingGirderRules {
    bool TopOn = true;
    double TopHeight = 2;
    bool MiddleOn = true;
    double Spacing = 4;
    bool SlenderOn = false;
};

// One wall's measures: elevations in millimetres, net length and height in metres.
struct TRingGirderWall {
    double Top = 0;
    double Bottom = 0;
    double NetLength = 0;
    double NetHeight = 0;
    bool HasOpenings = false;
    // The highest top elevation among doors and among windows (0 without).
    double DoorTop = 0;
    double WindowTop = 0;
};

enum TRingGirderKind : int { rgkTop = 0, rgkMiddle = 1, rgkMidHeight = 2 };

struct TRingGirderCounts {
    int Top = 0;
    int Middle = 0;
};

// The level above the openings at which the first middle ring girder sits:
// the door top, else the window top, capped by the bottom plus one spacing;
// the bottom plus one spacing without either.
double OpeningTopLevel(const TRingGirderWall& Wall, double Spacing);

// Creates one ring girder of the kind at the offset (mm above the wall's
// bottom) and answers its height in mm (0 when none was made).
using TCreateRingGirder = std::function<double(TRingGirderKind Kind, double Offset)>;

// Runs the rules over the wall, creating each ring girder through Create in
// order (top, middle ones upward, mid-height); counts every rule applied.
TRingGirderCounts PlanRingGirders(const TRingGirderWall& Wall, const TRingGirderRules& Rules,
                                  const TCreateRingGirder& Create);

// The body corners of the segment A-B: first pair at A, second pair at B.
using TSegmentCorners = std::function<std::vector<GPointF>(const GPointF& A, const GPointF& B)>;

// The centre line of the body along the vertices: its ends are the centre
// line's ends, an inner point is where the centre lines of its two segments
// meet (the first one's end when they are parallel). Empty below two vertices.
std::vector<GPointF> BodyCentreLine(std::span<const GPointF> Vertices, const TSegmentCorners& Corners);

} // namespace kvld
