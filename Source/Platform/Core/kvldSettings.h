#pragma once
// Named user settings. Until the settings store exists every setting answers its
// default; the defaults are kept here, in one place.
#include <string>
#include <string_view>

namespace kvld {

// Names of the settings (compared without regard to ASCII case).
inline constexpr std::string_view kDatabasePasswordSetting = "DatabasePassword";
inline constexpr std::string_view kSettingsCipherKeySetting = "SettingsCipherKey";
// The about box's product title and web address (none by default).
inline constexpr std::string_view kAboutTitleSetting = "AboutTitle";
inline constexpr std::string_view kAboutWebsiteSetting = "AboutWebsite";
// The salted digest of the system component library's unlock password: the
// password itself is never kept.
inline constexpr std::string_view kSysStoreUnlockDigestSetting = "SysStoreUnlockDigest";

// The setting's value, or its default when none is stored; empty for an unknown name.
std::string SettingValue(std::string_view Name);

} // namespace kvld
