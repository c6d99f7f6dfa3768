#pragma once
// The elevation of a wall: x along its axis from the axis start (the end with
// the smaller X, on equal X the smaller Y), y up from its floor, in mm. The
// components of the wall's section are projected into it as outlines; only
// doors, windows and openings placed on the wall give one so far.
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <string_view>
#include <vector>

class TCaComponent;

namespace kvld {

using TElevationOutline = std::vector<GPointF>;

// The wall's axis, ordered as above; false when its plan shape has no axis.
bool GetWallAxis(TCaComponent& Wall, GLineSeg& Axis);
// The outline of a section component in the elevation of the axis: for a
// door, window or opening the rectangle of its width around its placement
// point, from its height above the floor ("离地高度") to its top; empty for
// other components and for one without a placement.
TElevationOutline GetWallElevationOutline(const GLineSeg& Axis, TCaComponent& Component);

// A parameter of the component in mm; 0 without it.
double ParamInMm(TCaComponent& Component, std::string_view Code);
// The thickness in mm of what a wall stands on: "垫层厚度" of a cushion,
// "梁高" of a beam or foundation beam, else "板厚度" (slabs, rafts), else
// "基础高度" (footings, strips, pile caps), else "基础厚度", else "厚度"; 0
// without any of them.
double FoundationThickness(TCaComponent& Component);

} // namespace kvld
