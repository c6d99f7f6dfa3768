/*
 * Binds a list's items, or one single owner object, as the rows of a view. Both binds clear the
 * old rows first, so a failure answers -1 with an empty view instead of stale rows.
 */
#include "Library/DataView/unPlainDataView.h"

#include "Library/BaseItem/unCreatorSupportIntf.h"
#include "Library/BaseItem/unListIntf.h"

KVLD_DEFINE_CLASS(TPlainDataView, TBaseDataView, kvld::NewOnHeap<TPlainDataView>, {})
KVLD_DEFINE_CLASS(TThdFormDataView, TBaseDataView, kvld::NewOnHeap<TThdFormDataView>, {})

int TPlainDataView::DataBind()
{
    ClearRows();
    auto* list = Supports<IList>(GetOwnerObject());
    if (!list)
        return -1;
    try {
        for (int i = 0; i < list->GetCount(); ++i)
            if (TObject* item = list->GetItem(i); Accepts(item))
                FRows.push_back(item);
        auto* creatorSupport = Supports<ICreatorSupport>(GetOwnerObject());
        // A list may offer no creator (nullptr): it adds no row.
        if (TObject* creator = ListCreator && creatorSupport ? creatorSupport->GetCreator() : nullptr) {
            // The creator goes through the same event as the items and is taken when no filter is
            // set.
            bool accept = true;
            if (OnFilterRow)
                OnFilterRow(creator, accept);
            if (accept)
                FRows.push_back(creator);
        }
    } catch (const std::exception&) {
        // An exception from the list or the filter may come halfway; the rows already taken are
        // dropped so that no partial list is shown.
        ClearRows();
        return -1;
    }
    return 0;
}

int TThdFormDataView::DataBind()
{
    ClearRows();
    if (!GetOwnerObject())
        return -1;
    FRows.push_back(GetOwnerObject());
    return 0;
}
