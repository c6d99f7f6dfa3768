/*
 * Computes, shows, stores and copies the quantity that one condition of a secondary summary gives
 * to a linked item. The sum code is the key: the quantity and expression getters find the summary
 * by walking up the owners, ask it for that code and apply the adjustment and unit coefficients. A
 * change message clears FCalculated and travels along the owner tree; Calculate then works
 * children first, runs the script, checks the expression and pushes the unrounded quantity into
 * the item. LinkItem ties the item reference, the stored item path and the item's own record of
 * this statistic together.
 */
#include "BusiModel/Statistics/unCaCompQtyStat.h"

#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Expression/unCaCalcObj.h"
#include "BusiModel/Foundation/kvldScriptHost.h"
#include "Library/BaseItem/unBaseItemIntf.h"
#include "Library/Text/kvldTextFunc.h"
#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/kvldParamExprForms.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Foundation/kvldFoundationState.h"
#include "BusiModel/Statistics/unCaCompSummary.h"
#include "BusiModel/Statistics/unCaFartherCompSummary.h"
#include "BusiModel/Statistics/unCaListing.h"
#include "BusiModel/Statistics/unCaQuota.h"
#include "BusiModel/Statistics/unCaStatItem.h"
#include "Library/Text/kvldTextRoutines.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Core/kvldProps.h"

#include <cmath>
#include <memory>

namespace {

constexpr std::string_view kChildClassText = "TCaCompQtyStat的子项必须是TCaCompQtyStat!";
constexpr std::string_view kChildClassOrDerivedText = "TCaCompQtyStat的子项必须是TCaCompQtyStat或其派生类!";
constexpr std::string_view kConcreteGrade = "砼强度等级";
// Writing an expression or script, and removing a statistic, report kind 3.
constexpr int kChangeKind = 3;

// Entries without a setter are read-only here. The AllFloor names share their getters with the
// plain ones because a statistic covers one floor: Qty and QtyAllFloor both call GetQty.
const kvld::TPropInfo kCompQtyStatProps[] = {
    kvld::Prop<&TCaCompQtyStat::GetUnits, &TCaCompQtyStat::SetUnits>("Units"),
    kvld::Prop<&TCaCompQtyStat::GetSumCode, &TCaCompQtyStat::SetSumCode>("SumCode"),
    kvld::Prop<&TCaCompQtyStat::GetQty, &TCaCompQtyStat::SetQty>("Qty"),
    kvld::Prop<&TCaCompQtyStat::GetQtyExprWithCoef>("QtyExprWithCoef"),
    kvld::Prop<&TCaCompQtyStat::GetCalcScript, &TCaCompQtyStat::SetCalcScript>("CalcScript"),
    kvld::Prop<&TCaCompQtyStat::GetQtyExpr, &TCaCompQtyStat::SetQtyExpr>("QtyExpr"),
    kvld::Prop<&TCaCompQtyStat::GetQtyExprWithCoef>("MathExpr"),
    kvld::Prop<&TCaCompQtyStat::GetChsExpr>("ChsExpr"),
    kvld::Prop<&TCaCompQtyStat::GetQty>("QtyAllFloor"),
    kvld::Prop<&TCaCompQtyStat::GetQtyExprWithCoef>("QtyExprAllFloor"),
    kvld::Prop<&TCaCompQtyStat::GetQtyExprWithCoef>("MathExprAllFloor"),
    kvld::Prop<&TCaCompQtyStat::GetChsExpr>("ChsExprAllFloor"),
    kvld::Prop<&TCaCompQtyStat::GetNotes, &TCaCompQtyStat::SetNotes>("Notes"),
    kvld::Prop<&TCaCompQtyStat::GetScriptResult, &TCaCompQtyStat::SetScriptResult>("ScriptResult"),
    kvld::Prop<&TCaCompQtyStat::GetMultiFloorNum>("MultiFloorNum"),
    kvld::Prop<&TCaCompQtyStat::GetConcrete>("Concrete"),
    kvld::Prop<&TCaCompQtyStat::GetFloorNum>("FloorNum"),
    kvld::Prop<&TCaCompQtyStat::GetFloor>("Floor"),
    kvld::Prop<&TCaCompQtyStat::GetAdjustInfo>("AdjustInfo"),
    kvld::Prop<&TCaCompQtyStat::GetAdjCoefExprText, &TCaCompQtyStat::SetAdjCoefExprText>("AdjCoefExpr"),
    kvld::Prop<&TCaCompQtyStat::GetAdjCoef>("AdjCoef"),
    kvld::Prop<&TCaCompQtyStat::GetNotesModify, &TCaCompQtyStat::SetNotesModify>("NotesModify"),
    kvld::Prop<&TCaCompQtyStat::GetUnitCoef, &TCaCompQtyStat::SetUnitCoef>("UnitCoef"),
    kvld::Prop<&TCaCompQtyStat::GetDisPlayQty>("DisPlayQty"),
    kvld::Prop<&TCaCompQtyStat::GetDisPlayMathExpr>("DisPlayMathExpr"),
    kvld::Prop<&TCaCompQtyStat::GetDisplayName, &TCaCompQtyStat::SetDisplayName>("DisplayName"),
    kvld::Prop<&TCaCompQtyStat::GetIsListingSubCodeChanged, &TCaCompQtyStat::SetIsListingSubCodeChanged>(
        "IsListingSubCodeChanged"),
};

// "(" T ")" when T has a "+" or "-" outside all parentheses.
std::string Bracketed(const std::string& Text)
{
    // Only a sign at depth 0 counts: a+b becomes (a+b), while (a+b)*2 and a*b stay as they are. A
    // leading sign counts too, so -3 becomes (-3).
    int depth = 0;
    for (const char c : Text) {
        if (c == '(')
            ++depth;
        else if (c == ')')
            --depth;
        else if (depth == 0 && (c == '+' || c == '-'))
            return "(" + Text + ")";
    }
    return Text;
}

bool IsManual(const TCaStatItem* Item) { return Item && Item->GetCaStatType() == cstManual; }

} // namespace

KVLD_DEFINE_CLASS(TCaCompQtyStat, TCaBaseItemNotify, kvld::NewModelObject<TCaCompQtyStat>, kCompQtyStatProps)

TCaCompQtyStat::TCaCompQtyStat()
{
    FQtyExpr.SetOwner(this);
    FAdjCoef.SetOwner(this);
    // GetAdjCoef reads the evaluated value, not the text, so the expression is calculated at once;
    // a new statistic can then be linked and push a quantity before its first Calculate.
    FAdjCoef.SetExpr("1");
    FAdjCoef.Calculate(nullptr, {});
}

TCaCompQtyStat::~TCaCompQtyStat() { ClearEntries(); }

// ---- the linked item ----

std::string TCaCompQtyStat::GetOwnIDPath() const { return GetIDValue() != 0 ? GetIDPath() : std::string(); }

void TCaCompQtyStat::PushValue(double Value)
{
    // The item receives values under the ID path, so a statistic whose ID is still 0 pushes
    // nothing.
    const std::string path = GetOwnIDPath();
    if (!FItem || path.empty())
        return;
    TCaFartherCompSummary* summary = GetFarSummary();
    FItem->SetStatValue(path, summary ? summary->GetFarInputParamValue(kConcreteGrade) : std::string(), Value);
}

void TCaCompQtyStat::LinkItem(TCaStatItem* Item)
{
    if (Item == FItem)
        return;
    if (TCaStatItem* old = FItem) {
        // Both fields are emptied before the old item drops the path, so whatever it calls back
        // finds this statistic already unlinked. The path given must equal the one PushValue used,
        // so the ID must not change while an item is linked.
        FItemPath = std::string_view();
        FItem = nullptr;
        old->RemoveStatPath(GetOwnIDPath());
    }
    FItem = Item;
    if (!Item) {
        FItemPath = std::string_view();
        return;
    }
    // An item without a path in its list stays referenced, but no item path is taken over and no
    // quantity is pushed.
    const std::string path = Item->GetIDPathInItemList();
    if (path.empty())
        return;
    FItemPath = path;
    PushValue(GetQty());
}

void TCaCompQtyStat::InitStat(std::string_view SumCode)
{
    // The order matters: SetQty goes through SetQtyExpr, which empties the sum code when the text
    // changes, so a code set first would be lost.
    SetQty(1);
    if (!SumCode.empty())
        SetSumCode(SumCode);
}

// ---- fields ----

void TCaCompQtyStat::SetSumCode(std::string_view Value)
{
    FSumCode = Value;
    // The expression is written directly and not through SetQtyExpr, which would empty the sum
    // code just stored and send a change. Outside a secondary summary the code is kept and the old
    // expression stays.
    if (TCaFartherCompSummary* summary = GetFarSummary())
        FQtyExpr.SetExpr(summary->GetCondQtyExpr(Value));
}

void TCaCompQtyStat::SetQtyExpr(std::string_view Value)
{
    if (kvld::SameText(FQtyExpr.GetExpr(), Value))
        return;
    FQtyExpr.SetExpr(Value);
    // A text written here no longer comes from a condition, so later quantity calls ask the
    // summary for an empty code. A text that differs only in case has returned above and leaves
    // the code in place.
    FSumCode = std::string_view();
    SendChangeNotify(this, cdUpward, kChangeKind);
}

void TCaCompQtyStat::SetQty(double Value) { SetQtyExpr(kvld::FloatToStr(Value)); }

void TCaCompQtyStat::SetCalcScript(std::string_view Value)
{
    if (FCalcScript.SameLinesText(Value))
        return;
    FCalcScript.SetText(Value);
    FSumCode = std::string_view();
    SendChangeNotify(this, cdUpward, kChangeKind);
}

void TCaCompQtyStat::SetAdjCoefExprText(std::string_view Value)
{
    if (kvld::SameText(FAdjCoef.GetExpr(), Value))
        return;
    FAdjCoef.SetExpr(Value);
    // The sum code stays, since the coefficient only multiplies what the condition gives.
    SendChangeNotify(this, cdUpward, kChangeKind);
}

double TCaCompQtyStat::GetAdjCoef() const { return FAdjCoef.GetValue().AsDouble(); }

void TCaCompQtyStat::SetNotes(std::string_view Value)
{
    if (FNotes == Value)
        return;
    FNotes = Value;
    // ReadAttributes writes FNotes directly, so loading a note does not count as a change.
    FNotesModify = true;
}

std::string TCaCompQtyStat::GetUnits() const { return FItem ? FItem->GetUnits() : std::string(); }

void TCaCompQtyStat::SetUnits(std::string_view Value)
{
    if (FItem)
        FItem->SetUnits(Value);
}

std::string TCaCompQtyStat::GetConcrete() const { return FItem ? FItem->GetConcrete() : std::string(); }

std::string TCaCompQtyStat::GetDisplayName() const
{
    return FItem ? FItem->GetName() + FItem->GetRemark() : TCaBaseItem::GetName();
}

std::string TCaCompQtyStat::GetCode() const { return FItem ? FItem->GetCode() : std::string(); }

std::string TCaCompQtyStat::GetDispCode() const { return FItem ? FItem->GetDispCode() : std::string(); }

std::string TCaCompQtyStat::GetName() const { return FItem ? FItem->GetName() : TCaBaseItem::GetName(); }

void TCaCompQtyStat::SetName(std::string_view Value)
{
    if (FItem)
        FItem->SetName(Value);
    else
        TCaBaseItem::SetName(Value);
}

int TCaCompQtyStat::ReadProp(std::string_view Name, kvld::TVariant& Value)
{
    if (kvld::SameText(Name, "DispCode"))
        return TCaBaseItemNotify::ReadProp("Code", Value);
    // Name is answered ahead of the base class: a linked item gives its own property, an unlinked
    // statistic its stored name with result 0.
    if (kvld::SameText(Name, "Name")) {
        if (FItem)
            return FItem->ReadProp("Name", Value);
        Value = kvld::TVariant(TCaBaseItem::GetName());
        return 0;
    }
    return TCaBaseItemNotify::ReadProp(Name, Value);
}

// ---- navigation ----

TCaFartherCompSummary* TCaCompQtyStat::GetFarSummary() const
{
    // The test is on the owner, so the walk starts one level above this statistic and passes
    // through parent statistics: a quota's statistic finds the summary that holds its bill item's
    // statistic.
    for (const TCaBaseItem* item = this; item; item = kvld::BaseItemOf(item->GetOwner()))
        if (auto* summary = dynamic_cast<TCaFartherCompSummary*>(item->GetOwner()))
            return summary;
    return nullptr;
}

TCaBaseComponent* TCaCompQtyStat::GetOwnerComponent() const
{
    for (const TCaBaseItem* item = this; item; item = kvld::BaseItemOf(item->GetOwner()))
        if (auto* component = dynamic_cast<TCaBaseComponent*>(item->GetOwner()))
            return component;
    return nullptr;
}

TCaCompParamList* TCaCompQtyStat::GetOwnerParamList() const
{
    TCaBaseComponent* component = GetOwnerComponent();
    return component ? component->GetParamList() : nullptr;
}

TCaBaseItem* TCaCompQtyStat::GetSummary()
{
    // A quota with an assigned summary path overrides the position in the tree. The path is
    // resolved from the root, so that summary need not be an owner of this statistic.
    if (auto* quota = dynamic_cast<TCaQuota*>(FItem); quota && !quota->GetCompSummaryIDPath().empty())
        return quota->GetCompSummary(GetRoot());
    return GetFarSummary();
}

bool TCaCompQtyStat::IsTopStat() const { return !dynamic_cast<TCaCompQtyStat*>(GetOwner()); }

TCaListing* TCaCompQtyStat::GetListingOfStat() const
{
    // A bill item's statistic finds its own item at the first step, a quota's statistic finds it
    // through its parent. The cast in the loop ends the walk at the first owner that is not a
    // statistic.
    for (const TCaCompQtyStat* stat = this; stat; stat = dynamic_cast<TCaCompQtyStat*>(stat->GetOwner()))
        if (auto* listing = dynamic_cast<TCaListing*>(stat->FItem))
            return listing;
    return nullptr;
}

// ---- quantities ----

double TCaCompQtyStat::CoefQty(TCaFartherCompSummary* Summary, bool DivideByUnit)
{
    // A condition value of 250, a coefficient of 1.2 and a unit coefficient of 100 give 250 * 1.2
    // / 100 = 3, or 300 without the division. A null summary counts as value 0.
    double value = Summary ? Summary->GetCondQtyValue(GetSumCode()) : 0;
    value *= GetAdjCoef();
    const int unitCoef = GetUnitCoef();
    if (DivideByUnit && unitCoef != 1 && unitCoef != 0)
        value /= unitCoef;
    return value;
}

double TCaCompQtyStat::GetQty()
{
    if (IsManual(FItem))
        return 1;
    // The digit -6 stands for the sixth decimal: 0.12345678 becomes 0.123457.
    return RoundToDigit(CoefQty(GetFarSummary(), true), -6);
}

double TCaCompQtyStat::GetRawQty() { return CoefQty(GetFarSummary(), false); }

std::string TCaCompQtyStat::GetCompSpec() const
{
    TCaFartherCompSummary* summary = GetFarSummary();
    return summary ? summary->GetCompSpec() : std::string();
}

int TCaCompQtyStat::GetCompSummaryCount() const
{
    TCaFartherCompSummary* summary = GetFarSummary();
    // -1 tells a statistic outside a secondary summary from one whose summary counts 0.
    return summary ? summary->CountCompSummaries() : -1;
}

double TCaCompQtyStat::GetQtyOfSpec(std::string_view Spec)
{
    TCaFartherCompSummary* summary = GetFarSummary();
    const bool ofSpec = summary && (Spec.empty() || summary->GetCompSpec() == Spec);
    const std::string units = ofSpec ? summary->GetCondUnits(GetSumCode()) : std::string();
    // A discipline that does not match passes nullptr on, which makes CoefQty answer 0; the units
    // are then empty and only choose the precision for that 0.
    return RoundToDigit(CoefQty(ofSpec ? summary : nullptr, true), static_cast<std::int8_t>(GetPrecision("QTY", units)));
}

bool TCaCompQtyStat::HasSpec(std::string_view Spec) const { return !Spec.empty() && GetCompSpec() == Spec; }

int TCaCompQtyStat::GetUnitCoef() const { return FItem && FItem->GetUnitCoef() > 0 ? FItem->GetUnitCoef() : 1; }

void TCaCompQtyStat::SetUnitCoef(int Value)
{
    if (FItem)
        FItem->SetUnitCoef(Value <= 0 ? 1 : Value);
}

int TCaCompQtyStat::GetUnitCoefFromUnits(std::string_view Units) const
{
    TCaFartherCompSummary* summary = GetFarSummary();
    if (Units.empty() || !summary)
        return 1;
    // The condition's unit must occur somewhere in the text. With the unit m2, 100m2 gives 100,
    // while 10t fails the search and gives 1. An empty condition unit is found in any text, so
    // then the leading digits alone decide.
    const std::string condUnits = summary->GetCondUnits(GetSumCode());
    if (Units.find(condUnits) == std::string_view::npos)
        return 1;
    // The number the leading digits make: "100m2" gives 100, "m2" gives 0
    // (which the setter turns into 1).
    std::size_t digits = 0;
    while (digits < Units.size() && Units[digits] >= '0' && Units[digits] <= '9')
        ++digits;
    return kvld::StrToIntDef(Units.substr(0, digits), 0);
}

void TCaCompQtyStat::ApplyUnitText(std::string_view Units) { SetUnitCoef(GetUnitCoefFromUnits(Units)); }

std::string TCaCompQtyStat::WithCoefs(std::string Base)
{
    if (kvld::SameText(Base, "0"))
        return "0";
    // Brackets are added only when needed. With a coefficient of 1.5 and a unit coefficient of
    // 100, a+b becomes (a+b)*1.5 and then (a+b)*1.5/100; the second step adds none because the
    // plus already lies inside a pair. Without the first pair the multiplication would bind to b
    // alone.
    if (const double coef = GetAdjCoef(); coef != 1)
        Base = Bracketed(Base) + "*" + kvld::FloatToStr(coef);
    if (const int unitCoef = GetUnitCoef(); unitCoef != 1 && unitCoef != 0)
        Base = Bracketed(Base) + "/" + kvld::IntToStr(unitCoef);
    return Base;
}

std::string TCaCompQtyStat::GetQtyExprWithCoef()
{
    TCaFartherCompSummary* summary = GetFarSummary();
    return WithCoefs(summary ? summary->GetCondQtyExpr(GetSumCode()) : std::string("0"));
}

std::string TCaCompQtyStat::GetChsExpr()
{
    std::string text = GetQtyExprWithCoef();
    if (text.empty())
        return text;
    // Codes are searched with their brackets, so the code B replaces [B] and leaves [BH] alone;
    // the brackets disappear with the code. Without an owning component the codes stay in the
    // text.
    if (TCaCompParamList* params = GetOwnerParamList())
        for (int i = 0; i < params->GetCount(); ++i)
            if (TCaCompParam* param = params->Items(i))
                text = kvld::ReplaceIgnoringCase(text, "[" + param->GetCode() + "]", param->GetName());
    return ExprToDisplayText(text);
}

std::string TCaCompQtyStat::GetDisPlayMathExpr()
{
    if (IsManual(FItem))
        return "1";
    TCaFartherCompSummary* summary = GetFarSummary();
    std::string base = summary ? summary->GetCondCalResult(GetSumCode()) : std::string("0");
    // A failed expression still shows how the coefficients apply to it.
    if (base.find("错误") != std::string::npos)
        base = kvld::AutoCalcEnabled() ? "错误" : "0";
    // With automatic calculation on, the error word passes through the coefficients, as in 错误*1.2,
    // and GetDisPlayQty finds it there. With it off, the base is 0 and WithCoefs returns 0 at
    // once.
    return WithCoefs(std::move(base));
}

std::string TCaCompQtyStat::GetDisPlayQty()
{
    return GetDisPlayMathExpr().find("错误") != std::string::npos ? std::string("错误") : kvld::FloatToStr(GetQty());
}

std::string TCaCompQtyStat::GetSummaryQtyText(TObject* CompSummary)
{
    if (IsManual(FItem))
        return "1";
    auto* summary = dynamic_cast<TCaCompSummary*>(CompSummary);
    return WithCoefs(summary ? summary->GetCondQtyExpr(GetSumCode()) : std::string("0"));
}

// ---- calculation ----

void TCaCompQtyStat::SetError(std::uint8_t State, std::string_view Prop)
{
    FCalcState = State;
    FErrorProp = Prop;
}

int TCaCompQtyStat::Calculate()
{
    SetError(0, {});
    // A calculated statistic stops here without visiting its children, so a change below must
    // clear the flag on the way up before anything is computed again.
    if (FCalculated)
        return 0;
    // A child's failure stays in its own FCalcState and does not stop the parent.
    for (int i = 0; i < GetCount(); ++i)
        if (TCaCompQtyStat* child = EntryAt(i))
            child->Calculate();
    // The coefficient must be evaluated before PushValue below, because GetRawQty multiplies by
    // its stored value.
    FAdjCoef.Calculate(nullptr, {});
    FScriptResult = 0;
    if (const std::string script = FCalcScript.GetText(); !TrimText(script).empty()) {
        // Every script host up the owners is asked until one runs the script; a
        // script that none runs cannot be compiled here: state 3.
        FCalcState = 3;
        for (TObject* current = this; current;) {
            if (auto* host = dynamic_cast<kvld::IScriptHost*>(current)) {
                if (host->RunScript(this, script, FScriptResult) == 0) {
                    FCalcState = 0;
                    break;
                }
            }
            auto* item = dynamic_cast<IBaseItem*>(current);
            current = item ? item->GetOwner() : nullptr;
        }
    }
    // States 3 and 4 return with FCalculated still false, so no quantity is pushed and the next
    // Calculate tries again. State 1 below does the same.
    if (FCalcState != 0) {
        FErrorProp = "CalcScript";
        return FScriptResult;
    }
    if (FScriptResult != 0) {
        SetError(4, "CalcScript");
        return FScriptResult;
    }
    const int exprCode = FQtyExpr.Calculate(nullptr, {});
    if (FQtyExpr.GetHasErrField()) {
        SetError(1, "QtyExpr");
        return FScriptResult;
    }
    // From here the statistic counts as calculated. The value pushed comes from the summary and
    // the coefficient; the value of FQtyExpr is only tested, and state 2 neither clears the flag
    // nor holds back the push.
    FCalculated = true;
    PushValue(GetRawQty());
    // The evaluator answers -2 for a division by zero.
    if (const double value = FQtyExpr.GetValue().AsDouble(); exprCode == -2 || !std::isfinite(value))
        SetError(2, "QtyExpr");
    return FScriptResult;
}

std::string TCaCompQtyStat::GetCalcStateText()
{
    std::string text;
    CalcStateToText(FCalcState, text);
    return text;
}

void TCaCompQtyStat::SetCreator(TCaItemCreator*) { throw kvld::Exception("不支持设置Creator"); }

bool TCaCompQtyStat::DispatchMessage(TMessage& Message)
{
    if (Message.Msg != CM_CHANGE)
        return TCaBaseItemNotify::DispatchMessage(Message);
    // The flag falls before the message goes further, whatever its direction and even without
    // CalcInfo.
    FCalculated = false;
    const TCalcInfo* info = Message.CalcInfo;
    if (!info)
        return true;
    const int kind = static_cast<int>(Message.WParam);
    if (info->Direction == cdUpward) {
        // The message climbs only while owners are still calculated; an owner whose flag is
        // already down ends the climb. The original source is skipped so that the message does not
        // return to it. The sender changes at each level, the source does not.
        TObject* owner = GetOwner();
        auto* calculable = dynamic_cast<ICaCalculable*>(owner);
        if (owner && owner != info->Source && calculable && dynamic_cast<ICaNotify*>(owner) &&
            calculable->GetIsCalculated())
            ForwardChangeNotify(owner, this, cdUpward, info->Source, kind);
    } else if (info->Direction == cdDownward) {
        kvld::ForwardChangeToStats(*this, this, *info, kind);
    }
    return true;
}

void kvld::BeforeRemoveStats(TEntryList<TCaCompQtyStat>& List, TObject* Sender)
{
    // Counting down keeps the index valid if a statistic leaves the list during its own
    // BeforeRemove.
    for (int i = List.GetCount() - 1; i >= 0; --i)
        if (TCaCompQtyStat* stat = List.EntryAt(i))
            stat->BeforeRemove(Sender);
}

void kvld::ForwardChangeToStats(TEntryList<TCaCompQtyStat>& List, TObject* Sender, const TCalcInfo& Info, int Kind)
{
    for (int i = 0; i < List.GetCount(); ++i)
        if (TCaCompQtyStat* stat = List.EntryAt(i); stat && stat != Info.Source)
            ForwardChangeNotify(stat, Sender, cdDownward, Info.Source, Kind);
}

// ---- children ----

int TCaCompQtyStat::Remove(TObject* Item)
{
    // The class check comes before the search: an object of the wrong class raises, while a
    // statistic that is not a child is left to the base list.
    if (!Accepts(Item))
        throw kvld::Exception(std::string(kChildClassText));
    return THookedEntryList::Remove(Item);
}

TObject* TCaCompQtyStat::Extract(TObject* Item)
{
    if (!Accepts(Item))
        throw kvld::Exception(std::string(kChildClassOrDerivedText));
    return THookedEntryList::Extract(Item);
}

void TCaCompQtyStat::BeforeRemove(TObject* Sender)
{
    TCaBaseItemNotify::BeforeRemove(Sender);
    // Children go first because their quotas may belong to the bill item linked here; removing
    // that item first could take the quotas along while the children still point at them.
    kvld::BeforeRemoveStats(*this, this);
    if (TCaStatItem* item = FItem) {
        // LinkItem clears FItem and takes this statistic's path off the item, so the count is read
        // only afterwards and through the local pointer. An item that other statistics still use
        // stays in its list.
        LinkItem(nullptr);
        if (item->GetStatCount() == 0)
            if (auto* list = dynamic_cast<IList*>(item->GetOwner()))
                list->Remove(item);
    }
    // The change goes out last, when the link is already gone.
    SendChangeNotify(this, cdUpward, kChangeKind);
}

// ---- copying ----

void TCaCompQtyStat::Assign(TObject* Source)
{
    TCaBaseItemNotify::Assign(Source);
    auto* source = dynamic_cast<TCaCompQtyStat*>(Source);
    // Copying onto itself must stop here, as Clear would destroy the very children to be copied.
    if (!source || source == this)
        return;
    FNotes = source->FNotes.view();
    // The path is copied here without the reference, so the copy names an item but is not linked
    // until LinkItem or SetItemRef is called.
    FItemPath = source->FItemPath.view();
    FIsListingSubCodeChanged = source->FIsListingSubCodeChanged;
    Clear();
    for (int i = 0; i < source->GetCount(); ++i) {
        std::unique_ptr<TCaCompQtyStat> child(kvld::NewObject<TCaCompQtyStat>());
        // The pointer is released only after Add, so the child is freed if Add throws, and it
        // belongs to the list before its own Assign copies the next level.
        child->SetOwner(this);
        Add(child.get());
        child.release()->Assign(source->EntryAt(i));
    }
}

bool TCaCompQtyStat::Equals(TObject* Other)
{
    auto* other = dynamic_cast<TCaCompQtyStat*>(Other);
    // Expressions are compared by text, not by value, so 1 and 1.0 differ. Linked items are
    // compared by path. The script, the calculated flag and the error state take no part here.
    return other && TCaBaseItemNotify::Equals(Other) && FQtyExpr.GetExpr() == other->FQtyExpr.GetExpr() &&
           FSumCode == other->FSumCode && FNotes == other->FNotes && FItemPath == other->FItemPath &&
           FAdjCoef.GetExpr() == other->FAdjCoef.GetExpr() &&
           FIsListingSubCodeChanged == other->FIsListingSubCodeChanged && kvld::EntriesEqual(*this, *other);
}

namespace {

// A new child statistic of Owner, copied from Source, linked to Item and
// initialised with Source's sum code.
void AddChildCopy(TCaCompQtyStat& Owner, TCaCompQtyStat& Source, TCaStatItem* Item)
{
    std::unique_ptr<TCaCompQtyStat> child(kvld::NewObject<TCaCompQtyStat>());
    child->SetOwner(&Owner);
    Owner.Add(child.get());
    TCaCompQtyStat* added = child.release();
    // Assign runs first: it brings the source's item path and children, and linking to a given
    // Item then replaces that path. InitStat needs the owner set above, because the sum code
    // fetches its expression from the summary up the owners.
    added->Assign(&Source);
    added->LinkItem(Item);
    added->InitStat(Source.GetSumCode());
}

} // namespace

void TCaCompQtyStat::CopyQuotaStatsFrom(TCaCompQtyStat* Other)
{
    auto* listing = dynamic_cast<TCaListing*>(FItem);
    if (!listing || !Other)
        return;
    for (int i = 0; i < Other->GetCount(); ++i) {
        TCaCompQtyStat* source = Other->EntryAt(i);
        auto* sourceQuota = source ? dynamic_cast<TCaQuota*>(source->GetItem()) : nullptr;
        if (!sourceQuota)
            continue;
        // A quota of this code already under the bill item is shared and left unchanged; only one
        // made here takes over the source quota's data.
        TCaQuota* quota = listing->FindQuotaByCode(sourceQuota->GetCode());
        if (!quota)
            if ((quota = listing->AddQuotaByCode(sourceQuota->GetCode())))
                quota->Assign(sourceQuota);
        AddChildCopy(*this, *source, quota);
    }
}

void TCaCompQtyStat::CopyQuotaStatsWithNewQuotas(TCaCompQtyStat* Other)
{
    auto* listing = dynamic_cast<TCaListing*>(FItem);
    if (!listing || !Other)
        return;
    for (int i = 0; i < Other->GetCount(); ++i) {
        TCaCompQtyStat* source = Other->EntryAt(i);
        if (!source)
            continue;
        std::unique_ptr<TCaQuota> quota(kvld::NewObject<TCaQuota>());
        quota->Assign(source->GetItem());
        // The quota joins the bill item before the statistic is made, because LinkItem asks for
        // its path in the item list. No search by code is made, so two source statistics with the
        // same quota get two separate copies.
        quota->SetOwner(listing);
        listing->Add(quota.get());
        AddChildCopy(*this, *source, quota.release());
    }
}

void TCaCompQtyStat::DeleteLinkedChildren()
{
    // The deeper levels go first: a child without an item path survives but loses its own linked
    // children. The second loop counts down because Delete shifts later entries. A child is judged
    // by its path, so a link read but not yet restored also counts.
    for (int i = 0; i < GetCount(); ++i)
        EntryAt(i)->DeleteLinkedChildren();
    for (int i = GetCount() - 1; i >= 0; --i)
        if (TCaCompQtyStat* child = EntryAt(i); child && !child->FItemPath.empty())
            Delete(i);
}

// ---- element ----

int TCaCompQtyStat::SaveToStream(kvld::TStream* Stream)
{
    // Code and name come from the base class, since the overriding getters would give the linked
    // item's. The item is stored only as its path in SID. The calculated flag and error state are
    // saved too, so they are known after reading without a new calculation.
    std::string text = "<QS";
    AppendAttr(text, "ID", kvld::IntToStr(GetIDValue()));
    AppendAttr(text, "CA", XmlBoolToStr(FCalculated));
    AppendAttr(text, "CD", TCaBaseItem::GetCode());
    AppendAttr(text, "NM", TCaBaseItem::GetName());
    AppendAttr(text, "SC", FSumCode.view());
    AppendAttr(text, "NT", FNotes.view());
    AppendAttr(text, "NTM", XmlBoolToStr(FNotesModify));
    AppendAttr(text, "SID", FItemPath.view());
    AppendAttr(text, "CS", FCalcScript.GetCommaText());
    AppendAttr(text, "ET", kvld::IntToStr(FCalcState));
    AppendAttr(text, "EP", FErrorProp.view());
    AppendAttr(text, "ILSCC", XmlBoolToStr(FIsListingSubCodeChanged));
    WriteText(Stream, text + ">");
    WriteChild(Stream, &FQtyExpr, "EXPR");
    WriteChild(Stream, &FAdjCoef, "ACOEF");
    for (int i = 0; i < GetCount(); ++i)
        WriteChild(Stream, EntryAt(i), "QS");
    WriteText(Stream, "</QS>");
    return 0;
}

void TCaCompQtyStat::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    // The ID must be set before its path is registered. The sum code and note below are written to
    // their fields, because SetSumCode would replace the expression and SetNotes would mark the
    // note as changed.
    SetIDValue(static_cast<std::uint32_t>(kvld::StrToInt(Attributes.GetValueFromName("ID"))));
    RegisterIDPath();
    FCalculated = XmlStrToBool(Attributes.GetValueFromName("CA"));
    TCaBaseItem::SetCode(Attributes.GetValueFromName("CD"));
    TCaBaseItem::SetName(Attributes.GetValueFromName("NM"));
    FSumCode = Attributes.GetValueFromName("SC");
    FNotes = Attributes.GetValueFromName("NT");
    FNotesModify = XmlStrToBool(Attributes.GetValueOr("NTM", "F"));
    FItemPath = Attributes.GetValueFromName("SID");
    FCalcScript.SetCommaText(Attributes.GetValueFromName("CS"));
    std::string state;
    // EP is read only together with ET; without ET both fields keep their values. A text in ET
    // that is no number gives state 0.
    if (Attributes.TryGetValue("ET", state)) {
        FCalcState = static_cast<std::uint8_t>(kvld::StrToIntDef(state, 0));
        FErrorProp = Attributes.GetValueOr("EP", FErrorProp.str());
    }
    FIsListingSubCodeChanged = XmlStrToBool(Attributes.GetValueOr("ILSCC", "F"));
}

void TCaCompQtyStat::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code,
                                 TObject*& Child)
{
    // EXPR and ACOEF fill expressions that are members of this statistic, so nothing is created
    // and Child points at a member that must not be freed separately. QS creates a new entry in
    // the child list. An unknown name leaves Child untouched.
    TCaPersistentBaseItem* part = nullptr;
    if (kvld::SameText(Name, "EXPR"))
        part = &FQtyExpr;
    else if (kvld::SameText(Name, "ACOEF"))
        part = &FAdjCoef;
    else if (kvld::SameText(Name, "QS")) {
        Child = kvld::ReadNewEntry(*this, this, Attributes, [] { return kvld::NewObject<TCaCompQtyStat>(); }, &Code);
        return;
    }
    if (!part)
        return;
    TObject* none = nullptr;
    part->StartElement({}, Attributes, none);
    Child = part;
}
