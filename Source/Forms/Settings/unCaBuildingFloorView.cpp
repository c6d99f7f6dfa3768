/*
 * Rebuilds the rows by walking the owner's list from its last index down, so storeys at indices 0,
 * 1 and 2 become rows 2, 1, 0. The rows point at the list's own items.
 */
#include "Forms/Settings/unCaBuildingFloorView.h"

#include "Library/BaseItem/unListIntf.h"

#include <exception>

KVLD_DEFINE_CLASS(TCaBuildingFloorView, TBaseDataView, kvld::NewOnHeap<TCaBuildingFloorView>, {})

int TCaBuildingFloorView::GetViewName(std::string& Text)
{
    Text.clear();
    return 0;
}

int TCaBuildingFloorView::GetViewText(std::string& Text)
{
    Text.clear();
    return 0;
}

int TCaBuildingFloorView::DataBind()
{
    ClearRows();
    auto* list = Supports<IList>(GetOwnerObject());
    if (!list)
        return -1;
    try {
        for (int i = list->GetCount() - 1; i >= 0; --i)
            if (TObject* item = list->GetItem(i); Accepts(item))
                FRows.push_back(item);
    } catch (const std::exception&) {
        // Drops the rows collected before the exception, so that a failed bind does not leave half
        // a building.
        ClearRows();
        return -1;
    }
    return 0;
}
