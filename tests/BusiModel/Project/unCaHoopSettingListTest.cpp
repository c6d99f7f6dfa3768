#include "BusiModel/Project/unCaHoopSettingList.h"

#include "support/SettingsXml.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

TEST(HoopSettingList, FileRoundTripWithTheDefaultTakenFromTheLimbs)
{
    kvld::test::TTempFolder folder;
    auto list = kvld::MakeObject<TCaHoopSettingList>();
    ASSERT_EQ(list->LoadFromFile(folder.Write("箍筋设置.xml", "<?xml version=\"1.0\"?><HoopSteelSettingList>"
                                                               "<HoopSteelSetting Limbs=\"4*4\" Type=\"Pillar\"/>"
                                                               "<Any Limbs=\"2*2\" DefValue=\"3*3\"/></HoopSteelSettingList>")),
              0);
    ASSERT_EQ(list->GetCount(), 2);
    EXPECT_EQ(list->GetRow(0)->GetDefValue(), "4*4");
    EXPECT_EQ(list->GetRow(0)->GetHoopType(), "Pillar");
    EXPECT_EQ(list->GetRow(1)->GetDefValue(), "3*3");
    EXPECT_EQ(list->GetRow(1)->GetOwner(), list.get());

    EXPECT_EQ(kvld::test::SavedFileText(*list, folder.Path() / "out.xml"),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<HoopSteelSettingList><HoopSteelSetting Limbs=\"4*4\" "
              "DefValue=\"4*4\" Type=\"Pillar\"/><HoopSteelSetting Limbs=\"2*2\" DefValue=\"3*3\" Type=\"\"/>"
              "</HoopSteelSettingList>\r\n");

    // A missing file leaves the hoop list empty.
    EXPECT_EQ(list->LoadFromFile(folder.Path() / "missing.xml"), -1);
    EXPECT_EQ(list->GetCount(), 0);
}
