// The section shapes a project component is measured by: its sheet
// component's, which tie it to its drawn shapes.
#include "BusiModel/Components/unCaComponent.h"

ICaSectionShapeList* TCaComponent::GetSectionShapeListIntf()
{
    auto* sheetComponent = dynamic_cast<ICaSectionShapeComponent*>(GetBluePrintComponentObj());
    return sheetComponent ? sheetComponent->GetSectionShapeListIntf() : nullptr;
}

bool TCaComponent::IsArcShaped()
{
    ICaSectionShapeList* sections = GetSectionShapeListIntf();
    return sections && sections->HasArc();
}
