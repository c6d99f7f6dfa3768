// Isolated-footing steel calculation: side-length rules with their threshold,
// bends and hooks in the formula, and the counts of main, split,
// short-direction and between-pillar bars.
#include "BusiModel/SteelCalcKinds/unCaBaseDLJCSteelCalc.h"

#include "BusiModel/Steel/unCaCompSingleSteelList.h"
#include "BusiModel/SteelCalc/unCaBaseSteelCalcFactory.h"
#include "BusiModel/SteelCalcKinds/unCaDLJCCompSteel.h"
#include "SteelCalcScene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

class DLJCSteelCalc : public kvld::test::TSteelCalcScene {
protected:
    void SetUp() override
    {
        TSteelCalcScene::SetUp();
        RegisterDLJCCompSteelClasses();
        RegisterDLJCSteelCalcClasses();
    }

    TCaBaseDLJCSteelCalc FCalc;
};

} // namespace

TEST_F(DLJCSteelCalc, TheFootingCalculatorIsRegistered)
{
    EXPECT_NE(TCaDLJCSteelCalcFactory::Instance().CreateByName("TCaBaseDLJCSteelCalc"), nullptr);
}

TEST_F(DLJCSteelCalc, SidesAtOrAboveTheThresholdTakeTheLengthRule)
{
    Set("独基受力筋长度计算设定值", "2500");
    Set("独立基础下部钢筋弯折长度", "10*d");
    struct TCase {
        const char* Rule;
        double Side;
        bool Outer;
        const char* Formula;
    };
    for (const TCase& c : {TCase{"0.9*边长", 3000, false, "0.9*[净长]+2*[底部弯折]"},
                           TCase{"0.9*边长", 2500, false, "0.9*[净长]+2*[底部弯折]"},
                           TCase{"0.9*边长", 2000, false, "[净长]-[构件!保护层]-[构件!保护层]+2*[底部弯折]"},
                           TCase{"四周钢筋:边长-2*bhc,其余钢筋:0.9*边长", 3000, true,
                                 "[净长]-[构件!保护层]-[构件!保护层]+2*[底部弯折]"},
                           TCase{"四周钢筋:边长-2*bhc,其余钢筋:0.9*边长", 3000, false, "0.9*[净长]+2*[底部弯折]"},
                           TCase{"0.9*(边长-2*保护层)", 3000, false,
                                 "0.9*([净长]-[构件!保护层]-[构件!保护层])+2*[底部弯折]"},
                           TCase{"其他", 3000, false, "+2*[底部弯折]"}}) {
        Set("独立基础边长≥设定值时，受力钢筋长度为", c.Rule);
        auto bar = kvld::MakeObject<TCaDLJCCompShortReinforceSteel>();
        bar->SetSpreadLength(c.Side);
        bar->SetIsOuterBar(c.Outer);
        bar->SetSteelLevel("B");
        EXPECT_EQ(FCalc.BuildFormula(*bar), c.Formula) << c.Rule << " " << c.Side;
        EXPECT_EQ(bar->GetSteelPicNum(), "2001");
    }
}

TEST_F(DLJCSteelCalc, NoBendWithTheSettingZeroAndHooksOnPlainBars)
{
    Set("独基受力筋长度计算设定值", "2500");
    Set("独立基础边长≥设定值时，受力钢筋长度为", "0.9*边长");
    Set("独立基础下部钢筋弯折长度", "0");
    auto bar = kvld::MakeObject<TCaDLJCCompShortReinforceSteel>();
    bar->SetSpreadLength(3000);
    bar->SetSteelLevel("A");
    EXPECT_EQ(FCalc.BuildFormula(*bar), "0.9*[净长]+12.5*[单筋!d]");
    EXPECT_EQ(bar->GetSteelPicNum(), "0201");

    auto top = kvld::MakeObject<TCaDLJCCompBetweenPillarTopSteel>();
    top->SetSteelLevel("B");
    EXPECT_EQ(FCalc.BuildFormula(*top), "[净长]+2*[锚固长度]");
    top->SetIsDistribution(true);
    EXPECT_EQ(FCalc.BuildFormula(*top), "[净长]+2*[起步长度]");
    EXPECT_EQ(top->GetSteelPicNum(), "0001");
}

TEST_F(DLJCSteelCalc, CountsFromTheSpreadTheSpacingAndTheEdge)
{
    auto stress = kvld::MakeObject<TCaDLJCCompHorzStressSteel>();
    stress->SetSpreadLength(1500);
    stress->SetSpacing("100");
    EXPECT_EQ(FCalc.EdgeDistanceText(*stress), "_Min(75,100/2)");
    EXPECT_EQ(FCalc.CountStressBars(*stress), 12);
    Set("独立基础钢筋根数计算方式", "向上取整+1");
    EXPECT_EQ(FCalc.CountStressBars(*stress), 13);
    Set("独立基础钢筋根数计算方式", "向上取整");
    stress->SetIsSplit(true);
    stress->SetSpreadLength(1000);
    EXPECT_EQ(FCalc.CountStressBars(*stress), 6);

    auto square = kvld::MakeObject<TCaDLJCCompShortReinforceSteel>();
    square->SetSpreadLength(2000);
    square->SetSpacing("200");
    square->SetIsSquare(true);
    EXPECT_EQ(FCalc.CountShortReinforceBars(*square), 8);

    // Distribution bars between pillars span the main bars' length.
    auto list = kvld::MakeObject<TCaCompSingleSteelList>();
    auto main = kvld::MakeObject<TCaDLJCCompBetweenPillarTopSteel>();
    main->SetCode("柱间纵向受力钢筋");
    main->SetSteelLength(1600);
    auto spread = kvld::MakeObject<TCaDLJCCompBetweenPillarTopSteel>();
    spread->SetCode("柱间分布钢筋");
    spread->SetIsDistribution(true);
    spread->SetSpacing("200");
    for (TCaDLJCCompBetweenPillarTopSteel* bar : {main.get(), spread.get()}) {
        bar->SetOwner(list.get());
        list->Add(bar);
    }
    Set("独立基础边缘第一根钢筋距基础边的距离", "75");
    EXPECT_EQ(FCalc.CountBetweenPillarBars(*spread), 8);
    main.release();
    spread.release();
}
