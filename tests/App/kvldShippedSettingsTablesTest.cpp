// The shipped default tables the summary windows and the expression editors
// read: the quantity indicators and their parameters, the economic figures
// and the system component parameters of "SysData.stb", and the grouping
// choices of "钢筋小计", each read by the program's own reader.
#include "App/kvldSystemData.h"
#include "BusiModel/Foundation/unCaStbRecord.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Statistics/kvldStatisticsState.h"
#include "BusiModel/Statistics/unCaIndicatorItem.h"
#include "BusiModel/Statistics/unCaIndicatorList.h"
#include "BusiModel/Statistics/unCaIndicatorParam.h"
#include "BusiModel/Statistics/unCaIndicatorParamList.h"
#include "Forms/Summaries/kvldGroupingChoices.h"
#include "support/SuiteContext.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;
using namespace kvld;

namespace {

// The shipped folder itself, not a copy, so the tests here only read from it.
const fs::path kData = fs::path(KVLD_RESOURCES) / "系统数据";

using TRows = std::vector<std::pair<std::string, std::string>>;

// The 名称 and 表达式 of every record of the set of that caption.
TRows NamesAndExpressions(const TCaStbFile& File, const char* Caption)
{
    // A caption that is not found gives no rows, because the loop tests the set before asking for
    // its count. A caller then sees an empty list, which fails its comparison.
    TRows rows;
    const TCaStbRecordSet* set = File.FindRecordSetByCaption(Caption);
    for (int i = 0; set && i < set->GetRecordCount(); ++i) {
        // Declared inside the loop, so each record starts with empty variants and cannot show the
        // value of the record before it.
        TVariant name, expression;
        set->GetRecord(i)->GetProp("名称", name);
        set->GetRecord(i)->GetProp("表达式", expression);
        rows.emplace_back(name.AsString(), expression.AsString());
    }
    return rows;
}

} // namespace

// Gives each default parameter a value of its own, calculates the indicators and expects each to
// show its parameter's value. This proves the link by expression between the two lists, not just
// that both were loaded.
TEST(ShippedSettingsTables, TheDefaultIndicatorsReadTheProjectsFigures)
{
    test::TWithoutSuiteContext alone;
    std::unique_ptr<TAppContext> context = StartSystemData(KVLD_RESOURCES);
    TCaIndicatorParamList& params = DefaultIndicatorParamList();
    TCaIndicatorList& indicators = DefaultIndicatorList();
    // The four values differ, so an indicator that read the wrong parameter would show it.
    const struct {
        const char* FCode;
        const char* FUnits;
        double FValue;
    } rows[] = {{"钢筋", "t", 35.2}, {"模板", "m2", 1200}, {"商品砼", "m3", 310.5}, {"门窗", "樘", 48}};
    ASSERT_EQ(indicators.GetCount(), 4);
    EXPECT_DOUBLE_EQ(indicators.GetBuildingArea(), 100);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.FCode);
        TCaIndicatorParam* param = params.FindByCode(row.FCode);
        ASSERT_NE(param, nullptr);
        EXPECT_EQ(param->GetUnits(), row.FUnits);
        // Set before CalculateAll, which is what carries the values over to the indicators.
        param->SetValue(row.FValue);
        TCaIndicatorItem* indicator = indicators.FindByCode(row.FCode);
        ASSERT_NE(indicator, nullptr);
        EXPECT_EQ(indicator->GetUnits(), row.FUnits);
        // For the code "钢筋" the expected expression is "[项目指标!钢筋]".
        EXPECT_EQ(indicator->GetParamExpr(), std::string("[项目指标!") + row.FCode + "]");
    }
    EXPECT_EQ(indicators.CalculateAll(), 0);
    // The value is expected as it was set, not divided by the building area of 100: 35.2 stays
    // 35.2.
    for (const auto& row : rows)
        EXPECT_DOUBLE_EQ(indicators.FindByCode(row.FCode)->GetParamValue(), row.FValue) << row.FCode;
    StopSystemData(context);
}

TEST(ShippedSettingsTables, SysDataHoldsTheEconomicFiguresAndTheSystemComponentParameters)
{
    TCaStbFile file;
    ASSERT_EQ(file.LoadFromFile(kData / "SysData.stb"), 0);
    // Vectors of pairs are compared, so the order of the records counts as well as their texts.
    EXPECT_EQ(NamesAndExpressions(file, "经济指标"), (TRows{{"钢筋", "项目指标!钢筋"},
                                                           {"模板", "项目指标!模板"},
                                                           {"商品砼", "项目指标!商品砼"},
                                                           {"门窗", "项目指标!门窗"}}));
    const TRows system = NamesAndExpressions(file, "系统构件参数");
    // Stops the test on another count, since front and back below need a list that is not empty.
    // Of the ten records only the first and the last are compared.
    ASSERT_EQ(system.size(), 10u);
    EXPECT_EQ(system.front(), (std::pair<std::string, std::string>{"室外设计地坪标高", "项目!室外设计地坪标高"}));
    EXPECT_EQ(system.back(), (std::pair<std::string, std::string>{"布过梁条件", "项目!布过梁条件"}));
    // The unit table is still the first set.
    EXPECT_NE(file.FindRecordSetByCaption("单位转化"), nullptr);
}

TEST(ShippedSettingsTables, TheSteelSubtotalStartsWithTheShippedGroupingsAndKeepsTheShippedFile)
{
    test::TWithoutSuiteContext alone;
    std::unique_ptr<TAppContext> context = StartSystemData(KVLD_RESOURCES);
    const fs::path shipped = kData / "HiberarchySteelSubTotalShow.xml";
    // Read before the groupings are loaded or added to, so that the last comparison covers both
    // steps.
    const std::string before = test::TTempFolder::Read(shipped);
    test::TTempFolder user;
    const fs::path file = user.Path() / "系统数据" / "HiberarchySteelSubTotalShow.xml";
    // The user's folder is new and does not hold this file yet, so the five choices expected here
    // cannot come from a user's copy.
    const std::vector<std::string> choices = LoadGroupings(file);
    EXPECT_EQ(choices, (std::vector<std::string>{"楼层,构件类型,构件名称", "楼层,构件名称", "构件类型,构件名称",
                                                 "楼层,钢筋直径", "构件类型,钢筋直径"}));
    // A choice the user adds goes into the user's copy only.
    std::vector<std::string> items = choices;
    // The list handed to AddGrouping ends with this entry, as sixth after the five shipped
    // choices. The reloaded list must end with the new grouping instead, so this entry may not
    // come back as the last one.
    items.push_back("自定义层次结构");
    AddGrouping(items, "构件名称,钢筋直径", file);
    // Loaded again from the file, so this checks what was written and not the items in memory.
    EXPECT_EQ(LoadGroupings(file).back(), "构件名称,钢筋直径");
    EXPECT_EQ(test::TTempFolder::Read(shipped), before);
    StopSystemData(context);
}
