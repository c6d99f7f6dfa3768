#pragma once
// The component text form in which grids hand out and take back their layout:
//   object <Name>: <Class>
//     <Prop> = <value>
//   end
// lines joined by CR LF, two spaces per nesting level. Values: integers,
// identifiers (enumerations, booleans, colour names), strings in single quotes
// (a quote doubled, characters outside printable ASCII as "#" + code, long
// strings continued with " +"), sets in square brackets, integer lists in round
// brackets and collections of "item" ... "end" blocks between "<" and ">".
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kvld {

struct TTextValue;
using TTextProps = std::vector<std::pair<std::string, TTextValue>>;

struct TTextValue {
    enum TKind { vkInteger, vkIdent, vkString, vkSet, vkIntList, vkCollection };
    TKind FKind = vkInteger;
    std::int64_t FInt = 0;
    std::string FText;                // identifier, or the string in UTF-8
    std::vector<std::string> FSet;
    std::vector<std::int64_t> FInts;
    std::vector<TTextProps> FItems;

    // Made where the value is complete: a property list holds values, so the
    // members' implicit forms would ask about the pair being instantiated.
    TTextValue();
    TTextValue(const TTextValue& Other);
    TTextValue(TTextValue&& Other) noexcept;
    TTextValue& operator=(const TTextValue& Other);
    TTextValue& operator=(TTextValue&& Other) noexcept;
    ~TTextValue();

    static TTextValue Integer(std::int64_t Value);
    static TTextValue Ident(std::string Value);
    static TTextValue String(std::string Value);
    static TTextValue Set(std::vector<std::string> Members);
    static TTextValue IntList(std::vector<std::int64_t> Values);
    static TTextValue Collection(std::vector<TTextProps> Items);
};

struct TTextObject {
    std::string FName;
    std::string FClassName;
    TTextProps FProps;
};

std::string WriteComponentText(const TTextObject& Object);
// False when the text is not of this form. Child objects are read and dropped.
bool ReadComponentText(std::string_view Text, TTextObject& Object);

} // namespace kvld
