// The sheet list's passes over the shapes of all its sheets.
#include "BusiModel/BluePrint/unCaBluePrintList.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"

#include <algorithm>

void TCaBluePrintList::CollectSheetsWithBeams(std::vector<TCaBluePrint*>* List)
{
    if (!List)
        return;
    List->clear();
    for (int i = 0; i < GetCount(); ++i)
        if (EntryAt(i)->HoldsFrameBeam())
            List->push_back(EntryAt(i));
}

void TCaBluePrintList::SetRegionShapesFlag(bool Flag)
{
    for (int i = 0; i < GetCount(); ++i)
        EntryAt(i)->SetRegionShapesFlag(Flag);
}

void TCaBluePrintList::RecalcSameFloorIntersections()
{
    std::vector<TCaBluePrint*> visited;
    std::vector<TCaBluePrint*> leaders;
    for (int i = 0; i < GetCount(); ++i) {
        TCaBluePrint* sheet = EntryAt(i);
        if (std::find(visited.begin(), visited.end(), sheet) != visited.end())
            continue;
        std::vector<TCaBluePrint*> group;
        sheet->CollectSameFloorGroup(group);
        leaders.push_back(sheet);
        visited.insert(visited.end(), group.begin(), group.end());
    }
    for (TCaBluePrint* leader : leaders)
        leader->RecalcSameFloorIntersections();
}
