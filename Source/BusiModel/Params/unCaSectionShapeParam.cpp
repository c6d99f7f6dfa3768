#include "BusiModel/Params/unCaSectionShapeParam.h"

#include "BusiModel/Params/kvldParamExprForms.h"

#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Expression/kvldCalcText.h"
#include "BusiModel/Expression/unCaCalcObj.h"
#include "BusiModel/Foundation/kvldScriptHost.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Foundation/unCaBaseItemFactory.h"
#include "BusiModel/Params/unCaSectionShape.h"
#include "BusiModel/Params/unCaSectionShapeParamList.h"
#include "Library/Text/kvldTextFunc.h"
#include "Library/Text/kvldTextRoutines.h"
#include "BusiModel/Foundation/unCaProjectIntf.h"
#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Foundation/unCaUnits.h"
#include "Library/BaseItem/unBaseItemIntf.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldFlagScope.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Core/kvldProps.h"
#include "Platform/Core/kvldFastCast.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace {

constexpr std::string_view kPlaceScript = "CalcScript";
constexpr std::string_view kPlaceExpr = "ParamExpr";
constexpr std::string_view kCompNameCode = "构件名称";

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

// The parameters that come before Param in its list's dependency order.
std::vector<TCaSectionShapeParam*> ParamsBefore(const TCaSectionShapeParamList& List, TCaSectionShapeParam* Param)
{
    std::vector<TCaSectionShapeParam*> before;
    for (int index : List.SortByDependency()) {
        TCaSectionShapeParam* item = List.Items(index);
        if (item == Param)
            break;
        if (item)
            before.push_back(item);
    }
    return before;
}

std::string ProjectUnit(TCaBaseItem& Item)
{
    const auto* project = AsIntf<ICaProject>(Item.GetRoot());
    return project ? project->GetUnit() : std::string();
}

// The published property Name of Object as text; empty when it has none.
std::string PropText(TCaBaseItem* Object, std::string_view Name)
{
    kvld::TVariant value;
    if (!Object || Object->GetProp(Name, value) != 0)
        return {};
    return value.AsString();
}

bool IsColourOrKind(std::string_view Code) { return Code == "图形颜色" || Code == "数字化类型"; }

const kvld::TPropInfo kSectParamProps[] = {
    kvld::Prop<&TCaSectionShapeParam::GetGroup, &TCaSectionShapeParam::SetGroup>("Group"),
    kvld::Prop<&TCaSectionShapeParam::GetParamType, &TCaSectionShapeParam::SetParamType>("ParamType"),
    kvld::Prop<&TCaSectionShapeParam::GetChsParamType, &TCaSectionShapeParam::SetChsParamType>("ChsParamType"),
    kvld::Prop<&TCaSectionShapeParam::GetParamExpr, &TCaSectionShapeParam::SetParamExpr>("ParamExpr"),
    kvld::Prop<&TCaSectionShapeParam::GetParamSimExpr>("ParamSimExpr"),
    kvld::Prop<&TCaSectionShapeParam::GetParamChsExpr, &TCaSectionShapeParam::SetParamChsExpr>("ParamChsExpr"),
    kvld::Prop<&TCaSectionShapeParam::GetParamMathExpr>("ParamMathExpr"),
    kvld::Prop<&TCaSectionShapeParam::GetParamValue, &TCaSectionShapeParam::SetParamValue>("ParamValue"),
    kvld::Prop<&TCaSectionShapeParam::GetParamResult, &TCaSectionShapeParam::SetParamResult>("ParamResult"),
    kvld::Prop<&TCaSectionShapeParam::GetDefExpr, &TCaSectionShapeParam::SetDefExpr>("DefExpr"),
    kvld::Prop<&TCaSectionShapeParam::GetDefSimExpr>("DefSimExpr"),
    kvld::Prop<&TCaSectionShapeParam::GetParamError>("ParamError"),
    kvld::Prop<&TCaSectionShapeParam::GetIsSumItem, &TCaSectionShapeParam::SetIsSumItem>("IsSumItem"),
    kvld::Prop<&TCaSectionShapeParam::GetDispExprType, &TCaSectionShapeParam::SetDispExprType>("DispExprType"),
    kvld::Prop<&TCaSectionShapeParam::GetCalcScript, &TCaSectionShapeParam::SetCalcScript>("CalcScript"),
    kvld::Prop<&TCaSectionShapeParam::GetInCalc>("InCalc"),
    kvld::Prop<&TCaSectionShapeParam::GetScriptResult>("ScriptResult"),
    kvld::Prop<&TCaSectionShapeParam::GetAdjTag, &TCaSectionShapeParam::SetAdjTag>("AdjTag"),
    kvld::Prop<&TCaSectionShapeParam::GetISLock, &TCaSectionShapeParam::SetISLock>("ISLock"),
    kvld::Prop<&TCaSectionShapeParam::GetDigits, &TCaSectionShapeParam::SetDigits>("Digits"),
    kvld::Prop<&TCaSectionShapeParam::GetUnits, &TCaSectionShapeParam::SetUnits>("Units"),
    kvld::Prop<&TCaSectionShapeParam::GetDigitizerCode, &TCaSectionShapeParam::SetDigitizerCode>("DigitizerCode"),
};

} // namespace

KVLD_DEFINE_CLASS(TCaSectionShapeParam, TCaBaseItemNotify, kvld::NewUnrecorded<TCaSectionShapeParam>, kSectParamProps)
KVLD_DEFINE_CLASS(TCaSectionShapeDigitizerParam, TCaSectionShapeParam, kvld::NewUnrecorded<TCaSectionShapeDigitizerParam>,
                  {})

namespace kvld {

void RegisterSectionShapeParamClasses()
{
    auto& factory = TCaBaseItemFactory::GetInstance();
    factory.RegisterClass(TCaSectionShapeParam::StaticClassInfo());
    factory.RegisterClass(TCaSectionShapeDigitizerParam::StaticClassInfo());
    factory.RegisterClass(TCaSectionShapeParamList::StaticClassInfo());
}

void UnregisterSectionShapeParamClasses()
{
    auto& factory = TCaBaseItemFactory::GetInstance();
    factory.UnregisterClass(TCaSectionShapeParamList::StaticClassInfo());
    factory.UnregisterClass(TCaSectionShapeDigitizerParam::StaticClassInfo());
    factory.UnregisterClass(TCaSectionShapeParam::StaticClassInfo());
}

} // namespace kvld

TCaSectionShapeParam::TCaSectionShapeParam()
{
    FParamExpr.SetOwner(this);
    FTransMaker.SetOwnerObject(this);
}

TCaSectionShapeParamList* TCaSectionShapeParam::GetOwnerList() const
{
    return dynamic_cast<TCaSectionShapeParamList*>(FOwner);
}

void TCaSectionShapeParam::Announce(int Kind) { ForwardChangeNotify(this, this, cdUpward, nullptr, Kind); }

// ---- Types and expression forms ---------------------------------------------------

void TCaSectionShapeParam::SetParamType(TCaParamType Value)
{
    if (Value == FParamType)
        return;
    FParamType = Value;
    Announce(ckSectParamTypeChanged);
}

std::string TCaSectionShapeParam::GetChsParamType() const
{
    return kvld::OrdinalName(kvld::kSectParamTypeNames, FParamType);
}

void TCaSectionShapeParam::SetChsParamType(std::string_view Value)
{
    const std::int32_t ordinal = kvld::NameOrdinal(kvld::kSectParamTypeNames, Value);
    if (ordinal >= 0)
        SetParamType(static_cast<TCaParamType>(ordinal));
}

std::string TCaSectionShapeParam::GetParamExpr()
{
    if (FCode.view() != kCompNameCode)
        return FParamExpr.GetExpr();
    const TCaSectionShapeParamList* list = GetOwnerList();
    const TCaSectionShape* shape = list ? list->GetOwnerSectionShape() : nullptr;
    return PropText(shape ? shape->GetOwnerPrjComp() : nullptr, "Name");
}

void TCaSectionShapeParam::SetParamExpr(std::string_view Value)
{
    if (kvld::SameText(Value, FParamExpr.GetExpr()))
        return;
    FParamExpr.SetExpr(Value);
    Announce(ckSectParamExprChanged);
}

std::string TCaSectionShapeParam::GetParamSimExpr() { return kvld::WithoutBrackets(GetParamExpr()); }

std::string TCaSectionShapeParam::GetDefSimExpr() const { return kvld::WithoutBrackets(FDefExpr.str()); }

std::string TCaSectionShapeParam::GetParamChsExpr()
{
    std::string text = GetParamExpr();
    if (const TCaSectionShapeParamList* list = GetOwnerList())
        text = kvld::NamesForCodes(std::move(text), ParamsBefore(*list, this));
    return ExprToDisplayText(text);
}

void TCaSectionShapeParam::SetParamChsExpr(std::string_view Value)
{
    const TCaSectionShapeParamList* list = GetOwnerList();
    if (!list)
        return;
    SetParamExpr(DisplayTextToExpr(kvld::CodesForNames(std::string(Value), ParamsBefore(*list, this))));
}

std::string TCaSectionShapeParam::GetParamMathExpr()
{
    std::string text = GetParamExpr();
    if (TCaSectionShapeParamList* list = GetOwnerList()) {
        std::string display;
        const kvld::TTranslationGuard translating(FTranslating);
        FTransMaker.TranslateExpr(list, text, display, false, {});
        return display;
    }
    return text;
}

void TCaSectionShapeParam::SetCalcScript(std::string_view Value)
{
    if (FCalcScript.SameLinesText(Value))
        return;
    FCalcScript.SetText(Value);
    Announce(ckSectParamScriptChanged);
}

// ---- Values ---------------------------------------------------------------------------

double TCaSectionShapeParam::GetAdjNumber() const
{
    double number = 0;
    return kvld::TryStrToFloat(TrimText(FAdjTag.view()), number) ? number : 0;
}

double TCaSectionShapeParam::GetParamValue()
{
    const double value = FParamExpr.GetValue().AsDouble() + GetAdjNumber();
    return RoundToDigit(value, static_cast<std::int8_t>(GetPrecision("ParamValue", GetUnits())));
}

void TCaSectionShapeParam::SetParamValue(double Value)
{
    FParamExpr.SetExpr(kvld::FloatToStr(Value));
    Announce(ckSectParamValueSet);
}

std::string TCaSectionShapeParam::GetParamResult()
{
    if (FErrorCode != csCorrect)
        return "错误";
    if (FParamType == ptNumber)
        return kvld::FloatToStr(GetParamValue());
    return GetParamExpr() + GetAdjTag();
}

std::string TCaSectionShapeParam::GetErrorText()
{
    std::string text;
    CalcStateToText(FErrorCode, text);
    return text;
}

// ---- Calculation ---------------------------------------------------------------------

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
    return kvld::RunScriptUpOwners(this, FCalcScript.GetText(), FScriptResult, Code);
}

int TCaSectionShapeParam::Calculate()
{
    FErrorCode = csCorrect;
    FErrorPlace.clear();
    if (FCalculated)
        return 0;
    const kvld::TFlagScope inCalc(FInCalc);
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
    FCalculated = true;
    if (FParamType == ptNumber && !IsFiniteNumber(FParamExpr.GetValue()))
        Fail(csDivideByZero, kPlaceExpr);
    return code;
}

// ---- ICaScript --------------------------------------------------------------------------

bool TCaSectionShapeParam::GetVarValue(std::string_view Name, double& Value, std::string& Unit)
{
    if (Name == "单位换算系数") {
        Value = UnitConversionFactor(GetUnits(), ProjectUnit(*this));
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

// ---- Base item overrides --------------------------------------------------------------

void TCaSectionShapeParam::SetCode(std::string_view Value)
{
    if (Value == FCode.view() || !FOwner)
        return;
    // The list finds the parameter itself too, so a change of letter case fails.
    if (const TCaSectionShapeParamList* list = GetOwnerList(); list && list->IndexOfCode(Value) >= 0)
        throw kvld::Exception("参数编号重复!");
    FCode = Value;
    Announce(ckSectParamCodeChanged);
}

void TCaSectionShapeParam::BeforeInsert(TObject*, int) {}

void TCaSectionShapeParam::BeforeRemove(TObject* Sender)
{
    TCaBaseItemNotify::BeforeRemove(Sender);
    Announce(ckSectParamRemoving);
}

void TCaSectionShapeParam::SetOwner(TObject* Owner)
{
    RecordOwner(Owner);
    FRoot = nullptr;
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

bool TCaSectionShapeParam::Equals(TObject* Other)
{
    auto* other = dynamic_cast<TCaSectionShapeParam*>(Other);
    return other && TCaBaseItem::Equals(Other) && other->FCalculated == FCalculated &&
           other->FParamExpr.GetExpr() == FParamExpr.GetExpr() && other->FDefExpr == FDefExpr &&
           other->FCalcScript.Equals(FCalcScript) && other->FIsSumItem == FIsSumItem &&
           other->FDispExprType == FDispExprType && other->FParamType == FParamType && other->FAdjTag == FAdjTag &&
           other->FDigits == FDigits;
}

// ---- Element CP -------------------------------------------------------------------------

int TCaSectionShapeParam::SaveToStream(kvld::TStream* Stream)
{
    std::string element = "<CP";
    AppendParamAttributes(element);
    element += '>';
    WriteText(Stream, element);
    WriteChild(Stream, &FParamExpr, "EXPR");
    WriteText(Stream, "</CP>");
    return 0;
}

void TCaSectionShapeParam::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    std::string value;
    const auto has = [&](std::string_view Name) { return Attributes.TryGetValue(Name, value); };
    FCalculated = XmlStrToBool(Attributes.GetValueFromName("CA"));
    FDefExpr = Attributes.GetValueFromName("DE");
    FCalcScript.SetCommaText(Attributes.GetValueFromName("CS"));
    const std::string code = Attributes.GetValueFromName("CD");
    FCode = code;
    FName = code;
    FIsSumItem = XmlStrToBool(Attributes.GetValueFromName("IS"));
    FDispExprType = static_cast<TCaDispExprType>(has("DET") ? kvld::StrToIntDef(value, deDefDisp) : deDefDisp);
    FParamType = static_cast<TCaParamType>(kvld::StrToInt(Attributes.GetValueFromName("PT")));
    // A state is read with its place; without one both stay.
    if (has("ET")) {
        FErrorCode = static_cast<std::uint8_t>(kvld::StrToIntDef(value, csCorrect));
        FErrorPlace = has("EP") ? value : std::string();
    }
    if (has("AT"))
        FAdjTag = value;
    FISLock = has("LK") && XmlStrToBool(value);
    FGroup = has("GP") ? value : std::string("其他");
    FUnits = has("UT") ? value : std::string();
    if (has("DIT"))
        FDigits = kvld::StrToIntDef(value, 2);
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
    const TCalcInfo* info = Message.CalcInfo;
    if (info && info->Direction == cdUpward && info->Sender != FOwner)
        if (auto* owner = kvld::FastCast<ICaCalculate>(FOwner); owner && owner->GetIsCalculated())
            ForwardChangeNotify(FOwner, this, cdUpward, nullptr, static_cast<int>(Message.WParam));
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

// ---- TCaSectionShapeDigitizerParam ------------------------------------------------------

std::string TCaSectionShapeDigitizerParam::GetParamExpr()
{
    if (GetParamType() != ptNumber)
        return TCaSectionShapeParam::GetParamExpr();
    const TCaSectionShapeParamList* list = GetOwnerList();
    return PropText(list ? list->GetOwnerSectionShape() : nullptr, GetDigitizerCode());
}

void TCaSectionShapeDigitizerParam::SetParamExpr(std::string_view Value)
{
    if (GetParamType() != ptNumber)
        TCaSectionShapeParam::SetParamExpr(Value);
}

double TCaSectionShapeDigitizerParam::GetParamValue()
{
    if (GetParamType() != ptNumber)
        return 0;
    double value = 0;
    if (!kvld::TryStrToFloat(GetParamExpr(), value))
        value = 0;
    return IsColourOrKind(GetCode()) ? value : value + GetAdjNumber();
}

std::string TCaSectionShapeDigitizerParam::GetParamResult()
{
    if (GetParamType() == ptNumber)
        return kvld::FloatToStr(GetParamValue());
    return IsColourOrKind(GetCode()) ? GetParamExpr() : GetParamExpr() + GetAdjTag();
}

std::string TCaSectionShapeDigitizerParam::GetUnits() const
{
    const std::string code = GetCode();
    if (code == "顶点数" || code == "区域个数" || code == "线段数")
        return "个";
    if (code != "面积" && code != "总线长")
        return {};
    // Reading the root caches it; the unit itself does not change the parameter.
    const std::string unit = ProjectUnit(const_cast<TCaSectionShapeDigitizerParam&>(*this));
    if (unit.empty())
        return {};
    return code == "面积" ? unit + "2" : unit;
}
