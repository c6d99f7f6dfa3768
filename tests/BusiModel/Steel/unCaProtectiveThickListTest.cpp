#include "BusiModel/Steel/unCaProtectiveThickList.h"

#include "Platform/Core/kvldErrors.h"
#include "support/SettingsXml.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

constexpr std::string_view kRows =
    R"(<ProtectiveThick PillarThick="30" GirderThick="25" BoardThick="15" WallThick="20" BaseCompThick="40" )"
    R"(EntironmentType="一"></ProtectiveThick>)"
    R"(<ProtectiveThick PillarThick="35" GirderThick="35" BoardThick="20" WallThick="25" BaseCompThick="50" )"
    R"(EntironmentType="二a"></ProtectiveThick>)";

TEST(CoverTableFile, ReadsAndWritesItsRowsAndTableTexts)
{
    kvld::test::TTempFolder folder;
    auto table = kvld::MakeObject<TCaProtectiveThickList>();
    const auto in = folder.Write("in.xml", "<ProtectiveThickSetting ID=\"7\">" + std::string(kRows)
                                               + R"(<ExtendThick ConcreteLevel="C25" ExtendLenth="5" )"
                                                 R"(EntironmentType="二a"></ExtendThick></ProtectiveThickSetting>)");
    ASSERT_EQ(table->LoadFromFile(in), 0);
    EXPECT_EQ(table->GetFilePath(), folder.Path());
    ASSERT_EQ(table->GetCount(), 2);
    EXPECT_EQ(table->GetConcreteLevel(), "C25");
    EXPECT_EQ(table->GetExtendLength(), "5");
    ASSERT_NE(table->FindRow(table->GetEntironmentType()), nullptr);
    EXPECT_EQ(table->FindRow("二a")->GetBaseCompThick(), "50");
    EXPECT_EQ(table->FindRow("二A"), nullptr);

    // A copy writes the same rows; the table texts are escaped like any value.
    auto copy = kvld::MakeObject<TCaProtectiveThickList>();
    copy->Assign(table.get());
    copy->SetConcreteLevel("C<25");
    const auto out = folder.Path() / "out.xml";
    const std::string text = kvld::test::SavedFileText(*copy, out);
    EXPECT_EQ(copy->GetFilePath(), out);
    const std::string head = "<ProtectiveThickSetting ID=\"" + copy->GetID() + "\">";
    EXPECT_EQ(text, head + std::string(kRows)
                        + R"(<ExtendThick ConcreteLevel="C&lt;25" ExtendLenth="5" EntironmentType="二a">)"
                          R"(</ExtendThick></ProtectiveThickSetting>)");
    ASSERT_EQ(table->LoadFromFile(out), 0);
    EXPECT_EQ(table->GetCount(), 2);
    EXPECT_EQ(table->GetConcreteLevel(), "C<25");
}

TEST(CoverTableFile, MissingRowAttributesTakeDefaultsAndTheExtraCoverIsRequired)
{
    kvld::test::TTempFolder folder;
    auto table = kvld::MakeObject<TCaProtectiveThickList>();
    ASSERT_EQ(table->LoadFromFile(folder.Write("in.xml", "<ProtectiveThickSetting><ProtectiveThick WallThick=\"15\"/>"
                                                         "<ExtendThick ConcreteLevel=\"C20\" ExtendLenth=\"5\"/>"
                                                         "</ProtectiveThickSetting>")),
              0);
    const TCaProtectiveThickItem* row = table->FindRow("一");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->GetWallThick(), "15");
    EXPECT_EQ(row->GetPillarThick(), "30");
    EXPECT_EQ(table->GetEntironmentType(), "一");
    EXPECT_EQ(table->LoadFromFile(folder.Path() / "none.xml"), -1);
    EXPECT_THROW(table->LoadFromFile(folder.Write("bad.xml", "<ProtectiveThickSetting><ExtendThick ConcreteLevel=\"C20\"/>"
                                                             "</ProtectiveThickSetting>")),
                 kvld::EReadError);
}

} // namespace
