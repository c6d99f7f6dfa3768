/*
 * Turns CAD rows, grouped by name, into pillars with floor rows.
 */
#include "BusiModel/Project/kvldCADPillarImport.h"

#include "BusiModel/Components/unCaCADSheetSimpleObj.h"
#include "BusiModel/Project/unCaPillarItemList.h"

namespace kvld {

void FillPillarTableFromCAD(TCaPillarItemList& Table, TCaCADPillarSheetSimpleObjGroupList& Groups,
                            const std::vector<TCaCADPillarSheetSimpleObj*>& Rows, bool Overwrite)
{
    Groups.GroupRows(Rows);
    for (int g = 0; g < Groups.GetCount(); ++g) {
        TCaCADPillarSheetSimpleObjGroup& group = *Groups.GroupAt(g);
        TCaPillarItem* pillar = Table.FindPillarByName(group.GetName());
        // With "Z1" taken and Overwrite off, the new pillar is requested as "Z1-1"; a free "Z1" is
        // added under its own name. Overwriting empties the found pillar first, so old rows do not
        // mix with the new.
        if (pillar && Overwrite)
            pillar->Clear();
        else
            pillar = Table.EntryAt(Table.AddPillarNamed(pillar ? group.GetName() + "-1" : group.GetName()));
        for (int r = 0; r < group.GetCount(); ++r) {
            TCaPillarItem* row = pillar->RowAt(Table.AddFloorRow(*pillar));
            row->AssignFromCADRow(*group.RowAt(r));
        }
    }
}

} // namespace kvld
