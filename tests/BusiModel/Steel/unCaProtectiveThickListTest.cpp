/*
 * Exercises the concrete cover table: loading it from XML and saving it back, looking up a cover
 * by component kind and grade, and reading the environment type through a component. Rows are
 * found by their environment type text, and the table's own environment type picks the row in
 * force. The table also holds a grade and an extra length, which GetCover adds to the row's figure
 * for low grades. The tests build their own tables, except the last, which installs a reader and
 * replaces the program's global table.
 */
#include "BusiModel/Steel/unCaProtectiveThickList.h"

#include "BusiModel/Components/unCaComponent.h"
#include "Platform/Core/kvldErrors.h"
#include "support/SettingsXml.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

// Attribute order and the explicit closing tags match what a save writes, so this one text serves
// both as input and as the expected output, compared character by character.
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
    // After a load the path is the folder that held the file; after the save further down it is
    // the full file name.
    EXPECT_EQ(table->GetFilePath(), folder.Path());
    ASSERT_EQ(table->GetCount(), 2);
    EXPECT_EQ(table->GetConcreteLevel(), "C25");
    EXPECT_EQ(table->GetExtendLength(), "5");
    // The table's environment type has to name an existing row, since that row supplies the
    // covers.
    ASSERT_NE(table->FindRow(table->GetEntironmentType()), nullptr);
    EXPECT_EQ(table->FindRow("二a")->GetBaseCompThick(), "50");
    // Row names compare with case, so 二A does not find 二a.
    EXPECT_EQ(table->FindRow("二A"), nullptr);

    // A copy writes the same rows; the table texts are escaped like any value.
    auto copy = kvld::MakeObject<TCaProtectiveThickList>();
    copy->Assign(table.get());
    copy->SetConcreteLevel("C<25");
    const auto out = folder.Path() / "out.xml";
    const std::string text = kvld::test::SavedFileText(*copy, out);
    EXPECT_EQ(copy->GetFilePath(), out);
    // The ID is read from the copy instead of being written as 7, so the comparison holds whatever
    // ID Assign leaves there.
    const std::string head = "<ProtectiveThickSetting ID=\"" + copy->GetID() + "\">";
    EXPECT_EQ(text, head + std::string(kRows)
                        + R"(<ExtendThick ConcreteLevel="C&lt;25" ExtendLenth="5" EntironmentType="二a">)"
                          R"(</ExtendThick></ProtectiveThickSetting>)");
    // Loading into a table that already has two rows must still give two: a load replaces the rows
    // and does not append. It also turns the escaped sign back into "C<25".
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
    // Neither element in the file names an environment type, so row and table both fall back to 一
    // and the row can be found under it.
    const TCaProtectiveThickItem* row = table->FindRow("一");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->GetWallThick(), "15");
    EXPECT_EQ(row->GetPillarThick(), "30");
    EXPECT_EQ(table->GetEntironmentType(), "一");
    // A file that does not exist is reported by the return value -1, while a file that is read but
    // lacks ExtendLenth throws.
    EXPECT_EQ(table->LoadFromFile(folder.Path() / "none.xml"), -1);
    EXPECT_THROW(table->LoadFromFile(folder.Write("bad.xml", "<ProtectiveThickSetting><ExtendThick ConcreteLevel=\"C20\"/>"
                                                             "</ProtectiveThickSetting>")),
                 kvld::EReadError);
}

} // namespace

TEST(CoverTable, CoverByKindWithTheExtraCoverAtLowGrades)
{
    // Board and base thickness are left unset on the row, so those kinds answer the default 30
    // below. The row also keeps its default environment type 一, the one in force in the table.
    auto table = kvld::MakeObject<TCaProtectiveThickList>();
    auto row = kvld::MakeObject<TCaProtectiveThickItem>();
    row->SetGirderThick("25");
    row->SetWallThick("15");
    row->SetPillarThick("35");
    table->Add(row.release());
    table->SetConcreteLevel("C25");
    table->SetExtendLength("5");
    struct Case {
        std::string_view FCategory, FSubClass, FGrade, FCover;
    };
    // The extra applies up to and including the table's grade: a frame beam gets 25 + 5 = 30 at
    // C20 and C25, but 25 at C30. The subclass outranks the category, so 连梁 under 梁 takes the
    // wall's 15 and 暗柱 under 墙 the column's 35. A door or window opening stays at 0 even at C20. A
    // grade that is not C followed by a number, such as "CX" or "25", adds nothing.
    const Case cases[] = {
        {"梁", "框架梁", "C20", "30"}, {"梁", "框架梁", "C30", "25"}, {"梁", "框架梁", "C25", "30"},
        {"梁", "连梁", "C30", "15"},   {"墙", "暗柱", "C30", "35"},   {"墙", "砼墙", "C30", "15"},
        {"板", "", "C30", "30"},       {"基础工程", "", "", "30"},    {"门窗洞口", "", "C20", "0"},
        {"梁", "框架梁", "CX", "25"},  {"梁", "框架梁", "25", "25"},
    };
    for (const Case& c : cases) {
        std::string cover;
        table->GetCover(c.FCategory, c.FSubClass, cover, c.FGrade);
        EXPECT_EQ(cover, c.FCover) << c.FCategory << c.FSubClass << c.FGrade;
    }
    // Another category in force finds no row; a cover that is no number fails
    // only where the extra cover applies.
    table->SetEntironmentType("二a");
    std::string cover;
    table->GetCover("梁", "框架梁", cover, "C20");
    EXPECT_EQ(cover, "0");
    table->SetEntironmentType("一");
    table->FindRow("一")->SetBoardThick("厚");
    EXPECT_THROW(table->GetCover("板", "", cover, "C20"), kvld::EConvertError);
    table->GetCover("板", "", cover, "C30");
    EXPECT_EQ(cover, "厚");
}

TEST(CoverTable, AComponentReadsTheEnvironmentTypeOfTheProgramsTable)
{
    // The component gets at the table through this installed reader. It is created before any
    // table is set and still sees each later change, so the value is looked up on every call.
    kvld::InstallCoverEnvironmentReader();
    auto component = kvld::MakeObject<TCaComponent>();
    SetGlobalProtectiveThickList(nullptr);
    EXPECT_EQ(component->GetEnvironmentType(), "") << "no table";
    SetGlobalProtectiveThickList(kvld::MakeObject<TCaProtectiveThickList>());
    EXPECT_EQ(component->GetEnvironmentType(), "一") << "the table's default";
    GlobalProtectiveThickList()->SetEntironmentType("二a");
    EXPECT_EQ(component->GetEnvironmentType(), "二a");
}
