// The coupling- and hidden-beam node interpreter: the straight or bent line a
// long bar takes by whether its support holds the anchorage, the top-floor
// hidden beam's lines by the bar's position, a whole formula without
// anchorage lines, and what stays when the rules or the project name no node.
#include "BusiModel/SteelCalc/unCaLAGiderNodeFormulaInterpret.h"

#include "BusiModel/Steel/FakeGirderEndPoint.h"
#include "BusiModel/SteelCalc/HoopBeamScene.h"
#include "BusiModel/SteelCalc/NodeScene.h"
#include "BusiModel/SteelCalc/unCaLGirderCompSteel.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "support/ProgramSeparator.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// A long bar of the class with its own laE and the support widths its test
// end points give.
template <class TBar> class TProbedBar : public kvld::test::TPointedBar<TBar> {
public:
    bool GetVariableValue(std::string_view Name, double& Value, std::string& Unit) override
    {
        if (kvld::SameText(Name, "laE")) {
            Value = FLaE;
            Unit = "mm";
            return true;
        }
        return kvld::test::TPointedBar<TBar>::GetVariableValue(Name, Value, Unit);
    }
    double FLaE = 500;
};

constexpr const char* kCornerNode = "拐角连梁内侧钢筋单筋节点";
constexpr const char* kCornerType = "拐角连梁内侧钢筋节点";
constexpr const char* kFloorNode = "楼层暗梁/边框梁端部锚固单筋节点";
constexpr const char* kFloorType = "楼层暗梁/边框梁端部锚固节点";
constexpr const char* kTopNode = "顶层暗梁/边框梁端部锚固单筋节点";
constexpr const char* kTopType = "顶层暗梁/边框梁端部锚固节点";
constexpr const char* kAnchorLines = "直锚=[单筋!左支座宽]-20{1101}\r\n弯锚=[单筋!左支座宽]+15*d{1102}";

class LAGiderNode : public kvld::test::HoopBeamScene {
protected:
    void SetUp() override
    {
        HoopBeamScene::SetUp();
        FNodes.emplace();
    }
    void TearDown() override
    {
        FNodes.reset();
        UnregisterBeamBarItemClasses();
        HoopBeamScene::TearDown();
    }
    // A long bar of the class on a beam of the kind, 600 wide supports at both ends.
    template <class TBar> TProbedBar<TBar>& Bar(const char* Category, const char* SubClass)
    {
        SetUpBeam(Category, SubClass);
        FBeam->FValues["保护层"] = 20;
        auto& bar = AddBar<TProbedBar<TBar>>("1", "1");
        bar.FStart.FSupportWidth = 600;
        bar.FEnd.FSupportWidth = 600;
        return bar;
    }
    // The rules send the node type of the beam kind to the setting.
    void Rule(TCaBaseCompSteel& Bar, const char* NodeName, const char* NodeType, const char* Setting,
              const char* Picture = "")
    {
        FNodes->AddRule(Bar.GetSteelTypeChs().c_str(), "梁", Bar.GetCompSubClass().c_str(), NodeType,
                        (std::string(NodeName) + "!" + Setting).c_str(), Picture);
    }

    std::optional<kvld::test::TNodeScene> FNodes;
    kvld::test::TProgramSeparator FSeparator;
};

} // namespace

TEST_F(LAGiderNode, TheSupportThatHoldsTheAnchorageChoosesTheStraightLine)
{
    // Coupling beam: 600 − 20 − max(500, 600) = −20, bent.
    auto& coupling = Bar<TCaLGirderCompTopLongSteel>("梁", "连梁");
    Rule(coupling, kCornerNode, kCornerType, "拐角连梁1");
    FNodes->AddSetting("拐角连梁1", "节点1", kAnchorLines);
    EXPECT_EQ(kvld::test::TNodeScene::Run(kCornerNode, coupling, kCornerType, "左侧"), "[单筋!左支座宽]+15*d");
    EXPECT_EQ(coupling.GetSteelPicNum(), "1102");
    // A wider right support holds 600: a right-end call probes that side.
    coupling.FEnd.FSupportWidth = 700;
    EXPECT_EQ(kvld::test::TNodeScene::Run(kCornerNode, coupling, kCornerType, "右侧"), "[单筋!左支座宽]-20");
    EXPECT_EQ(coupling.GetSteelPicNum(), "1101");
    EXPECT_EQ(TCaLAGiderNodeFormulaInterpret::AnchorageChoice(coupling, kCornerType, "左侧"), "弯锚");
}

TEST_F(LAGiderNode, AHiddenBeamHoldsLaEAlone)
{
    // 600 − 20 − 500 = 80, straight; a support of 500 is too narrow.
    auto& hidden = Bar<TCaAGirderCompTopLongSteel>("墙", "暗梁");
    Rule(hidden, kFloorNode, kFloorType, "楼层暗梁1");
    FNodes->AddSetting("楼层暗梁1", "节点1", kAnchorLines);
    EXPECT_EQ(kvld::test::TNodeScene::Run(kFloorNode, hidden, kFloorType, "左侧"), "[单筋!左支座宽]-20");
    hidden.FStart.FSupportWidth = 500;
    EXPECT_EQ(kvld::test::TNodeScene::Run(kFloorNode, hidden, kFloorType, "左侧"), "[单筋!左支座宽]+15*d");
}

TEST_F(LAGiderNode, TopFloorHiddenBeamLinesFollowTheBarsPosition)
{
    const char* lines = "上部纵筋=[单筋!左支座宽]+12*d{1201}\r\n下部纵筋-直锚=[单筋!laE]{1202}\r\n"
                        "下部纵筋-弯锚=[单筋!左支座宽]+15*d{1203}";
    auto& top = Bar<TCaAGirderCompTopLongSteel>("墙", "暗梁");
    Rule(top, kTopNode, kTopType, "顶层暗梁1");
    FNodes->AddSetting("顶层暗梁1", "节点1", lines);
    // The top bar takes its line also where the support is too narrow.
    top.FStart.FSupportWidth = 300;
    EXPECT_EQ(kvld::test::TNodeScene::Run(kTopNode, top, kTopType, "左侧"), "[单筋!左支座宽]+12*d");
    EXPECT_EQ(top.GetSteelPicNum(), "1201");

    auto& bottom = AddBar<TProbedBar<TCaAGirderCompBottomLongSteel>>("1", "1");
    bottom.FStart.FSupportWidth = 600;
    EXPECT_EQ(kvld::test::TNodeScene::Run(kTopNode, bottom, kTopType, "左侧"), "[单筋!laE]");
    bottom.FStart.FSupportWidth = 300;
    EXPECT_EQ(kvld::test::TNodeScene::Run(kTopNode, bottom, kTopType, "左侧"), "[单筋!左支座宽]+15*d");
    EXPECT_EQ(bottom.GetSteelPicNum(), "1203");

    // Any other bar takes no key: the whole formula, before its first brace.
    auto& all = AddBar<TProbedBar<TCaAGirderCompAllLongSteel>>("1", "1");
    EXPECT_EQ(kvld::test::TNodeScene::Run(kTopNode, all, kTopType, "左侧"), "上部纵筋=[单筋!左支座宽]+12*d");
    EXPECT_EQ(all.GetSteelPicNum(), "1201");
}

TEST_F(LAGiderNode, WholeFormulasMissingLinesAndMissingNodes)
{
    auto& bar = Bar<TCaLGirderCompBottomLongSteel>("梁", "连梁");
    const char* openingNode = "端部洞口连梁锚固单筋节点";
    const char* openingType = "端部洞口连梁锚固节点";
    // A formula without anchorage lines is used whole.
    Rule(bar, openingNode, openingType, "洞口连梁1");
    FNodes->AddSetting("洞口连梁1", "节点1", "[单筋!左支座宽]+[单筋!laE]{1301}");
    EXPECT_EQ(kvld::test::TNodeScene::Run(openingNode, bar, openingType, "左侧"), "[单筋!左支座宽]+[单筋!laE]");
    EXPECT_EQ(bar.GetSteelPicNum(), "1301");

    // A chosen line without a brace: empty formula, the node's picture.
    auto& other = Bar<TCaLGirderCompTopLongSteel>("梁", "连梁");
    Rule(other, kCornerNode, kCornerType, "拐角连梁2");
    FNodes->AddSetting("拐角连梁2", "节点2", "直锚=[单筋!laE]{1401}\r\n弯锚=[单筋!laE]+15*d", "否", "是", "1402");
    EXPECT_EQ(kvld::test::TNodeScene::Run(kCornerNode, other, kCornerType, "左侧"), "");
    EXPECT_EQ(other.GetSteelPicNum(), "True!1402");
}

TEST_F(LAGiderNode, NoRuleOrNoSettingLeavesTheNodeType)
{
    auto& bar = Bar<TCaLGirderCompTopLongSteel>("梁", "连梁");
    // No rule for the node type: the node type stays.
    EXPECT_EQ(kvld::test::TNodeScene::Run(kFloorNode, bar, kFloorType, "左侧"), kFloorType);
    // A rule naming a setting the project lacks: the node type stays.
    Rule(bar, kCornerNode, kCornerType, "无此节点", "");
    EXPECT_EQ(kvld::test::TNodeScene::Run(kCornerNode, bar, kCornerType, "左侧"), kCornerType);
    // All four names share one instance.
    EXPECT_EQ(GetNodeInterpretFactory().CreateByNodeName(kCornerNode),
              GetNodeInterpretFactory().CreateByNodeName(kTopNode));
}
