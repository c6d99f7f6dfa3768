/*
 * Turns a component list into a tree of rows and flattens the unfolded part of that tree into the
 * list a grid shows. DataBind walks each accepted component down a path of level rows under the
 * root, making those still lacking, and hangs the component's row with its children at the end;
 * the tree is then sorted and listed. Rows copy their display texts once, but read and write their
 * unfolded state through the component or expansion record they point to. Folding therefore
 * changes flags only, and the listed rows follow at the next DataBind.
 */
#include "Forms/Estimating/kvldEstimatingTreeView.h"

#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaCompTypeExpand.h"
#include "BusiModel/Components/unCaComponentList.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Foundation/unCaCustomStrings.h"
#include "BusiModel/ParamShapes/unCaDigitizerType.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaParamTypes.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Project/unCaCompBusiType.h"
#include "BusiModel/Reports/kvldSummaryLevelSort.h"
#include "Platform/Core/kvldProps.h"

#include <algorithm>
#include <map>
#include <utility>

namespace {

// Entries with a second accessor can be written by name, the others only read. A written value
// stays in the row's copy and is lost with the row at the next bind.
const kvld::TPropInfo kRowProps[] = {
    kvld::Prop<&TCaBaseViewItem::GetDigitizerType>("DigitizerType"),
    kvld::Prop<&TCaBaseViewItem::GetNotes, &TCaBaseViewItem::SetNotes>("Notes"),
    kvld::Prop<&TCaBaseViewItem::GetDigitalResult, &TCaBaseViewItem::SetDigitalResult>("DigitalResult"),
    kvld::Prop<&TCaBaseViewItem::GetLocation>("Location"),
    kvld::Prop<&TCaBaseViewItem::GetDisPlayTotalQty>("DisPlayTotalQty"),
    kvld::Prop<&TCaBaseViewItem::GetDisPlayQty>("DisPlayQty"),
    kvld::Prop<&TCaBaseViewItem::GetFloorNum>("FloorNum"),
    kvld::Prop<&TCaBaseViewItem::GetUnits>("Units"),
    kvld::Prop<&TCaBaseViewItem::GetTotalQty>("TotalQty"),
    kvld::Prop<&TCaBaseViewItem::GetQty, &TCaBaseViewItem::SetQty>("Qty"),
    kvld::Prop<&TCaBaseViewItem::GetFloor>("Floor"),
    kvld::Prop<&TCaBaseViewItem::GetFloorName>("FloorName"),
};

// These texts are compared with the project's hierarchy setting and also become the Code of level
// rows, under which their unfolded state is stored, so they must match the setting exactly.
constexpr std::string_view kFloor = "楼层";
constexpr std::string_view kDiscipline = "专业";
constexpr std::string_view kCategory = "构件大类";
constexpr std::string_view kSubClass = "构件小类";

std::vector<std::string> Lines(const TStrings& Strings)
{
    std::vector<std::string> lines;
    for (int i = 0; i < Strings.Count(); ++i)
        lines.push_back(Strings.Get(i));
    return lines;
}

bool Contains(const std::vector<std::string>& Values, const std::string& Value)
{
    return std::find(Values.begin(), Values.end(), Value) != Values.end();
}

// The project's known values of each level, looked up once per bind.
class TLevelValues {
public:
    // Floors and disciplines are read at once; categories and subclasses depend on a parent name
    // and are fetched when first asked for.
    explicit TLevelValues(TCaProject& Project) : FCatalog(&Project.GetCompTypeList())
    {
        if (TCaFloorList* floors = Project.GetFloorList())
            for (int i = 0; i < floors->GetCount(); ++i)
                if (auto* floor = dynamic_cast<TCaBaseItem*>(floors->GetItem(i)))
                    FFloors.push_back(floor->GetName());
        if (FCatalog) {
            TStringList specs;
            FCatalog->GetCompSpecNames(specs);
            FSpecs = Lines(specs);
        }
    }

    // The row name of the component at that level.
    std::string Value(std::string_view Key, TCaBaseComponent& Component)
    {
        // A value is shown under its own name only if the matching list holds it. A component
        // whose category is not listed for its discipline lands in "其它", as does one with an empty
        // floor name.
        std::string value;
        bool known = false;
        if (Key == kFloor) {
            value = Component.GetFloorName();
            known = !value.empty() && Contains(FFloors, value);
        } else if (Key == kDiscipline) {
            value = Component.GetCompSpec();
            known = Contains(FSpecs, value);
        } else if (Key == kCategory) {
            value = Component.GetCompCategory();
            // The component's own discipline selects the list, so this works even when the
            // hierarchy has no discipline level.
            known = Contains(Categories(Component.GetCompSpec()), value);
        } else if (Key == kSubClass) {
            value = Component.GetCompSubClass();
            known = Contains(SubClasses(Component.GetCompCategory()), value);
        }
        return known ? value : std::string(kvld::kEstimatingOther);
    }

private:
    const std::vector<std::string>& Categories(const std::string& Spec)
    {
        // The entry is made before the catalog is asked, so a name without results is remembered
        // as an empty list and not looked up again. The returned reference stays valid while the
        // map grows.
        auto [found, added] = FCategories.try_emplace(Spec);
        if (added && FCatalog) {
            TStringList names;
            FCatalog->GetCompCategoryNames(Spec, names);
            found->second = Lines(names);
        }
        return found->second;
    }
    const std::vector<std::string>& SubClasses(const std::string& Category)
    {
        auto [found, added] = FSubClasses.try_emplace(Category);
        if (added && FCatalog) {
            TStringList names;
            FCatalog->GetCompSubClassNames(Category, names);
            found->second = Lines(names);
        }
        return found->second;
    }

    TCaSimpleCompBusiType* FCatalog;
    std::vector<std::string> FFloors;
    std::vector<std::string> FSpecs;
    std::map<std::string, std::vector<std::string>> FCategories;
    std::map<std::string, std::vector<std::string>> FSubClasses;
};

// Null tells DataBind to make the row. Looking first keeps a single row per value under one
// parent.
TCaBaseViewItem* FindLevelChild(const TCaBaseViewItem& Parent, std::string_view Key, const std::string& Name)
{
    for (int i = 0; i < Parent.GetCount(); ++i)
        if (TCaBaseViewItem* child = Parent.GetChild(i);
            child && !child->IsComponentRow() && child->GetCode() == Key && child->GetName() == Name)
            return child;
    return nullptr;
}

// Only the outermost component has passed the filter and the levels; its children follow at every
// depth without being asked about. Parent takes ownership of the new row.
void AddComponentRow(TCaBaseViewItem& Parent, TCaBaseComponent& Component)
{
    auto* row = kvld::NewObject<TCaBaseViewItem>();
    row->MakeComponent(Component);
    row->SetOwner(&Parent);
    Parent.Add(row);
    for (int i = 0; i < Component.GetChildCount(); ++i)
        if (TCaBaseComponent* child = Component.GetChild(i))
            AddComponentRow(*row, *child);
}

} // namespace

KVLD_DEFINE_CLASS(TCaBaseViewItem, TCaDefaultBaseItemList, nullptr, kRowProps)
KVLD_DEFINE_CLASS(TCaEstimatingTreeView, TBaseDataView, kvld::NewOnHeap<TCaEstimatingTreeView>, {})

// ---- TCaBaseViewItem -------------------------------------------------

TCaBaseViewItem* TCaBaseViewItem::GetChild(int Index) const
{
    // The cast relies on nothing but TCaBaseViewItem rows being added as children.
    return Index >= 0 && Index < GetCount() ? static_cast<TCaBaseViewItem*>(TCaDefaultBaseItemList::GetItem(Index)) : nullptr;
}

TCaBaseViewItem* TCaBaseViewItem::GetOwnerRow() const
{
    // Null at the root, which ends any walk upward.
    return dynamic_cast<TCaBaseViewItem*>(GetOwner());
}

// Appends to what the vector already holds, depth first in row order.
void TCaBaseViewItem::CollectComponents(std::vector<TCaBaseComponent*>& Components) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (const TCaBaseViewItem* child = GetChild(i)) {
            if (child->IsComponentRow())
                Components.push_back(child->GetComponent());
            else
                child->CollectComponents(Components);
        }
}

TCaBaseItemNotify* TCaBaseViewItem::GetItem() const
{
    // The root has neither pointer and answers null.
    if (FComponent)
        return FComponent;
    return FExpand;
}

bool TCaBaseViewItem::GetExpanded() const
{
    if (FComponent)
        return FComponent->GetExpanded();
    // One record can serve several level rows, since a component may make both its floor and its
    // discipline row; the row's Code tells their states apart.
    return FExpand ? FExpand->GetLevelExpanded(GetCode()) : TCaDefaultBaseItemList::GetExpanded();
}

void TCaBaseViewItem::SetExpandedFlag(bool Value, bool Recursive)
{
    // Unfolding a tree is no change the user would undo.
    const kvld::TUndoSuspendScope suspended;
    if (FComponent)
        Value ? FComponent->Expand(false) : FComponent->Collapse(false);
    else if (FExpand)
        FExpand->SetLevelExpanded(GetCode(), Value);
    else
        Value ? TCaDefaultBaseItemList::Expand(false) : TCaDefaultBaseItemList::Collapse(false);
    // The calls above touch one object each. The descent goes over the rows because level rows and
    // component rows keep their flags in different objects.
    if (Recursive)
        for (int i = 0; i < GetCount(); ++i)
            GetChild(i)->SetExpandedFlag(Value, true);
}

std::string TCaBaseViewItem::GetID() const { return FComponent ? FComponent->GetID() : TCaDefaultBaseItemList::GetID(); }

void TCaBaseViewItem::Expand(bool Recursive) { SetExpandedFlag(true, Recursive); }
void TCaBaseViewItem::Collapse(bool Recursive) { SetExpandedFlag(false, Recursive); }

void TCaBaseViewItem::MakeLevel(std::string_view Key, std::string_view Value, TCaCompTypeExpand* Expand)
{
    SetCode(Key);
    SetName(Value);
    FExpand = Expand;
}

void TCaBaseViewItem::MakeComponent(TCaBaseComponent& Component)
{
    SetCode(kvld::kEstimatingComponentCode);
    FComponent = &Component;
    // Only the low seven bits name the kind: 0x85 is looked up as 0x05.
    FDigitizerType = kvld::DigitizerTypeText(static_cast<TDigitizerType>(Component.GetDigitizerType() & 0x7F));
    if (FDigitizerType == "无")
        FDigitizerType.clear();
    FNotes = Component.GetNotes();
    FDigitalResult = Component.GetDigitalResult();
    FLocation = Component.GetLocation();
    FDisPlayTotalQty = Component.GetDisPlayTotalQty();
    FTotalQty = Component.GetTotalQty();
    FFloorNum = Component.GetFloorNum();
    FFloorName = Component.GetFloorName();
    FUnits = Component.GetParamUnits("工程量");
    std::string name = Component.GetName();
    // Other kinds of component keep empty quantity texts and a name without the size text.
    if (auto* component = dynamic_cast<TCaComponent*>(&Component)) {
        FDisPlayQty = component->GetDisPlayQty();
        FQty = component->GetQty();
        name += component->GetSpecText();
    }
    SetName(name);
    // One parameter in either group is enough; without a parameter list the flag stays false.
    if (TCaCompParamList* params = Component.GetParamList())
        FHasQuantityGroups = params->CountGroup(kvld::kGroupBillQty) > 0 || params->CountGroup(kvld::kGroupQuotaQty) > 0;
}

// ---- TCaEstimatingTreeView -------------------------------------------------

TCaEstimatingTreeView::TCaEstimatingTreeView() : FRoot(kvld::MakeObject<TCaBaseViewItem>()) {}

TCaEstimatingTreeView::~TCaEstimatingTreeView()
{
    // The listed rows point into the tree, so the list is emptied before the tree's rows are
    // freed.
    ClearRows();
    FRoot->Clear();
}

int TCaEstimatingTreeView::GetViewName(std::string& Text)
{
    Text = ClassName();
    return 0;
}

TCaBaseViewItem* TCaEstimatingTreeView::Row(int Index) const
{
    // Index counts listed rows, not tree rows: a row below a folded one has no index.
    return static_cast<TCaBaseViewItem*>(const_cast<TCaEstimatingTreeView*>(this)->GetRowObject(Index));
}

int TCaEstimatingTreeView::DataBind()
{
    // Clearing before the checks means that each early return leaves an empty view, not the rows
    // of the former list.
    ClearRows();
    FRoot->Clear();
    FLevels.clear();
    auto* list = dynamic_cast<TCaComponentList*>(GetOwnerObject());
    auto* project = list ? dynamic_cast<TCaProject*>(list->GetOwner()) : nullptr;
    if (!list || !project)
        return 0;
    // Only the four levels the tree knows classify, the first four of them
    // at most; without one nothing is listed.
    for (const std::string& level : Lines(project->GetCompTypeList().GetHiberarchyList()))
        if (FLevels.size() < 4 && (level == kFloor || level == kDiscipline || level == kCategory || level == kSubClass))
            FLevels.push_back(level);
    if (FLevels.empty())
        return 0;
    TLevelValues values(*project);
    for (int i = 0; i < list->GetCount(); ++i) {
        // Only project components are classified; anything else has no level
        // values and is not listed.
        auto* component = dynamic_cast<TCaComponent*>(list->GetItem(i));
        if (!component)
            continue;
        bool include = true;
        // Without a handler every component is kept.
        if (OnFilterComponent)
            OnFilterComponent(*component, include);
        if (!include)
            continue;
        TCaBaseViewItem* parent = FRoot.get();
        // With the levels "楼层" and "专业", a component on a known floor with an unknown discipline
        // gets root, floor row, "其它", component row. A second one with the same values finds both
        // level rows and adds only its own.
        for (const std::string& key : FLevels) {
            const std::string name = values.Value(key, *component);
            TCaBaseViewItem* row = FindLevelChild(*parent, key, name);
            if (!row) {
                row = kvld::NewObject<TCaBaseViewItem>();
                // The expansion record of the component that makes the row.
                TCaCompTypeExpand* expand = nullptr;
                {
                    // The lookup may add a record to the model; a mere display must not leave an
                    // undo step.
                    const kvld::TUndoSuspendScope suspended;
                    expand = list->GetTypeExpandList().FindOrAddByCompID(component->GetID());
                }
                row->MakeLevel(key, name, expand);
                row->SetOwner(parent);
                parent->Add(row);
            }
            parent = row;
        }
        AddComponentRow(*parent, *component);
    }
    // Sorting must come before listing, which takes over the order of the tree.
    kvld::SortSummaryLevel(*FRoot);
    ListRows(*FRoot);
    return 0;
}

void TCaEstimatingTreeView::ListRows(TCaBaseViewItem& Row)
{
    for (int i = 0; i < Row.GetCount(); ++i) {
        TCaBaseViewItem* child = Row.GetChild(i);
        // A refused row hides everything below it too, while a folded row is listed itself and
        // only its children are left out.
        if (!Accepts(child))
            continue;
        FRows.push_back(child);
        if (child->GetExpanded())
            ListRows(*child);
    }
}

void TCaEstimatingTreeView::ExpandAll() { FRoot->Expand(true); }
// The root's own flag is cleared as well, but ListRows does not test it, so the outermost level
// rows remain listed after the next bind.
void TCaEstimatingTreeView::CollapseAll() { FRoot->Collapse(true); }
