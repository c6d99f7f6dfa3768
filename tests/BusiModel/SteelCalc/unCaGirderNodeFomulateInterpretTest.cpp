// The beam node interpreter: which line of the project's node setting a beam
// bar takes at an end support, a roof or non-frame end and a middle support
// where the beam steps, and the picture number it leaves on the bar.
#include "BusiModel/SteelCalc/unCaGirderNodeFomulateInterpret.h"

#include "BusiModel/Steel/GirderScene.h"
#include "BusiModel/Steel/unCaGirderCompBearingSteel.h"
#include "BusiModel/SteelCalc/NodeScene.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// A bar kind with anchorage lengths of its own.
template <class TBar> class TAnchored : public TBar {
public:
    bool GetVariableValue(std::string_view Name, double& Value, std::string& Unit) override
    {
        for (const auto& [name, value] : {std::pair("la", FLa), std::pair("laE", FLaE), std::pair("labE", FLabE)}) {
            if (kvld::SameText(Name, name)) {
                Value = value;
                return true;
            }
        }
        return TBar::GetVariableValue(Name, Value, Unit);
    }
    double FLa = 500;
    double FLaE = 600;
    double FLabE = 550;
};

using TTopBar = TAnchored<TCaGirderCompTopSteel>;
using TBottomBar = TAnchored<TCaGirderCompBottomSteel>;

constexpr const char* kFrameNode = "楼层框架梁单筋节点";
constexpr const char* kColumnEnd = "楼层框架梁端节点以柱为支座";
constexpr const char* kRoofEnd = "屋面框架梁端节点以柱为支座";
constexpr const char* kTopStep = "楼层梁中间节点顶标高不同时";
constexpr const char* kNonFrameBottomStep = "直形非框架梁中间节点底标高不同时";

class GirderNode : public kvld::test::GirderScene {
protected:
    void SetUp() override
    {
        GirderScene::SetUp();
        FNodes.emplace();
        SetSpans({6000, 6000});
        // Pillars 400 wide along the beam at every support.
        FColumn = kvld::MakeObject<TCaComponent>();
        FGirder->FStartSupport = FGirder->FEndSupport = FGirder->FDrawnSupport = FColumn.get();
        FGirder->FDrawnWidth = 400;
    }
    void TearDown() override
    {
        FNodes.reset();
        FGirder.reset();
        FColumn.reset();
        GirderScene::TearDown();
    }

    // A bar of the class over span 1 with its code, of the frame beam.
    template <class TBar> TBar& Bar(const char* Code)
    {
        auto& bar = AddBar<TBar>("1", "1");
        bar.SetCode(Code);
        bar.SetCompSubClass("框架梁");
        return bar;
    }
    // The rules send the key of frame beams to the setting of that name.
    void Rule(const char* Key, const char* Setting)
    {
        FNodes->AddRule("梁筋", "梁", "框架梁", Key, (std::string(kFrameNode) + "!" + Setting).c_str());
    }
    std::string Run(TCaBaseCompSteel& Bar, const char* Key, const char* Part = "左部长")
    {
        return kvld::test::TNodeScene::Run(kFrameNode, Bar, Key, Part);
    }

    std::optional<kvld::test::TNodeScene> FNodes;
    std::unique_ptr<TCaComponent> FColumn;
};

} // namespace

TEST_F(GirderNode, KeysOutsideTheGroupsComeBackAndUnruledKeysGiveNothing)
{
    auto& bar = Bar<TTopBar>("面筋");
    EXPECT_EQ(Run(bar, "梁端其它"), "梁端其它");
    // A key of a group that the rules send nowhere.
    EXPECT_EQ(Run(bar, kColumnEnd), "");
    EXPECT_EQ(Run(bar, kRoofEnd), "");
    EXPECT_EQ(Run(bar, kTopStep), "");
    // All 23 beam node names share the one instance.
    EXPECT_EQ(GetNodeInterpretFactory().CreateByNodeName("悬挑梁节点单筋节点"),
              GetNodeInterpretFactory().CreateByNodeName(kFrameNode));
}

TEST_F(GirderNode, EndNodeBareAnchorageIsBentWhereTheSupportIsTooNarrow)
{
    Rule(kColumnEnd, "端支座A");
    FNodes->AddSetting("端支座A", "节点1", "上部纵筋=[单筋!laE]{0000}");
    auto& bar = Bar<TTopBar>("面筋");
    // Support 400 - 20 is less than laE 600.
    EXPECT_EQ(Run(bar, kColumnEnd), "[单筋!laE]");
    EXPECT_EQ(bar.GetSteelPicNum(), "1000");
    FGirder->FDrawnWidth = 700;
    EXPECT_EQ(Run(bar, kColumnEnd), "[单筋!laE]");
    EXPECT_EQ(bar.GetSteelPicNum(), "0000");
    EXPECT_EQ(bar.GetSteelAnchorCount(), 0);
}

TEST_F(GirderNode, EndNodeLineByAnchorageWithExtraAnchorAndPictureFallback)
{
    Rule(kColumnEnd, "端支座B");
    FNodes->AddSetting("端支座B", "节点5", "纵筋-直=0.4*[单筋!labE]+15*d{1001}\n纵筋-弯=hc-c+15*d{}\n", "是", "是",
                       "1021");
    auto& bar = Bar<TTopBar>("面筋");
    // Support 400: bent; the bent line carries no picture, so the node's.
    EXPECT_EQ(Run(bar, kColumnEnd), "hc-c+15*d");
    EXPECT_EQ(bar.GetSteelPicNum(), "True!1021");
    EXPECT_EQ(bar.GetSteelAnchorCount(), 1);
    // A wide support holds it straight.
    FGirder->FDrawnWidth = 1200;
    bar.SetSteelPicNum("");
    EXPECT_EQ(Run(bar, kColumnEnd), "0.4*[单筋!labE]+15*d");
    EXPECT_EQ(bar.GetSteelPicNum(), "1001");
    EXPECT_EQ(bar.GetSteelAnchorCount(), 2);
}

TEST_F(GirderNode, EndNodeAtABeamSupportTakesTheRoleLine)
{
    Rule("楼层框架梁端节点以梁为支座", "梁支座");
    FNodes->AddSetting("梁支座", "节点4", "上部纵筋=la{2001}\r\n下部纵筋=12*d{2002}");
    auto& top = Bar<TCaGirderCompBearingSteel>("负筋");
    auto& bottom = Bar<TBottomBar>("底筋");
    EXPECT_EQ(Run(top, "楼层框架梁端节点以梁为支座"), "la");
    EXPECT_EQ(top.GetSteelPicNum(), "2001");
    EXPECT_EQ(Run(bottom, "楼层框架梁端节点以梁为支座"), "12*d");
    EXPECT_EQ(bottom.GetSteelPicNum(), "2002");
}

TEST_F(GirderNode, RoofNodeTopBarsByShareAndAnchorage)
{
    Rule(kRoofEnd, "屋面端");
    FNodes->AddSetting("屋面端", "顶层节点5-1",
                       "上部纵筋-超半=A{3001}\n上部纵筋-半=B{3002}\n下部纵筋-直=C{3003}\n下部纵筋-弯=D{3004}", "否",
                       "是");
    auto& top = Bar<TTopBar>("面筋");
    const struct {
        int FRowGroup;
        const char* FFormula;
    } byGroup[] = {{1, "A"}, {2, "B"}, {3, "A"}};
    for (const auto& c : byGroup) {
        top.SetRowGroupNo(c.FRowGroup);
        EXPECT_EQ(Run(top, kRoofEnd), c.FFormula) << c.FRowGroup;
    }
    // A first-row bar of a beam with a cantilever end goes by its half flag.
    FGirder->FSpans[0].FKind = 2;
    top.SetRowGroupNo(1);
    EXPECT_EQ(Run(top, kRoofEnd), "B");
    top.SetOverHalf(true);
    EXPECT_EQ(Run(top, kRoofEnd), "A");
    EXPECT_EQ(top.GetSteelAnchorCount(), 0);
    FGirder->FSpans[0].FKind = 0;

    // Bottom bars by anchorage once the setting tells it; the variant adds an anchor.
    FNodes->GetNodeSettingList()->FindByNode("屋面端")->Set<TNodeField::IsAnchor>("是");
    auto& bottom = Bar<TBottomBar>("底筋");
    EXPECT_EQ(Run(bottom, kRoofEnd), "D");
    EXPECT_EQ(bottom.GetSteelPicNum(), "3004");
    EXPECT_EQ(bottom.GetSteelAnchorCount(), 1);
    // The anchored line replaces the share's: no top line is anchored here.
    EXPECT_EQ(Run(top, kRoofEnd), "");
}

TEST_F(GirderNode, RoofNodeWithoutSettingGivesNothing)
{
    Rule(kRoofEnd, "没有的设置");
    auto& top = Bar<TTopBar>("面筋");
    EXPECT_EQ(Run(top, kRoofEnd), "");
    EXPECT_EQ(top.GetSteelPicNum(), "");
}

TEST_F(GirderNode, MiddleNodeCaseWordsBySectionAndAnchorage)
{
    Rule(kTopStep, "中间顶");
    FNodes->AddSetting("中间顶", "中间4-1节点",
                       "面筋-截面小=S{4001}\n面筋-截面大-直=BS{4002}\n面筋-截面大-弯=BB{4003}\n底筋=U{4004}");
    auto& top = Bar<TTopBar>("面筋");
    const struct {
        std::uint8_t FTypes;
        const char* FPart;
        const char* FFormula;
    } cases[] = {
        {0, "左部长", "S"},      // no step marked: the smaller section
        {0b0001, "左部长", "BB"}, // start big, support 400 too narrow: bent
        {0b0011, "左部长", "S"},  // small marked first
        {0b0100, "右部长", "BB"},
        {0b0100, "左部长", "S"},
    };
    for (const auto& c : cases) {
        top.SetEndSectionChanges(c.FTypes);
        EXPECT_EQ(Run(top, kTopStep, c.FPart), c.FFormula) << int(c.FTypes) << c.FPart;
    }
    FGirder->FDrawnWidth = 1200;
    top.SetEndSectionChanges(0b0001);
    EXPECT_EQ(Run(top, kTopStep), "BS");
    EXPECT_EQ(top.GetSteelPicNum(), "4002");
    EXPECT_EQ(Run(Bar<TBottomBar>("底筋"), kTopStep), "U");
}

TEST_F(GirderNode, MiddleNodeOfNonFrameBeamsByTorsionBarsAndMissingLines)
{
    Rule(kNonFrameBottomStep, "非框架底");
    FNodes->AddSetting("非框架底", "直形非框架梁中间节点1-1", "底筋-无抗扭筋=N{5001}\n底筋-有抗扭筋-截面小=T{5002}",
                       "否", "否", "5000");
    auto& bottom = Bar<TBottomBar>("底筋");
    FGirder->FTorsion = false;
    EXPECT_EQ(Run(bottom, kNonFrameBottomStep), "N");
    FGirder->FTorsion = true;
    EXPECT_EQ(Run(bottom, kNonFrameBottomStep), "T");
    // A case word that no line names: no formula, the node's picture.
    bottom.SetEndSectionChanges(0b0001);
    bottom.SetSteelPicNum("");
    EXPECT_EQ(Run(bottom, kNonFrameBottomStep), "");
    EXPECT_EQ(bottom.GetSteelPicNum(), "False!5000");
}
