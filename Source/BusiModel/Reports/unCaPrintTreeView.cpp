/*
 * Files the project's components into a tree of group nodes and lists that tree depth first.
 * DataBind runs the steps in a fixed order: PrepareTree empties the old state and reads the
 * levels, CollectComponents needs those levels to place the components, and BuildRows sorts the
 * finished tree before copying its order into FRows. FRoot holds the nodes and FRows points at the
 * same ones, so the rows are cleared before the tree is.
 */
#include "BusiModel/Reports/unCaPrintTreeView.h"

#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Components/unCaComponentList.h"
#include "BusiModel/Components/unCaManualInputCompList.h"
#include "BusiModel/Floors/unCaBaseFloor.h"
#include "BusiModel/Floors/unCaFloorText.h"
#include "BusiModel/Foundation/unCaCustomStrings.h"
#include "BusiModel/Project/unCaCompBusiType.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BusiModel/Project/unCaProject.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Core/kvldProps.h"

namespace {

constexpr std::string_view kComponentCode = "构件";
constexpr std::string_view kOther = "其它";
constexpr std::string_view kFoundationFloor = "基础层";

// DigitizerType is read through this item's own getter but written through the setter of the
// linked row.
const kvld::TPropInfo kPrintViewItemProps[] = {
    kvld::Prop<&TCaPrintViewItem::GetDigitizerType, &kvld::TLinkedReportRow::SetDigitizerType>("DigitizerType"),
    kvld::Prop<&kvld::TLinkedReportRow::GetDescription, &kvld::TLinkedReportRow::SetDescription>("Description"),
    kvld::Prop<&kvld::TLinkedReportRow::GetQty, &kvld::TLinkedReportRow::SetQty>("Qty"),
    kvld::Prop<&kvld::TLinkedReportRow::GetDigitalResult, &kvld::TLinkedReportRow::SetDigitalResult>("DigitalResult"),
    kvld::Prop<&kvld::TLinkedReportRow::GetUnits>("Units"),
    kvld::Prop<&kvld::TLinkedReportRow::GetNotes>("Notes"),
};

bool Lists(const TStrings& Names, const std::string& Name) { return Names.IndexOf(Name) >= 0; }

// The number text a floor node is ordered by.
std::string FloorNumberText(const std::string& Name)
{
    // A name such as "3,4" is ordered by the text before its comma, here "3". Other names go
    // through FloorNameToFloorNo.
    const auto comma = Name.find(',');
    return comma == std::string::npos ? FloorNameToFloorNo(Name) : Name.substr(0, comma);
}

// Moves the first child of that name to Index (0 or the last).
void MoveNamed(TCaPrintViewItem& Node, std::string_view Name, bool ToFront)
{
    for (int i = 0; i < Node.GetCount(); ++i)
        if (Node.Node(i)->GetName() == Name) {
            // Count - 1 is the last valid index. The return stops the loop once the order has
            // changed, so a second child of that name stays where it is.
            Node.Move(i, ToFront ? 0 : Node.GetCount() - 1);
            return;
        }
}

} // namespace

KVLD_DEFINE_CLASS(TCaPrintViewItem, kvld::TLinkedReportRow, nullptr, kPrintViewItemProps)
KVLD_DEFINE_CLASS(TCaPrintTreeView, TBaseDataView, kvld::NewOnHeap<TCaPrintTreeView>, {})

std::string TCaPrintViewItem::GetDigitizerType() const
{
    const auto type = static_cast<TDigitizerType>(GetTypeCode());
    return type == DtNone ? std::string() : std::string(kvld::DigitizerTypeText(type));
}

// ---- TCaPrintTreeView -------------------------------------------------------

TCaPrintTreeView::TCaPrintTreeView() : FRoot(kvld::MakeObject<TCaPrintViewItem>()) {}

// FRoot is destroyed before the base class part, so the rows pointing at its nodes are cleared
// here first.
TCaPrintTreeView::~TCaPrintTreeView() { ClearRows(); }

int TCaPrintTreeView::GetViewName(std::string& Text)
{
    Text = ClassName();
    return 0;
}

int TCaPrintTreeView::DataBind()
{
    // Replaced at each bind, so nothing held for an earlier owner object carries over.
    FSummed = {};
    if (PrepareTree()) {
        CollectComponents();
        BuildRows();
    }
    return 0;
}

bool TCaPrintTreeView::PrepareTree()
{
    FProject = nullptr;
    FTypeList = nullptr;
    // The rows go first because they point at nodes that the next line removes.
    ClearRows();
    FRoot->Clear();
    auto* project = dynamic_cast<TCaProject*>(GetOwnerObject());
    if (!project)
        return false;
    FProject = project;
    // Project and type list are set together. The later steps use both without a check, so they
    // may run only after this method answered true.
    FTypeList = &project->GetCompTypeList();
    const TStrings& levels = FTypeList->GetHiberarchyList();
    FLevels.clear();
    for (int i = 0; i < levels.Count(); ++i)
        FLevels.push_back(levels.Get(i));
    return true;
}

void TCaPrintTreeView::CollectComponents()
{
    const auto insertAll = [this](const TCaComponentList* List) {
        for (int i = 0; List && i < List->GetCount(); ++i)
            if (auto* component = dynamic_cast<TCaBaseComponent*>(List->GetItem(i)))
                InsertComponent(*component, LevelPath(*component));
    };
    // Sibling groups first stand in the order their components are met, drawn ones before those
    // entered by hand. The later sort changes that for floors and a few named nodes only.
    insertAll(FProject->GetComponentList());
    insertAll(FProject->GetManualInputCompList());
}

std::vector<std::pair<std::string, std::string>> TCaPrintTreeView::LevelPath(TCaBaseComponent& Component) const
{
    std::vector<std::pair<std::string, std::string>> path;
    TStringList names;
    // Reads names by reference, so each branch below must fill it for its own level before calling
    // add. A value not among them is filed under "其它".
    const auto add = [&](const std::string& Level, const std::string& Value) {
        path.emplace_back(Level, Lists(names, Value) ? Value : std::string(kOther));
    };
    for (const std::string& level : FLevels) {
        if (level == kLevelFloor) {
            std::string floor = Component.GetFloorName();
            // The replacement is checked like any other floor name, so it too ends as "其它" when
            // the type list does not hold it.
            if (floor.empty())
                floor = "其它楼层";
            FTypeList->GetFloorNames(names);
            add(level, floor);
        } else if (level == kLevelSpec) {
            FTypeList->GetCompSpecNames(names);
            add(level, Component.GetCompSpec());
        } else if (level == kLevelCategory) {
            // Asks with the component's own discipline, even when the path has just filed that
            // discipline under "其它". The sub-class below uses the component's own category in the
            // same way.
            FTypeList->GetCompCategoryNames(Component.GetCompSpec(), names);
            add(level, Component.GetCompCategory());
        } else if (level == kLevelSubClass) {
            FTypeList->GetCompSubClassNames(Component.GetCompCategory(), names);
            add(level, Component.GetCompSubClass());
        }
    }
    return path;
}

TCaBaseItem* TCaPrintTreeView::GroupObject(std::size_t Depth, const std::string& Level, const std::string& Value) const
{
    // The value of the first level is compared with the floors whatever that level is. Without a
    // match the lookup by level below decides.
    if (Depth == 0)
        for (TCaBaseFloor* floor : FTypeList->GetFloorList().Floors())
            if (floor->GetFloorNo() == Value)
                return floor;
    // Looked up without adding: a report must not add the entries "其它" to
    // the catalogue that the type list adds where a name is missing.
    TStringList names;
    if (Level == kLevelSpec) {
        TCaCompSpec* spec = FTypeList->FindCompSpec(Value);
        return spec ? spec : FTypeList->FindCompSpec(kOther);
    }
    if (Level == kLevelCategory) {
        FTypeList->GetAllCategoryNames(names);
        // The name is checked first, so FindLevelItem is not asked for a missing one.
        return Lists(names, Value) ? FTypeList->FindLevelItem(Level, Value)
                                   : FTypeList->FindCompCategory(kOther, kOther);
    }
    if (Level == kLevelSubClass) {
        FTypeList->GetAllSubClassNames(names);
        return Lists(names, Value) ? FTypeList->FindLevelItem(Level, Value)
                                   : FTypeList->FindCompSubClass(kOther, kOther, kOther);
    }
    // A floor value that matched no floor stands for the type list's other item. A level not
    // handled here gives null, and the node stays unlinked.
    return Level == kLevelFloor ? &FTypeList->GetOtherItem() : nullptr;
}

void TCaPrintTreeView::InsertComponent(TCaBaseComponent& Component,
                                       const std::vector<std::pair<std::string, std::string>>& Path)
{
    // Without any recognised level there is no group to file under, and the component is left out
    // of the report.
    if (Path.empty())
        return;
    TCaPrintViewItem* current = FRoot.get();
    // Groups go at most four deep. Further levels are ignored and the component hangs under the
    // fourth.
    for (std::size_t depth = 0; depth < Path.size() && depth < 4; ++depth) {
        const auto& [level, value] = Path[depth];
        TCaPrintViewItem* found = nullptr;
        // The search covers the children of the current group only, so a category found on two
        // floors gets two nodes, one under each.
        for (int i = 0; i < current->GetCount() && !found; ++i)
            if (current->Node(i)->GetName() == value)
                found = current->Node(i);
        if (!found) {
            auto node = kvld::MakeObject<TCaPrintViewItem>();
            node->SetCode(level);
            node->SetName(value);
            LinkItem(*node, GroupObject(depth, level, value));
            node->SetOwner(current);
            current->Add(node.get());
            found = node.release();
        }
        current = found;
    }
    AddComponentNode(Component, *current);
}

void TCaPrintTreeView::AddComponentNode(TCaBaseComponent& Component, TCaPrintViewItem& Parent)
{
    auto node = kvld::MakeObject<TCaPrintViewItem>();
    node->SetCode(kComponentCode);
    node->SetName(Component.GetName());
    LinkItem(*node, &Component);
    node->SetOwner(&Parent);
    Parent.Add(node.get());
    TCaPrintViewItem& added = *node.release();
    // Sub-components follow as component nodes of their own, with theirs;
    // but the spans of a line the statistics sum, copies of the line that are
    // not summed themselves, are in the line's quantity: listed again, a sum
    // of the column would count them twice.
    const bool summed = FSummed.Contains(Component);
    // With a summed component KL1 whose children are two unsummed KL1 and one B1, KL1 and B1 are
    // listed and the two copies are not. A child KL1 that is summed itself is listed, and a parent
    // that is not summed lists all its children.
    for (int i = 0; i < Component.GetChildCount(); ++i)
        if (TCaBaseComponent* child = Component.GetChild(i))
            if (!summed || child->GetName() != Component.GetName() || FSummed.Contains(*child))
                AddComponentNode(*child, added);
}

void TCaPrintTreeView::BuildRows()
{
    ClearRows();
    // The rows take the tree's order once, so sorting must come before AddRows.
    kvld::SortPrintLevel(*FRoot);
    AddRows(*FRoot);
}

void TCaPrintTreeView::AddRows(TCaPrintViewItem& Node)
{
    // A node is listed before its own subtree, and the root itself is never listed.
    for (int i = 0; i < Node.GetCount(); ++i) {
        FRows.push_back(Node.Node(i));
        AddRows(*Node.Node(i));
    }
}

namespace kvld {

void SortPrintLevel(TCaPrintViewItem& Node)
{
    const int count = Node.GetCount();
    if (count == 0)
        return;
    // The first child can speak for all: the group paths follow one list of levels, so siblings
    // share their level word.
    if (Node.Node(0)->GetCode() == kLevelFloor) {
        // The exchange sort as the report has always ordered its floors: a
        // numbered floor is passed only by a smaller number, a floor without
        // number by every later one.
        for (int i = 0; i + 1 < count; ++i)
            for (int j = i + 1; j < count; ++j) {
                // Read again in each inner step, because a swap puts another node at i.
                std::int32_t at = 0;
                std::int32_t later = 0;
                const bool numbered = TryStrToInt(FloorNumberText(Node.Node(i)->GetName()), at);
                // Numbers 3, none, 1 are traced like this: 3 stays against the one without number,
                // changes places with 1, and then the one without number gives way to 3, leaving
                // 1, 3, none.
                if (!numbered || (TryStrToInt(FloorNumberText(Node.Node(j)->GetName()), later) && later < at)) {
                    // The two moves make a swap. With a, b, c, d and i 0, j 2, the first gives c,
                    // a, b, d and the second c, b, a, d; the nodes between keep their places.
                    Node.Move(j, i);
                    Node.Move(i + 1, j);
                }
            }
        // Comes after the sort, so the foundation floor leads whatever number its name yields.
        MoveNamed(Node, kFoundationFloor, true);
    }
    // Runs after the floor ordering and for every kind of node, so this name ends last even where
    // "基础层" has just been moved to the front.
    MoveNamed(Node, kOther, false);
    for (int i = 0; i < count; ++i)
        if (Node.Node(i)->GetCount() > 0)
            SortPrintLevel(*Node.Node(i));
}

} // namespace kvld
