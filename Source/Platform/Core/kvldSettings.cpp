#include "Platform/Core/kvldSettings.h"

#include "Platform/Core/kvldAsciiCase.h"

#include <array>
#include <utility>

namespace kvld {

namespace {
constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kDefaults{{
    {kDatabasePasswordSetting, "plodvinec"},
    {kSettingsCipherKeySetting, "QRW7391"},
    {kAboutTitleSetting, "KVLD2010"},
}};
} // namespace

std::string SettingValue(std::string_view Name)
{
    for (const auto& [name, value] : kDefaults)
        if (SameText(name, Name))
            return std::string(value);
    return {};
}

} // namespace kvld
