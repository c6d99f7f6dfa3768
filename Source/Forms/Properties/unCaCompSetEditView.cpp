#include "Forms/Properties/unCaCompSetEditView.h"

#include "BusiModel/ComponentSets/unCaCompViewItem.h"
#include "BusiModel/Params/unCaCombinParamCollectItem.h"

KVLD_DEFINE_CLASS(TCaCompSetEditView, TBaseDataView, nullptr, {})

int TCaCompSetEditView::DataBind()
{
    TObject* owner = GetOwnerObject();
    if (!owner)
        return -1;
    auto* root = dynamic_cast<TCaCompViewItem*>(owner);
    if (!root)
        return 0;
    ClearRows();
    if (Accepts(root->GetDataObject()))
        FRows.push_back(root);
    for (int i = 0; i < root->GetCount(); ++i) {
        TObject* child = root->GetItem(i);
        if (auto* view = dynamic_cast<TCaCompViewItem*>(child)) {
            if (Accepts(view->GetDataObject()))
                FRows.push_back(view);
        } else if (auto* group = dynamic_cast<TCaCombinParamCollectItem*>(child)) {
            if (Accepts(group))
                FRows.push_back(group);
        }
    }
    return 0;
}
