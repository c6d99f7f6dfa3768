/*
 * Keeps small tables of text values: a file holds record sets, and a record set holds its field
 * definitions apart from its records, whose values match the fields by position. Two persistent
 * forms exist side by side. The XML node form names elements and attributes after the sets and
 * fields, so fields must be loaded before records. The stream form uses fixed tags with short
 * attribute codes and is read back through the SAX callbacks, each object creating its own
 * children. A record finds its fields through its owner, so the owner has to be set before a
 * record is loaded from a node or addressed by field name.
 */
#include "BusiModel/Foundation/unCaStbRecord.h"

#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "Library/Files/kvldFileFunc.h"
#include "Library/Xml/kvldXmlNode.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Library/Xml/unCaXmlNodeAttr.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldCommaText.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Core/kvldProps.h"

#include <algorithm>

namespace {

// Field names an inverted record set must have: one column holds property names, the other their
// values.
constexpr const char* kPropName = "PropName";
constexpr const char* kValue = "Value";
// Names used by the XML node form only; the stream form has its own two-letter codes, so changing
// one form leaves the other readable.
constexpr const char* kCaption = "CAPTION";
constexpr const char* kVisible = "VISIBLE";
constexpr const char* kInverted = "INVERTED";
constexpr const char* kFieldList = "FIELD";
constexpr const char* kDataList = "DATA";
constexpr const char* kFieldName = "NAME";
constexpr const char* kUnique = "UNIQUE";
constexpr const char* kNull = "NULL";
// Element names for the entries of the FIELD and DATA lists. They are only written: loading takes
// whatever children the lists have without checking their names.
constexpr const char* kFieldElement = "字段";
constexpr const char* kRecordElement = "数据";

// Empty after trimming blanks and control characters.
bool IsBlankText(std::string_view Text)
{
    // The cast to unsigned char matters: bytes of multi-byte characters are 0x80 and above and
    // would be negative where char is signed, making Chinese text count as blank. Empty text is
    // blank too.
    return std::all_of(Text.begin(), Text.end(), [](char C) { return static_cast<unsigned char>(C) <= ' '; });
}

void AppendAttr(std::string& Text, std::string_view Code, std::string_view Value) { AppendXmlAttr(Text, Code, Value); }

void WriteStream(kvld::TStream* Stream, std::string_view Text) { WriteXmlText(Stream, Text, XmlOutputEncoding()); }

const kvld::TPropInfo kFieldProps[] = {
    kvld::Prop<&TCaStbField::GetName, &TCaStbField::SetName>("Name"),
    kvld::Prop<&TCaStbField::GetUnique, &TCaStbField::SetUnique>("Unique"),
    kvld::Prop<&TCaStbField::GetNull, &TCaStbField::SetNull>("Null"),
};

const kvld::TPropInfo kRecordSetProps[] = {
    kvld::Prop<&TCaStbRecordSet::GetName, &TCaStbRecordSet::SetName>("Name"),
    kvld::Prop<&TCaStbRecordSet::GetCaption, &TCaStbRecordSet::SetCaption>("Caption"),
    kvld::Prop<&TCaStbRecordSet::GetVisible, &TCaStbRecordSet::SetVisible>("Visible"),
    kvld::Prop<&TCaStbRecordSet::GetInverted, &TCaStbRecordSet::SetInverted>("Inverted"),
};

const kvld::TPropInfo kFileProps[] = {
    kvld::Prop<&TCaStbFile::GetName, &TCaStbFile::SetName>("Name"),
    kvld::Prop<&TCaStbFile::GetFileName, &TCaStbFile::SetFileName>("FileName"),
};

} // namespace

// TCaStbRecord gets an empty property table because its property names are the field names of its
// set, resolved at run time in its own GetProp and SetProp.
KVLD_DEFINE_CLASS(TCaStbField, TBaseItem, kvld::NewOnHeap<TCaStbField>, kFieldProps)
KVLD_DEFINE_CLASS(TCaStbRecord, TBaseItem, kvld::NewOnHeap<TCaStbRecord>, {})
KVLD_DEFINE_CLASS(TCaStbRecordSet, TBaseItem, kvld::NewOnHeap<TCaStbRecordSet>, kRecordSetProps)
KVLD_DEFINE_CLASS(TCaStbFile, TBaseItem, kvld::NewOnHeap<TCaStbFile>, kFileProps)

// ---- shared persistence ---------------------------------------------------

namespace kvld::detail {

bool TStbItem::Equals(TObject*) { throw kvld::Exception(std::string(ClassName()) + ".Equals方法未实现!"); }

// Continues a start tag that the caller has already opened: WriteStreamChild writes "<STBFIELD",
// this adds the attributes and ">", and then come the children. Called on its own it yields no
// opening or closing tag.
int TStbItem::SaveToStream(kvld::TStream* Stream)
{
    try {
        WriteStream(Stream, StreamAttributes() + ">");
    } catch (const std::exception&) {
        throw kvld::EWriteError(std::string(ClassName()) + ": Write Attribute Error!");
    }
    // Outside the try block, so that a failure in a child keeps the message chosen by
    // WriteStreamChild instead of being reported as an attribute error.
    WriteStreamContent(Stream);
    return 0;
}

// Serves two purposes, told apart by Name. An empty name means the attributes belong to this
// object itself, which is how CreateStreamChild initialises a new child from its start tag; any
// other name is an element found inside this object.
int TStbItem::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child)
{
    if (Name.empty())
        ReadStreamAttributes(Attributes);
    else
        CreateStreamChild(Name, Attributes, Child);
    return saxContinue;
}

int TStbItem::EndElement(std::string_view Name, int& Action)
{
    // Only the object's own end tag pops it. End tags of other names, such as those of nested
    // elements for which no child was made, leave it in place.
    if (kvld::SameText(Name, StreamElementName()))
        Action = saxActionPop;
    return saxContinue;
}

// Child writes the rest of the start tag, so the opening piece must stay without ">". Whatever
// standard exception occurs between the first and last write is replaced by an EWriteError
// carrying Message.
void TStbItem::WriteStreamChild(kvld::TStream* Stream, TStbItem* Child, const char* Name, const std::string& Message)
{
    try {
        WriteStream(Stream, std::string("<") + Name);
        Child->SaveToStream(Stream);
        WriteStream(Stream, std::string("</") + Name + ">");
    } catch (const std::exception&) {
        throw kvld::EWriteError(Message);
    }
}

} // namespace kvld::detail

// ---- TCaStbField ----------------------------------------------------------

void TCaStbField::Assign(TObject* Source)
{
    // The base part is assigned for any source; the field data is copied only when the source is a
    // field as well.
    TBaseItem::Assign(Source);
    if (auto* field = dynamic_cast<TCaStbField*>(Source)) {
        FName = field->FName;
        FUnique = field->FUnique;
        FNull = field->FNull;
    }
}

int TCaStbField::LoadFromXmlNode(kvld::TXmlNode* Node)
{
    ReadXmlNodeAttrText(Node, kFieldName, FName);
    ReadXmlNodeAttrBool(Node, kUnique, FUnique);
    ReadXmlNodeAttrBool(Node, kNull, FNull);
    return 0;
}

int TCaStbField::SaveToXmlNode(kvld::TXmlNode* Parent)
{
    if (!Parent)
        return -1;
    // Adds its own element below Parent, as record and record set do; TCaStbFile differs and
    // writes straight into the node it is given.
    kvld::TXmlNode node = Parent->AddChild(kFieldElement);
    WriteXmlNodeAttrText(&node, kFieldName, FName);
    WriteXmlNodeAttrBool(&node, kUnique, FUnique);
    WriteXmlNodeAttrBool(&node, kNull, FNull);
    return 0;
}

std::string TCaStbField::StreamAttributes()
{
    // The codes have meaning only within one class: FN is the field name here but the file name in
    // TCaStbFile. They must agree with ReadStreamAttributes.
    std::string text;
    AppendAttr(text, "FN", FName);
    AppendAttr(text, "UQ", XmlBoolToStr(FUnique));
    AppendAttr(text, "NL", XmlBoolToStr(FNull));
    return text;
}

void TCaStbField::ReadStreamAttributes(const TCaSAXAttributes& Attributes)
{
    FName = Attributes.GetValueFromName("FN");
    FUnique = XmlStrToBool(Attributes.GetValueFromName("UQ"));
    FNull = XmlStrToBool(Attributes.GetValueFromName("NL"));
}

// ---- TCaStbRecord ---------------------------------------------------------

TCaStbRecordSet* TCaStbRecord::GetRecordSet() const { return dynamic_cast<TCaStbRecordSet*>(GetOwner()); }

// Answers the index of the new value. Empty text is not stored and answers -1, so the next value
// added takes that position.
int TCaStbRecord::AddValue(std::string_view Text)
{
    if (Text.empty())
        return -1;
    FValues.emplace_back(Text);
    return GetValueCount() - 1;
}

// An index outside the stored values, -1 included, gives empty text. Lookups of unknown fields and
// records shorter than the field list rely on this.
std::string TCaStbRecord::GetValue(int Index) const
{
    return Index >= 0 && Index < GetValueCount() ? FValues[static_cast<std::size_t>(Index)] : std::string();
}

void TCaStbRecord::SetValue(int Index, std::string_view Text)
{
    if (Index >= 0 && Index < GetValueCount())
        FValues[static_cast<std::size_t>(Index)] = Text;
}

// Storing at index 3 in a record with two values grows it to four, leaving index 2 empty.
void TCaStbRecord::StoreValue(int Index, std::string_view Text)
{
    // A record made in code may hold fewer values than its set has fields;
    // storing into such a field must not be lost.
    if (Index >= GetValueCount())
        FValues.resize(static_cast<std::size_t>(Index) + 1);
    // A negative index causes no growth above and is ignored by SetValue.
    SetValue(Index, Text);
}

// A record with no values at all also counts as blank, which lets Purge remove it.
bool TCaStbRecord::IsBlank() const { return std::all_of(FValues.begin(), FValues.end(), IsBlankText); }

// Complete means that each field not marked Null has a non-blank value. Fields beyond the stored
// values read as empty, so a short record is incomplete when one of them is required.
bool TCaStbRecord::IsComplete() const
{
    const TCaStbRecordSet* set = GetRecordSet();
    // Without a record set there are no fields to demand anything.
    if (!set)
        return true;
    for (int i = 0; i < set->GetFieldCount(); ++i)
        if (!set->GetField(i)->GetNull() && IsBlankText(GetValue(i)))
            return false;
    return true;
}

int TCaStbRecord::GetProp(std::string_view Name, kvld::TVariant& Value)
{
    const TCaStbRecordSet* set = GetRecordSet();
    const int index = set ? set->IndexOfField(Name) : -1;
    // Value is assigned even when the field is unknown: index -1 reads as empty text, and the
    // caller learns of the failure from the result -1.
    Value = kvld::TVariant(GetValue(index));
    return index < 0 ? -1 : 0;
}

// Sets a value by field name, subject to the field's Unique and Null flags. All checks come before
// the store, so a result of -1 leaves the record unchanged.
int TCaStbRecord::SetProp(std::string_view Name, const kvld::TVariant& Value)
{
    const std::string text = VariantToText(Value);
    TCaStbRecordSet* set = GetRecordSet();
    const int index = set ? set->IndexOfField(Name) : -1;
    if (index < 0)
        return -1;
    const TCaStbField* field = set->GetField(index);
    // Uniqueness ignores case: with "Ab" in another record, "AB" is refused. The record itself is
    // skipped so that it can be given its present value again. Empty text is compared as well, so
    // it collides with a record that has no value in this field.
    if (field->GetUnique())
        for (int i = 0; i < set->GetRecordCount(); ++i) {
            const TCaStbRecord* other = set->GetRecord(i);
            if (other != this && kvld::SameText(other->GetValue(index), text))
                return -1;
        }
    // Null set means the field may be blank; otherwise text of blanks only is refused like empty
    // text.
    if (!field->GetNull() && IsBlankText(text))
        return -1;
    StoreValue(index, text);
    return 0;
}

void TCaStbRecord::Assign(TObject* Source)
{
    TBaseItem::Assign(Source);
    // Values are copied by position and without looking at fields, so they keep their meaning only
    // if both sets list their fields in the same order.
    if (auto* record = dynamic_cast<TCaStbRecord*>(Source))
        FValues = record->FValues;
}

int TCaStbRecord::LoadFromXmlNode(kvld::TXmlNode* Node)
{
    FValues.clear();
    const TCaStbRecordSet* set = GetRecordSet();
    // The field names of the owner are the attribute names to look for, so nothing can be read
    // without it.
    if (!set)
        return -1;
    for (int i = 0; i < set->GetFieldCount(); ++i) {
        std::string value;
        // Each field must be present as an attribute. On the first one missing the load fails, and
        // the values read so far stay in the record.
        if (ReadXmlNodeAttrText(Node, set->GetField(i)->GetName(), value) != 0)
            return -1;
        FValues.push_back(std::move(value));
    }
    return 0;
}

int TCaStbRecord::SaveToXmlNode(kvld::TXmlNode* Parent)
{
    if (!Parent)
        return -1;
    kvld::TXmlNode node = Parent->AddChild(kRecordElement);
    // Every field gets its attribute, also when the record holds fewer values:
    // reading requires all of them.
    if (const TCaStbRecordSet* set = GetRecordSet())
        for (int i = 0; i < set->GetFieldCount(); ++i)
            WriteXmlNodeAttrText(&node, set->GetField(i)->GetName(), GetValue(i));
    return 0;
}

std::string TCaStbRecord::StreamAttributes()
{
    std::string text;
    // All values travel in one attribute as comma text, in field order and without names; this is
    // why a record can be read from a stream before its fields exist.
    AppendAttr(text, "VL", kvld::JoinCommaText(FValues));
    return text;
}

void TCaStbRecord::ReadStreamAttributes(const TCaSAXAttributes& Attributes)
{
    FValues = kvld::SplitCommaText(Attributes.GetValueFromName("VL"));
}

// ---- TCaStbRecordSet ------------------------------------------------------

TCaStbRecord* TCaStbRecordSet::GetRecord(int Index) const { return static_cast<TCaStbRecord*>(GetItem(Index)); }

// Takes ownership and makes the set the field's owner. Values already held by records are not
// moved, so appending keeps existing positions valid.
int TCaStbRecordSet::AddField(std::unique_ptr<TCaStbField> Field)
{
    Field->SetOwner(this);
    FFields.push_back(std::move(Field));
    return GetFieldCount() - 1;
}

TCaStbField* TCaStbRecordSet::GetField(int Index) const
{
    return Index >= 0 && Index < GetFieldCount() ? FFields[static_cast<std::size_t>(Index)].get() : nullptr;
}

TCaStbField* TCaStbRecordSet::FindField(std::string_view Name) const { return GetField(IndexOfField(Name)); }

// Compares without regard to case; when names repeat, the first field wins. The answer is also the
// index of the field's value in each record.
int TCaStbRecordSet::IndexOfField(std::string_view Name) const
{
    for (int i = 0; i < GetFieldCount(); ++i)
        if (kvld::SameText(FFields[static_cast<std::size_t>(i)]->GetName(), Name))
            return i;
    return -1;
}

// Deletes records that are blank or lack a required value and answers how many remain. A blank
// record goes even if every field may be Null.
int TCaStbRecordSet::Purge()
{
    // Runs from the end because a deletion shifts the records behind it; going upwards would skip
    // the one after each deleted record.
    for (int i = GetRecordCount() - 1; i >= 0; --i) {
        const TCaStbRecord* record = GetRecord(i);
        if (record->IsBlank() || !record->IsComplete())
            Delete(i);
    }
    return GetRecordCount();
}

// Requires First to be below Second, as SortByField guarantees.
void TCaStbRecordSet::SwapRecords(int First, int Second)
{
    Move(Second, First);
    // The first move pushed the old First record up by one place. For A B C D with First 0 and
    // Second 2: moving 2 to 0 gives C A B D, then moving 1 to 2 gives C B A D.
    Move(First + 1, Second);
}

// Sorts ascending by exchanging records in place. For 10, 9, 2 the first pass gives 9, 10, 2 and
// then 2, 10, 9; the second gives 2, 9, 10. Records with equal values may change their relative
// order. An unknown field makes all values compare as empty, so the order stays and the result is
// still 1.
int TCaStbRecordSet::SortByField(std::string_view Name)
{
    const int field = IndexOfField(Name);
    auto greater = [field](const TCaStbRecord* A, const TCaStbRecord* B) {
        const std::string x = A->GetValue(field);
        const std::string y = B->GetValue(field);
        double dx = 0, dy = 0;
        // Numbers are compared as numbers only if both texts convert, so "9" sorts before "10";
        // otherwise the pair is compared as text.
        if (kvld::TryStrToFloat(x, dx) && kvld::TryStrToFloat(y, dy))
            return dx > dy;
        return kvld::CompareText(x, y) > 0;
    };
    const int count = GetRecordCount();
    for (int i = 0; i + 1 < count; ++i)
        for (int j = i + 1; j < count; ++j)
            if (greater(GetRecord(i), GetRecord(j)))
                SwapRecords(i, j);
    return 1;
}

// An inverted set treats each record as one property: a record with PropName "Width" and Value "3"
// makes GetProp("width") answer "3". Otherwise the names are those of the set's published
// properties.
int TCaStbRecordSet::GetProp(std::string_view Name, kvld::TVariant& Value)
{
    if (!FInverted)
        return TBaseItem::GetProp(Name, Value);
    // Cleared first, so that each failing path below leaves empty text rather than the caller's
    // old value.
    Value = kvld::TVariant(std::string());
    const int nameField = IndexOfField(kPropName);
    const int valueField = IndexOfField(kValue);
    if (nameField < 0 || valueField < 0)
        return -1;
    for (int i = 0; i < GetRecordCount(); ++i)
        if (const TCaStbRecord* record = GetRecord(i); kvld::SameText(record->GetValue(nameField), Name)) {
            Value = kvld::TVariant(record->GetValue(valueField));
            return 0;
        }
    return -1;
}

// Changes the Value column of the first record whose PropName matches; a name not found answers -1
// and adds no record.
int TCaStbRecordSet::SetProp(std::string_view Name, const kvld::TVariant& Value)
{
    if (!FInverted)
        return TBaseItem::SetProp(Name, Value);
    const int nameField = IndexOfField(kPropName);
    const int valueField = IndexOfField(kValue);
    if (nameField < 0 || valueField < 0)
        return -1;
    for (int i = 0; i < GetRecordCount(); ++i)
        if (TCaStbRecord* record = GetRecord(i); kvld::SameText(record->GetValue(nameField), Name)) {
            // Stores directly, without the Unique and Null checks of TCaStbRecord::SetProp, and
            // extends a record that has no value in this column yet.
            record->StoreValue(valueField, VariantToText(Value));
            return 0;
        }
    return -1;
}

void TCaStbRecordSet::Assign(TObject* Source)
{
    auto* set = dynamic_cast<TCaStbRecordSet*>(Source);
    // Must come before any change: copying a set onto itself would clear the fields and records it
    // is about to read.
    if (set == this)
        return;
    TBaseItem::Assign(Source);
    if (!set)
        return;
    FName = set->FName;
    FCaption = set->FCaption;
    FVisible = set->FVisible;
    FInverted = set->FInverted;
    FFields.clear();
    for (const auto& field : set->FFields) {
        auto copy = std::make_unique<TCaStbField>();
        copy->Assign(field.get());
        AddField(std::move(copy));
    }
    Clear();
    for (int i = 0; i < set->GetRecordCount(); ++i) {
        auto copy = std::make_unique<TCaStbRecord>();
        copy->SetOwner(this);
        // The copies are deep: each record and field is a new object, so later changes in either
        // set do not reach the other.
        copy->Assign(set->GetRecord(i));
        // The pointer is released only after Add has returned; should Add throw, copy still frees
        // the record.
        Add(copy.get());
        copy.release(); // placed: its parent owns it
    }
}

int TCaStbRecordSet::LoadFromXmlNode(kvld::TXmlNode* Node)
{
    if (!Node || Node->IsNull())
        return -1;
    std::string caption;
    // The caption and both lists are checked before any member changes, so a node failing these
    // checks leaves the set as it was.
    if (ReadXmlNodeAttrText(Node, kCaption, caption) != 0)
        return -1;
    kvld::TXmlNode fields = FindChildNode(Node, kFieldList);
    kvld::TXmlNode records = FindChildNode(Node, kDataList);
    if (fields.IsNull() || records.IsNull())
        return -1;
    // The element name itself is the set's name, and SaveToXmlNode uses it again as such, so it
    // has to be a valid XML name.
    FName = Node->Name();
    FCaption = caption;
    // The results are not checked: unlike the caption, a missing flag does not make the load fail.
    ReadXmlNodeAttrBool(Node, kVisible, FVisible);
    ReadXmlNodeAttrBool(Node, kInverted, FInverted);
    FFields.clear();
    for (kvld::TXmlNode child : fields.Children()) {
        auto field = std::make_unique<TCaStbField>();
        field->SetOwner(this);
        field->LoadFromXmlNode(&child);
        AddField(std::move(field));
    }
    Clear();
    for (kvld::TXmlNode child : records.Children()) {
        auto record = std::make_unique<TCaStbRecord>();
        // The owner must be set, and the fields above loaded, before the record reads its node,
        // since it asks the set for the attribute names.
        record->SetOwner(this);
        // One unreadable record ends the load. By then the old content is gone, and the records
        // placed before it remain in the set.
        if (record->LoadFromXmlNode(&child) != 0)
            return -1;
        Add(record.get());
        record.release(); // placed: its parent owns it
    }
    return 0;
}

int TCaStbRecordSet::SaveToXmlNode(kvld::TXmlNode* Parent)
{
    if (!Parent)
        return -1;
    // Saving changes the set in memory: blank and incomplete records are deleted, not merely left
    // out of the file. Record indexes and pointers held by a caller may be invalid afterwards.
    // Writing to a stream does not do this.
    Purge();
    kvld::TXmlNode node = Parent->AddChild(FName);
    WriteXmlNodeAttrText(&node, kCaption, FCaption);
    WriteXmlNodeAttrBool(&node, kVisible, FVisible);
    WriteXmlNodeAttrBool(&node, kInverted, FInverted);
    kvld::TXmlNode fields = node.AddChild(kFieldList);
    for (const auto& field : FFields)
        field->SaveToXmlNode(&fields);
    kvld::TXmlNode records = node.AddChild(kDataList);
    for (int i = 0; i < GetRecordCount(); ++i)
        GetRecord(i)->SaveToXmlNode(&records);
    return 0;
}

std::string TCaStbRecordSet::StreamAttributes()
{
    std::string text;
    AppendAttr(text, "NM", FName);
    AppendAttr(text, "CP", FCaption);
    AppendAttr(text, "VS", XmlBoolToStr(FVisible));
    AppendAttr(text, "IV", XmlBoolToStr(FInverted));
    return text;
}

// Records go before fields here, the reverse of the node form; this works because streamed records
// carry their values by position.
void TCaStbRecordSet::WriteStreamContent(kvld::TStream* Stream)
{
    const std::string recordError = std::string(ClassName()) + ": TCaStbRecordSet Write TCaStbRecord Error!";
    for (int i = 0; i < GetRecordCount(); ++i)
        WriteStreamChild(Stream, GetRecord(i), "STBRECORD", recordError);
    const std::string fieldError = std::string(ClassName()) + ": TCaStbRecordSet Write TCaStbField Error!";
    for (const auto& field : FFields)
        WriteStreamChild(Stream, field.get(), "STBFIELD", fieldError);
}

void TCaStbRecordSet::ReadStreamAttributes(const TCaSAXAttributes& Attributes)
{
    FName = Attributes.GetValueFromName("NM");
    FCaption = Attributes.GetValueFromName("CP");
    FVisible = XmlStrToBool(Attributes.GetValueFromName("VS"));
    FInverted = XmlStrToBool(Attributes.GetValueFromName("IV"));
}

// Creates the child for a nested start tag, places it in this set, and hands it back through Child
// so that it can receive the elements inside. For other names Child stays untouched.
void TCaStbRecordSet::CreateStreamChild(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child)
{
    TObject* unused = nullptr;
    if (kvld::SameText(Name, "STBRECORD")) {
        auto owned = std::make_unique<TCaStbRecord>();
        owned->SetOwner(this);
        TCaStbRecord* record = owned.get();
        Add(owned.get());
        owned.release(); // placed: its parent owns it
        // The empty name makes the child read its own attributes from this start tag. That path
        // does not set its last argument, hence the throwaway variable.
        record->StartElement({}, Attributes, unused);
        Child = record;
    } else if (kvld::SameText(Name, "STBFIELD")) {
        auto owned = std::make_unique<TCaStbField>();
        TCaStbField* field = owned.get();
        AddField(std::move(owned));
        field->StartElement({}, Attributes, unused);
        Child = field;
    }
}

// ---- TCaStbFile -----------------------------------------------------------

TCaStbRecordSet* TCaStbFile::GetRecordSet(int Index) const { return static_cast<TCaStbRecordSet*>(GetItem(Index)); }

// Names are compared without regard to case, and the first match wins; nullptr means no set has
// this name.
TCaStbRecordSet* TCaStbFile::FindRecordSet(std::string_view Name) const
{
    for (int i = 0; i < GetRecordSetCount(); ++i)
        if (kvld::SameText(GetRecordSet(i)->GetName(), Name))
            return GetRecordSet(i);
    return nullptr;
}

TCaStbRecordSet* TCaStbFile::FindRecordSetByCaption(std::string_view Caption) const
{
    for (int i = 0; i < GetRecordSetCount(); ++i)
        if (kvld::SameText(GetRecordSet(i)->GetCaption(), Caption))
            return GetRecordSet(i);
    return nullptr;
}

// Failures to find, read or interpret the file are answered with -1, including exceptions thrown
// while the document is parsed or its sets are loaded.
int TCaStbFile::LoadFromFile(const std::filesystem::path& Path)
{
    const std::filesystem::path path = kvld::PathWithSeparators(Path);
    std::error_code ec;
    // The overload with an error code is used so that an inaccessible path counts as no file
    // instead of throwing.
    if (!std::filesystem::is_regular_file(path, ec))
        return -1;
    // Remembered as the caller gave it, and before parsing, so it stays set even if the load then
    // fails. SaveToFile falls back on it.
    FFileName = Path.string();
    try {
        kvld::TXmlDocument document;
        if (!document.LoadFromFile(path))
            return -1;
        kvld::TXmlNode root = document.Root();
        return LoadFromXmlNode(&root);
    } catch (const std::exception&) {
        return -1;
    }
}

int TCaStbFile::LoadFromXmlNode(kvld::TXmlNode* Node)
{
    if (!Node || Node->IsNull())
        return -1;
    FName = Node->Name();
    Clear();
    // Each child of the root is taken as a record set. The first that fails ends the load with -1,
    // keeping the sets already placed; the previous content has been cleared.
    for (kvld::TXmlNode child : Node->Children()) {
        auto set = std::make_unique<TCaStbRecordSet>();
        set->SetOwner(this);
        if (set->LoadFromXmlNode(&child) != 0)
            return -1;
        Add(set.get());
        set.release(); // placed: its parent owns it
    }
    return 0;
}

// An empty Path saves to the remembered file name; saving under another path does not change that
// name. A read-only target answers -1, whereas exceptions from building or writing the document
// reach the caller, unlike in LoadFromFile.
int TCaStbFile::SaveToFile(const std::filesystem::path& Path)
{
    const std::filesystem::path target = kvld::PathWithSeparators(Path.empty() ? std::filesystem::path(FFileName) : Path);
    if (IsFileReadOnly(target))
        return -1;
    kvld::TXmlDocument document("GB2312");
    kvld::TXmlNode root = document.CreateRoot(FName);
    SaveToXmlNode(&root);
    document.SaveToFile(target);
    return 0;
}

// Node is the file's own root element, already created under the name FName, so the sets are added
// directly below it. Each set purges its records on the way.
int TCaStbFile::SaveToXmlNode(kvld::TXmlNode* Node)
{
    if (!Node)
        return -1;
    for (int i = 0; i < GetRecordSetCount(); ++i)
        GetRecordSet(i)->SaveToXmlNode(Node);
    return 0;
}

void TCaStbFile::Assign(TObject* Source)
{
    auto* file = dynamic_cast<TCaStbFile*>(Source);
    // Guards against clearing the sets that are about to be copied.
    if (file == this)
        return;
    TBaseItem::Assign(Source);
    if (!file)
        return;
    FName = file->FName;
    FFileName = file->FFileName;
    Clear();
    for (int i = 0; i < file->GetRecordSetCount(); ++i) {
        auto copy = std::make_unique<TCaStbRecordSet>();
        copy->SetOwner(this);
        copy->Assign(file->GetRecordSet(i));
        Add(copy.get());
        copy.release(); // placed: its parent owns it
    }
}

std::string TCaStbFile::StreamAttributes()
{
    std::string text;
    // FN holds the path and CP the name taken from the root element; ReadStreamAttributes relies
    // on the same pairing.
    AppendAttr(text, "FN", FFileName);
    AppendAttr(text, "CP", FName);
    return text;
}

void TCaStbFile::WriteStreamContent(kvld::TStream* Stream)
{
    const std::string error = std::string(ClassName()) + ": TCaStbFile Write TCaStbRecordSet Error!";
    for (int i = 0; i < GetRecordSetCount(); ++i)
        WriteStreamChild(Stream, GetRecordSet(i), "STBRECSET", error);
}

void TCaStbFile::ReadStreamAttributes(const TCaSAXAttributes& Attributes)
{
    FFileName = Attributes.GetValueFromName("FN");
    FName = Attributes.GetValueFromName("CP");
}

void TCaStbFile::CreateStreamChild(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child)
{
    if (!kvld::SameText(Name, "STBRECSET"))
        return;
    auto owned = std::make_unique<TCaStbRecordSet>();
    owned->SetOwner(this);
    TCaStbRecordSet* set = owned.get();
    // The set joins the file before its attributes and content are read, so if the parse stops
    // midway, a partly filled set remains in the file.
    Add(owned.get());
    owned.release(); // placed: its parent owns it
    TObject* unused = nullptr;
    set->StartElement({}, Attributes, unused);
    Child = set;
}
