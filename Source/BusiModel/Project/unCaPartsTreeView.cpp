/*
 * Turns a component store into a tree of rows and then into the flat row list of the view. A bind
 * drops the old rows, lays out the catalogue, hangs each definition with its components below its
 * three kind levels, and at the end walks the tree to fill FRows. FRows points into the tree owned
 * by FRoot, so the list has to be emptied before the tree goes. Names join the two sources: a
 * definition lands in a catalogue row when their names are equal.
 */
#include "BusiModel/Project/unCaPartsTreeView.h"

#include "BusiModel/ComponentSets/unCaComponentStore.h"
#include "BusiModel/ComponentSets/unCaSysComponent.h"
#include "BusiModel/ComponentSets/unCaSysComponentSet.h"
#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "BusiModel/Project/unCaSimpleCompBusiType.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldProps.h"

#include <array>

namespace {

// The code tells what a row stands for: these two mark definitions and components, while the rows
// of the three kind levels get an empty code.
constexpr std::string_view kDefinitionCode = "构件分类";
constexpr std::string_view kComponentCode = "构件";
constexpr std::string_view kOther = "其它";

// The properties that can be reached by name. DigitizerType is paired with a setter that ignores
// its argument, so writing it changes nothing.
const kvld::TPropInfo kPartsItemProps[] = {
    kvld::Prop<&TCaPartsBaseViewItem::GetDigitizerTypeText, &TCaPartsBaseViewItem::SetDigitizerTypeText>(
        "DigitizerType"),
    kvld::Prop<&TCaPartsBaseViewItem::GetDescription, &TCaPartsBaseViewItem::SetDescription>("Description"),
    kvld::Prop<&TCaPartsBaseViewItem::GetDigitalResult, &TCaPartsBaseViewItem::SetDigitalResult>("DigitalResult"),
    kvld::Prop<&TCaPartsBaseViewItem::GetQty, &TCaPartsBaseViewItem::SetQty>("Qty"),
};

TCaBaseItem* ModelItem(TObject* Object) { return kvld::BaseItemOf(Object); }

} // namespace

KVLD_DEFINE_CLASS(TCaPartsBaseViewItem, TCaDefaultBaseItemList, nullptr, kPartsItemProps)
KVLD_DEFINE_CLASS(TCaPartsTreeView, TBaseDataView, nullptr, {})

void TCaPartsBaseViewItem::BindComponent(TCaBaseComponent* Component)
{
    // Name, description and type are copied into the row; a later change in the component shows
    // after the next bind.
    FObject = Component;
    SetCode(kComponentCode);
    SetName(Component->GetName());
    FDescription = Component->GetDescription();
    FDigitizerType = Component->GetDigitizerType();
}

std::string TCaPartsBaseViewItem::GetDigitizerTypeText() const
{
    static constexpr std::array<std::string_view, 5> kTexts{"", "点", "线", "线段", "面"};
    // Checked before the cast, because a negative type would turn into a huge index. Type 3 gives
    // "线段"; -1 and 5 give an empty text.
    if (FDigitizerType < 0 || FDigitizerType >= static_cast<int>(kTexts.size()))
        return {};
    return std::string(kTexts[static_cast<std::size_t>(FDigitizerType)]);
}

bool TCaPartsBaseViewItem::GetExpanded() const
{
    const TCaBaseItem* item = ModelItem(FObject);
    // The root has no object and so counts as expanded; otherwise AddRows would stop at once and
    // list nothing.
    return !item || item->GetExpanded();
}

void TCaPartsBaseViewItem::Expand(bool Recursive)
{
    if (TCaBaseItem* item = ModelItem(FObject))
        item->Expand(Recursive);
}

void TCaPartsBaseViewItem::Collapse(bool Recursive)
{
    if (TCaBaseItem* item = ModelItem(FObject))
        item->Collapse(Recursive);
}

TCaPartsBaseViewItem* TCaPartsBaseViewItem::AddChild(std::string_view Code, std::string_view Name, TObject* Object)
{
    auto child = kvld::MakeObject<TCaPartsBaseViewItem>();
    child->SetCode(Code);
    child->SetName(Name);
    child->FObject = Object;
    child->SetOwner(this);
    // The pointer is released after Add has returned, so that a throwing Add does not leak the
    // child.
    Add(child.get());
    return child.release();
}

TCaPartsBaseViewItem* TCaPartsBaseViewItem::Child(int Index) const
{
    // The cast is unchecked and relies on children being added through AddChild, which makes rows
    // of this class.
    return static_cast<TCaPartsBaseViewItem*>(GetItem(Index));
}

TCaPartsBaseViewItem* TCaPartsBaseViewItem::ChildNamed(std::string_view Name) const
{
    return static_cast<TCaPartsBaseViewItem*>(FindByName(Name));
}

TCaPartsTreeView::TCaPartsTreeView() : FRoot(kvld::MakeObject<TCaPartsBaseViewItem>()) {}

// Runs before FRoot is destroyed as a member, while the row pointers are still valid.
TCaPartsTreeView::~TCaPartsTreeView() { ClearRows(); }

int TCaPartsTreeView::DataBind()
{
    ClearRows();
    FRoot->Clear();
    auto* store = dynamic_cast<TCaComponentStore*>(GetOwnerObject());
    if (!store)
        return 0;
    // May be null; the catalogue is then skipped and each definition goes below three "其它" levels.
    auto* kinds = dynamic_cast<TCaSimpleCompBusiType*>(store->GetKindTree());
    // With a filter the bare catalogue is left out, so that branches appear just where a
    // definition passes the filter.
    if (FFilterText.empty())
        BuildCatalogue(kinds);
    for (int i = 0; i < store->GetCount(); ++i)
        if (TCaSysComponentSet* definition = store->GetSet(i))
            AddDefinition(kinds, *definition);
    // Flattening comes last, since a later definition can still add rows to an earlier branch.
    AddRows(*FRoot);
    return 0;
}

void TCaPartsTreeView::BuildCatalogue(TCaSimpleCompBusiType* Kinds)
{
    if (!Kinds)
        return;
    auto& specs = Kinds->GetCompSpecList();
    for (int s = 0; s < specs.GetCount(); ++s) {
        TCaCompSpec* spec = specs.SpecAt(s);
        // The row is named by the entry's code, the same text ResolvePath gives, so AddDefinition
        // finds this row again instead of adding a second one.
        auto* specItem = FRoot->AddChild({}, spec->GetCode(), spec);
        for (int c = 0; c < spec->GetCategoryCount(); ++c) {
            TCaCompCategory* category = spec->GetCategory(c);
            auto* categoryItem = specItem->AddChild({}, category->GetCode(), category);
            for (int k = 0; k < category->GetSubClassCount(); ++k) {
                TCaCompSubClass* subClass = category->GetSubClass(k);
                categoryItem->AddChild({}, subClass->GetCode(), subClass);
            }
        }
    }
}

namespace {

bool Contains(std::string_view Text, std::string_view Part) { return Text.find(Part) != std::string_view::npos; }

// Each level's catalogue entry and the name its row takes: the entry's own code,
// or "其它" (with the catalogue's "其它" entry, when it has one) for a kind the
// catalogue does not know.
struct TKindPath {
    std::array<std::string, 3> FNames;
    std::array<TObject*, 3> FObjects{};
};

TKindPath ResolvePath(const TCaSimpleCompBusiType* Kinds, const TCaSysComponentSet& Definition)
{
    const std::string spec = Definition.GetCompSpec();
    const std::string category = Definition.GetCompCategory();
    const std::string subClass = Definition.GetCompSubClass();
    TKindPath path;
    TCaBaseItem* found[3]{};
    if (Kinds) {
        found[0] = Kinds->FindCompSpec(spec);
        found[1] = Kinds->FindCompCategory(spec, category);
        found[2] = Kinds->FindCompSubClass(spec, category, subClass);
    }
    for (std::size_t level = 0; level < 3; ++level) {
        if (found[level]) {
            path.FNames[level] = found[level]->GetCode();
            path.FObjects[level] = found[level];
        } else {
            path.FNames[level] = kOther;
        }
    }
    // The "其它" rows stand for the catalogue's own "其它" entries where they exist.
    if (Kinds) {
        // Missing levels already read "其它" here, so a lower level is looked up beneath its
        // fallback parent. With a known discipline S and nothing found below it, the lookups are
        // (S, "其它") and (S, "其它", "其它").
        const std::string& s = path.FNames[0];
        const std::string& c = path.FNames[1];
        if (!found[0])
            path.FObjects[0] = Kinds->FindCompSpec(kOther);
        if (!found[1])
            path.FObjects[1] = Kinds->FindCompCategory(s, kOther);
        if (!found[2])
            path.FObjects[2] = Kinds->FindCompSubClass(s, c, kOther);
    }
    return path;
}

void AddComponentTree(TCaPartsBaseViewItem& Parent, TCaBaseComponent* Component)
{
    auto* item = Parent.AddChild({}, {}, nullptr);
    item->BindComponent(Component);
    for (int i = 0; i < Component->GetChildCount(); ++i)
        AddComponentTree(*item, Component->GetChild(i));
}

} // namespace

void TCaPartsTreeView::AddDefinition(const TCaSimpleCompBusiType* Kinds, TCaSysComponentSet& Definition)
{
    if (!FFilterText.empty() && !Contains(Definition.GetCompSpec(), FFilterText) &&
        !Contains(Definition.GetCompCategory(), FFilterText) && !Contains(Definition.GetCompSubClass(), FFilterText) &&
        !Contains(kvld::UpperCase(Definition.GetName()), kvld::UpperCase(FFilterText)))
        return;
    const TKindPath path = ResolvePath(Kinds, Definition);
    TCaPartsBaseViewItem* parent = FRoot.get();
    for (std::size_t level = 0; level < path.FNames.size(); ++level) {
        TCaPartsBaseViewItem* next = parent->ChildNamed(path.FNames[level]);
        // An existing row keeps the object it was made with; the resolved object is used for new
        // rows.
        parent = next ? next : parent->AddChild({}, path.FNames[level], path.FObjects[level]);
    }
    auto* definitionItem = parent->AddChild(kDefinitionCode, Definition.GetName(), &Definition);
    for (int i = 0; i < Definition.GetCount(); ++i)
        if (TCaSysComponent* component = Definition.GetComponent(i))
            AddComponentTree(*definitionItem, component);
}

void TCaPartsTreeView::AddRows(const TCaPartsBaseViewItem& Item)
{
    // A collapsed item ends its whole branch, unlike a row hidden by the event below.
    if (!Item.GetExpanded())
        return;
    for (int i = 0; i < Item.GetCount(); ++i) {
        TCaPartsBaseViewItem* child = Item.Child(i);
        bool hide = false;
        if (OnFilterRow)
            OnFilterRow(child, hide);
        if (!hide)
            FRows.push_back(child);
        AddRows(*child);
    }
}
