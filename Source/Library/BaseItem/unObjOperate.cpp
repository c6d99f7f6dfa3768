#include "Library/BaseItem/unObjOperate.h"

#include "Library/BaseItem/kvldPropAccess.h"
#include "Platform/Core/TObject.h"

#include <exception>

namespace {

using kvld::TPropInfo;
using kvld::TVariant;

// The property's value as the class answers it; nullptr when there is none or
// the getter failed.
const TPropInfo* ReadRaw(const TObject* instance, std::string_view name, TVariant& raw)
{
    const TPropInfo* prop = nullptr;
    if (!GetPropInfoByName(instance, name, prop) || !prop->Get)
        return nullptr;
    try {
        raw = prop->Get(*instance);
        return prop;
    } catch (const std::exception&) {
        return nullptr;
    }
}

// Reads a value through Convert; the output keeps its default when the property
// is missing, is an object reference, or does not convert.
template <class T, class Convert>
bool ReadAs(const TObject* instance, std::string_view name, T& value, Convert convert)
{
    value = T{};
    TVariant raw;
    const TPropInfo* prop = ReadRaw(instance, name, raw);
    if (!prop || prop->Kind == kvld::tkClass)
        return false;
    try {
        value = convert(raw);
        return true;
    } catch (const std::exception&) {
        value = T{};
        return false;
    }
}

std::int32_t Ordinal(const TVariant& raw)
{
    if (raw.Type() == kvld::TVarType::Boolean)
        return raw.AsBoolean() ? 1 : 0;
    return static_cast<std::int32_t>(raw.AsInt64());
}

bool Write(TObject* instance, std::string_view name, const TVariant& value)
{
    const TPropInfo* prop = nullptr;
    if (!GetPropInfoByName(instance, name, prop))
        return false;
    if (prop->Kind != kvld::tkSet)
        return kvld::WritePublishedProp(*instance, name, value) == 0;
    // Sets are written as their ordinal (the bit mask of the members present).
    if (!prop->Set)
        return false;
    try {
        return prop->Set(*instance, TVariant(value.AsInteger()));
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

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
    return ReadAs(Instance, PropName, Value, [](const TVariant& raw) { return raw.AsString(); });
}

bool GetOrdPropByName(const TObject* Instance, std::string_view PropName, std::int32_t& Value)
{
    return ReadAs(Instance, PropName, Value, Ordinal);
}

bool GetBoolPropByName(const TObject* Instance, std::string_view PropName, bool& Value)
{
    return ReadAs(Instance, PropName, Value,
                  [](const TVariant& raw) { return static_cast<std::uint8_t>(Ordinal(raw)) != 0; });
}

bool GetFloatPropByName(const TObject* Instance, std::string_view PropName, double& Value)
{
    return ReadAs(Instance, PropName, Value, [](const TVariant& raw) { return raw.AsDouble(); });
}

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
    if (!prop || prop->Kind != kvld::tkClass || raw.Type() != kvld::TVarType::Object)
        return false;
    Value = raw.AsObject();
    return true;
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

bool SetBoolPropByName(TObject* Instance, std::string_view PropName, bool Value)
{
    return SetOrdPropByName(Instance, PropName, Value ? 1 : 0);
}

bool SetObjectPropByName(TObject* Instance, std::string_view PropName, TObject* Value)
{
    const TPropInfo* prop = nullptr;
    if (!GetPropInfoByName(Instance, PropName, prop) || prop->Kind != kvld::tkClass)
        return false;
    return Write(Instance, PropName, TVariant(Value));
}
