/*
 * Presents a linked statistics item as if its data were the object's own: code, name, units,
 * quantity and the like are read from that item, while the object stores the link and its
 * TCaJZQuota entries. The link has two sides, FItem with FListingPath here and the JZItemWBS path
 * on the item; LinkItem sets both and BeforeRemove clears the item's side. The accessors go
 * through GetItem, which also passes the stored path, because reading from a file brings back the
 * path and not the pointer.
 */
#include "BusiModel/Statistics/unCaJZListing.h"

#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Statistics/unCaListing.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Core/kvldProps.h"

namespace {

// Qty is listed without a setter, so the property table offers the linked item's quantity for
// reading only.
const kvld::TPropInfo kJZListingProps[] = {
    kvld::Prop<&TCaJZListing::GetUnits, &TCaJZListing::SetUnits>("Units"),
    kvld::Prop<&TCaJZListing::GetQty>("Qty"),
    kvld::Prop<&TCaJZListing::GetConcrete, &TCaJZListing::SetConcrete>("Concrete"),
    kvld::Prop<&TCaJZListing::GetPrintSelect, &TCaJZListing::SetPrintSelect>("PrintSelect"),
    kvld::Prop<&TCaJZListing::GetDispCode, &TCaJZListing::SetDispCode>("DispCode"),
};

} // namespace

KVLD_DEFINE_CLASS(TCaJZListing, TCaPersistentBaseItem, kvld::NewModelObject<TCaJZListing>, kJZListingProps)

TCaStatItem* TCaJZListing::GetItem() const
{
    // The helper is given a non-const object although the getters that come through here are
    // const, hence the cast.
    return kvld::LiveLinkedItem(*const_cast<TCaJZListing*>(this), FItem, FListingPath.view());
}

void TCaJZListing::LinkItem(TCaStatItem* Item)
{
    // The same item alone is not reason enough to leave: if its back path no longer equals this
    // object's ID path, both sides of the link are written again.
    if (Item == FItem && (!Item || Item->GetJZItemWBS() == GetIDPath()))
        return;
    // The former item is let go first, while FItem and the path still lead to it. After the
    // assignments below it could not be found from here and would keep naming this object.
    if (TCaStatItem* old = GetItem(); old && old != Item)
        old->SetJZItemWBS({});
    FItem = Item;
    FListingPath = Item ? Item->GetIDPathInItemList() : std::string();
    if (Item)
        Item->SetJZItemWBS(GetIDPath());
}

int TCaJZListing::Remove(TObject* Item)
{
    // Checked before the inherited method runs, so an entry of the wrong class ends in the class
    // error instead of being searched for.
    if (!Accepts(Item))
        kvld::RaiseListItemClassError("TCaJZListing", "TCaJZQuota");
    return THookedEntryList::Remove(Item);
}

TObject* TCaJZListing::Extract(TObject* Item)
{
    if (!Accepts(Item))
        kvld::RaiseListItemClassError("TCaJZListing", "TCaJZQuota");
    return THookedEntryList::Extract(Item);
}

std::string TCaJZListing::GetCode() const
{
    // Without a linked item this getter and the ones below answer with an empty text, 0 or false
    // instead of failing.
    const TCaStatItem* item = GetItem();
    return item ? item->GetCode() : std::string();
}

void TCaJZListing::SetCode(std::string_view Value)
{
    // Changes the linked item itself, so whatever else reads that item sees the new code. Without
    // a link the value is dropped, and the other setters work the same way.
    if (TCaStatItem* item = GetItem())
        item->SetCode(Value);
}

std::string TCaJZListing::GetName() const
{
    const TCaStatItem* item = GetItem();
    return item ? item->GetName() : std::string();
}

void TCaJZListing::SetName(std::string_view Value)
{
    if (TCaStatItem* item = GetItem())
        item->SetName(Value);
}

std::string TCaJZListing::GetDispCode() const
{
    const TCaStatItem* item = GetItem();
    return item ? item->GetDispCode() : std::string();
}

std::string TCaJZListing::GetUnits() const
{
    const TCaStatItem* item = GetItem();
    return item ? item->GetUnits() : std::string();
}

void TCaJZListing::SetUnits(std::string_view Value)
{
    if (TCaStatItem* item = GetItem())
        item->SetUnits(Value);
}

double TCaJZListing::GetQty() const
{
    TCaStatItem* item = GetItem();
    return item ? item->GetQty() : 0;
}

std::string TCaJZListing::GetConcrete() const
{
    const TCaStatItem* item = GetItem();
    return item ? item->GetConcrete() : std::string();
}

void TCaJZListing::SetConcrete(std::string_view Value)
{
    if (TCaStatItem* item = GetItem())
        item->SetConcrete(Value);
}

bool TCaJZListing::GetPrintSelect() const
{
    const TCaStatItem* item = GetItem();
    return item && item->GetPrintSelect();
}

void TCaJZListing::SetPrintSelect(bool Value)
{
    if (TCaStatItem* item = GetItem())
        item->SetPrintSelect(Value);
}

int TCaJZListing::ReadProp(std::string_view Name, kvld::TVariant& Value)
{
    // These two names are settled here, in any ASCII case, before the inherited lookup is asked
    // for the rest.
    if (kvld::SameText(Name, "DispCode")) {
        Value = kvld::TVariant(GetCode());
        return 0;
    }
    if (kvld::SameText(Name, "Name")) {
        // Without a linked bill item there is no stored name: the empty text.
        auto* listing = dynamic_cast<TCaListing*>(GetItem());
        Value = kvld::TVariant(listing ? listing->GetOriginName() : std::string());
        return 0;
    }
    return TCaPersistentBaseItem::ReadProp(Name, Value);
}

void TCaJZListing::BeforeRemove(TObject* Sender)
{
    TCaPersistentBaseItem::BeforeRemove(Sender);
    // The item is fetched before FItem is reset, so that its back path can be emptied; otherwise
    // it would go on naming an object that has been removed.
    if (TCaStatItem* item = GetItem())
        item->SetJZItemWBS({});
    FItem = nullptr;
    Clear();
}

void TCaJZListing::Assign(TObject* Source)
{
    TCaPersistentBaseItem::Assign(Source);
    auto* source = dynamic_cast<TCaJZListing*>(Source);
    if (!source || source == this)
        return;
    FListingPath = source->FListingPath.view();
    // Only this side of the link is copied. The item's JZItemWBS keeps the path it had until
    // LinkItem is called on the copy, which then notices the difference and writes its own path.
    FItem = source->FItem;
    CopyEntriesFrom(*source, this, [] { return kvld::NewObject<TCaJZQuota>(); });
}

bool TCaJZListing::Equals(TObject* Other)
{
    auto* other = dynamic_cast<TCaJZListing*>(Other);
    // The pointer counts as well as the path: a listing that holds only the path read from a file
    // differs from one with the same path that already holds its item.
    return other && TCaPersistentBaseItem::Equals(Other) && FListingPath.view() == other->FListingPath.view() &&
           FItem == other->FItem && kvld::EntriesEqual(*this, *other);
}

int TCaJZListing::SaveToStream(kvld::TStream* Stream)
{
    std::string text = "<TCaJZListing";
    AppendAttr(text, "ID", GetID());
    // Code, name and quantity are not written, because they are read from the linked item; the
    // path in CLID is what the link is restored from.
    AppendAttr(text, "CLID", FListingPath.view());
    WriteText(Stream, text + ">");
    for (int i = 0; i < GetCount(); ++i)
        WriteChild(Stream, EntryAt(i), "TCaJZQuota");
    WriteText(Stream, "</TCaJZListing>");
    return 0;
}

void TCaJZListing::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    // The ID has to be set before RegisterIDPath, which would otherwise register the object under
    // the ID it had before reading.
    SetIDValue(static_cast<std::uint32_t>(kvld::StrToInt(Attributes.GetValueFromName("ID"))));
    RegisterIDPath();
    FListingPath = Attributes.GetValueFromName("CLID");
}

void TCaJZListing::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int&, TObject*& Child)
{
    if (kvld::SameText(Name, "TCaJZQuota"))
        Child = kvld::ReadNewEntry(*this, this, Attributes, [] { return kvld::NewObject<TCaJZQuota>(); });
}
