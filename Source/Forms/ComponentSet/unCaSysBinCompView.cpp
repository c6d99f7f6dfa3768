/*
 * Lists a library component and then the groups of combined parameters collected from its
 * parameter list, as the rows of a grid.
 */
#include "Forms/ComponentSet/unCaSysBinCompView.h"

#include "BusiModel/ComponentSets/unCaSysComponent.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "Platform/Core/kvldProps.h"

KVLD_DEFINE_CLASS(TCaSysBinCompView, TBaseDataView, nullptr, {})

TCaSysBinCompView::~TCaSysBinCompView() { ClearRows(); }

int TCaSysBinCompView::DataBind()
{
    auto* component = dynamic_cast<TCaSysComponent*>(GetOwnerObject());
    if (!component)
        return -1;
    // The rows point at the groups of the last bind, so they are dropped before the groups are
    // cleared.
    ClearRows();
    FGroups.Clear();
    FRows.push_back(component);
    // A library component reaches its parameters through its list alone.
    TCaCompParamList* params = component->GetParamList();
    if (params && params->HasCombinParam()) {
        params->CollectCombinGroups(component, FGroups);
        for (TObject* group : FGroups)
            FRows.push_back(group);
    }
    return 0;
}
