/*
 * Fills the rows in a single pass over the owner. Accepts filters the component and its children
 * separately, so a refused component can still show its children, and the groups are added without
 * that filter.
 */
#include "BusiModel/Statistics/unCaPrjCombineCompView.h"

#include "BusiModel/Components/unCaBasePrjComp.h"
#include "BusiModel/Foundation/unCaCustomList.h"

KVLD_DEFINE_CLASS(TCaPrjCombineCompView, TBaseDataView, nullptr, {})

int TCaPrjCombineCompView::DataBind()
{
    TObject* owner = GetOwnerObject();
    if (!owner)
        return -1;
    auto* component = dynamic_cast<TCaBasePrjComp*>(owner);
    if (!component)
        return 0;
    // Cleared only after both owner checks, and needed because each call appends from the start.
    FRows.clear();
    if (Accepts(component))
        FRows.push_back(component);
    if (component->GetExpanded())
        for (int i = 0; i < component->GetChildCount(); ++i)
            if (TCaBaseComponent* child = component->GetChild(i); Accepts(child))
                FRows.push_back(child);
    if (component->HasCombinParam()) {
        const TObjectList& groups = component->GetCombinParamCollect();
        for (int i = 0; i < groups.Count(); ++i)
            FRows.push_back(groups.Get(i));
    }
    return 0;
}
