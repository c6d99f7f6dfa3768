#include "Platform/Core/kvldErrors.h"

namespace kvld {

std::string FormatInt(const std::string& pattern, long long value)
{
    std::string result;
    const auto pos = pattern.find("%d");
    if (pos == std::string::npos)
        return pattern;
    result.reserve(pattern.size() + 20);
    result.append(pattern, 0, pos);
    result += std::to_string(value);
    result.append(pattern, pos + 2, std::string::npos);
    return result;
}

} // namespace kvld
