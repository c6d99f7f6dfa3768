#include "Forms/Summaries/kvldPrjQuantity.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaComponentList.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaProject.h"

namespace kvld {

KVLD_DEFINE_CLASS(TComponentRowsView, TBaseDataView, nullptr, {})
KVLD_DEFINE_CLASS(TPrjQuantityPanel, TObject, nullptr, {})

int TComponentRowsView::DataBind()
{
    ClearRows();
    for (TObject* item : FItems)
        if (Accepts(item))
            FRows.push_back(item);
    return 0;
}

void TPrjQuantityPanel::ProjectChanged(TCaProject*)
{
    FStale = true;
    if (IsShown && IsShown())
        CatchUp();
}

void TPrjQuantityPanel::CatchUp()
{
    if (!FStale)
        return;
    FStale = false;
    if (Refresh)
        Refresh();
}

std::vector<TObject*> TPrjQuantityPanel::SelectedInstances()
{
    TCaDocument* document = AppContext()->GetDocument();
    TCaProject* project = document ? document->GetProject() : nullptr;
    TCaComponentList* components = project ? project->GetComponentList() : nullptr;
    if (!components)
        return {};
    const auto& selected = components->GetSelectedComponentsOnCurrentFloor();
    return {selected.begin(), selected.end()};
}

bool TPrjQuantityPanel::ComponentText(int DataRow, const std::string& FieldName, std::string& Value)
{
    auto* component = dynamic_cast<TCaComponent*>(FComponentView.GetRowObject(DataRow));
    if (FieldName == "Index")
        Value = std::to_string(DataRow + 1);
    else if (FieldName == "Floor")
        Value = component ? component->GetFloorName() : std::string();
    else if (FieldName == "Location")
        Value = component ? component->GetLocation() : std::string();
    else if (FieldName == "Notes")
        Value.clear();
    else
        return false;
    return true;
}

} // namespace kvld
