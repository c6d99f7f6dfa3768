#include "BusiModel/BluePrint/unCaBluePrintSameFloorTreeView.h"

#include <exception>

KVLD_DEFINE_CLASS(TCaBluePrintSameFloorTreeView, TBaseDataView, nullptr, {})

int TCaBluePrintSameFloorTreeView::DataBind()
{
    ClearRows();
    auto* view = dynamic_cast<TCaBluePrintSameFloorView*>(GetOwnerObject());
    if (!view)
        return -1;
    try {
        for (int i = 0; i < view->GetItemCount(); ++i)
            FRows.push_back(view->GetItem(i));
    } catch (const std::exception&) {
        ClearRows();
        return -1;
    }
    return 0;
}
