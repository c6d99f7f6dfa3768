#pragma once
// The sheet component a plan shape stands for; nullptr without a shape or
// component, or when the component is no sheet component.
#include "BusiModel/BluePrint/unCaBluePrintComponentIntf.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "Platform/Core/kvldFastCast.h"

inline ICaBluePrintComponent* GetBluePrintCompIntf(TCaDigitizerShape* Shape)
{
    return Shape ? kvld::FastCast<ICaBluePrintComponent>(Shape->GetPrjComponent()) : nullptr;
}
