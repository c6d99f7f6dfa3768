#pragma once
// The civil calculation settings of a merge source taken into the open project
// unless the open project's values are kept: the base parameters and the
// civil calculation settings whole, the wall thicknesses row by row, the
// precisions and the bill and quota reserved-length rules whole.
class TCaProject;

namespace kvld {

void MergeCalcSettings(TCaProject& Target, TCaProject& Source, bool KeepCurrent);

} // namespace kvld
