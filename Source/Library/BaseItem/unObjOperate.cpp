/*
 * Reads and writes published properties of an object by name, reporting failure as false instead
 * of letting exceptions from getters, setters or conversions out. GetPropInfoByName finds the
 * class record entry, and the other functions build on it. Typed reads go through ReadAs, which
 * fetches the raw variant with ReadRaw and then converts it; variant and object reads use ReadRaw
 * directly, and list reads call the item getter. The setters wrap their value in a variant and end
 * in Write, which treats set properties apart from other kinds.
 */
#include "Library/BaseItem/unObjOperate.h"

#include "Library/BaseItem/kvldPropAccess.h"
#include "Platform/Core/TObject.h"

#include <exception>

namespace {

using kvld::TPropInfo;
using kvld::TVariant;

// The property's value as the class answers it; nullptr when there is none or
// the getter failed.
const TPropInfo* ReadRaw(const TObject* Instance, std::string_view Name, TVariant& Raw)
{
    // A property without a getter counts as unreadable, so a successful lookup alone is not enough
    // here.
    const TPropInfo* prop = nullptr;
    if (!GetPropInfoByName(Instance, Name, prop) || !prop->FGet)
        return nullptr;
    try {
        Raw = prop->FGet(*Instance);
        return prop;
    } catch (const std::exception&) {
        return nullptr;
    }
}

// Reads a value through Convert; the output keeps its default when the property
// is missing, is an object reference, or does not convert.
template <class T, class TConvert>
bool ReadAs(const TObject* Instance, std::string_view Name, T& Value, TConvert Convert)
{
    // Reset before the lookup, so that a caller's old value does not survive a failed read.
    Value = T{};
    TVariant raw;
    const TPropInfo* prop = ReadRaw(Instance, Name, raw);
    if (!prop || prop->FKind == kvld::tkClass)
        return false;
    // Convert may throw on a value that does not fit, such as text asked for as a number; that
    // becomes false here.
    try {
        Value = Convert(raw);
        return true;
    } catch (const std::exception&) {
        Value = T{};
        return false;
    }
}

// Booleans are mapped by hand to 1 or 0; other types go through the 64-bit conversion, and only
// the low 32 bits are kept.
std::int32_t Ordinal(const TVariant& Raw)
{
    if (Raw.Type() == kvld::TVarType::Boolean)
        return Raw.AsBoolean() ? 1 : 0;
    return static_cast<std::int32_t>(Raw.AsInt64());
}

bool Write(TObject* Instance, std::string_view Name, const TVariant& Value)
{
    const TPropInfo* prop = nullptr;
    if (!GetPropInfoByName(Instance, Name, prop))
        return false;
    // WritePublishedProp answers 0 on success, hence the comparison. Sets bypass it and go
    // straight to the setter.
    if (prop->FKind != kvld::tkSet)
        return kvld::WritePublishedProp(*Instance, Name, Value) == 0;
    // Sets are written as their ordinal (the bit mask of the members present).
    if (!prop->FSet)
        return false;
    // A mask of 5, for example, has bits 0 and 2 set and so stands for those two members. A value
    // that does not convert to an integer makes AsInteger throw, and the property stays as it was.
    try {
        return prop->FSet(*Instance, TVariant(Value.AsInteger()));
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

// Clears Info first, so it is null whenever the answer is false. A lookup that throws counts as a
// missing property.
bool GetPropInfoByName(const TObject* Instance, std::string_view PropName, const kvld::TPropInfo*& Info)
{
    Info = nullptr;
    if (!Instance)
        return false;
    try {
        Info = Instance->ClassInfo().FindProp(PropName);
    } catch (const std::exception&) {
        Info = nullptr;
    }
    return Info != nullptr;
}

bool HasPublishedProp(const TObject* Instance, std::string_view PropName)
{
    const TPropInfo* prop = nullptr;
    return GetPropInfoByName(Instance, PropName, prop);
}

bool GetStrPropByName(const TObject* Instance, std::string_view PropName, std::string& Value)
{
    return ReadAs(Instance, PropName, Value, [](const TVariant& Raw) { return Raw.AsString(); });
}

bool GetOrdPropByName(const TObject* Instance, std::string_view PropName, std::int32_t& Value)
{
    return ReadAs(Instance, PropName, Value, Ordinal);
}

// The cast to one byte decides the flag: an ordinal of 256 reads as false, 257 as true.
bool GetBoolPropByName(const TObject* Instance, std::string_view PropName, bool& Value)
{
    return ReadAs(Instance, PropName, Value,
                  [](const TVariant& Raw) { return static_cast<std::uint8_t>(Ordinal(Raw)) != 0; });
}

bool GetFloatPropByName(const TObject* Instance, std::string_view PropName, double& Value)
{
    return ReadAs(Instance, PropName, Value, [](const TVariant& Raw) { return Raw.AsDouble(); });
}

// Unlike ReadAs this does not refuse object references, so the variant may hold one.
bool GetVariantPropByName(const TObject* Instance, std::string_view PropName, kvld::TVariant& Value)
{
    Value = TVariant();
    return ReadRaw(Instance, PropName, Value) != nullptr;
}

bool GetObjectPropByName(const TObject* Instance, std::string_view PropName, TObject*& Value)
{
    Value = nullptr;
    TVariant raw;
    const TPropInfo* prop = ReadRaw(Instance, PropName, raw);
    // Both the declared kind and the variant actually returned must be an object before AsObject
    // is called.
    if (!prop || prop->FKind != kvld::tkClass || raw.Type() != kvld::TVarType::Object)
        return false;
    Value = raw.AsObject();
    return true;
}

bool GetListPropByName(const TObject* Instance, std::string_view PropName, std::vector<kvld::TVariant>& Items)
{
    Items.clear();
    const TPropInfo* prop = nullptr;
    // List properties are recognised by their item getter, not by FGet, which is why ReadRaw is
    // not used.
    if (!GetPropInfoByName(Instance, PropName, prop) || !prop->FGetItems)
        return false;
    try {
        Items = prop->FGetItems(*Instance);
        return true;
    } catch (const std::exception&) {
        Items.clear();
        return false;
    }
}

bool SetStrPropByName(TObject* Instance, std::string_view PropName, std::string_view Value)
{
    return Write(Instance, PropName, TVariant(Value));
}

bool SetOrdPropByName(TObject* Instance, std::string_view PropName, std::int32_t Value)
{
    return Write(Instance, PropName, TVariant(Value));
}

bool SetFloatPropByName(TObject* Instance, std::string_view PropName, double Value)
{
    return Write(Instance, PropName, TVariant(Value));
}

bool SetVariantPropByName(TObject* Instance, std::string_view PropName, const kvld::TVariant& Value)
{
    return Write(Instance, PropName, Value);
}

// Writes the flag as an integer, so it takes the same path as SetOrdPropByName.
bool SetBoolPropByName(TObject* Instance, std::string_view PropName, bool Value)
{
    return SetOrdPropByName(Instance, PropName, Value ? 1 : 0);
}

// Checks the kind before writing, so an object is not offered to a property of another kind. Write
// then looks the property up again.
bool SetObjectPropByName(TObject* Instance, std::string_view PropName, TObject* Value)
{
    const TPropInfo* prop = nullptr;
    if (!GetPropInfoByName(Instance, PropName, prop) || prop->FKind != kvld::tkClass)
        return false;
    return Write(Instance, PropName, TVariant(Value));
}
