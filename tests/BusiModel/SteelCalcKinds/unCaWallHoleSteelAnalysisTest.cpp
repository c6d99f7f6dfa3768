// The notations of an opening's reinforcing hidden beam: their checks, and the
// long bars and hoops the opening's steel data makes of them.
#include "BusiModel/SteelCalcKinds/unCaWallHoleSteelAnalysis.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Steel/SectionSteelParams.h"
#include "BusiModel/Steel/unCaCompSingleSteelList.h"
#include "BusiModel/Steel/unCaSteel.h"
#include "BusiModel/SteelCalcKinds/kvldWallHoleSteelClasses.h"
#include "BusiModel/SteelCalcKinds/unCaWallHoleCompSteel.h"
#include "BusiModel/SteelCalcKinds/unCaWallHoleSteelData.h"
#include "SteelCalcScene.h"
#include "WallNotationCases.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Drives the opening's steel through its component: parameters are set on the opening, its steel
// data generates the bars and the tests read them from the data's list.
class WallHoleSteelAnalysis : public kvld::test::TSteelCalcScene {
protected:
    void SetUp() override
    {
        TSteelCalcScene::SetUp();
        RegisterSteelItemClasses();
        RegisterWallHoleSteelClasses();
        FWeights->AddProportion("25", "3.85", "3.85", "普通钢筋");
        FOpening->SetCompCategory("门窗洞口");
        // The subclass is also the column name that the hoops ask the rules for, which the bar
        // test checks.
        FOpening->SetCompSubClass("洞");
    }
    void TearDown() override
    {
        // The opening's classes are removed again before the base scene is torn down, in the
        // reverse order of SetUp, so they do not stay registered for later tests.
        UnregisterWallHoleSteelClasses();
        TSteelCalcScene::TearDown();
    }
    TCaWallHoleSteelData& Data()
    {
        auto* data = dynamic_cast<TCaWallHoleSteelData*>(
            dynamic_cast<TCaSteel&>(*FOpening->GetCaSteel()->GetSteelItem()).GetCompSteelData());
        EXPECT_NE(data, nullptr);
        return *data;
    }
    // Sets the parameters in the order given, which matters because the hoops depend on a height
    // that comes before them. Each call returns the same list, so its bars have to be checked
    // before the next call.
    TCaCompSingleSteelList& Generate(kvld::test::TSteelParamTexts Params)
    {
        kvld::test::SetSectionSteelParams(*FOpening, Params);
        TCaCompSingleSteelList& list = *Data().GetCompSteelList();
        // Without this, bars from an earlier call could be counted with the new ones.
        list.Clear();
        Data().GenerateSteel(FOpening.get());
        return list;
    }

    std::unique_ptr<TCaComponent> FOpening = kvld::MakeObject<TCaComponent>();
};

} // namespace

TEST_F(WallHoleSteelAnalysis, ChecksLongBarAndHoopNotations)
{
    TCaWallHoleCompLongSteelAnalysis longBars;
    // Unlike the wall notations, a long bar text holds a single group, so a plus sign is a format
    // error, and the count is required.
    kvld::test::ExpectNotationChecks(longBars, {
        {"4b25", "", "4B25"},
        {"4B25+2C10", "钢筋信息格式输入有误，正确格式如4B25", ""},
        {"4B12", "钢筋直径输入有误，正确的钢筋直径请查看钢筋比重设置表！", ""},
        {"B25", "钢筋信息格式输入有误，正确格式如4B25", ""},
    });
    TCaWallHoleCompHoopSteelAnalysis hoops;
    // Both forms need the number of legs in brackets, and 12 exceeds the limit of 10. A wrong
    // diameter gives a different message for spaced hoops than for counted ones.
    kvld::test::ExpectNotationChecks(hoops, {
        {"A10@100(2)", "", "A10@100(2)"},
        {"4A10(2)", "", "4A10(2)"},
        {"CF10@100(2)", "", "CF10@100(2)"},
        {"A10@100(12)", "箍筋肢数范围为(0,10]，正确格式如A10@100(2)或4A10(2)", ""},
        {"4A10(12)", "箍筋肢数范围为(0,10]，正确格式如A10@100(2)或4A10(2)", ""},
        {"A10@6000(2)", "箍筋加密区间距范围为(0,5000]，正确格式如A10@100(2)或4A10(2)", ""},
        {"A12@100(2)", "箍筋直径输入有误，正确的钢筋直径请查看钢筋比重设置表！", ""},
        {"4A12(2)", "钢筋直径输入有误，正确的钢筋直径请查看钢筋比重设置表！", ""},
        {"A10@100", "箍筋信息格式输入有误，正确格式如A10@100(2)或4A10(2)", ""},
    });
}

TEST_F(WallHoleSteelAnalysis, TheDataMakesLongBarsAndHoopsBelowASetBeamHeight)
{
    // The height stands before the hoops, so they can use it. Four legs make two closed hoops, one
    // outer and one inner, after the four long bars.
    TCaCompSingleSteelList& list =
        Generate({{"加强暗梁纵筋", "4B25"}, {"加强暗梁高度(mm)", "400"}, {"加强暗梁箍筋", "CF10@150(4)"}});
    ASSERT_EQ(list.GetCount(), 6) << "four long bars, an outer hoop and one inner hoop";
    // The count of 4B25 turns into four separate bars, each with a radical of 1.
    for (int i = 0; i < 4; ++i) {
        auto* bar = dynamic_cast<TCaWallHoleCompLongSteel*>(list.Items(i));
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->GetCode(), "加强暗梁纵筋");
        EXPECT_EQ(bar->GetSteelIndex(), 1) << "one index for the group";
        EXPECT_EQ(bar->GetSteelRadical(), "1");
        EXPECT_EQ(bar->GetSteelLevel(), "B");
        EXPECT_EQ(bar->GetSteelDiameter(), "25");
    }
    EXPECT_EQ(FRules.FAskedColumn, "洞") << "the hoops ask the opening's column";
    auto* outer = dynamic_cast<TCaWallHoleCompHoopSteel*>(list.Items(4));
    auto* inner = dynamic_cast<TCaWallHoleCompHoopSteel*>(list.Items(5));
    ASSERT_NE(outer, nullptr);
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(outer->GetHoopSteelNo(), "外侧箍筋(1#)");
    EXPECT_EQ(outer->GetSteelIndex(), 1);
    EXPECT_EQ(inner->GetSteelIndex(), 2);
    EXPECT_EQ(inner->GetSteelLevel(), "CF") << "a two-letter grade";
    EXPECT_EQ(inner->GetSteelDiameter(), "10");
    // The spacing 150 from CF10@150(4) is kept as the minimum value.
    EXPECT_DOUBLE_EQ(inner->GetSteelMin(), 150);
    EXPECT_EQ(inner->GetCode(), "加强暗梁箍筋");
    // The display code adds the hoop's index to the code, which tells the inner hoop from the
    // outer one.
    EXPECT_EQ(inner->GetDispCode(), "加强暗梁箍筋.2");

    // The hoop's variables: the long bars' diameter and the beam height.
    double value = 0;
    std::string unit;
    // The 25 comes from the long bar parameter 4B25, although it is a hoop that is asked.
    ASSERT_TRUE(inner->GetVariableValue("d", value, unit));
    EXPECT_DOUBLE_EQ(value, 25);
    ASSERT_TRUE(inner->GetVariableValue("H", value, unit));
    EXPECT_DOUBLE_EQ(value, 400);
    // The height is also found under a lower-case name when it is read as text.
    EXPECT_EQ(inner->GetVariableText("h", 3), "400");
    ASSERT_TRUE(inner->GetVariableValue("B", value, unit));
    EXPECT_DOUBLE_EQ(value, 0) << "no host wall";

    // A long bar's clear length is 0.
    ASSERT_TRUE(list.Items(0)->GetVariableValue("净长", value, unit));
    EXPECT_DOUBLE_EQ(value, 0);

    // Counted hoops; no hoops without the height, or with it after them.
    EXPECT_EQ(Generate({{"加强暗梁高度(mm)", "400"}, {"加强暗梁箍筋", "4A10(2)"}}).GetCount(), 1);
    EXPECT_EQ(Generate({{"加强暗梁高度(mm)", ""}, {"加强暗梁箍筋", "4A10(2)"}}).GetCount(), 0);
    // The same parameters as in the counted case, in the opposite order: the height is not yet
    // known when the hoops are made, so none appear.
    EXPECT_EQ(Generate({{"加强暗梁箍筋", "4A10(2)"}, {"加强暗梁高度(mm)", "400"}}).GetCount(), 0);
}
