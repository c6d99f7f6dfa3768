#pragma once
// The system's variant: empty, null, Boolean, 32- and 64-bit integers, double,
// text (UTF-8) and object references. Conversions follow the rules the stored
// files and formulas rely on (Boolean True reads as -1, texts parse locale-free).
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

class TObject;

namespace kvld {

enum class TVarType { Empty, Null, Boolean, Integer, Int64, Double, String, Object };

struct TVarNull {
    bool operator==(const TVarNull&) const = default;
};

class TVariant {
public:
    TVariant() = default;
    TVariant(bool Value) : FValue(Value) {}
    TVariant(int Value) : FValue(static_cast<std::int32_t>(Value)) {}
    TVariant(unsigned Value) : FValue(static_cast<std::int64_t>(Value)) {}
    TVariant(long Value) : FValue(static_cast<std::int64_t>(Value)) {}
    TVariant(long long Value) : FValue(static_cast<std::int64_t>(Value)) {}
    TVariant(double Value) : FValue(Value) {}
    TVariant(const char* Value) : FValue(std::string(Value)) {}
    TVariant(std::string Value) : FValue(std::move(Value)) {}
    TVariant(std::string_view Value) : FValue(std::string(Value)) {}
    TVariant(TObject* Value) : FValue(Value) {}
    TVariant(TVarNull) : FValue(TVarNull{}) {}

    static TVariant Null() { return TVariant(TVarNull{}); }

    TVarType Type() const { return static_cast<TVarType>(FValue.index()); }
    bool IsEmpty() const { return Type() == TVarType::Empty; }
    bool IsNull() const { return Type() == TVarType::Null; }
    bool IsNumeric() const;
    bool IsText() const { return Type() == TVarType::String; }

    // Conversions; each raises EConvertError when the value cannot be converted.
    std::int32_t AsInteger() const;
    std::int64_t AsInt64() const;
    double AsDouble() const;
    bool AsBoolean() const;
    std::string AsString() const;   // empty and null give ""
    TObject* AsObject() const;      // an integer is taken as an address

    // Raw access for callers that already checked the type.
    const std::string& StringRef() const { return std::get<std::string>(FValue); }

    // Compares as numbers when both sides are numeric (or texts that read as
    // numbers against numbers), else as texts by code units. Answers -1, 0, 1.
    // Raises EConvertError when the two cannot be compared.
    int Compare(const TVariant& Other) const;

    bool operator==(const TVariant& Other) const;

private:
    std::variant<std::monostate, TVarNull, bool, std::int32_t, std::int64_t, double, std::string, TObject*> FValue;
};

} // namespace kvld
