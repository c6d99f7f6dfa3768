#include "Platform/Ui/kvldVirtualKeys.h"

#include <Qt>
#include <gtest/gtest.h>

TEST(VirtualKeys, StoredKeyCodesAgainstQtKeys)
{
    const struct {
        std::uint8_t FCode;
        int FKey;
    } table[] = {{'M', Qt::Key_M},         {'7', Qt::Key_7},         {0x70, Qt::Key_F1}, {0x76, Qt::Key_F7},
                 {0x79, Qt::Key_F10},      {0x20, Qt::Key_Space},    {0x1B, Qt::Key_Escape},
                 {0x2E, Qt::Key_Delete},   {0x28, Qt::Key_Down},     {0, 0},             {0xBA, 0}};
    for (const auto& row : table)
        EXPECT_EQ(kvld::QtKeyOfVirtualKey(row.FCode), row.FKey) << int(row.FCode);
    // The low byte is the key; the modifier bits above it do not change it.
    EXPECT_TRUE(kvld::IsShortcutKey(Qt::Key_M, 0x4000 | 'M'));
    EXPECT_FALSE(kvld::IsShortcutKey(Qt::Key_N, 'M'));
    EXPECT_FALSE(kvld::IsShortcutKey(0, 0));
}
