#include "BusiModel/Params/unCaParameterizeShapeParam.h"

#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Components/unCaComponentIntf.h"
#include "BusiModel/Components/unCaComponentSetAccessIntf.h"
#include "BusiModel/Expression/unCaCalcObj.h"
#include "BusiModel/Foundation/kvldScriptHost.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Foundation/unCaBaseItemFactory.h"
#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Foundation/unCaUnits.h"
#include "BusiModel/Params/kvldParamExprForms.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaParamSynchronize.h"
#include "BusiModel/Params/unCaParameterizeShapeIntf.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "Library/Text/kvldTextFunc.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldFlagScope.h"
#include "Platform/Core/kvldFastCast.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Core/kvldProps.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace {

constexpr std::string_view kPlaceScript = "CalcScript";
constexpr std::string_view kPlaceExpr = "ParamExpr";
constexpr std::uint8_t kErrCannotCalculate = 1;
constexpr std::uint8_t kErrDivideByZero = 2;
constexpr std::uint8_t kErrScriptNotCompiled = 3;
constexpr std::uint8_t kErrScriptRunError = 4;
constexpr int kKindValueSet = 31;
constexpr int kKindScriptChanged = 33;
constexpr int kKindShape = 6;
constexpr int kKindSectionHeight = 51;

std::string WithoutAll(std::string Text, std::string_view What)
{
    for (std::size_t at = Text.find(What); at != std::string::npos; at = Text.find(What, at))
        Text.erase(at, What.size());
    return Text;
}

bool ReadBool(const TCaSAXAttributes& Attributes, std::string_view Name, bool Fallback)
{
    std::string value;
    return Attributes.TryGetValue(Name, value) ? kvld::SameText(value, "T") || kvld::SameText(value, "TRUE")
                                               : Fallback;
}

bool RequiredBool(const TCaSAXAttributes& Attributes, std::string_view Name)
{
    const std::string value = Attributes.GetValueFromName(Name);
    return kvld::SameText(value, "T") || kvld::SameText(value, "TRUE");
}

// A parameter's value as a number; false for an empty or non-numeric value.
bool VariantNumber(const kvld::TVariant& Value, double& Number)
{
    if (Value.IsNumeric()) {
        Number = Value.AsDouble();
        return true;
    }
    return Value.IsText() && kvld::TryStrToFloat(Value.StringRef(), Number);
}

const kvld::TPropInfo kShapeParamProps[] = {
    kvld::Prop<&TCaParameterizeShapeParam::GetFirstValue, &TCaParameterizeShapeParam::SetFirstValue>("FirstValue"),
    kvld::Prop<&TCaParameterizeShapeParam::GetSecondValue, &TCaParameterizeShapeParam::SetSecondValue>(
        "SecondValue"),
    kvld::Prop<&TCaParameterizeShapeParam::GetHasDoubleValue, &TCaParameterizeShapeParam::SetHasDoubleValue>(
        "HasDoubleValue"),
    kvld::Prop<&TCaParameterizeShapeParam::GetParamExpr, &TCaParameterizeShapeParam::SetParamExpr>("ParamExpr"),
    kvld::Prop<&TCaParameterizeShapeParam::GetParamSimExpr>("ParamSimExpr"),
    kvld::Prop<&TCaParameterizeShapeParam::GetFormulary>("Formulary"),
    kvld::Prop<&TCaParameterizeShapeParam::GetParamMathExpr>("ParamMathExpr"),
    kvld::Prop<&TCaParameterizeShapeParam::GetParamValue, &TCaParameterizeShapeParam::SetParamValue>("ParamValue"),
    kvld::Prop<&TCaParameterizeShapeParam::GetRealParamValue>("RealParamValue"),
    kvld::Prop<&TCaParameterizeShapeParam::GetParamResult>("ParamResult"),
    kvld::Prop<&TCaParameterizeShapeParam::GetDefSimExpr>("DefSimExpr"),
    kvld::Prop<&TCaParameterizeShapeParam::GetParamError>("ParamError"),
    kvld::Prop<&TCaParameterizeShapeParam::GetIsChanged>("IsChanged"),
    kvld::Prop<&TCaParameterizeShapeParam::GetDefExpr, &TCaParameterizeShapeParam::SetDefExpr>("DefExpr"),
    kvld::Prop<&TCaParameterizeShapeParam::GetCalcScript, &TCaParameterizeShapeParam::SetCalcScript>("CalcScript"),
    kvld::Prop<&TCaParameterizeShapeParam::GetIsSumItem, &TCaParameterizeShapeParam::SetIsSumItem>("IsSumItem"),
    kvld::Prop<&TCaParameterizeShapeParam::GetDispExprType, &TCaParameterizeShapeParam::SetDispExprType>(
        "DispExprType"),
    kvld::Prop<&TCaParameterizeShapeParam::GetInCalc>("InCalc"),
    kvld::Prop<&TCaParameterizeShapeParam::GetScriptResult, &TCaParameterizeShapeParam::SetScriptResult>(
        "ScriptResult"),
    kvld::Prop<&TCaParameterizeShapeParam::GetUnits, &TCaParameterizeShapeParam::SetUnits>("Units"),
    kvld::Prop<&TCaParameterizeShapeParam::GetDigits, &TCaParameterizeShapeParam::SetDigits>("Digits"),
    kvld::Prop<&TCaParameterizeShapeParam::GetDigitizerCode, &TCaParameterizeShapeParam::SetDigitizerCode>(
        "DigitizerCode"),
    kvld::Prop<&TCaParameterizeShapeParam::GetGroup, &TCaParameterizeShapeParam::SetGroup>("Group"),
    kvld::Prop<&TCaParameterizeShapeParam::GetParamType, &TCaParameterizeShapeParam::SetParamType>("ParamType"),
    kvld::Prop<&TCaParameterizeShapeParam::GetParamEditType, &TCaParameterizeShapeParam::SetParamEditType>(
        "ParamEditType"),
    kvld::Prop<&TCaParameterizeShapeParam::GetDropDownItem, &TCaParameterizeShapeParam::SetDropDownItem>(
        "DropDownItem"),
    kvld::Prop<&TCaParameterizeShapeParam::GetIsCustom, &TCaParameterizeShapeParam::SetIsCustom>("IsCustom"),
    kvld::Prop<&TCaParameterizeShapeParam::GetState, &TCaParameterizeShapeParam::SetState>("State"),
    kvld::Prop<&TCaParameterizeShapeParam::GetSynType, &TCaParameterizeShapeParam::SetSynType>("SynType"),
    kvld::Prop<&TCaParameterizeShapeParam::GetIsDisplay, &TCaParameterizeShapeParam::SetIsDisplay>("IsDisplay"),
    kvld::Prop<&TCaParameterizeShapeParam::GetPRI, &TCaParameterizeShapeParam::SetPRI>("PRI"),
};

} // namespace

KVLD_DEFINE_CLASS(TCaParameterizeShapeParam, TCaBaseItemNotify, kvld::NewUnrecorded<TCaParameterizeShapeParam>,
                  kShapeParamProps)
KVLD_DEFINE_CLASS(TCaParameterizeShapeParamMemento, TCaBaseItemMemoTo,
                  kvld::NewOnHeap<TCaParameterizeShapeParamMemento>, {})

namespace kvld {

void RegisterParameterizeShapeParamClasses()
{
    auto& factory = TCaBaseItemFactory::GetInstance();
    factory.RegisterClass(TCaParameterizeShapeParam::StaticClassInfo());
    factory.RegisterClass(TCaParameterizeShapeParamList::StaticClassInfo());
}

void UnregisterParameterizeShapeParamClasses()
{
    auto& factory = TCaBaseItemFactory::GetInstance();
    factory.UnregisterClass(TCaParameterizeShapeParamList::StaticClassInfo());
    factory.UnregisterClass(TCaParameterizeShapeParam::StaticClassInfo());
}

} // namespace kvld

TCaParameterizeShapeParam::TCaParameterizeShapeParam()
{
    FParamExpr.SetOwner(this);
    FTransMaker.SetOwnerObject(this);
    FTransMaker.SetExpand(true);
}

// ---- Owners ---------------------------------------------------------------------------

TCaParameterizeShapeParamList* TCaParameterizeShapeParam::GetOwnerList() const
{
    return kvld::FastCast<TCaParameterizeShapeParamList>(FOwner);
}

TObject* TCaParameterizeShapeParam::GetOwnerShape() const
{
    const TCaParameterizeShapeParamList* list = GetOwnerList();
    return list ? list->GetOwner() : nullptr;
}

ICaParameterizeShape* TCaParameterizeShapeParam::OwnerParameterizeShape() const
{
    return kvld::FastCast<ICaParameterizeShape>(GetOwnerShape());
}

TCaBaseComponent* TCaParameterizeShapeParam::GetOwnerComponent() const
{
    auto* shape = kvld::FastCast<TCaBaseItem>(GetOwnerShape());
    TObject* owner = shape ? shape->GetOwner() : nullptr;
    if (owner && owner->ClassInfo().InheritsFrom("TCaSpanParameterizeShapeList")) {
        auto* spans = kvld::FastCast<TCaBaseItem>(owner);
        owner = spans ? spans->GetOwner() : nullptr;
    }
    // A definition's shape answers for the template new instances are made from.
    if (auto* definition = kvld::FastCast<ICaComponentSetAccess>(owner))
        return definition->GetCurrentTemplateComponent();
    return kvld::FastCast<TCaBaseComponent>(owner);
}

std::string TCaParameterizeShapeParam::GetOwnerCompCategory() const
{
    auto* drawn = kvld::FastCast<ICaBluePrintComponent>(GetOwnerComponent());
    return drawn ? drawn->GetCompCategory() : std::string();
}

std::string TCaParameterizeShapeParam::GetOwnerCompSubClass() const
{
    auto* drawn = kvld::FastCast<ICaBluePrintComponent>(GetOwnerComponent());
    return drawn ? drawn->GetCompSubClass() : std::string();
}

ICaShapeCategory* TCaParameterizeShapeParam::FindShapeCategory() const
{
    for (TObject* owner = GetOwnerShape(); owner;) {
        if (auto* category = kvld::FastCast<ICaShapeCategory>(owner))
            return category;
        auto* item = kvld::FastCast<TCaBaseItem>(owner);
        owner = item ? item->GetOwner() : nullptr;
    }
    return nullptr;
}

void TCaParameterizeShapeParam::Announce(int Kind) { SendChangeNotify(this, cdUpward, Kind); }

// ---- Expression -------------------------------------------------------------------------

void TCaParameterizeShapeParam::SetGroup(std::string_view Value)
{
    if (!kvld::SameText(Value, FGroup.view()))
        FGroup = Value;
}

void TCaParameterizeShapeParam::SetUnits(std::string_view Value)
{
    if (Value != FUnits.view())
        FUnits = Value;
}

std::string TCaParameterizeShapeParam::GetParamExpr()
{
    std::string text;
    if (TCaParamSynchronize::GetParamExpr(this, text)) {
        // Written only when it differs: reading never changes the project.
        if (FParamExpr.GetExpr() != text)
            FParamExpr.SetExpr(text);
        return text;
    }
    return FParamExpr.GetExpr();
}

bool TCaParameterizeShapeParam::IsStepCountOfFooting() const
{
    auto* category = kvld::FastCast<ICaShapeCategory>(GetOwnerShape());
    return category && OwnerParameterizeShape() && kvld::SameText(FCode.view(), "N") &&
           category->MatchesCategory("基础工程", "砖石条基");
}

void TCaParameterizeShapeParam::SetParamExpr(std::string_view Value)
{
    if (Value == GetParamExpr())
        return;
    // A step count that cannot rebuild the outline is refused before it is
    // stored or passed to the drawn components.
    std::int32_t steps = 0;
    if (IsStepCountOfFooting() && (!kvld::TryStrToInt(Value, steps) || steps < 1 || steps > kvld::kMaxStepCount))
        throw kvld::EConvertError("台阶数N必须是1到" + std::to_string(kvld::kMaxStepCount) + "之间的整数!");
    Announce(GetChangeKind());
    // The definition or the instances take their part first; the parameter
    // keeps the text itself whatever they did.
    TCaParamSynchronize::SetParamExpr(this, Value);
    FParamExpr.SetExpr(Value);
    UpdateStartEndValues(Value);
    if (FSynType == stLocal) {
        FChanged = true;
    } else if (FSynType == stSetted && !TCaCompParam::GetParamSyncInProgress()) {
        // Kept for the file and for the moments nothing can be compared:
        // a value typed back to the one it follows is no change of its own.
        std::string reference;
        bool usesOwn = false;
        if (TCaParamSynchronize::GetSyncShapeParamExpr(this, reference, usesOwn))
            FChanged = Value != reference;
    }
    ApplyStepCount(Value);
}

void TCaParameterizeShapeParam::UpdateStartEndValues(std::string_view Text)
{
    if (!kvld::SameText(FCode.view(), "h"))
        return;
    ICaShapeCategory* category = FindShapeCategory();
    if (!category || !category->MatchesCategory("梁", "框架梁"))
        return;
    double number = 0;
    const std::size_t slash = Text.find('/');
    if (slash == std::string_view::npos) {
        FHasDoubleValue = false;
        if (kvld::TryStrToFloat(Text, number))
            FFirstValue = FSecondValue = number;
        return;
    }
    FHasDoubleValue = true;
    if (kvld::TryStrToFloat(Text.substr(0, slash), number))
        FFirstValue = number;
    if (kvld::TryStrToFloat(Text.substr(slash + 1), number))
        FSecondValue = number;
}

void TCaParameterizeShapeParam::ApplyStepCount(std::string_view Text)
{
    if (IsStepCountOfFooting())
        OwnerParameterizeShape()->BuildStepOutline(kvld::StrToInt(Text));
}

std::string TCaParameterizeShapeParam::GetParamSimExpr() { return kvld::WithoutBrackets(GetParamExpr()); }

std::string TCaParameterizeShapeParam::GetDefSimExpr() const { return kvld::WithoutBrackets(FDefExpr.str()); }

std::string TCaParameterizeShapeParam::GetFormulary() { return WithoutAll(kvld::WithoutBrackets(GetParamExpr()), "pm!"); }

std::string TCaParameterizeShapeParam::GetParamMathExpr()
{
    std::string text = GetParamExpr();
    if (TCaParameterizeShapeParamList* list = GetOwnerList()) {
        std::string display;
        FTransMaker.SetExpand(true);
        FTransMaker.TranslateExpr(list, text, display, false, FUnits.view());
        return display;
    }
    return text;
}

void TCaParameterizeShapeParam::SetCalcScript(std::string_view Value)
{
    if (FCalcScript.SameLinesText(Value))
        return;
    FCalcScript.SetText(Value);
    Announce(kKindScriptChanged);
}

int TCaParameterizeShapeParam::GetChangeKind() const
{
    const std::string category = GetOwnerCompCategory();
    const std::string subClass = GetOwnerCompSubClass();
    if (category.empty() || subClass.empty() || category == "柱" || subClass == "端柱" || subClass == "暗柱")
        return kKindShape;
    if (subClass == "桩承台")
        return kvld::SameText(FCode.view(), "h") ? kKindSectionHeight : kKindShape;
    ICaParameterizeShape* shape = OwnerParameterizeShape();
    TCaParameterizeShapeParamList* results = shape ? shape->GetShapeResultList() : nullptr;
    TCaParameterizeShapeParam* height = results ? results->FindParamByCode("高") : nullptr;
    if (!height)
        return kKindShape;
    const std::string reference = kvld::UpperCase("[pm!" + FCode.str() + "]");
    return kvld::UpperCase(height->GetParamExpr()).find(reference) != std::string::npos ? kKindSectionHeight
                                                                                        : kKindShape;
}

bool TCaParameterizeShapeParam::GetIsChanged() const
{
    if (FSynType == stLocal)
        return FChanged;
    if (FSynType == stGlobal)
        return false;
    // Compared when asked, so that a value equal to the one it follows is no
    // change of its own whichever side moved last. Where nothing can be
    // compared (a definition's own shape, a project loading, a shape outside
    // any definition) the flag stored at the last write answers: a bulk copy
    // must not take an instance's own value for one that follows.
    std::string reference;
    bool usesOwn = false;
    if (TCaParamSynchronize::GetSyncShapeParamExpr(this, reference, usesOwn))
        return FParamExpr.GetExpr() != reference;
    return FChanged;
}

// ---- Values -----------------------------------------------------------------------------

std::int8_t TCaParameterizeShapeParam::ValueDigit()
{
    return static_cast<std::int8_t>(GetPrecision("ParamValue", FUnits.view()));
}

kvld::TVariant TCaParameterizeShapeParam::GetParamValue()
{
    if (!FindShapeCategory())
        return {};
    const kvld::TVariant value = FParamExpr.GetValue();
    double number = 0;
    if (!VariantNumber(value, number))
        return value;
    return RoundToDigit(number, ValueDigit());
}

void TCaParameterizeShapeParam::SetParamValue(const kvld::TVariant& Value)
{
    FParamExpr.SetExpr(Value.AsString());
    Announce(kKindValueSet);
}

std::string TCaParameterizeShapeParam::GetParamResult()
{
    if (FErrorCode != 0)
        return "错误";
    if (FParamType == ptNumber) {
        double number = 0;
        return VariantNumber(GetParamValue(), number) ? kvld::FloatToStr(number) : std::string();
    }
    return GetParamExpr();
}

std::string TCaParameterizeShapeParam::GetErrorText()
{
    std::string text;
    CalcStateToText(FErrorCode, text);
    return text;
}

// ---- Calculation --------------------------------------------------------------------------

void TCaParameterizeShapeParam::Fail(std::uint8_t Code, std::string_view Place)
{
    FErrorCode = Code;
    FErrorPlace = Place;
}

int TCaParameterizeShapeParam::Calculate()
{
    FErrorCode = 0;
    FErrorPlace.clear();
    if (FCalculated)
        return 0;
    const kvld::TFlagScope inCalc(FInCalc);
    FScriptResult = 0;
    int code = 0;
    if (FCalcScript.Count() > 0 && !kvld::RunScriptUpOwners(this, FCalcScript.GetText(), FScriptResult, code))
        FErrorCode = kErrScriptNotCompiled;
    if (FErrorCode != 0) {
        FErrorPlace = kPlaceScript;
        return code;
    }
    if (FHasDoubleValue) {
        FParamExpr.SetValue(RoundToDigit((FFirstValue + FSecondValue) / 2, ValueDigit()));
        return code;
    }
    if (FScriptResult != 0) {
        Fail(kErrScriptRunError, kPlaceScript);
        return code;
    }
    try {
        code = FParamExpr.Calculate(this, FUnits.view());
    } catch (const std::exception&) {
        code = -1;
    }
    if (code != 0 || !FParamExpr.GetCalculated()) {
        Fail(kErrCannotCalculate, kPlaceExpr);
    } else {
        // The slab thickness follows the component and is evaluated on every request.
        FCalculated = !kvld::SameText(FCode.view(), "板厚");
        double number = 0;
        const kvld::TVariant value = FParamExpr.GetValue();
        if (FParamType == ptNumber && (!VariantNumber(value, number) || !std::isfinite(number)))
            Fail(kErrDivideByZero, kPlaceExpr);
    }
    if (FErrorCode != 0)
        FParamExpr.SetValue(0);
    return code;
}

// ---- ICaScript ----------------------------------------------------------------------------

bool TCaParameterizeShapeParam::GetVarValue(std::string_view Name, double& Value, std::string& Unit)
{
    auto* owner = kvld::FastCast<ICaScript>(FOwner);
    return owner && owner->GetVarValue(Name, Value, Unit);
}

bool TCaParameterizeShapeParam::GetRuleText(std::string_view, std::string&) { return false; }

ICaScript* TCaParameterizeShapeParam::GetNamespaceObject(std::string_view Name)
{
    auto* owner = kvld::FastCast<ICaScript>(FOwner);
    return owner ? owner->GetNamespaceObject(Name) : nullptr;
}

// ---- References and display ----------------------------------------------------------------

void TCaParameterizeShapeParam::CollectReferencedFields(std::vector<std::string>& List)
{
    ExtractBracketFields(GetParamExpr(), List);
}

bool TCaParameterizeShapeParam::ReferencesParam(const TCaParameterizeShapeParam& Other) const
{
    const std::string text = FParamExpr.GetExpr();
    const std::string code = Other.GetCode();
    return text.find("[" + code + "]") != std::string::npos ||
           text.find("[pm!" + code + "]") != std::string::npos;
}

void TCaParameterizeShapeParam::RecalcIfReferences(std::string_view Name)
{
    if (FParamExpr.GetExpr().find(Name) == std::string_view::npos)
        return;
    FCalculated = false;
    Calculate();
}

bool TCaParameterizeShapeParam::ReferencesComponent() const
{
    return FParamExpr.GetExpr().find("构件") != std::string_view::npos;
}

void TCaParameterizeShapeParam::RecalcIfDependsOn(const TMessage& Message)
{
    const TCalcInfo* info = Message.CalcInfo;
    auto* sender = kvld::FastCast<TCaParameterizeShapeParam>(info ? info->Sender : nullptr);
    if (!sender || sender == this || !FCalculated || !ReferencesParam(*sender))
        return;
    Announce(static_cast<int>(Message.WParam));
}

void TCaParameterizeShapeParam::GetDisplayText(std::string_view Name, std::uint8_t, std::string& Text,
                                               std::string_view TargetUnits, bool Expand)
{
    const auto valueText = [&](double Value) { return kvld::FloatToStr(ConvertUnitValue(FUnits.view(), TargetUnits, Value)); };
    double value = 0;
    VariantNumber(GetParamValue(), value);
    const bool isHeight = kvld::SameText(FCode.view(), "h");
    if (isHeight && Name == "起点截面高") {
        Text = valueText(FHasDoubleValue ? FFirstValue : value);
        return;
    }
    if (isHeight && Name == "终点截面高") {
        Text = valueText(FHasDoubleValue ? FSecondValue : value);
        return;
    }
    if (FDispExprType != deNotDisp && (Expand || FDispExprType == deDisp)) {
        TCaParameterizeShapeParamList* list = GetOwnerList();
        auto* shape = kvld::FastCast<ICaParameterizeShape>(list ? list->GetOwner() : nullptr);
        if (list && !(shape && shape->IsCustomShape())) {
            FTransMaker.TranslateExpr(list, GetParamExpr(), Text, false, TargetUnits);
            return;
        }
    }
    Text = valueText(value);
}

void TCaParameterizeShapeParam::OnComponentChanged(const TMessage& Message)
{
    if (!FCalculated || !ReferencesComponent())
        return;
    FCalculated = false;
    if (TCaParameterizeShapeParamList* list = GetOwnerList()) {
        TCalcInfo info{};
        if (Message.CalcInfo)
            info = *Message.CalcInfo;
        info.Sender = this;
        info.Source = nullptr;
        info.Direction = cdUpward;
        TMessage message = Message;
        message.CalcInfo = &info;
        list->OnParamChanged(message);
    }
}

// ---- Base item overrides --------------------------------------------------------------------

void TCaParameterizeShapeParam::SetOwner(TObject* Owner)
{
    RecordOwner(Owner);
    FRoot = nullptr;
}

void TCaParameterizeShapeParam::Assign(TObject* Source)
{
    auto* source = kvld::FastCast<TCaParameterizeShapeParam>(Source);
    if (!source)
        return;
    TCaBaseItem::Assign(Source);
    FParamExpr.Assign(&source->FParamExpr);
    UpdateStartEndValues(FParamExpr.GetExpr());
    FDefExpr = source->FDefExpr.view();
    FCalcScript.Assign(source->FCalcScript);
    FErrorCode = source->FErrorCode;
    FIsSumItem = source->FIsSumItem;
    FDispExprType = source->FDispExprType;
    FParamType = source->FParamType;
    FGroup = source->FGroup.view();
    FDigits = source->FDigits;
    FDigitizerCode = source->FDigitizerCode.view();
    FUnits = source->FUnits.view();
    FParamEditType = source->FParamEditType;
    FDropDownItem = source->FDropDownItem.view();
    FIsCustom = source->FIsCustom;
    FSynType = source->FSynType;
    FIsDisplay = source->FIsDisplay;
    FPRI = source->FPRI.view();
    const TCaBaseComponent* sourceComponent = source->GetOwnerComponent();
    if (!sourceComponent || !sourceComponent->ClassInfo().InheritsFrom("TCaTemplateComponent"))
        FChanged = source->FChanged;
}

bool TCaParameterizeShapeParam::Equals(TObject* Other)
{
    auto* other = kvld::FastCast<TCaParameterizeShapeParam>(Other);
    return other && TCaBaseItem::Equals(Other) && other->GetParamExpr() == GetParamExpr() &&
           other->FDefExpr == FDefExpr && other->FCalcScript.Equals(FCalcScript) && other->FIsSumItem == FIsSumItem &&
           other->FDispExprType == FDispExprType && other->FParamType == FParamType && other->FDigits == FDigits;
}

bool TCaParameterizeShapeParam::DispatchMessage(TMessage& Message)
{
    if (Message.Msg != CM_CHANGE)
        return TCaBaseItemNotify::DispatchMessage(Message);
    FCalculated = false;
    const TCalcInfo* info = Message.CalcInfo;
    if (info && info->Direction != cdUpward)
        return true;
    const int kind = static_cast<int>(Message.WParam);
    TObject* sender = info ? info->Sender : nullptr;
    auto* list = GetOwnerList();
    if (FOwner && FOwner != sender)
        ForwardChangeNotify(FOwner, this, cdUpward, this, kind);
    if (list && list != sender) {
        // The list may have heard of the change already and be stale.
        if (list->GetIsCalculated())
            ForwardChangeNotify(list, this, cdUpward, this, kind);
        list->OnParamChanged(Message);
    }
    return true;
}

// ---- Element CP ---------------------------------------------------------------------------

int TCaParameterizeShapeParam::SaveToStream(kvld::TStream* Stream)
{
    std::string element = "<CP";
    AppendAttr(element, "CA", XmlBoolToStr(FCalculated));
    AppendAttr(element, "ParamType", ClassName());
    AppendAttr(element, "DE", FDefExpr.view());
    AppendAttr(element, "CS", FCalcScript.GetCommaText());
    AppendAttr(element, "CD", GetCode());
    AppendAttr(element, "IS", XmlBoolToStr(FIsSumItem));
    AppendAttr(element, "DET", XmlIntToStr(FDispExprType));
    AppendAttr(element, "PT", XmlIntToStr(FParamType));
    AppendAttr(element, "PET", XmlIntToStr(FParamEditType));
    AppendAttr(element, "ET", XmlIntToStr(FErrorCode));
    AppendAttr(element, "EP", FErrorPlace.view());
    AppendAttr(element, "GP", FGroup.view());
    AppendAttr(element, "UT", FUnits.view());
    AppendAttr(element, "DIT", XmlIntToStr(FDigits));
    AppendAttr(element, "DGC", FDigitizerCode.view());
    AppendAttr(element, "DDI", FDropDownItem.view());
    AppendAttr(element, "ICD", XmlBoolToStr(FChanged));
    AppendAttr(element, "IC", XmlBoolToStr(FIsCustom));
    AppendAttr(element, "HDV", XmlBoolToStr(FHasDoubleValue));
    AppendAttr(element, "FV", XmlFloatToStr(FFirstValue));
    AppendAttr(element, "SV", XmlFloatToStr(FSecondValue));
    AppendAttr(element, "ST", XmlIntToStr(FSynType));
    AppendAttr(element, "IDY", XmlBoolToStr(FIsDisplay));
    AppendAttr(element, "PRI", FPRI.view());
    element += '>';
    WriteText(Stream, element);
    WriteChild(Stream, &FParamExpr, "EXPR");
    WriteText(Stream, "</CP>");
    return 0;
}

void TCaParameterizeShapeParam::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    std::string value;
    const auto has = [&](std::string_view Name) { return Attributes.TryGetValue(Name, value); };
    const auto number = [&](std::string_view Name) { return kvld::StrToInt(Attributes.GetValueFromName(Name)); };
    FCalculated = RequiredBool(Attributes, "CA");
    FDefExpr = Attributes.GetValueFromName("DE");
    FCalcScript.SetCommaText(Attributes.GetValueFromName("CS"));
    const std::string code = Attributes.GetValueFromName("CD");
    FCode = code;
    FName = code;
    FIsSumItem = RequiredBool(Attributes, "IS");
    FDispExprType = static_cast<TCaDispExprType>(number("DET"));
    FParamType = static_cast<TCaParamType>(number("PT"));
    FParamEditType = static_cast<TCaParamEditType>(has("PET") ? kvld::StrToIntDef(value, etEditBox) : etEditBox);
    FErrorCode = static_cast<std::uint8_t>(number("ET"));
    FErrorPlace = Attributes.GetValueFromName("EP");
    FGroup = Attributes.GetValueFromName("GP");
    FUnits = Attributes.GetValueFromName("UT");
    FDigits = number("DIT");
    FDigitizerCode = Attributes.GetValueFromName("DGC");
    FDropDownItem = has("DDI") ? value : std::string();
    FChanged = ReadBool(Attributes, "ICD", false);
    FIsCustom = ReadBool(Attributes, "IC", false);
    FHasDoubleValue = ReadBool(Attributes, "HDV", false);
    double real = 0;
    FFirstValue = has("FV") && TryXmlStrToFloat(value, real) ? real : 0;
    FSecondValue = has("SV") && TryXmlStrToFloat(value, real) ? real : 0;
    FSynType = static_cast<TSynType>(has("ST") ? kvld::StrToIntDef(value, stSetted) : stSetted);
    // A missing display flag reads as hidden and a missing priority as "3".
    FIsDisplay = ReadBool(Attributes, "IDY", false);
    FPRI = has("PRI") ? value : std::string("3");
}

void TCaParameterizeShapeParam::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int&,
                                            TObject*& Child)
{
    if (!kvld::SameText(Name, "EXPR"))
        return;
    TObject* none = nullptr;
    FParamExpr.StartElement({}, Attributes, none);
    Child = &FParamExpr;
}

// ---- Memento ------------------------------------------------------------------------------

void TCaParameterizeShapeParamMemento::SaveState(TObject* Object)
{
    auto* param = kvld::FastCast<TCaParameterizeShapeParam>(Object);
    if (!param)
        return;
    TCaBaseItemMemoTo::SaveState(Object);
    FChanged = param->FChanged;
    FCalculated = param->FCalculated;
    FExprMemento.SaveState(&param->FParamExpr);
    FDefExpr = param->FDefExpr.str();
    FCalcScript.clear();
    for (int i = 0; i < param->FCalcScript.Count(); ++i)
        FCalcScript.push_back(param->FCalcScript.Get(i));
    FIsSumItem = param->FIsSumItem;
    FDispExprType = param->FDispExprType;
    FExpand = param->FTransMaker.GetExpand();
    FInCalc = param->FInCalc;
    FScriptResult = param->FScriptResult;
    FUnits = param->FUnits.str();
    FErrorCode = param->FErrorCode;
    FErrorPlace = param->FErrorPlace.str();
    FDigits = param->FDigits;
    FDigitizerCode = param->FDigitizerCode.str();
    FGroup = param->FGroup.str();
    FParamType = param->FParamType;
    FParamEditType = param->FParamEditType;
    FDropDownItem = param->FDropDownItem.str();
    FIsCustom = param->FIsCustom;
    FSynType = param->FSynType;
    FIsDisplay = param->FIsDisplay;
    FPRI = param->FPRI.str();
    FFirstValue = param->FFirstValue;
    FSecondValue = param->FSecondValue;
    FHasDoubleValue = param->FHasDoubleValue;
    FParamExprText = param->GetParamExpr();
}

void TCaParameterizeShapeParamMemento::RestoreState(TObject* Object)
{
    auto* param = kvld::FastCast<TCaParameterizeShapeParam>(Object);
    if (!param)
        return;
    TCaBaseItemMemoTo::RestoreState(Object);
    param->FChanged = FChanged;
    param->FCalculated = FCalculated;
    param->SetParamExpr(FParamExprText);
    FExprMemento.RestoreState(&param->FParamExpr);
    param->FDefExpr = FDefExpr;
    param->FCalcScript.Clear();
    for (const std::string& line : FCalcScript)
        param->FCalcScript.Add(line);
    param->FIsSumItem = FIsSumItem;
    param->FDispExprType = FDispExprType;
    param->FTransMaker.SetExpand(FExpand);
    param->FInCalc = FInCalc;
    param->FScriptResult = FScriptResult;
    param->FUnits = FUnits;
    param->FErrorCode = FErrorCode;
    param->FErrorPlace = FErrorPlace;
    param->FDigits = FDigits;
    param->FDigitizerCode = FDigitizerCode;
    param->FGroup = FGroup;
    param->FParamType = FParamType;
    param->FParamEditType = FParamEditType;
    param->FDropDownItem = FDropDownItem;
    param->FIsCustom = FIsCustom;
    param->FSynType = FSynType;
    param->FIsDisplay = FIsDisplay;
    param->FPRI = FPRI;
    param->FFirstValue = FFirstValue;
    param->FSecondValue = FSecondValue;
    param->FHasDoubleValue = FHasDoubleValue;
}
