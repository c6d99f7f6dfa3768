/*
 * Holds a tree of quantity tags, each with an ID, a value, a calculated flag and a flag count. A
 * tag owns its children and keeps them ordered by ID text, which Find needs for its binary search
 * and FindOrAdd preserves by inserting at the place Find reports. Loading goes through FindOrAdd
 * as well, while GetData climbs the owners to the value set to find the data item a tag stands
 * for.
 */
#include "BusiModel/Params/unCaQtyTag.h"

#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Params/unCaQtyValueSet.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Core/kvldProps.h"

#include <algorithm>
#include <string>

namespace {

// "Owner" and "Count" have no setter here, so they can be read by name but not written.
const kvld::TPropInfo kQtyTagProps[] = {
    kvld::Prop<&TQtyTag::PropOwner>("Owner"),
    kvld::Prop<&TQtyTag::GetValue, &TQtyTag::SetValue>("Value"),
    kvld::Prop<&TQtyTag::GetCalced, &TQtyTag::SetCalced>("Calced"),
    kvld::Prop<&TQtyTag::GetCount>("Count"),
    kvld::Prop<&TQtyTag::GetFlagCount, &TQtyTag::SetFlagCount>("FlagCount"),
};

// A stored ID: decimal digits in the range of IDs; a read error otherwise.
std::uint32_t StoredID(std::string_view Text)
{
    std::uint32_t value = 0;
    if (!kvld::TryStrToUInt32(Text, value))
        throw kvld::EConvertError("'" + std::string(Text) + "' is not a valid integer value");
    return value;
}

} // namespace

KVLD_DEFINE_CLASS(TQtyTag, TCaPersistentBaseItem, kvld::NewModelObject<TQtyTag>, kQtyTagProps)

TQtyTag::~TQtyTag()
{
    // Children go while this tag is whole; a zero ID keeps the base from
    // looking for a registry entry that tags never have.
    FChildren.clear();
    FID = 0;
}

TQtyTag* TQtyTag::GetChild(int Index) const
{
    return Index >= 0 && Index < GetCount() ? FChildren[static_cast<std::size_t>(Index)].get() : nullptr;
}

TQtyTag* TQtyTag::Find(std::string_view IDText, int& Index) const
{
    // The order is that of text, not of numbers: "10", "25", "9". A search for "3" meets "25"
    // (smaller), then "9" (larger), and ends with Index 2, between the two.
    int low = 0;
    int high = GetCount() - 1;
    while (low <= high) {
        const int middle = (low + high) / 2;
        const int order = kvld::CompareText(FChildren[static_cast<std::size_t>(middle)]->GetID(), IDText);
        if (order == 0) {
            Index = middle;
            return FChildren[static_cast<std::size_t>(middle)].get();
        }
        if (order < 0)
            low = middle + 1;
        else
            high = middle - 1;
    }
    // After a miss, low is the place where the ID would keep the order, which FindOrAdd uses for
    // its insertion.
    Index = low;
    return nullptr;
}

TQtyTag* TQtyTag::FindOrAdd(std::string_view IDText, bool& Created)
{
    int index = 0;
    Created = false;
    if (TQtyTag* found = Find(IDText, index))
        return found;
    auto tag = kvld::MakeObject<TQtyTag>();
    tag->SetOwner(this);
    std::uint32_t id = 0;
    if (!kvld::TryStrToUInt32(IDText, id))
        id = 0;
    tag->SetIDValue(id);
    Created = true;
    // The index is valid only while FChildren is unchanged since Find. The list keeps ownership,
    // and the caller gets a plain pointer that lasts as long as the child does.
    return FChildren.insert(FChildren.begin() + index, std::move(tag))->get();
}

void TQtyTag::DeleteChild(int Index)
{
    if (Index >= 0 && Index < GetCount())
        FChildren.erase(FChildren.begin() + Index);
}

void TQtyTag::ClearChildren() { FChildren.clear(); }

void TQtyTag::CopyFrom(const TQtyTag& Source)
{
    // The owner is not copied, as each copy belongs to its new parent.
    FID = Source.FID;
    FValue = Source.FValue;
    FCalced = Source.FCalced;
    FFlagCount = Source.FFlagCount;
    // Children are added to those already present, so the target should start without any, as the
    // new tags in this recursion do. Taking them in source order keeps them sorted.
    for (const auto& from : Source.FChildren) {
        auto tag = kvld::MakeObject<TQtyTag>();
        tag->SetOwner(this);
        tag->CopyFrom(*from);
        FChildren.push_back(std::move(tag));
    }
}

TObject* TQtyTag::GetData() const
{
    // A tag directly under the set stands for the data source itself, and its own ID is not looked
    // up.
    if (auto* set = dynamic_cast<TCaQtyValueSet*>(FOwner))
        return set->GetDataSource();
    auto* parent = dynamic_cast<TQtyTag*>(FOwner);
    if (!parent)
        return nullptr;
    // Each lower level looks up its ID in the parent's item: tag 30 under tag 12 under the top tag
    // is child 30 of child 12 of the source. A null on the way up makes the result null.
    auto* items = dynamic_cast<ICaIDItem*>(parent->GetData());
    return items ? items->FindChildByID(GetID()) : nullptr;
}

void TQtyTag::SetOwner(TObject* Owner)
{
    RecordOwner(Owner);
    FRoot = nullptr;
}

int TQtyTag::SaveToStream(kvld::TStream* Stream)
{
    std::string element = "<QT";
    AppendAttr(element, "ID", GetID());
    AppendAttr(element, "C", XmlBoolToStr(FCalced));
    AppendAttr(element, "V", XmlFloatToStr(FValue));
    AppendAttr(element, "FC", XmlIntToStr(FFlagCount));
    element += '>';
    WriteText(Stream, element);
    // Children write themselves the same way, so the nesting of the elements mirrors the tree.
    for (const auto& child : FChildren)
        WriteChild(Stream, child.get(), "QT");
    WriteText(Stream, "</QT>");
    return 0;
}

void TQtyTag::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    // Everything is read into locals first, so an ID that raises an error leaves the tag with its
    // former state.
    const std::uint32_t id = StoredID(Attributes.GetValueFromName("ID"));
    const bool calced = XmlStrToBool(Attributes.GetValueFromName("C"));
    const double value = XmlStrToFloat(Attributes.GetValueOr("V", ""));
    const std::int32_t flagCount = kvld::StrToInt(Attributes.GetValueFromName("FC"));
    FID = id;
    FCalced = calced;
    FValue = value;
    FFlagCount = flagCount;
}

int TQtyTag::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child)
{
    // An empty name means that the attributes are those of this tag, not of a child.
    if (Name.empty()) {
        ReadAttributes(Attributes);
        return saxContinue;
    }
    if (!kvld::SameText(Name, "QT"))
        return -1;
    const std::string id = Attributes.GetValueFromName("ID");
    // Called only for its error: a malformed ID must raise before FindOrAdd can put a new tag into
    // the tree.
    StoredID(id);
    bool created = false;
    // A second "QT" with the same ID reuses the existing child and overwrites its values, so no ID
    // is entered twice.
    TQtyTag* tag = FindOrAdd(id, created);
    tag->ReadAttributes(Attributes);
    Child = tag;
    return saxContinue;
}

// Tags are stored only as elements of a stream, so both file methods do nothing and answer -1.
int TQtyTag::SaveToFile(std::string_view) { return -1; }

int TQtyTag::LoadFromFile(std::string_view) { return -1; }
