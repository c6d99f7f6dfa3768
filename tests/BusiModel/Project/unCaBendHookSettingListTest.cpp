#include "BusiModel/Project/unCaBendHookSettingList.h"
#include "BusiModel/Project/unCaHoopSettingList.h"

#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Project/unCaProjectSettingsMngrs.h"
#include "Platform/Core/kvldErrors.h"
#include "support/SuiteContext.h"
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

TEST(BendHookSettingList, HookOfTheLastRowWhoseCodeHoldsTheKey)
{
    auto list = kvld::MakeObject<TCaBendHookSettingList>();
    list->AddRow("箍筋135°", "5", "10");
    list->AddRow("拉筋135°", "6", "11");
    list->AddRow("箍筋135°抗震", "7", "12");
    list->AddRow("箍筋90°", "", "");
    const struct {
        std::string_view FAngle, FPrefix;
        bool FSeismic;
        std::string_view FLength;
    } cases[] = {
        {"135°", "箍筋", true, "12*[gd]"}, {"135", "箍筋", true, "12*[gd]"}, {"135°", "箍筋", false, "7*[gd]"},
        {"135°", "拉筋", true, "11*[gd]"}, {"90°", "箍筋", true, "*[gd]"},   {"180°", "箍筋", true, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(list->GetHookLength(c.FAngle, c.FSeismic, c.FPrefix), c.FLength) << c.FAngle << c.FPrefix << c.FSeismic;
    EXPECT_EQ(list->GetHookValue("135°", true, "箍筋"), "12");
    EXPECT_EQ(list->GetHookValue("180°", true, "箍筋"), "");
}

TEST(BendHookSettingList, TheCurrentProjectsLists)
{
    EXPECT_EQ(GetCurBendHookSettingList(), nullptr);
    EXPECT_EQ(GetCurHoopSettingList(), nullptr);
    kvld::test::TFreshAppContext context;
    const TCaProjectSettingsMngrs* settings = context.NewDocument().GetProject()->GetProjectSettingsMngrs();
    EXPECT_EQ(GetCurBendHookSettingList(), settings->GetBendHookSettingList());
    EXPECT_EQ(GetCurHoopSettingList(), settings->GetHoopSettingList());
    context.CloseDocument();
    EXPECT_EQ(GetCurHoopSettingList(), nullptr);
}
