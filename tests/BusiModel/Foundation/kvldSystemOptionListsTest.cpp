/*
 * Writes small settings tables into a temporary folder, loads them into option lists and compares
 * the resulting codes and captions as flat text. The cases cover filling a single option, loading
 * the start-up tables with one of them unreadable, and loading the component property table. An
 * option that was never made and one that is empty are told apart throughout.
 */
#include "BusiModel/Foundation/kvldSystemOptionLists.h"

#include "BusiModel/Foundation/unCaOptionList.h"
#include "BusiModel/Foundation/unCaStbRecord.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A settings table of one record set whose records give their fields in order.
std::string Table(const std::string& Set, const std::vector<std::string>& Fields,
                  const std::vector<std::vector<std::string>>& Rows)
{
    // Values go into the XML unescaped, so they must hold no quotes, ampersands or angle brackets.
    // Each row needs at least as many values as there are fields, since row[i] is read for every
    // field.
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><SYSDATA><" + Set + " CAPTION=\"" + Set +
        "\" VISIBLE=\"T\" INVERTED=\"F\"><FIELD>";
    for (const std::string& field : Fields)
        text += "<字段 NAME=\"" + field + "\" UNIQUE=\"F\" NULL=\"T\"/>";
    text += "</FIELD><DATA>";
    for (const auto& row : Rows) {
        text += "<数据";
        for (std::size_t i = 0; i < Fields.size(); ++i)
            text += " " + Fields[i] + "=\"" + row[i] + "\"";
        text += "/>";
    }
    return text + "</DATA></" + Set + "></SYSDATA>";
}

std::string Items(const TOption* Option)
{
    // A null option gives "(none)", whereas an existing option without items gives an empty
    // string.
    if (!Option)
        return "(none)";
    std::string text;
    for (int i = 0; i < Option->Count(); ++i)
        text += (i ? ";" : "") + Option->GetItem(i)->GetCode() + "=" + Option->GetItem(i)->GetCaption();
    return text;
}

} // namespace

TEST(SystemOptionLists, AddOptionItemsSkipsBlankCaptionsAndRepeatedCodes)
{
    kvld::test::TTempFolder folder;
    const auto path = folder.Write("t.stb", Table("BUILD", {"编号", "名称"},
                                                  {{"1", "住宅"}, {"2", " "}, {"1", "又一个"}, {"3", "商业"}}));
    TCaStbFile file;
    ASSERT_EQ(file.LoadFromFile(path), 0);
    TOption option("建筑类别");
    // The caption field is passed before the code field. Row 2 is dropped for its blank caption,
    // and the second row with code 1 is dropped because the first already took that code, leaving
    // 1 and 3.
    EXPECT_EQ(AddOptionItems(&option, &file, "build", "名称", "编号"), 0); // the table's name ignores case
    EXPECT_EQ(Items(&option), "1=住宅;3=商业");
    // A record set that the file lacks gives -1, as does a null file.
    EXPECT_EQ(AddOptionItems(&option, &file, "STRUCT", "名称", "编号"), -1);
    EXPECT_EQ(AddOptionItems(&option, nullptr, "BUILD", "名称", "编号"), -1);
}

TEST(SystemOptionLists, StartUpTablesFillTheirOptionsOnlyWhenTheyRead)
{
    kvld::test::TTempFolder folder;
    folder.Write("SysData.stb", Table("QUOTASPEC", {"专业名称", "专业编号"}, {{"土建", "01"}, {"安装", "02"}}));
    // Cut off in the middle of a tag, this table cannot be parsed, so none of its options may
    // appear.
    folder.Write("钢筋数据/SteelSysData.stb", "<SYSDATA><");
    TOptionList options;
    kvld::LoadOptionLists(options, folder.Path());
    // Code from the name, caption from the number, as the table row says.
    EXPECT_EQ(Items(options.FindOption("定额专业编号")), "土建=01;安装=02");
    // Every option of the table that read exists, those of its missing tables empty.
    EXPECT_EQ(Items(options.FindOption("门名称列表")), "");
    EXPECT_EQ(options.FindOption("钢筋级别列表"), nullptr);
    EXPECT_NE(options.FindOption("中文输入法"), nullptr);
    EXPECT_EQ(options.Count(), 28);

    // A second run over the filled list makes and fills nothing again.
    kvld::LoadOptionLists(options, folder.Path());
    EXPECT_EQ(Items(options.FindOption("定额专业编号")), "土建=01;安装=02");
    EXPECT_EQ(options.Count(), 28);

    folder.Write("钢筋数据/SteelSysData.stb", Table("STEELLEVELLIST", {"钢筋级别"}, {{"A"}, {"B"}}));
    // Emptying the list first makes the next count start from zero: 28 options as before plus 14
    // from the steel table, 42 in all.
    options.Clear();
    kvld::LoadOptionLists(options, folder.Path());
    // The table has a single field, which serves as both code and caption.
    EXPECT_EQ(Items(options.FindOption("钢筋级别列表")), "A=A;B=B");
    EXPECT_EQ(options.Count(), 42);
}

TEST(SystemOptionLists, BottomElevationsFillTheComponentPropertyOptions)
{
    kvld::test::TTempFolder folder;
    TCaOptionList options;
    kvld::LoadCompPropOptionLists(options, folder.Path());
    // Without the table file no option is made, not even an empty one.
    EXPECT_EQ(options.Count(), 0);
    folder.Write("CompPropOptionListData.stb", Table("PGELEVDILIST", {"底标高"}, {{"层底标高"}, {"基础顶标高"}}));
    kvld::LoadCompPropOptionLists(options, folder.Path());
    EXPECT_EQ(Items(options.FindOption("底标高列表")), "层底标高=层底标高;基础顶标高=基础顶标高");
}
