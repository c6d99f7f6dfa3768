/*
 * Converts into a local first, so that Value keeps its old content when the text is no number.
 */
#include "Platform/Core/kvldTypedNumber.h"

#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldNumText.h"

namespace kvld {

bool ReadTypedNumber(std::string_view Text, double& Value)
{
    double number = 0;
    if (!TryStrToFloat(Text, number)) {
        ShowError(kNotANumberText);
        return false;
    }
    Value = number;
    return true;
}

} // namespace kvld
