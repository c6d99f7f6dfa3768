#include "BusiModel/Project/unCaWallThickSettingView.h"

#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "BusiModel/Project/unCaWallSettingList.h"

KVLD_DEFINE_CLASS(TCaWallThickSettingView, TBaseDataView, kvld::NewOnHeap<TCaWallThickSettingView>, {})

int TCaWallThickSettingView::DataBind()
{
    FRows.clear();
    TObject* owner = GetOwnerObject();
    if (!owner)
        return -1;
    if (auto* list = dynamic_cast<IList*>(owner))
        kvld::ForEachEntry(*list, [&](TObject* entry) {
            if (Accepts(entry) && dynamic_cast<TCaWallThickSettingItem*>(entry))
                FRows.push_back(entry);
        });
    return 0;
}
