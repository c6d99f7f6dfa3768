// Which of the project's components the user has selected, in the list or on
// the drawings.
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaComponentList.h"
#include "BusiModel/Foundation/kvldCurrentProjectStateIntf.h"

namespace {

// Selected in the list, through its sheet component, or on the board: the
// board selects plan shapes, not the components they show.
bool IsSelected(TCaComponent& Component)
{
    if (Component.GetSelected())
        return true;
    auto* sheetComponent = dynamic_cast<TCaBaseItem*>(Component.GetBluePrintComponentObj());
    return (sheetComponent && sheetComponent->GetSelected()) || Component.IsSectionSelected();
}

} // namespace

const std::pmr::vector<TCaComponent*>& TCaComponentList::GetSelectedComponents()
{
    FSelectedList.clear();
    for (TObject* entry : Entries())
        if (auto* component = dynamic_cast<TCaComponent*>(entry); component && IsSelected(*component))
            FSelectedList.push_back(component);
    return FSelectedList;
}

const std::pmr::vector<TCaComponent*>& TCaComponentList::GetSelectedComponentsOnCurrentFloor()
{
    FFloorSelectedList.clear();
    auto* project = dynamic_cast<kvld::ICurrentProjectState*>(GetOwner());
    if (!project)
        return FFloorSelectedList;
    const std::string floorNo = project->GetCurFloorNo();
    for (TCaComponent* component : GetSelectedComponents())
        if (component->GetFloorNo() == floorNo)
            FFloorSelectedList.push_back(component);
    return FFloorSelectedList;
}
