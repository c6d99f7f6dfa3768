#include "Forms/Properties/unCaNotePartsTreeView.h"

#include "BusiModel/ComponentSets/unCaNoteComponentStore.h"
#include "BusiModel/ComponentSets/unCaSysNoteComponent.h"
#include "BusiModel/Foundation/unCaBaseItem.h"
#include "BusiModel/Foundation/unCaCustomStrings.h"
#include "BusiModel/Project/unCaCompSpecList.h"
#include "BusiModel/Project/unCaSimpleCompBusiType.h"

#include <algorithm>

// ---- Rows ----------------------------------------------------------------------------

void TCaNotePartsBaseViewItem::LinkObject(TObject* Object)
{
    if (!Object)
        return;
    FLinked = Object;
    if (auto* component = dynamic_cast<TCaSysNoteComponent*>(Object)) {
        Name = component->GetName();
        Code = "构件";
        Description = component->GetDescription();
        FDigitizerType = component->GetDigitizerType();
    }
}

TCaSysNoteComponent* TCaNotePartsBaseViewItem::GetComponent() const
{
    return dynamic_cast<TCaSysNoteComponent*>(FLinked);
}

std::string TCaNotePartsBaseViewItem::GetDigitizerType() const
{
    switch (FDigitizerType) {
    case 1:
        return "点";
    case 2:
        return "线";
    case 3:
        return "线段";
    case 4:
        return "面";
    case 8:
        return "便签";
    default:
        return {};
    }
}

bool TCaNotePartsBaseViewItem::GetExpanded() const
{
    auto* item = dynamic_cast<TCaBaseItem*>(FLinked);
    return !item || item->GetExpanded();
}

void TCaNotePartsBaseViewItem::Expand()
{
    if (auto* item = dynamic_cast<TCaBaseItem*>(FLinked))
        item->Expand(false);
}

void TCaNotePartsBaseViewItem::Collapse()
{
    if (auto* item = dynamic_cast<TCaBaseItem*>(FLinked))
        item->Collapse(false);
}

TCaNotePartsBaseViewItem& TCaNotePartsBaseViewItem::AddChild()
{
    FChildren.push_back(std::make_unique<TCaNotePartsBaseViewItem>());
    return *FChildren.back();
}

TCaNotePartsBaseViewItem* TCaNotePartsBaseViewItem::GetChild(int Index) const
{
    return Index >= 0 && Index < GetCount() ? FChildren[static_cast<std::size_t>(Index)].get() : nullptr;
}

TCaNotePartsBaseViewItem* TCaNotePartsBaseViewItem::FindChildByName(std::string_view Text) const
{
    for (const auto& child : FChildren)
        if (child->Name == Text)
            return child.get();
    return nullptr;
}

// ---- View ----------------------------------------------------------------------------

namespace {

bool Holds(const TStrings& Names, std::string_view Text)
{
    for (int i = 0; i < Names.Count(); ++i)
        if (Names.Get(i) == Text)
            return true;
    return false;
}

TCaNotePartsBaseViewItem& AddRow(TCaNotePartsBaseViewItem& Parent, std::string_view Name, std::string_view Spec,
                                 int Level, TObject* Linked)
{
    TCaNotePartsBaseViewItem& row = Parent.AddChild();
    row.Name = Name;
    row.Spec = Spec;
    row.Level = Level;
    row.LinkObject(Linked);
    return row;
}

} // namespace

int TCaNotePartsTreeView::GetViewName(std::string& Text)
{
    Text = "TCaNotePartsTreeView";
    return 0;
}

int TCaNotePartsTreeView::DataBind()
{
    FRows.clear();
    FRoot.Clear();
    auto* store = dynamic_cast<TCaNoteComponentStore*>(GetOwnerObject());
    auto* kinds = store ? dynamic_cast<TCaSimpleCompBusiType*>(store->GetKindTree()) : nullptr;
    if (!store || !kinds)
        return 0;
    TCaCompSpecList& specs = kinds->GetCompSpecList();
    for (int s = 0; s < specs.GetCount(); ++s) {
        TCaCompSpec* spec = specs.SpecAt(s);
        if (!spec)
            continue;
        TCaNotePartsBaseViewItem& specRow = AddRow(FRoot, spec->GetCode(), spec->GetCode(), 0, spec);
        for (int c = 0; c < spec->GetCategoryCount(); ++c) {
            TCaCompCategory* category = spec->GetCategory(c);
            TCaNotePartsBaseViewItem& categoryRow = AddRow(specRow, category->GetCode(), spec->GetCode(), 1, category);
            for (int k = 0; k < category->GetSubClassCount(); ++k)
                AddRow(categoryRow, category->GetSubClass(k)->GetCode(), spec->GetCode(), 2, category->GetSubClass(k));
        }
    }
    TStringList specNames;
    kinds->GetCompSpecNames(specNames);
    for (int i = 0; i < store->GetCount(); ++i) {
        TCaSysNoteComponent* component = store->GetEntry(i);
        if (!component)
            continue;
        const std::string spec = component->GetCompSpec();
        const std::string category = component->GetCompCategory();
        if (!Holds(specNames, spec))
            continue; // no path: no row
        TStringList categoryNames;
        kinds->GetCompCategoryNames(spec, categoryNames);
        TCaCompSpec* specItem = nullptr;
        TCaCompCategory* categoryItem = nullptr;
        TCaCompSubClass* subClassItem = nullptr;
        kinds->ResolveCompType(spec, category, component->GetCompSubClass(), specItem, categoryItem, subClassItem);
        TCaNotePartsBaseViewItem* at = FRoot.FindChildByName(spec);
        if (!at) {
            at = &AddRow(FRoot, spec, spec, 0, specItem);
            at->Code = "专业";
        }
        if (Holds(categoryNames, category)) {
            TCaNotePartsBaseViewItem* next = at->FindChildByName(category);
            if (!next) {
                next = &AddRow(*at, category, spec, 1, categoryItem);
                next->Code = "构件大类";
            }
            at = next;
        }
        TCaNotePartsBaseViewItem& row = AddRow(*at, component->GetName(), at->Spec, 3, component);
        row.Code = "构件";
    }
    if (CollapseCategories)
        CollapseCategoryRows(FRoot);
    CollectVisible(FRoot);
    return 0;
}

void TCaNotePartsTreeView::CollapseCategoryRows(TCaNotePartsBaseViewItem& Row)
{
    for (int i = 0; i < Row.GetCount(); ++i) {
        TCaNotePartsBaseViewItem& child = *Row.GetChild(i);
        if (dynamic_cast<TCaCompCategory*>(child.GetLinkedObject()))
            child.Collapse();
        else
            CollapseCategoryRows(child);
    }
}

void TCaNotePartsTreeView::CollectVisible(TCaNotePartsBaseViewItem& Row)
{
    if (Row.GetCount() == 0 || !Row.GetExpanded())
        return;
    for (int i = 0; i < Row.GetCount(); ++i) {
        TCaNotePartsBaseViewItem& child = *Row.GetChild(i);
        if (Accepts(&child))
            FRows.push_back(&child);
        CollectVisible(child);
    }
}
