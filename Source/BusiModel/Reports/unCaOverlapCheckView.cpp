/*
 * Refills FRows from the owner object's list at each DataBind, with the findings themselves as
 * rows, so a change to the list shows after the next bind.
 */
#include "BusiModel/Reports/unCaOverlapCheckView.h"

#include "BusiModel/Shapes/unCaOverlapItem.h"
#include "Library/BaseItem/unListIntf.h"

KVLD_DEFINE_CLASS(TCaOverlapCheckView, TBaseDataView, kvld::NewOnHeap<TCaOverlapCheckView>, {})

int TCaOverlapCheckView::GetViewName(std::string& Text)
{
    Text.clear();
    return 0;
}

int TCaOverlapCheckView::DataBind()
{
    ClearRows();
    auto* list = dynamic_cast<IList*>(GetOwnerObject());
    // The rows are already cleared here, so a failed bind leaves no old findings listed.
    if (!list)
        return -1;
    for (int i = 0; i < list->GetCount(); ++i)
        if (auto* finding = dynamic_cast<TCaOverlapItem*>(list->GetItem(i)))
            FRows.push_back(finding);
    return 0;
}
