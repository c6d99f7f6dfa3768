// What the deduction calculators ask of a sheet component beyond its kind and
// floor instances: its beam kind, its place in its list, and the emptying of
// its floor instances' deduction records before a run; and the run of the
// calculators when one of its drawn shapes calculates.
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"

#include "BusiModel/ComponentSets/unCaCompExtended.h"
#include "BusiModel/Rules/unCaDeduction.h"
#include "Library/BaseItem/unListIntf.h"
#include "Platform/Core/kvldFastCast.h"

std::string TCaBluePrintComponent::GetSetKind()
{
    TCaComponentSet* definition = GetComponentSetObj();
    return definition ? definition->GetBeamKind() : std::string("基础主梁");
}

int TCaBluePrintComponent::GetOwnerIndex()
{
    auto* list = kvld::FastCast<IList>(GetOwner());
    return list ? list->IndexOf(this) : -1;
}

void TCaBluePrintComponent::ClearDeductScratchpads()
{
    for (TCaComponent* instance : GetFloorComponents())
        instance->ClearDeductScratchpad();
}

int TCaBluePrintComponent::CalcShapeDeductions(TObject* Shape) { return TCaDeduction::Calculate(Shape); }

void TCaBluePrintComponent::SetFloorComponentLengthByArea(TObject* Component, double Area, double Width)
{
    TCaCompExtended::SetNetLengthFromArea(Component, Width, Area);
}
