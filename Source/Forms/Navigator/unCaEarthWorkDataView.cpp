/*
 * Fills the rows from one of the owner's two parameter tables, picked by BaseConstruct at the
 * moment of binding.
 */
#include "Forms/Navigator/unCaEarthWorkDataView.h"

#include "BusiModel/Project/unCaEarthWorkBaseDataList.h"

KVLD_DEFINE_CLASS(TCaEarthWorkDataView, TBaseDataView, kvld::NewOnHeap<TCaEarthWorkDataView>, {})

int TCaEarthWorkDataView::DataBind()
{
    ClearRows();
    const auto* data = dynamic_cast<const TCaEarthWorkBaseDataList*>(GetOwnerObject());
    if (!data)
        return -1;
    TCaEarthWorkBaseDataList::TParamList* list = BaseConstruct ? data->GetBaseConstructList() : data->GetEarthCubageList();
    // A null table gives no rows yet still answers 0; -1 means a wrong owner.
    for (int i = 0; list && i < list->GetCount(); ++i)
        if (TObject* item = list->GetItem(i); Accepts(item))
            FRows.push_back(item);
    return 0;
}
