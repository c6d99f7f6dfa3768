/*
 * Drives the operators that turn a summary value into a group label. An item carries the operator
 * key, the threshold and the two possible results; the factory looks up an operator by that key,
 * and the operator fills in a result string from the input and the item. The tests share one
 * factory, so a test that changes its registrations must put them back before it ends.
 */
#include "BusiModel/Statistics/unCaAnalyzeLessThanOperateType.h"
#include "BusiModel/Statistics/unCaAnalyzeNullOperateType.h"
#include "BusiModel/Statistics/unCaAnalyzeOperateTypeFactory.h"
#include "BusiModel/Statistics/unCaFartherSummaryParamItem.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// What the operator registered under the item's type makes of the input;
// "<none>" when no operator is registered under it.
std::string AnalyzeWith(TCaFartherSummaryParamItem& Item, const std::string& Input)
{
    auto op = GetAnalyzeOperateTypeFactory().CreateOperateType(Item.GetOperateType());
    if (!op)
        return "<none>";
    // Seeded with a marker so that an operator which leaves the result untouched shows up as
    // "stale" instead of passing for an empty answer.
    std::string result = "stale";
    op->Analyze(Input, Item, result);
    return result;
}

TEST(AnalyzeOperateType, TheEmptyTypePassesTheInputUnchanged)
{
    auto item = kvld::MakeObject<TCaFartherSummaryParamItem>();
    EXPECT_EQ(AnalyzeWith(*item, "框架梁"), "框架梁");
    EXPECT_EQ(AnalyzeWith(*item, ""), "");
}

TEST(AnalyzeOperateType, TheThresholdChoosesByComparingNumbers)
{
    auto item = kvld::MakeObject<TCaFartherSummaryParamItem>();
    item->SetOperateType("≤");
    item->SetValue("300");
    item->SetResultExpr("300以内");
    item->SetOppsiteResultExpr("300以上");
    // The bound itself belongs to the lower band: 300 gives 300以内 and 300.5 gives 300以上. Input is
    // compared as a number, so 3e2 counts as 300 and surrounding blanks do not matter, but
    // trailing text as in 300mm makes it no number.
    const struct {
        const char* Input;
        const char* Expected;
    } cases[] = {
        {"300", "300以内"},   {"300.5", "300以上"}, {"-1", "300以内"}, {" 299.999 ", "300以内"},
        {"3e2", "300以内"},   {"1e3", "300以上"},
        // Nothing to compare: filed apart, under no band.
        {"", ""},             {"300mm", ""},        {"abc", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AnalyzeWith(*item, c.Input), c.Expected) << c.Input;
    EXPECT_EQ(item->GetOperateType(), "≤");

    // The same item is reused with a new threshold and results, so the operator must read them
    // afresh on each call: 180 and 200 give A, 250 gives B.
    item->SetValue("200");
    item->SetResultExpr("A");
    item->SetOppsiteResultExpr("B");
    EXPECT_EQ(AnalyzeWith(*item, "180") + AnalyzeWith(*item, "200") + AnalyzeWith(*item, "250"), "AAB");

    item->SetValue("三百");
    EXPECT_EQ(AnalyzeWith(*item, "300"), "") << "a threshold that is no number compares nothing";
}

TEST(AnalyzeOperateType, TheFactoryMakesOnlyRegisteredKeys)
{
    TCaAnalyzeOperateTypeFactory& factory = GetAnalyzeOperateTypeFactory();
    EXPECT_EQ(factory.CreateOperateType("≥"), nullptr);
    EXPECT_EQ(factory.CreateOperateType("≤ "), nullptr) << "keys compare exactly";

    auto item = kvld::MakeObject<TCaFartherSummaryParamItem>();
    item->SetOperateType("≥");
    EXPECT_EQ(AnalyzeWith(*item, "300"), "<none>");

    // A later registration hides the earlier one until it is removed.
    factory.RegisterClass(TCaBaseAnalyzeOperateType::StaticClassInfo(), "≤");
    item->SetOperateType("≤");
    item->SetResultExpr("以内");
    item->SetValue("300");
    // The base class now answers for the key; the empty string also shows that it overwrote the
    // "stale" marker.
    EXPECT_EQ(AnalyzeWith(*item, "1"), "") << "the base gives an empty result";
    factory.UnregisterClass("≤");
    EXPECT_EQ(AnalyzeWith(*item, "1"), "以内");

    kvld::UnregisterAnalyzeLessThanOperateType();
    EXPECT_EQ(factory.CreateOperateType("≤"), nullptr);
    // Registered again because the factory outlives this test; without it, later tests in the same
    // process would find no operator for this key.
    kvld::RegisterAnalyzeLessThanOperateType();
    EXPECT_NE(factory.CreateOperateType("≤"), nullptr);
}

TEST(AnalyzeOperateType, TheItemPublishesWhatTheOperatorsRead)
{
    // The names are looked up as text, so renaming a published property breaks this even where the
    // C++ accessors still compile.
    const kvld::TClassInfo& info = TCaFartherSummaryParamItem::StaticClassInfo();
    for (const char* name : {"OperateType", "IsBranchCond", "Value", "ResultExpr", "OppsiteResultExpr"})
        EXPECT_NE(info.FindProp(name), nullptr) << name;
}

} // namespace
