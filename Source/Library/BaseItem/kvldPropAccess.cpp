/*
 * Finds a property's class record by name and goes through that record's getter or setter,
 * converting the value by the property's kind. Reading and writing apply the same Boolean test, so
 * a Boolean stays a Boolean both ways. Failures in a getter, a setter or a conversion come back as
 * 1 rather than as exceptions, and a failed read also leaves Value empty.
 */
#include "Library/BaseItem/kvldPropAccess.h"

#include "Platform/Core/TObject.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldProps.h"

namespace kvld {

bool IsBooleanProp(const TPropInfo& Prop)
{
    if (Prop.FKind != tkEnumeration)
        return false;
    const char* type = PropTypeName(Prop);
    return SameText(type, "BOOLEAN") || SameText(type, "WORDBOOL");
}

void FillFieldInfo(const TObject& Object, std::string_view Name, TFieldInfo& Info)
{
    int index = 0;
    const TPropInfo* prop = Object.ClassInfo().FindProp(Name, &index);
    if (!prop) {
        // The empty name is the sign of an unknown property, which the sort comparison tests; the
        // other fields keep their old contents.
        Info.Name.clear();
        return;
    }
    Info.Index = static_cast<std::int16_t>(index);
    Info.Name = prop->FName;
    Info.Kind = prop->FKind;
    Info.TypeName = PropTypeName(*prop);
    Info.ReadOnly = prop->FSet == nullptr;
}

int ReadPublishedProp(const TObject& Object, std::string_view Name, TVariant& Value, double (*RoundFloat)(double))
{
    // Emptied first, so the early returns leave no value of an earlier call behind.
    Value = TVariant();
    const TPropInfo* prop = Object.ClassInfo().FindProp(Name);
    if (!prop || !prop->FGet)
        return 1;
    try {
        const TVariant raw = prop->FGet(Object);
        switch (prop->FKind) {
        case tkInteger:
        case tkChar:
        case tkWChar:
        case tkInt64: Value = TVariant(static_cast<int>(raw.AsInt64())); return 0;
        // Booleans come as enumerations, so the type name decides the form: ordinal 1 of a Boolean
        // reads as true, of another enumeration as 1.
        case tkEnumeration:
            if (IsBooleanProp(*prop))
                Value = TVariant(raw.AsBoolean());
            else
                Value = TVariant(static_cast<int>(raw.AsInt64()));
            return 0;
        case tkFloat: {
            const double d = raw.AsDouble();
            Value = TVariant(RoundFloat ? RoundFloat(d) : d);
            return 0;
        }
        case tkString:
        case tkLString:
        case tkWString:
        case tkUString: Value = TVariant(raw.AsString()); return 0;
        // The reference stays typed as an object: it reads as its address when asked
        // for an integer, and can be written back without trusting a bare number.
        case tkClass: Value = TVariant(raw.AsObject()); return 0;
        case tkVariant: Value = raw; return 0;
        default: return 1;
        }
    } catch (const std::exception&) {
        Value = TVariant();
        return 1;
    }
}

int WritePublishedProp(TObject& Object, std::string_view Name, const TVariant& Value)
{
    const TPropInfo* prop = Object.ClassInfo().FindProp(Name);
    if (!prop || !prop->FSet)
        return 1;
    try {
        TVariant converted;
        switch (prop->FKind) {
        case tkInteger:
        case tkChar:
        case tkWChar:
        case tkInt64: converted = TVariant(static_cast<long long>(Value.AsInt64())); break;
        case tkEnumeration:
            converted = IsBooleanProp(*prop) ? TVariant(Value.AsBoolean()) : TVariant(Value.AsInteger());
            break;
        case tkFloat: converted = TVariant(Value.AsDouble()); break;
        case tkString:
        case tkLString:
        case tkWString:
        case tkUString: converted = TVariant(Value.AsString()); break;
        case tkClass: {
            // Only references that are known objects are stored: a bare integer could
            // point anywhere, so anything but an object, empty or 0 is refused.
            TObject* target = nullptr;
            // An object goes on to the class check, an empty value or 0 becomes a null target that
            // clears the reference, and 5 is refused with 1 before the setter runs.
            if (Value.Type() == TVarType::Object)
                target = Value.AsObject();
            else if (!Value.IsEmpty()) {
                std::int64_t address = -1;
                try {
                    address = Value.AsInt64();
                } catch (const std::exception&) {
                    address = 0; // cannot be read as an integer: no object
                }
                if (address != 0)
                    return 1;
            }
            // A null target skips the class test, so a reference of whatever class can be cleared;
            // without FPropClass there is no class to test against.
            if (target && prop->FPropClass && !target->InheritsFrom(*prop->FPropClass))
                return 1;
            converted = TVariant(target);
            break;
        }
        case tkVariant: converted = Value; break;
        default: return 1;
        }
        // The setter has the last word: its false gives 1 just like a missing property, so the
        // result does not tell the reasons apart.
        return prop->FSet(Object, converted) ? 0 : 1;
    } catch (const std::exception&) {
        return 1;
    }
}

} // namespace kvld
