#pragma once
// Profiles outlined by an indexed poly curve (IfcIndexedPolyCurve, as many
// exporters write a slab's or a wall's outline): the geometry converter makes
// nothing of such a curve, and the reader keeps no list of its line and arc
// segments. Each is replaced by the polyline it draws, its arcs as points
// along them, the segments read from the file's own text.
#include <string_view>

class BuildingModel;

namespace kvld {

// Replaces the indexed outer and inner curves of the model's arbitrary
// profiles; an arc gets as many points as a circle of VerticesPerCircle
// corners would.
void ReplaceIndexedProfileCurves(BuildingModel& Model, std::string_view StepText, int VerticesPerCircle);

} // namespace kvld
