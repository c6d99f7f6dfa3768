#pragma once
// Widening an area shape: every side moved outwards by a distance, or only the
// selected side, its neighbours keeping their lines. The outline's corners are
// where the moved sides meet.
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <vector>

class TCaBaseShape;

class TCaOutStep {
public:
    // The outline widened on all sides; unchanged for fewer than three
    // vertices or no area.
    static std::vector<GPointF> WidenAllSides(const std::vector<GPointF>& Outline, double Distance);
    // The side from vertex First to the next one moved outwards; the
    // neighbouring sides keep their lines where they are not parallel to it.
    static std::vector<GPointF> WidenOneSide(const std::vector<GPointF>& Outline, int First, double Distance);
    // The same applied to an area shape of more than two vertices; false when
    // nothing changed.
    static bool OutStepAllSides(TCaBaseShape* Shape, double Distance);
    static bool OutStepOneSide(TCaBaseShape* Shape, double Distance);
};
