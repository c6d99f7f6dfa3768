// The hidden-beam calculator: long bars anchor by the floor end node of
// hidden beams; the base calculator leaves top and bottom through bars to the
// floor calculators but calculates all-long bars.
#include "BusiModel/SteelCalc/unCaBaseAGirderSteelCalc.h"

#include "BusiModel/Steel/FakeGirderEndPoint.h"
#include "BusiModel/SteelCalc/HoopBeamScene.h"
#include "BusiModel/SteelCalc/NodeScene.h"
#include "BusiModel/SteelCalc/unCaLGirderCompSteel.h"
#include "support/ProgramSeparator.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

template <class TCalc> class TOpen : public TCalc {
public:
    using TCalc::SetCurSteel;
};

class AGirderSteelCalc : public kvld::test::HoopBeamScene {
protected:
    void SetUp() override
    {
        HoopBeamScene::SetUp();
        SetUpBeam("墙", "暗梁");
        FNodes.emplace();
    }
    void TearDown() override
    {
        FNodes.reset();
        UnregisterBeamBarItemClasses();
        HoopBeamScene::TearDown();
    }
    template <class TBar> kvld::test::TPointedBar<TBar>& Bar()
    {
        auto& bar = AddBar<kvld::test::TPointedBar<TBar>>("1", "1");
        bar.FStart.FSupportWidth = bar.FEnd.FSupportWidth = 600;
        return bar;
    }
    template <class TCalc> static std::string Calculated(TCaBaseCompSteel& Bar)
    {
        TOpen<TCalc> calc;
        Bar.SetSteelFormula("");
        calc.SetCurSteel(&Bar);
        calc.CalcSteel();
        return Bar.GetSteelFormula();
    }

    std::optional<kvld::test::TNodeScene> FNodes;
    kvld::test::TProgramSeparator FSeparator;
};

constexpr const char* kFloorEnds = "楼层暗梁/边框梁端部锚固节点+[单筋!净长]+楼层暗梁/边框梁端部锚固节点";

} // namespace

TEST_F(AGirderSteelCalc, ThroughBarsAreTheFloorCalculatorsAllLongBarsEveryones)
{
    auto& top = Bar<TCaAGirderCompTopLongSteel>();
    auto& bottom = Bar<TCaAGirderCompBottomLongSteel>();
    auto& all = Bar<TCaAGirderCompAllLongSteel>();
    EXPECT_EQ(Calculated<TCaBaseAGirderSteelCalc>(top), "");
    EXPECT_EQ(Calculated<TCaBaseAGirderSteelCalc>(bottom), "");
    EXPECT_EQ(Calculated<TCaBaseAGirderSteelCalc>(all), kFloorEnds);
    EXPECT_EQ(Calculated<TCaCenterAGirderSteelCalc>(top), kFloorEnds);
    EXPECT_EQ(Calculated<TCaBottomAGirderSteelCalc>(bottom), kFloorEnds);
}

TEST_F(AGirderSteelCalc, TheFloorEndNodeGivesTheAnchorageTheSupportHolds)
{
    auto& top = Bar<TCaAGirderCompTopLongSteel>();
    FNodes->AddRule(top.GetSteelTypeChs().c_str(), "梁", "暗梁", "楼层暗梁/边框梁端部锚固节点",
                    "楼层暗梁/边框梁端部锚固单筋节点!暗梁端部1");
    FNodes->AddSetting("暗梁端部1", "节点1", "直锚=[单筋!laE]{1001}\r\n弯锚=hc-[构件!保护层]+15*d{1002}");
    // No laE here: the probe does not evaluate, so the bent line, with the
    // side's support width for hc.
    EXPECT_EQ(Calculated<TCaTopAGirderSteelCalc>(top),
              "[单筋!左支座宽]-[构件!保护层]+15*d+[单筋!净长]+[单筋!右支座宽]-[构件!保护层]+15*d");
    EXPECT_EQ(top.GetLeftPicNo(), "0000");
}
