#include "Library/BaseItem/kvldPropAccess.h"

#include "Platform/Core/TObject.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldProps.h"

namespace kvld {

bool IsBooleanProp(const TPropInfo& prop)
{
    if (prop.Kind != tkEnumeration)
        return false;
    const char* type = PropTypeName(prop);
    return SameText(type, "BOOLEAN") || SameText(type, "WORDBOOL");
}

void FillFieldInfo(const TObject& object, std::string_view name, TFieldInfo& info)
{
    int index = 0;
    const TPropInfo* prop = object.ClassInfo().FindProp(name, &index);
    if (!prop) {
        info.Name.clear();
        return;
    }
    info.Index = static_cast<std::int16_t>(index);
    info.Name = prop->Name;
    info.Kind = prop->Kind;
    info.TypeName = PropTypeName(*prop);
    info.ReadOnly = prop->Set == nullptr;
}

int ReadPublishedProp(const TObject& object, std::string_view name, TVariant& value, double (*roundFloat)(double))
{
    value = TVariant();
    const TPropInfo* prop = object.ClassInfo().FindProp(name);
    if (!prop || !prop->Get)
        return 1;
    try {
        const TVariant raw = prop->Get(object);
        switch (prop->Kind) {
        case tkInteger:
        case tkChar:
        case tkWChar:
        case tkInt64: value = TVariant(static_cast<int>(raw.AsInt64())); return 0;
        case tkEnumeration:
            if (IsBooleanProp(*prop))
                value = TVariant(raw.AsBoolean());
            else
                value = TVariant(static_cast<int>(raw.AsInt64()));
            return 0;
        case tkFloat: {
            const double d = raw.AsDouble();
            value = TVariant(roundFloat ? roundFloat(d) : d);
            return 0;
        }
        case tkString:
        case tkLString:
        case tkWString:
        case tkUString: value = TVariant(raw.AsString()); return 0;
        // The reference stays typed as an object: it reads as its address when asked
        // for an integer, and can be written back without trusting a bare number.
        case tkClass: value = TVariant(raw.AsObject()); return 0;
        case tkVariant: value = raw; return 0;
        default: return 1;
        }
    } catch (const std::exception&) {
        value = TVariant();
        return 1;
    }
}

int WritePublishedProp(TObject& object, std::string_view name, const TVariant& value)
{
    const TPropInfo* prop = object.ClassInfo().FindProp(name);
    if (!prop || !prop->Set)
        return 1;
    try {
        TVariant converted;
        switch (prop->Kind) {
        case tkInteger:
        case tkChar:
        case tkWChar:
        case tkInt64: converted = TVariant(static_cast<long long>(value.AsInt64())); break;
        case tkEnumeration:
            converted = IsBooleanProp(*prop) ? TVariant(value.AsBoolean()) : TVariant(value.AsInteger());
            break;
        case tkFloat: converted = TVariant(value.AsDouble()); break;
        case tkString:
        case tkLString:
        case tkWString:
        case tkUString: converted = TVariant(value.AsString()); break;
        case tkClass: {
            // Only references that are known objects are stored: a bare integer could
            // point anywhere, so anything but an object, empty or 0 is refused.
            TObject* target = nullptr;
            if (value.Type() == TVarType::Object)
                target = value.AsObject();
            else if (!value.IsEmpty()) {
                std::int64_t address = -1;
                try {
                    address = value.AsInt64();
                } catch (const std::exception&) {
                    address = 0; // cannot be read as an integer: no object
                }
                if (address != 0)
                    return 1;
            }
            if (target && prop->PropClass && !target->InheritsFrom(*prop->PropClass))
                return 1;
            converted = TVariant(target);
            break;
        }
        case tkVariant: converted = value; break;
        default: return 1;
        }
        return prop->Set(object, converted) ? 0 : 1;
    } catch (const std::exception&) {
        return 1;
    }
}

} // namespace kvld
