#include "BusiModel/SteelCalcKinds/unCaPillarLongSteelAnalysis.h"

#include "DrawnPillarScene.h"

#include "BusiModel/Steel/unCaPillarCompCornerLongSteel.h"
#include "BusiModel/SteelCalcKinds/unCaPillarCompBLongSteel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using PillarLongBars = kvld::test::PillarNotationScene;

// "side 50 65 65half second-batch" of a bar: o/i/- then flags as 0/1.
std::string Flags(const TCaPillarCompLongSteel& Bar)
{
    const std::string side = Bar.GetPositionInSection();
    return std::string(side == "外侧钢筋" ? "o" : side == "内侧钢筋" ? "i" : "-") + (Bar.GetOuterGroup50() ? "1" : "0")
           + (Bar.GetOuterGroup65() ? "1" : "0") + (Bar.GetOuterGroup65Half() ? "1" : "0")
           + (Bar.GetLowJoint() ? "1" : "0");
}

TEST_F(PillarLongBars, CornerBarsOfACornerPillar)
{
    SetParam("柱类型", "角柱");
    ASSERT_TRUE(Build("角筋", TCaPillarCompCornerLongSteel::StaticClassInfo(), "4C25"));
    ASSERT_EQ(Count(), 8);
    EXPECT_EQ(Codes(), (std::vector<std::string>{"角筋 1", "角部插筋 1", "角筋 2", "角部插筋 2", "角筋 3",
                                                 "角部插筋 3", "角筋 4", "角部插筋 4"}));
    std::vector<std::string> flags;
    for (int i = 0; i < Count(); ++i)
        flags.push_back(Flags(Bar(i)));
    EXPECT_EQ(flags, (std::vector<std::string>{"o1110", "o1110", "o1100", "o1100", "o0001", "o0001", "i0001",
                                               "i0001"}));
    for (int i = 0; i < Count(); ++i) {
        EXPECT_EQ(Bar(i).GetNotationFlag(), i % 2 == 0);
        EXPECT_EQ(Bar(i).GetSteelLevel() + Bar(i).GetSteelDiameter(), "C25");
        EXPECT_EQ(Bar(i).GetSteelRadical(), "1");
        EXPECT_EQ(Bar(i).GetSteelFormula(), "[构件!柱高]*1000-[bhc]");
        EXPECT_EQ(Bar(i).GetSteelPicNum(), "0001");
        EXPECT_TRUE(Bar(i).GetGened());
    }
    // The corners from the lower left, clockwise, at the bar's centre.
    EXPECT_DOUBLE_EQ(Bar(0).GetSteelPosition().GetDX(), -287.5);
    EXPECT_DOUBLE_EQ(Bar(0).GetSteelPosition().GetDY(), -187.5);
    EXPECT_DOUBLE_EQ(Bar(2).GetSteelPosition().GetDY(), 187.5);
    EXPECT_DOUBLE_EQ(Bar(4).GetSteelPosition().GetDX(), 287.5);
}

TEST_F(PillarLongBars, MiddlePillarsHaveInnerBarsAndStarsReachTheDowels)
{
    SetParam("柱类型", "中柱");
    ASSERT_TRUE(Build("角筋", TCaPillarCompCornerLongSteel::StaticClassInfo(), "*4C25"));
    ASSERT_TRUE(Build("B边一侧中部筋", TCaPillarCompBLongSteel::StaticClassInfo(), "*1C20"));
    ASSERT_EQ(Count(), 12);
    for (int i = 0; i < Count(); ++i) {
        EXPECT_EQ(Bar(i).GetPositionInSection(), "内侧钢筋") << i;
        EXPECT_TRUE(Bar(i).GetWithStar()) << i;
    }
}

TEST_F(PillarLongBars, BSideBarsOnBothSides)
{
    SetParam("柱类型", "边柱-B");
    ASSERT_TRUE(Build("B边一侧中部筋", TCaPillarCompBLongSteel::StaticClassInfo(), "3C20"));
    ASSERT_EQ(Count(), 12);
    std::vector<std::string> sides;
    for (int i = 0; i < Count(); i += 2) {
        EXPECT_EQ(Bar(i).GetCode(), "B边纵筋");
        EXPECT_EQ(Bar(i + 1).GetCode(), "B边插筋");
        EXPECT_FALSE(Bar(i + 1).GetNotationFlag());
        EXPECT_EQ(Bar(i).GetSteelIndex(), i / 2 + 1);
        EXPECT_EQ(Bar(i).GetLowJoint(), i >= 6) << i;
        // The bars of the outer B side are outer, those of the opposite side inner.
        EXPECT_EQ(Bar(i).GetPositionInSection(), i < 6 ? "外侧钢筋" : "内侧钢筋") << i;
        sides.push_back(Bar(i).GetSteelSidePositon() + Bar(i).GetSteelSerialNo());
    }
    EXPECT_EQ(sides, (std::vector<std::string>{"上B边1", "上B边2", "上B边3", "下B边1", "下B边2", "下B边3"}));
    // Three bars spaced evenly between the corner bars of a 600 side.
    EXPECT_DOUBLE_EQ(Bar(0).GetSteelPosition().GetDX(), (600 - 5 * 20) / 4.0 - 290);
}

TEST_F(PillarLongBars, EachAnalyserServesItsOwnBarClassOnly)
{
    EXPECT_FALSE(Build("纵筋", TCaPillarCompLongSteel::StaticClassInfo(), "4C25"));
    EXPECT_EQ(Count(), 0);
    // The class decides, whatever the kind word.
    ASSERT_TRUE(Build("角筋", TCaPillarCompBLongSteel::StaticClassInfo(), "1C25"));
    EXPECT_EQ(Bar(0).GetCode(), "B边纵筋");
}

TEST_F(PillarLongBars, AllLongBarsStartWithTheCorners)
{
    SetParam("柱类型", "边柱-H");
    ASSERT_TRUE(Build("全部纵筋", TCaPillarCompAllLongSteel::StaticClassInfo(), "*2C25+2C22"));
    ASSERT_EQ(Count(), 8);
    EXPECT_EQ(Codes(), (std::vector<std::string>{"角筋 1", "角部插筋 1", "角筋 2", "角部插筋 2", "角筋 3",
                                                 "角部插筋 3", "角筋 4", "角部插筋 4"}));
    std::vector<std::string> bars;
    for (int i = 0; i < Count(); i += 2)
        bars.push_back(Flags(Bar(i)) + Bar(i).GetSteelDiameter() + (Bar(i).GetWithStar() ? "*" : ""));
    EXPECT_EQ(bars, (std::vector<std::string>{"o111125", "o010125", "i000022", "i000022"}));

    // Side bars need the plan outline to share them out: without one the
    // corner bars stay and the analyser refuses.
    FList->Clear();
    EXPECT_FALSE(Build("全部纵筋", TCaPillarCompAllLongSteel::StaticClassInfo(), "12C25"));
    EXPECT_EQ(Count(), 8);
}

using DrawnPillarLongBars = kvld::test::DrawnPillarScene;

TEST_F(DrawnPillarLongBars, AllLongBarsShareTheSideBarsByTheOutline)
{
    // First to fourth outline point 600, first to second 400.
    DrawPillar("1", 0, 0, 400, 600);
    SetParam("柱类型", "角柱");
    ASSERT_TRUE(Build("全部纵筋", TCaPillarCompAllLongSteel::StaticClassInfo(), "8C25+4C20"));
    ASSERT_EQ(Count(), 24);
    std::vector<std::string> mains;
    for (int i = 0; i < Count(); i += 2) {
        EXPECT_EQ(Bar(i + 1).GetSteelIndex(), Bar(i).GetSteelIndex());
        mains.push_back(Bar(i).GetCode() + " " + std::to_string(Bar(i).GetSteelIndex()) + " "
                        + Bar(i).GetSteelDiameter() + " " + Bar(i).GetPositionInSection());
    }
    // 8 side bars at Floor(2000 / 8) = 250: two pairs of B bars, then H bars;
    // the larger diameters first.
    EXPECT_EQ(mains, (std::vector<std::string>{
                         "角筋 1 25 外侧钢筋", "角筋 2 25 外侧钢筋", "角筋 3 25 外侧钢筋", "角筋 4 25 内侧钢筋",
                         "B边纵筋 5 25 外侧钢筋", "B边纵筋 6 25 外侧钢筋", "B边纵筋 7 25 内侧钢筋",
                         "B边纵筋 8 25 内侧钢筋", "H边纵筋 9 20 外侧钢筋", "H边纵筋 10 20 外侧钢筋",
                         "H边纵筋 11 20 内侧钢筋", "H边纵筋 12 20 内侧钢筋"}));
}

} // namespace
