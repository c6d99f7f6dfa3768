#pragma once
// After a definition's values were edited: the placed components of its
// template redraw from them between the two recalculations of the project.
class TCaTemplateComponent;

namespace kvld {

// Each sheet component of the template takes the geometry change (kind 6) as
// already received, so the echo of its own shape does not reach it again, and
// its first placed shape announces its parameters and geometry anew.
void RefreshPlacedShapes(TCaTemplateComponent& Template);

} // namespace kvld
