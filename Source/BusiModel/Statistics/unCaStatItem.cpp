/*
 * Collects a quantity in one of two ways: by summing the statistics whose ID paths stand in
 * FQtySet, or by evaluating a typed expression. Statistics are held by path and looked up through
 * the root on each use, so the item needs an owner chain before its sums mean anything. FStatPaths
 * keeps the same paths in an order of its own, and the row and discipline queries go through it.
 * FCalcState is computed when type or expression is set, not when it is read. Database lookups
 * share one routine, and the SI element is written and read in matching pieces.
 */
#include "BusiModel/Statistics/unCaStatItem.h"

#include "BusiModel/Expression/unCaCalcObj.h"
#include "BusiModel/Foundation/unCaBaseItemFactory.h"
#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Statistics/kvldStatItemDB.h"
#include "BusiModel/Statistics/unCaCompQtyStat.h"
#include "BusiModel/Statistics/unCaCompSummary.h"
#include "BusiModel/Statistics/unCaFartherCompSummary.h"
#include "BusiModel/Statistics/unCaListing.h"
#include "BusiModel/Statistics/unCaQDDEItemList.h"
#include "BusiModel/Statistics/unCaQuota.h"
#include "Library/BaseItem/unListIntf.h"
#include "Library/Database/kvldDataSet.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldCommaText.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Core/kvldProps.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>

namespace {

// These texts are both returned and compared for equality, so changing one also changes what
// SetCaStatTypeStr accepts.
constexpr std::string_view kSumText = "汇总";
constexpr std::string_view kManualText = "手填";

// IsUsed and PrjSpec have a getter only, because both are derived from other data. Qty does have a
// setter, but it ignores what is written.
const kvld::TPropInfo kStatItemProps[] = {
    kvld::Prop<&TCaStatItem::GetDispName, &TCaStatItem::SetDispName>("DispName"),
    kvld::Prop<&TCaStatItem::GetQty, &TCaStatItem::SetQty>("Qty"),
    kvld::Prop<&TCaStatItem::GetUnits, &TCaStatItem::SetUnits>("Units"),
    kvld::Prop<&TCaStatItem::GetIsUsed>("IsUsed"),
    kvld::Prop<&TCaStatItem::GetSpec, &TCaStatItem::SetSpec>("Spec"),
    kvld::Prop<&TCaStatItem::GetCalcExprText, &TCaStatItem::SetCalcExpr>("CalcExpr"),
    kvld::Prop<&TCaStatItem::GetDataSrc, &TCaStatItem::SetDataSrc>("DataSrc"),
    kvld::Prop<&TCaStatItem::GetNotes, &TCaStatItem::SetNotes>("Notes"),
    kvld::Prop<&TCaStatItem::GetRemark, &TCaStatItem::SetRemark>("Remark"),
    kvld::Prop<&TCaStatItem::GetConcrete, &TCaStatItem::SetConcrete>("Concrete"),
    kvld::Prop<&TCaStatItem::GetPrintSelect, &TCaStatItem::SetPrintSelect>("PrintSelect"),
    kvld::Prop<&TCaStatItem::GetCaStatType, &TCaStatItem::SetCaStatType>("CaStatType"),
    kvld::Prop<&TCaStatItem::GetCaStatTypeStr, &TCaStatItem::SetCaStatTypeStr>("CaStatTypeStr"),
    kvld::Prop<&TCaStatItem::GetHasConcrete, &TCaStatItem::SetHasConcrete>("HasConcrete"),
    kvld::Prop<&TCaStatItem::GetJZItemWBS, &TCaStatItem::SetJZItemWBS>("JZItemWBS"),
    kvld::Prop<&TCaStatItem::GetUnitCoef, &TCaStatItem::SetUnitCoef>("UnitCoef"),
    kvld::Prop<&TCaStatItem::GetPrjSpec>("PrjSpec"),
};

} // namespace

KVLD_DEFINE_CLASS(TCaStatItem, TCaBaseItemNotify, kvld::NewModelObject<TCaStatItem>, kStatItemProps)

void kvld::RegisterStatItemClasses()
{
    TCaBaseItemFactory::GetInstance().RegisterClass(TCaListing::StaticClassInfo());
    TCaBaseItemFactory::GetInstance().RegisterClass(TCaQuota::StaticClassInfo());
}

TCaStatItem::TCaStatItem()
{
    // The three parts are members of the item, so the owner they are given here lives as long as
    // they do.
    FCalcExpr.SetOwner(this);
    FQtySet.SetOwner(this);
    FInputParamConds.SetOwner(this);
}

void TCaStatItem::SetUnits(std::string_view Value)
{
    FUnits = Value;
    RefreshUnitCoefs(Value);
}

// The text of a summing item is hidden, not erased: switching the type back to manual shows it
// again.
std::string TCaStatItem::GetNotes() const { return FCaStatType == cstManual ? FNotes.str() : std::string(); }

void TCaStatItem::SetNotes(std::string_view Value)
{
    if (FCaStatType == cstManual)
        FNotes = Value;
}

void TCaStatItem::SetCaStatType(TCaStatType Value)
{
    FCaStatType = Value;
    RefreshCalcState();
}

std::string TCaStatItem::GetCaStatTypeStr() const
{
    return std::string(FCaStatType == cstManual ? kManualText : kSumText);
}

void TCaStatItem::SetCaStatTypeStr(std::string_view Value)
{
    // The type is stored directly, so an override of SetCaStatType does not run on this path.
    if (Value == kSumText)
        FCaStatType = cstSum;
    else if (Value == kManualText)
        FCaStatType = cstManual;
    RefreshCalcState();
}

std::string TCaStatItem::GetCalcExprText() const { return FCaStatType == cstManual ? FCalcExpr.GetExpr() : std::string(); }

void TCaStatItem::SetCalcExpr(std::string_view Value)
{
    // Even an empty text turns a summing item into a manual one. The type has to change before the
    // refresh below, which evaluates the expression for manual items only.
    if (FCaStatType == cstSum)
        FCaStatType = cstManual;
    FCalcExpr.SetExpr(Value);
    RefreshCalcState();
}

void TCaStatItem::RefreshCalcState()
{
    // Starting from 0 clears an old error, so an item switched from a broken formula to summing
    // reports no error.
    FCalcState = 0;
    if (FCaStatType != cstManual)
        return;
    const int code = FCalcExpr.Calculate(nullptr, {});
    // The evaluator answers -2 for a division by zero: that is state 2, not a
    // formula that cannot be calculated.
    if (code == -2)
        FCalcState = 2;
    else if (code != 0)
        FCalcState = 1;
    else if (const double value = FCalcExpr.GetValue().AsDouble(); !std::isfinite(value))
        FCalcState = 2;
}

std::string TCaStatItem::GetCalcStateText()
{
    std::string text;
    CalcStateToText(FCalcState, text);
    return text;
}

TObject* TCaStatItem::ResolvePath(std::string_view Path)
{
    // The root must offer path lookup and must not be the item itself. Both sides are compared as
    // ICaIDItem pointers, since the interface part of an object can lie at another address than
    // the object. A null result is normal here, and the callers skip it.
    auto* root = dynamic_cast<ICaIDItem*>(GetRoot());
    return root && root != static_cast<ICaIDItem*>(this) ? root->FindByIDPath(Path) : nullptr;
}

double TCaStatItem::ManualQty()
{
    // The coefficient is never 0, because it starts at 1 and SetUnitCoef turns 0 into 1. With an
    // expression value of 250 and a coefficient of 100 the quotient is 2.5, which is then rounded
    // for the units.
    const double value = FCalcExpr.GetValue().AsDouble() / FUnitCoef;
    return RoundToDigit(value, static_cast<std::int8_t>(GetPrecision("QTY", FUnits.view())));
}

double TCaStatItem::GetQty()
{
    if (FCaStatType == cstManual)
        return ManualQty();
    double sum = 0;
    // This walks the value set itself, not the path cache. A path that no longer resolves to a
    // statistic adds nothing to the sum.
    for (int i = 0; i < FQtySet.GetCount(); ++i)
        if (auto* stat = dynamic_cast<TCaCompQtyStat*>(ResolvePath(FQtySet.GetPathByIndex(i))))
            sum += stat->GetQty();
    return RoundToDigit(sum, -6);
}

double TCaStatItem::GetQtyOfSpec(std::string_view Spec)
{
    // The sum is left unrounded; GetRoundedQtyOfSpec rounds the total once, so rounding errors of
    // single statistics do not add up.
    double sum = 0;
    for (int i = 0; i < GetStatCount(); ++i)
        if (TCaCompQtyStat* stat = GetStatObject(i))
            sum += stat->GetQtyOfSpec(Spec);
    return sum;
}

bool TCaStatItem::HasStatOfSpec(std::string_view Spec)
{
    for (int i = 0; i < GetStatCount(); ++i)
        if (TCaCompQtyStat* stat = GetStatObject(i); stat && stat->HasSpec(Spec))
            return true;
    return false;
}

double TCaStatItem::GetRoundedQtyOfSpec(std::string_view Spec)
{
    // A typed quantity is not split by discipline, so Spec has no influence on a manual item.
    if (FCaStatType == cstManual)
        return ManualQty();
    return RoundToDigit(GetQtyOfSpec(Spec), static_cast<std::int8_t>(GetPrecision("QTY", FUnits.view())));
}

std::string TCaStatItem::GetPrjSpec()
{
    // Only the first path counts: if it does not resolve, the answer is empty even when later ones
    // would.
    TCaCompQtyStat* stat = GetStatCount() > 0 ? GetStatObject(0) : nullptr;
    return stat ? stat->GetCompSpec() : std::string();
}

int TCaStatItem::GetFarSummaryRowCount()
{
    int count = 0;
    for (int i = 0; i < GetStatCount(); ++i)
        if (TCaCompQtyStat* stat = GetStatObject(i))
            if (TCaFartherCompSummary* summary = stat->GetFarSummary())
                count += summary->CountCompSummaries();
    return count;
}

TCaCompSummary* TCaStatItem::GetFarSummaryRow(int Index)
{
    if (Index < 0)
        return nullptr;
    // before counts the rows of the summaries already passed. With summaries of 3 and 2 rows and
    // Index 4, the first total is 3 and is passed over; the second is 5, so row 4 - 3 = 1 of the
    // second summary is returned. The order of the walk must match GetFarSummaryRowCount, or
    // indexes and count drift apart.
    int before = 0;
    for (int i = 0; i < GetStatCount(); ++i) {
        TCaCompQtyStat* stat = GetStatObject(i);
        TCaFartherCompSummary* summary = stat ? stat->GetFarSummary() : nullptr;
        if (!summary)
            continue;
        const int total = before + summary->CountCompSummaries();
        if (total > Index)
            return summary->GetCompSummary(Index - before);
        before = total;
    }
    return nullptr;
}

std::string TCaStatItem::GetIDPathInItemList()
{
    std::string path;
    // The path grows from the item upwards, each owner's ID going in front: IDs 7, 3 and 1 give
    // "7", "3\7" and "1\3\7" when 1 is the list. If the chain ends before a list is met, the
    // collected text is dropped.
    for (TCaBaseItem* item = this; item; item = kvld::BaseItemOf(item->GetOwner())) {
        path = path.empty() ? item->GetID() : item->GetID() + "\\" + path;
        if (item->Is<TCaQDDEItemList>())
            return path;
    }
    return {};
}

TCaCompQtyStat* TCaStatItem::GetStatObject(int Index)
{
    // Only the number of entries is compared, not the paths themselves. Code that replaces one
    // path by another in the value set must therefore update or rebuild the cache too.
    if (static_cast<int>(FStatPaths.size()) != FQtySet.GetCount())
        RebuildStatPathCache();
    if (Index < 0 || Index >= static_cast<int>(FStatPaths.size()))
        return nullptr;
    return dynamic_cast<TCaCompQtyStat*>(ResolvePath(FStatPaths[static_cast<std::size_t>(Index)]));
}

void TCaStatItem::RebuildStatPathCache()
{
    // The order of the value set replaces whatever order the cache had, including one read from
    // QIO.
    FStatPaths.clear();
    for (int i = 0; i < FQtySet.GetCount(); ++i)
        FStatPaths.emplace_back(FQtySet.GetPathByIndex(i));
}

void TCaStatItem::RemoveStatPath(std::string_view Path)
{
    // The path leaves both containers, so the counts stay equal and the next GetStatObject does
    // not rebuild the cache and lose its order.
    FQtySet.RemoveValue(Path);
    const auto found = std::find(FStatPaths.begin(), FStatPaths.end(), Path);
    if (found != FStatPaths.end())
        FStatPaths.erase(found);
}

void TCaStatItem::RefreshUnitCoefs(std::string_view Units)
{
    for (int i = 0; i < FQtySet.GetCount(); ++i)
        if (auto* stat = dynamic_cast<TCaCompQtyStat*>(ResolvePath(FQtySet.GetPathByIndex(i))))
            stat->ApplyUnitText(Units);
}

void TCaStatItem::SetStatValue(std::string_view StatPath, std::string_view, double Value)
{
    // A path that is pushed repeatedly is cached once, while its value in the set is overwritten
    // each time.
    if (std::find(FStatPaths.begin(), FStatPaths.end(), StatPath) == FStatPaths.end())
        FStatPaths.emplace_back(StatPath);
    FQtySet.SetValue(StatPath, Value);
    RefreshUnitCoefs(FUnits.view());
}

void TCaStatItem::AssignInputParamConds(TCaInputParamCondList* Conds)
{
    // Passing nullptr keeps the present conditions; it does not clear them.
    if (Conds)
        FInputParamConds.Assign(Conds);
}

bool TCaStatItem::MatchesInputParamConds(std::string_view Code, TCaInputParamCondList* Conds)
{
    return Conds && kvld::SameText(GetCode(), Code) && FInputParamConds.Equals(Conds);
}

bool TCaStatItem::HasInputParamCond(std::string_view Code, TCaInputParamCond* Cond) const
{
    return kvld::SameText(GetCode(), Code) && FInputParamConds.Contains(Cond);
}

void TCaStatItem::AssignBasic(TObject* Source)
{
    if (auto* source = dynamic_cast<TCaStatItem*>(Source); source && source != this) {
        FUnits = source->FUnits.view();
        FSpec = source->FSpec.view();
        FDataSrc = source->FDataSrc;
    }
    // The base class's Assign is named explicitly. A plain Assign call would be virtual and would
    // also copy the notes, expression, type and the rest that this method leaves out. It runs for
    // any Source, even one that is not a statistic item.
    TCaBaseItemNotify::Assign(Source);
}

bool TCaStatItem::ReadListingRecord(kvld::TDataSet& Row)
{
    try {
        // The fields are stored one after another, so those read before a failing column keep
        // their new values although the answer is false. The units go straight into FUnits, and
        // linked statistics are not asked to recompute.
        SetCode(kvld::FieldText(Row, "No"));
        SetName(kvld::FieldText(Row, "Name"));
        FUnits = kvld::FieldText(Row, "Unit");
    } catch (const std::exception&) {
        return false; // a database without these columns leaves the rest unread
    }
    return true;
}

bool TCaStatItem::ReadQuotaRecord(kvld::TDataSet& Row)
{
    try {
        SetCode(kvld::FieldText(Row, "QNo"));
        SetName(kvld::FieldText(Row, "QName"));
        FUnits = kvld::FieldText(Row, "Unit");
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

// The three lookups differ only in table, column and reader, which they pass in here. The answer
// is true only when exactly one row matched and Read could take its fields.
bool TCaStatItem::LoadFromRows(std::string_view DBFile, std::string_view Table, std::string_view Column,
                               std::string_view Code, bool (TCaStatItem::*Read)(kvld::TDataSet&))
{
    std::unique_ptr<kvld::TDataSet> rows = kvld::SelectByCode(DBFile, Table, Column, Code);
    if (!rows)
        return false;
    if (rows->RecordCount() == 0) {
        // The item keeps the requested code even though nothing was found, and dsNone marks it as
        // not coming from the system database.
        SetCode(Code);
        FDataSrc = dsNone;
        return false;
    }
    if (rows->RecordCount() > 1)
        return false;
    // The source is set before the record is read, so it stays dsSysDB when Read fails. Calling
    // through the member pointer still dispatches virtually, so an override of the reader in a
    // derived class is used.
    FDataSrc = dsSysDB;
    return (this->*Read)(*rows);
}

bool TCaStatItem::LoadFromListingDB(std::string_view DBFile, std::string_view Code, std::string_view)
{
    return LoadFromRows(DBFile, "Listing", "No", Code, &TCaStatItem::ReadListingRecord);
}

bool TCaStatItem::LoadFromTable(std::string_view DBFile, std::string_view Table, std::string_view,
                                std::string_view Code)
{
    return LoadFromRows(DBFile, Table, "No", Code, &TCaStatItem::ReadListingRecord);
}

bool TCaStatItem::LoadFromQuotaTable(std::string_view DBFile, std::string_view Table, std::string_view,
                                     std::string_view Code)
{
    return LoadFromRows(DBFile, Table, "Qno", Code, &TCaStatItem::ReadQuotaRecord);
}

void TCaStatItem::GetQuotaListField(std::string_view DBFile, std::string_view Code, std::string& Result,
                                    std::string_view FieldName, std::string_view Spec)
{
    // Clearing first makes each early return below leave an empty result. The views passed in must
    // not point into Result, since their text would be lost here.
    Result.clear();
    if (FieldName.empty())
        return;
    // A column name cannot be bound as a parameter, so it is quoted into the statement, while code
    // and discipline are bound as values.
    std::unique_ptr<kvld::TDataSet> rows = kvld::QueryRows(
        DBFile, "select " + kvld::QuotedIdentifier(FieldName) + R"( from "QuotaList" where "No" = ? and "Spec" = ?)",
        {kvld::TVariant(std::string(Code)), kvld::TVariant(std::string(Spec))});
    if (!rows || rows->RecordCount() != 1)
        return;
    try {
        Result = kvld::FieldText(*rows, FieldName);
    } catch (const std::exception&) {
        Result.clear();
    }
}

void TCaStatItem::BeforeRemove(TObject* Sender)
{
    TCaBaseItemNotify::BeforeRemove(Sender);
    // The mirroring record is found by path and removed through the list that owns it. When the
    // path no longer resolves, or the owner is not a list, this step is skipped.
    if (!FJZItemWBS.empty())
        if (auto* record = kvld::BaseItemOf(ResolvePath(FJZItemWBS.view())))
            if (auto* list = dynamic_cast<IList*>(record->GetOwner()))
                list->Remove(record);
    // Counting down keeps the remaining indexes valid when a removal shortens the value set.
    for (int i = FQtySet.GetCount() - 1; i >= 0; --i) {
        if (i >= FQtySet.GetCount())
            continue; // an earlier removal took more than one entry
        auto* stat = dynamic_cast<TCaCompQtyStat*>(ResolvePath(FQtySet.GetPathByIndex(i)));
        if (!stat)
            continue;
        // The link is cut while the statistic is still in its list. Removal comes last, and the
        // pointer is not used after it because the list may free the object.
        stat->LinkItem(nullptr);
        if (auto* list = dynamic_cast<IList*>(stat->GetOwner()))
            list->Remove(stat);
    }
}

void TCaStatItem::SetOwner(TObject* Owner)
{
    // The base call must come first: GetRoot depends on the owner, so asking earlier would give
    // the value set the root of the old place.
    TCaBaseItemNotify::SetOwner(Owner);
    FQtySet.SetDataSource(GetRoot());
}

void TCaStatItem::Assign(TObject* Source)
{
    auto* source = dynamic_cast<TCaStatItem*>(Source);
    if (source && source != this) {
        // The source's ID is only remembered in FSourceID. The statistic links, the mirroring
        // record's path, the unit coefficient and the input conditions are not copied here, so the
        // copy does not claim the source's statistics.
        FSourceID = source->GetIDValue();
        FUnits = source->FUnits.view();
        FSpec = source->FSpec.view();
        FConcrete = source->FConcrete.view();
        // The fields are copied directly, because SetNotes would drop the text while this item is
        // still a summing one.
        FNotes = source->FNotes.view();
        FRemark = source->FRemark.view();
        FDataSrc = source->FDataSrc;
        FCalcExpr.Assign(&source->FCalcExpr);
        FCaStatType = source->FCaStatType;
        FHasConcrete = source->FHasConcrete;
    }
    TCaBaseItemNotify::Assign(Source);
}

bool TCaStatItem::Equals(TObject* Other)
{
    auto* other = dynamic_cast<TCaStatItem*>(Other);
    // The null test has to stay in front, as the later terms read through other. Expressions are
    // compared as text, so "1+2" and "3" differ although their values are equal. Links and the
    // unit coefficient play no part.
    return other && TCaBaseItemNotify::Equals(Other) && FCaStatType == other->FCaStatType &&
           FUnits.view() == other->FUnits.view() && FSpec.view() == other->FSpec.view() &&
           FConcrete.view() == other->FConcrete.view() && FNotes.view() == other->FNotes.view() &&
           FRemark.view() == other->FRemark.view() && FDataSrc == other->FDataSrc &&
           FHasConcrete == other->FHasConcrete && FCalcExpr.GetExpr() == other->FCalcExpr.GetExpr();
}

std::string TCaStatItem::ElementHead()
{
    // The tag is left open on purpose, so that the caller can add further attributes and close it.
    std::string text = "<SI";
    AppendAttr(text, "CN", ClassName());
    AppendAttr(text, "UN", FUnits.view());
    AppendAttr(text, "UNCF", std::to_string(FUnitCoef));
    return text;
}

void TCaStatItem::AppendShared(std::string& Text)
{
    AppendAttr(Text, "ID", GetID());
    AppendAttr(Text, "CD", GetCode());
    // The base getter is named explicitly, matching the base setter in ReadAttributes, so an
    // override that decorates the name does not reach the stored text.
    AppendAttr(Text, "NM", TCaBaseItem::GetName());
    AppendAttr(Text, "SP", FSpec.view());
    AppendAttr(Text, "CR", FConcrete.view());
    AppendAttr(Text, "DS", std::to_string(static_cast<int>(FDataSrc)));
    AppendAttr(Text, "JZITEM", FJZItemWBS.view());
    // The stored note is written rather than GetNotes, so a summing item does not lose its hidden
    // text on saving.
    AppendAttr(Text, "NT", FNotes.view());
    AppendAttr(Text, "RM", FRemark.view());
    AppendAttr(Text, "PS", XmlBoolToStr(FPrintSelect));
    AppendAttr(Text, "HC", XmlBoolToStr(FHasConcrete));
    AppendAttr(Text, "CST", std::to_string(static_cast<int>(FCaStatType)));
}

void TCaStatItem::WriteExprAndQtySet(kvld::TStream* Stream)
{
    WriteChild(Stream, &FCalcExpr, "EXPR");
    // The cache order is saved separately from the value set, so that it survives a reload; an
    // empty cache writes no QIO.
    if (!FStatPaths.empty()) {
        std::string text = "<QIO";
        AppendAttr(text, "val", kvld::JoinCommaText({FStatPaths.begin(), FStatPaths.end()}));
        WriteText(Stream, text + "/>");
    }
    WriteChild(Stream, &FQtySet, "QTSET");
}

void TCaStatItem::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    FUnits = Attributes.GetValueFromName("UN");
    // Going through the setter turns a stored 0 into 1, which keeps the later division valid.
    SetUnitCoef(kvld::StrToIntDef(Attributes.GetValueOr("UNCF", "1"), 1));
    SetIDValue(static_cast<std::uint32_t>(kvld::StrToInt(Attributes.GetValueFromName("ID"))));
    // The ID must be set before this call, because the registered path is built with it.
    RegisterIDPath();
    SetCode(Attributes.GetValueFromName("CD"));
    TCaBaseItem::SetName(Attributes.GetValueFromName("NM"));
    FSpec = Attributes.GetValueFromName("SP");
    FConcrete = Attributes.GetValueOr("CR", "");
    const int source = kvld::StrToIntDef(Attributes.GetValueOr("DS", "0"), 0);
    // A number outside the enumeration's range becomes dsNone instead of being cast to an
    // undefined value.
    FDataSrc = source >= dsNone && source <= dsUserDB ? static_cast<TObjDataSrc>(source) : dsNone;
    FJZItemWBS = Attributes.GetValueFromName("JZITEM");
    // Assigned directly, since the type is read only further down and SetNotes would ignore the
    // text of an item that is still summing.
    FNotes = Attributes.GetValueOr("NT", "");
    FRemark = Attributes.GetValueOr("RM", "");
    FPrintSelect = XmlStrToBool(Attributes.GetValueOr("PS", "T"));
    FHasConcrete = XmlStrToBool(Attributes.GetValueOr("HC", "T"));
    std::string value;
    // Without CST the type stays as it was; with it, any value other than that of cstManual means
    // summing.
    if (Attributes.TryGetValue("CST", value))
        FCaStatType = kvld::StrToIntDef(value, 0) == cstManual ? cstManual : cstSum;
}

void TCaStatItem::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int&, TObject*& Child)
{
    if (kvld::SameText(Name, "QIO")) {
        // The cached paths are replaced, not extended. QIO carries everything in one attribute, so
        // no Child is handed back for it.
        FStatPaths.clear();
        for (const std::string& path : kvld::SplitCommaText(Attributes.GetValueOr("val", "")))
            FStatPaths.emplace_back(path);
        return;
    }
    TCaPersistentBaseItem* part = nullptr;
    if (kvld::SameText(Name, "EXPR")) {
        if (!Attributes.Has("EX"))
            return; // "<EXPR/>": an item without its typed quantity
        part = &FCalcExpr;
    } else if (kvld::SameText(Name, "QTSET"))
        part = &FQtySet;
    else if (kvld::SameText(Name, "IPCL"))
        part = &FInputParamConds;
    if (!part)
        return;
    TObject* none = nullptr;
    // The part reads its attributes here and then becomes Child. It is a member of the item, so
    // whoever receives it must not delete it.
    part->StartElement({}, Attributes, none);
    Child = part;
}

int TCaStatItem::EndElement(std::string_view Name, int& Action)
{
    const int result = TCaBaseItemNotify::EndElement(Name, Action);
    // The base call decides Action, so it has to run first. A cache filled from QIO is kept with
    // its order; only an element that brought no paths gets them from the value set.
    if (Action == saxActionPop && FStatPaths.empty())
        RebuildStatPathCache();
    return result;
}
