#include "Forms/Common/unCaHoopSteelSettingView.h"

#include "Library/BaseItem/unListIntf.h"

KVLD_DEFINE_CLASS(TCaHoopSteelSettingView, TBaseDataView, kvld::NewOnHeap<TCaHoopSteelSettingView>, {})

int TCaHoopSteelSettingView::DataBind()
{
    ClearRows();
    if (!GetOwnerObject())
        return -1;
    if (auto* list = Supports<IList>(GetOwnerObject()))
        for (int i = 0; i < list->GetCount(); ++i)
            if (TObject* item = list->GetItem(i); Accepts(item))
                FRows.push_back(item);
    return 0;
}

int TCaHoopSteelSettingView::GetViewName(std::string& Text)
{
    Text.clear();
    return 0;
}

int TCaHoopSteelSettingView::GetViewText(std::string& Text)
{
    Text.clear();
    return 0;
}
