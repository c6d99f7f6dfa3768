#include "BusiModel/Project/unCaCalcSettingList.h"

#include "BusiModel/Project/unCaBaseParamSettingList.h"
#include "BusiModel/Project/unCaWallSettingList.h"
#include "support/SettingsXml.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

TEST(CalcSettingList, KeepsWallSettingsAndBaseParametersApartThroughItsFile)
{
    kvld::test::TTempFolder folder;
    const auto file = folder.Write("计算设置.xml",
                                   "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<CalcSettingList><BaseParamList>"
                                   "<BaseParam ParamName=\"H\" ParamValue=\"1\"/></BaseParamList><WallList><WallThickList>"
                                   "<WallThick Defined=\"200\" Actual=\"190\"/></WallThickList></WallList><Other/>"
                                   "</CalcSettingList>");
    auto list = kvld::MakeObject<TCaCalcSettingList>();
    ASSERT_EQ(list->LoadFromFile(file), 0);
    EXPECT_EQ(list->GetBaseParamSettingList()->GetCount(), 1);
    EXPECT_EQ(list->GetWallThickSettingList()->GetCount(), 1);
    EXPECT_EQ(list->GetTabWallSettingList()->GetCount(), 0);

    ASSERT_EQ(list->SaveToFile(file), 0);
    auto read = kvld::MakeObject<TCaCalcSettingList>();
    ASSERT_EQ(read->LoadFromFile(file), 0);
    EXPECT_EQ(kvld::test::WriteElement(*read), kvld::test::FileText(file));
    EXPECT_EQ(read->GetBaseParamSettingList()->GetRow(0)->GetBaseParamName(), "H");

    EXPECT_EQ(read->LoadFromFile(folder.Path() / "missing.xml"), -1);
    EXPECT_EQ(read->GetBaseParamSettingList()->GetCount(), 0);
    EXPECT_EQ(read->GetWallThickSettingList()->GetCount(), 0);
}
