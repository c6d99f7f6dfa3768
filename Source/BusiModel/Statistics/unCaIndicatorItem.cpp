#include "BusiModel/Statistics/unCaIndicatorItem.h"

#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Core/kvldProps.h"

#include <cmath>

namespace {

// The largest value an indicator shows; anything beyond is no valid figure.
constexpr double kLargestValue = 9999999999.999;

const kvld::TPropInfo kIndicatorItemProps[] = {
    kvld::Prop<&TCaIndicatorItem::GetParamExpr, &TCaIndicatorItem::SetParamExpr>("ParamExpr"),
    kvld::Prop<&TCaIndicatorItem::GetUnits, &TCaIndicatorItem::SetUnits>("Units"),
    kvld::Prop<&TCaIndicatorItem::GetIsParamChanged, &TCaIndicatorItem::SetIsParamChanged>("IsParamChanged"),
    kvld::Prop<&TCaIndicatorItem::GetIsUnitsChanged, &TCaIndicatorItem::SetIsUnitsChanged>("IsUnitsChanged"),
    kvld::Prop<&TCaIndicatorItem::GetParamResult>("ParamResult"),
    kvld::Prop<&TCaIndicatorItem::GetParamValue, &TCaIndicatorItem::SetParamValue>("ParamValue"),
};

// The value as a double: a number, or a text that reads as one (a formula
// without operators answers its text). False otherwise.
bool ReadDouble(const kvld::TVariant& Value, double& Number)
{
    if (Value.IsNumeric()) {
        Number = Value.AsDouble();
        return true;
    }
    return kvld::TryStrToFloat(Value.AsString(), Number);
}

} // namespace

KVLD_DEFINE_CLASS(TCaIndicatorItem, TCaBaseItemNotify, kvld::NewModelObject<TCaIndicatorItem>, kIndicatorItemProps)

TCaIndicatorItem::TCaIndicatorItem() { FExpr.SetOwner(this); }

void TCaIndicatorItem::SetParamExpr(std::string_view Value)
{
    if (FExpr.GetExpr() == Value)
        return;
    FExpr.SetExpr(Value);
    FIsParamChanged = true;
}

void TCaIndicatorItem::SetUnits(std::string_view Value)
{
    if (FUnits == Value)
        return;
    FUnits = Value;
    FIsUnitsChanged = true;
}

double TCaIndicatorItem::GetParamValue() const
{
    double number = 0;
    if (!ReadDouble(FExpr.GetValue(), number))
        number = 0;
    return RoundToDigit(number, -3);
}

void TCaIndicatorItem::SetParamValue(double Value) { SetParamExpr(kvld::FloatToStr(Value)); }

std::string TCaIndicatorItem::GetParamResult() const
{
    return FErrorType != 0 ? std::string("错误") : kvld::FloatToStr(GetParamValue());
}

int TCaIndicatorItem::Calculate()
{
    FErrorType = 0;
    FErrorProp = std::string_view();
    const int code = FExpr.Calculate(this, FUnits.view());
    if (code != 0 || FExpr.GetHasErrField()) {
        FErrorType = 1;
    } else {
        const kvld::TVariant value = FExpr.GetValue();
        double fromText = 0;
        if (!kvld::TryStrToFloat(value.AsString(), fromText))
            fromText = 0;
        double number = 0;
        if (!ReadDouble(value, number) || !std::isfinite(number) || std::fabs(fromText) > kLargestValue)
            FErrorType = 2;
    }
    if (FErrorType != 0) {
        FErrorProp = "ParamExpr";
        FExpr.SetValue(kvld::TVariant(0));
    }
    return code;
}

ICaScript* TCaIndicatorItem::OwnerScript() const { return Supports<ICaScript>(GetOwner()); }

bool TCaIndicatorItem::GetVarValue(std::string_view Name, double& Value, std::string& Unit)
{
    ICaScript* owner = OwnerScript();
    return owner && owner->GetVarValue(Name, Value, Unit);
}

bool TCaIndicatorItem::GetRuleText(std::string_view Name, std::string& Text)
{
    ICaScript* owner = OwnerScript();
    return owner && owner->GetRuleText(Name, Text);
}

ICaScript* TCaIndicatorItem::GetNamespaceObject(std::string_view Name)
{
    ICaScript* owner = OwnerScript();
    return owner ? owner->GetNamespaceObject(Name) : nullptr;
}

void TCaIndicatorItem::Assign(TObject* Source)
{
    TCaBaseItemNotify::Assign(Source);
    auto* source = dynamic_cast<TCaIndicatorItem*>(Source);
    if (!source || source == this)
        return;
    FExpr.Assign(&source->FExpr);
    FExpr.SetExpr(source->FExpr.GetExpr());
    FExpr.SetValue(kvld::TVariant(source->GetParamValue()));
    FUnits = source->FUnits.view();
    FIndicatorType = source->FIndicatorType;
    FIsParamChanged = source->FIsParamChanged;
    FIsUnitsChanged = source->FIsUnitsChanged;
    FErrorType = source->FErrorType;
}

bool TCaIndicatorItem::Equals(TObject* Other)
{
    auto* other = dynamic_cast<TCaIndicatorItem*>(Other);
    return other && TCaBaseItemNotify::Equals(Other) && FExpr.GetExpr() == other->FExpr.GetExpr() &&
           FUnits == other->FUnits && FIndicatorType == other->FIndicatorType &&
           FIsParamChanged == other->FIsParamChanged && FIsUnitsChanged == other->FIsUnitsChanged &&
           FErrorType == other->FErrorType;
}

int TCaIndicatorItem::SaveToStream(kvld::TStream* Stream)
{
    std::string text = "<II";
    AppendAttr(text, "CD", GetCode());
    AppendAttr(text, "UT", FUnits.view());
    AppendAttr(text, "IT", kvld::IntToStr(FIndicatorType));
    AppendAttr(text, "IPC", XmlBoolToStr(FIsParamChanged));
    AppendAttr(text, "IUC", XmlBoolToStr(FIsUnitsChanged));
    AppendAttr(text, "ET", kvld::IntToStr(FErrorType));
    AppendAttr(text, "EP", FErrorProp.view());
    WriteText(Stream, text + ">");
    WriteChild(Stream, &FExpr, "EXPR");
    WriteText(Stream, "</II>");
    return 0;
}

void TCaIndicatorItem::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    const std::string code = Attributes.GetValueFromName("CD");
    SetCode(code);
    SetName(code);
    FUnits = Attributes.GetValueOr("UT", "");
    FIndicatorType = itUndefine; // the one type there is; any number reads as it
    FIsParamChanged = XmlStrToBool(Attributes.GetValueOr("IPC", "F"));
    FIsUnitsChanged = XmlStrToBool(Attributes.GetValueOr("IUC", "F"));
    FErrorType = static_cast<std::uint8_t>(kvld::StrToIntDef(Attributes.GetValueFromName("ET"), 0));
    FErrorProp = Attributes.GetValueFromName("EP");
}

void TCaIndicatorItem::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int&, TObject*& Child)
{
    if (!kvld::SameText(Name, "EXPR"))
        return;
    TObject* none = nullptr;
    FExpr.StartElement({}, Attributes, none);
    Child = &FExpr;
}
