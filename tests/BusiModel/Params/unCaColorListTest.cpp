/*
 * Checks how a grid cell is classed under a rule code and how the rule with that code then sets
 * the cell's colours and font. The first two tests call the static CellRuleCode on hand-built
 * cells and compare only the code. The later two fill lists through MakeColors, whose rule texts
 * are the source of the expected numbers, and read them through GetCellColors or by way of an XML
 * file. The last test also swaps the current notifier for its own recorder and puts the former one
 * back before that recorder is destroyed.
 */
#include "BusiModel/Params/unCaColorList.h"

#include "BusiModel/Foundation/unCaBaseItem.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Rules/unCaRule.h"
#include "Library/BaseItem/unBaseItem.h"
#include "Library/Rules/unCondSet.h"
#include "Library/Xml/kvldXmlNode.h"
#include "Platform/Core/kvldNotifier.h"
#include "support/ProgramSeparator.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

// CURCELL is written in another case than the CurCell that CellRuleCode answers, so the colour
// test holds only while lookup ignores case. Default comes last, which makes it index 3 of 4 after
// the file has been read.
void MakeColors(TCaColorList& list, bool WithDefault)
{
    auto add = [&list](const char* Code, const char* Result) {
        TCaColorItem* item = list.Add();
        item->SetCode(Code);
        item->SetName(Code);
        item->Rule().SetValue(Result);
    };
    add("caption", "BGC=12632256;FGC=0;FtStyle=fsBold,fsItalic;FtName=宋体;FtSize=10");
    add("CURCELL", "BGC=8388608;FGC=16777215;FtStyle=fsUnderline;FtName=宋体;FtSize=9");
    add("NoEdit", "BGC=x;FGC=255;FtStyle=;FtName=黑体");
    if (WithDefault)
        add("Default", "BGC=16777215;FGC=0;FtStyle=;FtName=宋体;FtSize=9");
}

} // namespace

TEST(CaColorList, CellClassesInTheirOrder)
{
    TBaseItem selected;
    selected.SetSelected(true);
    TBaseItem plain;
    // A TCaBaseItem is classed by its name: 描述 gives the code Decription and another name an empty
    // code, where a plain TBaseItem gives its class name.
    TCaBaseItem group;
    group.SetName("描述");
    TCaBaseItem otherGroup;
    otherGroup.SetName("别的");
    TObject noItem;
    struct Case {
        TCaColorCell FCell;
        const char* FCode;
    };
    // The cases fix which test comes first. Row -1 is caption even in the Index column; in row 0
    // Index wins over the true fourth value. In the Name column that fourth value gives CurCell
    // before the item is looked at, and a selected item gives "selected" before its class name
    // counts.
    const Case cases[] = {
        {{-1, "Index", false, true, &selected}, "caption"},
        {{0, "Index", false, true, &selected}, "Index"},
        {{0, "PropValue", true, true, nullptr}, "Default"},
        {{0, "PropValue", false, false, nullptr}, "NoEdit"},
        {{0, "Name", false, true, &selected}, "CurCell"},
        {{0, "Name", false, false, nullptr}, "Default"},
        {{0, "Name", false, false, &noItem}, "TObject"},
        {{0, "Name", false, false, &selected}, "selected"},
        {{0, "Name", false, false, &plain}, "TBaseItem"},
        {{0, "Name", false, false, &group}, "Decription"},
        {{0, "Name", false, false, &otherGroup}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TCaColorList::CellRuleCode(c.FCell), c.FCode) << c.FCell.FFieldName << c.FCell.FDataRow;
}

TEST(CaColorList, OnlyAFailedParameterColoursItsResultAsAnError)
{
    kvld::test::TProgramSeparator separator;
    TCaCompParam correct;
    correct.SetParamType(ptNumber);
    correct.SetParamExpr("1+1");
    correct.Calculate();
    // Asserted before any cell is classed, so that a wrong code below cannot come from a
    // calculation that ended otherwise than planned.
    ASSERT_EQ(correct.GetParamError(), "正确");
    TCaCompParam failed;
    failed.SetParamType(ptNumber);
    failed.SetParamExpr("[未知]+1");
    failed.Calculate();
    ASSERT_EQ(failed.GetParamError(), "无法计算");
    struct Case {
        TCaColorCell FCell;
        const char* FCode;
    };
    // ErrorParam needs both the ParamResult column and a failed parameter; with either one missing
    // the class name is the answer.
    const Case cases[] = {
        {{0, "ParamResult", false, false, &correct}, "TCaCompParam"},
        {{0, "ParamResult", false, false, &failed}, "ErrorParam"},
        {{0, "ParamExpr", false, false, &failed}, "TCaCompParam"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TCaColorList::CellRuleCode(c.FCell), c.FCode) << c.FCell.FFieldName;
}

TEST(CaColorList, RulesSetTheCellsColoursAndFont)
{
    TCaColorList list;
    MakeColors(list, true);
    // The same object must go through the next three calls: the background 8388608 and size 9
    // expected after the third are what the second left in it.
    TCaCellColors colors;
    list.GetCellColors({-1, "Name", false, false, nullptr}, colors);
    EXPECT_EQ(colors.FBackground, 12632256);
    EXPECT_TRUE(colors.FBold);
    EXPECT_TRUE(colors.FItalic);
    EXPECT_EQ(colors.FFontName, "宋体");
    EXPECT_EQ(colors.FFontSize, 10);

    // Codes match without regard to case; "fsUnderline" gives a plain font.
    list.GetCellColors({0, "Name", false, true, nullptr}, colors);
    EXPECT_EQ(colors.FBackground, 8388608);
    // The caption rule left both flags true, so this also shows that a style text without fsBold
    // and fsItalic clears them.
    EXPECT_FALSE(colors.FBold || colors.FItalic);

    // A colour that is no number and a missing size keep the cell's values.
    list.GetCellColors({0, "PropValue", false, false, nullptr}, colors);
    EXPECT_EQ(colors.FBackground, 8388608);
    EXPECT_EQ(colors.FFontColor, 255);
    EXPECT_EQ(colors.FFontName, "黑体");
    EXPECT_EQ(colors.FFontSize, 9);

    // Without "Default" an unclassified cell is left as it was.
    TCaColorList noDefault;
    MakeColors(noDefault, false);
    TCaCellColors untouched;
    untouched.FBackground = 42;
    noDefault.GetCellColors({0, "Name", false, false, nullptr}, untouched);
    EXPECT_EQ(untouched.FBackground, 42);
}

TEST(CaColorList, ReadsTheDefinitionFileAndReportsABadOne)
{
    TCaColorList source;
    MakeColors(source, true);
    kvld::TXmlDocument document;
    kvld::TXmlNode root = document.CreateRoot("COLORS");
    ASSERT_EQ(source.WriteToXmlNode(&root), 0);
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "kvld_ColorDefine.xml";
    document.SaveToFile(path);

    TCaColorList read;
    read.LoadFromFile(path);
    ASSERT_EQ(read.Count(), 4);
    EXPECT_EQ(read.Items(3)->GetCode(), "Default");
    // One past the last rule is answered with null, not with an exception.
    EXPECT_EQ(read.Items(4), nullptr);
    std::string result;
    TCondSet none;
    ASSERT_TRUE(read.FindByCode("curcell")->Evaluate(none, result));
    EXPECT_EQ(result, "BGC=8388608;FGC=16777215;FtStyle=fsUnderline;FtName=宋体;FtSize=9");

    kvld::TRecordingNotifier notifier;
    kvld::INotifier* previous = kvld::SetNotifier(&notifier);
    // The temporary stream truncates the file and closes at the end of this statement, so the
    // broken text is on disk before the next line reads it.
    std::ofstream(path) << "<COLORS><RULE CODE=\"x\"";
    read.LoadFromFile(path);
    // Put back before the assertions, because a failed ASSERT leaves the test at once and would
    // leave the notifier pointing at a destroyed local.
    kvld::SetNotifier(previous);
    std::filesystem::remove(path);
    ASSERT_EQ(notifier.FMessages.size(), 1u);
    EXPECT_TRUE(notifier.FMessages[0].FText.starts_with("读取颜色定义文件出错："));
    // The failed load keeps the four rules of the good one.
    EXPECT_EQ(read.Count(), 4);
}
