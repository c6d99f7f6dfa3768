// The bars pile-cap notations make on a drawn cap: main bars laid across its
// plan outline at their positions, each as long as its chord (or the mean of
// its part), and side bars round it with the formula of the cap's form.
#include "BusiModel/SteelCalcKinds/unCaZCTSteelAnalysis.h"

#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/SteelCalcKinds/unCaZCTSteelClasses.h"
#include "DrawnPillarScene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

class ZCTSteelBars : public kvld::test::DrawnPillarScene {
protected:
    void SetUp() override
    {
        DrawnPillarScene::SetUp();
        RegisterZCTSteelClasses();
        FDrawn = Draw("基础工程", "桩承台", "1", 0, 0, 3000, 2000, {{"保护层厚度", "40"}});
        GiveShape("TCaRectangleParameterizeShape", "板式配筋");
        FSettings.FValues["桩承台基础边缘第一根钢筋距基础边的距离"] = "bhc";
        FSettings.FValues["桩承台纵筋根数计算方式"] = "向上取整";
    }

    // The cap's section (on the cap and on its sheet component) becomes a new
    // shape of the class with the reinforcement form.
    void GiveShape(std::string_view ClassName, std::string_view Form)
    {
        for (bool sheet : {false, true}) {
            auto made = GetParameterizeShapeFactory().CreateShape(ClassName);
            std::unique_ptr<TCaListParameterizeShape> shape(dynamic_cast<TCaListParameterizeShape*>(made.release()));
            ASSERT_NE(shape, nullptr);
            shape->InitNewShape();
            TCaCompSteelParamList* params = shape->GetSteelParamList();
            if (!params->FindParamByCode("配筋形式"))
                params->AddParam("配筋形式", "配筋形式", "", "钢筋属性", ptText, etEditBox, "");
            params->SetParamExprByCode("配筋形式", Form);
            if (!sheet)
                FDrawn->SetParameterizeShape(std::move(shape));
            else if (auto* component = dynamic_cast<TCaBasePrjComp*>(FDrawn->GetBluePrintComponentObj()))
                component->TCaBasePrjComp::SetParameterizeShape(std::move(shape));
        }
    }
    // The cap's outline on its floor becomes the triangle of base 3000 and
    // height 2000.
    void MakeTriangle()
    {
        TCaMultiPolygonList* polygons = FDrawn->GetFloorPolygons();
        ASSERT_NE(polygons, nullptr);
        ASSERT_EQ(polygons->GetCount(), 1);
        const GPointF corners[] = {{0, 0}, {3000, 0}, {1500, 2000}};
        polygons->GetPolygon(0)->GetOuterLoop().SetPoints(corners, 3);
    }
    void Lay(TCaBaseSteelAnalysis&& Analysis, std::string_view Kind, std::string_view Text)
    {
        FList->Clear();
        EXPECT_FALSE(Analysis.CreateCompSteels(FDrawn, Kind, TCaZCTCompHorzStressSteel::StaticClassInfo(), FList.get(),
                                               Text))
            << "the notation stays open to the other analysers";
    }
    TCaZCTCompStressSteel& Main(int Index) { return Bar<TCaZCTCompStressSteel>(Index); }
    // The position of every bar across its spread (its start's Y for bars along
    // X, else its start's X).
    std::vector<double> Positions(bool AlongX)
    {
        std::vector<double> positions;
        for (int i = 0; i < Count(); ++i)
            positions.push_back(AlongX ? Main(i).GetStartY() : Main(i).GetStartX());
        return positions;
    }
};

} // namespace

TEST_F(ZCTSteelBars, SpacedBarsAreLaidFromBothEdgesInwardsAcrossTheCap)
{
    Lay(TCaZCTStressSteelAnalysis_Horz(), "横向受力筋", "B12@200/B10@200");
    ASSERT_EQ(Count(), 20) << "ceil((2000 - 2 * 40) / 200) bars in each layer";
    const std::vector<double> positions = Positions(true);
    EXPECT_EQ(std::vector<double>(positions.begin(), positions.begin() + 10),
              (std::vector<double>{1960, 40, 1760, 240, 1560, 440, 1360, 640, 1160, 840}));
    for (int i = 0; i < Count(); ++i) {
        TCaZCTCompStressSteel& bar = Main(i);
        EXPECT_EQ(bar.ClassName(), std::string("TCaZCTCompHorzStressSteel")) << i;
        EXPECT_TRUE(bar.GetUseEndPoints()) << i;
        EXPECT_DOUBLE_EQ(bar.GetNetLength(), 3000) << i << ": the chord across the cap";
        EXPECT_EQ(bar.GetIsUpper(), i >= 10) << i;
        EXPECT_EQ(bar.GetCode(), i >= 10 ? "横向面筋" : "横向底筋") << i;
        EXPECT_EQ(bar.GetSteelDiameter(), i >= 10 ? "10" : "12") << i;
        EXPECT_EQ(bar.GetSteelRadical(), "1") << i;
        EXPECT_FALSE(bar.GetIsLoop()) << i;
    }

    Lay(TCaZCTStressSteelAnalysis_Vert(), "纵向受力筋", "10B12");
    ASSERT_EQ(Count(), 10);
    EXPECT_EQ(Main(0).GetCode(), "纵向底筋");
    EXPECT_EQ(Positions(false), (std::vector<double>{2960, 40, 2660, 340, 2360, 640, 2060, 940, 1760, 1240}))
        << "a count spreads the bars at 3000 / 10 over X";
    EXPECT_DOUBLE_EQ(Main(0).GetNetLength(), 2000);

    FList->Clear();
    Build("横向受力筋", TCaZCTCompHorzStressSteel::StaticClassInfo(), "B12@200");
    EXPECT_EQ(Count(), 10) << "the registered analysers lay the bars of the kind";

    FSettings.FValues["桩承台纵筋根数计算方式"] = "";
    Lay(TCaZCTStressSteelAnalysis_Horz(), "横向受力筋", "B12@200");
    EXPECT_EQ(Count(), 11) << "an empty rounding setting counts the ceiling plus one";
}

TEST_F(ZCTSteelBars, ATriangularCapGetsShorterBarsTowardsItsApexOrTheirMean)
{
    MakeTriangle();
    Lay(TCaZCTStressSteelAnalysis_Horz(), "横向受力筋", "B12@400");
    ASSERT_EQ(Count(), 5);
    // Laid at Y 1960, 40, 1560, 440, 1160: the chord at Y is 3000 (1 - Y / 2000).
    const double expected[] = {60, 2940, 660, 2340, 1260};
    for (int i = 0; i < Count(); ++i)
        EXPECT_NEAR(Main(i).GetNetLength(), expected[i], 1) << i;

    FSettings.FValues["承台钢筋按平均长度计算"] = "是";
    Lay(TCaZCTStressSteelAnalysis_Horz(), "横向受力筋", "B12@400");
    ASSERT_EQ(Count(), 5);
    for (int i = 0; i < Count(); ++i) {
        EXPECT_FALSE(Main(i).GetUseEndPoints()) << i;
        EXPECT_DOUBLE_EQ(Main(i).GetAverageLength(), 1452) << i << ": (60 + 2940 + 660 + 2340 + 1260) / 5";
        EXPECT_DOUBLE_EQ(Main(i).GetNetLength(), 1452) << i;
        EXPECT_EQ(Main(i).GetCode(), "横向底筋") << i;
    }
}

TEST_F(ZCTSteelBars, EachMainKindActsOnlyForTheFormsItServes)
{
    GiveShape("TCaRectangleParameterizeShape", "环式配筋");
    Lay(TCaZCTStressSteelAnalysis_Horz(), "横向受力筋", "B12@200");
    EXPECT_EQ(Count(), 0) << "no straight bars on a loop-style cap";
    Lay(TCaZCTLoopStressSteelAnalysis_Horz(), "环式横向受力筋", "B12@200");
    ASSERT_EQ(Count(), 10);
    EXPECT_EQ(Main(0).ClassName(), std::string("TCaZCTLoopCompHorzStressSteel"));
    EXPECT_TRUE(Main(0).GetIsLoop());
    EXPECT_EQ(Main(0).GetSteelBelong(), "箍筋");
    EXPECT_EQ(Main(0).GetCode(), "横向受力筋");
    Lay(TCaZCTLoopStressSteelAnalysis_Horz(), "横向受力筋", "B12@200");
    EXPECT_EQ(Count(), 0) << "another kind word";

    GiveShape("TCaRectangleParameterizeShape", "梁式配筋");
    Lay(TCaZCTLoopStressSteelAnalysis_Horz(), "环式横向受力筋", "B12@200");
    EXPECT_EQ(Count(), 0) << "a beam-style cap has no bars laid across";
}

TEST_F(ZCTSteelBars, SideBarsRoundTheCapByItsForm)
{
    FSettings.FValues["承台上部钢筋弯折长度"] = "0";
    FSettings.FValues["承台下部钢筋弯折长度"] = "0";
    Lay(TCaZCTSideStressSteelAnalysis(), "侧面受力筋", "B12@200");
    EXPECT_EQ(Count(), 0) << "spaced side bars need a bend";
    Lay(TCaZCTSideStressSteelAnalysis(), "侧面受力筋", "4B12");
    ASSERT_EQ(Count(), 1) << "a count gives its bars regardless of the bends";
    auto& counted = Bar<TCaZCTCompSideStressSteel>(0);
    EXPECT_EQ(counted.GetSteelRadical(), "4");
    EXPECT_FALSE(counted.GetBySpacing());
    EXPECT_EQ(counted.GetSteelFormula(), "([构件!基础底长]+[构件!基础底宽])*2-8*[构件!保护层]+[单筋!lle]");
    EXPECT_DOUBLE_EQ(counted.GetPerimeter(), 9680) << "(2920 + 1920) * 2 inside the cover";
    EXPECT_EQ(counted.GetReinforceForm(), "板式配筋");
    EXPECT_EQ(counted.GetSteelPicNum(), "0001");

    FSettings.FValues["承台下部钢筋弯折长度"] = "15*d";
    Lay(TCaZCTSideStressSteelAnalysis(), "侧面受力筋", "B12@200");
    ASSERT_EQ(Count(), 1);
    EXPECT_TRUE(Bar<TCaZCTCompSideStressSteel>(0).GetBySpacing());
    EXPECT_DOUBLE_EQ(Bar<TCaZCTCompSideStressSteel>(0).GetSpacing(), 200);
    EXPECT_EQ(Bar<TCaZCTCompSideStressSteel>(0).GetSteelRadical(), "1");

    GiveShape("TCaCubeParameterizeShape", "");
    Lay(TCaZCTSideStressSteelAnalysis(), "侧面受力筋", "4B12");
    ASSERT_EQ(Count(), 1);
    EXPECT_EQ(Bar<TCaZCTCompSideStressSteel>(0).GetSteelFormula(), "[单筋!周长]+[单筋!lle]")
        << "a cap not drawn as a rectangle runs its bars round the perimeter";

    GiveShape("TCaRectangleParameterizeShape", "环式配筋");
    Lay(TCaZCTSideStressSteelAnalysis(), "侧面受力筋", "4B12");
    ASSERT_EQ(Count(), 1);
    EXPECT_EQ(Bar<TCaZCTCompSideStressSteel>(0).GetSteelBelong(), "箍筋");
    EXPECT_EQ(Bar<TCaZCTCompSideStressSteel>(0).GetSteelPicNum(), "8002");
    GiveShape("TCaRectangleParameterizeShape", "梁式配筋");
    Lay(TCaZCTSideStressSteelAnalysis(), "侧面受力筋", "4B12");
    ASSERT_EQ(Count(), 1);
    EXPECT_EQ(Bar<TCaZCTCompSideStressSteel>(0).GetSteelFormula(), "[单筋!净长]-2*[构件!保护层]");
}
