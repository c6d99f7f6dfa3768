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
        kvld::ForEachEntry(*list, [&](TObject* Entry) {
            if (Accepts(Entry) && dynamic_cast<TCaWallThickSettingItem*>(Entry))
                FRows.push_back(Entry);
        });
    return 0;
}
