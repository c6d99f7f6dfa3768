#include "Platform/Core/kvldSettings.h"

#include "Platform/Core/kvldAsciiCase.h"

#include <array>
#include <utility>

namespace kvld {

namespace {
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kDefaults{{
    {kDatabasePasswordSetting, "plodvinec"},
    {kSettingsCipherKeySetting, "QRW7391"},
    {kAboutTitleSetting, "KVLD2010"},
    {kSysStoreUnlockDigestSetting,
     "SHA256$6a145b5d3b391589f204ef48a0435634$5e504a9a010df42786c9a88425bc5ac7cc3a1ac033c6c622294ec82701d00571"},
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
