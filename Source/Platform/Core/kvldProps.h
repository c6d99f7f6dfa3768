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

template <class R> TVariant ToVariant(const R& value)
{
    using V = std::remove_cvref_t<R>;
    if constexpr (std::is_same_v<V, bool>)
        return TVariant(value);
    else if constexpr (std::is_enum_v<V>)
        return TVariant(static_cast<int>(value));
    else if constexpr (std::is_integral_v<V> && sizeof(V) <= 4 && std::is_signed_v<V>)
        return TVariant(static_cast<int>(value));
    else if constexpr (std::is_integral_v<V>)
        return TVariant(static_cast<long long>(value));
    else if constexpr (std::is_floating_point_v<V>)
        return TVariant(static_cast<double>(value));
    else if constexpr (std::is_pointer_v<V>)
        return TVariant(static_cast<TObject*>(const_cast<std::remove_const_t<std::remove_pointer_t<V>>*>(value)));
    else if constexpr (std::is_same_v<V, TVariant>)
        return value;
    else
        return TVariant(std::string(std::string_view(value)));
}

template <class A> A FromVariant(const TVariant& v)
{
    if constexpr (std::is_same_v<A, bool>)
        return v.AsBoolean();
    else if constexpr (std::is_enum_v<A>)
        return static_cast<A>(v.AsInteger());
    else if constexpr (std::is_integral_v<A> && sizeof(A) <= 4)
        return static_cast<A>(v.AsInteger());
    else if constexpr (std::is_integral_v<A>)
        return static_cast<A>(v.AsInt64());
    else if constexpr (std::is_floating_point_v<A>)
        return static_cast<A>(v.AsDouble());
    else if constexpr (std::is_pointer_v<A>)
        return dynamic_cast<A>(v.AsObject());
    else if constexpr (std::is_same_v<A, TVariant>)
        return v;
    else
        return A(v.AsString());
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

template <auto Getter, auto Setter = nullptr> constexpr TPropInfo Prop(const char* name)
{
    using G = detail::MemberFn<decltype(Getter)>;
    using C = typename G::Class;
    using V = std::remove_cvref_t<typename G::Result>;
    TPropInfo info;
    info.Name = name;
    info.Kind = detail::KindOf<V>();
    info.TypeName = detail::TypeNameOf<V>();
    info.OrdType = detail::OrdTypeOf<V>();
    if constexpr (std::is_integral_v<V> && !std::is_same_v<V, bool>) {
        info.MinValue = static_cast<std::int64_t>(std::numeric_limits<V>::min());
        info.MaxValue = static_cast<std::int64_t>(std::numeric_limits<V>::max());
    } else if constexpr (std::is_same_v<V, bool>) {
        info.MinValue = 0;
        info.MaxValue = 1;
    }
    if constexpr (std::is_same_v<V, float>)
        info.FloatType = TFloatType::Single;
    if constexpr (std::is_pointer_v<V>) {
        using Pointee = std::remove_cv_t<std::remove_pointer_t<V>>;
        info.PropClass = &Pointee::StaticClassInfo();
        info.TypeName = nullptr; // filled from PropClass by readers
    }
    info.Get = [](const TObject& obj) -> TVariant {
        return detail::ToVariant((const_cast<C&>(static_cast<const C&>(obj)).*Getter)());
    };
    if constexpr (!std::is_same_v<decltype(Setter), std::nullptr_t>) {
        using S = detail::MemberFn<decltype(Setter)>;
        using A = typename S::Arg;
        info.Set = [](TObject& obj, const TVariant& value) -> bool {
            if constexpr (std::is_same_v<A, std::string_view>) {
                const std::string text = value.AsString(); // the view must outlive the call
                (static_cast<C&>(obj).*Setter)(text);
            } else {
                (static_cast<C&>(obj).*Setter)(detail::FromVariant<A>(value));
            }
            return true;
        };
    }
    return info;
}

// Overrides the kind and type name a property was deduced with.
constexpr TPropInfo Kind(TPropInfo info, TTypeKind kind, const char* typeName)
{
    info.Kind = kind;
    info.TypeName = typeName;
    return info;
}

// Gives an enumeration property its value names.
constexpr TPropInfo Enum(TPropInfo info, const char* typeName, std::span<const char* const> names)
{
    info.Kind = tkEnumeration;
    info.TypeName = typeName;
    info.EnumNames = names;
    info.MinValue = 0;
    info.MaxValue = static_cast<std::int64_t>(names.size()) - 1;
    return info;
}

// Makes a property a set of the named elements: element n is bit n of the value.
constexpr TPropInfo SetOf(TPropInfo info, const char* typeName, std::span<const char* const> names)
{
    info = Enum(info, typeName, names);
    info.Kind = tkSet;
    return info;
}

// The type name of a property, also for object properties.
inline const char* PropTypeName(const TPropInfo& p)
{
    return p.TypeName ? p.TypeName : (p.PropClass ? p.PropClass->Name : "TObject");
}

} // namespace kvld
