#include "BusiModel/Project/unCaBendHookSettingList.h"

#include "Platform/Core/kvldErrors.h"
#include "support/SettingsXml.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

TEST(BendHookSettingList, FileRoundTripAndAMissingFileKeepsTheRows)
{
    kvld::test::TTempFolder folder;
    auto list = kvld::MakeObject<TCaBendHookSettingList>();
    list->AddRow("箍筋135°", "5", "10");
    list->AddRow("箍筋90°", "5", "");
    const auto file = folder.Path() / "弯钩设置.xml";
    EXPECT_EQ(kvld::test::SavedFileText(*list, file),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<BendHookSettingList><BendHookSetting Code=\"箍筋135°\" "
              "NonAnti=\"5\" Anti=\"10\"/><BendHookSetting Code=\"箍筋90°\" NonAnti=\"5\" Anti=\"\"/>"
              "</BendHookSettingList>\r\n");

    auto read = kvld::MakeObject<TCaBendHookSettingList>();
    read->AddRow("old", "1", "1");
    ASSERT_EQ(read->LoadFromFile(file), 0);
    ASSERT_EQ(read->GetCount(), 2);
    EXPECT_EQ(read->GetRow(0)->GetHookCode(), "箍筋135°");
    EXPECT_EQ(read->GetRow(1)->GetAnti(), "");

    EXPECT_EQ(read->LoadFromFile(folder.Path() / "missing.xml"), -1);
    EXPECT_EQ(read->GetCount(), 2);
    EXPECT_THROW(read->LoadFromFile(folder.Write("bad.xml", "<BendHookSettingList>")), kvld::EReadError);
}
