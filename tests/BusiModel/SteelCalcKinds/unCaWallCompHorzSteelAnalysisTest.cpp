// The horizontal wall bar notation: its checks and the levels laid up the wall.
#include "BusiModel/SteelCalcKinds/unCaWallCompHorzSteelAnalysis.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Steel/unCaCompSingleSteelList.h"
#include "BusiModel/Steel/unCaNodeSettingList.h"
#include "BusiModel/Steel/unCaWallCompSteel.h"
#include "BusiModel/SteelCalcKinds/unCaBaseWallSteelCalc.h"
#include "SteelCalcScene.h"
#include "WallNotationCases.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// The bar height, beam flag and the wall's elevation come from the test.
class TTestHorzAnalysis : public TCaWallCompHorzSteelAnalysis {
public:
    double FHeight = 3000;
    bool FHasBeam = false;
    double FLength = 6000;
    std::vector<kvld::TElevationOutline> FOutlines;
    int FFreeEnds = 0;
    double FDepth = 0;

    bool CountFreeEnds(TCaComponent&, int& FreeEnds) override
    {
        FreeEnds = FFreeEnds;
        return FFreeEnds > 0;
    }
    double GetFoundationAnchorDepth(TCaComponent&) override { return FDepth; }

protected:
    bool GetElevationOutlines(TCaComponent&, double& Length, std::vector<kvld::TElevationOutline>& Outlines) override
    {
        Length = FLength;
        Outlines = FOutlines;
        return !FOutlines.empty();
    }
    double GetWallBarHeight(TCaComponent&, bool& HasBeam) override
    {
        HasBeam = FHasBeam;
        return FHeight;
    }
};

class WallHorzSteelAnalysis : public kvld::test::TSteelCalcScene {
protected:
    void SetUp() override
    {
        TSteelCalcScene::SetUp();
        RegisterWallSteelClasses();
        RegisterWallSteelCalcClasses();
        FWeights->AddProportion("25", "3.85", "3.85", "普通钢筋");
        FWeights->AddProportion("30", "5.55", "5.55", "普通钢筋");
        Set("水平钢筋根数计算方式", "向上取整");
        Set("起始水平分布钢筋距楼面的距离", "50");
    }

    std::vector<TCaWallCompHorzSteel*> Lay(std::string_view Notation)
    {
        FList->Clear();
        FAnalysis.CreateCompSteels(FWall.get(), "水平分布钢筋", TCaWallCompHorzSteel::StaticClassInfo(), FList.get(),
                                   Notation);
        std::vector<TCaWallCompHorzSteel*> bars;
        for (int i = 0; i < FList->GetCount(); ++i)
            bars.push_back(dynamic_cast<TCaWallCompHorzSteel*>(FList->Items(i)));
        return bars;
    }

    std::unique_ptr<TCaComponent> FWall = kvld::MakeObject<TCaComponent>();
    std::unique_ptr<TCaCompSingleSteelList> FList = kvld::MakeObject<TCaCompSingleSteelList>();
    TTestHorzAnalysis FAnalysis;
};

} // namespace

TEST_F(WallHorzSteelAnalysis, ChecksAndNormalisesTheNotation)
{
    kvld::test::ExpectNotationChecks(FAnalysis, {
        {"(2)C25@100", "", "(2)C25@100"},
        {"C25@100[2000]+(1)C30@100", "", "(2)C25@100[2000]+(1)C30@100"},
        {"(2)C27@100", "钢筋直径输入有误，正确的钢筋直径请查看钢筋比重设置表！", ""},
        {"(2)C25@5001", "钢筋间距输入有误，正确的钢筋间距范围为[50,5000]！", ""},
        {"(2)C25@100[50]", "钢筋布置范围输入有误，正确的钢筋布置范围为[100,32000]！", ""},
        {"(51)C25@100", "钢筋排数输入有误，正确的钢筋排数范围为[1,50]之间的整数！", ""},
        {"*(2)C25@100", "钢筋信息格式输入有误，正确格式如(2)C25@100或(1)C25@100+(1)C30@100", ""},
    });
}

TEST_F(WallHorzSteelAnalysis, LaysLevelsUpTheWallOnEachFace)
{
    std::vector<TCaWallCompHorzSteel*> bars = Lay("(2)C25@100");
    ASSERT_EQ(bars.size(), 60u) << "2950 / 100 rounded up, two faces";
    EXPECT_DOUBLE_EQ(FAnalysis.GetBarHeight(), 3000);
    EXPECT_EQ(bars[0]->GetCode(), "水平分布钢筋");
    EXPECT_EQ(bars[0]->GetSteelRadical(), "1");
    EXPECT_EQ(bars[0]->GetSteelJoinType(), "9000");
    EXPECT_EQ(bars[0]->GetPTP(), 1);
    EXPECT_EQ(bars[1]->GetPTP(), 2);
    EXPECT_DOUBLE_EQ(bars[0]->GetOffset(), 50);
    EXPECT_DOUBLE_EQ(bars[2]->GetOffset(), 150);
    EXPECT_DOUBLE_EQ(bars[59]->GetOffset(), 2950) << "the last level is held at the group's length";
    EXPECT_EQ(bars[59]->GetSteelIndex(), 60);

    // The second item starts its faces at 3.
    bars = Lay("(1)C25@100+(1)C30@100");
    ASSERT_EQ(bars.size(), 60u);
    EXPECT_EQ(bars[0]->GetPTP(), 1);
    EXPECT_EQ(bars[30]->GetPTP(), 3);
    EXPECT_EQ(bars[30]->GetSteelDiameter(), "30");

    // A range below the wall height bounds the levels.
    bars = Lay("(1)C25@100[1050]");
    EXPECT_EQ(bars.size(), 10u);
}

TEST_F(WallHorzSteelAnalysis, AlternatingGroupsAndBeamsInTheWall)
{
    // The first group (no spacing) steps by the item's spacing; the second
    // starts half a spacing further and lays one level less.
    std::vector<TCaWallCompHorzSteel*> bars = Lay("(1)C25/(1)C30@200");
    ASSERT_EQ(bars.size(), 29u) << "15 + (2850 / 200 rounded up - 1)";
    EXPECT_DOUBLE_EQ(bars[15]->GetOffset(), 150);
    EXPECT_EQ(bars[15]->GetSteelDiameter(), "30");

    // A beam in the wall keeps the bars clear of its long bars.
    Set("暗梁/边框梁/梁纵筋与墙水平钢筋距离在数值范围内不计算水平钢筋", "150");
    FAnalysis.FHasBeam = true;
    bars = Lay("(1)C25@100");
    EXPECT_EQ(bars.size(), 28u) << "(2950 - 150) / 100";
}

TEST_F(WallHorzSteelAnalysis, NothingForAnotherKindOrComponent)
{
    EXPECT_FALSE(FAnalysis.CreateCompSteels(FWall.get(), "垂直分布钢筋", TCaWallCompHorzSteel::StaticClassInfo(),
                                            FList.get(), "(2)C25@100"));
    FAnalysis.CreateCompSteels(nullptr, "水平分布钢筋", TCaWallCompHorzSteel::StaticClassInfo(), FList.get(),
                               "(2)C25@100");
    FAnalysis.CreateCompSteels(FWall.get(), "水平分布钢筋", TCaWallCompHorzSteel::StaticClassInfo(), FList.get(), "");
    EXPECT_EQ(FList->GetCount(), 0);
}

TEST_F(WallHorzSteelAnalysis, BarsCrossingADoorAreCutIntoPiecesBesideIt)
{
    // A door 1000 wide, 2100 high, 2000 from the wall start.
    FAnalysis.FOutlines = {{{2000, 0}, {3000, 0}, {3000, 2100}, {2000, 2100}}};
    std::vector<TCaWallCompHorzSteel*> bars = Lay("(2)C25@100");
    // Levels 50 to 2050 are cut (21 levels, two faces), 2150 to 2950 stay.
    ASSERT_EQ(bars.size(), 18u + 2 * 42u);
    for (std::size_t i = 0; i < 18; ++i) {
        EXPECT_GT(bars[i]->GetOffset(), 2100);
        EXPECT_EQ(bars[i]->GetBreakKind(), 0);
    }
    // The pieces follow the bars that stay, the last bar cut first.
    TCaWallCompHorzSteel& start = *bars[18];
    TCaWallCompHorzSteel& end = *bars[19];
    EXPECT_EQ(start.GetBreakKind(), 1);
    EXPECT_DOUBLE_EQ(start.GetBarLength(), 2000);
    EXPECT_EQ(end.GetBreakKind(), 2);
    EXPECT_DOUBLE_EQ(end.GetBarLength(), 3000);
    EXPECT_DOUBLE_EQ(start.GetOffset(), 2050);
    EXPECT_EQ(start.GetPTP(), 2) << "the last bar's face";
    EXPECT_EQ(start.GetSteelIndex(), 1);
    EXPECT_EQ(start.GetSteelDiameter(), "25");
    EXPECT_FALSE(start.GetIU());

    // With the U-bar node each piece brings a U bar.
    auto nodes = kvld::MakeObject<TCaNodeSettingList>();
    TCaNodeSettingList::TTexts texts;
    texts[std::size_t(TNodeField::Node)] = "水平钢筋遇洞口或端部无节点构造";
    texts[std::size_t(TNodeField::DispName)] = "水平钢筋遇洞口或端部无节点构造1";
    nodes->AddNode(texts);
    FRules.FNodes = nodes.get();
    bars = Lay("(2)C25@100");
    FRules.FNodes = nullptr;
    ASSERT_EQ(bars.size(), 18u + 4 * 42u);
    EXPECT_TRUE(bars[18]->GetIU());
    EXPECT_EQ(bars[19]->GetBreakKind(), 1);
    EXPECT_TRUE(bars[20]->GetIU());
    EXPECT_EQ(bars[21]->GetBreakKind(), 2);
}

TEST_F(WallHorzSteelAnalysis, TwoOpeningsGiveAPieceBetweenAndACornerLeavesTheBarWhole)
{
    // Two openings out of order along the wall; the crossings are measured in
    // their order along it.
    FAnalysis.FOutlines = {{{4000, 1000}, {5000, 1000}, {5000, 2000}, {4000, 2000}},
                           {{1000, 1000}, {2000, 1000}, {2000, 2000}, {1000, 2000}}};
    std::vector<TCaWallCompHorzSteel*> bars = Lay("(1)C25@100[1250]");
    // Levels 50 to 950 below the openings stay; 1050 and 1150 are cut.
    ASSERT_EQ(bars.size(), 10u + 2 * 3u);
    EXPECT_EQ(bars[10]->GetBreakKind(), 1);
    EXPECT_DOUBLE_EQ(bars[10]->GetBarLength(), 1000);
    EXPECT_EQ(bars[11]->GetBreakKind(), 2);
    EXPECT_DOUBLE_EQ(bars[11]->GetBarLength(), 1000);
    EXPECT_EQ(bars[12]->GetBreakKind(), 3);
    EXPECT_DOUBLE_EQ(bars[12]->GetBarLength(), 2000);

    // A level that meets an outline only at its corner crosses it once.
    FAnalysis.FOutlines = {{{4000, 1050}, {4500, 1600}, {3500, 1600}}};
    bars = Lay("(1)C25@100[1250]");
    ASSERT_EQ(bars.size(), 11u + 2u) << "1050 stays whole, 1150 is cut";
    EXPECT_DOUBLE_EQ(bars[10]->GetOffset(), 1050);
    EXPECT_EQ(bars[10]->GetBreakKind(), 0);
}

TEST_F(WallHorzSteelAnalysis, UBarsAtFreeEndsAndBarsInTheFoundation)
{
    auto nodes = kvld::MakeObject<TCaNodeSettingList>();
    TCaNodeSettingList::TTexts texts;
    texts[std::size_t(TNodeField::Node)] = "水平钢筋遇洞口或端部无节点构造";
    texts[std::size_t(TNodeField::DispName)] = "水平钢筋遇洞口或端部无节点构造1";
    nodes->AddNode(texts);
    FRules.FNodes = nodes.get();
    // Two free ends: one U bar per level and end at the last group.
    FAnalysis.FFreeEnds = 2;
    std::vector<TCaWallCompHorzSteel*> bars = Lay("(2)C25@100");
    const auto uBars = [&] {
        return std::count_if(bars.begin(), bars.end(), [](TCaWallCompHorzSteel* Bar) { return Bar->GetIU(); });
    };
    EXPECT_EQ(bars.size(), 60u + 60u);
    EXPECT_EQ(uBars(), 60);
    // One row in all: no U bars.
    bars = Lay("(1)C25@100");
    EXPECT_EQ(uBars(), 0);
    FRules.FNodes = nullptr;
    bars = Lay("(2)C25@100");
    EXPECT_EQ(uBars(), 0) << "another node";

    // A raft 500 thick, cover 40, under the wall: the left face by spacing,
    // the right face by count.
    FAnalysis.FFreeEnds = 0;
    FAnalysis.FDepth = 460;
    Set("墙在基础锚固区内左侧水平分布钢筋排数", "间距200");
    Set("墙在基础锚固区内右侧水平分布钢筋排数", "2");
    bars = Lay("(2)C25@100");
    ASSERT_EQ(bars.size(), 60u + 3u + 2u);
    EXPECT_EQ(bars[60]->GetCode(), "墙在基础左侧水平筋") << "2.3 rounded up";
    EXPECT_EQ(bars[60]->GetPTP(), 1);
    EXPECT_DOUBLE_EQ(bars[60]->GetOffset(), 0);
    EXPECT_EQ(bars[63]->GetCode(), "墙在基础右侧水平筋");
    EXPECT_EQ(bars[63]->GetPTP(), 2);
    EXPECT_EQ(bars[63]->GetSteelDiameter(), "25");
    EXPECT_EQ(bars[64]->GetSteelIndex(), 65);
}
