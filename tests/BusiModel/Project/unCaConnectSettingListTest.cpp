/*
 * Exercises the diameter ranges of connection-setting rows and the lookups made over them. Setting
 * a range on a row held by a list makes the list shorten, delete or add neighbouring rows of the
 * same group, with the unit-weight table supplying the diameters to step to. ConnectRows keeps one
 * settings manager that owns both the table and the list, so a change in either shows in the same
 * test. The later tests need no table and check column names, grade groups, range parsing, XML
 * reading and writing, and the current project's list.
 */
#include "BusiModel/Project/unCaConnectSettingList.h"

#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Project/unCaProjectSettingsMngrs.h"
#include "BusiModel/Steel/unCaSteelProportionList.h"
#include "Platform/Core/kvldErrors.h"
#include "support/SuiteContext.h"
#include "support/SettingsXml.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace {

using F = TConnectField;
constexpr const char* kPlain = "HPB235,HPB300";
constexpr const char* kRibbed = "HRB400,HRBF400,RRB400,HRB500,HRBF500";

// A settings manager whose unit-weight table holds the ordinary bars Diameters
// and whose connection list receives the rows.
class ConnectRows : public ::testing::Test {
protected:
    void SetUp() override { SetDiameters({6, 8, 10, 12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40}); }

    void SetDiameters(std::initializer_list<int> Diameters)
    {
        // Clearing first lets a test call this again for a shorter table. Entries go in by
        // ascending diameter, the order in which the neighbour tests expect to step through them.
        TCaSteelProportionList* table = FSettings->GetSteelProportionList();
        table->Clear();
        for (int d : Diameters)
            table->AddProportion(std::to_string(d), "1", "1", "普通钢筋");
    }
    // A row of Group with the range and KJL := Value.
    TCaConnectSettingParam* Add(std::string_view Range, std::string_view Value = "绑扎", const char* Group = kRibbed)
    {
        // The texts are indexed by the numeric value of TConnectField; the columns not named here
        // keep their default text.
        TCaConnectSettingList::TTexts texts;
        texts[static_cast<std::size_t>(F::Diameter)] = Range;
        texts[static_cast<std::size_t>(F::KJL)] = Value;
        texts[static_cast<std::size_t>(F::Group)] = Group;
        return list().AddRow(texts);
    }
    TCaConnectSettingList& list() { return *FSettings->GetConnectSettingList(); }
    // Reads the ranges in list order, so an expectation checks the place of a row as well as its
    // text.
    std::vector<std::string> Ranges()
    {
        std::vector<std::string> ranges;
        for (int i = 0; i < list().GetCount(); ++i)
            ranges.push_back(list().GetRow(i)->GetField(F::Diameter));
        return ranges;
    }
    // Asks for the column 框架梁, which is the KJL text that Add fills. The output starts empty, so
    // "" in the tables below stands for no row found.
    std::string Kind(std::string_view Letter, std::string_view Diameter, bool Clamped = false)
    {
        std::string output;
        if (Clamped)
            list().GetConnectKindClamped(Letter, Diameter, "框架梁", output);
        else
            list().GetConnectKind(Letter, Diameter, "框架梁", output);
        return output;
    }

    // Owns the list and the table, so the row pointers that Add returns are good only while this
    // lives and their row has not been deleted.
    std::unique_ptr<TCaProjectSettingsMngrs> FSettings = kvld::MakeObject<TCaProjectSettingsMngrs>();
};

using Strings = std::vector<std::string>;

TEST_F(ConnectRows, AWiderRangeShortensTheNextRow)
{
    TCaConnectSettingParam* first = Add("6~10");
    Add("12~40");
    // Taking 12 from the second row moves its start to the next table diameter, 14; its end stays
    // at 40.
    first->SetDiameter("6~12");
    EXPECT_EQ(Ranges(), (Strings{"6~12", "14~40"}));
    // The edit also has to reach the manager that owns the list, not just the rows.
    EXPECT_TRUE(FSettings->HasChangedKind(5));
}

TEST_F(ConnectRows, ARangeGivingUpAnEndOfTheKindLeavesARowForIt)
{
    // The row covers the whole table from 6 to 40. Giving up 6 would leave that diameter without a
    // row, so a row 6~6 appears in front of it, with the same texts and the same owner.
    TCaConnectSettingParam* row = Add("6~40", "单面焊");
    row->SetDiameter("8~40");
    EXPECT_EQ(Ranges(), (Strings{"6~6", "8~40"}));
    EXPECT_EQ(list().GetRow(0)->GetField(F::KJL), "单面焊");
    EXPECT_EQ(list().GetRow(0)->GetOwner(), &list());

    // Now the upper end is given up: the new row starts at the diameter after 25, which is 28, and
    // runs to the table's last, 40.
    row->SetDiameter("8~25");
    EXPECT_EQ(Ranges(), (Strings{"6~6", "8~25", "28~40"}));
}

TEST_F(ConnectRows, PlainBarsEndAt32WhateverTheTableHolds)
{
    TCaConnectSettingParam* plain = Add("6~32", "绑扎", kPlain);
    // The table goes on to 36 and 40, yet the row left over ends at 32.
    plain->SetDiameter("6~25");
    EXPECT_EQ(Ranges(), (Strings{"6~25", "28~32"}));

    // Other groups end where the table does: 32 is not their last diameter.
    list().Clear();
    Add("6~32")->SetDiameter("6~25");
    EXPECT_EQ(Ranges(), (Strings{"6~25"}));
}

TEST_F(ConnectRows, ACoveredRowOfTheGroupGoesAndOtherGroupsStay)
{
    Add("6~10");
    Add("12~14");
    Add("12~14", "绑扎", kPlain);
    TCaConnectSettingParam* last = Add("16~40");
    // 12~40 swallows 12~14 of its own group, while the plain row with the very same range stays;
    // 6~10 ends below 12 and is not touched.
    last->SetDiameter("12~40");
    EXPECT_EQ(Ranges(), (Strings{"6~10", "12~14", "12~40"}));
    EXPECT_EQ(list().GetRow(1)->GetField(F::Group), kPlain);
}

TEST_F(ConnectRows, TheRowBeingSetSurvivesTheRowsItRearranges)
{
    // The table ends at 40: the second row becomes 0~50, which covers the first.
    TCaConnectSettingParam* first = Add("6~10");
    Add("12~50");
    // No diameter follows 40, so the lookup answers 0 and the second row starts there. A covered
    // row is normally deleted, but deleting this one would destroy it while its own SetDiameter is
    // still running.
    first->SetDiameter("6~40");
    EXPECT_EQ(Ranges(), (Strings{"6~40", "0~50"}));
}

TEST_F(ConnectRows, RowsOutsideAListOrWithoutTwoPartsAreNotRearranged)
{
    // Without an owning list there are no neighbours to adjust, so just the text changes.
    auto loose = kvld::MakeObject<TCaConnectSettingParam>();
    loose->SetDiameter("6~40");
    loose->SetDiameter("8~40");
    EXPECT_EQ(loose->GetField(F::Diameter), "8~40");

    TCaConnectSettingParam* row = Add("6~40");
    // A text without "~" is stored as it is and leaves no row for the diameters given up. Two
    // parts of which one is no number raise an error instead.
    row->SetDiameter("8");
    EXPECT_EQ(Ranges(), (Strings{"8"}));
    EXPECT_THROW(row->SetDiameter("8~x"), kvld::EConvertError);
}

TEST_F(ConnectRows, NeighbourDiameters)
{
    SetDiameters({6, 8, 10});
    FSettings->GetSteelProportionList()->AddProportion("12", "1", "1", "冷轧带肋");
    TCaConnectSettingParam* row = Add("6~10");
    // 0 means no neighbour. At 10 the plain lookup steps on to 12, while the lookup by kind stops,
    // as 12 was added under another kind. 7 gets no nearest value, only zeros.
    const struct {
        double FDiameter, FPrev, FNext, FPrevOfKind, FNextOfKind;
    } cases[] = {
        {6, 0, 8, 0, 8},
        {8, 6, 10, 6, 10},
        {10, 8, 12, 8, 0}, // the next entry is of another kind
        {7, 0, 0, 0, 0},   // not in the table
    };
    for (const auto& c : cases) {
        EXPECT_EQ(list().PrevDiameter("普通钢筋", c.FDiameter), c.FPrev) << c.FDiameter;
        EXPECT_EQ(list().NextDiameter("普通钢筋", c.FDiameter), c.FNext) << c.FDiameter;
        EXPECT_EQ(row->PrevDiameterOfKind("普通钢筋", c.FDiameter), c.FPrevOfKind) << c.FDiameter;
        EXPECT_EQ(row->NextDiameterOfKind("普通钢筋", c.FDiameter), c.FNextOfKind) << c.FDiameter;
    }
}

TEST_F(ConnectRows, ConnectKindOfTheLastRowHoldingTheDiameter)
{
    Add("6~40", "绑扎");
    Add("16~25", "直螺纹连接");
    Add("6~40", "单面焊", kPlain);
    // Both ends of a range count: 16 and 25 are found in 16~25. Diameter 20 lies in two rows and
    // the later one wins, while 12 lies in the first alone. Letter B has no row of its group, and
    // 50 is beyond every range.
    const struct {
        std::string_view FLetter, FDiameter, FKind;
    } cases[] = {
        {"C", "20", "直螺纹连接"}, {"EF", "16", "直螺纹连接"}, {"D", "12", "绑扎"},
        {"C", "A-菱", "绑扎"},      {"C", "B-25", "直螺纹连接"}, {"A", "20", "单面焊"},
        {"B", "20", ""},             {"C", "50", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Kind(c.FLetter, c.FDiameter), c.FKind) << c.FLetter << " " << c.FDiameter;

    // When nothing matches, the caller's text stays, so a default can be put there beforehand.
    std::string output = "unchanged";
    list().GetConnectKind("C", "50", "框架梁", output);
    EXPECT_EQ(output, "unchanged");
    EXPECT_THROW(Kind("C", "粗"), kvld::EConvertError);
}

TEST_F(ConnectRows, ClampedConnectKindTakesTheGroupsEnds)
{
    // The rows are out of order on purpose: the group's ends, 6 and 40, must come from comparing
    // the ranges, not from the first and last row. So 4 is taken as 6 and 50 as 40.
    Add("12~25", "直螺纹连接");
    Add("6~10", "绑扎");
    Add("28~40", "单面焊");
    Add("28~40", "双面焊");
    // A range that is no number must not make the lookup fail or take part in finding the ends.
    Add("x~y", "坏");
    EXPECT_EQ(Kind("C", "50", true), "单面焊"); // of equal ends the earlier row
    EXPECT_EQ(Kind("C", "4", true), "绑扎");
    EXPECT_EQ(Kind("C", "11", true), "");      // a gap inside the group
    EXPECT_EQ(Kind("C", "20", true), "直螺纹连接");
    EXPECT_EQ(Kind("A", "50", true), "");
}

TEST(ConnectSettingParam, ColumnNamesAndTexts)
{
    auto row = kvld::MakeObject<TCaConnectSettingParam>();
    // Each field gets a text of its own, so a column that reads the wrong field shows up.
    const F columns[] = {F::JC, F::KJL, F::FKJL, F::ZHU, F::BAN, F::QSPJ, F::QCZJ, F::QT, F::QZCZJDC, F::QYGJDC};
    for (F field : columns)
        row->SetField(field, "f" + std::to_string(static_cast<int>(field)));
    // Several columns share a field, and names match exactly: "连梁 " with a trailing space is no
    // longer 连梁 and falls to QT.
    const struct {
        std::string_view FColumn;
        F FField;
    } cases[] = {
        {"基础", F::JC},       {"框架梁", F::KJL},   {"非框架梁", F::FKJL}, {"柱", F::ZHU},
        {"构造柱", F::ZHU},    {"现浇板", F::BAN},   {"墙水平筋", F::QSPJ}, {"暗梁", F::QSPJ},
        {"连梁", F::QSPJ},     {"墙垂直筋", F::QCZJ}, {"墙/柱垂直筋定尺长度", F::QZCZJDC},
        {"其余钢筋定尺长度", F::QYGJDC}, {"梯板", F::QT}, {"连梁 ", F::QT},
    };
    for (const auto& c : cases)
        EXPECT_EQ(row->GetColumnValue(c.FColumn), row->GetField(c.FField)) << c.FColumn;
}

TEST(ConnectSettingList, GradeGroupsKindsAndRanges)
{
    // The first letter decides, so BF answers as B does. A letter that is not known, such as the
    // small "a", comes back unchanged.
    const struct {
        std::string_view FLetter, FGroup;
    } groups[] = {
        {"A", "HPB235,HPB300"}, {"B", "HRB335,HRBF335"}, {"BF", "HRB335,HRBF335"}, {"CF", kRibbed},
        {"D", kRibbed},         {"E", kRibbed},          {"a", "a"},                {"", ""},
    };
    for (const auto& c : groups)
        EXPECT_EQ(TCaConnectSettingList::GradeGroupOfLetter(c.FLetter), c.FGroup) << c.FLetter;
    EXPECT_EQ(TCaConnectSettingList::SteelKindOfGroup(kPlain), "普通钢筋");
    EXPECT_EQ(TCaConnectSettingList::SteelKindOfGroup("CRB550"), "CRB550");

    double lo = 0, hi = 0;
    EXPECT_TRUE(TCaConnectSettingList::ParseRange("6~12.5", lo, hi));
    EXPECT_EQ(lo, 6);
    EXPECT_EQ(hi, 12.5);
    EXPECT_TRUE(TCaConnectSettingList::ParseRange("8 ~ 10", lo, hi));
    EXPECT_EQ(lo, 8);
    // A wrong number of parts, or an empty part, answers false; two parts that are not both
    // numbers throw, as the last check shows.
    for (std::string_view text : {"6", "6~", "6~10~12", "6 10 12", ""})
        EXPECT_FALSE(TCaConnectSettingList::ParseRange(text, lo, hi)) << text;
    EXPECT_THROW(TCaConnectSettingList::ParseRange("6~十", lo, hi), kvld::EConvertError);
}

TEST(ConnectSettingList, MissingShippedValuesTakeTheirPlainValues)
{
    kvld::test::TTempFolder folder;
    auto list = kvld::MakeObject<TCaConnectSettingList>();
    ASSERT_EQ(list->LoadFromFile(folder.Write("搭接设置.xml",
                                              "<ConnectSettingList><ConnectSetting Diameter=\"6~10\" JC=\"绑扎\" KJL=\"单面焊\" "
                                              "DefZHU=\"绑扎\" QTFJDC=\"9000\" Group=\"HPB235,HPB300\"/>"
                                              "</ConnectSettingList>")),
              0);
    ASSERT_EQ(list->GetCount(), 1);
    const TCaConnectSettingParam& row = *list->GetRow(0);
    EXPECT_EQ(row.GetCode(), "6~10");
    EXPECT_EQ(row.GetField(F::DefDiameter), "6~10");
    EXPECT_EQ(row.GetField(F::DefJC), "绑扎");
    EXPECT_EQ(row.GetField(F::DefKJL), "单面焊");
    EXPECT_EQ(row.GetField(F::DefZHU), "绑扎"); // a shipped value present stays
    // The file has QTFJDC and no QYGJDC; its 9000 fills both the value and its shipped
    // counterpart.
    EXPECT_EQ(row.GetField(F::QYGJDC), "9000");
    EXPECT_EQ(row.GetField(F::DefQYGJDC), "9000");
    EXPECT_EQ(row.GetField(F::ZHU), "");
    EXPECT_EQ(row.GetField(F::Group), "HPB235,HPB300");
}

TEST(ConnectSettingList, FileRoundTripKeepsEveryTextAndAMissingFileLeavesTheListEmpty)
{
    kvld::test::TTempFolder folder;
    auto list = kvld::MakeObject<TCaConnectSettingList>();
    std::array<std::string, static_cast<std::size_t>(F::Count)> texts;
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = "v" + std::to_string(i);
    list->AddRow(texts);
    const auto file = folder.Path() / "搭接设置.xml";
    // The numbers show the pairing of a value with its shipped one: Diameter is v10 and
    // DefDiameter v22, JC is v0 and DefJC v12, twelve apart each time.
    EXPECT_NE(kvld::test::SavedFileText(*list, file).find("<ConnectSetting Diameter=\"v10\" DefDiameter=\"v22\" JC=\"v0\" DefJC=\"v12\""),
              std::string::npos);

    auto read = kvld::MakeObject<TCaConnectSettingList>();
    ASSERT_EQ(read->LoadFromFile(file), 0);
    ASSERT_EQ(read->GetCount(), 1);
    for (std::size_t i = 0; i < texts.size(); ++i)
        EXPECT_EQ(read->GetRow(0)->GetField(static_cast<F>(i)), texts[i]) << i;
    // The list held one row, so a count of 0 shows that a failed read empties it too.
    ASSERT_EQ(read->LoadFromFile(folder.Path() / "missing.xml"), -1);
    EXPECT_EQ(read->GetCount(), 0);
}

TEST(ConnectSettingList, TheCurrentProjectsListsAndUnitWeights)
{
    EXPECT_EQ(GetCurConnectSettingList(), nullptr);
    kvld::test::TFreshAppContext context;
    // A fresh context alone is not enough; the list is there only once a document has been made.
    EXPECT_EQ(GetCurConnectSettingList(), nullptr);
    TCaProjectSettingsMngrs* settings = context.NewDocument().GetProject()->GetProjectSettingsMngrs();
    EXPECT_EQ(GetCurConnectSettingList(), settings->GetConnectSettingList());

    // A working copy outside the manager re-arranges with the project's table.
    settings->GetSteelProportionList()->AddProportion("6", "1", "1", "普通钢筋");
    settings->GetSteelProportionList()->AddProportion("8", "1", "1", "普通钢筋");
    auto copy = kvld::MakeObject<TCaConnectSettingList>();
    EXPECT_EQ(copy->GetSteelProportionList(), settings->GetSteelProportionList());
    EXPECT_EQ(copy->NextDiameter("普通钢筋", 6), 8);
}

} // namespace
