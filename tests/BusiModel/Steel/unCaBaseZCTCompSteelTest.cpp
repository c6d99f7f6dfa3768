// A pile cap's bars: their run and net length, the cap variables and the bend
// settings in both forms.
#include "BarProjectScene.h"
#include "BusiModel/Steel/unCaBaseZCTCompSteel.h"

#include <gtest/gtest.h>

using kvld::test::Variable;
using PileCapBar = kvld::test::TBarProjectScene;

TEST(PileCapBarRun, StartIsTheLeftOrLowerPoint)
{
    auto bar = kvld::MakeObject<TCaBaseZCTCompSteel>();
    // The ends are given from right to left and have to be swapped: the start becomes 1000 and the
    // end 5000.
    bar->SetRun(5000, 0, 1000, 0);
    EXPECT_EQ(bar->GetStartX(), 1000);
    EXPECT_EQ(bar->GetEndX(), 5000);
    EXPECT_EQ(bar->GetNetLength(), 4000);
    // The two X values differ by less than the tolerance and count as equal, so the smaller Y
    // decides. An exact comparison would take X = 0 as the left end and start at 3000.
    bar->SetRun(0, 3000, 0.0000001, 1000);
    EXPECT_EQ(bar->GetStartY(), 1000);
    // The diagonal of 1000.4 by 1000.4 is about 1414.78 and becomes a whole 1415. Rounding the
    // coordinates first would lead to 1414.
    bar->SetRun(0, 0, 1000.4, 1000.4);
    EXPECT_EQ(bar->GetNetLength(), 1415);
    EXPECT_EQ(bar->GetCompCategory(), "基础工程");
    EXPECT_EQ(bar->GetCompSubClass(), "桩承台");
    EXPECT_EQ(bar->GetSteelTypeChs(), "桩承台钢筋");

    // Ten diameters give 120 for the 12 bar, but only 60 for the 6 bar, which is raised to 75.
    for (const auto& [diameter, hook] : {std::pair{"6", 75.0}, std::pair{"12", 120.0}}) {
        bar->SetSteelDiameter(diameter);
        EXPECT_EQ(Variable(*bar, "环式弯钩"), hook) << diameter;
    }
    EXPECT_EQ(Variable(*bar, "起步长度"), 50);
    EXPECT_EQ(bar->EvaluateCapFormula("10*d"), 0) << "no component";
}

TEST_F(PileCapBar, BendSettingsAsNumbersOrFormulas)
{
    auto& bar = BarOf<TCaBaseZCTCompSteel>("基础工程", "桩承台", "20");
    TCaSteelCalcSettingParam* top = FSettings->FindByCode("承台上部钢筋弯折长度");
    TCaSteelCalcSettingParam* bottom = FSettings->FindByCode("承台下部钢筋弯折长度");
    ASSERT_TRUE(top && bottom);
    // With a diameter of 20 both spellings of ten diameters give 200, and the max form picks 250
    // over 200. A null text marks the rows whose text form is not checked.
    const struct {
        const char* Setting;
        double Value;
        const char* Text;
    } cases[] = {{"10*d", 200, "200"}, {"150", 150, "150"}, {"10d", 200, nullptr}, {"max(10*d,250)", 250, nullptr}};
    for (const auto& c : cases) {
        top->SetValue(c.Setting);
        bottom->SetValue(c.Setting);
        EXPECT_EQ(Variable(bar, "顶部弯折"), c.Value) << c.Setting;
        EXPECT_EQ(Variable(bar, "底部弯折"), c.Value) << c.Setting;
        // The text form knows a number and a leading factor of d only.
        std::string text;
        if (c.Text) {
            EXPECT_TRUE(bar.GetVariableValueText("底部弯折", text));
            EXPECT_EQ(text, c.Text) << c.Setting;
        }
    }
    // For the non-seismic grade the anchorage is the plain la of the project, here set to 700.
    FProject->FLa = 700;
    FProject->FGrade = "非抗震";
    EXPECT_EQ(Variable(bar, "锚固长度"), 700);
    EXPECT_EQ(bar.GetVariableText("起步长度", 1), "50");
}
