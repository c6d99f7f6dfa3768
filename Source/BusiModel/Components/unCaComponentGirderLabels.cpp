// What the girder labels of a project component ask of it: its kind, its
// seismic grade and the section width of one of its spans.
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaGirderLableListOwnerIntf.h"
#include "BusiModel/Components/unCaSpanParameterizeShapeList.h"
#include "Platform/Core/kvldNumText.h"

std::string TCaComponent::GetFoundationBeamKind() { return ParamStateOf("类别").FResult; }

std::string TCaComponent::GetSeismicGrade() { return ParamStateOf("抗震等级").FResult; }

std::string TCaComponent::GetSpanWidthText(std::string_view SpanNo)
{
    auto* owner = dynamic_cast<ICaSpanShapeListOwner*>(GetBluePrintComponentObj());
    TCaSpanParameterizeShapeList* spans = owner ? owner->GetSpanShapeList() : nullptr;
    int number = 0;
    TCaBaseParameterizeShape* shape = nullptr;
    if (spans && kvld::TryStrToInt(SpanNo, number))
        shape = spans->GetShape(number - 1);
    if (!shape)
        shape = GetParameterizeShape();
    return shape ? kvld::FloatToStr(kvld::GetShapeSizeValue(shape, "b")) : std::string();
}

TCaGirderLableList* TCaComponent::GetGirderLableList()
{
    auto* owner = dynamic_cast<ICaGirderLableListOwner*>(GetCaSteel());
    return owner ? owner->GetGirderLableList() : nullptr;
}
