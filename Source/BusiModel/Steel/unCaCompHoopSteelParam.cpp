#include "BusiModel/Steel/kvldSteelParamItems.h"
#include "BusiModel/Steel/unCaCompHoopSteelParam.h"

#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Params/unCaParamSynchronize.h"
#include "BusiModel/Steel/unCaCompHoopSteelParamList.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldCommaText.h"

KVLD_DEFINE_CLASS(TCaCompHoopSteelParam, TCaCompParam, kvld::NewUnrecorded<TCaCompHoopSteelParam>, {})

void TCaCompHoopSteelParam::SetCode(std::string_view Value) { FCode = Value; }

TObject* TCaCompHoopSteelParam::GetOwnerShape() const
{
    auto* list = dynamic_cast<TCaCompHoopSteelParamList*>(FOwner);
    return list ? list->GetOwner() : nullptr;
}

TCaBaseComponent* TCaCompHoopSteelParam::GetOwnerComponent() const
{
    return kvld::ComponentOfShape(GetOwnerShape(), false);
}

void TCaCompHoopSteelParam::SplitLongSteelNo()
{
    FBarNumbers.Clear();
    FOtherNumbers.Clear();
    TStringList& numbers = FIHS ? FBarNumbers : FOtherNumbers;
    for (const std::string& number : kvld::SplitCommaText(FLongSteelNo.view()))
        numbers.Add(number);
}

std::string TCaCompHoopSteelParam::GetParamExpr()
{
    std::string text;
    if (TCaParamSynchronize::GetParamExpr(this, text))
        return text;
    // Tie bars go with side bars, which a hoop list never has.
    if (GetCode() == "拉筋")
        return {};
    return TCaCompParam::GetParamExpr();
}

void TCaCompHoopSteelParam::SetParamExpr(std::string_view Value)
{
    if (GetParamExpr() != Value) {
        if (TCaParamSynchronize::SetParamExpr(this, Value))
            return;
        ParamExprObject().SetExpr(Value);
        if (GetSynType() == stLocal)
            SetIsCompParamChanged(true);
    }
    SendChangeNotify(this, cdUpward, GetChangeKind());
}

bool TCaCompHoopSteelParam::GetVarValue(std::string_view Name, double& Value, std::string& Unit)
{
    return kvld::OwnerVarValue(FOwner, Name, Value, Unit);
}

bool TCaCompHoopSteelParam::GetRuleText(std::string_view, std::string&) { return false; }

ICaScript* TCaCompHoopSteelParam::GetNamespaceObject(std::string_view Name)
{
    return kvld::OwnerNamespace(FOwner, Name);
}

void TCaCompHoopSteelParam::Invalidate()
{
    if (GetIsCalculated() && ParamExprObject().GetExpr().find("构件") != std::string::npos)
        SetIsCalculated(false);
}

bool TCaCompHoopSteelParam::DispatchMessage(TMessage& Message)
{
    if (Message.Msg != CM_CHANGE)
        return TCaCompParam::DispatchMessage(Message);
    SetIsCalculated(false);
    const TCalcInfo* info = Message.CalcInfo;
    if (info && info->Direction == cdDownward)
        return true;
    if (FOwner && (!info || FOwner != info->Sender) && dynamic_cast<TCaBaseItemNotify*>(FOwner))
        ForwardChangeNotify(FOwner, this, cdUpward, info ? info->Source : nullptr, static_cast<int>(Message.WParam));
    return true;
}

void TCaCompHoopSteelParam::Assign(TObject* Source)
{
    auto* source = dynamic_cast<TCaCompHoopSteelParam*>(Source);
    if (!source)
        return;
    TCaCompParam::Assign(Source);
    ParamExprObject().Assign(&source->ParamExprObject());
    FIHS = source->FIHS;
    FLongSteelNo = source->FLongSteelNo.view();
    FDropDownItem = source->FDropDownItem.view();
}

bool TCaCompHoopSteelParam::Equals(TObject* Other)
{
    auto* other = dynamic_cast<TCaCompHoopSteelParam*>(Other);
    return other && TCaCompParam::Equals(Other) && other->ParamExprObject().GetExpr() == ParamExprObject().GetExpr();
}

// ---- Element CP ---------------------------------------------------------------------------

// The expression is written as the child "EXPR" too, so that a hoop keeps its
// text through a save and a reload; readers that know no such child skip it.
int TCaCompHoopSteelParam::SaveToStream(kvld::TStream* Stream)
{
    const std::string name = ElementNameOr("CP");
    std::string element = "<" + name;
    AppendAttr(element, "CA", XmlBoolToStr(GetIsCalculated()));
    AppendAttr(element, "ParamType", ClassName());
    AppendAttr(element, "CD", FCode.view());
    AppendAttr(element, "DE", GetDefExpr());
    AppendAttr(element, "IHS", XmlBoolToStr(FIHS));
    AppendAttr(element, "NOLIST", FLongSteelNo.view());
    element += '>';
    WriteText(Stream, element);
    WriteChild(Stream, &ParamExprObject(), "EXPR");
    WriteText(Stream, "</" + name + ">");
    return 0;
}

// The name is the code, as every parameter of a section shape's lists has it.
void TCaCompHoopSteelParam::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    std::string text;
    if (!Attributes.TryGetValue("CA", text))
        throw ECaMissingAttribute("CA");
    const bool calculated = XmlStrToBool(text);
    FCode = Attributes.GetValueFromName("CD");
    TCaBaseItem::SetName(FCode.view());
    SetDefExpr(Attributes.GetValueFromName("DE"));
    FIHS = Attributes.TryGetValue("IHS", text) && XmlStrToBool(text);
    FLongSteelNo = Attributes.TryGetValue("NOLIST", text) ? std::string_view(text) : std::string_view();
    SetIsCalculated(calculated);
}

// ---- Memento ----------------------------------------------------------------------------------

KVLD_DEFINE_CLASS(TCaCompHoopSteelParamMemento, TCaCompParamMemenTo, kvld::NewOnHeap<TCaCompHoopSteelParamMemento>,
                  {})

std::unique_ptr<TCaCompParamMemenTo> TCaCompHoopSteelParam::NewMemento() const
{
    return std::make_unique<TCaCompHoopSteelParamMemento>();
}

void TCaCompHoopSteelParamMemento::SaveState(TObject* Object)
{
    auto* param = dynamic_cast<TCaCompHoopSteelParam*>(Object);
    if (!param)
        return;
    TCaCompParamMemenTo::SaveState(param);
    FIHS = param->GetIHS();
    FLongSteelNo = param->GetLongSteelNo();
    FDropDownItem = param->GetHoopDropDownItem();
}

void TCaCompHoopSteelParamMemento::RestoreState(TObject* Object)
{
    auto* param = dynamic_cast<TCaCompHoopSteelParam*>(Object);
    if (!param)
        return;
    TCaCompParamMemenTo::RestoreState(param);
    param->SetIHS(FIHS);
    param->SetLongSteelNo(FLongSteelNo);
    param->SetHoopDropDownItem(FDropDownItem);
}
