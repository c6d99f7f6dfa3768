// The stair classes in the registries, and a stair of the project getting its
// bars from its atlas rows: lengths, counts, hooks, joints and the summary.
#include "BusiModel/SteelCalcKinds/kvldStairSteelClasses.h"

#include "BusiModel/Components/kvldComponentsState.h"
#include "BusiModel/Params/unCaAtlasStore.h"
#include "BusiModel/Params/unCaInputCompParam.h"
#include "BusiModel/Statistics/unCaSteelSummaryList.h"
#include "BusiModel/Steel/unCaAtlasCalc.h"
#include "BusiModel/Steel/unCaCompSteelDataFactory.h"
#include "BusiModel/Steel/unCaCompSteelFactory.h"
#include "BusiModel/Steel/unCaSteel.h"
#include "BusiModel/Steel/unCaSteelAnalysisFactory.h"
#include "BusiModel/SteelCalcKinds/unCaStairBaseSteelAnalysis.h"
#include "BusiModel/SteelCalcKinds/unCaStairCompSteel.h"
#include "BusiModel/SteelCalcKinds/unCaStairCompSteelData.h"

#include "StairAtlasScene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

namespace {

using kvld::test::TStairAtlasScene;

class StairSteel : public TStairAtlasScene {
protected:
    TCaCompSingleSteelList& BarsOf(TCaManualInputComp& Stair)
    {
        return *dynamic_cast<TCaSteel&>(*Stair.GetCaSteel()->GetSteelItem()).GetCompSteelList();
    }
    int SummarisedBars() const
    {
        int count = 0;
        for (int i = 0; i < FProject->GetSteelSummaryList()->GetCount(); ++i)
            count += FProject->GetSteelSummaryList()->GetSummary(i)->GetSteelCount();
        return count;
    }
    // A stair whose atlas has a lapped spaced bottom bar of 12000, a
    // distribution bar of negative length and a plain top bar over the slab.
    TCaManualInputComp& StairWithRows(std::string_view Name)
    {
        TCaManualInputComp& stair = AddStair(Name);
        TCaBaseAtlas& atlas = *stair.GetAtlas();
        FillStairAtlas(atlas);
        AddRow(atlas, "下部钢筋", "C12@150", "11000+[单位换算系数]", "1500/150+1");
        AddRow(atlas, "分布筋", "A8@250", "-200");
        AddRow(atlas, "上梯梁上部钢筋", "4A10", "[参数!梯板厚度]-2*[参数!保护层]+1000");
        return stair;
    }
};

} // namespace

TEST_F(StairSteel, TheStairClassesAreRegistered)
{
    const auto factory = GetCompSteelFactoryFactory().CreateFactory("楼梯", "直形楼梯");
    ASSERT_NE(factory, nullptr);
    EXPECT_TRUE(factory->ClassInfo().InheritsFrom(TCaStairCompSteelFactory::StaticClassInfo()));
    // Every word, registered or not, makes a plain bar.
    for (const char* word : {"面筋", "分布钢筋", "负筋"}) {
        const auto bar = factory->CreateSteel(word);
        ASSERT_NE(bar, nullptr) << word;
        EXPECT_EQ(&bar->ClassInfo(), &TCaBaseCompSteel::StaticClassInfo()) << word;
    }
    EXPECT_EQ(GetCompSteelDataFactory().FindClass("楼梯"), &TCaStairCompSteelData::StaticClassInfo());
    auto* analysis = kvld::FindSteelAnalysisByClassName(kvld::SteelAnalysisList(), "TCaStairBaseSteelAnalysis");
    ASSERT_NE(analysis, nullptr);
    EXPECT_NE(dynamic_cast<TCaStairBaseSteelAnalysis*>(analysis), nullptr);
    EXPECT_EQ(kvld::FindSteelAnalysisByClassName(kvld::SteelAnalysisList(), "tcastairbasesteelanalysis"), nullptr);

    // The stair's own bar classes name their kinds; their net length is unknown.
    TCaStairCompBottomSteel bottom;
    EXPECT_EQ(bottom.GetCompCategory(), "楼梯");
    EXPECT_EQ(bottom.GetCompSteelType(), "底筋");
    EXPECT_EQ(bottom.GetVariableText("净长", 3), "0");
    EXPECT_EQ(bottom.GetVariableText("净跨长", 1), "净跨长");
}

TEST_F(StairSteel, PendingStairsGetTheirBarsAndLoseTheFlag)
{
    TCaManualInputComp& stair = StairWithRows("LT1");
    TCaManualInputComp& current = StairWithRows("LT2");
    current.SetAtlasChanged(false);
    // The steel data makes no bars from notations: a stair's bars are the atlas's.
    EXPECT_EQ(BarsOf(stair).GetCount(), 0);

    TCaAtlasCalc().CalcPendingAtlasSteel();
    EXPECT_FALSE(stair.GetAtlasChanged());
    EXPECT_EQ(BarsOf(current).GetCount(), 0) << "a stair whose atlas did not change keeps its bars";

    // The distribution bar (-200 + 12.5 d = -100) left the stair at summarising;
    // the bar after it was still entered.
    TCaCompSingleSteelList& bars = BarsOf(stair);
    ASSERT_EQ(bars.GetCount(), 2);
    TCaBaseCompSteel& bottom = *bars.Items(0);
    EXPECT_EQ(bottom.GetCode(), "下部钢筋");
    EXPECT_EQ(&bottom.ClassInfo(), &TCaBaseCompSteel::StaticClassInfo());
    EXPECT_EQ(bottom.GetSteelLevel(), "C");
    EXPECT_EQ(bottom.GetSteelDiameter(), "12");
    EXPECT_EQ(bottom.GetSteelPicNum(), "0001");
    EXPECT_EQ(bottom.GetSteelFormula(), "11000+[单位换算系数]");
    EXPECT_DOUBLE_EQ(bottom.GetSteelLength(), 12000);
    EXPECT_EQ(bottom.GetSteelRadical(), "11");
    EXPECT_DOUBLE_EQ(bottom.GetSteelWeight(), 6);
    // Lapped in stock lengths of 9000: lap 12 × ⌈1.4 × 35 × 12 / 12⌉ = 588, one joint.
    EXPECT_EQ(bottom.GetSteelJoinType(), "绑扎");
    EXPECT_EQ(bottom.GetSteelJoinCount(), 588);

    TCaBaseCompSteel& top = *bars.Items(1);
    EXPECT_EQ(top.GetCode(), "上梯梁上部钢筋");
    EXPECT_EQ(top.GetSteelPicNum(), "2131");
    EXPECT_EQ(top.GetSteelFormula(), "[参数!梯板厚度]-2*[参数!保护层]+1000+6.25*[单筋!直径]");
    // 120 - 2 × 15 + 1000 + 6.25 × 10, kept in the project's whole millimetres.
    EXPECT_DOUBLE_EQ(top.GetSteelLength(), 1153);
    EXPECT_EQ(top.GetSteelRadical(), "4");
    EXPECT_EQ(top.GetSteelJoinType(), "直螺纹连接");
    EXPECT_EQ(top.GetSteelJoinCount(), 0);

    EXPECT_NE(bottom.GetSummary(), nullptr);
    EXPECT_NE(top.GetSummary(), nullptr);
    EXPECT_EQ(SummarisedBars(), 2);
}

TEST_F(StairSteel, TheListsSteelRefreshIsItsAtlasCalculation)
{
    TCaManualInputComp& stair = StairWithRows("LT1");
    TCaManualInputComp& current = StairWithRows("LT2");
    current.SetAtlasChanged(false);
    TCaManualInputCompList& list = *FProject->GetManualInputCompList();

    EXPECT_EQ(list.RefreshSteel(), 0);
    EXPECT_EQ(BarsOf(stair).GetCount(), 2);
    EXPECT_FALSE(stair.GetAtlasChanged());
    EXPECT_EQ(BarsOf(current).GetCount(), 0) << "a stair whose atlas did not change keeps its bars";
    EXPECT_EQ(SummarisedBars(), 2);

    // Without the steel subsystem's calculation the list leaves its stairs pending.
    const auto installed = std::exchange(kvld::ComponentsState().FPendingAtlasSteel, {});
    current.SetAtlasChanged(true);
    EXPECT_EQ(list.RefreshSteel(), 0);
    EXPECT_TRUE(current.GetAtlasChanged());
    kvld::ComponentsState().FPendingAtlasSteel = installed;
    list.RefreshSteel();
    EXPECT_FALSE(current.GetAtlasChanged());
    EXPECT_EQ(BarsOf(current).GetCount(), 2);
}

TEST_F(StairSteel, ACalculatedStairRebuildsItsBars)
{
    TCaManualInputComp& stair = StairWithRows("LT1");
    stair.Calculate();
    ASSERT_EQ(BarsOf(stair).GetCount(), 2);
    // Again after a change of its rows: the bars are made afresh, not added.
    stair.GetAtlas()->GetSteelInfoList().EntryAt(0)->SetSteelInfo("C14@150");
    stair.Calculate();
    ASSERT_EQ(BarsOf(stair).GetCount(), 2);
    EXPECT_EQ(BarsOf(stair).Items(0)->GetSteelDiameter(), "14");
    EXPECT_EQ(SummarisedBars(), 2) << "the old bars left the summary";
}

TEST_F(StairSteel, AnUnknownAnalysisMakesNoBarsAndNoProjectNothing)
{
    TCaManualInputComp& stair = StairWithRows("LT1");
    stair.GetAtlas()->SetAC("TCaUnknownSteelAnalysis");
    TCaAtlasCalc().CalcAtlasSteel(stair);
    EXPECT_EQ(BarsOf(stair).GetCount(), 0);

    stair.GetAtlas()->SetAC("TCaStairBaseSteelAnalysis");
    TCaAtlasCalc().CalcPendingAtlasSteel();
    EXPECT_EQ(BarsOf(stair).GetCount(), 2);
    EXPECT_FALSE(stair.GetAtlasChanged());
}

TEST_F(StairSteel, ParametersAreRecalculatedForEveryStair)
{
    TCaManualInputComp& stair = StairWithRows("LT1");
    auto input = kvld::MakeObject<TCaInputCompParam>();
    input->SetOwner(&stair.GetAtlas()->GetInputParamList());
    input->SetCode("L");
    input->SetExprText("[参数!踏步宽]*[参数!踏步数]");
    TCaInputCompParam& length = *input;
    stair.GetAtlas()->GetInputParamList().Add(input.release());

    TCaAtlasCalc().RecalcAtlasParams();
    EXPECT_DOUBLE_EQ(length.GetValue().AsDouble(), 2600);
    EXPECT_TRUE(stair.GetAtlasChanged()) << "parameters alone leave the bars pending";

    FContext->CloseDocument();
    TCaAtlasCalc calc;
    calc.RecalcAtlasParams();
    calc.CalcPendingAtlasSteel();
    calc.SummarizeAtlasSteel();
}

// The shipped atlas "AT型楼梯" (图集/图集.xml) lays the bars of 22G101-2's AT
// flight: the bottom bars run the slope and reach into each support max(5d,
// b/2) (measured along the slope), the top bars reach a quarter of the span
// ln beyond the support, run through the support to its far side less the
// cover and bend 15d down there and h - 2c down into the slab; the plain
// distribution bars get their two 180° hooks. With the drawing's defaults: ln
// = 260 x 10 = 2600, rise 1500, slope 3001.67 (read as 3002 in the project's
// whole millimetres), slab 1600 wide and 120 thick, cover 15, beams 200 wide.
TEST_F(StairSteel, TheShippedATFlightLaysItsBarsAndQuantities)
{
    auto store = kvld::MakeObject<TCaAtlasStore>();
    ASSERT_EQ(store->LoadFromFile(std::filesystem::path(KVLD_RESOURCES) / "系统数据" / "图集" / "图集.xml"), 0);
    TCaBaseAtlas* shipped = store->FindAtlas("AT型楼梯");
    ASSERT_NE(shipped, nullptr);
    EXPECT_EQ(shipped->GetCG(), "楼梯");
    EXPECT_EQ(shipped->GetAC(), "TCaStairBaseSteelAnalysis");
    TCaManualInputComp& stair = AddStair("AT1");
    stair.GetAtlas()->Assign(shipped);

    TCaAtlasCalc calc;
    calc.CalcPendingAtlasSteel();
    const TCaAtlasParamList& params = stair.GetAtlas()->GetAtlasParamList();
    EXPECT_EQ(params.FindParamByCode("xc")->GetValueText(), "3001.67");
    EXPECT_EQ(params.FindParamByCode("k")->GetValueText(), "1.154");
    const struct {
        const char* FCode;
        const char* FPicture;
        double FLength;
        const char* FCount;
    } bars[] = {
        // 3002 + 2 x max(60, 100 x 3002 / 2600) = 3232.9; ⌈1570 / 150⌉ + 1 across.
        {"下部钢筋", "0001", 3233, "12"},
        // (650 + 200 - 15) x 3002 / 2600 + 150 + 120 - 30 = 1204.1; ⌈1570 / 200⌉ + 1.
        {"下梯梁上部钢筋", "2031", 1204, "9"},
        {"上梯梁上部钢筋", "2031", 1204, "9"},
        // 1600 - 30 + 12.5 x 8; ⌈2902 / 250⌉ + 1 under the bottom bars and
        // 2 x (⌈750.5 / 250⌉ + 1) under the top bars.
        {"分布筋", "0201", 1670, "23"},
    };
    TCaCompSingleSteelList& laid = BarsOf(stair);
    ASSERT_EQ(laid.GetCount(), 4);
    for (int i = 0; i < 4; ++i) {
        TCaBaseCompSteel& bar = *laid.Items(i);
        EXPECT_EQ(bar.GetCode(), bars[i].FCode);
        EXPECT_EQ(bar.GetSteelPicNum(), bars[i].FPicture) << bars[i].FCode;
        EXPECT_NEAR(bar.GetSteelLength(), bars[i].FLength, 0.5) << bars[i].FCode;
        EXPECT_EQ(bar.GetSteelRadical(), bars[i].FCount) << bars[i].FCode;
    }

    // The flight's projection and concrete: 2.6 x 1.6 m2; (3001.67 x 120 +
    // 260 x 1500 / 2) x 1600 mm3.
    calc.RecalcAtlasParams();
    TCaInputCompParamList& inputs = stair.GetAtlas()->GetInputParamList();
    EXPECT_NEAR(inputs.FindParamByCode("水平投影面积")->GetValue().AsDouble(), 4.16, 1e-9);
    EXPECT_NEAR(inputs.FindParamByCode("混凝土体积")->GetValue().AsDouble(), 0.8883199, 1e-6);
}
