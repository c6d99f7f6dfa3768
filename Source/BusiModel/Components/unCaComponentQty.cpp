// The quantities of a project component: each bill or quota quantity
// parameter's value, text and formula with its adjustment, rule deductions and
// floor factor, summed over the polygon sub-components where the component is
// drawn in several polygons; the joined texts of all quantities, their
// validity, and the texts that name the component in the summaries.
#include "BusiModel/Components/unCaCompSummaryFilerIntf.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/kvldMadeOnFirstUse.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "BusiModel/Rules/unCaResvLenQDRuleList.h"
#include "BusiModel/Rules/unCaResvLenRuleList.h"
#include "BusiModel/Rules/unCaRuleItem.h"
#include "BusiModel/Rules/unCaRuleResultList.h"
#include "Library/Text/kvldTextRoutines.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Core/kvldFastCast.h"

#include <initializer_list>

namespace {

bool IsQtyGroup(std::string_view Group) { return Group == "清单工程量" || Group == "定额工程量"; }

bool IsQuantityParam(const TCaCompQtyParts& Parts)
{
    return Parts.FExists && Parts.FIsNumber && Parts.FIsChecked && IsQtyGroup(Parts.FGroup);
}

// Appends Part to Text: as it is when it begins with "-", else after "+"
// unless Text is still empty.
void AppendSigned(std::string& Text, std::string_view Part)
{
    if (!Text.empty() && !Part.starts_with('-'))
        Text += '+';
    Text += Part;
}

// The adjustment or deduction text: appended only when it says something.
void AppendTerm(std::string& Text, std::string_view Term)
{
    if (!Term.empty() && Term != "0")
        AppendSigned(Text, Term);
}

std::string JoinEntries(const std::vector<std::string>& Entries)
{
    if (Entries.empty())
        return "0";
    std::string text;
    for (const std::string& entry : Entries) {
        if (!text.empty())
            text += '/';
        text += entry;
    }
    return text;
}

} // namespace

template <class TPart> double TCaComponent::SumOverPolygons(TPart Part)
{
    double sum = 0;
    for (int i = 0; i < GetChildCount(); ++i)
        if (auto* child = kvld::FastCast<TCaComponent>(GetChild(i)); child && child->FIsMultiPolygonSub)
            sum += Part(*child);
    return sum;
}

namespace {

TCaCompQtyParts PartsOf(ICaCompParamAccess* Access, std::string_view Code, bool WithTexts)
{
    return Access ? Access->GetQtyParts(Code, WithTexts) : TCaCompQtyParts{};
}

} // namespace

// ---- One quantity --------------------------------------------------------------------

double TCaComponent::GetQtyOriginalValue(std::string_view QuantityName)
{
    if (IsScaffoldingBillEntity(QuantityName))
        return 1;
    if (!IsQtySummed(QuantityName))
        return PartsOf(FParamAccess, QuantityName, false).FOriginal;
    return SumOverPolygons([&](TCaComponent& C) { return C.GetQtyOriginalValue(QuantityName); });
}

namespace {

// The own part of a quantity plus, when it is summed, its polygons' parts.
double OwnPlusPolygons(TCaComponent& Component, std::string_view QuantityName, double TCaCompQtyParts::*Part)
{
    if (IsScaffoldingBillEntity(QuantityName))
        return 0;
    double value = PartsOf(Component.GetParamAccess(), QuantityName, false).*Part;
    if (Component.IsQtySummed(QuantityName))
        for (int i = 0; i < Component.GetChildCount(); ++i)
            if (auto* child = kvld::FastCast<TCaComponent>(Component.GetChild(i)); child && child->GetIsMultiPolygonSub())
                value += OwnPlusPolygons(*child, QuantityName, Part);
    return value;
}

} // namespace

double TCaComponent::GetAdjustQty(std::string_view QuantityName)
{
    return OwnPlusPolygons(*this, QuantityName, &TCaCompQtyParts::FAdjust);
}

double TCaComponent::GetDeductQty(std::string_view QuantityName)
{
    return OwnPlusPolygons(*this, QuantityName, &TCaCompQtyParts::FDeduct);
}

double TCaComponent::GetQtyRawValue(std::string_view QuantityName)
{
    if (IsScaffoldingBillEntity(QuantityName))
        return 1;
    if (IsQtySummed(QuantityName))
        return GetQtyOriginalValue(QuantityName) + GetAdjustQty(QuantityName) + GetDeductQty(QuantityName);
    return ParamStateOf(QuantityName).FValue;
}

double TCaComponent::GetQtyValue(std::string_view QuantityName)
{
    if (IsScaffoldingBillEntity(QuantityName))
        return 1;
    const TParamState param = ParamStateOf(QuantityName);
    const int precision = param.FExists ? GetPrecision("ParamValue", param.FUnits) : -2;
    return RoundToDigit(GetQtyRawValue(QuantityName), static_cast<std::int8_t>(precision)) * GetFloorNum();
}

namespace {

// The total quantity text of a parameter whose state was read: the number
// times the floors; summed over the polygon sub-components where the
// component sums them.
std::string TotalQtyTextOf(TCaComponent& Component, std::string_view QuantityName,
                           const TCaBaseComponent::TParamState& Param)
{
    if (!Param.FExists)
        return "0";
    if (IsScaffoldingBillEntity(QuantityName))
        return "1";
    if (!Param.FIsNumber)
        return "错误";
    if (Component.IsQtySummed(QuantityName)) {
        double sum = 0;
        for (int i = 0; i < Component.GetChildCount(); ++i) {
            auto* child = kvld::FastCast<TCaComponent>(Component.GetChild(i));
            if (!child || !child->GetIsMultiPolygonSub())
                continue;
            double value = 0;
            if (!kvld::TryStrToFloat(kvld::FloatToStr(child->GetQtyOriginalValue(QuantityName)), value))
                return "错误";
            sum += value;
        }
        return kvld::FloatToStr((sum + Component.GetAdjustQty(QuantityName) + Component.GetDeductQty(QuantityName))
                                * Component.GetFloorNum());
    }
    double value = 0;
    if (!kvld::TryStrToFloat(Param.FResult, value))
        value = 0;
    return kvld::FloatToStr(value * Component.GetFloorNum());
}

} // namespace

void TCaComponent::GetQtyText(std::string_view QuantityName, std::int32_t& Precision, std::string& Text)
{
    Text = "0";
    Precision = 0;
    const TParamState param = ParamStateOf(QuantityName);
    if (!param.FExists || !param.FIsQuantity)
        return;
    Precision = GetPrecision("ParamValue", param.FUnits);
    double value = 0;
    // Unlike the total, a result that is no number shows as an error.
    if (!IsScaffoldingBillEntity(QuantityName) && !IsQtySummed(QuantityName) && param.FIsNumber
        && !kvld::TryStrToFloat(param.FResult, value))
        Text = "错误";
    else
        Text = TotalQtyTextOf(*this, QuantityName, param);
}

std::string TCaComponent::GetTotalQtyText(std::string_view QuantityName)
{
    return TotalQtyTextOf(*this, QuantityName, ParamStateOf(QuantityName));
}

namespace {

// The amounts of the polygon sub-components (positive after "+", negative as
// they are, zero skipped), then the component's own text.
template <class TAmount>
std::string SummedTermText(TCaComponent& Component, TAmount Amount, std::string_view OwnText)
{
    std::string text;
    for (int i = 0; i < Component.GetChildCount(); ++i) {
        auto* child = kvld::FastCast<TCaComponent>(Component.GetChild(i));
        if (!child || !child->GetIsMultiPolygonSub())
            continue;
        if (const double amount = Amount(*child); amount != 0)
            AppendSigned(text, kvld::FloatToStr(amount));
    }
    AppendTerm(text, OwnText);
    return text;
}

} // namespace

namespace {

// The formula or computation text (Calc) of a quantity with its adjustment and
// deduction terms.
std::string QtyFormula(TCaComponent& Component, ICaCompParamAccess* Access, std::string_view Code, bool Calc)
{
    if (IsScaffoldingBillEntity(Code))
        return "1";
    const auto formulaOf = [&](const TCaCompQtyParts& Parts) {
        return Parts.FExists && Parts.FIsChecked && Parts.FIsNumber ? (Calc ? Parts.FCalcText : Parts.FMathExpr)
                                                                     : std::string();
    };
    const TCaCompQtyParts own = PartsOf(Access, Code, true);
    const std::string ownAdjust = own.FAdjust == 0 ? std::string() : kvld::FloatToStr(own.FAdjust);
    std::string text;
    std::string adjust;
    std::string deduct;
    if (Component.IsQtySummed(Code)) {
        for (int i = 0; i < Component.GetChildCount(); ++i) {
            auto* child = kvld::FastCast<TCaComponent>(Component.GetChild(i));
            if (!child || !child->GetIsMultiPolygonSub())
                continue;
            if (const std::string part = formulaOf(PartsOf(child->GetParamAccess(), Code, true)); !part.empty())
                AppendSigned(text, part);
        }
        adjust = SummedTermText(Component, [&](TCaComponent& C) { return PartsOf(C.GetParamAccess(), Code, false).FAdjust; },
                                ownAdjust);
        deduct = SummedTermText(Component, [&](TCaComponent& C) { return PartsOf(C.GetParamAccess(), Code, false).FDeduct; },
                                own.FDeductText);
    } else {
        text = formulaOf(own);
        adjust = ownAdjust;
        deduct = own.FDeductText;
    }
    AppendTerm(text, adjust);
    AppendTerm(text, deduct);
    return text;
}

} // namespace

std::string TCaComponent::GetQtyExprWithAdjust(std::string_view QuantityName)
{
    return QtyFormula(*this, FParamAccess, QuantityName, false);
}

std::string TCaComponent::GetQtyCalcTextWithAdjust(std::string_view QuantityName)
{
    return QtyFormula(*this, FParamAccess, QuantityName, true);
}

std::string TCaComponent::GetQtyExprText(std::string_view QuantityName)
{
    std::string text = GetQtyExprWithAdjust(QuantityName);
    if (const std::int32_t floors = GetFloorNum(); !text.empty() && floors > 1)
        text = BracketIfSigned(text) + "×" + std::to_string(floors) + "<楼层数>";
    return text;
}

// ---- All quantities --------------------------------------------------------------------

namespace {

// Name ":" value text units of every quantity parameter, in list order.
template <class TEntry> std::string JoinQuantities(ICaCompParamAccess* Access, TEntry Entry)
{
    std::vector<std::string> entries;
    if (Access)
        for (const std::string& code : Access->GetParamCodes())
            if (const TCaCompQtyParts parts = Access->GetQtyParts(code, false); IsQuantityParam(parts))
                entries.push_back(parts.FName + ":" + Entry(code, parts));
    return JoinEntries(entries);
}

} // namespace

std::string TCaComponent::GetQty()
{
    return JoinQuantities(FParamAccess, [&](const std::string& Code, const TCaCompQtyParts& Parts) {
        double value = 0;
        if (!kvld::TryStrToFloat(ParamStateOf(Code).FResult, value))
            value = 0;
        return kvld::FloatToStr(value) + Parts.FUnits;
    });
}

void TCaComponent::SetQty(std::string_view Value) { SetParamExprOf("工程量", Value); }

std::string TCaComponent::GetDisPlayQty()
{
    return JoinQuantities(FParamAccess, [&](const std::string& Code, const TCaCompQtyParts& Parts) {
        const std::string result = ParamStateOf(Code).FResult;
        double value = 0;
        return kvld::TryStrToFloat(result, value) ? kvld::FloatToStr(value) + Parts.FUnits : result;
    });
}

std::string TCaComponent::GetTotalQty()
{
    return JoinQuantities(FParamAccess, [&](const std::string& Code, const TCaCompQtyParts& Parts) {
        std::int32_t precision = 0;
        std::string text;
        GetQtyText(Code, precision, text);
        return text + Parts.FUnits;
    });
}

std::string TCaComponent::GetDisPlayTotalQty()
{
    return JoinQuantities(FParamAccess, [&](const std::string& Code, const TCaCompQtyParts& Parts) {
        std::int32_t precision = 0;
        std::string text;
        GetQtyText(Code, precision, text);
        if (text == "错误")
            return text;
        double value = 0;
        if (!kvld::TryStrToFloat(text, value))
            return text + Parts.FUnits;
        return kvld::FloatToStr(RoundToDigit(value, static_cast<std::int8_t>(precision))) + Parts.FUnits;
    });
}

namespace {

std::string FirstQuantityCode(ICaCompParamAccess* Access)
{
    if (Access)
        for (const std::string& code : Access->GetParamCodes())
            if (IsQuantityParam(Access->GetQtyParts(code, false)))
                return code;
    return {};
}

} // namespace

double TCaComponent::GetTotalQtyNum()
{
    const std::string code = FirstQuantityCode(FParamAccess);
    if (code.empty())
        return 0;
    std::int32_t precision = 0;
    std::string text;
    GetQtyText(code, precision, text);
    double value = 0;
    return kvld::TryStrToFloat(text, value) ? value : 0;
}

std::string TCaComponent::GetQtyCalcExpr()
{
    const std::string code = FirstQuantityCode(FParamAccess);
    if (code.empty())
        return {};
    std::string text = PartsOf(FParamAccess, code, true).FMathExpr;
    if (const std::int32_t floors = GetFloorNum(); floors > 1)
        text = BracketIfSigned(text) + "×" + std::to_string(floors);
    return text;
}

// ---- Validity ------------------------------------------------------------------------

void TCaComponent::InvalidateQty(TObject* Param, TObject*) { InvalidateQtyLevel(Param, 0); }

void TCaComponent::InvalidateQtyLevel(TObject* Sender, int Level)
{
    SetQtyValid(false);
    if (FIsMultiPolygonSub) {
        if (auto* owner = kvld::FastCast<TCaComponent>(GetOwner()); owner && Level == 0)
            owner->InvalidateQtyLevel(Sender, 0);
        return;
    }
    if (Level == 0)
        if (auto* owner = kvld::FastCast<ICaQtyInvalidate>(GetOwner()))
            owner->InvalidateQty(this, 0);
    for (int i = GetChildCount() - 1; i >= 0; --i) {
        if (auto* child = kvld::FastCast<TCaComponent>(GetChild(i)))
            child->InvalidateQtyLevel(this, 1);
        else if (i < GetChildCount())
            DeleteChild(i);
    }
}

void TCaComponent::UpdateQty()
{
    if (!GetQtyValid()) {
        RefileInSummary(false);
        SetQtyValid(true);
    }
    for (int i = 0; i < GetChildCount(); ++i)
        GetChild(i)->UpdateQty();
}

bool TCaComponent::RefileInSummary(bool Recursive)
{
    if (FIsMultiPolygonSub)
        return false;
    if (auto* filer = kvld::FastCast<ICaCompSummaryFiler>(GetRoot()))
        filer->RefileComponent(this);
    if (Recursive)
        for (int i = 0; i < GetChildCount(); ++i)
            if (auto* child = kvld::FastCast<TCaComponent>(GetChild(i)))
                child->RefileInSummary(true);
    return true;
}

// ---- Summary texts -------------------------------------------------------------------

std::string TCaComponent::GetStrengthGradeCode()
{
    const std::string subClass = GetCompSubClass();
    if (subClass == "石柱")
        return "砂浆强度等级";
    if (subClass == "砖柱" || subClass == "砖墙" || subClass == "砖石条基")
        return "砖强度等级";
    if (subClass == "散水" || subClass == "栏板" || subClass == "地沟") {
        const std::string material = ParamExprOf("材质");
        return material == "砼" ? "砼强度等级" : material == "砖" ? "砖强度等级" : std::string();
    }
    return "砼强度等级";
}

namespace {

void AppendSpec(std::string& Text, std::string_view Part)
{
    if (Part.empty())
        return;
    if (!Text.empty())
        Text += " , ";
    Text += Part;
}

std::string Wrapped(const std::string& Text) { return Text.empty() ? Text : "(" + Text + ")"; }

} // namespace

std::string TCaComponent::GetSpecText()
{
    const std::string code = GetStrengthGradeCode();
    std::string text = code.empty() ? std::string() : ParamExprOf(code);
    const std::string category = GetCompCategory();
    const auto resultWithUnits = [&](std::string_view Code) {
        const TParamState param = ParamStateOf(Code);
        return param.FResult.empty() ? std::string() : param.FResult + param.FUnits;
    };
    if (category == "柱" || category == "梁" || category == "基础梁") {
        TCaBaseParameterizeShape* shape = GetParameterizeShape();
        AppendSpec(text, shape ? shape->GetSizeText() : std::string());
    } else if (category == "板") {
        AppendSpec(text, resultWithUnits("板厚度"));
    } else if (category == "墙") {
        AppendSpec(text, resultWithUnits("墙体厚度"));
    }
    return Wrapped(text);
}

std::string TCaComponent::GetSummaryFeatureText()
{
    const std::string code = GetStrengthGradeCode();
    std::string text = code.empty() ? std::string() : ParamExprOf(code);
    if (GetCompCategory() == "墙" && GetCompSubClass() == "砼墙")
        AppendSpec(text, ParamStateOf("墙厚汇总特征").FResult);
    return Wrapped(text);
}

// ---- Rule lists and rule results -------------------------------------------------------

TCaDERuleResultList* TCaComponent::GetCaDERuleResult()
{
    return kvld::MadeOnFirstUse(FDERuleResult, this);
}

TCaQDRuleResultList* TCaComponent::GetCaQDRuleResult()
{
    return kvld::MadeOnFirstUse(FQDRuleResult, this);
}

TCaResvLenRuleList* TCaComponent::GetCaCompDERule()
{
    return kvld::MadeOnFirstUseInAStep(FCompDERule, this);
}

TCaResvLenQDRuleList* TCaComponent::GetCaCompQDRule()
{
    return kvld::MadeOnFirstUseInAStep(FCompQDRule, this);
}

double TCaComponent::GetQDRuleDeductSum(std::string_view QuantityName)
{
    return FQDRuleResult ? FQDRuleResult->SumByResultType(QuantityName) : 0;
}

double TCaComponent::GetDERuleDeductSum(std::string_view QuantityName)
{
    return FDERuleResult ? FDERuleResult->SumByResultType(QuantityName) : 0;
}

void TCaComponent::ResetRuleResults()
{
    const std::initializer_list<TCaBaseRuleResultList*> lists = {FQDRuleResult.get(), FDERuleResult.get()};
    for (TCaBaseRuleResultList* list : lists)
        if (list)
            list->ResetResults();
    for (int i = 0; i < GetChildCount(); ++i)
        if (auto* child = kvld::FastCast<TCaComponent>(GetChild(i)))
            child->ResetRuleResults();
}

void TCaComponent::RemoveDERuleResultsOf(std::string_view Key)
{
    if (Key.empty() || !FDERuleResult)
        return;
    for (int i = FDERuleResult->Count() - 1; i >= 0; --i)
        if (TCaRuleItem* item = FDERuleResult->GetItem(i); !item->GetIsCustom() && item->GetDCIDPath() == Key)
            FDERuleResult->Delete(i);
}

double TCaComponent::GetRuleDeductTotal(bool Quota, std::string_view Name)
{
    return Quota ? GetDERuleDeductSum(Name) : GetQDRuleDeductSum(Name);
}

std::vector<ICaComponent::TRuleResult> TCaComponent::GetRuleResults(bool Quota)
{
    std::vector<TRuleResult> results;
    const TCaBaseRuleResultList* list = Quota ? static_cast<TCaBaseRuleResultList*>(FDERuleResult.get())
                                              : static_cast<TCaBaseRuleResultList*>(FQDRuleResult.get());
    if (!list)
        return results;
    for (int i = 0; i < list->Count(); ++i) {
        const TCaRuleItem* item = list->GetItem(i);
        results.push_back({item->GetResultType(), item->GetIsSelected(), item->GetCompName(), item->GetDeductionResult()});
    }
    return results;
}
