// The slab steel name table: its file lines read into entries (with the
// default labels and the filling up to seven), written back in GBK with CR LF,
// label lookups and named settings.
#include "BusiModel/Steel/unCaBoardSteelInfoSetting.h"

#include "Platform/Core/kvldEncoding.h"
#include "Platform/Core/kvldErrors.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::string> Entries(const TCaBoardSteelInfoList& List)
{
    std::vector<std::string> entries;
    for (int i = 0; i < List.Count(); ++i)
        entries.push_back(List.Items(i)->GetCode() + "|" + List.Items(i)->GetExpr() + "|" + List.Items(i)->GetBLong());
    return entries;
}

} // namespace

TEST(BoardSteelInfo, AFirstLoadGivesTheDefaultLabelsAndSavesSevenLines)
{
    kvld::test::TTempFolder folder;
    TCaBoardSteelInfoList list;
    list.SaveToFolder(folder.Path() / "TmpData");
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "TmpData" / "BSIS.txt")) << "a table never loaded writes nothing";
    list.LoadFromFolder(folder.Path() / "TmpData");
    EXPECT_EQ(Entries(list), (std::vector<std::string>{"k6|A6@200|", "k8|A8@180|", "k10|A10@200|", "||", "||", "||",
                                                      "||"}));
    list.SaveToFolder(folder.Path() / "TmpData");
    EXPECT_EQ(kvld::test::TTempFolder::Read(folder.Path() / "TmpData" / "BSIS.txt"),
              "k6=A6@200;\r\nk8=A8@180;\r\nk10=A10@200;\r\n=;\r\n=;\r\n=;\r\n=;\r\n");
}

TEST(BoardSteelInfo, LinesAreSplitAtTheFirstEqualSignAndTheSemicolon)
{
    kvld::test::TTempFolder folder;
    std::string text = kvld::Utf8ToGbk("负筋=B12@250;F\r\nk8=A8@180\r\n=B8@200;S\r\nk8 =A8@150;\r\n");
    for (int i = 0; i < 6; ++i)
        text += "x" + std::to_string(i) + "=y;\r\n";
    folder.Write("BSIS.txt", text);
    TCaBoardSteelInfoList list;
    list.LoadFromFolder(folder.Path());
    ASSERT_EQ(list.Count(), 10) << "ten lines, nothing filled up";
    EXPECT_EQ(Entries(list)[0], "负筋|B12@250|F");
    EXPECT_EQ(Entries(list)[1], "k8||") << "no semicolon";
    EXPECT_EQ(Entries(list)[2], "||") << "no code";
    EXPECT_EQ(list.FindExpr("k8"), "A8@150") << "the trimmed code matches, the last one wins";
    EXPECT_EQ(list.FindExpr("k12"), "k12");
}

TEST(BoardSteelInfo, ANamedSettingIsAddedOnceAtTheFront)
{
    TCaBoardSteelInfoList list;
    list.LoadFromFolder("/nonexistent-folder");
    list.AddSetting("分布筋", "A6@250", "F");
    list.AddSetting("分布筋", "A8@200", "F");
    ASSERT_EQ(list.Count(), 8);
    EXPECT_EQ(Entries(list)[0], "分布筋|A6@250|F");
    EXPECT_EQ(Entries(list)[1], "k6|A6@200|");
}

TEST(BoardSteelInfo, ATextGbkCannotHoldIsAWriteErrorAndTheFileStays)
{
    kvld::test::TTempFolder folder;
    const auto file = folder.Write("BSIS.txt", "k6=A6@200;\r\n");
    TCaBoardSteelInfoList list;
    list.LoadFromFolder(folder.Path());
    list.AddSetting("\xF0\x9F\x98\x80", "A8", "F"); // an emoji
    EXPECT_THROW(list.SaveToFolder(folder.Path()), kvld::EWriteError);
    EXPECT_EQ(kvld::test::TTempFolder::Read(file), "k6=A6@200;\r\n");
}
