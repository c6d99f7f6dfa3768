/*
 * Remembers which nodes and groups of a tree view are expanded. TCaExpandedItemList keeps records
 * found by object key or by caption and streams them as "CPExpand" elements, while
 * TCaComponentExpandItemList keeps one item per component key, each with named groups and their
 * states. The FindOrAdd methods create what they do not find, so a lookup can lengthen the list.
 * New component items start from the list's default group names.
 */
#include "BusiModel/Statistics/unCaExpandedItemList.h"

#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldErrors.h"

KVLD_DEFINE_CLASS(TCaExpandedItem, TCaPersistentBaseItem, kvld::NewModelObject<TCaExpandedItem>, {})
KVLD_DEFINE_CLASS(TCaExpandedItemList, TCaDefaultBaseItemList, kvld::NewModelObject<TCaExpandedItemList>, {})
KVLD_DEFINE_CLASS(TCaComponentExpandItem, TCaPersistentBaseItem, kvld::NewModelObject<TCaComponentExpandItem>, {})
KVLD_DEFINE_CLASS(TCaComponentExpandItemList, TCaBaseItemList, kvld::NewModelObject<TCaComponentExpandItemList>, {})

// ---- TCaExpandedItem ----------------------------------------------------------------------

int TCaExpandedItem::SaveToStream(kvld::TStream* Stream)
{
    std::string text = "<CPExpand";
    // Only the object key is written; the caption key does not go into the element.
    AppendAttr(text, "CPID", FObjectKey.view());
    WriteText(Stream, text + "/>");
    return 0;
}

void TCaExpandedItem::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    std::string key;
    // The attribute is mandatory: without CPID the read stops with an exception instead of
    // producing a record with no key.
    if (!Attributes.TryGetValue("CPID", key))
        throw kvld::Exception("read AcompTypeExpand Attribute error");
    FObjectKey = key;
}

// ---- TCaExpandedItemList ------------------------------------------------------------------

TCaExpandedItem* TCaExpandedItemList::Append(std::string_view ObjectKey, std::string_view CaptionKey)
{
    // The holder frees the record if a step before release throws.
    auto record = kvld::MakeObject<TCaExpandedItem>();
    record->SetOwner(this);
    record->SetObjectKey(ObjectKey);
    record->SetCaptionKey(CaptionKey);
    Add(record.get());
    return record.release();
}

TCaExpandedItem* TCaExpandedItemList::FindOrAddByID(std::string_view ID)
{
    for (int i = 0; i < GetCount(); ++i)
        if (TCaExpandedItem* record = GetRecord(i); record && record->GetObjectKey() == ID)
            return record;
    // The new record has just an object key; FindOrAddByCaption makes the opposite kind, so the
    // two lookups build separate records for the same node. Both compare exactly, including case.
    return Append(ID, {});
}

TCaExpandedItem* TCaExpandedItemList::FindOrAddByCaption(std::string_view Caption)
{
    for (int i = 0; i < GetCount(); ++i)
        if (TCaExpandedItem* record = GetRecord(i); record && record->GetCaptionKey() == Caption)
            return record;
    return Append({}, Caption);
}

int TCaExpandedItemList::SaveToStream(kvld::TStream* Stream)
{
    WriteText(Stream, "<CPTEList>");
    for (int i = 0; i < GetCount(); ++i)
        WriteChild(Stream, GetRecord(i), "CPExpand");
    WriteText(Stream, "</CPTEList>");
    return 0;
}

void TCaExpandedItemList::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int&, TObject*& Child)
{
    if (!kvld::SameText(Name, "CPExpand"))
        return;
    auto record = kvld::MakeObject<TCaExpandedItem>();
    record->SetOwner(this);
    TObject* none = nullptr;
    // Attributes are read before Add, so a failing element never enters the list and its record is
    // freed by the holder.
    record->StartElement({}, Attributes, none);
    Add(record.get());
    Child = record.release();
}

int TCaExpandedItemList::EndElement(std::string_view Name, int& Action)
{
    // Both the list's own end tag and that of a record ask the reader to pop; other end tags leave
    // Action untouched.
    if (kvld::SameText(Name, "CPTEList") || kvld::SameText(Name, "CPExpand"))
        Action = saxActionPop;
    return saxContinue;
}

// ---- TCaComponentExpandItem ---------------------------------------------------------------

void TCaComponentExpandItem::AddGroup(std::string_view Name, bool Expanded)
{
    // The names and states are parallel vectors: index i in one belongs to index i in the other,
    // so both must grow together.
    FGroupNames.emplace_back(Name);
    FGroupExpanded.push_back(Expanded ? 1 : 0);
}

bool TCaComponentExpandItem::IsGroupExpanded(std::string_view Name) const
{
    for (std::size_t i = 0; i < FGroupNames.size(); ++i)
        if (kvld::SameText(FGroupNames[i], Name))
            return FGroupExpanded[i] != 0;
    // A group that was never added counts as expanded.
    return true;
}

void TCaComponentExpandItem::SetGroupExpanded(std::string_view Name, bool Expanded)
{
    // Changes the first group of that name, ignoring case, which is also the one IsGroupExpanded
    // reads. An unknown name is ignored, not added, so it goes on reading as expanded.
    for (std::size_t i = 0; i < FGroupNames.size(); ++i)
        if (kvld::SameText(FGroupNames[i], Name)) {
            FGroupExpanded[i] = Expanded ? 1 : 0;
            return;
        }
}

// ---- TCaComponentExpandItemList -----------------------------------------------------------

TCaComponentExpandItem* TCaComponentExpandItemList::FindOrAdd(std::string_view Key)
{
    for (int i = 0; i < GetCount(); ++i)
        if (auto* item = dynamic_cast<TCaComponentExpandItem*>(GetItem(i)); item && item->GetComponentKey() == Key)
            return item;
    return AddNew(Key);
}

// Appends without looking for the key; FindOrAdd does that check first and would return the
// earlier of two items with equal keys.
TCaComponentExpandItem* TCaComponentExpandItemList::AddNew(std::string_view Key)
{
    auto item = kvld::MakeObject<TCaComponentExpandItem>();
    item->SetOwner(this);
    item->SetComponentKey(Key);
    // The default names are taken over when the item is made, so they have to be set up before the
    // first lookup creates items.
    for (int i = 0; i < FDefaultGroupNames.GetCount(); ++i)
        item->AddGroup(FDefaultGroupNames.Get(i), true);
    Add(item.get());
    return item.release();
}
