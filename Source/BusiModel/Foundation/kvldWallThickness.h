#pragma once
// The wall thickness a component calculates with.
class ICaWallThickTable;

namespace kvld {

// The thickness in m that a component calculates with for a defined wall
// thickness in mm: the table's actual thickness for the defined value in its
// shortest decimal text, else the defined thickness itself. Raises the
// conversion error for an actual thickness that is no number.
double CalcWallThickness(const ICaWallThickTable* List, double DefinedMm);

} // namespace kvld
