/*
 * Keeps layer states by name and copies them between lists, items and CAD layers. Both update
 * methods go through UpdateEntry, which overwrites the states of an entry found by name but adds
 * none, so the list has to be filled beforehand, for instance by Assign. The list's entries are
 * reached through casts that give nullptr for an entry of another class.
 */
#include "BusiModel/BluePrint/unCaLayersItem.h"

#include "Platform/Core/kvldProps.h"

#include <memory>

namespace {

const kvld::TPropInfo kLayersItemProps[] = {
    kvld::Prop<&TCaLayersItem::GetColor, &TCaLayersItem::SetColor>("Color"),
    kvld::Prop<&TCaLayersItem::GetFrozen, &TCaLayersItem::SetFrozen>("Frozen"),
    kvld::Prop<&TCaLayersItem::GetIsPlotting, &TCaLayersItem::SetIsPlotting>("IsPlotting"),
    kvld::Prop<&TCaLayersItem::GetVisible, &TCaLayersItem::SetVisible>("Visible"),
};

// Copies the four states into the list's entry of that name.
bool UpdateEntry(TCaLayersItemList& List, const std::string& Name, std::int32_t Color, bool Frozen, bool IsPlotting,
                 bool Visible)
{
    TCaLayersItem* entry = List.GetCount() > 0 ? List.FindByName(Name) : nullptr;
    if (!entry)
        return false;
    entry->SetColor(Color);
    entry->SetFrozen(Frozen);
    entry->SetIsPlotting(IsPlotting);
    entry->SetVisible(Visible);
    return true;
}

} // namespace

KVLD_DEFINE_CLASS(TCaLayersItem, TCaBaseItem, kvld::NewModelObject<TCaLayersItem>, kLayersItemProps)
KVLD_DEFINE_CLASS(TCaLayersItemList, TCaDefaultBaseItemList, kvld::NewModelObject<TCaLayersItemList>, {})

void TCaLayersItem::Assign(TObject* Source)
{
    // The cast also gives nullptr for a null source, so in both cases the item keeps its name and
    // states.
    auto* source = dynamic_cast<TCaLayersItem*>(Source);
    if (!source)
        return;
    SetName(source->GetName());
    FColor = source->FColor;
    FFrozen = source->FFrozen;
    FIsPlotting = source->FIsPlotting;
    FVisible = source->FVisible;
}

void TCaLayersItemList::Assign(TObject* Source)
{
    auto* source = dynamic_cast<TCaLayersItemList*>(Source);
    // Assigning a list to itself must stop here, because Clear would delete the very entries that
    // are to be copied.
    if (!source || source == this)
        return;
    Clear();
    for (int i = 0; i < source->GetCount(); ++i) {
        auto item = kvld::MakeObject<TCaLayersItem>();
        item->SetOwner(this);
        // Until Add returns, the smart pointer still owns the item, so an exception there frees
        // it; release then leaves it to the list. A source entry of another class still yields an
        // item, with default states, so positions match in both lists.
        Add(item.get());
        item.release()->Assign(source->GetItem(i));
    }
}

void TCaLayersItemList::Clear()
{
    // Going backwards keeps the indexes still to be visited valid while the list shrinks.
    for (int i = GetCount() - 1; i >= 0; --i)
        Delete(i);
}

TCaLayersItem* TCaLayersItemList::GetLayer(int Index) const { return dynamic_cast<TCaLayersItem*>(GetItem(Index)); }

TCaLayersItem* TCaLayersItemList::FindByName(std::string_view Name) const
{
    return dynamic_cast<TCaLayersItem*>(TCaDefaultBaseItemList::FindByName(Name));
}

bool TCaLayersItemList::UpdateFromLayersItem(const TCaLayersItem* Item)
{
    return Item
        && UpdateEntry(*this, Item->GetName(), Item->GetColor(), Item->GetFrozen(), Item->GetIsPlotting(),
                       Item->GetVisible());
}

bool TCaLayersItemList::UpdateFromCadLayer(const kvld::ICadLayer* Layer)
{
    return Layer
        && UpdateEntry(*this, Layer->GetName(), Layer->GetColor(), Layer->GetFrozen(), Layer->GetIsPlotting(),
                       Layer->GetVisible());
}

bool TCaLayersItemList::SetAllVisible(bool Value)
{
    if (GetCount() == 0)
        return false;
    // An entry of another class is passed over, and the result is True even then.
    for (int i = 0; i < GetCount(); ++i)
        if (TCaLayersItem* layer = GetLayer(i))
            layer->SetVisible(Value);
    return true;
}
