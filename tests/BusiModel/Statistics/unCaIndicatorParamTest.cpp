/*
 * Checks how an indicator parameter answers formula lookups and how it is stored as an IP element.
 * It does not answer from its own code and value but passes the question to its owner, so the
 * result depends on the list it belongs to: without an owner, or with one that cannot resolve
 * names, it finds nothing. The output arguments are filled in advance to show that a failed lookup
 * leaves them alone.
 */
#include "BusiModel/Statistics/unCaIndicatorParam.h"
#include "BusiModel/Statistics/unCaIndicatorParamList.h"

#include "support/ElementHolder.h"

#include <gtest/gtest.h>

namespace {

// Parameters are added in the order of the calls, on which the check that the first code wins
// depends.
TCaIndicatorParam* AddParam(TCaIndicatorParamList& List, std::string_view Code, double Value)
{
    auto* param = kvld::NewObject<TCaIndicatorParam>();
    param->SetCode(Code);
    param->SetValue(Value);
    param->SetOwner(&List);
    List.Add(param);
    return param;
}

} // namespace

TEST(IndicatorParam, WithoutOwnerItResolvesNothing)
{
    TCaIndicatorParam param;
    param.SetCode("A");
    param.SetValue(7);
    double value = -1;
    std::string unit = "m";
    std::string text = "kept";
    // The parameter's own code is asked for and still not found, as there is no owner to search.
    EXPECT_FALSE(param.GetVarValue("A", value, unit));
    EXPECT_FALSE(param.GetRuleText("A", text));
    EXPECT_EQ(param.GetNamespaceObject("项目指标"), nullptr);
    EXPECT_EQ(value, -1);
    EXPECT_EQ(unit, "m");
    EXPECT_EQ(text, "kept");
    EXPECT_EQ(param.ResolverNoOp(), &param);
}

TEST(IndicatorParam, AnOwnerWithoutResolverAnswersNothing)
{
    // This list can own items but offers no lookup, so having an owner is not enough.
    TCaDefaultBaseItemList plainList;
    TCaIndicatorParam param;
    param.SetOwner(&plainList);
    double value = 0;
    std::string unit;
    EXPECT_FALSE(param.GetVarValue("A", value, unit));
    EXPECT_EQ(param.GetNamespaceObject("项目指标"), nullptr);
}

TEST(IndicatorParam, ItAnswersThroughItsListFirstCodeWinsInAnyCase)
{
    TCaIndicatorParamList list;
    AddParam(list, "Ab", 1.5);
    // "Ab" and "aB" are the same code when case is ignored. A lookup of "AB" through this second
    // parameter must give the first one's 1.5, not its own 2.
    TCaIndicatorParam* second = AddParam(list, "aB", 2);
    TCaIndicatorParam* third = AddParam(list, "Qty", 0.1);

    double value = 0;
    std::string unit = "m";
    EXPECT_TRUE(third->GetVarValue("QTY", value, unit));
    EXPECT_EQ(value, 0.1);
    // A successful lookup fills the value but leaves the unit as the caller set it.
    EXPECT_EQ(unit, "m");
    // An earlier parameter with the same code answers for the later one.
    EXPECT_TRUE(second->GetVarValue("AB", value, unit));
    EXPECT_EQ(value, 1.5);
    EXPECT_FALSE(second->GetVarValue("none", value, unit));
    // The failed lookup keeps the 1.5 of the previous one, so callers must look at the return
    // value and not at the number.
    EXPECT_EQ(value, 1.5);

    std::string text;
    EXPECT_TRUE(third->GetRuleText("qty", text));
    // The rule text of a parameter is its value as text.
    EXPECT_EQ(text, "0.1");
    text = "kept";
    EXPECT_FALSE(third->GetRuleText("none", text));
    EXPECT_EQ(text, "kept");

    EXPECT_EQ(third->GetNamespaceObject("项目指标"), static_cast<ICaScript*>(&list));
    // Only the scope 项目指标 leads to the list; the shorter 项目 gets null and not a partial match.
    EXPECT_EQ(third->GetNamespaceObject("项目"), nullptr);
    EXPECT_EQ(third->GetNamespaceObject("cs"), nullptr);
}

TEST(IndicatorParam, RoundTripsAsItsIPElement)
{
    TCaIndicatorParam param;
    param.SetCode("钢筋<t>");
    param.SetUnits("t");
    param.SetValue(12.5);
    const std::string xml = kvld::test::Written(param);
    // Angle brackets in the code must be escaped, or the element could not be read back.
    EXPECT_EQ(xml, R"(<IP CD="钢筋&lt;t&gt;" UT="t" PV="12.5"></IP>)");

    TCaIndicatorParam read;
    // The old unit and value differ from the stored ones, so the checks below show that the read
    // replaces them.
    read.SetUnits("old");
    read.SetValue(3);
    kvld::test::TElementHolder holder(read, "IP");
    ASSERT_TRUE(holder.Read(xml));
    EXPECT_EQ(read.GetCode(), "钢筋<t>");
    EXPECT_EQ(read.GetName(), "钢筋<t>"); // the code names it as well
    EXPECT_EQ(read.GetUnits(), "t");
    EXPECT_EQ(read.GetValue(), 12.5);

    std::string error;
    // The same object is read again, now without UT and PV. Both must fall back to empty and 0 and
    // not keep the "t" and 12.5 of the first read.
    ASSERT_TRUE(holder.Read(R"(<IP CD="模板"></IP>)", &error)) << error;
    EXPECT_EQ(read.GetUnits(), "");
    EXPECT_EQ(read.GetValue(), 0);
}
