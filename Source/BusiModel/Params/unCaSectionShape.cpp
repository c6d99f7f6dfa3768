#include "BusiModel/Params/unCaSectionShape.h"

#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Params/unCaSectionShapeParamList.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Core/kvldProps.h"

namespace {

const kvld::TPropInfo kSectionShapeProps[] = {
    kvld::Prop<&TCaSectionShape::GetArea>("Area"),
    kvld::Prop<&TCaSectionShape::GetLinearTotal>("LinearTotal"),
    kvld::Prop<&TCaSectionShape::GetPointCount>("PointCount"),
    kvld::Prop<&TCaSectionShape::GetSegmentCount>("SegmentCount"),
    kvld::Prop<&TCaSectionShape::GetAreaAdjust>("AreaAdjust"),
    kvld::Prop<&TCaSectionShape::GetLineAdjust>("LineAdjust"),
    kvld::Prop<&TCaSectionShape::GetPointAdjust>("PointAdjust"),
    kvld::Prop<&TCaSectionShape::GetIsHost>("IsHost"),
};

} // namespace

KVLD_DEFINE_CLASS(TCaSectionShape, TCaBaseItemNotify, kvld::NewModelObject<TCaSectionShape>, kSectionShapeProps)

TCaSectionShape::TCaSectionShape() : FParamList(kvld::MakeUnrecorded<TCaSectionShapeParamList>())
{
    FParamList->SetOwner(this);
    FParamList->AddDefaultParams();
}

TCaSectionShape::~TCaSectionShape() = default;

TCaBaseComponent* TCaSectionShape::GetOwnerPrjComp() const
{
    for (TObject* owner = FOwner; owner;) {
        if (auto* component = dynamic_cast<TCaBaseComponent*>(owner))
            return component;
        auto* item = dynamic_cast<TCaBaseItem*>(owner);
        owner = item ? item->GetOwner() : nullptr;
    }
    return nullptr;
}

double TCaSectionShape::Factor(std::string_view Code) const
{
    std::string text;
    FParamList->GetParamResultByCode(Code, text);
    double factor = 1;
    return kvld::TryStrToFloat(text, factor) ? factor : 1;
}

double TCaSectionShape::GetAreaFactor() const { return Factor("面积系数"); }
double TCaSectionShape::GetLengthFactor() const { return Factor("长度系数"); }
double TCaSectionShape::GetPointFactor() const { return Factor("点系数"); }

std::string TCaSectionShape::GetLayType() const
{
    std::string text;
    FParamList->GetParamResultByCode("敷设方式", text);
    return text;
}

void TCaSectionShape::SetLayType(std::string_view Value) { FParamList->SetParamExprByCode("敷设方式", Value); }

bool TCaSectionShape::GetVarValue(std::string_view, double&, std::string&) { return false; }

bool TCaSectionShape::GetRuleText(std::string_view, std::string&) { return false; }

ICaScript* TCaSectionShape::GetNamespaceObject(std::string_view Name)
{
    auto* owner = dynamic_cast<ICaScript*>(FOwner);
    return owner ? owner->GetNamespaceObject(Name) : nullptr;
}

int TCaSectionShape::Calculate()
{
    FParamList->CalculateAll();
    FCalculated = true;
    return 0;
}

bool TCaSectionShape::DispatchMessage(TMessage& Message)
{
    if (Message.Msg != CM_CHANGE)
        return TCaBaseItemNotify::DispatchMessage(Message);
    FCalculated = false;
    return true;
}
