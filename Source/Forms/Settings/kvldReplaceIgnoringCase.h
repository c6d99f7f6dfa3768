#pragma once
// Every occurrence of What replaced by With, ASCII letter case ignored: how
// the formula and expression editors put values and names into a text.
#include "Library/Text/kvldTextFunc.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <string>
#include <string_view>

namespace kvld {

inline std::string ReplaceAllIgnoringCase(std::string_view Text, std::string_view What, std::string_view With)
{
    return ReplaceAll(Text, LowerCase(What), With, LowerCase(Text));
}

} // namespace kvld
