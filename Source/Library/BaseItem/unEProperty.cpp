/*
 * Builds the display list of an object's published properties, with a text and a presentation kind
 * for each entry and a range or width where one applies. BuildPropList walks the class's records,
 * reads the value through the getter and hands it to Fill, which picks a helper by kind. Some
 * helpers refine the presentation further by the property's name or type name. Fields that a
 * helper does not set keep the entry's defaults.
 */
#include "Library/BaseItem/unEProperty.h"

#include "Library/BaseItem/kvldPropAccess.h"
#include "Library/BaseItem/unObjOperate.h"
#include "Platform/Core/TObject.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldColorNames.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Core/kvldProps.h"

#include <algorithm>
#include <memory>

namespace kvld {

namespace {

// Presentation kinds of a property view.
enum : std::uint16_t {
    ekNone = 0, ekText = 1, ekInteger = 2, ekFloat = 3, ekBoolean = 4, ekChar = 5, ekEnum = 6,
    ekColor = 7, ekCursor = 8, ekSet = 9, ekObject = 10, ekDatabaseName = 12, ekIndexName = 13,
    ekTableName = 14, ekLookup = 15
};

// Decides what is shown. Int64, wide characters and variants are left out here, though
// ReadPublishedProp reads them; a kind added here also needs its case in Fill, whose default
// treats the value as text.
bool Listed(TTypeKind Kind)
{
    switch (Kind) {
    case tkInteger:
    case tkChar:
    case tkEnumeration:
    case tkFloat:
    case tkString:
    case tkLString:
    case tkWString:
    case tkUString:
    case tkSet:
    case tkClass: return true;
    default: return false;
    }
}

// Only Text is raised to upper case, so Part must be given in capitals.
bool Contains(std::string_view Text, std::string_view Part) { return UpperCase(Text).find(Part) != std::string::npos; }

// The name of an enumeration value or set element; its number when the type
// declares no name for it.
std::string ElementName(const TPropInfo& Prop, std::int64_t Ordinal)
{
    if (Ordinal >= 0 && static_cast<std::size_t>(Ordinal) < Prop.FEnumNames.size())
        return Prop.FEnumNames[static_cast<std::size_t>(Ordinal)];
    return IntToStr(Ordinal);
}

// Apart from ULong, which gets 0, the widths are the longest decimal text of the type, sign
// included: 4 for -128, 6 for -32768, 11 for -2147483648.
std::uint16_t IntegerWidth(TOrdType Type)
{
    switch (Type) {
    case TOrdType::SByte: return 4;
    case TOrdType::UByte: return 3;
    case TOrdType::SWord: return 6;
    case TOrdType::UWord: return 5;
    case TOrdType::SLong: return 11;
    case TOrdType::ULong: return 0;
    }
    return 0;
}

int FloatDigits(TFloatType Type)
{
    switch (Type) {
    case TFloatType::Single: return 8;
    case TFloatType::Double: return 16;
    case TFloatType::Extended: return 20;
    }
    return 16;
}

// The published Name of an object: a font's face name, a component's name.
std::string NameOf(const TObject* Object)
{
    std::string name;
    GetStrPropByName(Object, "Name", name);
    return name;
}

void FillInteger(const TPropInfo& Prop, const TVariant& Raw, TEProperty& Entry)
{
    const auto value = static_cast<std::int32_t>(Raw.AsInt64());
    // The name decides, not the type: an integer property called BackColor is shown as a color,
    // and gets no range or width.
    if (Contains(Prop.FName, "COLOR")) {
        Entry.Kind = ekColor;
        Entry.Text = ColorToString(value);
    } else if (Contains(Prop.FName, "CURSOR")) {
        Entry.Kind = ekCursor;
        Entry.Text = CursorToString(value);
    } else {
        Entry.Kind = ekInteger;
        // Taken from the 64-bit value, because the 32-bit one would turn an unsigned 4294967295
        // into -1.
        Entry.Text = IntToStr(Raw.AsInt64());
        Entry.MinValue = static_cast<std::int32_t>(Prop.FMinValue);
        Entry.MaxValue = static_cast<std::int32_t>(Prop.FMaxValue);
        Entry.Width = IntegerWidth(Prop.FOrdType);
    }
}

void FillText(const TObject& Object, const TPropInfo& Prop, const TVariant& Raw, TEProperty& Entry)
{
    Entry.Kind = ekText;
    Entry.Text = Raw.AsString();
    // A declared maximum length comes first; 63 applies only to a property spelled exactly Name
    // that declares none.
    if (Prop.FMaxLength > 0)
        Entry.Width = static_cast<std::uint16_t>(Prop.FMaxLength);
    else if (std::string_view(Prop.FName) == "Name")
        Entry.Width = 63;
    if (Object.ClassInfo().InheritsFrom("TDataSet")) {
        if (SameText(Prop.FName, "DATABASENAME"))
            Entry.Kind = ekDatabaseName;
        else if (SameText(Prop.FName, "INDEXNAME"))
            Entry.Kind = ekIndexName;
        else if (SameText(Prop.FName, "TABLENAME"))
            Entry.Kind = ekTableName;
    } else if (SameText(Prop.FName, "LOOKUPFIELD") || SameText(Prop.FName, "LOOKUPDISPLAY")) {
        Entry.Kind = ekLookup;
    }
}

void FillSet(const TPropInfo& Prop, const TVariant& Raw, TEProperty& Entry)
{
    Entry.Kind = ekSet;
    Entry.MinValue = static_cast<std::int32_t>(Prop.FMinValue);
    Entry.MaxValue = static_cast<std::int32_t>(Prop.FMaxValue);
    // Element n is bit n of the value.
    const auto mask = static_cast<std::uint64_t>(Raw.AsInt64());
    std::string text = "[";
    // Starts at 0 for a negative minimum and stops before 64, since shifting a 64-bit value by 64
    // or more is undefined. Value 5 with elements 0 to 3 gives the names of 0 and 2 in brackets;
    // value 0 gives [].
    for (std::int64_t n = std::max<std::int64_t>(Prop.FMinValue, 0); n <= Prop.FMaxValue && n < 64; ++n) {
        if (!(mask >> n & 1U))
            continue;
        if (text.size() > 1)
            text += ',';
        text += ElementName(Prop, n);
    }
    Entry.Text = text + "]";
}

void FillObject(const TPropInfo& Prop, const TVariant& Raw, TEProperty& Entry)
{
    TObject* value = Raw.AsObject();
    // The declared type is used, not the class of the value, so a null reference can still be
    // described: an unset font shows (TFont).
    const std::string typeName = PropTypeName(Prop);
    const std::string upper = UpperCase(typeName);
    const std::string placeholder = "(" + typeName + ")";
    Entry.ObjectRef = value;
    Entry.Kind = ekObject;
    if (upper == "TFONT") {
        Entry.ObjectKind = 1;
        Entry.Text = value ? NameOf(value) : placeholder;
    } else if (upper == "TICON" || upper == "TBITMAP" || upper == "TSTRINGS") {
        Entry.ObjectKind = upper == "TICON" ? 2 : upper == "TBITMAP" ? 3 : 4;
        Entry.Text = placeholder;
    } else if (upper == "TDATASET" || upper == "TTABLE" || upper == "TDATASOURCE") {
        Entry.ObjectKind = upper == "TDATASOURCE" ? 6 : 5;
        Entry.Text = value ? NameOf(value) : std::string();
    } else if (value && value->ClassInfo().PropCount() > 0) {
        Entry.Text = placeholder;
    } else {
        // Reached by null references of other types and by objects without published properties;
        // ObjectRef still holds the object.
        Entry.Kind = ekNone;
        Entry.Text = "*" + typeName + "*";
    }
}

void Fill(const TObject& Object, const TPropInfo& Prop, const TVariant& Raw, TEProperty& Entry)
{
    switch (Prop.FKind) {
    case tkInteger: FillInteger(Prop, Raw, Entry); break;
    case tkChar: {
        const auto code = static_cast<unsigned char>(Raw.AsInt64());
        Entry.Kind = ekChar;
        // Code 65 shows as A, 9 as #9 and 200 as #200; the longest form, such as #255, takes the 4
        // characters of Width.
        Entry.Text = code < 32 || code > 127 ? "#" + std::to_string(code) : std::string(1, static_cast<char>(code));
        Entry.Width = 4;
        break;
    }
    case tkEnumeration:
        if (IsBooleanProp(Prop)) {
            Entry.Kind = ekBoolean;
            Entry.Text = Raw.AsBoolean() ? "True" : "False";
        } else {
            Entry.Kind = ekEnum;
            Entry.Text = ElementName(Prop, Raw.AsInt64());
            Entry.MinValue = static_cast<std::int32_t>(Prop.FMinValue);
            Entry.MaxValue = static_cast<std::int32_t>(Prop.FMaxValue);
        }
        break;
    case tkFloat:
        Entry.Kind = ekFloat;
        Entry.Text = FloatToStrG(Raw.AsDouble(), FloatDigits(Prop.FFloatType));
        Entry.Width = 22;
        break;
    case tkSet: FillSet(Prop, Raw, Entry); break;
    case tkClass: FillObject(Prop, Raw, Entry); break;
    default: FillText(Object, Prop, Raw, Entry); break;
    }
}

} // namespace

int BuildPropList(const TObject& Object, TEPropertyList& List)
{
    const TClassInfo& info = Object.ClassInfo();
    int listed = 0;
    for (int i = 0; i < info.PropCount(); ++i) {
        const TPropInfo& prop = *info.PropAt(i);
        if (!Listed(prop.FKind) || !prop.FGet)
            continue;
        auto entry = std::make_unique<TEProperty>();
        entry->TypeRef = &prop;
        // Unlike ReadPublishedProp this catches nothing: an exception from a getter leaves the
        // loop, with the entries added so far still in List.
        Fill(Object, prop, prop.FGet(Object), *entry);
        List.Add(prop.FName, std::move(entry));
        ++listed;
    }
    // Counts only what this call added; List is not emptied first.
    return listed;
}

} // namespace kvld
