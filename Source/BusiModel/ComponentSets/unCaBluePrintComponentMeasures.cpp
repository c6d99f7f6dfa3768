// What the per-floor components of a sheet component read of its drawing: the
// section list's measures, the supports of its first drawn shape, the kind
// thickness of a per-floor component, and the drawn shapes' calculated mark.
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"

#include "BusiModel/ComponentSets/unCaCompExtended.h"
#include "BusiModel/Components/unCaFloorMultiPolygonItem.h"
#include "BusiModel/Components/unCaFloorMultiPolygonList.h"
#include "BusiModel/Components/unCaUpHoldSeat.h"
#include "BusiModel/Params/unCaSectionShape.h"
#include "BusiModel/Params/unCaSectionShapeList.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"

double TCaBluePrintComponent::GetSectionArea() { return Sections()->GetArea(); }

double TCaBluePrintComponent::GetSectionLinearTotal() { return Sections()->GetLinearTotal(); }

int TCaBluePrintComponent::GetSectionPointCount() { return Sections()->GetPointCount(); }

int TCaBluePrintComponent::GetSectionSegmentCount() { return Sections()->GetSegmentCount(); }

// Counts supports of the first section alone, through a chain of shape, floor polygon list,
// current item and seat list. A missing link anywhere gives 0, so callers cannot tell it from a
// shape without supports.
int TCaBluePrintComponent::GetSupportCount()
{
    if (Sections()->GetCount() == 0)
        return 0;
    auto* shape = dynamic_cast<TCaDigitizerShape*>(Sections()->Items(0)->GetDigitizerShape());
    TCaFloorMultiPolygonList* floors = shape ? shape->GetFloorMultiPolygonList() : nullptr;
    // The count follows whichever floor item is current, so it can change with that item while the
    // drawing stays the same.
    TCaFloorMultiPolygonItem* item = floors ? floors->GetCurrentItem() : nullptr;
    TCaUpHoldSeatList* supports = item ? item->GetUpHoldList() : nullptr;
    if (!supports)
        return 0;
    int count = 0;
    // An entry must be a seat and also report itself as a support: of three seats with one that
    // does not, 2 are counted.
    for (int i = 0; i < supports->GetCount(); ++i)
        if (auto* support = dynamic_cast<TCaUpHoldSeat*>(supports->GetItem(i)); support && support->IsSupport())
            ++count;
    return count;
}

bool TCaBluePrintComponent::GetFloorComponentThickness(TObject* Component, double& Value)
{
    return TCaCompExtended::GetThicknessValue(Component, Value);
}

void TCaBluePrintComponent::SetShapeCalculated(bool Value)
{
    for (int i = 0; i < Sections()->GetCount(); ++i)
        if (auto* shape = dynamic_cast<TCaDigitizerShape*>(Sections()->Items(i)->GetDigitizerShape()))
            shape->SetIsCalculated(Value);
}
