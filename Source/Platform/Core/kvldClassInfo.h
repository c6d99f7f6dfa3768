#pragma once
// Class-information records: the system's class names are data (in files and
// messages), so every model class carries a record with its name, its parent, a
// factory and its table of published properties. Factories are filled by explicit
// registration functions (see TClassRegistry), never by static initialisers.
#include "Platform/Core/kvldVariant.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class TObject;

namespace kvld {

// Type kinds of published properties, numbered as the stored data and the
// property operations expect them.
enum TTypeKind : int {
    tkUnknown = 0, tkInteger = 1, tkChar = 2, tkEnumeration = 3, tkFloat = 4, tkString = 5,
    tkSet = 6, tkClass = 7, tkMethod = 8, tkWChar = 9, tkLString = 10, tkWString = 11,
    tkVariant = 12, tkArray = 13, tkRecord = 14, tkInterface = 15, tkInt64 = 16,
    tkDynArray = 17, tkUString = 18
};

enum class TOrdType { SByte, UByte, SWord, UWord, SLong, ULong };
enum class TFloatType { Single, Double, Extended };

struct TClassInfo;

// One published property. Get answers the raw value (integers as Integer/Int64,
// floats as Double, texts as String, enumerations as their ordinal, Booleans as
// Boolean, objects as Object); Set takes a variant already converted to the kind
// and answers false when the value cannot be stored. Set is null for read-only.
// A list property (tkDynArray) is read only and whole: GetItems answers its
// entries, and Get is null, as the list is no single value.
struct TPropInfo {
    const char* FName = "";
    TTypeKind FKind = tkUnknown;
    const char* FTypeName = "";
    TVariant (*FGet)(const TObject&) = nullptr;
    bool (*FSet)(TObject&, const TVariant&) = nullptr;
    TOrdType FOrdType = TOrdType::SLong;
    std::int64_t FMinValue = 0;
    std::int64_t FMaxValue = 0;
    TFloatType FFloatType = TFloatType::Double;
    std::span<const char* const> FEnumNames{};   // enumerations and set elements
    const TClassInfo* FPropClass = nullptr;       // tkClass
    int FMaxLength = 0;                           // fixed-length (short) strings
    std::vector<TVariant> (*FGetItems)(const TObject&) = nullptr; // list properties
};

struct TClassInfo {
    const char* FName;
    const TClassInfo* FParent;
    TObject* (*FFactory)();                       // null for abstract classes
    std::span<const TPropInfo> FOwnProps;

    // Inline: every typed cast of a model object walks its class's parents.
    bool InheritsFrom(const TClassInfo& Other) const
    {
        for (auto* c = this; c; c = c->FParent)
            if (c == &Other)
                return true;
        return false;
    }
    bool InheritsFrom(std::string_view ClassName) const; // ASCII case ignored

    // Published properties, ancestors' first, in declaration order.
    int PropCount() const;
    const TPropInfo* PropAt(int Index) const;
    // Case-insensitive lookup; nullptr for an empty or unknown name. Index gets
    // the property's position in PropAt order.
    const TPropInfo* FindProp(std::string_view Name, int* Index = nullptr) const;
};

// Registry of the classes that are created by name (readers of stored class
// names, factories). Lookups ignore ASCII case.
class TClassRegistry {
public:
    // The registry of the current application context.
    static TClassRegistry& Instance();

    void Register(const TClassInfo& Info);
    const TClassInfo* Find(std::string_view ClassName) const;
    // nullptr when the class is unknown or abstract.
    TObject* Create(std::string_view ClassName) const;

private:
    std::vector<const TClassInfo*> FClasses; // sorted by upper-cased name
};

} // namespace kvld

// Declares the class-information members; place it first in the class body.
#define KVLD_CLASS(Cls, Parent)                                                  \
public:                                                                          \
    using inherited = Parent;                                                    \
    static const ::kvld::TClassInfo& StaticClassInfo();                          \
    const ::kvld::TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

// Defines StaticClassInfo in the class's source file.
#define KVLD_DEFINE_CLASS(Cls, Parent, Factory, Props)                           \
    const ::kvld::TClassInfo& Cls::StaticClassInfo()                             \
    {                                                                            \
        static const ::kvld::TClassInfo info{#Cls, &Parent::StaticClassInfo(), Factory, Props}; \
        return info;                                                             \
    }

// The same for classes defined in a header (test stand-ins, templates).
#define KVLD_DEFINE_CLASS_INLINE(Cls, Parent, Factory, Props) inline KVLD_DEFINE_CLASS(Cls, Parent, Factory, Props)
