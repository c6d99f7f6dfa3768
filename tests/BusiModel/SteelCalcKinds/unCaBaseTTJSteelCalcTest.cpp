// Strip-footing steel calculation: main-bar length by the width threshold,
// hooks of plain bars, the count formulas of both directions with joints and
// roundings, the net run of a main bar, lap-tied joints and the distribution
// bar's rule formula.
#include "BusiModel/SteelCalcKinds/unCaBaseTTJSteelCalc.h"

#include "BusiModel/Steel/unCaBaseCompSteelOper.h"
#include "BusiModel/Steel/unCaCompSteelDataFactory.h"
#include "BusiModel/Steel/unCaTTJCompSteel.h"
#include "BusiModel/SteelCalc/unCaBaseSteelCalcFactory.h"
#include "BusiModel/SteelCalcKinds/unCaTTJCompSteelData.h"
#include "SteelCalcScene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

class TTJSteelCalc : public kvld::test::TSteelCalcScene {
protected:
    void SetUp() override
    {
        TSteelCalcScene::SetUp();
        RegisterTTJSteelCalcClasses();
    }

    kvld::test::TRuleCalc<TCaBaseTTJSteelCalc> FCalc;
};

std::unique_ptr<TCaTTJCompStressSteel> StressBar(const char* Direction, const char* Spacing = "200")
{
    auto bar = kvld::MakeObject<TCaTTJCompStressSteel>();
    bar->SetDirection(Direction);
    bar->SetSpacing(Spacing);
    return bar;
}

} // namespace

TEST_F(TTJSteelCalc, ClassesAreRegisteredUnderTheirWords)
{
    EXPECT_NE(TCaZCTSteelCalcFactory::Instance().CreateByName("TCaBaseTTJSteelCalc"), nullptr);
    std::unique_ptr<TCaBaseCompSteelOper> oper = GetCompSteelOperFactory().CreateOper("基础工程", "砼条基");
    ASSERT_NE(oper, nullptr);
    EXPECT_STREQ(oper->ClassName(), "TCaTTJCompSteelOper");
    EXPECT_EQ(GetCompSteelDataFactory().FindClass("砼条基"), &TCaTTJCompSteelData::StaticClassInfo());
    auto top = kvld::MakeObject<TCaTTJCompTopStressSteel>();
    EXPECT_EQ(top->GetCode(), "顶部受力筋");
    EXPECT_EQ(top->GetSteelTypeChs(), "顶部受力筋");
    EXPECT_EQ(top->GetFreeEndCount(), 2);
}

TEST_F(TTJSteelCalc, MainBarFormulaAndHooks)
{
    // Without a footing the width is 0: below a numeric threshold, and a
    // non-numeric threshold never takes the width rule.
    Set("条形基础宽度≥设定值时，受力筋的长度为", "0.9*条基宽度");
    struct TCase {
        const char* Threshold;
        const char* Direction;
        const char* Level;
        const char* Formula;
        const char* Picture;
    };
    for (const TCase& c : {TCase{"0", "纵向受力筋", "C", "0.9*[构件!基础底宽]", "0001"},
                           TCase{"2500", "纵向受力筋", "C", "[构件!基础底宽]-2*[构件!保护层]", "0001"},
                           TCase{"宽", "纵向受力筋", "C", "[构件!基础底宽]-2*[构件!保护层]", "0001"},
                           TCase{"0", "横向受力筋", "A", "[构件!基础底宽]-[构件!保护层]+12.5*[单筋!d]", "0201"}}) {
        Set("条形基础受力筋长度计算设定值", c.Threshold);
        auto bar = StressBar(c.Direction);
        bar->SetSteelLevel(c.Level);
        FCalc.SetStressFormula(*bar);
        EXPECT_EQ(bar->GetSteelFormula(), c.Formula) << c.Threshold << " " << c.Direction;
        EXPECT_EQ(bar->GetSteelPicNum(), c.Picture);
    }
}

TEST_F(TTJSteelCalc, CountFormulas)
{
    Set("条形基础边缘第一根钢筋距基础边的距离", "min(75,s/2)");
    Set("非贯通条基受力筋伸入贯通条基内的长度", "ha/4");
    Set("条形基础受力筋、分布筋根数计算方式", "向上取整");
    auto free = StressBar("纵向受力筋");
    EXPECT_EQ(FCalc.BuildStressCountFormula(*free), "_Ceil(([单筋!净长]+0*0/4-2*_Min(75,200/2))/200)+0");

    Set("条形基础受力筋、分布筋根数计算方式", "向上取整+1");
    auto joined = StressBar("纵向受力筋");
    joined->SetCrossCount(2);
    joined->SetStartBreak(true);
    joined->SetStartWidth(1000);
    EXPECT_EQ(FCalc.BuildStressCountFormula(*joined),
              "_Ceil(([单筋!净长]+5*1000/4-1*_Min(75,200/2))/200)+1+1*2+2");

    Set("条形基础受力筋、分布筋根数计算方式", "四舍五入");
    Set("条形基础边缘第一根钢筋距基础边的距离", "50");
    auto across = StressBar("横向受力筋", "150");
    EXPECT_EQ(FCalc.BuildStressCountFormula(*across), "2*(_RoundTo(([构件!基础底宽]-2*50)/150))");
    EXPECT_EQ(FCalc.BuildStressCountFormula(*StressBar("其他")), "");
}

TEST_F(TTJSteelCalc, ExtensionWidthByTheBreaks)
{
    Set("非贯通条基受力筋伸入贯通条基内的长度", "HA/4");
    auto bar = StressBar("纵向受力筋");
    bar->SetStartWidth(800);
    bar->SetEndWidth(1200);
    bar->SetCrossWidthSum(600);
    EXPECT_EQ(bar->GetExtensionText(), "600/4");
    bar->SetEndBreak(true);
    EXPECT_EQ(bar->GetExtensionText(), "1200/4");
    bar->SetStartBreak(true);
    EXPECT_EQ(bar->GetExtensionText(), "1000/4");
    Set("非贯通条基受力筋伸入贯通条基内的长度", "300");
    EXPECT_EQ(bar->GetExtensionText(), "300");
}

TEST_F(TTJSteelCalc, NetRunOfAMainBar)
{
    auto bar = StressBar("纵向受力筋");
    bar->SetStartPoint(GPointF{0, 0});
    bar->SetEndPoint(GPointF{6000.5, 0});
    bar->SetStartWidth(1000);
    bar->SetEndWidth(800);
    bar->SetCrossWidthSum(500);
    EXPECT_DOUBLE_EQ(bar->GetNetLength(), 6000 + 500 + 400 - 500);
    bar->SetStartBreak(true);
    bar->SetEndBreak(true);
    EXPECT_DOUBLE_EQ(bar->GetNetLength(), 6000 - 500 - 400 - 500);
}

TEST_F(TTJSteelCalc, DistributionBarFormula)
{
    auto bar = kvld::MakeObject<TCaTTJCompDistributeSteel>();
    bar->SetSteelLevel("A");
    bar->SetSteelPicNum("0004");
    FCalc.SetDistributionFormula(*bar);
    EXPECT_EQ(bar->GetSteelFormula(), "");
    EXPECT_EQ(bar->GetSteelPicNum(), "0004");
    FCalc.CalcBarValues(*bar);
    EXPECT_DOUBLE_EQ(bar->GetSteelLength(), 0);

    FCalc.FRules["条基分布筋|左端点长度"] = "150";
    FCalc.FRules["条基分布筋|中部"] = "[净长]";
    FCalc.FRules["条基分布筋|右端点长度"] = "UNDEFINE";
    FCalc.SetDistributionFormula(*bar);
    EXPECT_EQ(bar->GetSteelFormula(), "150+[净长]+12.5*[单筋!d]");
    EXPECT_EQ(bar->GetSteelPicNum(), "0102");
    bar->SetSteelPicNum("0011");
    FCalc.SetDistributionFormula(*bar);
    EXPECT_EQ(bar->GetSteelPicNum(), "0211");
}
