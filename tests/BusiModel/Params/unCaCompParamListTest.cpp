#include "BusiModel/Params/unCaCompParamList.h"

#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Params/kvldKindParamCodeTables.h"
#include "BusiModel/Project/unCaBaseFloor.h"
#include "CompParamEvalSupport.h"
#include "ParamTestSupport.h"
#include "Platform/Core/kvldErrors.h"
#include "support/ProgramSeparator.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace kvld::test {
KVLD_DEFINE_CLASS(TEvalRoot, TCaBaseItemNotify, nullptr, {})
KVLD_DEFINE_CLASS(TEvalComponent, TCaComponent, nullptr, {})
} // namespace kvld::test

namespace {

// root → component → list → parameters.
struct TEvalFixture {
    kvld::test::TProgramSeparator Separator;
    kvld::test::TEvalRoot Root;
    kvld::test::TEvalComponent Component;
    TCaCompParamList List;

    TEvalFixture()
    {
        Component.SetOwner(&Root);
        List.SetOwner(&Component);
    }

    TCaCompParam* Add(std::string_view Code, std::string_view Expr, TCaParamType Type = ptNumber,
                      std::string_view Units = "")
    {
        TCaCompParam* param = nullptr;
        {
            kvld::TUndoSuspendScope suspended;
            param = kvld::NewObject<TCaCompParam>();
        }
        param->SetOwner(&List);
        param->TCaBaseItem::SetCode(Code);
        param->SetName(Code);
        param->SetParamType(Type);
        param->SetUnits(Units);
        param->SetParamExpr(Expr);
        List.Add(param);
        return param;
    }
};

std::vector<std::string> Codes(const std::vector<TCaCompParam*>& Order)
{
    std::vector<std::string> codes;
    for (TCaCompParam* p : Order)
        codes.push_back(p->GetCode());
    return codes;
}

TEST(CompParamEval, NumberValueAddsAdjustmentAndDeductionAndRounds)
{
    TEvalFixture f;
    TCaCompParam* p = f.Add("体积", "2+3", ptNumber, "m3");
    p->SetAdjTag(" 0.5 ");
    EXPECT_EQ(p->Calculate(), 0);
    EXPECT_DOUBLE_EQ(p->GetParamValue().AsDouble(), 5.5);
    EXPECT_EQ(p->GetParamResult(), "5.5");

    p->SetParamExpr("1/3");
    p->SetIsCalculated(false);
    p->Calculate();
    EXPECT_DOUBLE_EQ(p->GetParamValue().AsDouble(), 0.83); // 0.333 + 0.5 at two decimals
    f.Root.Digit = -1;
    p->SetValueStale(true);
    EXPECT_DOUBLE_EQ(p->GetParamValue().AsDouble(), 0.8);

    // A bill quantity is totalled: the component's deduction is added on every read.
    TCaCompParam* q = f.Add("清单体积", "4", ptNumber, "m3");
    q->SetGroup("清单工程量");
    q->Calculate();
    f.Component.Deduct = -1.25;
    EXPECT_DOUBLE_EQ(q->GetParamValue().AsDouble(), 2.8); // 2.75 rounded at one decimal
    f.Component.Deduct = -1;
    EXPECT_DOUBLE_EQ(q->GetParamValue().AsDouble(), 3);
    EXPECT_DOUBLE_EQ(q->GetDeductionValue(), -1);
    EXPECT_DOUBLE_EQ(q->GetParamQuotaValue(), 3);
    // A quantity summed over sub-components takes the component's sum.
    f.Component.Sums["清单体积"] = 9.04;
    EXPECT_DOUBLE_EQ(q->GetParamValue().AsDouble(), 9);
}

TEST(CompParamEval, FailuresReportTheirCodeTextAndPlace)
{
    kvld::test::TProgramSeparator separator;
    kvld::test::TScriptHostOwner host;
    host.Vars["INF"] = std::numeric_limits<double>::infinity();
    struct TCase {
        const char* Script;
        int HostAnswer;
        int ScriptResult;
        const char* Expr;
        int Error;
        const char* Text;
        const char* Place;
        bool Calculated;
    };
    const TCase cases[] = {
        {"", 0, 0, "1+1", 0, "正确", "", true},
        {"", 0, 0, "1/0", 1, "无法计算", "ParamExpr", false},
        {"", 0, 0, "[未知]+1", 1, "无法计算", "ParamExpr", false},
        {"", 0, 0, "[INF]*2", 2, "除数为零", "ParamExpr", true},
        {"x=1", 1, 0, "1", 3, "脚本无法编译", "CalcScript", false},
        {"x=1", 0, 7, "1", 4, "脚本运行错误", "CalcScript", false},
        {"x=1", 0, 0, "1", 0, "正确", "", true},
    };
    for (const auto& c : cases) {
        TCaCompParam p;
        p.SetOwner(&host);
        p.SetParamType(ptNumber);
        p.SetCalcScript(c.Script);
        p.SetParamExpr(c.Expr);
        host.Answer = c.HostAnswer;
        host.Result = c.ScriptResult;
        p.Calculate();
        EXPECT_EQ(p.GetErrorCode(), c.Error) << c.Expr << c.Script;
        EXPECT_EQ(p.GetParamError(), c.Text) << c.Expr << c.Script;
        EXPECT_EQ(p.GetErrorPlace(), c.Place) << c.Expr << c.Script;
        EXPECT_EQ(p.GetIsCalculated(), c.Calculated) << c.Expr << c.Script;
        EXPECT_FALSE(p.GetInCalc());
    }
}

TEST(CompParamEval, ParameterVariablesAndInheritedValues)
{
    TEvalFixture f;
    TCaCompParam* p = f.Add("高", "[层高]+[扣减项]*0+[单位换算系数]");
    TCaBaseFloor floor;
    floor.SetHeight(3000);
    f.Component.Floor = &floor;
    p->Calculate();
    EXPECT_DOUBLE_EQ(p->GetParamValue().AsDouble(), 3001); // outside a project the unit factor is 1

    double value = -1;
    std::string unit;
    EXPECT_TRUE(p->GetVarValue("基础顶标高", value, unit) == false); // the component has no elevation
    TCaCompParam alone;
    EXPECT_TRUE(alone.GetVarValue("基础梁顶标高", value, unit));
    EXPECT_EQ(value, 0);
    EXPECT_EQ(p->GetNamespaceObject("CS"), p);

    // An unchanged inherited parameter shows what the component derives.
    TCaCompParam* cover = f.Add("保护层厚度", "25");
    f.Component.Inherited["保护层厚度"] = "30";
    cover->Calculate();
    EXPECT_DOUBLE_EQ(cover->GetParamValue().AsDouble(), 30);
    cover->SetIsCompParamChanged(true);
    cover->SetValueStale(true);
    EXPECT_DOUBLE_EQ(cover->GetParamValue().AsDouble(), 25);
}

TEST(CompParamEval, RuleDeductionText)
{
    TEvalFixture f;
    TCaCompParam* p = f.Add("体积", "1", ptNumber, "m3");
    p->SetGroup("定额工程量");
    f.Component.Results = {{"体积", true, "梁", "0.5"},   {"体积", true, "柱", "-0.2"}, {"体积", false, "板", "1"},
                           {"面积", true, "墙", "2"},      {"体积", true, "门", "x"},     {"体积", true, "窗", "0"}};
    EXPECT_EQ(p->GetRuleDeductionText(), "0.5<梁>-0.2<柱>");
    EXPECT_EQ(p->FormatValueText("1.234"), "1.23");
    EXPECT_EQ(p->FormatValueText("错误"), "错误");
    EXPECT_EQ(p->FormatValueText("abc"), "abc");
}

TEST(CompParamList, DependencyOrderAndCalculateAll)
{
    TEvalFixture f;
    TCaCompParam* a = f.Add("A", "[B]+1");
    TCaCompParam* b = f.Add("B", "2");
    std::vector<TCaCompParam*> order(2);
    f.List.ComputeCalcOrder(order);
    EXPECT_EQ(Codes(order), (std::vector<std::string>{"B", "A"}));
    EXPECT_EQ(b->GetCalcIndex(), 1);
    EXPECT_EQ(a->GetCalcIndex(), 2);
    f.List.CalculateAll();
    EXPECT_TRUE(f.List.GetCalculated());
    EXPECT_DOUBLE_EQ(a->GetParamValue().AsDouble(), 3);
    EXPECT_TRUE(f.Root.Pool.empty());

    std::vector<TCaCompParam*> tooShort(1);
    try {
        f.List.ComputeCalcOrder(tooShort);
        FAIL();
    } catch (const kvld::Exception& e) {
        EXPECT_STREQ(e.what(), "无法排序,动态数组分配空间不足!");
    }
}

TEST(CompParamList, ACycleIsCutAndBothGoToThePool)
{
    TEvalFixture f;
    TCaCompParam* a = f.Add("A", "[B]");
    TCaCompParam* b = f.Add("B", "[A]");
    f.List.CalculateAll();
    EXPECT_EQ(b->GetCalcIndex(), 1);
    EXPECT_EQ(a->GetCalcIndex(), 2);
    EXPECT_EQ(f.Root.Pool, (std::vector<TObject*>{b, a}));
    EXPECT_EQ(a->GetErrorCode(), 1);
    EXPECT_EQ(b->GetErrorCode(), 1);
    EXPECT_TRUE(f.List.GetCalculated());
}

TEST(CompParamList, ResolverAnswers)
{
    TEvalFixture f;
    double value = -1;
    std::string unit;
    std::string text;
    EXPECT_TRUE(f.List.GetVarValue("dia", value, unit));
    EXPECT_EQ(value, 0);

    // A name the old shape table lists for the component's kind is 0.
    f.Component.Category = "梁";
    f.Component.SubClass = "框架梁";
    GetOldParameterizeShapeParamList().Add("梁", "框架梁", {"b"});
    EXPECT_TRUE(f.List.GetVarValue("B", value, unit));
    EXPECT_FALSE(f.List.GetVarValue("c", value, unit));
    GetOldParameterizeShapeParamList().Clear();

    // A text parameter not yet calculated answers its plain text only.
    f.Add("材质", "C30", ptText);
    f.Add("做法", "[材质]", ptText);
    EXPECT_TRUE(f.List.GetRuleText("材质", text));
    EXPECT_EQ(text, "C30");
    EXPECT_FALSE(f.List.GetRuleText("做法", text));
    EXPECT_TRUE(f.List.GetRuleText("主梁单计", text)); // the root offers no resolver
    EXPECT_EQ(text, "是");
    EXPECT_TRUE(f.List.GetRuleText("清单构造柱截面高规则", text));
    EXPECT_EQ(text, "柱截面高");

    // An uncalculated number parameter is not resolved.
    TCaCompParam* wall = f.Add("墙体厚度", "200", ptNumber, "mm");
    f.Add("宽", "[墙体厚度]");
    EXPECT_FALSE(f.List.GetVarValue("宽", value, unit));
    wall->Calculate();
    EXPECT_TRUE(f.List.GetVarValue("折算厚度", value, unit)); // no settings: the thickness in m
    EXPECT_DOUBLE_EQ(value, 0.2);
    TCaCompParam* uses = f.Add("用", "[折算厚度]*[墙体厚度]");
    uses->Calculate();
    EXPECT_DOUBLE_EQ(uses->GetParamValue().AsDouble(), 40);

    f.List.TranslateVar("无此", 3, text, unit, false, "", false);
    EXPECT_EQ(text, "[无此]");
    f.List.TranslateVar("无此", 1, text, unit, false, "", false);
    EXPECT_EQ(text, "无此");
}

TEST(CompParamList, AddRefusesForeignAndDuplicateParameters)
{
    TEvalFixture f;
    f.Add("A", "1");
    TCaCompParam* p = nullptr;
    {
        kvld::TUndoSuspendScope suspended;
        p = kvld::NewObject<TCaCompParam>();
    }
    std::unique_ptr<TCaCompParam> owned(p);
    p->TCaBaseItem::SetCode("a");
    EXPECT_THROW(f.List.Add(p), kvld::Exception); // owner is not the list
    p->SetOwner(&f.List);
    try {
        f.List.Add(p);
        FAIL();
    } catch (const kvld::Exception& e) {
        EXPECT_STREQ(e.what(), "参数代号重复,无法新增!");
    }
}

} // namespace
