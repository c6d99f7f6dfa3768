#pragma once
// The project-wide step of merging another project into the open one, before
// its sheets: the survey's seismic grade, the calculation settings, the
// steel settings, the seismic grade, base anchorage and concrete cover tables
// of the steel rules folder, the material tables with their anchorage cells
// recomputed, and the pillar items. Where the choice for other conflicting
// data is to keep the open project's values (KeepCurrent), the open project
// keeps them.
#include <string_view>

class TCaBaseMaterialList;
class TCaCompBusiType;
class TCaProject;

namespace kvld {

// The foundation table row by row at the same position (unless KeepCurrent);
// every other table by the pieces of floors that only the target has, that
// both have and that only the source has.
void MergeMaterialTable(TCaBaseMaterialList& Target, const TCaBaseMaterialList& Source, bool KeepCurrent);
// The nine tables of the type lists in their order (the lintel heights stay).
void MergeMaterialTables(TCaCompBusiType& Target, TCaCompBusiType& Source, bool KeepCurrent);
// The anchorage cells of the target's tables from the current seismic grade
// and base anchorage tables, ProjectGrade standing for rows that follow the project.
void UpdateMaterialAnchorage(TCaCompBusiType& Types, std::string_view ProjectGrade);
// The whole step. A table file the source project lacks, or cannot be read,
// leaves the program's table as it was.
void MergeProjectSettings(TCaProject& Target, TCaProject& Source, bool KeepCurrent);

} // namespace kvld
