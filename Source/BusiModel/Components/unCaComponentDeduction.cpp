// What a project component answers the deduction calculators: the scratch pad
// where they leave their records, its polygon sub-components as the break
// hands them the polygons left, and a beam's floor instance as its spans divide it.
#include "BusiModel/BluePrint/unCaBluePrintComponentIntf.h"
#include "BusiModel/Components/kvldMadeOnFirstUse.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Rules/unCaDeductItemScratchpad.h"
#include "Platform/Core/kvldFastCast.h"

TCaDeductItemScratchpad* TCaComponent::GetDeductScratchpad()
{
    return kvld::MadeOnFirstUse(FDeductItemScratchpad, this);
}

void TCaComponent::ClearDeductScratchpad()
{
    if (FDeductItemScratchpad)
        FDeductItemScratchpad->Clear();
}

void TCaComponent::AddScratchpadItem(TObject* Item)
{
    if (dynamic_cast<TCaDeductItemScratchpadItem*>(Item))
        ::AddScratchpadItem(*GetDeductScratchpad(), Item);
}

void TCaComponent::AssignPolygon(TCaMultiPolygon* Polygon)
{
    if (!Polygon)
        return;
    Polygon->SetCompID(GetID());
    FPolygonID = Polygon->GetID();
    SetLengthByArea(Polygon->GetArea());
}

TObject* TCaComponent::FindByID(std::string_view ID)
{
    if (GetID() == ID)
        return this;
    return FindChildByID(ID);
}

void TCaComponent::SetNetLengthFromArea(double Area, double Width)
{
    if (auto* sheet = kvld::FastCast<ICaBluePrintComponent>(GetBluePrintComponentObj()))
        sheet->SetFloorComponentLengthByArea(this, Area, Width);
}
