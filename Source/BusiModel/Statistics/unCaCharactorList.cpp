/*
 * Stores the characteristics of a bill item, renders them as text, and saves and reads them as
 * XML. The list owns its entries and checks their type on the way in. Reading starts with the
 * CHARACTORLIST element, which fills the names; each CHA element then builds an entry, has it read
 * its own attributes and appends it. SetOwner must come before reading, because the spelling of
 * the names depends on the project's file version, which is reached through the owner.
 */
#include "BusiModel/Statistics/unCaCharactorList.h"

#include "BusiModel/Foundation/kvldItemRoutines.h"
#include "BusiModel/Foundation/kvldListEntryCheck.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldProps.h"

#include <memory>

namespace {

// IsModify and NameContent have no setter and can only be read as properties. Content goes through
// SetContent, so writing the property also marks the entry as modified.
const kvld::TPropInfo kCharactorItemProps[] = {
    kvld::Prop<&TCaCharactorItem::GetContent, &TCaCharactorItem::SetContent>("Content"),
    kvld::Prop<&TCaCharactorItem::GetIsModify>("IsModify"),
    kvld::Prop<&TCaCharactorItem::GetContentList, &TCaCharactorItem::SetContentList>("ContentList"),
    kvld::Prop<&TCaCharactorItem::GetNameContent>("NameContent"),
};

const kvld::TPropInfo kCharactorListProps[] = {
    kvld::Prop<&TCaCharactorList::GetCharactorName, &TCaCharactorList::SetCharactorName>("CharactorName"),
};

// Files up to this version spell the names as one text with escaped line breaks.
constexpr std::string_view kLastLineBreakNamesVersion = "1.00.0001";

std::string ReplaceAll(std::string Text, std::string_view From, std::string_view To)
{
    // The search resumes behind the inserted text, so a replacement is never searched again. From
    // must not be empty, since an empty pattern matches at every position and the loop would not
    // end.
    for (std::size_t pos = Text.find(From); pos != std::string::npos; pos = Text.find(From, pos + To.size()))
        Text.replace(pos, From.size(), To);
    return Text;
}

} // namespace

KVLD_DEFINE_CLASS(TCaCharactorItem, TCaBaseItemNotify, kvld::NewModelObject<TCaCharactorItem>, kCharactorItemProps)
KVLD_DEFINE_CLASS(TCaCharactorList, TCaPersistentBaseItem, kvld::NewModelObject<TCaCharactorList>,
                  kCharactorListProps)

// ---- TCaCharactorItem -------------------------------------------------------

void TCaCharactorItem::SetContent(std::string_view Value)
{
    FContent = Value;
    // Set on every call, even when the text stays the same. Code that must not raise the flag
    // writes FContent directly, as Assign and StartElement do.
    FIsModify = true;
}

void TCaCharactorItem::SetContentList(TStringList* Value)
{
    if (!Value) {
        FContentList.Clear();
        return;
    }
    // GetContentList hands out a pointer to this very list, so a caller may pass it back; copying
    // it onto itself is skipped.
    if (Value != &FContentList)
        FContentList.Assign(*Value);
}

std::string TCaCharactorItem::GetNameContent() const
{
    if (FContent.empty())
        return {};
    // Name "Grade" with content "C30" gives "Grade:C30".
    return GetName() + ":" + FContent.str();
}

void TCaCharactorItem::Assign(TObject* Source)
{
    auto* source = dynamic_cast<TCaCharactorItem*>(Source);
    if (!source || source == this)
        return;
    FName = source->FName.view();
    // Written to the field instead of through SetContent, so that the copy takes over the source's
    // IsModify and an untouched entry stays untouched.
    FContent = source->FContent.view();
    FIsModify = source->FIsModify;
    FContentList.Assign(source->FContentList);
}

bool TCaCharactorItem::Equals(TObject* Other)
{
    auto* other = dynamic_cast<TCaCharactorItem*>(Other);
    return other && other->FName == FName && other->FContent == FContent && other->FContentList.Equals(FContentList);
}

int TCaCharactorItem::SaveToStream(kvld::TStream* Stream)
{
    std::string text = "<CHA";
    AppendAttr(text, "NM", GetName());
    AppendAttr(text, "CT", FContent.view());
    AppendAttr(text, "CTL", FContentList.GetCommaText());
    AppendAttr(text, "IM", XmlBoolToStr(FIsModify));
    WriteText(Stream, text + "></CHA>");
    return 0;
}

int TCaCharactorItem::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*&)
{
    // The list passes an empty name when it has already matched the element itself.
    if (Name.empty() || kvld::SameText(Name, "CHA")) {
        SetName(Attributes.GetValueFromName("NM"));
        // Read as stored: taking the content from the file is no modification.
        FContent = Attributes.GetValueFromName("CT");
        FContentList.SetCommaText(Attributes.GetValueFromName("CTL"));
        FIsModify = XmlStrToBool(Attributes.GetValueOr("IM", "F"));
    }
    return saxContinue;
}

// ---- TCaCharactorList -------------------------------------------------------

TCaCharactorList::~TCaCharactorList()
{
    // The entries leave while the list is still whole.
    FItems.Clear();
}

void TCaCharactorList::SetOwner(TObject* Owner)
{
    RecordOwner(Owner);
    FRoot = nullptr;
}

int TCaCharactorList::Add(TObject* Item)
{
    if (!dynamic_cast<TCaCharactorItem*>(Item))
        return -1;
    // Runs before the list is changed, so an entry that fails the check is not added.
    kvld::CheckNewEntry(*this, Item);
    return FItems.Add(Item);
}

void TCaCharactorList::Insert(int Index, TObject* Item)
{
    if (!dynamic_cast<TCaCharactorItem*>(Item))
        return;
    kvld::CheckNewEntry(*this, Item);
    // With three entries, indexes 0 to 3 insert at that place, while -1 or 4 append.
    if (Index < 0 || Index > GetCount())
        FItems.Add(Item);
    else
        FItems.Insert(Index, Item);
}

void TCaCharactorList::Delete(int Index) { FItems.Delete(Index); }

int TCaCharactorList::Remove(TObject* Item)
{
    if (!dynamic_cast<TCaCharactorItem*>(Item))
        return -1;
    return FItems.Remove(Item);
}

TObject* TCaCharactorList::Extract(TObject* Item)
{
    // On success the caller takes over ownership, as the item is no longer freed with the list.
    if (!dynamic_cast<TCaCharactorItem*>(Item))
        return nullptr;
    return FItems.Extract(Item);
}

void TCaCharactorList::Move(int CurIndex, int NewIndex) { FItems.Move(CurIndex, NewIndex); }

void TCaCharactorList::Clear() { FItems.Clear(); }

TCaCharactorItem* TCaCharactorList::GetCharactor(int Index) const
{
    return dynamic_cast<TCaCharactorItem*>(GetItem(Index));
}

TCaCharactorItem* TCaCharactorList::AddCharactor(std::string_view Name)
{
    if (Name.empty())
        return nullptr;
    auto item = kvld::MakeObject<TCaCharactorItem>();
    item->SetName(Name);
    // The local pointer keeps ownership until Add has returned, so the entry is freed if adding
    // throws. After that the list owns it, and release() prevents a second free.
    Add(item.get());
    return item.release();
}

std::string TCaCharactorList::GetNumberedText(std::string_view Separator) const
{
    std::string text;
    int number = 0;
    for (TObject* entry : FItems) {
        auto* item = dynamic_cast<TCaCharactorItem*>(entry);
        if (!item || !item->HasContent())
            continue;
        // Tested before the number is raised, so the separator stands only between entries. With
        // "//", the entries Grade (C30), Colour (no content) and Size (200) give
        // "1.Grade:C30//2.Size:200".
        if (number > 0)
            text += Separator;
        text += std::to_string(++number) + "." + item->GetNameContent();
    }
    return text;
}

std::string TCaCharactorList::GetNameValueText() const
{
    std::string text;
    for (TObject* entry : FItems) {
        auto* item = dynamic_cast<TCaCharactorItem*>(entry);
        if (!item || !item->HasContent())
            continue;
        // An entry adds at least its "=", so a text that is still empty means none was written
        // yet. Grade (C30) and Size (200) give "Grade=C30;Size=200".
        if (!text.empty())
            text += ';';
        text += item->GetName() + "=" + item->GetContent();
    }
    return text;
}

void TCaCharactorList::Assign(TObject* Source)
{
    auto* source = dynamic_cast<TCaCharactorList*>(Source);
    // Assigning a list to itself would free the entries it copies from.
    if (!source || source == this)
        return;
    FNames.Assign(source->FNames);
    // Frees the former entries, so pointers to them obtained earlier are no longer valid.
    Clear();
    for (TObject* entry : source->FItems) {
        auto copy = kvld::MakeObject<TCaCharactorItem>();
        copy->Assign(entry);
        Add(copy.get());
        copy.release();
    }
}

bool TCaCharactorList::Equals(TObject* Other)
{
    auto* other = dynamic_cast<TCaCharactorList*>(Other);
    // Equal counts as well: otherwise a list would equal any longer list that
    // starts with its entries.
    if (!other || !other->FNames.Equals(FNames) || other->GetCount() != GetCount())
        return false;
    // Order counts: the same entries in another sequence are not equal.
    for (int i = 0; i < GetCount(); ++i) {
        auto* item = GetCharactor(i);
        if (!item || !item->Equals(other->GetItem(i)))
            return false;
    }
    return true;
}

int TCaCharactorList::SaveToStream(kvld::TStream* Stream)
{
    std::string head = "<CHARACTORLIST";
    AppendAttr(head, "CNA", FNames.GetCommaText());
    WriteText(Stream, head + ">");
    for (TObject* entry : FItems)
        WriteChild(Stream, entry, {});
    WriteText(Stream, "</CHARACTORLIST>");
    return 0;
}

void TCaCharactorList::ReadNames(std::string_view Text)
{
    // The limit itself belongs to the old spelling: "1.00.0001" compares as equal and goes on to
    // the line-break form, while "1.00.0002" is read as comma text.
    if (kvld::CompareText(GetProjectFileVersion(this), kLastLineBreakNamesVersion) > 0) {
        FNames.SetCommaText(Text);
        return;
    }
    if (Text.empty())
        return;
    // Turns "Grade#CR#LFSize" into two lines, which SetText then splits into the names Grade and
    // Size.
    FNames.SetText(ReplaceAll(ReplaceAll(std::string(Text), "#CR", "\r"), "#LF", "\n"));
}

int TCaCharactorList::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child)
{
    if (Name.empty() || kvld::SameText(Name, "CHARACTORLIST")) {
        ReadNames(Attributes.GetValueFromName("CNA"));
    } else if (kvld::SameText(Name, "CHA")) {
        // Appended only once its attributes were read, so that a failed read
        // leaves nothing behind.
        auto item = kvld::MakeObject<TCaCharactorItem>();
        TObject* none = nullptr;
        // The entry accepts the empty name as its own element. It has no children, so the extra
        // argument only fills the reference parameter and stays nullptr.
        item->StartElement({}, Attributes, none);
        Add(item.get());
        // The list already owns the entry here; Child only tells the caller which object the
        // element produced.
        Child = item.release();
    }
    return saxContinue;
}
