/*
 * Checks typed elevations, whole texts by form and range and single keys by character.
 */
#include "BusiModel/Commands/SlopedSlabs/kvldSlopeElevationText.h"

#include "BusiModel/Statistics/kvldRegexMatch.h"
#include "Library/Text/kvldTextFunc.h"
#include "Platform/Core/kvldNumText.h"

// "12." and "-3" pass; ".5", "+3" and "1e3" fail.
bool kvld::IsPlainDecimalText(std::string_view Text)
{
    static const TRegexMatch kPlainDecimal(R"(^-?[0-9]+\.?[0-9]*$)");
    return !Text.empty() && Text.find("。") == std::string_view::npos && kPlainDecimal.Matches(TrimText(Text));
}

bool kvld::IsPlainDecimalInRange(std::string_view Text, double Low, double High)
{
    // The form is checked before conversion, so exponent notation never reaches it; both bounds
    // are inclusive.
    double value = 0;
    return IsPlainDecimalText(Text) && TryStrToFloat(TrimText(Text), value) && Low <= value && value <= High;
}

bool kvld::IsElevationBoxCharacter(char32_t Key)
{
    return Key == 8 || Key == '-' || Key == '.' || (Key >= '0' && Key <= '9');
}
