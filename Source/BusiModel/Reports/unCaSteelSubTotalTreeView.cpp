/*
 * Builds the steel subtotal tree along a caller-given list of levels and works out the weight each
 * node shows. BindSummaries sends every bar down the levels, finding or making one node per level;
 * a node keeps references to its summaries and filter lines rather than the bars themselves.
 * Weights are found later by reading the summaries again and testing their bars against the node,
 * with the facts read once per summary and the resulting text kept on the node. DataBind then
 * flattens the expanded part of the tree into rows, so it must follow BindSummaries.
 */
#include "BusiModel/Reports/unCaSteelSubTotalTreeView.h"

#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Floors/unCaFloorText.h"
#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/Foundation/unCaUnitExchange.h"
#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "BusiModel/Statistics/kvldStatisticsState.h"
#include "BusiModel/Statistics/unCaSteelSummary.h"
#include "BusiModel/Statistics/unCaSteelSummaryList.h"
#include "BusiModel/Steel/unCaBaseCompSteel.h"
#include "Library/BaseItem/unListIntf.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Core/kvldProps.h"
#include "Platform/Core/kvldStableSort.h"

#include <algorithm>
#include <array>
#include <exception>
#include <map>
#include <tuple>
#include <unordered_set>

namespace {

using TItem = TCaSteelSubTotalViewItem;

const kvld::TPropInfo kItemProps[] = {
    kvld::Prop<&TItem::GetIndex>("Index"),
    kvld::Prop<&TItem::GetTotalWeight>("TotalWeight"),
    kvld::Prop<&TItem::GetDisplayName>("DisplayName"),
};

// These levels take their value from the bar's component; the diameter level takes it from the bar
// itself.
constexpr std::array<std::string_view, 3> kComponentLevels = {kvld::kSteelLevelFloor, kvld::kSteelLevelType,
                                                              kvld::kSteelLevelName};

// A component's value of one component level; an empty floor is "其它楼层".
std::string LevelValue(TCaBaseComponent& Component, std::string_view Level)
{
    if (Level == kvld::kSteelLevelFloor) {
        std::string floor = Component.GetFloorName();
        return floor.empty() ? std::string(kvld::kSteelOtherFloors) : floor;
    }
    if (Level == kvld::kSteelLevelType)
        return Component.GetCompSubClass();
    // Any level other than floor and type ends up here, so callers pass component levels only.
    return Component.GetName();
}

// The raw value the filter lines keep and compare: the floor as it is.
std::string FilterValue(TCaBaseComponent& Component, std::string_view Level)
{
    // Keeping the empty floor empty lets Matches compare filter lines with the component's own
    // floor, whereas the node's name holds the replacement text.
    return Level == kvld::kSteelLevelFloor ? Component.GetFloorName() : LevelValue(Component, Level);
}

// Matches returns a reference to this string, so it has to outlive the call; a temporary would
// leave that reference dangling.
const std::string kOtherFloorsText(kvld::kSteelOtherFloors);

bool IsComponentLevel(std::string_view Level)
{
    return std::find(kComponentLevels.begin(), kComponentLevels.end(), Level) != kComponentLevels.end();
}

} // namespace

KVLD_DEFINE_CLASS(TCaSteelSubTotalViewItem, TCaSubTotalBaseViewItem, nullptr, kItemProps)
KVLD_DEFINE_CLASS(TCaSteelSubTotalTreeViewDefault, TCaSubTotalBaseView,
                  kvld::NewOnHeap<TCaSteelSubTotalTreeViewDefault>, {})
KVLD_DEFINE_CLASS(TCaSteelSubTotalTreeViewDiameterRange, TCaSteelSubTotalTreeViewDefault,
                  kvld::NewOnHeap<TCaSteelSubTotalTreeViewDiameterRange>, {})

namespace kvld {

void CollectSteels(TCaSteelSummary& Summary, std::vector<TCaBaseCompSteel*>& List)
{
    // Callers reuse one vector over several summaries, so the earlier bars must go first. The bars
    // keep the order in which they are first met, and items of another type are dropped.
    List.clear();
    std::vector<ICaSteelSummaryItem*> items;
    Summary.GetSteelItems(items);
    // A summary line of a large project holds tens of thousands of bars:
    // the ones met are looked up, not searched for in the list.
    std::unordered_set<const TCaBaseCompSteel*> met;
    for (ICaSteelSummaryItem* item : items)
        if (auto* steel = dynamic_cast<TCaBaseCompSteel*>(item); steel && met.insert(steel).second)
            List.push_back(steel);
}

int SteelCountOf(const TCaBaseCompSteel& Steel)
{
    // "12" gives 12 and "0" stays 0, while a text such as "2*6" does not parse and gives 1.
    std::int32_t count = 0;
    return TryStrToInt(Steel.GetSteelRadical(), count) ? count : 1;
}

TSteelFacts ReadSteelFacts(const TCaBaseCompSteel& Steel)
{
    TSteelFacts facts;
    facts.Diameter = Steel.GetSteelDiameter();
    // No unit conversion takes place here: the value is the count times the weight as the bar
    // gives it, and TotalWeightWith applies the factor to kg once, on the sum.
    facts.Kilograms = SteelCountOf(Steel) * Steel.GetSteelWeight();
    if (TCaBaseComponent* component = Steel.GetComponent()) {
        facts.HasComponent = true;
        facts.Floor = component->GetFloorName();
        facts.Type = component->GetCompSubClass();
        facts.Name = component->GetName();
        facts.FloorNum = component->GetFloorNum();
    }
    return facts;
}

std::vector<TSteelFacts> ReadSummaryFacts(TCaSteelSummary& Summary)
{
    std::vector<TCaBaseCompSteel*> steels;
    CollectSteels(Summary, steels);
    std::vector<TSteelFacts> kinds;
    // The key holds every fact that Matches reads, plus the floor count used as a factor, so bars
    // with equal keys are accepted or refused together and can be summed beforehand. Two such bars
    // weighing 3 and 5 become one entry of 8, which spares each node a walk over all bars.
    std::map<std::tuple<bool, std::string, std::string, std::string, std::string, int>, std::size_t> index;
    for (const TCaBaseCompSteel* steel : steels) {
        TSteelFacts facts = ReadSteelFacts(*steel);
        // The size before the push is the index the new entry will get. The key copies the texts,
        // so moving facts afterwards does not disturb it.
        const auto [at, added] = index.try_emplace(
            std::make_tuple(facts.HasComponent, facts.Floor, facts.Type, facts.Name, facts.Diameter, facts.FloorNum),
            kinds.size());
        if (added)
            kinds.push_back(std::move(facts));
        else
            kinds[at->second].Kilograms += facts.Kilograms;
    }
    return kinds;
}

} // namespace kvld

// ---- TCaSteelSubTotalViewItem ------------------------------------------------

TItem* TItem::Node(int Index) const { return dynamic_cast<TItem*>(GetItem(Index)); }

void TItem::AddMoreSummary(TCaSteelSummary* Summary)
{
    // Null, the node's first summary and those already listed are passed over, so a summary's bars
    // are not added twice.
    if (Summary && Summary != FSummary
        && std::find(FMoreSummaries.begin(), FMoreSummaries.end(), Summary) == FMoreSummaries.end())
        FMoreSummaries.push_back(Summary);
}

void TItem::SetSummary(TCaSteelSummary* Summary)
{
    FSummary = Summary;
    // Nodes above need this summary too, as their bars are read from it. The root has no code and
    // is skipped. The climb follows owners, so the node must already hang in the tree.
    for (auto* up = dynamic_cast<TItem*>(GetOwner()); up; up = dynamic_cast<TItem*>(up->GetOwner()))
        if (!up->GetCode().empty())
            up->AddMoreSummary(Summary);
}

std::string TItem::GetIndex() const
{
    auto* parent = dynamic_cast<TItem*>(GetOwner());
    if (!parent)
        return {};
    // Positions count from 1: the third child of the first child of the second top node reads
    // "2.1.3". The root itself has no index, and numbering starts with its children.
    const std::string own = std::to_string(parent->IndexOf(const_cast<TItem*>(this)) + 1);
    return parent->GetOwner() ? parent->GetIndex() + "." + own : own;
}

std::optional<std::string> TItem::FindDiameterAncestor() const
{
    // The nearest diameter node above wins. Having none differs from finding one with an empty
    // Diameter: TotalWeightWith sums bars in the second case, without a diameter restriction.
    for (auto* up = dynamic_cast<TItem*>(GetOwner()); up; up = dynamic_cast<TItem*>(up->GetOwner()))
        if (up->GetCode() == kvld::kSteelLevelDiameter)
            return up->Diameter;
    return std::nullopt;
}

bool TItem::MatchesSteel(const TCaBaseCompSteel& Steel, std::string_view DiameterFilter) const
{
    return Matches(kvld::ReadSteelFacts(Steel), DiameterFilter);
}

bool TItem::Matches(const kvld::TSteelFacts& Steel, std::string_view DiameterFilter) const
{
    // A bar without a component passes for every node, before any diameter is compared.
    if (!Steel.HasComponent)
        return true;
    const std::string code = GetCode();
    // The diameters first: they are the cheapest to tell apart.
    if (!DiameterFilter.empty() && Steel.Diameter != DiameterFilter)
        return false;
    if (code == kvld::kSteelLevelDiameter && !Diameter.empty() && Steel.Diameter != Diameter)
        return false;
    // Raw chooses between the floor as stored and the floor as shown. For a bar with no floor,
    // filter lines compare the empty text, while a floor node's name is compared with "其它楼层".
    const auto value = [&](std::string_view Level, bool Raw) -> const std::string& {
        if (Level == kvld::kSteelLevelFloor)
            return Raw || !Steel.Floor.empty() ? Steel.Floor : kOtherFloorsText;
        return Level == kvld::kSteelLevelType ? Steel.Type : Steel.Name;
    };
    // The filter lines stand for the levels above this node, so a bar must agree with all of them
    // before the node's own value is checked.
    for (const auto& [level, text] : Filters)
        if (IsComponentLevel(level) && value(level, true) != text)
            return false;
    return !IsComponentLevel(code) || value(code, false) == GetName();
}

int TItem::FactorOf(const TCaBaseCompSteel& Steel) const
{
    // Floors count only where the node asks for it and the bar has a component; otherwise the
    // factor is 1.
    TCaBaseComponent* component = CountsFloors ? Steel.GetComponent() : nullptr;
    return component ? component->GetFloorNum() : 1;
}

double TItem::SteelSum(TCaSteelSummary& Summary, std::string_view DiameterFilter, kvld::TSummaryFacts& Facts) const
{
    // The first node to ask for a summary pays for reading it, and later nodes sharing Facts reuse
    // the entry.
    auto [at, fresh] = Facts.try_emplace(&Summary);
    if (fresh)
        at->second = kvld::ReadSummaryFacts(Summary);
    double sum = 0;
    for (const kvld::TSteelFacts& steel : at->second)
        if (Matches(steel, DiameterFilter))
            sum += steel.Kilograms * FactorOf(steel);
    return sum;
}

std::string TItem::Rounded(double Kilograms) const
{
    try {
        // FSummary supplies the precision, so it must be set before this is called. A failing
        // lookup or conversion gives an empty text instead of an exception.
        return kvld::FloatToStr(RoundToDigit(Kilograms, static_cast<std::int8_t>(FSummary->GetPrecision("ParamValue", "kg"))));
    } catch (const std::exception&) {
        return {};
    }
}

std::string TItem::GetTotalWeight() const
{
    // A single query gets its own short-lived facts; DataBind shares one set across all rows.
    kvld::TSummaryFacts facts;
    return TotalWeightWith(facts);
}

std::string TItem::TotalWeightWith(kvld::TSummaryFacts& Facts) const
{
    // The first result is kept, an empty one included, so ask only when the node's children and
    // summaries are complete.
    if (FTotalWeightText)
        return *FTotalWeightText;
    std::string text;
    const std::string code = GetCode();
    const std::optional<std::string> ancestor = FindDiameterAncestor();
    // This reads FSummary without a test, so it may be called only in the branches that have
    // checked it.
    const auto converted = [this](double Sum) {
        return Sum * kvld::GetUnitExchanger().GetConversionFactor(FSummary->GetWeightUnits(), "kg");
    };
    // Below a diameter node, bars are summed over all of the node's summaries. A diameter node
    // with children adds up theirs, and one without reads its bars itself. Any other node, such as
    // a floor above the diameter level, keeps an empty text.
    if (FSummary && ancestor) {
        double sum = SteelSum(*FSummary, *ancestor, Facts);
        for (TCaSteelSummary* more : FMoreSummaries)
            sum += SteelSum(*more, *ancestor, Facts);
        text = Rounded(converted(sum));
    } else if (FSummary && code == kvld::kSteelLevelDiameter && GetCount() > 0) {
        double sum = 0;
        for (int i = 0; i < GetCount(); ++i)
            if (TItem* child = Node(i))
                sum += kvld::StrToFloatDef(child->TotalWeightWith(Facts), 0);
        text = Rounded(sum);
    } else if (FSummary && code == kvld::kSteelLevelDiameter) {
        text = Rounded(converted(SteelSum(*FSummary, {}, Facts)));
    }
    FTotalWeightText = text;
    return text;
}

int TItem::InsertSorted(TItem* Child)
{
    int low = 0;
    int high = GetCount();
    const std::string name = Child->GetName();
    // The halving search needs the children to be in CompareFloorNames order already. Equal names
    // move low past them, so a new node follows its equals: with A, C, E and a new C, middle 1
    // sets low to 2, middle 2 sets high to 2, and the node goes in at 2.
    while (low < high) {
        const int middle = (low + high) / 2;
        if (CompareFloorNames(Node(middle)->GetName(), name) <= 0)
            low = middle + 1;
        else
            high = middle;
    }
    Child->SetOwner(this);
    Insert(low, Child);
    return low;
}

void TItem::SortByProps(const std::vector<std::string>& PropNames, const std::vector<bool>& Descending)
{
    const kvld::TPropOrder order{PropNames, Descending};
    std::vector<TObject*> children;
    // The sort works on a copy of the pointers, and only direct children are reordered; deeper
    // levels keep their order.
    for (int i = 0; i < GetCount(); ++i)
        children.push_back(GetItem(i));
    kvld::StableSortCompare(children.begin(), children.end(), [&](TObject* A, TObject* B) {
        return order.Compare(*A, *B, kvld::ReadPublishedProp);
    });
    // Before each step, positions 0 to i - 1 are final. To turn A, B, C into C, A, B, the first
    // step moves C from 2 to 0, and the others are then in place. IndexOf must be asked anew each
    // time, as every move shifts positions.
    for (int i = 0; i < static_cast<int>(children.size()); ++i)
        Move(IndexOf(children[i]), i);
}

// ---- TCaSteelSubTotalTreeViewDefault --------------------------------------------

TCaSteelSubTotalTreeViewDefault::TCaSteelSubTotalTreeViewDefault() : FRoot(kvld::MakeObject<TItem>()) {}

TCaSteelSubTotalTreeViewDefault::~TCaSteelSubTotalTreeViewDefault() = default;

int TCaSteelSubTotalTreeViewDefault::GetViewName(std::string& Text)
{
    Text = ClassName();
    return 0;
}

void TCaSteelSubTotalTreeViewDefault::ClearTree()
{
    // The rows point at nodes of the tree, so they are dropped before the nodes are freed.
    ClearRows();
    FRoot->Clear();
}

int TCaSteelSubTotalTreeViewDefault::BindSummaries(TObject* Object)
{
    // The old tree goes even when no levels are set, in which case 1 is returned. An object that
    // is no summary list leaves the tree empty and still returns 0.
    ClearTree();
    if (FLevels.empty())
        return 1;
    TBaseDataView::SetOwnerObject(Object);
    if (auto* list = dynamic_cast<TCaSteelSummaryList*>(Object))
        for (int i = 0; i < list->GetCount(); ++i)
            if (TCaSteelSummary* summary = list->GetSummary(i))
                AddSteelSummary(*FRoot, *summary);
    return 0;
}

int TCaSteelSubTotalTreeViewDefault::DataBind()
{
    if (FLevels.empty())
        return 1;
    // Only the rows are rebuilt; the tree with its expansion state stays, so this can be called
    // again after nodes are opened or closed.
    ClearRows();
    BuildRows(*FRoot);
    // The shown totals read each summary line's bars once.
    kvld::TSummaryFacts facts;
    for (TObject* row : FRows)
        static_cast<TItem*>(row)->TotalWeightWith(facts);
    return 0;
}

void TCaSteelSubTotalTreeViewDefault::BuildRows(TItem& Node)
{
    for (int i = 0; i < Node.GetCount(); ++i) {
        TItem* child = Node.Node(i);
        FRows.push_back(child);
        // A collapsed node gets its own row, but nothing beneath it is listed.
        if (child->GetCount() > 0 && child->GetExpanded())
            BuildRows(*child);
    }
}

void TCaSteelSubTotalTreeViewDefault::CollapseAll(bool) { FRoot->Collapse(true); }

void TCaSteelSubTotalTreeViewDefault::ExpandAll(bool) { FRoot->Expand(true); }

void TCaSteelSubTotalTreeViewDefault::AddSteelSummary(TItem& Node, TCaSteelSummary& Summary)
{
    std::vector<TCaBaseCompSteel*> steels;
    kvld::CollectSteels(Summary, steels);
    for (TCaBaseCompSteel* steel : steels) {
        // Bars that can add no weight open no nodes.
        if (steel->GetSteelWeight() == 0 || steel->GetSteelRadical() == "0")
            continue;
        // Each bar starts again at the top. With the levels floor, name and diameter, it passes
        // through a floor node and a name node to a diameter node, each becoming the parent of the
        // next.
        TItem* current = nullptr;
        for (int level = 0; level < static_cast<int>(FLevels.size()); ++level) {
            const std::string& name = FLevels[level];
            TItem& parent = current ? *current : Node;
            if (name == kvld::kSteelLevelFloor)
                current = AddFloorNode(parent, *steel, level, Summary);
            else if (name == kvld::kSteelLevelType)
                current = AddTypeNode(parent, *steel, level, Summary);
            else if (name == kvld::kSteelLevelName)
                current = AddNameNode(parent, *steel, level, Summary);
            else if (name == kvld::kSteelLevelDiameter)
                current = AddDiameterNode(parent, *steel, level, Summary);
            else
                continue;
            // A null node means the filter refused it or the bar has no component. The bar's path
            // ends there, and nodes already made above remain.
            if (!current)
                break;
        }
    }
}

TItem* TCaSteelSubTotalTreeViewDefault::FindChild(TItem& Parent, std::string_view Name) const
{
    for (int i = 0; i < Parent.GetCount(); ++i)
        if (TItem* child = Parent.Node(i); child && child->GetName() == Name)
            return child;
    return nullptr;
}

std::unique_ptr<TItem> TCaSteelSubTotalTreeViewDefault::NewNode(std::string_view Name, std::string_view Level,
                                                               bool AskFilter) const
{
    auto node = kvld::MakeObject<TItem>();
    node->SetName(Name);
    node->SetCode(Level);
    // A new node starts collapsed; the window's expansion opens it.
    node->Collapse(false);
    // The filter is asked before the node has an owner or a summary, so it can judge by name and
    // level only. A refusal frees the node and returns null; without AskFilter the result is not
    // null.
    if (AskFilter && !Accepts(node.get()))
        return nullptr;
    return node;
}

TItem& TCaSteelSubTotalTreeViewDefault::Adopt(TItem& Parent, std::unique_ptr<TItem> Node,
                                               TCaSteelSummary& Summary) const
{
    TItem& adopted = *Node;
    // The order matters: InsertSorted reads the name and sets the owner, and SetSummary then
    // climbs those owners. The parent takes over the node, so the reference is taken beforehand.
    Parent.InsertSorted(Node.release());
    adopted.SetSummary(&Summary);
    return adopted;
}

void TCaSteelSubTotalTreeViewDefault::AddFilters(TItem& Node, TCaBaseComponent& Component, int Level,
                                                 std::string_view Own) const
{
    // With the levels floor, type and name, a name node at level 2 gets a floor line and a type
    // line. Its own level is left out, since Matches checks that against the node's name, and
    // diameter levels are no component levels.
    for (int j = 0; j < Level && j < static_cast<int>(FLevels.size()); ++j)
        if (const std::string& name = FLevels[j]; IsComponentLevel(name) && name != Own)
            Node.Filters.emplace_back(name, FilterValue(Component, name));
}

TItem* TCaSteelSubTotalTreeViewDefault::AddComponentNode(TItem& Parent, TCaBaseCompSteel& Steel, int Level,
                                                         TCaSteelSummary& Summary, std::string_view Own)
{
    TCaBaseComponent* component = Steel.GetComponent();
    if (!component)
        return nullptr;
    const std::string value = LevelValue(*component, Own);
    // A node that exists needs just the further summary; its filter lines were set from the first
    // bar and hold for every bar that reaches it by the same path.
    if (TItem* found = FindChild(Parent, value)) {
        found->AddMoreSummary(&Summary);
        return found;
    }
    std::unique_ptr<TItem> node = NewNode(value, Own, true);
    if (!node)
        return nullptr;
    TItem& added = Adopt(Parent, std::move(node), Summary);
    AddFilters(added, *component, Level, Own);
    return &added;
}

TItem* TCaSteelSubTotalTreeViewDefault::AddFloorNode(TItem& Parent, TCaBaseCompSteel& Steel, int Level,
                                                     TCaSteelSummary& Summary)
{
    return AddComponentNode(Parent, Steel, Level, Summary, kvld::kSteelLevelFloor);
}

TItem* TCaSteelSubTotalTreeViewDefault::AddTypeNode(TItem& Parent, TCaBaseCompSteel& Steel, int Level,
                                                    TCaSteelSummary& Summary)
{
    return AddComponentNode(Parent, Steel, Level, Summary, kvld::kSteelLevelType);
}

TItem* TCaSteelSubTotalTreeViewDefault::AddNameNode(TItem& Parent, TCaBaseCompSteel& Steel, int Level,
                                                    TCaSteelSummary& Summary)
{
    return AddComponentNode(Parent, Steel, Level, Summary, kvld::kSteelLevelName);
}

TItem* TCaSteelSubTotalTreeViewDefault::AddDiameterNode(TItem& Parent, TCaBaseCompSteel& Steel, int Level,
                                                        TCaSteelSummary& Summary)
{
    // The name joins type and diameter, so it cannot serve for comparing diameters; the plain
    // value goes into Diameter for Matches.
    const std::string value = Steel.GetTypeAndDiameterText();
    if (TItem* found = FindChild(Parent, value)) {
        found->AddMoreSummary(&Summary);
        return found;
    }
    std::unique_ptr<TItem> node = NewNode(value, kvld::kSteelLevelDiameter, true);
    if (!node)
        return nullptr;
    // Weights at this node are multiplied by the floor count: 10 bars of 2 kg over 3 floors make
    // 60 kg.
    node->CountsFloors = true;
    TItem& added = Adopt(Parent, std::move(node), Summary);
    added.Diameter = Steel.GetSteelDiameter();
    FinishDiameterNode(added, Steel, Level);
    return &added;
}

void TCaSteelSubTotalTreeViewDefault::FinishDiameterNode(TItem& Node, TCaBaseCompSteel& Steel, int Level) const
{
    // The empty own level keeps all component levels above as filter lines. The warning can appear
    // only where no component level comes before the diameter, as a bar without a component gets
    // no further than such a level, and only when a node is made.
    if (TCaBaseComponent* component = Steel.GetComponent())
        AddFilters(Node, *component, Level, {});
    else
        kvld::Notifier().ShowMessage(kvld::TMessageKind::Warning, kvld::kSteelLostComponent, "警告");
}

// ---- TCaSteelSubTotalTreeViewDiameterRange ------------------------------------------

TItem* TCaSteelSubTotalTreeViewDiameterRange::AddDiameterNode(TItem& Parent, TCaBaseCompSteel& Steel, int Level,
                                                              TCaSteelSummary& Summary)
{
    // The summary's display name groups the bars here, not their diameter. Diameter is left empty,
    // so neither this node nor those below it restrict bars by diameter.
    const std::string value = Summary.GetDisplayName();
    if (TItem* found = FindChild(Parent, value))
        return found;
    // NewNode is told not to ask the filter, so it cannot return null and Adopt needs no check.
    TItem& added = Adopt(Parent, NewNode(value, kvld::kSteelLevelDiameter, false), Summary);
    FinishDiameterNode(added, Steel, Level);
    return &added;
}
