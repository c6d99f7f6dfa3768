/*
 * Builds a three-level row tree from the project's component definitions and flattens it into the
 * list that the grid shows. DataBind clears the old rows, hands each definition of the sheet's
 * floor to AddSet and then lets Flatten walk the open rows. FRoot owns the rows, while FRows only
 * points at them in display order. Expand states live outside the rows, so they outlast a rebuild.
 * A changed state or filter shows only after the next DataBind.
 */
#include "Forms/ComponentSet/unCaCompSetPageView.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Project/unCaProject.h"
#include "Forms/ComponentSet/kvldComponentSetFloors.h"


KVLD_DEFINE_CLASS(unCaCompSetPageView::TCaBasePageViewItem, TObject, nullptr, {})
KVLD_DEFINE_CLASS(unCaCompSetPageView::TCaTypePageViewItem, unCaCompSetPageView::TCaBasePageViewItem, nullptr, {})
KVLD_DEFINE_CLASS(unCaCompSetPageView::TCaSubClassPageViewItem, unCaCompSetPageView::TCaTypePageViewItem, nullptr, {})
KVLD_DEFINE_CLASS(unCaCompSetPageView::TCaComponentSetPageViewItem, unCaCompSetPageView::TCaBasePageViewItem, nullptr,
                  {})
KVLD_DEFINE_CLASS(unCaCompSetPageView::TCaComponentPageViewItem, unCaCompSetPageView::TCaBasePageViewItem, nullptr, {})
KVLD_DEFINE_CLASS(unCaCompSetPageView::TCaCompSetPageView, TBaseDataView, nullptr, {})

namespace unCaCompSetPageView {

namespace {

constexpr const char* kSubClassCode = "构件小类";
constexpr const char* kSetCode = "构件分类";
constexpr const char* kComponentCode = "构件";
constexpr const char* kOtherFloor = "其它层";

using kvld::IsDoorOrWindowSubClass;
using kvld::ListsFloorPath;

} // namespace

TCaBasePageViewItem& TCaBasePageViewItem::Add(std::unique_ptr<TCaBasePageViewItem> Child)
{
    FChildren.push_back(std::move(Child));
    return *FChildren.back();
}

bool TCaBasePageViewItem::GetExpanded() const
{
    if (auto* entry = dynamic_cast<TCaCompTypeExpand*>(FData))
        return entry->GetLevelExpanded(Code);
    if (auto* item = dynamic_cast<TCaBaseItem*>(FData)) {
        if (FItemStates)
            if (const auto state = FItemStates->find(item->GetID()); state != FItemStates->end())
                return state->second;
        return item->GetExpanded();
    }
    // The root has no data object and ends here, so Flatten can start from it even after
    // CollapseAll.
    return true;
}

// The state goes to one place only: the expansion entry, else the view's table, else the model
// item when no table was given. A row without a data object, such as the root, stores nothing
// itself and acts only through the recursion into its children.
void TCaBasePageViewItem::SetExpandedFlag(bool Value, bool Recursive)
{
    if (auto* entry = dynamic_cast<TCaCompTypeExpand*>(FData))
        entry->SetLevelExpanded(Code, Value);
    else if (auto* item = dynamic_cast<TCaBaseItem*>(FData); item && FItemStates)
        (*FItemStates)[item->GetID()] = Value;
    else if (item)
        Value ? item->Expand(Recursive) : item->Collapse(Recursive);
    if (Recursive)
        for (const auto& child : FChildren)
            Value ? child->Expand(true) : child->Collapse(true);
}

void TCaBasePageViewItem::Expand(bool Recursive) { SetExpandedFlag(true, Recursive); }
void TCaBasePageViewItem::Collapse(bool Recursive) { SetExpandedFlag(false, Recursive); }

// Passes the value down through the virtual call, so the definition rows write it on into their
// definitions. It ends there, as their override does not go on to the component rows.
void TCaSubClassPageViewItem::SetVisible(bool Value)
{
    Visible = Value;
    for (int i = 0; i < GetCount(); ++i)
        GetItem(i)->SetVisible(Value);
}

TCaComponentSet* TCaComponentSetPageViewItem::GetComponentSet() const
{
    return dynamic_cast<TCaComponentSet*>(GetDataObject());
}

void TCaComponentSetPageViewItem::SetVisible(bool Value)
{
    Visible = Value;
    if (TCaComponentSet* set = GetComponentSet())
        set->SetVisible(Value);
}

TCaCompSetPageView::TCaCompSetPageView() { FRoot.Expand(true); }

TCaCompSetPageView::~TCaCompSetPageView()
{
    // FRows points into the tree, so it is emptied before the rows it refers to are freed.
    FRows.clear();
    FRoot.Clear();
}

int TCaCompSetPageView::GetViewName(std::string& Text)
{
    Text = "TCaCompSetPageView";
    return 0;
}

// An index out of range gives nullptr. The unchecked cast relies on Flatten being the one that
// fills FRows, and it adds nothing but rows of this tree.
TCaBasePageViewItem* TCaCompSetPageView::GetRow(int Index) const
{
    return Index >= 0 && Index < static_cast<int>(FRows.size()) ? static_cast<TCaBasePageViewItem*>(FRows[Index])
                                                                 : nullptr;
}

// FExpandList and FItemStates are left alone, so the rebuilt rows find their former expand states
// again.
void TCaCompSetPageView::ClearTree()
{
    FRows.clear();
    FRoot.Clear();
}

int TCaCompSetPageView::DataBind()
{
    // Rows are no model data: freeing and building them is never recorded.
    const kvld::TUndoSuspendScope suspended;
    // Clearing comes before the checks, so without a project, sheet or definition list the view
    // ends empty and keeps no rows of an earlier sheet.
    ClearTree();
    auto* project = dynamic_cast<TCaProject*>(GetOwnerObject());
    TCaBluePrint* sheet = project ? project->GetCurBluePrint() : nullptr;
    TCaComponentSetList* sets = project ? project->GetComponentSetList() : nullptr;
    if (!sheet || !sets)
        return 0;
    for (int i = 0; i < sets->GetCount(); ++i)
        if (TCaComponentSet* set = sets->GetComponentSet(i); set && kvld::BelongsToSheetFloor(*set, sheet))
            AddSet(*set);
    Flatten(FRoot);
    return 0;
}

// The definition's own floor name wins. Without one, anything but a door or window sub-class of
// "门窗洞口" counts as "其它层". A door or window takes the view's FloorName if it lists the view's floor
// path, else an empty name.
std::string TCaCompSetPageView::SetFloorName(const TCaComponentSet& Set) const
{
    if (std::string name = Set.GetCompFloorName(); !name.empty())
        return name;
    if (Set.GetCompCategory() != "门窗洞口" || !IsDoorOrWindowSubClass(Set.GetCompSubClass()))
        return kOtherFloor;
    return ListsFloorPath(Set, FloorIDPath) ? FloorName : std::string();
}

void TCaCompSetPageView::AddSet(TCaComponentSet& Set)
{
    const std::string floorName = SetFloorName(Set);
    // Fills the fields common to all three levels from the definition, so a component row carries
    // the spec, category and sub-class of its definition too. Code must be set here, because the
    // expansion entry picks its flag by it.
    const auto describe = [&](TCaBasePageViewItem& Row, int Level, const char* Code, std::string Name) {
        Row.Level = Level;
        Row.Code = Code;
        Row.Name = std::move(Name);
        Row.FloorName = floorName;
        Row.Spec = Set.GetCompSpec();
        Row.Category = Set.GetCompCategory();
        Row.SubClass = Set.GetCompSubClass();
        Row.FloorIDPath = FloorIDPath;
        Row.SetItemStates(&FItemStates);
    };
    // Sub-class rows are found by name, which is the sub-class itself. Three definitions of one
    // sub-class thus give one row with three children, and its floor name and spec are those of
    // the first of them.
    TCaBasePageViewItem* subClass = nullptr;
    for (int i = 0; i < FRoot.GetCount() && !subClass; ++i)
        if (FRoot.GetItem(i)->Name == Set.GetCompSubClass())
            subClass = FRoot.GetItem(i);
    if (!subClass) {
        subClass = &FRoot.Add(std::make_unique<TCaSubClassPageViewItem>());
        describe(*subClass, 0, kSubClassCode, Set.GetCompSubClass());
        // The entry is looked up by the ID of the definition that made the row. Later definitions
        // of the same sub-class do not change it.
        subClass->SetDataObject(FExpandList.FindOrAddByCompID(Set.GetID()));
    }
    // Written directly: on as soon as one of its definitions is visible.
    subClass->Visible = subClass->Visible || Set.GetVisible();

    TCaBasePageViewItem& setRow = subClass->Add(std::make_unique<TCaComponentSetPageViewItem>());
    describe(setRow, 1, kSetCode, Set.GetName());
    setRow.SetDataObject(&Set);
    setRow.Visible = Set.GetVisible();
    if (!FShowComponents)
        return;
    const bool doorOrWindow = Set.IsDoorOrWindow();
    for (int i = 0; i < Set.GetInstanceCount(); ++i) {
        auto* placed = dynamic_cast<TCaBluePrintComponent*>(Set.GetInstance(i));
        // A door or window definition lists only the placed components whose floor name equals the
        // one worked out for the definition. Other definitions list their components whatever the
        // floor.
        if (!placed || (doorOrWindow && placed->GetFloorName() != floorName))
            continue;
        // The name comes from the component on the view's floor. If there is none with FloorNo,
        // the location followed by the spec text stands in for it.
        TCaComponent* onFloor = placed->FindFloorComponentByNo(FloorNo);
        TCaBasePageViewItem& row = setRow.Add(std::make_unique<TCaComponentPageViewItem>());
        describe(row, 2, kComponentCode,
                 onFloor ? onFloor->GetDispName() : placed->GetLocation() + placed->GetSpecText());
        // Replaces the definition's floor name that describe has just written, so this must stay
        // after that call.
        row.FloorName = placed->GetFloorName().empty() ? std::string(kOtherFloor) : placed->GetFloorName();
        row.SetDataObject(placed);
        // The visibility is that of the placed component's own definition object, and a component
        // without one counts as visible.
        auto* own = dynamic_cast<TCaComponentSet*>(placed->GetComponentSetObj());
        row.Visible = !own || own->GetVisible();
    }
}

// Walks depth first, so a row comes directly before its descendants. An open sub-class with two
// folded definitions gives three rows: itself and the two, without their components. Row itself is
// not added, which keeps the root out of the list.
void TCaCompSetPageView::Flatten(const TCaBasePageViewItem& Row)
{
    if (Row.GetCount() == 0 || !Row.GetExpanded())
        return;
    for (int i = 0; i < Row.GetCount(); ++i) {
        TCaBasePageViewItem* child = Row.GetItem(i);
        bool accept = true;
        if (OnFilterRow)
            OnFilterRow(child, accept);
        if (accept)
            FRows.push_back(child);
        // Runs for a rejected child as well, so the filter hides single rows and not the branches
        // below them.
        Flatten(*child);
    }
}

} // namespace unCaCompSetPageView
