#pragma once
// The project component a plan shape stands for; nullptr without a shape or
// component, or when the component is no project component.
#include "BusiModel/Components/unCaComponentIntf.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "Platform/Core/kvldFastCast.h"

inline ICaPrjComponent* GetPrjComponentIntf(TCaDigitizerShape* Shape)
{
    return Shape ? kvld::FastCast<ICaPrjComponent>(Shape->GetPrjComponent()) : nullptr;
}

