#pragma once
// Whether the selected shapes of a sheet allow eccentricity editing, as the
// action "偏心设置" of the contextual tab is enabled.
class TCaBluePrint;

namespace kvld {

// False without a sheet or selection; a mixed selection (steel lines,
// hinted line areas, other sub-classes or section classes) also answers false.
bool SelectionAllowsEccentricity(TCaBluePrint* Sheet);

} // namespace kvld
