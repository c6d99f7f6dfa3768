/*
 * Checks the table that says which component parameters count for the deduction. The first test
 * loads no file itself and asks through a parameter list, whose owning component supplies category
 * and subclass. The second fills a table of its own from a small file and asks it directly by
 * those two keys.
 */
#include "BusiModel/Params/kvldDeductionCalcParamFile.h"

#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Params/kvldKindParamCodeTables.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "CompParamEvalSupport.h"
#include "Platform/Core/kvldErrors.h"
#include "support/ProgramSeparator.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

TEST(DeductionCalcParamFile, StartUpReadsTheShippedTableSoAListedCodeCountsForTheDeduction)
{
    kvld::test::TProgramSeparator separator;
    kvld::test::TEvalRoot root;
    kvld::test::TEvalComponent component;
    component.Category = "墙";
    component.SubClass = "砼墙";
    component.SetOwner(&root);
    TCaCompParamList list;
    list.SetOwner(&component);
    const auto add = [&](const char* Code) {
        auto param = kvld::MakeUnrecorded<TCaCompParam>();
        param->SetOwner(&list);
        // The qualified call runs the base class's SetCode itself, so an override in TCaCompParam
        // would not be entered.
        param->TCaBaseItem::SetCode(Code);
        param->SetName(Code);
        list.Add(param.get());
        return param.release();
    };
    TCaCompParam* thickness = add("墙厚");
    TCaCompParam* bottom = add("底标高");
    TCaCompParam* name = add("构件名称");
    EXPECT_TRUE(list.IsDeductionCalcParam(thickness));
    EXPECT_TRUE(list.IsDeductionCalcParam(bottom)); // every entry lists the elevations and the line width
    EXPECT_FALSE(list.IsDeductionCalcParam(name));
    // Only the category changes, the subclass and the parameter stay. The answer turns to false
    // because the owner is asked again at each call and no earlier answer is kept.
    component.Category = "柱";
    EXPECT_FALSE(list.IsDeductionCalcParam(thickness));
}

TEST(DeductionCalcParamFile, SubClassesNarrowAnEntryAndAMissingFileEmptiesTheTable)
{
    kvld::test::TTempFolder folder;
    const auto file = folder.Write(
        "t.xml", "<DeductionCalcParamList><DefaultItem><CategoryList/><ParamList/></DefaultItem>"
                 "<Item><CategoryList><Category Code=\"梁\"><SubClassList><SubClass Code=\"框架梁\"/></SubClassList>"
                 "</Category></CategoryList><ParamList><Param Code=\"梁高\"/><Param Code=\"线宽\"/></ParamList></Item>"
                 "</DeductionCalcParamList>");
    kvld::TKindParamCodeTable table;
    ASSERT_EQ(kvld::LoadDeductionCalcParamFile(table, file), 0);
    ASSERT_NE(table.FindParamCodeList("梁", "框架梁"), nullptr);
    // The file names only 梁高 and 线宽, and its default entry is empty. The two elevations and the
    // line width are put in front by the loader, and 线宽, named by both, appears once.
    EXPECT_EQ(*table.FindParamCodeList("梁", "框架梁"), (std::vector<std::string>{"底标高", "顶标高", "线宽", "梁高"}));
    EXPECT_EQ(table.FindParamCodeList("梁", "圈梁"), nullptr);

    // The table still holds the entry read above, so the null that follows shows that a missing
    // file clears it. A missing file is reported by -1, a malformed one by an exception.
    EXPECT_EQ(kvld::LoadDeductionCalcParamFile(table, folder.Path() / "none.xml"), -1);
    EXPECT_EQ(table.FindParamCodeList("梁", "框架梁"), nullptr);
    EXPECT_THROW(kvld::LoadDeductionCalcParamFile(table, folder.Write("bad.xml", "<Deduction")), kvld::EReadError);
}
