// How the spans of a project component rest on their supports, as its drawn
// plan shape keeps them for the component's floor.
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "Platform/Core/kvldNumText.h"

int TCaComponent::GetSpanSupportKind(std::string_view SpanNo)
{
    std::int32_t number = 0;
    TCaDigitizerShape* shape = GetDrawnShape();
    if (!shape || !kvld::TryStrToInt(SpanNo, number))
        return 0;
    return shape->GetSpanSupportKind(GetFloorNo(), number - 1);
}
