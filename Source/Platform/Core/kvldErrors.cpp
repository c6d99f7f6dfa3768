/*
 * Replaces only the first "%d" with the number; a pattern without one comes back unchanged, and
 * other percent signs stay plain text.
 */
#include "Platform/Core/kvldErrors.h"

namespace kvld {

std::string FormatInt(const std::string& Pattern, long long Value)
{
    std::string result;
    const auto pos = Pattern.find("%d");
    if (pos == std::string::npos)
        return Pattern;
    result.reserve(Pattern.size() + 20);
    result.append(Pattern, 0, pos);
    result += std::to_string(Value);
    result.append(Pattern, pos + 2, std::string::npos);
    return result;
}

} // namespace kvld
