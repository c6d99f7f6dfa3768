/*
 * Turns the selection on the board into grid rows and postpones the rebuild of a panel nobody
 * sees. A project change first leaves a stale mark; a shown panel pays it off at once, a hidden
 * one when CatchUp is called later. The selection is read afresh on each call, from the open
 * document through its project to the sheet components, and each selected one is replaced by its
 * instance on the current floor.
 */
#include "Forms/Summaries/kvldPrjQuantity.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/BluePrint/unCaBluePrintComponentList.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/Params/unCaSectionShape.h"
#include "BusiModel/Params/unCaSectionShapeList.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "Library/BaseItem/unListIntf.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaProject.h"

namespace kvld {

KVLD_DEFINE_CLASS(TComponentRowsView, TBaseDataView, nullptr, {})
KVLD_DEFINE_CLASS(TPrjQuantityPanel, TObject, nullptr, {})

int TComponentRowsView::DataBind()
{
    // Emptied first, so binding again after SetItems replaces the rows instead of appending to
    // them.
    ClearRows();
    for (TObject* item : FItems)
        if (Accepts(item))
            FRows.push_back(item);
    return 0;
}

void TPrjQuantityPanel::ProjectChanged(TCaProject*)
{
    // Marked before the shown test, because CatchUp returns at once when nothing is stale.
    FStale = true;
    if (IsShown && IsShown())
        CatchUp();
}

void TPrjQuantityPanel::CatchUp()
{
    if (!FStale)
        return;
    // Cleared before the rebuild, so a change reported while Refresh runs leaves a new mark that
    // is not wiped afterwards.
    FStale = false;
    if (Refresh)
        Refresh();
}

namespace {

// A sheet component counts as selected by itself or by a selected plan shape
// of one of its sections, as the board selects them.
bool IsSelectedOnBoard(TCaBluePrintComponent& Placed)
{
    if (Placed.GetSelected())
        return true;
    // Only sections that exist: asking for the list would make one, and this
    // runs after the steps, where the component's page must stay as it is.
    auto* sections = dynamic_cast<TCaSectionShapeList*>(Placed.FindSectionShapeListIntf());
    // A null list ends the loop before its first pass.
    for (int i = 0; sections && i < sections->GetCount(); ++i)
        if (TCaSectionShape* section = sections->Items(i))
            if (TCaDigitizerShape* shape = section->GetDrawnShape(); shape && shape->GetSelected())
                return true;
    return false;
}

} // namespace

std::vector<TObject*> TPrjQuantityPanel::SelectedInstances()
{
    TCaDocument* document = AppContext()->GetDocument();
    TCaProject* project = document ? document->GetProject() : nullptr;
    auto* placed = project ? dynamic_cast<IList*>(project->GetBluePrintComponentList()) : nullptr;
    // Without a current floor there is no number to look instances up by, so the result is empty.
    if (!placed || !project->GetCurFloor())
        return {};
    const std::string floorNo = project->GetCurFloorNo();
    std::vector<TObject*> selected;
    // A selected component with no instance on this floor adds no row.
    for (int i = 0; i < placed->GetCount(); ++i)
        if (auto* component = dynamic_cast<TCaBluePrintComponent*>(placed->GetItem(i));
            component && IsSelectedOnBoard(*component))
            if (TCaComponent* instance = component->FindFloorComponentByNo(floorNo))
                selected.push_back(instance);
    return selected;
}

bool TPrjQuantityPanel::ComponentText(int DataRow, const std::string& FieldName, std::string& Value)
{
    // A row without an instance gives empty texts but still counts as answered; false is kept for
    // unknown fields.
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
