// The bars isolated-footing notations make on a cuboid footing: main bars in
// two layers, split around the short-direction reinforcement, that
// reinforcement itself, and the top bars between pillars.
#include "BusiModel/SteelCalcKinds/unCaDLJCSteelAnalysis.h"

#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "BusiModel/SectionShapes/unCaCubeParameterizeShape.h"
#include "BusiModel/SteelCalcKinds/unCaDLJCCompSteel.h"
#include "PillarNotationScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The pillars' clear spacing comes from the test.
class TTestBetweenPillars : public TCaDLJCBetweenPillarTopSteelAnalysis {
public:
    // The clear spacing handed to the analyser. It stays 0 until a test sets it, and 0 stands for
    // a footing without a second pillar, where no top bars are made.
    double FClear = 0;

protected:
    double GetPillarClearSpacing(TCaComponent&) override { return FClear; }
};

class DLJCSteelBars : public kvld::test::PillarNotationScene {
protected:
    // A cuboid footing L x W; its short-direction reinforcement as given.
    void MakeFooting(double L, double W, std::string_view ShortBars = {})
    {
        // Each call makes a new footing and clears the bar list at the end, so a test can run
        // several cases without bars left over from the case before.
        FFooting = kvld::MakeObject<TCaComponent>();
        FFooting->SetCompCategory("基础工程");
        FFooting->SetCompSubClass("独立基础");
        auto made = GetParameterizeShapeFactory().CreateShape("TCaCubeParameterizeShape");
        std::unique_ptr<TCaListParameterizeShape> cube(dynamic_cast<TCaListParameterizeShape*>(made.release()));
        ASSERT_NE(cube, nullptr);
        // The new shape is initialised before its parameters are written by code, and it is moved
        // into the footing last, as cube is empty from then on.
        cube->InitNewShape();
        cube->GetShapeParamList()->SetParamExprByCode("a", kvld::FloatToStr(L));
        cube->GetShapeParamList()->SetParamExprByCode("b", kvld::FloatToStr(W));
        cube->GetSteelParamList()->SetParamExprByCode("短向加强筋", ShortBars);
        FFooting->SetParameterizeShape(std::move(cube));
        FList->Clear();
    }
    // The same bar class is passed for every kind; the results show that the kind word and the
    // analyser decide which bars are made. The return value is false even when bars were added, so
    // success has to be read from FList.
    void Make(TCaBaseSteelAnalysis& Analysis, std::string_view Kind, std::string_view Text)
    {
        EXPECT_FALSE(Analysis.CreateCompSteels(FFooting.get(), Kind, TCaDLJCCompHorzStressSteel::StaticClassInfo(),
                                               FList.get(), Text))
            << "the notation stays open to the other analysers";
    }
    // "code count outer spread", with "calc" for a computed count and "split".
    std::vector<std::string> Items() const
    {
        // The texts follow the list order, which is the order of the Make calls. Bars that are not
        // main bars give a null stress pointer and so never show "split".
        std::vector<std::string> texts;
        for (int i = 0; i < FList->GetCount(); ++i) {
            auto& bar = dynamic_cast<TCaBaseDLJCCompSteel&>(*FList->Items(i));
            auto* stress = dynamic_cast<TCaDLJCCompStressSteel*>(&bar);
            texts.push_back(bar.GetCode() + " " + (bar.GetCountByCalc() ? "calc" : bar.GetSteelRadical())
                            + (bar.GetIsOuterBar() ? " outer" : " inner") + " "
                            + kvld::FloatToStr(bar.GetSpreadLength()) + (stress && stress->GetIsSplit() ? " split" : ""));
        }
        return texts;
    }

    std::unique_ptr<TCaComponent> FFooting;
};

} // namespace

TEST_F(DLJCSteelBars, MainBarsInTwoLayersWithOuterAndInnerBars)
{
    TCaDLJCStressSteelAnalysis_Horz horz;
    MakeFooting(2000, 1500);
    // The part before the slash makes the bottom layer, the part after it the top layer. Each
    // layer has 2 outer bars and an inner item whose count is computed from its spacing over the
    // spread of 1500, the footing's width.
    Make(horz, "横向受力筋", "B12@100/B12@150");
    EXPECT_EQ(Items(), (std::vector<std::string>{"横向底筋 2 outer 0", "横向底筋 calc inner 1500",
                                                 "横向面筋 2 outer 0", "横向面筋 calc inner 1500"}));
    ASSERT_EQ(FList->GetCount(), 4);
    auto& top = dynamic_cast<TCaDLJCCompHorzStressSteel&>(*FList->Items(3));
    EXPECT_TRUE(top.GetIsUpper());
    EXPECT_EQ(top.GetSpacing(), "150");
    EXPECT_EQ(top.GetSteelLevel(), "B");
    EXPECT_EQ(top.GetSteelJoinType(), "绑扎");

    MakeFooting(2000, 1500);
    // With given counts the 2 outer bars are taken off each part joined by "+": 12 - 2 = 10 and 2
    // - 2 = 0. The item with 0 inner bars stays in the list.
    Make(horz, "横向受力筋", "12B14+2B14");
    EXPECT_EQ(Items(), (std::vector<std::string>{"横向底筋 2 outer 0", "横向底筋 10 inner 1500",
                                                 "横向底筋 2 outer 0", "横向底筋 0 inner 1500"}));

    // Another kind, no notation, or a "?" make nothing.
    MakeFooting(2000, 1500);
    Make(horz, "纵向受力筋", "B12@100");
    Make(horz, "横向受力筋", "");
    Make(horz, "横向受力筋", "B12@?");
    EXPECT_EQ(FList->GetCount(), 0);
}

TEST_F(DLJCSteelBars, ShortDirectionReinforcementTakesTheCentre)
{
    TCaDLJCStressSteelAnalysis_Vert vert;
    TCaDLJCStressSteelAnalysis_Horz horz;
    TCaDLJCShortReinforceSteelAnalysis shortBars;
    // 3000 x 2000: the longitudinal bottom bars lie outside the central square.
    MakeFooting(3000, 2000, "B12@100");
    Make(vert, "纵向受力筋", "B14@150");
    Make(horz, "横向受力筋", "B14@150");
    Make(shortBars, "短向加强筋", "B12@100");
    EXPECT_EQ(Items(), (std::vector<std::string>{"纵向底筋 4 outer 0 split", "纵向底筋 calc inner 1000 split",
                                                 "横向底筋 2 outer 0", "横向底筋 calc inner 2000",
                                                 "短向加强筋 calc inner 2000"}));

    // A square footing: no longitudinal bottom bars, the top ones plain, and
    // outer short-direction bars.
    MakeFooting(2000, 2000, "14B12");
    Make(vert, "纵向受力筋", "B14@150/B12@200");
    Make(shortBars, "短向加强筋", "14B12");
    EXPECT_EQ(Items(), (std::vector<std::string>{"纵向面筋 2 outer 0", "纵向面筋 calc inner 2000",
                                                 "短向加强筋 2 outer 2000", "短向加强筋 12 inner 2000"}));
}

TEST_F(DLJCSteelBars, TopBarsBetweenPillarsNeedTwoPillarsOnACuboid)
{
    TTestBetweenPillars between;
    MakeFooting(3000, 2000);
    Make(between, "顶部柱间钢筋", "10B18@100/A10@200");
    EXPECT_EQ(FList->GetCount(), 0) << "one pillar";

    // The footing and the list are the same as before; only the clear spacing has changed, so it
    // alone decides that the bars appear.
    between.FClear = 1200;
    Make(between, "顶部柱间钢筋", "10B18@100/A10@200");
    ASSERT_EQ(FList->GetCount(), 2);
    auto& main = dynamic_cast<TCaDLJCCompBetweenPillarTopSteel&>(*FList->Items(0));
    auto& distribution = dynamic_cast<TCaDLJCCompBetweenPillarTopSteel&>(*FList->Items(1));
    EXPECT_EQ(main.GetCode(), "柱间纵向受力钢筋");
    EXPECT_EQ(main.GetSteelRadical(), "10");
    // The main bars run from pillar to pillar, so their length is the clear spacing. The
    // distribution bars lie across them: they are as long as the main bars' spread and are
    // themselves spread over the 1200.
    EXPECT_DOUBLE_EQ(main.GetNetLength(), 1200);
    EXPECT_FALSE(main.GetIsDistribution());
    EXPECT_EQ(distribution.GetCode(), "柱间分布钢筋");
    EXPECT_DOUBLE_EQ(distribution.GetNetLength(), 900) << "(10 - 1) x 100";
    EXPECT_DOUBLE_EQ(distribution.GetSpreadLength(), 1200);
    EXPECT_EQ(distribution.GetSpacing(), "200");
    EXPECT_TRUE(distribution.GetIsDistribution());
}
