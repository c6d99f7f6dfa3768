/*
 * Supplies text helpers for girder bars: the calculation type of a subclass, the setting the rules
 * hold for it, text replacement, and sets of small numbers kept as bits. GirderCalcType yields the
 * type that CalcSettingOfType passes to the rules. SetOrdinalsText and ReadSetOrdinals convert the
 * same comma text in opposite directions.
 */
#include "BusiModel/Steel/kvldGirderText.h"

#include "BusiModel/Steel/unCaRuleMediator.h"
#include "Library/Text/kvldTextFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

#include <array>

namespace kvld {

std::string GirderCalcType(std::string_view SubClass)
{
    if (SubClass == "框架梁" || SubClass == "屋面框架梁")
        return "KJL";
    if (SubClass == "非框架梁")
        return "FKJL";
    // Any other subclass has no calculation type and gives an empty text.
    return {};
}

std::string CalcSettingOfType(std::string_view Code, std::string_view CalcType)
{
    const std::array<TVariant, 2> arguments{TVariant(std::string(Code)), TVariant(std::string(CalcType))};
    TVariant answer;
    GetRuleMediator().Query({3, 0}, arguments, answer);
    return answer.AsString();
}

namespace {

// Text with every occurrence of From in Searched (Text itself, or a form of
// it of the same byte length) replaced by To, left to right.
std::string ReplaceFound(std::string_view Text, std::string_view Searched, std::string_view From, std::string_view To)
{
    // An empty From would be found at every position without moving on, and the loop would never
    // end.
    if (From.empty())
        return std::string(Text);
    std::string result;
    std::size_t at = 0;
    for (std::size_t found = Searched.find(From); found != std::string_view::npos; found = Searched.find(From, at)) {
        // Positions found in Searched are used to cut Text, which is why both need the same byte
        // length. The unmatched parts therefore keep their own case: "aXbx" with "x" replaced by
        // "y" gives "ayby".
        result.append(Text.substr(at, found - at));
        result.append(To);
        at = found + From.size();
    }
    result.append(Text.substr(at));
    return result;
}

} // namespace

std::string ReplaceAllText(std::string_view Text, std::string_view From, std::string_view To)
{
    return ReplaceFound(Text, Text, From, To);
}

std::string ReplaceAllTextIgnoringCase(std::string_view Text, std::string_view From, std::string_view To)
{
    // Upper-casing folds ASCII letters only, so byte positions stay.
    return ReplaceFound(Text, UpperCase(Text), UpperCase(From), To);
}

std::string SetOrdinalsText(std::uint8_t Bits, int Count)
{
    std::string text;
    for (int i = 0; i < Count; ++i) {
        // Bits 5 (binary 101) with Count 3 gives "0,2"; set bits at or above Count are left out.
        if (!((Bits >> i) & 1U))
            continue;
        if (!text.empty())
            text += ',';
        text += std::to_string(i);
    }
    return text;
}

std::uint8_t ReadSetOrdinals(std::string_view Text)
{
    std::uint8_t bits = 0;
    const std::string_view trimmed = TrimText(Text);
    if (trimmed.empty())
        return bits;
    for (const std::string_view item : SplitKeepingEmptyParts(trimmed, ',')) {
        std::int32_t number = 0;
        // The first part that is no number ends the reading, and the bits found so far are kept:
        // "0,x,2" gives 1, while "0,2" gives 5.
        if (!TryStrToInt(TrimText(item), number))
            break;
        // Numbers that do not fit the eight bits are skipped without ending the reading.
        if (number >= 0 && number <= 7)
            bits = static_cast<std::uint8_t>(bits | (1U << number));
    }
    return bits;
}

} // namespace kvld
