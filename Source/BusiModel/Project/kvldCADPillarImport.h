#pragma once
// A confirmed CAD pillar table becomes pillars of the project's pillar table:
// one pillar per pillar name, one floor row per CAD row.
#include <vector>

class TCaPillarItemList;
class TCaCADPillarSheetSimpleObj;
class TCaCADPillarSheetSimpleObjGroupList;

namespace kvld {

// Groups Rows by name in Groups, then fills Table: a pillar of a taken name has
// its rows replaced when Overwrite is set, else the group goes to a new pillar
// named name + "-1" (made unique). The caller refills the program's storey list
// from the project's floors first.
void FillPillarTableFromCAD(TCaPillarItemList& Table, TCaCADPillarSheetSimpleObjGroupList& Groups,
                            const std::vector<TCaCADPillarSheetSimpleObj*>& Rows, bool Overwrite);

} // namespace kvld
