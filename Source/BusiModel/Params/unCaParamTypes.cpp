#include "BusiModel/Params/unCaParamTypes.h"

#include <algorithm>

namespace kvld {

std::string OrdinalName(std::span<const std::string_view> Names, std::int32_t Ordinal)
{
    if (Ordinal < 0 || static_cast<std::size_t>(Ordinal) >= Names.size())
        return "未知";
    return std::string(Names[static_cast<std::size_t>(Ordinal)]);
}

std::int32_t NameOrdinal(std::span<const std::string_view> Names, std::string_view Name)
{
    const auto it = std::find(Names.begin(), Names.end(), Name);
    return it == Names.end() ? -1 : static_cast<std::int32_t>(it - Names.begin());
}

} // namespace kvld
