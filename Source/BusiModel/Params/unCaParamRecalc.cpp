// What the recalculation of neighbours asks of a changed parameter: the plan
// shape drawn for its component, and whether it is a per-span section
// parameter of a wall, whose change does not re-derive the wall.
#include "BusiModel/BluePrint/unCaBluePrintComponentIntf.h"
#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaSpanParameterizeShapeList.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaParameterizeShapeParam.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "Platform/Core/kvldAsciiCase.h"

namespace {

// A sheet component's added plan shape; a project component's is its sheet
// component's.
TCaDigitizerShape* DrawnShapeOf(TObject* Component)
{
    auto* sheetComponent = dynamic_cast<ICaBluePrintComponent*>(Component);
    if (!sheetComponent)
        if (auto* component = dynamic_cast<TCaComponent*>(Component))
            sheetComponent = dynamic_cast<ICaBluePrintComponent*>(component->GetBluePrintComponentObj());
    return sheetComponent ? dynamic_cast<TCaDigitizerShape*>(sheetComponent->GetAddedDigitizerShape()) : nullptr;
}

bool IsWallSubClass(const TCaBaseComponent* Component)
{
    if (!Component)
        return false;
    const std::string subClass = const_cast<TCaBaseComponent*>(Component)->GetCompSubClass();
    return kvld::SameText(subClass, "砖墙") || kvld::SameText(subClass, "砼墙");
}

// Whether an owner up the chain from Item is a span section shape list.
bool InSpanShapeList(TObject* Item)
{
    for (auto* item = dynamic_cast<TCaBaseItem*>(Item); item; item = dynamic_cast<TCaBaseItem*>(item->GetOwner()))
        if (dynamic_cast<TCaSpanParameterizeShapeList*>(item))
            return true;
    return false;
}

} // namespace

TCaDigitizerShape* TCaCompParam::GetOwnerDrawnShape() { return DrawnShapeOf(GetOwnerComponent()); }

bool TCaCompParam::IsWallSpanSectionParam()
{
    // Only the parameters of a section shape's digitizer list are section parameters.
    return ClassInfo().InheritsFrom("TCaCompDigShapeParam") && IsWallSubClass(GetOwnerComponent())
           && InSpanShapeList(this);
}

TCaDigitizerShape* TCaParameterizeShapeParam::GetOwnerDrawnShape() { return DrawnShapeOf(GetOwnerComponent()); }

bool TCaParameterizeShapeParam::IsWallSpanSectionParam() { return false; }
