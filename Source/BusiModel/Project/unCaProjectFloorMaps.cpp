// The project's answers to its sheets about floor maps and the component sets
// bound to them (kvld::ISheetFloorMaps).
#include "BusiModel/Project/unCaProject.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaComponentList.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/Project/unCaBluePrintMapToFloorList.h"
#include "BusiModel/Project/unCaCompBusiType.h"

#include <algorithm>

void TCaProject::RemoveFloorMapping(std::string_view Path)
{
    TCaBluePrintMapToFloorList& maps = GetCompTypeList().GetBluePrintMapToFloorList();
    for (int i = maps.GetCount() - 1; i >= 0; --i)
        if (maps.EntryAt(i)->GetIDPath() == Path)
            maps.Delete(i);
}

void TCaProject::RemoveComponentSetsOfFloorMap(std::string_view Path)
{
    if (!FComponentSetList || Path.empty())
        return;
    for (int i = FComponentSetList->GetCount() - 1; i >= 0; --i)
        if (auto* set = dynamic_cast<TCaComponentSet*>(FComponentSetList->GetItem(i));
            set && set->GetFloorIDPath() == Path)
            RemoveComponentSet(set);
}

void TCaProject::CollectComponentSetsOfFloorMap(std::string_view Path, std::vector<TObject*>& Sets)
{
    Sets.clear();
    if (!FComponentSetList || Path.empty())
        return;
    for (int i = 0; i < FComponentSetList->GetCount(); ++i) {
        auto* set = dynamic_cast<TCaComponentSet*>(FComponentSetList->GetItem(i));
        if (!set)
            continue;
        if (!set->IsDoorOrWindow()) {
            if (set->GetFloorIDPath() == Path)
                Sets.push_back(set);
            continue;
        }
        bool listed = false;
        for (int k = 0; k < set->GetFloorIDPathCount() && !listed; ++k)
            listed = set->GetFloorIDPathAt(k) == Path;
        if (listed) {
            Sets.push_back(set);
            continue;
        }
        if (set->GetFloorIDPathCount() > 0)
            continue;
        // A door or window set that never listed its floors learns them from
        // its placed instances.
        for (int k = 0; k < set->GetInstanceCount(); ++k) {
            auto* instance = dynamic_cast<TCaBluePrintComponent*>(set->GetInstance(k));
            TCaBaseFloor* floor = instance ? instance->GetFloor() : nullptr;
            if (!floor || floor->GetIDPath() != Path)
                continue;
            Sets.push_back(set);
            bool known = false;
            for (int m = 0; m < set->GetFloorIDPathCount() && !known; ++m)
                known = set->GetFloorIDPathAt(m) == Path;
            if (!known)
                set->AddFloorIDPath(Path);
        }
    }
}

void TCaProject::RebindFloorMap(std::string_view OldPath, std::string_view NewPath)
{
    if (OldPath.empty() || OldPath == NewPath)
        return;
    if (FComponentSetList)
        for (int i = 0; i < FComponentSetList->GetCount(); ++i) {
            auto* set = dynamic_cast<TCaComponentSet*>(FComponentSetList->GetItem(i));
            if (!set)
                continue;
            if (set->GetFloorIDPath() == OldPath)
                set->SetFloorIDPath(NewPath);
            // The list has no way to drop an entry: the old one is left
            // naming nothing, the new one joins it.
            for (int k = 0; k < set->GetFloorIDPathCount(); ++k)
                if (set->GetFloorIDPathAt(k) == OldPath) {
                    set->AddFloorIDPath(NewPath);
                    break;
                }
        }
    if (FComponentList)
        for (int i = 0; i < FComponentList->GetCount(); ++i)
            if (auto* component = dynamic_cast<TCaComponent*>(FComponentList->GetItem(i));
                component && component->GetCompFloorIDPath() == OldPath)
                component->SetCompFloorIDPath(NewPath);
}
