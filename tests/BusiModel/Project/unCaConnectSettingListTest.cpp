#include "BusiModel/Project/unCaConnectSettingList.h"

#include "support/SettingsXml.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

using F = TConnectField;

TEST(ConnectSettingList, MissingShippedValuesTakeTheirPlainValues)
{
    kvld::test::TTempFolder folder;
    auto list = kvld::MakeObject<TCaConnectSettingList>();
    ASSERT_EQ(list->LoadFromFile(folder.Write("搭接设置.xml",
                                              "<ConnectSettingList><ConnectSetting Diameter=\"6~10\" JC=\"绑扎\" KJL=\"绑扎\" "
                                              "DefKJL=\"单面焊\" QTFJDC=\"9000\" Group=\"HPB235,HPB300\"/>"
                                              "</ConnectSettingList>")),
              0);
    ASSERT_EQ(list->GetCount(), 1);
    const TCaConnectSettingParam& row = *list->GetRow(0);
    EXPECT_EQ(row.GetCode(), "6~10");
    EXPECT_EQ(row.GetField(F::DefDiameter), "6~10");
    EXPECT_EQ(row.GetField(F::DefJC), "绑扎");
    EXPECT_EQ(row.GetField(F::DefKJL), "单面焊");
    EXPECT_EQ(row.GetField(F::QYGJDC), "9000");
    EXPECT_EQ(row.GetField(F::DefQYGJDC), "9000");
    EXPECT_EQ(row.GetField(F::ZHU), "");
    EXPECT_EQ(row.GetField(F::Group), "HPB235,HPB300");
}

TEST(ConnectSettingList, FileRoundTripKeepsEveryTextAndAMissingFileKeepsTheRows)
{
    kvld::test::TTempFolder folder;
    auto list = kvld::MakeObject<TCaConnectSettingList>();
    std::array<std::string, static_cast<std::size_t>(F::Count)> texts;
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = "v" + std::to_string(i);
    list->AddRow(texts);
    const auto file = folder.Path() / "搭接设置.xml";
    EXPECT_NE(kvld::test::SavedFileText(*list, file).find("<ConnectSetting Diameter=\"v10\" DefDiameter=\"v22\" JC=\"v0\" DefJC=\"v12\""),
              std::string::npos);

    auto read = kvld::MakeObject<TCaConnectSettingList>();
    ASSERT_EQ(read->LoadFromFile(file), 0);
    ASSERT_EQ(read->LoadFromFile(folder.Path() / "missing.xml"), -1);
    ASSERT_EQ(read->GetCount(), 1);
    for (std::size_t i = 0; i < texts.size(); ++i)
        EXPECT_EQ(read->GetRow(0)->GetField(static_cast<F>(i)), texts[i]) << i;
}
