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

bool Listed(TTypeKind kind)
{
    switch (kind) {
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

bool Contains(std::string_view text, std::string_view part) { return UpperCase(text).find(part) != std::string::npos; }

// The name of an enumeration value or set element; its number when the type
// declares no name for it.
std::string ElementName(const TPropInfo& prop, std::int64_t ordinal)
{
    if (ordinal >= 0 && static_cast<std::size_t>(ordinal) < prop.EnumNames.size())
        return prop.EnumNames[static_cast<std::size_t>(ordinal)];
    return IntToStr(ordinal);
}

std::uint16_t IntegerWidth(TOrdType type)
{
    switch (type) {
    case TOrdType::SByte: return 4;
    case TOrdType::UByte: return 3;
    case TOrdType::SWord: return 6;
    case TOrdType::UWord: return 5;
    case TOrdType::SLong: return 11;
    case TOrdType::ULong: return 0;
    }
    return 0;
}

int FloatDigits(TFloatType type)
{
    switch (type) {
    case TFloatType::Single: return 8;
    case TFloatType::Double: return 16;
    case TFloatType::Extended: return 20;
    }
    return 16;
}

// The published Name of an object: a font's face name, a component's name.
std::string NameOf(const TObject* object)
{
    std::string name;
    GetStrPropByName(object, "Name", name);
    return name;
}

void FillInteger(const TPropInfo& prop, const TVariant& raw, TEProperty& entry)
{
    const auto value = static_cast<std::int32_t>(raw.AsInt64());
    if (Contains(prop.Name, "COLOR")) {
        entry.Kind = ekColor;
        entry.Text = ColorToString(value);
    } else if (Contains(prop.Name, "CURSOR")) {
        entry.Kind = ekCursor;
        entry.Text = CursorToString(value);
    } else {
        entry.Kind = ekInteger;
        entry.Text = IntToStr(raw.AsInt64());
        entry.MinValue = static_cast<std::int32_t>(prop.MinValue);
        entry.MaxValue = static_cast<std::int32_t>(prop.MaxValue);
        entry.Width = IntegerWidth(prop.OrdType);
    }
}

void FillText(const TObject& object, const TPropInfo& prop, const TVariant& raw, TEProperty& entry)
{
    entry.Kind = ekText;
    entry.Text = raw.AsString();
    if (prop.MaxLength > 0)
        entry.Width = static_cast<std::uint16_t>(prop.MaxLength);
    else if (std::string_view(prop.Name) == "Name")
        entry.Width = 63;
    if (object.ClassInfo().InheritsFrom("TDataSet")) {
        if (SameText(prop.Name, "DATABASENAME"))
            entry.Kind = ekDatabaseName;
        else if (SameText(prop.Name, "INDEXNAME"))
            entry.Kind = ekIndexName;
        else if (SameText(prop.Name, "TABLENAME"))
            entry.Kind = ekTableName;
    } else if (SameText(prop.Name, "LOOKUPFIELD") || SameText(prop.Name, "LOOKUPDISPLAY")) {
        entry.Kind = ekLookup;
    }
}

void FillSet(const TPropInfo& prop, const TVariant& raw, TEProperty& entry)
{
    entry.Kind = ekSet;
    entry.MinValue = static_cast<std::int32_t>(prop.MinValue);
    entry.MaxValue = static_cast<std::int32_t>(prop.MaxValue);
    // Element n is bit n of the value.
    const auto mask = static_cast<std::uint64_t>(raw.AsInt64());
    std::string text = "[";
    for (std::int64_t n = std::max<std::int64_t>(prop.MinValue, 0); n <= prop.MaxValue && n < 64; ++n) {
        if (!(mask >> n & 1U))
            continue;
        if (text.size() > 1)
            text += ',';
        text += ElementName(prop, n);
    }
    entry.Text = text + "]";
}

void FillObject(const TPropInfo& prop, const TVariant& raw, TEProperty& entry)
{
    TObject* value = raw.AsObject();
    const std::string typeName = PropTypeName(prop);
    const std::string upper = UpperCase(typeName);
    const std::string placeholder = "(" + typeName + ")";
    entry.ObjectRef = value;
    entry.Kind = ekObject;
    if (upper == "TFONT") {
        entry.ObjectKind = 1;
        entry.Text = value ? NameOf(value) : placeholder;
    } else if (upper == "TICON" || upper == "TBITMAP" || upper == "TSTRINGS") {
        entry.ObjectKind = upper == "TICON" ? 2 : upper == "TBITMAP" ? 3 : 4;
        entry.Text = placeholder;
    } else if (upper == "TDATASET" || upper == "TTABLE" || upper == "TDATASOURCE") {
        entry.ObjectKind = upper == "TDATASOURCE" ? 6 : 5;
        entry.Text = value ? NameOf(value) : std::string();
    } else if (value && value->ClassInfo().PropCount() > 0) {
        entry.Text = placeholder;
    } else {
        entry.Kind = ekNone;
        entry.Text = "*" + typeName + "*";
    }
}

void Fill(const TObject& object, const TPropInfo& prop, const TVariant& raw, TEProperty& entry)
{
    switch (prop.Kind) {
    case tkInteger: FillInteger(prop, raw, entry); break;
    case tkChar: {
        const auto code = static_cast<unsigned char>(raw.AsInt64());
        entry.Kind = ekChar;
        entry.Text = code < 32 || code > 127 ? "#" + std::to_string(code) : std::string(1, static_cast<char>(code));
        entry.Width = 4;
        break;
    }
    case tkEnumeration:
        if (IsBooleanProp(prop)) {
            entry.Kind = ekBoolean;
            entry.Text = raw.AsBoolean() ? "True" : "False";
        } else {
            entry.Kind = ekEnum;
            entry.Text = ElementName(prop, raw.AsInt64());
            entry.MinValue = static_cast<std::int32_t>(prop.MinValue);
            entry.MaxValue = static_cast<std::int32_t>(prop.MaxValue);
        }
        break;
    case tkFloat:
        entry.Kind = ekFloat;
        entry.Text = FloatToStrG(raw.AsDouble(), FloatDigits(prop.FloatType));
        entry.Width = 22;
        break;
    case tkSet: FillSet(prop, raw, entry); break;
    case tkClass: FillObject(prop, raw, entry); break;
    default: FillText(object, prop, raw, entry); break;
    }
}

} // namespace

int BuildPropList(const TObject& Object, TEPropertyList& List)
{
    const TClassInfo& info = Object.ClassInfo();
    int listed = 0;
    for (int i = 0; i < info.PropCount(); ++i) {
        const TPropInfo& prop = *info.PropAt(i);
        if (!Listed(prop.Kind) || !prop.Get)
            continue;
        auto entry = std::make_unique<TEProperty>();
        entry->TypeRef = &prop;
        Fill(Object, prop, prop.Get(Object), *entry);
        List.Add(prop.Name, std::move(entry));
        ++listed;
    }
    return listed;
}

} // namespace kvld
