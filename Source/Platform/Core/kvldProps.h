#pragma once
// Builders for tables of published properties: a property is declared by its
// getter and (optional) setter member functions; kind and type name follow from
// the getter's result type and can be overridden.
//
//   const kvld::TPropInfo kProps[] = {
//       kvld::Prop<&TFoo::GetCode, &TFoo::SetCode>("Code"),
//       kvld::Prop<&TFoo::GetTag>("Tag"),                         // read-only
//       kvld::Kind(kvld::Prop<&TFoo::GetName>("Name"), kvld::tkWString, "WideString"),
//   };
#include "Platform/Core/TObject.h"
#include "Platform/Core/kvldClassInfo.h"

#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace kvld {

namespace detail {

template <class M> struct MemberFn;
template <class C, class R> struct MemberFn<R (C::*)() const> {
    using Class = C;
    using Result = R;
};
template <class C, class R> struct MemberFn<R (C::*)()> {
    using Class = C;
    using Result = R;
};
template <class C, class A> struct MemberFn<void (C::*)(A)> {
    using Class = C;
    using Arg = std::remove_cvref_t<A>;
};

template <class R> TVariant ToVariant(const R& Value)
{
    using V = std::remove_cvref_t<R>;
    if constexpr (std::is_same_v<V, bool>)
        return TVariant(Value);
    else if constexpr (std::is_enum_v<V>)
        return TVariant(static_cast<int>(Value));
    else if constexpr (std::is_integral_v<V> && sizeof(V) <= 4 && std::is_signed_v<V>)
        return TVariant(static_cast<int>(Value));
    else if constexpr (std::is_integral_v<V>)
        return TVariant(static_cast<long long>(Value));
    else if constexpr (std::is_floating_point_v<V>)
        return TVariant(static_cast<double>(Value));
    else if constexpr (std::is_pointer_v<V>)
        return TVariant(static_cast<TObject*>(const_cast<std::remove_const_t<std::remove_pointer_t<V>>*>(Value)));
    else if constexpr (std::is_same_v<V, TVariant>)
        return Value;
    else
        return TVariant(std::string(std::string_view(Value)));
}

template <class A> A FromVariant(const TVariant& Value)
{
    if constexpr (std::is_same_v<A, bool>)
        return Value.AsBoolean();
    else if constexpr (std::is_enum_v<A>)
        return static_cast<A>(Value.AsInteger());
    else if constexpr (std::is_integral_v<A> && sizeof(A) <= 4)
        return static_cast<A>(Value.AsInteger());
    else if constexpr (std::is_integral_v<A>)
        return static_cast<A>(Value.AsInt64());
    else if constexpr (std::is_floating_point_v<A>)
        return static_cast<A>(Value.AsDouble());
    else if constexpr (std::is_pointer_v<A>)
        return dynamic_cast<A>(Value.AsObject());
    else if constexpr (std::is_same_v<A, TVariant>)
        return Value;
    else
        return A(Value.AsString());
}

template <class V> constexpr TTypeKind KindOf()
{
    if constexpr (std::is_same_v<V, bool> || std::is_enum_v<V>)
        return tkEnumeration;
    else if constexpr (std::is_same_v<V, char>)
        return tkChar;
    else if constexpr (std::is_integral_v<V> && sizeof(V) == 8)
        return tkInt64;
    else if constexpr (std::is_integral_v<V>)
        return tkInteger;
    else if constexpr (std::is_floating_point_v<V>)
        return tkFloat;
    else if constexpr (std::is_pointer_v<V>)
        return tkClass;
    else if constexpr (std::is_same_v<V, TVariant>)
        return tkVariant;
    else
        return tkUString;
}

template <class V> constexpr const char* TypeNameOf()
{
    if constexpr (std::is_same_v<V, bool>) return "Boolean";
    else if constexpr (std::is_same_v<V, char>) return "Char";
    else if constexpr (std::is_same_v<V, std::int8_t>) return "ShortInt";
    else if constexpr (std::is_same_v<V, std::uint8_t>) return "Byte";
    else if constexpr (std::is_same_v<V, std::int16_t>) return "SmallInt";
    else if constexpr (std::is_same_v<V, std::uint16_t>) return "Word";
    else if constexpr (std::is_same_v<V, std::int32_t>) return "Integer";
    else if constexpr (std::is_same_v<V, std::uint32_t>) return "Cardinal";
    else if constexpr (std::is_same_v<V, std::int64_t>) return "Int64";
    else if constexpr (std::is_same_v<V, float>) return "Single";
    else if constexpr (std::is_floating_point_v<V>) return "Double";
    else if constexpr (std::is_same_v<V, TVariant>) return "Variant";
    else if constexpr (std::is_pointer_v<V>) return "TObject";
    else return "string";
}

template <class V> constexpr TOrdType OrdTypeOf()
{
    if constexpr (std::is_same_v<V, std::int8_t>) return TOrdType::SByte;
    else if constexpr (std::is_same_v<V, std::uint8_t> || std::is_same_v<V, bool> || std::is_same_v<V, char>) return TOrdType::UByte;
    else if constexpr (std::is_same_v<V, std::int16_t>) return TOrdType::SWord;
    else if constexpr (std::is_same_v<V, std::uint16_t>) return TOrdType::UWord;
    else if constexpr (std::is_same_v<V, std::uint32_t>) return TOrdType::ULong;
    else return TOrdType::SLong;
}

} // namespace detail

template <auto Getter, auto Setter = nullptr> constexpr TPropInfo Prop(const char* Name)
{
    using G = detail::MemberFn<decltype(Getter)>;
    using C = typename G::Class;
    using V = std::remove_cvref_t<typename G::Result>;
    TPropInfo info;
    info.FName = Name;
    info.FKind = detail::KindOf<V>();
    info.FTypeName = detail::TypeNameOf<V>();
    info.FOrdType = detail::OrdTypeOf<V>();
    if constexpr (std::is_integral_v<V> && !std::is_same_v<V, bool>) {
        info.FMinValue = static_cast<std::int64_t>(std::numeric_limits<V>::min());
        info.FMaxValue = static_cast<std::int64_t>(std::numeric_limits<V>::max());
    } else if constexpr (std::is_same_v<V, bool>) {
        info.FMinValue = 0;
        info.FMaxValue = 1;
    }
    if constexpr (std::is_same_v<V, float>)
        info.FFloatType = TFloatType::Single;
    if constexpr (std::is_pointer_v<V>) {
        using Pointee = std::remove_cv_t<std::remove_pointer_t<V>>;
        info.FPropClass = &Pointee::StaticClassInfo();
        info.FTypeName = nullptr; // filled from PropClass by readers
    }
    info.FGet = [](const TObject& Obj) -> TVariant {
        return detail::ToVariant((const_cast<C&>(static_cast<const C&>(Obj)).*Getter)());
    };
    if constexpr (!std::is_same_v<decltype(Setter), std::nullptr_t>) {
        using S = detail::MemberFn<decltype(Setter)>;
        using A = typename S::Arg;
        info.FSet = [](TObject& Obj, const TVariant& Value) -> bool {
            if constexpr (std::is_same_v<A, std::string_view>) {
                const std::string text = Value.AsString(); // the view must outlive the call
                (static_cast<C&>(Obj).*Setter)(text);
            } else {
                (static_cast<C&>(Obj).*Setter)(detail::FromVariant<A>(Value));
            }
            return true;
        };
    }
    return info;
}

// A read-only list property: the getter answers a container whose entries each
// become one item (texts, numbers, objects), or pass through ItemOf when given.
//
//   kvld::ListProp<&TFoo::GetPaths>("Paths", "TStrings"),
template <auto Getter, auto ItemOf = nullptr> constexpr TPropInfo ListProp(const char* Name, const char* TypeName)
{
    using G = detail::MemberFn<decltype(Getter)>;
    using C = typename G::Class;
    TPropInfo info;
    info.FName = Name;
    info.FKind = tkDynArray;
    info.FTypeName = TypeName;
    info.FGetItems = [](const TObject& Obj) -> std::vector<TVariant> {
        const auto entries = (const_cast<C&>(static_cast<const C&>(Obj)).*Getter)();
        std::vector<TVariant> items;
        items.reserve(entries.size());
        for (const auto& entry : entries) {
            if constexpr (std::is_same_v<decltype(ItemOf), std::nullptr_t>)
                items.push_back(detail::ToVariant(entry));
            else
                items.push_back(ItemOf(entry));
        }
        return items;
    };
    return info;
}

// Overrides the kind and type name a property was deduced with.
constexpr TPropInfo Kind(TPropInfo Info, TTypeKind Kind, const char* TypeName)
{
    Info.FKind = Kind;
    Info.FTypeName = TypeName;
    return Info;
}

// Gives an enumeration property its value names.
constexpr TPropInfo Enum(TPropInfo Info, const char* TypeName, std::span<const char* const> Names)
{
    Info.FKind = tkEnumeration;
    Info.FTypeName = TypeName;
    Info.FEnumNames = Names;
    Info.FMinValue = 0;
    Info.FMaxValue = static_cast<std::int64_t>(Names.size()) - 1;
    return Info;
}

// Makes a property a set of the named elements: element n is bit n of the value.
constexpr TPropInfo SetOf(TPropInfo Info, const char* TypeName, std::span<const char* const> Names)
{
    Info = Enum(Info, TypeName, Names);
    Info.FKind = tkSet;
    return Info;
}

// The type name of a property, also for object properties.
inline const char* PropTypeName(const TPropInfo& Info)
{
    return Info.FTypeName ? Info.FTypeName : (Info.FPropClass ? Info.FPropClass->FName : "TObject");
}

} // namespace kvld
