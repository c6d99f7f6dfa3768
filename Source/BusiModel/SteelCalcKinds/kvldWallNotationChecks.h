#pragma once
// Checks that the wall notation analysers share.
#include <cstdint>
#include <string_view>

namespace kvld {

// Text is an integer (IsInteger) from Low to High.
bool IntegerWithin(std::string_view Text, std::int32_t Low, std::int32_t High, bool& IsInteger);
inline bool IntegerWithin(std::string_view Text, std::int32_t Low, std::int32_t High)
{
    bool isInteger = false;
    return IntegerWithin(Text, Low, High, isInteger);
}

} // namespace kvld
