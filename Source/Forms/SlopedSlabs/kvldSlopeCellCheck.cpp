/*
 * Checks and converts the texts of slope, overhang and elevation cells. Each check looks at the
 * raw text first (full-width stop, length), then matches the trimmed text against a strict digit
 * pattern, and only then compares the value with its range. ValidateSlopeCell may also rewrite its
 * text; the other checks only read. Converted and rounded results share one helper that keeps
 * three decimals.
 */
#include "Forms/SlopedSlabs/kvldSlopeCellCheck.h"

#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/Statistics/kvldRegexMatch.h"
#include "Platform/Core/kvldNumText.h"

#include <cmath>
#include <numbers>

namespace kvld {

namespace {

constexpr double kHighestFactor = 12;
// The angle of the highest factor: atan(12) is about 85.2364 degrees, rounded to three decimals.
constexpr double kHighestAngle = 85.236;

const TRegexMatch& Unsigned()
{
    // At least one digit must come before the point, so "5." passes and ".5" does not. Signs,
    // exponents and inner spaces are refused too.
    static const TRegexMatch pattern("^[0-9]+\\.?[0-9]*\\z");
    return pattern;
}

const TRegexMatch& Signed()
{
    static const TRegexMatch pattern("^-?[0-9]+\\.?[0-9]*\\z");
    return pattern;
}

std::string Trimmed(std::string_view Text)
{
    const auto first = Text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const auto last = Text.find_last_not_of(" \t");
    return std::string(Text.substr(first, last - first + 1));
}

// The length rules: a "." within the first Longest characters, or at most
// Longest characters without one.
bool FitsLength(std::string_view Text, std::size_t Longest)
{
    // Digits after the point are not limited. With Longest 7, "123456.789" passes because its
    // point is at index 6, while "1234567.8" has it at index 7 and fails.
    const std::size_t dot = Text.find('.');
    return dot == std::string_view::npos ? Text.size() <= Longest : dot < Longest;
}

bool HasFullStop(std::string_view Text) { return Text.find("。") != std::string_view::npos; }

std::string Rounded(double Value) { return FloatToStr(RoundToDigit(Value, -3)); }

// An empty cell, or a signed number within [Low, High] with at most six
// characters before its point.
bool SignedNumberIn(std::string_view Text, double Low, double High)
{
    if (Text.empty())
        return true;
    // The length is measured before trimming, so surrounding blanks count towards it.
    if (HasFullStop(Text) || !FitsLength(Text, 6))
        return false;
    const std::string number = Trimmed(Text);
    if (!Signed().Matches(number))
        return false;
    const double value = StrToFloatDef(number, 0);
    return value >= Low && value <= High;
}

} // namespace

bool ValidateSlopeCell(std::string& Text, bool FactorMode)
{
    if (Text.empty() || HasFullStop(Text))
        return false;
    // A ratio is exempt from the length rule, because its two numbers are matched one by one
    // below.
    const bool ratio = Text.find(':') != std::string::npos || Text.find('/') != std::string::npos;
    if (!ratio && !FitsLength(Text, 7))
        return false;
    std::string number = Trimmed(Text);
    std::size_t split = number.find(':');
    if (split == std::string::npos)
        split = number.find('/');
    if (split != std::string::npos) {
        if (!FactorMode)
            return false;
        // A missing first number counts as 0, so ":2" gets through here but is refused below,
        // where the value must be above 0.
        const std::string rise = split == 0 ? "0" : number.substr(0, split);
        const std::string run = number.substr(split + 1);
        if (run.empty() || !Unsigned().Matches(rise) || !Unsigned().Matches(run))
            return false;
        const double divisor = StrToFloatDef(run, 0);
        // A ratio over zero is no slope.
        if (divisor == 0)
            return false;
        // "1:2" becomes 0.5, which then has to pass the same range check as a typed number.
        number = FloatToStr(StrToFloatDef(rise, 0) / divisor);
    } else if (!Unsigned().Matches(number)) {
        return false;
    }
    const double value = StrToFloatDef(number, 0);
    if (value <= 0 || value > (FactorMode ? kHighestFactor : kHighestAngle))
        return false;
    // Rewritten only after every check, so a refused ratio stays as the user typed it. A plain
    // number is never changed here.
    if (split != std::string::npos)
        Text = number;
    return true;
}

bool ValidateNumberCell(std::string_view Text, bool IsElevation)
{
    return IsElevation ? SignedNumberIn(Text, -250, 500) : SignedNumberIn(Text, -10000, 10000);
}

bool ValidateFlatRoofElevation(std::string_view Text) { return SignedNumberIn(Text, -1000, 1000); }

std::string ConvertSlopeText(std::string_view Text, bool ToAngle)
{
    double value = 0;
    if (!TryStrToFloat(Trimmed(Text), value))
        return std::string(Text);
    // The value is rise over run, so 1 gives 45 degrees.
    if (ToAngle)
        return Rounded(std::atan(value) * 180 / std::numbers::pi);
    // The rounded top angle would not convert back exactly: tan(85.236°) is about 11.9991, which
    // rounds to 11.999 instead of 12.
    if (Trimmed(Text) == "85.236")
        return "12";
    return Rounded(std::tan(value * std::numbers::pi / 180));
}

std::string RoundCellText(std::string_view Text)
{
    double value = 0;
    // Texts without a point, including empty ones, and texts that are no number come back
    // unchanged. "1.23456" becomes 1.235, while "12" stays as typed.
    if (Text.find('.') == std::string_view::npos || !TryStrToFloat(Trimmed(Text), value))
        return std::string(Text);
    return Rounded(value);
}

} // namespace kvld
