#include "BusiModel/Project/kvldMergePillarItems.h"

#include "BusiModel/Project/unCaPillarItemList.h"

#include <string>

namespace kvld {

void MergePillarItems(TCaPillarItemList& Target, const TCaPillarItemList& Source)
{
    for (int i = 0; i < Source.GetCount(); ++i) {
        TCaPillarItem& pillar = *Source.EntryAt(i);
        TCaPillarItem* same = Target.FindPillarByName(pillar.GetName());
        if (same && same->Equals(&pillar))
            continue;
        Target.CopyItem(pillar, same ? pillar.GetName() + "-1" : pillar.GetName());
    }
}

} // namespace kvld
