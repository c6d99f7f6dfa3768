/*
 * Converts a variant's stored value to the type asked for, and compares two variants. Each
 * conversion switches on the type, which is the index of the alternative held, so the enumeration
 * and the alternatives must stay in the same order. Integer conversion builds on the 64-bit one,
 * and comparison builds on the conversions, so their errors reach its callers too. The stored
 * value itself is never changed.
 */
#include "Platform/Core/kvldVariant.h"

#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNumText.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace kvld {

namespace {

const char* TypeName(TVarType T)
{
    switch (T) {
    case TVarType::Empty: return "Empty";
    case TVarType::Null: return "Null";
    case TVarType::Boolean: return "Boolean";
    case TVarType::Integer: return "Integer";
    case TVarType::Int64: return "Int64";
    case TVarType::Double: return "Double";
    case TVarType::String: return "String";
    case TVarType::Object: return "Object";
    }
    return "Unknown";
}

[[noreturn]] void CastError(TVarType From, const char* To)
{
    throw EConvertError(std::string("Could not convert variant of type (") + TypeName(From) + ") into type (" + To
                        + ")");
}

} // namespace

// Texts are not counted, even those that would convert to a number.
bool TVariant::IsNumeric() const
{
    switch (Type()) {
    case TVarType::Boolean:
    case TVarType::Integer:
    case TVarType::Int64:
    case TVarType::Double: return true;
    default: return false;
    }
}

std::int64_t TVariant::AsInt64() const
{
    switch (Type()) {
    case TVarType::Empty: return 0;
    case TVarType::Boolean: return std::get<bool>(FValue) ? -1 : 0;
    case TVarType::Integer: return std::get<std::int32_t>(FValue);
    case TVarType::Int64: return std::get<std::int64_t>(FValue);
    case TVarType::Double: {
        const double d = std::get<double>(FValue);
        // The limit lies just below 2^63 (about 9.22e18), so the rounded value fits; infinities
        // and NaN are refused as well.
        if (!std::isfinite(d) || std::fabs(d) > 9.2e18)
            CastError(Type(), "Int64");
        return Round(d);
    }
    case TVarType::String: {
        std::int64_t i = 0;
        // The integer reading comes first because a double holds only 53 bits exactly, so long
        // integers would lose their last digits. A text such as "2.5" goes on to the second
        // reading.
        if (TryStrToInt64(StringRef(), i))
            return i;
        double d = 0;
        // NaN fails this comparison too and so ends in the cast error.
        if (TryStrToFloat(StringRef(), d) && std::fabs(d) < 9.2e18)
            return Round(d);
        CastError(Type(), "Int64");
    }
    case TVarType::Object:
        return static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(std::get<TObject*>(FValue)));
    case TVarType::Null: break;
    }
    CastError(Type(), "Int64");
}

std::int32_t TVariant::AsInteger() const
{
    const std::int64_t v = AsInt64();
    // Accepts -2^31 up to 2^32 - 1, so unsigned 32-bit values pass and wrap: 4294967295 becomes
    // -1. Object references skip the check and keep only the low 32 bits of their address.
    if (Type() != TVarType::Object
        && (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::uint32_t>::max()))
        CastError(Type(), "Integer");
    return static_cast<std::int32_t>(v);
}

double TVariant::AsDouble() const
{
    switch (Type()) {
    case TVarType::Empty: return 0.0;
    case TVarType::Boolean: return std::get<bool>(FValue) ? -1.0 : 0.0;
    case TVarType::Integer: return std::get<std::int32_t>(FValue);
    case TVarType::Int64: return static_cast<double>(std::get<std::int64_t>(FValue));
    case TVarType::Double: return std::get<double>(FValue);
    case TVarType::String: {
        double d = 0;
        if (TryStrToFloat(StringRef(), d))
            return d;
        break;
    }
    // Null and object references end here and raise the error, although an object does convert to
    // an integer.
    default: break;
    }
    CastError(Type(), "Double");
}

bool TVariant::AsBoolean() const
{
    switch (Type()) {
    case TVarType::Empty: return false;
    case TVarType::Boolean: return std::get<bool>(FValue);
    case TVarType::Integer: return std::get<std::int32_t>(FValue) != 0;
    case TVarType::Int64: return std::get<std::int64_t>(FValue) != 0;
    case TVarType::Double: return std::get<double>(FValue) != 0.0;
    case TVarType::String: {
        const auto& s = StringRef();
        // The words are tried before the number, so "True" gives true here, while AsDouble only
        // takes a text that reads as a number.
        if (SameText(s, "True"))
            return true;
        if (SameText(s, "False"))
            return false;
        double d = 0;
        if (TryStrToFloat(s, d))
            return d != 0.0;
        break;
    }
    case TVarType::Object: return std::get<TObject*>(FValue) != nullptr;
    default: break;
    }
    CastError(Type(), "Boolean");
}

std::string TVariant::AsString() const
{
    switch (Type()) {
    case TVarType::Empty:
    case TVarType::Null: return {};
    case TVarType::Boolean: return std::get<bool>(FValue) ? "True" : "False";
    case TVarType::Integer: return std::to_string(std::get<std::int32_t>(FValue));
    case TVarType::Int64: return std::to_string(std::get<std::int64_t>(FValue));
    case TVarType::Double: return FloatToStr(std::get<double>(FValue));
    case TVarType::String: return StringRef();
    // An object is written as its address in decimal.
    case TVarType::Object: return std::to_string(AsInt64());
    }
    return {};
}

TObject* TVariant::AsObject() const
{
    switch (Type()) {
    case TVarType::Object: return std::get<TObject*>(FValue);
    case TVarType::Empty: return nullptr;
    // Null, and texts or doubles that give no integer, raise the error from AsInt64.
    default: return reinterpret_cast<TObject*>(static_cast<std::intptr_t>(AsInt64()));
    }
}

int TVariant::Compare(const TVariant& Other) const
{
    const auto sign = [](double D) { return D < 0 ? -1 : (D > 0 ? 1 : 0); };
    if (IsText() && Other.IsText())
        return CompareStr(StringRef(), Other.StringRef());
    if (IsEmpty() && Other.IsEmpty())
        return 0;
    // Null cannot be ordered, not even against another null.
    if (IsNull() || Other.IsNull())
        throw EConvertError("Invalid variant operation");
    if (Type() == TVarType::Int64 || Other.Type() == TVarType::Int64) {
        // Two 64-bit values are compared as integers because doubles would merge neighbours:
        // 9007199254740993 and 9007199254740992 become the same double. As soon as one side is a
        // double, both are compared as doubles.
        if (Type() != TVarType::Double && Other.Type() != TVarType::Double) {
            const auto a = AsInt64();
            const auto b = Other.AsInt64();
            return a < b ? -1 : (a > b ? 1 : 0);
        }
    }
    // Empty counts as 0 and True as -1, so True sorts before empty.
    return sign(AsDouble() - Other.AsDouble());
}

// Stricter than Compare: the types must match as well, so Integer 1 and Double 1.0 are unequal
// here while Compare answers 0. It never raises a conversion error, and two nulls are equal.
bool TVariant::operator==(const TVariant& Other) const { return FValue == Other.FValue; }

} // namespace kvld
