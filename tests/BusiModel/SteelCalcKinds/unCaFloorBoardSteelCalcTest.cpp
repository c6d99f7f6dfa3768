// Slab steel calculation: the operation, the dispatch by bar kind, the end
// formulas and end codes with their picture numbers, the finish of each bar
// and the averaging or sorting of a component's bars.
#include "BusiModel/SteelCalcKinds/unCaFloorBoardSteelCalc.h"

#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Steel/unCaBoardCompDistributeSteel.h"
#include "BusiModel/Steel/unCaBoardCompSteel.h"
#include "BusiModel/Steel/unCaBoardSteelComponent.h"
#include "BusiModel/Steel/unCaCompSingleSteelList.h"
#include "BusiModel/Steel/unCaCompSteelFactory.h"
#include "BusiModel/SteelCalc/unCaBaseSteelCalcFactory.h"
#include "BoardSteelScene.h"
#include "SteelCalcScene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A drawn slab steel whose supports, cover and outline the test sets.
class TTestBoardSteel : public kvld::test::TTestBoardSteelOwner {
public:
    double FCover = 15;
    bool FOnEdge = false;
    bool GetCoverAtPoint(const GPointF&, double& Value, std::string&) override
    {
        Value = FCover;
        return true;
    }
    bool IsPointOnBoardEdge(const GPointF&) override { return FOnEdge; }
    bool GetBoardThickAtPoint(const GPointF&, const GLineSeg&, std::string&, double& Value) override
    {
        Value = 250;
        return true;
    }
    bool IsSeismic() override { return true; }
};

// A bar whose lap by joint kind the test sets.
class TLappedBar : public TCaBaseBoardCompSteel {
public:
    double FLap = 0;
    double GetJointLapLength(std::string_view) override { return FLap; }
};

// The calculator with its end codes open to the test.
class TProbeCalc : public TCaFloorBoardSteelCalc {
public:
    void SetCodes(std::string Left, std::string Right)
    {
        SetLeftEndCode(std::move(Left));
        SetRightEndCode(std::move(Right));
    }
};

class FloorBoardSteelCalc : public kvld::test::TSteelCalcScene {
protected:
    void SetUp() override
    {
        TSteelCalcScene::SetUp();
        RegisterSteelItemClasses();
        RegisterBoardCompSteelClasses();
        RegisterBoardDistributeSteelClasses();
        RegisterBoardSteelCalcClasses();
        FOwner->SetCompSubClass("板负筋");
        FOwner->SetSupports({300, 200, 20, 100});
        // 20 times the diameter: an anchorage of 200.
        FOwner->SetParam("钢筋锚固", "20");
        FList->SetOwner(FOwner.get());
    }

    // A bar of the class on a line of 3000 from support Left to support
    // Right ("0": none), added to the component's list.
    template <class T> T& AddBar(const char* Level, const char* Left, const char* Right, double Length = 3000)
    {
        return kvld::test::AddBoardBar<T>(*FList, Level, Left, Right, Length);
    }
    void Run()
    {
        FCalc.SetCompSteelList(FList.get());
        FCalc.Execute();
    }

    std::unique_ptr<TTestBoardSteel> FOwner = kvld::MakeObject<TTestBoardSteel>();
    std::unique_ptr<TCaCompSingleSteelList> FList = kvld::MakeObject<TCaCompSingleSteelList>();
    TProbeCalc FCalc;
};

} // namespace

TEST_F(FloorBoardSteelCalc, TheThreeSlabSteelWordsRunTheFloorCalculator)
{
    for (const char* word : {"板受力筋", "板负筋", "跨板受力筋"}) {
        std::unique_ptr<TCaBaseCompSteelOper> oper = GetCompSteelOperFactory().CreateOper("板", word);
        ASSERT_NE(oper, nullptr) << word;
        EXPECT_STREQ(oper->ClassName(), "TCaBoardSupportSteelCompSteelOper");
        // Without steel data nothing is calculated.
        oper->CalcSteel();
    }
    const TCaBoardSteelCalcFactory& factory = TCaBoardSteelCalcFactory::Instance();
    EXPECT_NE(factory.FindClass("TCaBaseBoardSteelCalc"), nullptr);
    std::unique_ptr<TCaBaseSteelCalc> calc = factory.CreateByName("TCaFloorBoardSteelCalc");
    ASSERT_NE(calc, nullptr);
    EXPECT_TRUE(calc->Is<TCaFloorBoardSteelCalc>());
}

TEST_F(FloorBoardSteelCalc, ThePictureNumberAddsTheTwoEndCodes)
{
    const struct {
        const char* FLeft;
        const char* FRight;
        const char* FPicture;
    } cases[] = {{"00", "00", "0001"}, {"01", "00", "0101"}, {"01", "01", "0201"}, {"10", "00", "1001"},
                 {"10", "01", "1105"}, {"11", "00", "1105"}, {"11", "01", "1204"}, {"10", "10", "2001"},
                 {"11", "10", "2110"}, {"11", "11", "2201"}, {"x", "00", "0001"}};
    for (const auto& c : cases) {
        FCalc.SetCodes(c.FLeft, c.FRight);
        EXPECT_EQ(FCalc.GetPictureNo(), c.FPicture) << c.FLeft << "+" << c.FRight;
    }
    // A new calculator starts from "00" at both ends.
    EXPECT_EQ(TCaFloorBoardSteelCalc().GetPictureNo(), "0001");
}

TEST_F(FloorBoardSteelCalc, TheLaSettingAnchorsStraightWhereTheSupportHoldsIt)
{
    Set("单标注负筋锚入支座的长度", "la");
    TCaBoardCompBearingSteel& wide = AddBar<TCaBoardCompBearingSteel>("C", "1", "0");
    std::string text;
    FCalc.GetLeftEndFormula(wide, "la", text);
    EXPECT_EQ(text, "[单筋!左锚固长]");
    EXPECT_EQ(FCalc.GetLeftEndCode(), "00");
    TCaBoardCompBearingSteel& narrow = AddBar<TCaBoardCompBearingSteel>("C", "2", "0");
    FCalc.GetLeftEndFormula(narrow, "la", text);
    EXPECT_EQ(FCalc.GetLeftEndCode(), "10");

    Run();
    EXPECT_EQ(wide.GetSteelFormula(), "[单筋!左锚固长]+[单筋!板内净长]");
    // Anchorage 200 at the start, the plan line, nothing at the free end.
    EXPECT_EQ(wide.GetSteelLength(), 3200);
    EXPECT_EQ(wide.GetSteelPicNum(), "0001");
    EXPECT_EQ(narrow.GetSteelPicNum(), "1001");
}

TEST_F(FloorBoardSteelCalc, ASupportTooNarrowForTheFormulaBendsBy15d)
{
    Set("单标注负筋锚入支座的长度", "ha/2+5*d");
    TCaBoardCompBearingSteel& bar = AddBar<TCaBoardCompBearingSteel>("C", "3", "1");
    Run();
    // Start: 20 wide, so bent; finish: the formula, 150+50 within 280.
    EXPECT_EQ(bar.GetSteelFormula(),
              "[单筋!左支座宽]-[单筋!左保护层]+15*[单筋!直径]+[单筋!板内净长]+[单筋!右支座宽]/2+5*[单筋!直径]");
    EXPECT_EQ(FCalc.GetLeftEndCode(), "10");
    EXPECT_EQ(FCalc.GetRightEndCode(), "00");
    EXPECT_EQ(bar.GetSteelLength(), 20 - 15 + 150 + 3000 + 150 + 50);
    EXPECT_EQ(bar.GetSteelPicNum(), "1001");
}

TEST_F(FloorBoardSteelCalc, TheCodeOfAnAnchorageFormulaFollowsItsValue)
{
    const struct {
        const char* FSetting;
        const char* FSupport;
        const char* FCode;
    } cases[] = {
        // Supports: "1" 300, "2" 200, "4" 100 wide; anchorage 200; slab 250.
        {"ha/2+5*d", "2", "00"},        // 150 within 180
        {"ha/2+5*d", "4", "10"},        // 100 beyond 80
        {"ha/2", "1", "00"},
        {"ha-bhc", "1", "00"},
        {"0.4*ha", "1", "10"},
        {"_Max(ha/2,12*d)", "1", "00"}, // 150 not above 150
        {"_max(ha/2,12*d)", "4", "10"}, // 120 above 50 and 80
        {"_Max(120,h)", "2", "10"},     // 250 beyond 180
        {"_Max(120,h)", "1", "00"},     // 250 within 280
        {"_Max(200,15*d)", "2", "10"},  // the anchorage, which 180 does not hold
        {"_Max(200,15*d)", "1", "00"},  // the anchorage, held by 280
        {"_Max(100,15*d)", "1", "10"},  // another maximum with 15*d
        {"_Max(100,5*d)", "1", "00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.FSetting);
        Set("单标注负筋锚入支座的长度", c.FSetting);
        FList->Clear();
        AddBar<TCaBoardCompBearingSteel>("C", c.FSupport, "0");
        Run();
        EXPECT_EQ(FCalc.GetLeftEndCode(), c.FCode);
    }
    // A formula that does not evaluate leaves the code as the bar before left it.
    Set("单标注负筋锚入支座的长度", "ha/2+5*x");
    FList->Clear();
    TCaBoardCompBearingSteel& bad = AddBar<TCaBoardCompBearingSteel>("C", "4", "0");
    Run();
    EXPECT_EQ(FCalc.GetLeftEndCode(), "00");
    EXPECT_EQ(bad.GetSteelFormula(), "[单筋!左支座宽]/2+5*x+[单筋!板内净长]");
}

TEST_F(FloorBoardSteelCalc, PlainBarsTakeHooksAndTheirCodes)
{
    Set("板底钢筋伸入支座的长度", "能直锚就直锚，否则按公式计算：ha-bhc+15*d");
    // The anchorage of 200 is held by the 300 support only.
    TCaBoardCompBottomSteel& bottom = AddBar<TCaBoardCompBottomSteel>("A", "1", "1");
    Run();
    EXPECT_EQ(bottom.GetSteelFormula(), "[单筋!左锚固长]+6.25*[单筋!直径]+[单筋!板内净长]+[单筋!右锚固长]+6.25*[单筋!直径]");
    EXPECT_EQ(FCalc.GetLeftEndCode(), "01");
    EXPECT_EQ(bottom.GetSteelPicNum(), "0201");

    // A bent bottom bar at a narrow support keeps its bend and gets the hook.
    TCaBoardCompBottomSteel& bent = AddBar<TCaBoardCompBottomSteel>("A", "2", "0");
    std::string text;
    FCalc.GetLeftEndFormula(bent, "能直锚就直锚，否则按公式计算：ha-bhc+15*d", text);
    EXPECT_EQ(text, "ha-bhc+15*d+6.25*d");
    EXPECT_EQ(FCalc.GetLeftEndCode(), "11");

    // A plain top bar anchored straight gets the hook; a bent one does not.
    TCaBoardCompTopSteel& top = AddBar<TCaBoardCompTopSteel>("A", "1", "0");
    FCalc.GetLeftEndFormula(top, "la", text);
    EXPECT_EQ(text, "[单筋!左锚固长]+6.25*d");
    EXPECT_EQ(FCalc.GetLeftEndCode(), "01");
    FCalc.GetLeftEndFormula(top, "ha-bhc+15*d", text);
    EXPECT_EQ(text, "ha-bhc+15*d");
    EXPECT_EQ(FCalc.GetLeftEndCode(), "10");
    // At a free end a plain bar has its hook alone.
    FCalc.GetRightEndFormula(top, "la", text);
    EXPECT_EQ(text, "6.25*d");
    EXPECT_EQ(FCalc.GetRightEndCode(), "01");
}

TEST_F(FloorBoardSteelCalc, AtAFreeSlabEdgeTheCoverIsTakenOffButNotFromNegativeBars)
{
    FOwner->FOnEdge = true;
    TCaBoardCompBearingSteel& negative = AddBar<TCaBoardCompBearingSteel>("C", "0", "0");
    negative.SetLeftBendLength(90);
    TCaBoardCompTopSteel& top = AddBar<TCaBoardCompTopSteel>("C", "0", "0");
    top.SetLeftBendLength(90);
    Run();
    EXPECT_EQ(negative.GetSteelFormula(), "[单筋!左弯折长]+[单筋!板内净长]+(-[单筋!右保护层])");
    EXPECT_EQ(top.GetSteelFormula(), "[单筋!左弯折长]-[单筋!左保护层]+[单筋!板内净长]+(-[单筋!右保护层])");
    EXPECT_EQ(top.GetSteelLength(), 90 - 15 + 3000 - 15);
    EXPECT_EQ(top.GetSteelPicNum(), "1001");
    // Off the edge nothing is added.
    FOwner->FOnEdge = false;
    std::string text = "x";
    FCalc.GetRightEndFormula(top, "la", text);
    EXPECT_EQ(text, "");
    EXPECT_EQ(FCalc.GetRightEndCode(), "00");
}

TEST_F(FloorBoardSteelCalc, DistributionBarsFollowTheirLengthSettingAndKeepTheirPicture)
{
    const struct {
        const char* FSetting;
        const char* FFormula;
    } cases[] = {
        {"按照轴线长度计算", "[单筋!板内净长]"},
        {"按照负筋(跨板受力筋)布置长度计算", "[单筋!板内净长]-[单筋!起步]-[单筋!起步]"},
        // Without laid negative bars neither end laps.
        {"和负筋(跨板受力筋)搭接计算", "[单筋!板内净长]-[单筋!起步]-[单筋!起步]"},
        {"其它", "kept"},
    };
    Set("负筋(跨板受力筋)分布筋温度筋是否带弯勾", "是");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.FSetting);
        Set("分布钢筋长度计算", c.FSetting);
        for (const char* level : {"C", "A"}) {
            TCaBoardCompDistributeSteel& bar = AddBar<TCaBoardCompDistributeSteel>(level, "0", "0");
            bar.SetSteelFormula("kept");
            bar.SetOwner(FList.get());
            FCalc.SetCompSteelList(FList.get());
            FCalc.Execute();
            const std::string hook = std::string(level) == "A" ? "+12.5*[单筋!d]" : "";
            EXPECT_EQ(bar.GetSteelFormula(), c.FFormula + hook) << level;
            EXPECT_EQ(bar.GetSteelPicNum(), "1001");
            FList->Clear();
        }
    }
}

TEST_F(FloorBoardSteelCalc, MiddleBarsRunTheirLineAndOtherKindsAreLeftAlone)
{
    TCaBoardCompMiddleSteel& middle = AddBar<TCaBoardCompMiddleSteel>("C", "1", "1");
    auto other = kvld::MakeObject<TCaBaseCompSteel>();
    other->SetSteelFormula("1+1");
    other->SetSteelLength(7);
    other->SetOwner(FList.get());
    FList->Add(other.get());
    TCaBaseCompSteel& untouched = *other.release();
    Run();
    EXPECT_EQ(middle.GetSteelFormula(), "[单筋!板内净长]");
    EXPECT_EQ(middle.GetSteelLength(), 3000);
    EXPECT_EQ(untouched.GetSteelLength(), 7);
    EXPECT_EQ(untouched.GetSteelPicNum(), "");
}

TEST_F(FloorBoardSteelCalc, ALapTiedBarCountsItsTotalLapAndWeighsIt)
{
    FRules.FStockLength = "9000";
    auto bar = kvld::MakeObject<TLappedBar>();
    bar->SetSteelDiameter("10");
    bar->SetSteelJoinType("绑扎");
    bar->FLap = 480.2;
    bar->SetOwner(FList.get());
    FList->Add(bar.get());
    TLappedBar& lapped = *bar.release();
    // A bar of no slab kind is left alone by the run, which leaves it current.
    Run();
    // 20000 long on stock lengths of 9000: Ceil(20000 / 9000) - 1 = 2 joints.
    lapped.SetSteelFormula("20000");
    FCalc.FinishSteel(&lapped);
    EXPECT_EQ(FRules.FAskedColumn, "其余钢筋定尺长度");
    EXPECT_EQ(lapped.GetSteelLength(), 20962) << "the length holds the laps its weight counts";
    EXPECT_EQ(lapped.GetSteelJoinCount(), 962);
    EXPECT_NEAR(lapped.GetSteelWeight(), 0.617 * (20000 + 962) / 1000, 1e-2);
    EXPECT_EQ(lapped.GetSteelMathFormula(), "20000");
    EXPECT_EQ(lapped.GetSteelPicNum(), "0001");

    // A formula that does not evaluate keeps the stored length (a tied bar's
    // less its laps, which are counted again; this one is no longer tied).
    lapped.SetSteelFormula("1/0");
    FCalc.FinishSteel(&lapped);
    EXPECT_EQ(lapped.GetSteelLength(), 20962);
    EXPECT_EQ(lapped.GetSteelJoinCount(), 962);
    lapped.SetSteelJoinType("直螺纹连接");
    FCalc.FinishSteel(&lapped);
    EXPECT_EQ(lapped.GetSteelLength(), 20962);
    EXPECT_EQ(lapped.GetSteelJoinCount(), 2);
    // An empty formula leaves the bar as it is.
    lapped.SetSteelFormula("");
    lapped.SetSteelJoinCount(5);
    FCalc.FinishSteel(&lapped);
    EXPECT_EQ(lapped.GetSteelJoinCount(), 5);
}

TEST_F(FloorBoardSteelCalc, AveragingMergesSystemBarsOfOneSize)
{
    FOwner->SetCompSubClass("板受力筋");
    Set("板受力筋/板带钢筋按平均长度计算", "是");
    AddBar<TCaBoardCompMiddleSteel>("C", "0", "0", 3000).SetSteelRadical("5");
    AddBar<TCaBoardCompMiddleSteel>("B", "0", "0", 1000).SetSteelRadical("2");
    AddBar<TCaBoardCompMiddleSteel>("C", "0", "0", 2000).SetSteelRadical("3");
    TCaBoardCompMiddleSteel& user = AddBar<TCaBoardCompMiddleSteel>("C", "0", "0", 500);
    user.SetSteelOwner(soUser);
    Run();
    ASSERT_EQ(FList->GetCount(), 3);
    EXPECT_EQ(FList->Items(0), &user);
    // The groups come back in the order of their first bars.
    EXPECT_EQ(FList->Items(1)->GetSteelLevel(), "B");
    EXPECT_EQ(FList->Items(1)->GetSteelLength(), 1000);
    TCaBaseCompSteel* merged = FList->Items(2);
    EXPECT_EQ(merged->GetSteelLevel(), "C");
    EXPECT_EQ(merged->GetSteelRadical(), "8");
    EXPECT_EQ(merged->GetSteelLength(), 2625);
    EXPECT_EQ(merged->GetSteelFormula(), "[钢筋平均长度]");
    EXPECT_EQ(dynamic_cast<TCaBaseBoardCompSteel*>(merged)->GetAVG(), 2625);
    EXPECT_NEAR(merged->GetSteelWeight(), 0.617 * 2.625, 1e-2);

    // Without the setting the bars stay apart.
    FOwner->SetCompSubClass("跨板受力筋");
    Set("板受力筋/板带钢筋按平均长度计算", "否");
    FList->Clear();
    AddBar<TCaBoardCompMiddleSteel>("C", "0", "0").SetSteelRadical("5");
    AddBar<TCaBoardCompMiddleSteel>("C", "0", "0").SetSteelRadical("3");
    Run();
    EXPECT_EQ(FList->GetCount(), 2);
}

TEST_F(FloorBoardSteelCalc, BarsAreSortedUnlessTheyAreRaftNegativeBars)
{
    const auto place = [this](double Y, bool Spread) -> TCaBaseBoardCompSteel& {
        TCaBaseBoardCompSteel& bar = Spread ? static_cast<TCaBaseBoardCompSteel&>(
                                                  AddBar<TCaBoardCompDistributeSteel>("C", "0", "0"))
                                            : AddBar<TCaBoardCompMiddleSteel>("C", "0", "0");
        bar.SetSteelLine(0, Y, 3000, Y);
        return bar;
    };
    TCaBaseBoardCompSteel* spreadLow = &place(100, true);
    TCaBaseBoardCompSteel* high = &place(500, false);
    TCaBaseBoardCompSteel* spreadHigh = &place(400, true);
    TCaBaseBoardCompSteel* low = &place(200, false);
    const std::vector<TCaBaseCompSteel*> drawn{spreadLow, high, spreadHigh, low};

    FOwner->SetCompSubClass("筏板负筋");
    Run();
    std::vector<TCaBaseCompSteel*> order;
    for (int i = 0; i < FList->GetCount(); ++i)
        order.push_back(FList->Items(i));
    EXPECT_EQ(order, drawn);

    FOwner->SetCompSubClass("板负筋");
    Run();
    order.clear();
    for (int i = 0; i < FList->GetCount(); ++i)
        order.push_back(FList->Items(i));
    EXPECT_EQ(order, (std::vector<TCaBaseCompSteel*>{low, high, spreadHigh, spreadLow}));
}
