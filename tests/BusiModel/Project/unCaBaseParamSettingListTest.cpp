#include "BusiModel/Project/unCaBaseParamSettingList.h"

#include "Platform/Core/kvldErrors.h"
#include "support/SettingsXml.h"

#include <gtest/gtest.h>

using kvld::test::ReadElement;
using kvld::test::WriteElement;

namespace {
const char* const kList = "<BaseParamList><BaseParam ParamName=\"脚手架起算高度\" ParamValue=\"3.6\" DefaultValue=\"3.6\" "
                          "Memo=\"m\"></BaseParam><BaseParam ParamName=\"布过梁条件\" ParamValue=\"300\" "
                          "DefaultValue=\"300\" Memo=\"\"></BaseParam></BaseParamList>";
}

TEST(BaseParamSettingList, ReadsWritesAndLooksUpValuesByName)
{
    auto list = kvld::MakeObject<TCaBaseParamSettingList>();
    ASSERT_TRUE(ReadElement(kList, *list));
    ASSERT_EQ(list->GetCount(), 2);
    EXPECT_EQ(list->GetRow(0)->GetOwner(), list.get());
    EXPECT_EQ(WriteElement(*list), kList);
    EXPECT_DOUBLE_EQ(list->GetValueByName("布过梁条件"), 300);
    EXPECT_DOUBLE_EQ(list->GetValueByName("脚手架起算高度"), 3.6);
    EXPECT_DOUBLE_EQ(list->GetValueByName("无此参数"), 0);

    auto copy = kvld::MakeObject<TCaBaseParamSettingList>();
    copy->Assign(list.get());
    EXPECT_EQ(WriteElement(*copy), kList);
    EXPECT_EQ(copy->GetRow(1)->GetOwner(), copy.get());
}

TEST(BaseParamSettingList, NamesIgnoreAsciiCaseAndAValueThatIsNoNumberRaises)
{
    auto list = kvld::MakeObject<TCaBaseParamSettingList>();
    ASSERT_TRUE(ReadElement("<BaseParamList><BaseParam ParamName=\"Height\" ParamValue=\"2\"/>"
                            "<BaseParam ParamName=\"Bad\" ParamValue=\"2m\"/></BaseParamList>",
                            *list));
    EXPECT_DOUBLE_EQ(list->GetValueByName("HEIGHT"), 2);
    EXPECT_THROW(list->GetValueByName("bad"), kvld::EConvertError);
}

TEST(BaseParamSettingList, AMissingDefaultIsTheValueReadSoRestoringChangesNothing)
{
    auto list = kvld::MakeObject<TCaBaseParamSettingList>();
    ASSERT_TRUE(ReadElement("<BaseParamList><BaseParam ParamName=\"H\" ParamValue=\"5\"/></BaseParamList>", *list));
    TCaBaseParamSettingItem& row = *list->GetRow(0);
    EXPECT_EQ(row.GetDefaultValue(), "5");
    EXPECT_EQ(row.GetMemo(), "");
    list->RestoreDefaults();
    EXPECT_EQ(row.GetBaseParamValue(), "5");
    row.SetBaseParamValue("7");
    list->RestoreDefaults();
    EXPECT_EQ(row.GetBaseParamValue(), "5");
}
