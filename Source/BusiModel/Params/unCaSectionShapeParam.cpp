#include "BusiModel/Params/unCaSectionShapeParam.h"

#include "BusiModel/Expression/kvldCalcText.h"
#include "BusiModel/Foundation/kvldScriptHost.h"
#include "BusiModel/Foundation/unCaProjectIntf.h"
#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Foundation/unCaUnits.h"
#include "Library/BaseItem/unBaseItemIntf.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

#include <cmath>
#include <exception>

KVLD_DEFINE_CLASS(TCaSectionShapeParam, TCaBaseItemNotify, kvld::NewModelObject<TCaSectionShapeParam>, {})

namespace {

constexpr std::string_view kPlaceScript = "CalcScript";
constexpr std::string_view kPlaceExpr = "ParamExpr";

// Whether a calculated value is a finite number (a text counts when it reads as one).
bool IsFiniteNumber(const kvld::TVariant& Value)
{
    double d = 0;
    if (Value.IsText()) {
        if (!kvld::TryStrToFloat(Value.StringRef(), d))
            return false;
    } else if (Value.IsNumeric()) {
        d = Value.AsDouble();
    } else {
        return false;
    }
    return std::isfinite(d);
}

ICaScript* OwnerScript(TObject* Owner) { return dynamic_cast<ICaScript*>(Owner); }

} // namespace

TCaSectionShapeParam::TCaSectionShapeParam()
{
    FParamExpr.SetOwner(this);
    FTransMaker.SetOwnerObject(this);
}

double TCaSectionShapeParam::GetAdjNumber() const
{
    double number = 0;
    return kvld::TryStrToFloat(kvld::TrimControl(FAdjTag.view()), number) ? number : 0;
}

double TCaSectionShapeParam::GetParamValue()
{
    const double value = FParamExpr.GetValue().AsDouble() + GetAdjNumber();
    return RoundToDigit(value, static_cast<std::int8_t>(GetPrecision("ParamValue", GetUnits())));
}

std::string TCaSectionShapeParam::GetParamResult()
{
    if (FErrorCode != csCorrect)
        return "出错";
    if (FParamType == ptNumber)
        return kvld::FloatToStr(GetParamValue());
    return FParamExpr.GetExpr() + GetAdjTag();
}

void TCaSectionShapeParam::Fail(std::uint8_t State, std::string_view Place)
{
    FErrorCode = State;
    FErrorPlace = Place;
    FParamExpr.SetValue(0);
}

// Asks the script hosts from the parameter up its owners; the first that runs
// the script ends the walk. False when hosts were found and none ran it.
bool TCaSectionShapeParam::RunScript(int& Code)
{
    const std::string script = FCalcScript.GetText();
    bool refused = false;
    for (TObject* current = this; current;) {
        if (auto* host = dynamic_cast<kvld::IScriptHost*>(current)) {
            Code = host->RunScript(this, script, FScriptResult);
            if (Code == 0)
                return true;
            refused = true;
        }
        auto* item = dynamic_cast<IBaseItem*>(current);
        current = item ? item->GetOwner() : nullptr;
    }
    return !refused;
}

int TCaSectionShapeParam::Calculate()
{
    if (FCalculated)
        return 0;
    FErrorCode = csCorrect;
    FErrorPlace.clear();
    FScriptResult = 0;
    int code = 0;
    if (FCalcScript.Count() > 0) {
        if (!RunScript(code)) {
            Fail(csScriptNotCompiled, kPlaceScript);
            return code;
        }
        if (FScriptResult != 0) {
            Fail(csScriptRunError, kPlaceScript);
            return code;
        }
    }
    try {
        code = FParamExpr.Calculate(this, {});
    } catch (const std::exception&) {
        // Functions the evaluator cannot call and texts used as numbers.
        Fail(csCannotCalculate, kPlaceExpr);
        return -1;
    }
    if (code != 0 || !FParamExpr.GetCalculated()) {
        Fail(csCannotCalculate, kPlaceExpr);
        return code;
    }
    if (FParamType == ptNumber && !IsFiniteNumber(FParamExpr.GetValue())) {
        Fail(csDivideByZero, kPlaceExpr);
        return code;
    }
    FCalculated = true;
    return code;
}

bool TCaSectionShapeParam::GetVarValue(std::string_view Name, double& Value, std::string& Unit)
{
    if (Name == "单位换算系数") {
        const auto* project = AsIntf<ICaProject>(GetRoot());
        Value = UnitConversionFactor(GetUnits(), project ? project->GetUnit() : std::string());
        Unit.clear();
        return true;
    }
    auto* owner = OwnerScript(FOwner);
    return owner && owner->GetVarValue(Name, Value, Unit);
}

bool TCaSectionShapeParam::GetRuleText(std::string_view, std::string&) { return false; }

ICaScript* TCaSectionShapeParam::GetNamespaceObject(std::string_view Name)
{
    if (kvld::SameText(Name, "cs") || Name == "参数")
        return this;
    auto* owner = OwnerScript(FOwner);
    return owner ? owner->GetNamespaceObject(Name) : nullptr;
}

void TCaSectionShapeParam::Assign(TObject* Source)
{
    auto* source = dynamic_cast<TCaSectionShapeParam*>(Source);
    if (!source)
        return;
    TCaBaseItem::Assign(Source);
    FParamExpr.Assign(&source->FParamExpr);
    FDefExpr = source->FDefExpr.view();
    FCalcScript.Assign(source->FCalcScript);
    FErrorCode = source->FErrorCode;
    FCalculated = source->FCalculated;
    FIsSumItem = source->FIsSumItem;
    FDispExprType = source->FDispExprType;
    FParamType = source->FParamType;
    FAdjTag = source->FAdjTag.view();
    FISLock = source->FISLock;
    FGroup = source->FGroup.view();
    FDigits = source->FDigits;
    FDigitizerCode = source->FDigitizerCode.view();
    FUnits = source->FUnits.view();
}

void TCaSectionShapeParam::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    std::string value;
    const auto has = [&](std::string_view name) { return Attributes.TryGetValue(name, value); };
    FCalculated = XmlStrToBool(Attributes.GetValueFromName("CA"));
    FDefExpr = Attributes.GetValueFromName("DE");
    FCalcScript.SetCommaText(Attributes.GetValueFromName("CS"));
    const std::string code = Attributes.GetValueFromName("CD");
    SetCode(code);
    SetName(code);
    FIsSumItem = XmlStrToBool(Attributes.GetValueFromName("IS"));
    FDispExprType = has("DET") ? kvld::StrToIntDef(value, 0) : 0;
    FParamType = static_cast<TCaParamType>(kvld::StrToInt(Attributes.GetValueFromName("PT")));
    if (has("ET"))
        FErrorCode = static_cast<std::uint8_t>(kvld::StrToIntDef(value, FErrorCode));
    if (has("EP"))
        FErrorPlace = value;
    if (has("AT"))
        FAdjTag = value;
    FISLock = has("LK") && XmlStrToBool(value);
    FGroup = has("GP") ? value : std::string("其他");
    FUnits = has("UT") ? value : std::string();
    if (has("DIT"))
        FDigits = kvld::StrToIntDef(value, FDigits);
    FDigitizerCode = has("DGC") ? value : std::string();
}

void TCaSectionShapeParam::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int&,
                                       TObject*& Child)
{
    if (!kvld::SameText(Name, "EXPR"))
        return;
    TObject* none = nullptr;
    FParamExpr.StartElement({}, Attributes, none);
    Child = &FParamExpr;
}

bool TCaSectionShapeParam::DispatchMessage(TMessage& Message)
{
    if (Message.Msg != CM_CHANGE)
        return TCaBaseItemNotify::DispatchMessage(Message);
    FCalculated = false;
    return true;
}

void TCaSectionShapeParam::AppendParamAttributes(std::string& Text)
{
    AppendAttr(Text, "CA", XmlBoolToStr(FCalculated));
    AppendAttr(Text, "ParamType", ClassName());
    AppendAttr(Text, "DE", FDefExpr.view());
    AppendAttr(Text, "CS", FCalcScript.GetCommaText());
    AppendAttr(Text, "CD", GetCode());
    AppendAttr(Text, "IS", XmlBoolToStr(FIsSumItem));
    AppendAttr(Text, "DET", XmlIntToStr(FDispExprType));
    AppendAttr(Text, "PT", XmlIntToStr(FParamType));
    AppendAttr(Text, "ET", XmlIntToStr(FErrorCode));
    AppendAttr(Text, "EP", FErrorPlace.view());
    AppendAttr(Text, "AT", FAdjTag.view());
    AppendAttr(Text, "LK", XmlBoolToStr(FISLock));
    AppendAttr(Text, "GP", FGroup.view());
    AppendAttr(Text, "UT", FUnits.view());
    AppendAttr(Text, "DIT", XmlIntToStr(FDigits));
    AppendAttr(Text, "DGC", FDigitizerCode.view());
}
