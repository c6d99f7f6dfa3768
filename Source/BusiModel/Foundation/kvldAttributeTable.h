#pragma once
// One table of a persistent class's element attributes drives both writing and
// reading: each row names the attribute, where its value is kept and what a
// missing one reads as, so that the two directions cannot drift apart. Rows are
// written in table order; reading visits them in table order too, step by step
// where a class reads some attributes only after others.
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldCommaText.h"
#include "Platform/Core/kvldNumText.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace kvld {

// What an absent attribute reads as. A present value that does not read as its
// field's type takes the same value, except for a required one, whose reading
// raises.
struct TMissing {
    enum TKind : std::uint8_t { Required, Keep, Value };
    TKind FKind = Required;
    bool FFlag = false;
    std::int64_t FInteger = 0;
    double FNumber = 0;
    std::string_view FText;

    // The attribute must be there (ECaMissingAttribute otherwise).
    static constexpr TMissing Need() { return {}; }
    // The field keeps what it holds.
    static constexpr TMissing Kept() { return {Keep, false, 0, 0, {}}; }
    static constexpr TMissing Or(bool Flag) { return {Value, Flag, 0, 0, {}}; }
    static constexpr TMissing Or(int Integer) { return {Value, false, Integer, 0, {}}; }
    static constexpr TMissing Or(double Number) { return {Value, false, 0, Number, {}}; }
    static constexpr TMissing Or(const char* Text) { return {Value, false, 0, 0, Text}; }
};

template <class O>
struct TAttribute {
    TCaSAXName FName;
    std::string (*FWrite)(O& Object);
    // nullptr: the attribute is written only.
    void (*FRead)(O& Object, const TCaSAXAttributes& Attributes, const TAttribute& Row);
    TMissing FMissing;
    // The reading step of the row; rows of one step are read in table order.
    std::uint8_t FStep = 0;
};

namespace attr {

template <auto... Path, class O>
auto& FieldAt(O& Object)
{
    return (Object.*....*Path);
}

// Enumerations and integers of up to 32 bits are stored as 32-bit numbers.
template <class T>
constexpr bool kSmallInteger = std::is_enum_v<T> || (std::is_integral_v<T> && !std::is_same_v<T, bool> && sizeof(T) <= 4);

template <class T>
std::string WriteValue(const T& Value)
{
    if constexpr (std::is_same_v<T, bool>)
        return XmlBoolToStr(Value);
    else if constexpr (kSmallInteger<T>)
        return XmlIntToStr(static_cast<std::int32_t>(Value));
    else if constexpr (std::is_same_v<T, std::int64_t>)
        return XmlInt64ToStr(Value);
    else if constexpr (std::is_same_v<T, double>)
        return XmlFloatToStr(Value);
    else if constexpr (std::is_same_v<T, std::vector<std::string>>)
        return JoinCommaText(Value);
    else
        return std::string(std::string_view(Value));
}

template <class T>
void ReadValue(T& Field, std::string_view Text, const TMissing& Missing)
{
    const bool strict = Missing.FKind == TMissing::Required;
    if constexpr (std::is_same_v<T, bool>) {
        Field = XmlStrToBool(Text);
    } else if constexpr (kSmallInteger<T>) {
        std::int32_t value = 0;
        if (strict)
            value = StrToInt(Text);
        else if (!TryStrToInt(Text, value))
            value = static_cast<std::int32_t>(Missing.FInteger);
        Field = static_cast<T>(value);
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        if (!TryStrToInt64(Text, Field))
            Field = Missing.FInteger;
    } else if constexpr (std::is_same_v<T, double>) {
        if (!TryStrToFloat(Text, Field))
            Field = Missing.FNumber;
    } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
        Field = SplitCommaText(Text);
    } else {
        Field = Text;
    }
}

template <class T>
void ReadMissing(T& Field, const TMissing& Missing)
{
    if constexpr (std::is_same_v<T, bool>)
        Field = Missing.FFlag;
    else if constexpr (kSmallInteger<T>)
        Field = static_cast<T>(Missing.FInteger);
    else if constexpr (std::is_same_v<T, std::int64_t>)
        Field = Missing.FInteger;
    else if constexpr (std::is_same_v<T, double>)
        Field = Missing.FNumber;
    else if constexpr (std::is_same_v<T, std::vector<std::string>>)
        Field.clear();
    else
        Field = Missing.FText;
}

} // namespace attr

// The attribute's text as the reader sees it; false when it is absent and the
// row's missing value applies (raises for a required one).
template <class O>
bool AttributeText(const TCaSAXAttributes& Attributes, const TAttribute<O>& Row, std::string& Text)
{
    if (std::string_view value; Attributes.TryGetNamed(Row.FName, value)) {
        Text.assign(value);
        return true;
    }
    if (Row.FMissing.FKind == TMissing::Required)
        throw ECaMissingAttribute(Row.FName);
    return false;
}

// The attribute's text, or the row's missing text.
template <class O>
std::string AttributeTextOr(const TCaSAXAttributes& Attributes, const TAttribute<O>& Row)
{
    std::string text;
    return AttributeText(Attributes, Row, text) ? text : std::string(Row.FMissing.FText);
}

// A row of the field reached from the object through Path (member pointers,
// outermost first); its type decides how it is written and read.
template <class O, auto... Path>
constexpr TAttribute<O> Field(TCaSAXName Name, TMissing Missing = TMissing::Need(), std::uint8_t Step = 0)
{
    return {Name, [](O& Object) { return attr::WriteValue(attr::FieldAt<Path...>(Object)); },
            [](O& Object, const TCaSAXAttributes& Attributes, const TAttribute<O>& Row) {
                auto& field = attr::FieldAt<Path...>(Object);
                if (std::string text; AttributeText(Attributes, Row, text))
                    attr::ReadValue(field, text, Row.FMissing);
                else if (Row.FMissing.FKind == TMissing::Value)
                    attr::ReadMissing(field, Row.FMissing);
            },
            Missing, Step};
}

// The table's attributes appended to an element's start tag, in table order, by
// the class's own appender (which escapes the values).
template <class O>
void AppendAttributes(std::string& Element, O& Object, std::span<const TAttribute<O>> Table,
                      void (*Append)(std::string& Text, std::string_view Code, std::string_view Value))
{
    for (const TAttribute<O>& row : Table)
        Append(Element, row.FName, row.FWrite(Object));
}

// Reads the rows of one step in table order.
template <class O>
void ReadAttributeStep(O& Object, const TCaSAXAttributes& Attributes, std::span<const TAttribute<O>> Table,
                       std::uint8_t Step = 0)
{
    for (const TAttribute<O>& row : Table)
        if (row.FRead && row.FStep == Step)
            row.FRead(Object, Attributes, row);
}

} // namespace kvld
