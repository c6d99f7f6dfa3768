// The coupling-beam calculator: the long-bar formula from the anchorage nodes
// at both ends around the clear length, the hooks of grade "A", the wall lap
// length of lap-tied bars, and which calculator calculates the top through
// bars.
#include "BusiModel/SteelCalc/unCaBaseLGirderSteelCalc.h"

#include "BusiModel/Steel/FakeGirderEndPoint.h"
#include "BusiModel/SteelCalc/HoopBeamScene.h"
#include "BusiModel/SteelCalc/NodeScene.h"
#include "BusiModel/SteelCalc/unCaLGirderCompSteel.h"
#include "support/ProgramSeparator.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

namespace {

// A coupling-beam long bar with the end points its test describes, its own
// lap length and anchorage.
template <class TBar> class TEndedBar : public kvld::test::TPointedBar<TBar> {
public:
    double GetJointLapLength(std::string_view) override { return FLap; }
    double GetAnchorLength(std::string_view, bool) override { return FAnchorage; }
    double FLap = 500;
    double FAnchorage = 700;
};

// A calculator whose current bar the test sets.
template <class TCalc> class TOpen : public TCalc {
public:
    using TCalc::SetCurSteel;
};

// A calculator whose wall rules answer the texts the test gives by part word.
class TRuledCalc : public TCaBaseLGirderSteelCalc {
public:
    std::map<std::string, std::string, std::less<>> FRules;

protected:
    std::string GetWallRuleText(TCaBaseCompSteel*, std::string_view PartWord) override
    {
        const auto found = FRules.find(PartWord);
        return found == FRules.end() ? std::string("undefine") : found->second;
    }
};

constexpr const char* kOpeningType = "端部洞口连梁锚固节点";

class LGirderSteelCalc : public kvld::test::HoopBeamScene {
protected:
    void SetUp() override
    {
        HoopBeamScene::SetUp();
        SetUpBeam("梁", "连梁");
        FNodes.emplace();
    }
    void TearDown() override
    {
        FNodes.reset();
        UnregisterBeamBarItemClasses();
        HoopBeamScene::TearDown();
    }
    template <class TBar> TEndedBar<TBar>& Bar()
    {
        auto& bar = AddBar<TEndedBar<TBar>>("1", "1");
        bar.FStart.FSupportWidth = bar.FEnd.FSupportWidth = 600;
        return bar;
    }

    std::optional<kvld::test::TNodeScene> FNodes;
    kvld::test::TProgramSeparator FSeparator;
};

} // namespace

TEST_F(LGirderSteelCalc, TheLongBarAnchorsAtBothEndsAroundTheClearLength)
{
    TCaBaseLGirderSteelCalc calc;
    auto& bar = Bar<TCaLGirderCompTopLongSteel>();
    // An opening end whose node the project details; a corner end of an
    // outer bar anchors over the support less the cover.
    FNodes->AddRule(bar.GetSteelTypeChs().c_str(), "梁", "连梁", kOpeningType, "端部洞口连梁锚固单筋节点!洞口1");
    FNodes->AddSetting("洞口1", "节点1", "[单筋!laE]{1001}");
    bar.FEnd.FEndKind = "拐角";
    bar.SetBarTypeNo(2);
    EXPECT_EQ(calc.GetLongSteelFormula(bar), "[单筋!laE]+[单筋!净长]+[单筋!右支座宽]-[构件!保护层]");
    EXPECT_EQ(bar.GetLeftPicNo(), "1000");
    EXPECT_EQ(bar.GetRightPicNo(), "0000");
    EXPECT_EQ(bar.GetSteelPicNum(), "");

    // An inner bar at a corner takes the corner node, which has no setting
    // here: the node type stands for its end.
    bar.SetBarTypeNo(1);
    EXPECT_EQ(calc.GetLongSteelFormula(bar), "[单筋!laE]+[单筋!净长]+拐角连梁内侧钢筋节点");
}

TEST_F(LGirderSteelCalc, GradeAHooksFollowTheRightEnd)
{
    TCaCenterLGirderSteelCalc calc;
    auto& bar = Bar<TCaLGirderCompTopLongSteel>();
    bar.FStart.FEndKind = bar.FEnd.FEndKind = "拐角";
    bar.SetSteelLevel("A");
    calc.CalcLongSteel(&bar);
    EXPECT_EQ(bar.GetSteelFormula(),
              "[单筋!左支座宽]-[构件!保护层]+[单筋!净长]+[单筋!右支座宽]-[构件!保护层]+12.5*[单筋!d]");
    EXPECT_EQ(bar.GetLeftPicNo(), "0100");
}

TEST_F(LGirderSteelCalc, WallLapLengthByTheDrawingsOrTheBarsOwn)
{
    TCaBaseLGirderSteelCalc calc;
    auto& bar = Bar<TCaLGirderCompTopLongSteel>();
    bar.SetSteelDiameter("20");
    EXPECT_EQ(calc.GetWallLapLength(&bar), 500);
    bar.FLap = 200;
    EXPECT_EQ(calc.GetWallLapLength(&bar), 300);
    // By the drawings on a non-seismic beam: 1.2 × la 700 / 20 = 42 diameters.
    FBeam->FSeismic = false;
    FSettings.FByCode["墙身钢筋搭接长度"] = "按平法图集计算";
    EXPECT_EQ(calc.GetWallLapLength(&bar), 840);
    bar.FAnchorage = 100;
    EXPECT_EQ(calc.GetWallLapLength(&bar), 300);
    // Another beam kind keeps the bar's own lap.
    SetUpBeam("梁", "框架梁");
    FBeam->FSeismic = false;
    auto& frame = Bar<TCaLGirderCompTopLongSteel>();
    frame.SetSteelDiameter("20");
    frame.FLap = 450;
    EXPECT_EQ(calc.GetWallLapLength(&frame), 450);
}

TEST_F(LGirderSteelCalc, OnlyTheFloorCalculatorsCalculateTopThroughBars)
{
    auto& top = Bar<TCaLGirderCompTopLongSteel>();
    ASSERT_EQ(top.GetCompSteelType(), "上部通长筋");
    top.SetSteelFormula("keep");
    TOpen<TCaBaseLGirderSteelCalc> base;
    base.SetCurSteel(&top);
    base.CalcSteel();
    EXPECT_EQ(top.GetSteelFormula(), "keep");

    TOpen<TCaTopLGirderSteelCalc> floor;
    floor.SetCurSteel(&top);
    floor.CalcSteel();
    EXPECT_EQ(top.GetSteelFormula(), "端部洞口连梁锚固节点+[单筋!净长]+端部洞口连梁锚固节点");

    // Bottom through bars are calculated by every coupling-beam calculator.
    auto& bottom = Bar<TCaLGirderCompBottomLongSteel>();
    ASSERT_EQ(bottom.GetCompSteelType(), "下部通长筋");
    bottom.FStart.FEndKind = bottom.FEnd.FEndKind = "拐角";
    base.SetCurSteel(&bottom);
    base.CalcSteel();
    EXPECT_EQ(bottom.GetSteelFormula(), "[单筋!左支座宽]-[构件!保护层]+[单筋!净长]+[单筋!右支座宽]-[构件!保护层]");
    // The clear length of the bar and the supports' widths less the cover 20.
    FBeam->FValues["保护层"] = 20;
    base.CalcSteel();
    EXPECT_EQ(bottom.GetSteelLength(), bottom.GetNetLength() + 2 * (600 - 20));
}

TEST_F(LGirderSteelCalc, SideBarsJoinTheWallRulesEndsWithTheirOwnSideNames)
{
    TRuledCalc calc;
    auto& bar = Bar<TCaGirderCompSideSteel>();
    const struct {
        const char* FLeft;
        const char* FMiddle;
        const char* FRight;
        const char* FFormula;
    } cases[] = {
        {"a", "", "b", "a+b"},
        {"a", "", nullptr, "a"},
        {nullptr, "m", "-c", "m-c"},
        {"x", "m", "y", "m+x+y"},
        {nullptr, "undefine", nullptr, ""},
        {"斜长+[单筋!保护层]", "", "支座宽-夹角", "左斜长+[单筋!左保护层]+右支座宽-右夹角"},
    };
    for (const auto& c : cases) {
        calc.FRules.clear();
        if (c.FLeft)
            calc.FRules["左端点长度"] = c.FLeft;
        calc.FRules["中部"] = c.FMiddle;
        if (c.FRight)
            calc.FRules["右端点长度"] = c.FRight;
        EXPECT_EQ(calc.GetSideSteelFormula(bar), c.FFormula) << c.FFormula;
    }

    // An extension length follows the end-pillar setting; a wall thickness is
    // the beam width at a wall end's hidden pillar, else the support width.
    calc.FRules = {{"左端点长度", "延伸长度"}, {"中部", "[单筋!净长]"}, {"右端点长度", "[构件!墙厚]-20"}};
    FSettings.FByCode["端柱满足直锚时，水平筋伸入端柱内的长度"] = "伸至对边";
    bar.FEnd.FColumnKind = "暗柱";
    EXPECT_EQ(calc.GetSideSteelFormula(bar), "[单筋!净长]+[单筋!左支座宽]-[单筋!左保护层]+[构件!梁宽]-20");
    FSettings.FByCode["端柱满足直锚时，水平筋伸入端柱内的长度"] = "lae";
    bar.FEnd.FEndKind = "拐角";
    EXPECT_EQ(calc.GetSideSteelFormula(bar), "[单筋!净长]+[单筋!laE]+[单筋!右支座宽]-20");
}
