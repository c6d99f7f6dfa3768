// The section shapes a project component is measured by: its sheet
// component's, which tie it to its drawn shapes.
#include "BusiModel/Components/unCaComponent.h"

#include "BusiModel/BluePrint/unCaBluePrintComponentIntf.h"
#include "Platform/Core/kvldFastCast.h"

ICaSectionShapeList* TCaComponent::GetSectionShapeListIntf()
{
    auto* sheetComponent = kvld::FastCast<ICaSectionShapeComponent>(GetBluePrintComponentObj());
    return sheetComponent ? sheetComponent->GetSectionShapeListIntf() : nullptr;
}

ICaSectionShapeList* TCaComponent::FindSectionShapeListIntf()
{
    auto* sheetComponent = kvld::FastCast<ICaSectionShapeComponent>(GetBluePrintComponentObj());
    return sheetComponent ? sheetComponent->FindSectionShapeListIntf() : nullptr;
}

TObject* TCaComponent::GetSectionShapeList() { return kvld::FastCast<TObject>(GetSectionShapeListIntf()); }

std::vector<std::string> TCaComponent::GetBluePrintIDPathList() const
{
    // Finding the blueprint component changes nothing of the component.
    auto* self = const_cast<TCaComponent*>(this);
    auto* sheetComponent = kvld::FastCast<ICaBluePrintComponent>(self->GetParentBluePrintCompObj());
    return sheetComponent ? sheetComponent->GetBluePrintIDPathList() : std::vector<std::string>{};
}

bool TCaComponent::IsArcShaped()
{
    ICaSectionShapeList* sections = GetSectionShapeListIntf();
    return sections && sections->HasArc();
}
