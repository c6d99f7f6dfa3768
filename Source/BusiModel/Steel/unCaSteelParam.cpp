#include "BusiModel/Steel/unCaSteelParam.h"

#include "BusiModel/Foundation/kvldRequiredAttrs.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

#include <cmath>

KVLD_DEFINE_CLASS(TCaSteelParam, TCaBaseItemNotify, kvld::NewModelObject<TCaSteelParam>, {})
KVLD_DEFINE_CLASS(TCaSteelParamList, TCaBaseItemNotify, kvld::NewModelObject<TCaSteelParamList>, {})

namespace {

TCaSteelParam* NewSteelParam() { return kvld::NewObject<TCaSteelParam>(); }

} // namespace

void TCaSteelParam::SetCodeAndName(std::string_view Value)
{
    SetCode(Value);
    FName = Value;
}

void TCaSteelParam::SetParamExpr(std::string_view Value)
{
    if (FExpr.GetExpr() == Value)
        return;
    FExpr.SetExpr(Value);
    FCalculated = false;
    SendChangeNotify(this, cdUpward, 32);
}

std::string TCaSteelParam::GetParamResult() const
{
    if (FErrorCode != 0)
        return "错误";
    const kvld::TVariant value = FExpr.GetValue();
    return value.IsNumeric() ? kvld::FloatToStr(value.AsDouble()) : value.AsString();
}

double TCaSteelParam::GetParamValue() const
{
    const kvld::TVariant value = FExpr.GetValue();
    if (value.IsNumeric())
        return value.AsDouble();
    double number = 0;
    return kvld::TryStrToFloat(value.AsString(), number) ? number : 0.0;
}

int TCaSteelParam::Calculate()
{
    FErrorCode = 0;
    FErrorProperty = "";
    if (FCalculated)
        return 0;
    FInCalc = true;
    int result = 0;
    try {
        result = FExpr.Calculate(dynamic_cast<TCaSteelParamList*>(GetOwner()), FUnits.view());
        if (result != 0 || FExpr.GetHasErrField()) {
            FErrorCode = 1;
        } else {
            FCalculated = true;
            if (const kvld::TVariant value = FExpr.GetValue(); value.IsNumeric() && !std::isfinite(value.AsDouble()))
                FErrorCode = 2;
        }
    } catch (const std::exception&) {
        FErrorCode = 1;
        result = -1;
    }
    if (FErrorCode != 0) {
        FErrorProperty = "ParamExpr";
        FExpr.SetValue(kvld::TVariant(0));
    }
    FInCalc = false;
    return result;
}

void TCaSteelParam::Assign(TObject* Source)
{
    TCaBaseItemNotify::Assign(Source);
    auto* source = dynamic_cast<TCaSteelParam*>(Source);
    if (!source || source == this)
        return;
    FExpr.Assign(&source->FExpr);
    FDefExpr = source->FDefExpr.view();
    FScript = source->FScript.view();
    FErrorCode = source->FErrorCode;
    FCalculated = source->FCalculated;
    FUnits = source->FUnits.view();
    FIsChanged = source->FIsChanged;
}

bool TCaSteelParam::Equals(TObject* Other)
{
    auto* other = dynamic_cast<TCaSteelParam*>(Other);
    return other && TCaBaseItemNotify::Equals(Other) && GetParamExpr() == other->GetParamExpr() &&
           FDefExpr.view() == other->FDefExpr.view() && FScript.view() == other->FScript.view();
}

int TCaSteelParam::SaveToStream(kvld::TStream* Stream)
{
    const std::string name = GetElementName();
    std::string element = "<" + name;
    AppendAttr(element, "CA", XmlBoolToStr(FCalculated));
    AppendAttr(element, "ParamType", ClassName());
    AppendAttr(element, "DE", FDefExpr.view());
    AppendAttr(element, "CS", FScript.view());
    AppendAttr(element, "CD", GetCode());
    AppendAttr(element, "ET", std::to_string(FErrorCode));
    AppendAttr(element, "EP", FErrorProperty.view());
    AppendAttr(element, "UT", FUnits.view());
    AppendAttr(element, "ICD", XmlBoolToStr(FIsChanged));
    WriteText(Stream, element + ">");
    WriteChild(Stream, &FExpr, "EXPR");
    WriteText(Stream, "</" + name + ">");
    return 0;
}

void TCaSteelParam::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    FCalculated = XmlStrToBool(Attributes.GetValueFromName("CA"));
    FDefExpr = Attributes.GetValueFromName("DE");
    FScript = Attributes.GetValueFromName("CS");
    SetCodeAndName(Attributes.GetValueFromName("CD"));
    FErrorCode = kvld::StrToIntDef(Attributes.GetValueFromName("ET"), 0);
    FErrorProperty = Attributes.GetValueFromName("EP");
    FUnits = Attributes.GetValueFromName("UT");
    std::string changed;
    FIsChanged = Attributes.TryGetValue("ICD", changed) && XmlStrToBool(changed);
}

void TCaSteelParam::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code,
                                TObject*& Child)
{
    if (!kvld::SameText(Name, "EXPR")) {
        Code = -1;
        return;
    }
    TObject* none = nullptr;
    FExpr.StartElement({}, Attributes, none);
    Child = &FExpr;
}

bool TCaSteelParam::DispatchMessage(TMessage& Message)
{
    if (Message.Msg != CM_CHANGE || !Message.CalcInfo)
        return TCaBaseItemNotify::DispatchMessage(Message);
    FCalculated = false;
    if (Message.CalcInfo->Direction == cdUpward && Message.CalcInfo->Sender == this)
        ForwardChangeNotify(GetOwner(), this, cdUpward, this, static_cast<int>(Message.WParam));
    return true;
}

// ---- TCaSteelParamList ----------------------------------------------------------------

TCaSteelParam* TCaSteelParamList::FindParamByCode(std::string_view Code) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (TCaSteelParam* param = EntryAt(i); kvld::SameText(param->GetCode(), Code))
            return param;
    return nullptr;
}

int TCaSteelParamList::SetParam(std::string_view Code, std::string_view Expression)
{
    if (TCaSteelParam* param = FindParamByCode(Code)) {
        param->SetDefExpr(Expression);
        param->SetParamExpr(Expression);
        return -1;
    }
    std::unique_ptr<TCaSteelParam> param(NewSteelParam());
    param->SetCodeAndName(Code);
    param->SetDefExpr(Expression);
    param->SetParamExpr(Expression);
    param->SetOwner(this);
    const int index = Add(param.get());
    (void)param.release();
    FCalculated = false;
    return index;
}

std::string TCaSteelParamList::GetParamExpr(std::string_view Code) const
{
    const TCaSteelParam* param = FindParamByCode(Code);
    return param ? param->GetParamExpr() : std::string();
}

std::string TCaSteelParamList::GetParamResult(std::string_view Code) const
{
    TCaSteelParam* param = FindParamByCode(Code);
    if (!param)
        return {};
    if (!param->GetCalculated() && !param->GetInCalc())
        param->Calculate();
    return param->GetParamResult();
}

double TCaSteelParamList::GetParamValue(std::string_view Code) const
{
    TCaSteelParam* param = FindParamByCode(Code);
    if (!param)
        return 0;
    if (!param->GetCalculated() && !param->GetInCalc())
        param->Calculate();
    return param->GetParamValue();
}

int TCaSteelParamList::CalculateAll()
{
    if (FCalculated)
        return 0;
    int first = 0;
    for (int i = 0; i < GetCount(); ++i)
        if (const int result = EntryAt(i)->Calculate(); result != 0 && first == 0)
            first = result;
    FCalculated = true;
    return first;
}

bool TCaSteelParamList::SameParamValues(const TCaSteelParamList& Other) const
{
    if (GetCount() != Other.GetCount())
        return false;
    for (int i = 0; i < GetCount(); ++i) {
        const std::string code = EntryAt(i)->GetCode();
        if (!Other.FindParamByCode(code) || GetParamResult(code) != Other.GetParamResult(code))
            return false;
    }
    return true;
}

bool TCaSteelParamList::GetVarValue(std::string_view Name, double& Value, std::string& Unit)
{
    if (TCaSteelParam* param = FindParamByCode(Name)) {
        if (param->GetInCalc())
            return false;
        if (!param->GetCalculated())
            param->Calculate();
        if (!param->GetCalculated())
            return false;
        Value = param->GetParamValue();
        Unit = param->GetUnits();
        return true;
    }
    auto* owner = dynamic_cast<ICaScript*>(GetOwner());
    return owner && owner->GetVarValue(Name, Value, Unit);
}

bool TCaSteelParamList::GetRuleText(std::string_view, std::string&) { return false; }

ICaScript* TCaSteelParamList::GetNamespaceObject(std::string_view Name)
{
    auto* owner = dynamic_cast<ICaScript*>(GetOwner());
    return owner ? owner->GetNamespaceObject(Name) : nullptr;
}

void TCaSteelParamList::Assign(TObject* Source)
{
    auto* source = dynamic_cast<TCaSteelParamList*>(Source);
    if (!source || source == this)
        return;
    TCaBaseItemNotify::Assign(Source);
    CopyEntriesFrom(*source, this, NewSteelParam);
    FCalculated = false;
}

bool TCaSteelParamList::Equals(TObject* Other)
{
    auto* other = dynamic_cast<TCaSteelParamList*>(Other);
    return other && TCaBaseItemNotify::Equals(Other) && kvld::EntriesEqual(*this, *other);
}

int TCaSteelParamList::SaveToStream(kvld::TStream* Stream)
{
    std::string flag;
    AppendAttr(flag, "CA", XmlBoolToStr(FCalculated));
    return kvld::SaveEntryElement(*this, Stream, "SP", flag);
}

int TCaSteelParamList::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child)
{
    if (Name.empty()) {
        std::string calculated;
        FCalculated = Attributes.TryGetValue("CA", calculated) && XmlStrToBool(calculated);
        return saxContinue;
    }
    if (kvld::SameText(Name, "SP"))
        Child = kvld::ReadNewEntry(*this, this, Attributes, NewSteelParam);
    return saxContinue;
}

int TCaSteelParamList::EndElement(std::string_view Name, int& Action)
{
    kvld::PopAtListEnd(Name, "SPList", GetElementName(), Action);
    return saxContinue;
}

bool TCaSteelParamList::DispatchMessage(TMessage& Message)
{
    if (Message.Msg != CM_CHANGE || !Message.CalcInfo)
        return TCaBaseItemNotify::DispatchMessage(Message);
    FCalculated = false;
    const TCalcInfo& info = *Message.CalcInfo;
    const int kind = static_cast<int>(Message.WParam);
    if (info.Direction == cdUpward && GetOwner() != info.Source)
        ForwardChangeNotify(GetOwner(), this, cdUpward, info.Source, kind);
    // The other parameters may refer to the changed one.
    for (int i = 0; i < GetCount(); ++i)
        if (TCaSteelParam* param = EntryAt(i); param != info.Source)
            ForwardChangeNotify(param, this, cdDownward, info.Source, kind);
    return true;
}
