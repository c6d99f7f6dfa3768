/*
 * Turns the bill and quota statistics of a project's components into a sorted, numbered tree of
 * report rows. DataBind drives the work: components become records, each record is threaded
 * through the tree along the chosen levels, and nodes with a quantity under expanded parents are
 * listed. Nodes own their children but only point to records, components and expansion items, so
 * rows and tree are cleared before the records. Node totals are worked out on first read and then
 * kept, so they must not be read before all records are inserted.
 */
#include "BusiModel/Reports/unCaSummaryTreeBaseView.h"

#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaComponentList.h"
#include "BusiModel/Components/unCaManualInputCompList.h"
#include "BusiModel/Floors/unCaFloorText.h"
#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Reports/kvldReportRows.h"
#include "BusiModel/Reports/kvldSummaryLevelSort.h"
#include "BusiModel/Statistics/unCaCompQtyStat.h"
#include "BusiModel/Statistics/unCaCompQtyStatList.h"
#include "BusiModel/Statistics/unCaCompSummary.h"
#include "BusiModel/Statistics/unCaExpandedItemList.h"
#include "Library/Rules/unOption.h"
#include "Library/Text/kvldUtf8.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Core/kvldProps.h"

namespace {

// These are level names and also the codes of the nodes made for those levels. Totals, units and
// codes are chosen by comparing with them, so they must match the caller's level names exactly.
constexpr std::string_view kBill = "清单";
constexpr std::string_view kQuota = "定额";

const kvld::TPropInfo kNodeProps[] = {
    kvld::Prop<&TCaSummaryBaseViewItem::GetSno, &TCaSummaryBaseViewItem::SetSno>("Sno"),
    kvld::Prop<&TCaSummaryBaseViewItem::GetCalcExpr>("CalcExpr"),
    kvld::Prop<&TCaSummaryBaseViewItem::GetUnits>("Units"),
    kvld::Prop<&TCaSummaryBaseViewItem::TotalQtyOfBind>("TotalQty"),
    kvld::Prop<&TCaSummaryBaseViewItem::GetSumCode>("SumCode"),
    kvld::Prop<&TCaSummaryBaseViewItem::GetStatCode>("StatCode"),
    kvld::Prop<&TCaSummaryBaseViewItem::GetUnitCoef>("UnitCoef"),
    kvld::Prop<&TCaSummaryBaseViewItem::GetIsBinded, &TCaSummaryBaseViewItem::SetIsBinded>("IsBinded"),
};

double NumberOr0(const std::string& Text)
{
    double value = 0;
    return kvld::TryStrToFloat(Text, value) ? value : 0;
}

// The digit -6 stands for six decimals: 1.23456789 becomes 1.234568.
double Round6(double Value) { return RoundToDigit(Value, -6); }

// A bill whose code less its three-digit suffix is listed in "默认手填量清单"
// is entered by hand with the quantity 1.
bool IsManualBill(const std::string& Code)
{
    const TOptionList* options = GetGlobalOptionList();
    const TOption* manual = options ? options->FindOption("默认手填量清单") : nullptr;
    if (!manual)
        return false;
    // The length is counted in characters, not bytes, to match Utf8Copy. "ABCDEF001" is looked up
    // as "ABCDEF"; a code of three characters or fewer is copied with a count of 0 instead of a
    // negative one.
    const auto length = static_cast<std::ptrdiff_t>(kvld::Utf8Length(Code));
    return manual->IndexOfCode(kvld::Utf8Copy(Code, 1, length > 3 ? length - 3 : 0)) >= 0;
}

// The text of the component's total for the sum code; a component that keeps
// no quantities of its own has none ("0").
std::string TotalQtyTextOf(TCaBaseComponent& Component, const std::string& SumCode)
{
    if (auto* component = dynamic_cast<TCaComponent*>(&Component))
        return component->GetTotalQtyText(SumCode);
    return Component.GetTotalQtyText();
}

// Serves bills and quotas alike and leaves FQuotas empty; FillListingQuotaList fills it for bills
// only, so the nesting is two levels deep.
TCaListingQuotaViewList EntryOf(TCaCompQtyStat& Stat)
{
    TCaListingQuotaViewList entry;
    entry.FCode = Stat.GetDispCode();
    entry.FName = Stat.GetName();
    entry.FUnits = Stat.GetUnits();
    entry.FQty = Stat.GetQty();
    entry.FSumCode = Stat.GetSumCode();
    entry.FUnitCoef = Stat.GetUnitCoef();
    return entry;
}

} // namespace

KVLD_DEFINE_CLASS(TCaSummaryBaseViewItem, TCaDefaultBaseItemList, nullptr, kNodeProps)
KVLD_DEFINE_CLASS(TCaSummaryTreeBaseView, TBaseDataView, kvld::NewOnHeap<TCaSummaryTreeBaseView>, {})

std::vector<TCaListingQuotaViewList> FillListingQuotaList(TCaCompSummary& Summary)
{
    std::vector<TCaListingQuotaViewList> list;
    TCaCompQtyStatList* stats = Summary.GetCompQtyStatList();
    for (int i = 0; stats && i < stats->GetCount(); ++i) {
        auto* bill = dynamic_cast<TCaCompQtyStat*>(stats->GetItem(i));
        if (!bill)
            continue;
        // A bill without quotas is kept, with FQuotas empty. MakeRecords relies on that to make a
        // single record for it.
        TCaListingQuotaViewList entry = EntryOf(*bill);
        for (int q = 0; q < bill->GetCount(); ++q)
            if (auto* quota = bill->EntryAt(q))
                entry.FQuotas.push_back(EntryOf(*quota));
        list.push_back(std::move(entry));
    }
    return list;
}

// SumCode() picks its answer from FBillOnly and the two sum codes, so the caller must set those
// first. Otherwise units, quantity and expression would be asked for with an empty or wrong code.
void TCaSimpleComponent::FillFromComponent(TCaBaseComponent& Component)
{
    FCompCode = Component.GetCode();
    FCompName = Component.GetName();
    FUnits = Component.GetParamUnits(SumCode());
    FQty = Component.GetQtyValue(SumCode());
    FQtyExpr = Component.GetQtyExprText(SumCode());
    FFloorName = Component.GetFloorName();
    FLocation = Component.GetLocation();
    if (FLocation.empty())
        FLocation = "其它位置";
    FComponent = &Component;
}

// ---- TCaSummaryBaseViewItem -------------------------------------------------

TCaSummaryBaseViewItem* TCaSummaryBaseViewItem::GetChild(int Index) const
{
    return dynamic_cast<TCaSummaryBaseViewItem*>(GetItem(Index));
}

// Compares the name only, exactly and in child order. The level need not be compared, since
// InsertRecord puts values of just one level under a given parent.
TCaSummaryBaseViewItem* TCaSummaryBaseViewItem::FindChild(std::string_view Value) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (TCaSummaryBaseViewItem* child = GetChild(i); child && child->GetName() == Value)
            return child;
    return nullptr;
}

// The owner link is what IsTopLevel later reads to tell the depth. The unique_ptr lets go only
// after Add has returned, so the node still has an owner if Add throws.
void TCaSummaryBaseViewItem::AddChild(std::unique_ptr<TCaSummaryBaseViewItem> Node)
{
    Node->SetOwner(this);
    Add(Node.get());
    Node.release();
}

void TCaSummaryBaseViewItem::AddComponent(TCaBaseComponent* Component)
{
    // A component with three quotas arrives here three times in a row at its bill node. SumQty
    // adds the total of each entry, so without this check its quantity would count three times.
    if (Component && (FComponents.empty() || FComponents.back() != Component))
        FComponents.push_back(Component);
}

// A group node gets its record once, from the record that made it; later records of the same value
// add only their component. Its codes, units and coefficient are therefore those of the first
// record.
void TCaSummaryBaseViewItem::SetRecord(const TCaSimpleComponent* Record)
{
    FRecord = Record;
    if (!Record)
        return;
    FUnits = Record->FUnits;
    FQty = Record->FQty;
    FCalcExpr = Record->FQtyExpr;
    AddComponent(Record->FComponent);
}

// The root has no node as owner and answers false itself; a node deeper down has an owner whose
// own owner is again a node.
bool TCaSummaryBaseViewItem::IsTopLevel() const
{
    const auto* owner = dynamic_cast<const TCaSummaryBaseViewItem*>(GetOwner());
    return owner && !dynamic_cast<const TCaSummaryBaseViewItem*>(owner->GetOwner());
}

std::string TCaSummaryBaseViewItem::GetStatCode() const
{
    const std::string code = GetCode();
    if (!FRecord)
        return {};
    return code == kBill ? FRecord->FBillCode : code == kQuota ? FRecord->FQuotaCode : std::string();
}

std::string TCaSummaryBaseViewItem::GetSumCode() const
{
    const std::string code = GetCode();
    if (!FRecord)
        return {};
    return code == kBill ? FRecord->FBillSumCode : code == kQuota ? FRecord->FQuotaSumCode : std::string();
}

double TCaSummaryBaseViewItem::GetUnitCoef() const
{
    const std::string code = GetCode();
    if (!FRecord)
        return 1;
    return code == kBill ? FRecord->FBillUnitCoef : code == kQuota ? FRecord->FQuotaUnitCoef : 1;
}

std::string TCaSummaryBaseViewItem::GetUnits() const
{
    const std::string code = GetCode();
    if (FRecord && code == kBill)
        return FRecord->FBillUnits;
    if (FRecord && code == kQuota)
        return FRecord->FQuotaUnits;
    // A top-level grouping node shows no units, though FUnits still holds those of its first
    // record; MixesUnits reads the field for that reason.
    return IsTopLevel() ? std::string() : FUnits;
}

std::string TCaSummaryBaseViewItem::GetCalcExpr() const
{
    // On bill and quota nodes this column carries the name of the item. Among the other nodes only
    // one without children shows the expression of its component.
    const std::string code = GetCode();
    if (FRecord && code == kBill)
        return FRecord->FBillName;
    if (FRecord && code == kQuota)
        return FRecord->FQuotaName;
    return GetCount() > 0 ? std::string() : FCalcExpr;
}

double TCaSummaryBaseViewItem::SumQty() const
{
    const std::string statCode = GetStatCode();
    // The two codes are matched anywhere in the statistic code, and their starting 1 still passes
    // through the division below. For other codes, totals of 12.5 and 7.5 with a coefficient of
    // 100 give 20 / 100 = 0.2.
    double sum = 1;
    if (statCode.find("cs0108") == std::string::npos && statCode.find("cs0109") == std::string::npos) {
        sum = 0;
        const std::string sumCode = GetSumCode();
        for (TCaBaseComponent* component : FComponents)
            sum += NumberOr0(TotalQtyTextOf(*component, sumCode));
    }
    // A library row without a coefficient stores 0: it counts as 1, not as
    // a division by zero.
    const double coef = GetUnitCoef();
    return Round6(sum / (coef == 0 ? 1 : coef));
}

// Adds the children's kept totals, which are texts already rounded, so a parent agrees with the
// figures shown below it. The recursion runs through TotalQtyOfBind and works out each node once.
double TCaSummaryBaseViewItem::ChildrenTotal() const
{
    double sum = 0;
    for (int i = 0; i < GetCount(); ++i)
        if (const TCaSummaryBaseViewItem* child = GetChild(i))
            sum += NumberOr0(child->TotalQtyOfBind());
    return sum;
}

bool TCaSummaryBaseViewItem::MixesUnits() const
{
    // A bill or quota node sums its components, not its children.
    if (GetCode() == kBill || GetCode() == kQuota)
        return false;
    std::optional<std::string> units;
    for (int i = 0; i < GetCount(); ++i)
        if (const TCaSummaryBaseViewItem* child = GetChild(i)) {
            if (child->MixesUnits())
                return true;
            // GetUnits would be empty for a top-level grouping child, so floors with different
            // units would look alike to the root. FUnits gives the units kept from the record.
            const std::string own = child->GetCode() == kBill || child->GetCode() == kQuota || !child->IsTopLevel()
                                        ? child->GetUnits()
                                        : child->FUnits;
            // With children in m3, m3 and m, the third differs from the one before it and the
            // answer is true. Empty units count as a value of their own.
            if (units && *units != own)
                return true;
            units = own;
        }
    return false;
}

bool TCaSummaryBaseViewItem::HasQuantity() const
{
    if (NumberOr0(TotalQtyOfBind()) > 0)
        return true;
    // A node that mixes units has an empty total, which reads as 0. It must still be listed when
    // something below it has a quantity, or its whole subtree would vanish from the rows.
    if (!MixesUnits())
        return false;
    for (int i = 0; i < GetCount(); ++i)
        if (const TCaSummaryBaseViewItem* child = GetChild(i); child && child->HasQuantity())
            return true;
    return false;
}

std::string TCaSummaryBaseViewItem::GetTotalQty() const
{
    const std::string code = GetCode();
    if (code == kBill)
        return IsManualBill(GetStatCode()) ? "1" : kvld::FloatToStr(SumQty());
    if (code == kQuota)
        return kvld::FloatToStr(SumQty());
    // Cubic and square metres, metres, tonnes and doors are not added up: a
    // floor or a location holding items of several units has no total.
    if (GetCount() > 0 && MixesUnits())
        return {};
    // A node without children shows the quantity of its own record. Rounding the sum again removes
    // binary noise: 0.1 + 0.2 is shown as 0.3.
    return kvld::FloatToStr(Round6(GetCount() > 0 ? ChildrenTotal() : FQty));
}

// The first read fixes the text until the node is destroyed. Reading it while records are still
// being inserted would freeze a sum over the children present so far.
const std::string& TCaSummaryBaseViewItem::TotalQtyOfBind() const
{
    if (!FTotalQty)
        FTotalQty = GetTotalQty();
    return *FTotalQty;
}

// The flags are stored by level name in the item of the record that made the node, so nodes made
// by one record on different levels share an item but not a flag.
bool TCaSummaryBaseViewItem::GetExpanded() const { return !FExpandItem || FExpandItem->IsGroupExpanded(GetCode()); }

// Only the stored flags change here; FRows follows at the next DataBind. A node without an item
// still passes the call on to its children.
void TCaSummaryBaseViewItem::SetLevelExpanded(bool Expanded, bool Recursive)
{
    if (FExpandItem)
        FExpandItem->SetGroupExpanded(GetCode(), Expanded);
    for (int i = 0; Recursive && i < GetCount(); ++i)
        if (TCaSummaryBaseViewItem* child = GetChild(i))
            child->SetLevelExpanded(Expanded, true);
}

void TCaSummaryBaseViewItem::Expand(bool Recursive) { SetLevelExpanded(true, Recursive); }

int TCaSummaryBaseViewItem::GetProp(std::string_view Name, kvld::TVariant& Value)
{
    return kvld::AnswerExpanded(*this, Name, Value) ? 0 : TCaDefaultBaseItemList::GetProp(Name, Value);
}

void TCaSummaryBaseViewItem::Collapse(bool Recursive) { SetLevelExpanded(false, Recursive); }

// ---- TCaSummaryTreeBaseView -------------------------------------------------

TCaSummaryTreeBaseView::TCaSummaryTreeBaseView() : FRoot(kvld::MakeObject<TCaSummaryBaseViewItem>()) {}

// Rows point to nodes of the tree, so they go first. The tree is then emptied by hand because
// FRecords, declared after FRoot, is destroyed before it, while nodes still point to records.
TCaSummaryTreeBaseView::~TCaSummaryTreeBaseView()
{
    ClearRows();
    FRoot->Clear();
}

int TCaSummaryTreeBaseView::GetViewName(std::string& Text)
{
    Text = ClassName();
    return 0;
}

void TCaSummaryTreeBaseView::SetLevels(const std::vector<std::string>* Levels)
{
    if (!Levels)
        return;
    // An empty list counts as set too: DataBind then runs through, but InsertRecord finds no pairs
    // and makes no nodes.
    FLevels = *Levels;
    FLevelsSet = true;
}

void TCaSummaryTreeBaseView::SetExpandList(TCaComponentExpandItemList* List)
{
    if (List)
        FExpandList = List;
}

int TCaSummaryTreeBaseView::DataBind()
{
    // Rows point to nodes and nodes to records, so the three are emptied in this order. It happens
    // before the checks below, so a bind that lacks an input leaves no old rows behind.
    ClearRows();
    FRoot->Clear();
    FRecords.clear();
    FProject = dynamic_cast<TCaProject*>(GetOwnerObject());
    FExpandIndex.clear();
    FStatistics.clear();
    FSummed = {};
    if (!FLevelsSet || !FExpandList || !FProject)
        return 0;
    // Walks backwards so that, if a key occurs twice, the item nearer the front is written last
    // and wins.
    for (int i = FExpandList->GetCount() - 1; i >= 0; --i)
        if (auto* item = dynamic_cast<TCaComponentExpandItem*>(FExpandList->GetItem(i)))
            FExpandIndex[item->GetComponentKey()] = item;
    CollectComponents();
    // The records hold copies of the codes, names and quantities, so the statistics are no longer
    // needed once all components are collected.
    FStatistics.clear();
    for (const auto& record : FRecords)
        InsertRecord(*record, MakeLevelPairs(*record));
    FExpandIndex.clear();
    // Sorting has to come before the rows are built, since both the row order and the numbers
    // follow the order of the children.
    kvld::SortSummaryLevel(*FRoot);
    BuildRows(*FRoot);
    NumberRows(*FRoot, true);
    return 0;
}

void TCaSummaryTreeBaseView::CollectComponents()
{
    for (const TCaComponentList* list :
         {FProject->GetComponentList(), static_cast<TCaComponentList*>(FProject->GetManualInputCompList())})
        for (int i = 0; list && i < list->GetCount(); ++i) {
            // The filter also sees null when an element is no component, hence the second check
            // after it. It is asked for the entries of the two lists; AddSubComponents adds
            // children without asking it.
            auto* component = dynamic_cast<TCaBaseComponent*>(list->GetItem(i));
            bool accept = true;
            if (OnFilterRow)
                OnFilterRow(component, accept);
            if (component && accept)
                AddComponent(*component);
        }
}

const std::vector<TCaListingQuotaViewList>& TCaSummaryTreeBaseView::StatisticsOf(TCaBaseComponent& Component)
{
    static const std::vector<TCaListingQuotaViewList> none;
    auto* summary = dynamic_cast<TCaCompSummary*>(Component.GetCompSummaryObj());
    // Components without a summary share the entry of the null key, whose list stays empty. The
    // returned reference stays valid while later entries are added, because an unordered_map does
    // not move its values.
    auto [entry, added] = FStatistics.try_emplace(summary);
    if (added && summary)
        entry->second = FillListingQuotaList(*summary);
    // A sub-component made as a copy of its line keeps the line's summary
    // without being summed there: its quantity is already in the line's.
    return FSummed.Contains(Component) ? entry->second : none;
}

void TCaSummaryTreeBaseView::AddSubComponents(TCaBaseComponent& Component)
{
    for (int i = 0; i < Component.GetChildCount(); ++i)
        if (TCaBaseComponent* child = Component.GetChild(i))
            AddComponent(*child);
}

void TCaSummaryTreeBaseView::AddComponent(TCaBaseComponent& Component)
{
    // The component's own records are made before those of its children. They stay next to each
    // other that way, which the duplicate check in the node's AddComponent depends on.
    MakeRecords(Component, StatisticsOf(Component), false);
    AddSubComponents(Component);
}

void TCaSummaryTreeBaseView::MakeRecords(TCaBaseComponent& Component, const std::vector<TCaListingQuotaViewList>& List,
                                         bool BillOnly)
{
    // The ID starts the key under which expansion flags are found again at the next bind, for
    // example "17:B1" for a bill alone or "17:B1:Q2" for a bill with a quota.
    const std::string id = Component.GetID();
    const auto billRecord = [&](const TCaListingQuotaViewList& Bill) {
        auto record = std::make_unique<TCaSimpleComponent>();
        record->FBillCode = Bill.FCode;
        record->FBillName = Bill.FName;
        record->FBillUnits = Bill.FUnits;
        record->FBillQty = Bill.FQty;
        record->FBillSumCode = Bill.FSumCode;
        record->FBillUnitCoef = Bill.FUnitCoef;
        return record;
    };
    for (const TCaListingQuotaViewList& bill : List) {
        // Both cases make one record for the bill, but only bill-only mode lets it reach a leaf.
        // In quota mode a bill without quotas has nothing for the quota level, so InsertRecord
        // stops at its bill node.
        if (BillOnly || bill.FQuotas.empty()) {
            auto record = billRecord(bill);
            record->FKey = id + ":" + bill.FCode;
            record->FBillOnly = BillOnly;
            record->FReachesLeaf = BillOnly;
            record->FillFromComponent(Component);
            AppendRecord(std::move(record));
            continue;
        }
        for (const TCaListingQuotaViewList& quota : bill.FQuotas) {
            auto record = billRecord(bill);
            record->FKey = id + ":" + bill.FCode + ":" + quota.FCode;
            record->FQuotaCode = quota.FCode;
            record->FQuotaName = quota.FName;
            record->FQuotaUnits = quota.FUnits;
            record->FQuotaQty = quota.FQty;
            record->FQuotaSumCode = quota.FSumCode;
            record->FQuotaUnitCoef = quota.FUnitCoef;
            record->FReachesLeaf = true;
            record->FillFromComponent(Component);
            AppendRecord(std::move(record));
        }
    }
}

TCaSummaryTreeBaseView::TLevelPairs TCaSummaryTreeBaseView::MakeLevelPairs(const TCaSimpleComponent& Record) const
{
    TLevelPairs pairs;
    pairs.reserve(FLevels.size());
    for (const std::string& level : FLevels) {
        std::string value;
        if (level == "楼层")
            value = Record.FFloorName.empty() ? "其他层" : Record.FFloorName;
        else if (level == "构件名称")
            value = Record.FCompName;
        else if (level == kBill)
            value = Record.FBillCode;
        else if (level == kQuota)
            value = Record.FQuotaCode;
        else if (level == "构件小类")
            value = Record.FComponent ? Record.FComponent->GetCompSubClass() : std::string();
        else if (level == "位置")
            value = Record.FLocation;
        // A pair is added even for an unknown level name, with an empty value, so pairs and levels
        // keep the same positions. Levels "楼层" and "清单" give, for example, ("楼层", "首层") and ("清单",
        // "B1").
        pairs.emplace_back(level, std::move(value));
    }
    return pairs;
}

TCaComponentExpandItem* TCaSummaryTreeBaseView::ExpandItemOf(const TCaSimpleComponent& Record) const
{
    // One lookup serves both search and insertion. A key not yet known is added to the caller's
    // list as well, which lets its flags last beyond this bind.
    auto [entry, added] = FExpandIndex.try_emplace(Record.FKey, nullptr);
    if (added)
        entry->second = FExpandList->AddNew(Record.FKey);
    return entry->second;
}

std::unique_ptr<TCaSummaryBaseViewItem> TCaSummaryTreeBaseView::NewLevelNode() const
{
    return kvld::MakeObject<TCaSummaryBaseViewItem>();
}

std::unique_ptr<TCaSummaryBaseViewItem> TCaSummaryTreeBaseView::NewLeafNode() const
{
    return kvld::MakeObject<TCaSummaryBaseViewItem>();
}

std::unique_ptr<TCaSummaryBaseViewItem> TCaSummaryTreeBaseView::NewNode(const TCaSimpleComponent& Record,
                                                                         TCaComponentExpandItem* Expand,
                                                                         const std::pair<std::string, std::string>& Pair,
                                                                         bool Leaf) const
{
    auto node = Leaf ? NewLeafNode() : NewLevelNode();
    node->SetCode(Pair.first);
    node->SetName(Pair.second);
    // The node keeps this address. It stays good while FRecords grows, because the vector holds
    // pointers and the records themselves do not move.
    node->SetRecord(&Record);
    node->SetExpandItem(Expand);
    return node;
}

TCaSummaryBaseViewItem& TCaSummaryTreeBaseView::GroupNode(TCaSummaryBaseViewItem& Parent,
                                                          const TCaSimpleComponent& Record,
                                                          TCaComponentExpandItem* Expand,
                                                          const std::pair<std::string, std::string>& Pair) const
{
    if (TCaSummaryBaseViewItem* found = Parent.FindChild(Pair.second)) {
        found->AddComponent(Record.FComponent);
        return *found;
    }
    auto made = NewNode(Record, Expand, Pair, false);
    // The reference is taken before ownership moves to the parent; the node itself stays where it
    // is, so the reference remains valid.
    TCaSummaryBaseViewItem& node = *made;
    Parent.AddChild(std::move(made));
    return node;
}

void TCaSummaryTreeBaseView::InsertRecord(const TCaSimpleComponent& Record, const TLevelPairs& Pairs)
{
    if (Pairs.empty())
        return;
    TCaComponentExpandItem* expand = ExpandItemOf(Record);
    TCaSummaryBaseViewItem* current = FRoot.get();
    // With the levels floor, bill and quota, a record (F1, B1, Q1) makes group nodes F1 and B1 and
    // a leaf Q1. A record (F1, B1, Q2) reuses both groups and adds a second leaf. Leaves are not
    // merged, even when their values are equal.
    for (std::size_t i = 0; i + 1 < Pairs.size(); ++i) {
        const std::string& level = Pairs[i].first;
        // A record that reaches no leaf has no quota, so a quota level would give it a group node
        // with an empty name. The walk ends before that, keeping the nodes made so far.
        if (!Record.FReachesLeaf && kvld::SameText(level, kQuota))
            return;
        current = &GroupNode(*current, Record, expand, Pairs[i]);
        if (!Record.FReachesLeaf && level == kBill)
            return;
    }
    if (Record.FReachesLeaf)
        current->AddChild(NewNode(Record, expand, Pairs.back(), true));
}

void TCaSummaryTreeBaseView::InsertGrouped(const TCaSimpleComponent& Record, const TLevelPairs& Pairs, bool LastLevel)
{
    if (Pairs.empty())
        return;
    TCaComponentExpandItem* expand = ExpandItemOf(Record);
    TCaSummaryBaseViewItem* current = FRoot.get();
    // The check for empty pairs above also protects this subtraction, which would wrap around at
    // 0. With LastLevel, the leaf hangs under a group node of the same level and value.
    const std::size_t levels = LastLevel ? Pairs.size() : Pairs.size() - 1;
    for (std::size_t i = 0; i < levels; ++i)
        current = &GroupNode(*current, Record, expand, Pairs[i]);
    current->AddChild(NewNode(Record, expand, Pairs.back(), true));
}

void TCaSummaryTreeBaseView::BuildRows(TCaSummaryBaseViewItem& Node)
{
    // The root has no row of its own, so its expanded state is not asked. A collapsed node keeps
    // its own row but lists nothing below it.
    if (Node.GetCount() == 0 || (&Node != FRoot.get() && !Node.GetExpanded()))
        return;
    for (int i = 0; i < Node.GetCount(); ++i) {
        TCaSummaryBaseViewItem* child = Node.GetChild(i);
        if (!child || !child->HasQuantity())
            continue;
        FRows.push_back(child);
        // The mark tells NumberRows which nodes have a row. Nodes start unmarked, because each
        // bind makes them anew.
        child->SetIsBinded(true);
        BuildRows(*child);
    }
}

void TCaSummaryTreeBaseView::NumberRows(TCaSummaryBaseViewItem& Node, bool Top)
{
    int counter = 1;
    for (int i = 0; i < Node.GetCount(); ++i) {
        TCaSummaryBaseViewItem* child = Node.GetChild(i);
        if (!child)
            continue;
        if (child->GetIsBinded()) {
            // The counter moves for listed children only, so a skipped one leaves no gap: the
            // second listed child of "2" becomes "2.2". The number is set before descending
            // because the children build theirs on it.
            const std::string number = std::to_string(counter++);
            child->SetSno(Top ? number : Node.GetSno() + "." + number);
        }
        NumberRows(*child, false);
    }
}
