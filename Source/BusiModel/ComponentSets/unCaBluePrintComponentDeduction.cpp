// What the deduction calculators ask of a sheet component beyond its kind and
// floor instances: its beam kind, its place in its list, and the emptying of
// its floor instances' deduction records before a run.
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"

#include "BusiModel/ComponentSets/unCaCompExtended.h"
#include "Library/BaseItem/unListIntf.h"

std::string TCaBluePrintComponent::GetSetKind()
{
    TCaComponentSet* definition = GetComponentSetObj();
    return definition ? definition->GetBeamKind() : std::string("基础主梁");
}

int TCaBluePrintComponent::GetOwnerIndex()
{
    auto* list = dynamic_cast<IList*>(GetOwner());
    return list ? list->IndexOf(this) : -1;
}

void TCaBluePrintComponent::ClearDeductScratchpads()
{
    for (TCaComponent* instance : GetFloorComponents())
        instance->ClearDeductScratchpad();
}

void TCaBluePrintComponent::SetFloorComponentLengthByArea(TObject* Component, double Area, double Width)
{
    TCaCompExtended::SetNetLengthFromArea(Component, Width, Area);
}
