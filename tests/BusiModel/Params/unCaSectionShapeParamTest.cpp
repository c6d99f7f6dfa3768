#include "BusiModel/Params/unCaSectionShapeParam.h"

#include "BusiModel/Expression/unCaCalcObj.h"
#include "BusiModel/Params/ParamTestSupport.h"
#include "BusiModel/Project/unCaProject.h"
#include "support/ElementHolder.h"
#include "support/ProgramSeparator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using kvld::TVariant;
using kvld::test::TElementHolder;
using kvld::test::TParamOwner;
using kvld::test::TScriptHostOwner;

namespace {

class SectionShapeParam : public testing::Test {
protected:
    void SetUp() override
    {
        FOwner.FVars = {{"W", 4}, {"V", std::numeric_limits<double>::quiet_NaN()}, {"I", INFINITY}};
        FParam.SetOwner(&FOwner);
    }

    kvld::test::TProgramSeparator FSeparator;
    TParamOwner FOwner;
    TCaSectionShapeParam FParam;
};

} // namespace

TEST_F(SectionShapeParam, StartsAsATextWithTwoDigits)
{
    EXPECT_EQ(FParam.GetParamType(), ptText);
    EXPECT_EQ(FParam.GetDigits(), 2);
    EXPECT_FALSE(FParam.GetCalculated());
    EXPECT_EQ(FParam.ParamExpr().GetOwner(), &FParam);
    EXPECT_EQ(FParam.TransMaker().GetOwnerObject(), &FParam);
}

TEST_F(SectionShapeParam, CalculationStates)
{
    struct TCase {
        TCaParamType FType;
        const char* FFormula;
        int FCode;
        int FState;
        const char* FPlace;
        bool FCalculated;
        const char* FResult;
    };
    const TCase cases[] = {
        {ptNumber, "2*[w]", 0, csCorrect, "", true, "8"},
        {ptNumber, "[cs!w]+[参数!w]", 0, csCorrect, "", true, "8"},
        {ptNumber, "[zz]", -1, csCannotCalculate, "ParamExpr", false, "错误"},
        {ptNumber, "1/0", -2, csCannotCalculate, "ParamExpr", false, "错误"},
        {ptNumber, "[v]", 0, csDivideByZero, "ParamExpr", true, "错误"},
        {ptNumber, "[i]*2", 0, csDivideByZero, "ParamExpr", true, "错误"},
        {ptNumber, "C30", 0, csDivideByZero, "ParamExpr", true, "错误"},
        {ptNumber, "1+[w]=C30", -1, csCannotCalculate, "ParamExpr", false, "错误"}, // raised by the evaluator
        {ptText, "[v]", 0, csCorrect, "", true, "[v]"},
        {ptText, "C30", 0, csCorrect, "", true, "C30"},
    };
    for (const auto& c : cases) {
        TCaSectionShapeParam p;
        p.SetOwner(&FOwner);
        p.SetParamType(c.FType);
        p.ParamExpr().SetExpr(c.FFormula);
        EXPECT_EQ(p.Calculate(), c.FCode) << c.FFormula;
        EXPECT_EQ(p.GetErrorCode(), c.FState) << c.FFormula;
        EXPECT_EQ(p.GetErrorPlace(), c.FPlace) << c.FFormula;
        EXPECT_EQ(p.GetCalculated(), c.FCalculated) << c.FFormula;
        if (c.FState != csCorrect) {
            EXPECT_EQ(p.ParamExpr().GetValue().AsString(), "0") << c.FFormula;
        }
        EXPECT_EQ(p.GetParamResult(), c.FResult) << c.FFormula;
    }

    TCaSectionShapeParam text;
    text.ParamExpr().SetExpr("C30");
    text.SetAdjTag("+2");
    text.Calculate();
    EXPECT_EQ(text.GetParamResult(), "C30+2") << "a text shows the formula and the adjustment";
}

TEST_F(SectionShapeParam, CalculatesOnlyWhenNotCalculated)
{
    FParam.SetParamType(ptNumber);
    FParam.ParamExpr().SetExpr("[w]");
    ASSERT_EQ(FParam.Calculate(), 0);
    FParam.ParamExpr().SetExpr("[zz]");
    EXPECT_EQ(FParam.Calculate(), 0);
    EXPECT_DOUBLE_EQ(FParam.ParamExpr().GetValue().AsDouble(), 4);

    // Any change message makes it calculate again.
    SendChangeNotify(&FParam, cdDownward, 1);
    EXPECT_FALSE(FParam.GetCalculated());
    EXPECT_EQ(FParam.Calculate(), -1);
    EXPECT_EQ(FParam.GetErrorCode(), csCannotCalculate);
    FParam.ParamExpr().SetExpr("[w]*2");
    EXPECT_EQ(FParam.Calculate(), 0);
    EXPECT_EQ(FParam.GetErrorCode(), csCorrect) << "a new calculation clears the old state";
    EXPECT_EQ(FParam.GetErrorPlace(), "");
}

TEST_F(SectionShapeParam, ScriptsRunThroughTheFirstHostUpTheOwners)
{
    TScriptHostOwner lower;
    TScriptHostOwner upper;
    lower.SetOwner(&upper);
    lower.FVars = {{"W", 4}};
    FParam.SetOwner(&lower);
    FParam.SetParamType(ptNumber);
    FParam.ParamExpr().SetExpr("[w]+1");
    FParam.CalcScript().Add("a=1");
    FParam.CalcScript().Add("b=2");

    lower.FAnswer = 7;
    upper.FAnswer = 9;
    EXPECT_EQ(FParam.Calculate(), 9);
    EXPECT_EQ(FParam.GetErrorCode(), csScriptNotCompiled);
    EXPECT_EQ(FParam.GetErrorPlace(), "CalcScript");
    EXPECT_EQ(lower.FScripts.at(0), "a=1\r\nb=2\r\n");
    EXPECT_EQ(lower.FSenders.at(0), &FParam);
    EXPECT_EQ(upper.FScripts.size(), 1u) << "a refusing host passes the script on";

    upper.FAnswer = 0;
    upper.FResult = 3;
    EXPECT_EQ(FParam.Calculate(), 0);
    EXPECT_EQ(FParam.GetErrorCode(), csScriptRunError);
    EXPECT_EQ(FParam.GetScriptResult(), 3);

    upper.FResult = 0;
    EXPECT_EQ(FParam.Calculate(), 0);
    EXPECT_EQ(FParam.GetErrorCode(), csCorrect);
    EXPECT_DOUBLE_EQ(FParam.ParamExpr().GetValue().AsDouble(), 5);

    // Without any host up the owners the script is skipped: the formula
    // alone gives the value.
    TCaSectionShapeParam orphan;
    orphan.SetOwner(&FOwner);
    orphan.SetParamType(ptNumber);
    orphan.CalcScript().Add("x");
    orphan.ParamExpr().SetExpr("2*3");
    EXPECT_EQ(orphan.Calculate(), 0);
    EXPECT_EQ(orphan.GetErrorCode(), csCorrect);
    EXPECT_EQ(orphan.GetErrorPlace(), "");
    EXPECT_DOUBLE_EQ(orphan.ParamExpr().GetValue().AsDouble(), 6);
}

TEST_F(SectionShapeParam, ResolvesTheUnitFactorAndPassesTheRestToItsOwner)
{
    // Declared first, so that the items it numbered leave before it.
    TCaProject project;
    TParamOwner owner;
    TCaSectionShapeParam param;
    owner.SetOwner(&project);
    owner.FVars["W"] = 4;
    param.SetOwner(&owner);
    param.SetUnits("米");
    double value = 0;
    std::string unit = "x";
    ASSERT_TRUE(param.GetVarValue("单位换算系数", value, unit));
    EXPECT_DOUBLE_EQ(value, 1000);
    EXPECT_EQ(unit, "");
    ASSERT_TRUE(param.GetVarValue("w", value, unit));
    EXPECT_DOUBLE_EQ(value, 4);
    EXPECT_FALSE(param.GetVarValue("zz", value, unit));
    EXPECT_EQ(param.GetNamespaceObject("CS"), &param);
    EXPECT_EQ(param.GetNamespaceObject("zz"), nullptr);
    owner.FScopes["PM"] = &owner;
    EXPECT_EQ(param.GetNamespaceObject("pm"), &owner);
    std::string text;
    EXPECT_FALSE(param.GetRuleText("w", text));
}

TEST_F(SectionShapeParam, AdjustmentNumberAndValue)
{
    FParam.SetParamType(ptNumber);
    FParam.ParamExpr().SetExpr("0.12345");
    FParam.Calculate();
    for (const auto& [tag, number] : std::initializer_list<std::pair<const char*, double>>{
             {" 12.5 ", 12.5}, {"-3", -3}, {"abc", 0}, {"", 0}, {"1,5", 0}}) {
        FParam.SetAdjTag(tag);
        EXPECT_DOUBLE_EQ(FParam.GetAdjNumber(), number) << tag;
    }
    FParam.SetAdjTag("1");
    EXPECT_DOUBLE_EQ(FParam.GetParamValue(), 1.12) << "two decimals without a precision rule";
}

TEST_F(SectionShapeParam, ReadsItsAttributesWithTheirDefaults)
{
    // A state and values from before the reading, which missing attributes keep.
    FParam.ParamExpr().SetExpr("[zz]");
    FParam.Calculate();
    FParam.SetAdjTag("5");
    FParam.SetDigits(4);
    FParam.SetGroup("g");
    FParam.SetUnits("m");
    FParam.SetISLock(true);

    TElementHolder holder(FParam, "CP");
    std::string error;
    ASSERT_TRUE(holder.Read(R"(<CP CA="T" DE="1" CS="a,&quot;b c&quot;" CD="宽" IS="F" PT="1">)"
                            R"(<EXPR EX="2" VL="2" CA="T"/></CP>)",
                            &error))
        << error;
    EXPECT_TRUE(FParam.GetCalculated());
    EXPECT_EQ(FParam.GetDefExpr(), "1");
    ASSERT_EQ(FParam.CalcScript().Count(), 2);
    EXPECT_EQ(FParam.CalcScript().Get(1), "b c");
    EXPECT_EQ(FParam.GetCode(), "宽");
    EXPECT_EQ(FParam.GetName(), "宽");
    EXPECT_EQ(FParam.GetParamType(), ptNumber);
    EXPECT_EQ(FParam.GetDispExprType(), 0);
    EXPECT_EQ(FParam.GetErrorCode(), csCannotCalculate);
    EXPECT_EQ(FParam.GetErrorPlace(), "ParamExpr");
    EXPECT_EQ(FParam.GetAdjTag(), "5");
    EXPECT_EQ(FParam.GetDigits(), 4);
    EXPECT_FALSE(FParam.GetISLock());
    EXPECT_EQ(FParam.GetGroup(), "其他");
    EXPECT_EQ(FParam.GetUnits(), "");
    EXPECT_EQ(FParam.GetDigitizerCode(), "");
    EXPECT_EQ(FParam.ParamExpr().GetExpr(), "2");

    ASSERT_TRUE(holder.Read(R"(<CP CA="F" DE="" CS="" CD="c" IS="T" PT="2" DET="3" ET="0" EP="" AT="1.5" )"
                            R"(LK="T" GP="调整" UT="米" DIT="3" DGC="Area"/>)",
                            &error))
        << error;
    EXPECT_TRUE(FParam.GetIsSumItem());
    EXPECT_EQ(FParam.GetDispExprType(), 3);
    EXPECT_EQ(FParam.GetErrorCode(), csCorrect);
    EXPECT_EQ(FParam.GetErrorPlace(), "");
    EXPECT_EQ(FParam.GetAdjTag(), "1.5");
    EXPECT_TRUE(FParam.GetISLock());
    EXPECT_EQ(FParam.GetGroup(), "调整");
    EXPECT_EQ(FParam.GetUnits(), "米");
    EXPECT_EQ(FParam.GetDigits(), 3);
    EXPECT_EQ(FParam.GetDigitizerCode(), "Area");

    const char* required[] = {R"(CA="T")", R"(DE="")", R"(CS="")", R"(CD="c")", R"(IS="F")", R"(PT="1")"};
    for (const char* missing : required) {
        std::string element = "<CP";
        for (const char* attr : required)
            if (attr != missing)
                element += std::string(" ") + attr;
        TCaSectionShapeParam read;
        TElementHolder h(read, "CP");
        EXPECT_FALSE(h.Read(element + "/>")) << element;
    }
    TCaSectionShapeParam read;
    TElementHolder h(read, "CP");
    EXPECT_FALSE(h.Read(R"(<CP CA="T" DE="" CS="" CD="c" IS="F" PT="x"/>)")) << "PT must be an integer";
}

TEST_F(SectionShapeParam, AssignCopiesTheParameter)
{
    TCaSectionShapeParam source;
    source.SetOwner(&FOwner); // a parameter without owner keeps its code
    source.SetCode("c");
    source.SetName("n");
    source.ParamExpr().SetExpr("[zz]");
    source.SetParamType(ptNumber);
    source.Calculate(); // state 1 at "ParamExpr"
    source.SetDefExpr("d");
    source.CalcScript().Add("s");
    source.SetIsSumItem(true);
    source.SetDispExprType(deDisp);
    source.SetAdjTag("1");
    source.SetISLock(true);
    source.SetGroup("g");
    source.SetDigits(5);
    source.SetDigitizerCode("Area");
    source.SetUnits("米");

    FParam.Assign(&source);
    EXPECT_EQ(FParam.GetCode(), "c");
    EXPECT_EQ(FParam.GetName(), "n");
    EXPECT_EQ(FParam.ParamExpr().GetExpr(), "[zz]");
    EXPECT_EQ(FParam.GetDefExpr(), "d");
    EXPECT_EQ(FParam.CalcScript().GetCommaText(), "s");
    EXPECT_EQ(FParam.GetErrorCode(), csCannotCalculate);
    EXPECT_EQ(FParam.GetErrorPlace(), "") << "the place stays the parameter's own";
    EXPECT_TRUE(FParam.GetIsSumItem());
    EXPECT_EQ(FParam.GetDispExprType(), 2);
    EXPECT_EQ(FParam.GetParamType(), ptNumber);
    EXPECT_EQ(FParam.GetAdjTag(), "1");
    EXPECT_TRUE(FParam.GetISLock());
    EXPECT_EQ(FParam.GetGroup(), "g");
    EXPECT_EQ(FParam.GetDigits(), 5);
    EXPECT_EQ(FParam.GetDigitizerCode(), "Area");
    EXPECT_EQ(FParam.GetUnits(), "米");
    EXPECT_EQ(FParam.GetOwner(), &FOwner);
}

namespace {

// A calculated owner, so that the parameter passes its announcements on.
class TCalculatedOwner : public TParamOwner, public ICaCalculate {
    KVLD_CLASS(TCalculatedOwner, TParamOwner)

public:
    bool GetIsCalculated() override { return true; }
    int Calculate() override { return 0; }
    void SetIsCalculated(bool) override {}
};

} // namespace

KVLD_DEFINE_CLASS_INLINE(TCalculatedOwner, TParamOwner, nullptr, {})

TEST_F(SectionShapeParam, AnnouncesItsChangesWithKindsOfItsOwn)
{
    TCalculatedOwner calculated;
    TCaSectionShapeParam p;
    p.SetOwner(&calculated);
    const auto kinds = [&] {
        std::vector<int> result;
        for (const auto& r : calculated.FReceived) {
            EXPECT_EQ(r.FSender, &p);
            EXPECT_EQ(r.FSource, nullptr);
            EXPECT_EQ(r.FDirection, cdUpward);
            result.push_back(r.FKind);
        }
        calculated.FReceived.clear();
        return result;
    };
    p.SetParamType(ptNumber);
    p.SetParamType(ptNumber);
    p.SetParamValue(2.5);
    p.SetParamExpr("[a]");
    p.SetParamExpr("[A]");
    p.SetCode("c");
    p.SetCode("c");
    p.SetCalcScript("x=1");
    p.SetCalcScript("X=1\r\n"); // the lines as text end in a line break
    p.BeforeRemove(&calculated);
    EXPECT_EQ(kinds(), (std::vector<int>{36, 37, 38, 39, 40, 35}));
    EXPECT_EQ(p.GetParamExpr(), "[a]") << "a text in other letter case is not stored";
    EXPECT_EQ(p.GetParamSimExpr(), "a");

    EXPECT_EQ(p.GetChsParamType(), "数值");
    p.SetChsParamType("文本");
    EXPECT_EQ(p.GetParamType(), ptText);
    p.SetChsParamType("数字");
    EXPECT_EQ(p.GetParamType(), ptText);
    p.SetParamType(static_cast<TCaParamType>(7));
    EXPECT_EQ(p.GetChsParamType(), "未知");
}

TEST_F(SectionShapeParam, EqualityAndDigitizerUnits)
{
    TCaSectionShapeParam a;
    TCaSectionShapeParam b;
    a.SetAdjTag("1");
    EXPECT_FALSE(a.Equals(&b));
    b.SetAdjTag("1");
    EXPECT_TRUE(a.Equals(&b));
    b.SetGroup("other");
    b.SetUnits("米");
    EXPECT_TRUE(a.Equals(&b)) << "group and units are not compared";
    b.SetIsCalculated(true);
    EXPECT_FALSE(a.Equals(&b));

    TCaProject project;
    TParamOwner owner;
    owner.SetOwner(&project);
    TCaSectionShapeDigitizerParam area;
    area.SetOwner(&owner);
    const std::string unit = project.GetUnit();
    const std::string areaUnit = unit.empty() ? std::string() : unit + "2";
    for (const auto& [code, units] : std::initializer_list<std::pair<const char*, std::string>>{
             {"面积", areaUnit}, {"总线长", unit}, {"线段数", "个"}, {"图形颜色", ""}}) {
        area.SetCode(code);
        EXPECT_EQ(area.GetUnits(), units) << code;
    }
}
