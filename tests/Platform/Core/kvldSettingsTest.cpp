#include "Platform/Core/kvldSettings.h"

#include <gtest/gtest.h>

TEST(Settings, DefaultsWhileNothingIsStored)
{
    EXPECT_EQ(kvld::SettingValue("DatabasePassword"), "plodvinec");
    EXPECT_EQ(kvld::SettingValue("settingscipherkey"), "QRW7391");
    EXPECT_EQ(kvld::SettingValue("NoSuchSetting"), "");
}
