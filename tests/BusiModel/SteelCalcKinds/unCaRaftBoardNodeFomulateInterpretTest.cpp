// The raft node interpreter: the line of the node formula a node key reads,
// the formula and picture number it gives a raft bar, and the node key that
// stays when the rules or the project name no node.
#include "BusiModel/SteelCalcKinds/unCaRaftBoardNodeFomulateInterpret.h"

#include "BusiModel/Steel/unCaRaftBoardCompSteel.h"
#include "BusiModel/SteelCalc/NodeScene.h"
#include "BusiModel/Foundation/unCaUndoRedoObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

constexpr const char* kTopStepNode = "梁板式筏形基础顶部高差节点单筋节点";
constexpr const char* kTopStepKey = "梁板式筏形基础顶部高差节点";
constexpr const char* kLines = "纵筋=[单筋!laE]{1001}\n纵筋-高跨=[单筋!la]+[单筋!h]{2001}\n"
                               "纵筋-高跨-直锚=[单筋!la]{3001}";

class RaftNode : public ::testing::Test {
protected:
    // The rule of raft bars leading the key to the setting "筏板节点-" + Key.
    void Node(const char* Key, const char* Formula, bool AddSetting = true)
    {
        const std::string setting = std::string("筏板节点-") + Key;
        FNodes.AddNodeTypeRule("筏板钢筋", Key, (std::string(kTopStepNode) + "!" + setting).c_str());
        if (AddSetting)
            FNodes.AddSetting(setting.c_str(), "节点2", Formula, "否", "是", "1021");
    }
    std::string Run(const char* Key, const char* NodeName = kTopStepNode)
    {
        return kvld::test::TNodeScene::Run(NodeName, *FBar, Key, "端点长度");
    }

    kvld::test::TNodeScene FNodes;
    std::unique_ptr<TCaRaftBoardCompBottomSteel> FBar = kvld::MakeObject<TCaRaftBoardCompBottomSteel>();
};

} // namespace

TEST(RaftNodeCase, TheNodeKeyChoosesTheLine)
{
    EXPECT_EQ(TCaRaftBoardNodeFomulateInterpret::GetCaseKey("梁板式筏形基础顶部高差节点"), "纵筋-高跨-直锚");
    EXPECT_EQ(TCaRaftBoardNodeFomulateInterpret::GetCaseKey("平板式筏形基础顶部高差节点"), "纵筋-高跨");
    EXPECT_EQ(TCaRaftBoardNodeFomulateInterpret::GetCaseKey("筏形基础底部高差节点"), "纵筋-高跨");
    EXPECT_EQ(TCaRaftBoardNodeFomulateInterpret::GetCaseKey("筏形基础端部外伸上部钢筋构造"), "纵筋");
    EXPECT_EQ(TCaRaftBoardNodeFomulateInterpret::GetCaseKey(""), "纵筋");
    // The low side of a step reads its own line; other nodes have no sides.
    for (const char* step : {"梁板式筏形基础顶部高差节点", "平板式筏形基础顶部高差节点", "筏形基础底部高差节点"})
        EXPECT_EQ(TCaRaftBoardNodeFomulateInterpret::GetCaseKey(step, false), "纵筋-低跨") << step;
    EXPECT_EQ(TCaRaftBoardNodeFomulateInterpret::GetCaseKey("筏形基础钢筋锚入相邻筏板构造", false), "纵筋");
}

TEST_F(RaftNode, EveryRaftNodeNameReachesTheInterpreter)
{
    for (const char* name : {"筏形基础端部外伸上部钢筋构造单筋节点", "筏形基础底部高差节点单筋节点",
                             "筏形基础钢筋遇承台/独基/承台梁/基础联系梁/条基构造单筋节点"}) {
        auto* interpreter = GetNodeInterpretFactory().CreateByNodeName(name);
        ASSERT_NE(interpreter, nullptr) << name;
        EXPECT_STREQ(interpreter->ClassName(), "TCaRaftBoardNodeFomulateInterpret");
    }
}

TEST_F(RaftNode, TheLineOfTheKeyGivesFormulaAndPicture)
{
    Node(kTopStepKey, kLines);
    Node("平板式筏形基础顶部高差节点", kLines);
    Node("筏形基础端部外伸下部钢筋构造", kLines);
    const struct {
        const char* Key;
        const char* Formula;
        const char* Picture;
    } cases[] = {
        {kTopStepKey, "[单筋!la]", "3001"},
        {"平板式筏形基础顶部高差节点", "[单筋!la]+[单筋!h]", "2001"},
        {"筏形基础端部外伸下部钢筋构造", "[单筋!laE]", "1001"},
    };
    for (const auto& c : cases) {
        FBar->SetSteelPicNum("0001");
        EXPECT_EQ(Run(c.Key), c.Formula) << c.Key;
        EXPECT_EQ(FBar->GetSteelPicNum(), c.Picture) << c.Key;
    }
    auto* raft = dynamic_cast<TCaRaftBoardNodeFomulateInterpret*>(
        GetNodeInterpretFactory().CreateByNodeName(kTopStepNode));
    ASSERT_NE(raft, nullptr);
    EXPECT_EQ(raft->GetNodeDispName(), "节点2");
    EXPECT_EQ(raft->GetSteel(), nullptr);
}

TEST_F(RaftNode, ASettingWithoutALineOfTheKeyIsReadWhole)
{
    Node(kTopStepKey, "[单筋!la]+15*[单筋!d]{1002}");
    EXPECT_EQ(Run(kTopStepKey), "[单筋!la]+15*[单筋!d]");
    EXPECT_EQ(FBar->GetSteelPicNum(), "1002");
}

TEST_F(RaftNode, WithoutBracesTheNodePictureStandsIn)
{
    Node(kTopStepKey, "[单筋!la]");
    FBar->SetSteelPicNum("0001");
    EXPECT_EQ(Run(kTopStepKey), "");
    EXPECT_EQ(FBar->GetSteelPicNum(), "True!1021");
}

TEST_F(RaftNode, TheKeyStaysWhenNoNodeIsNamed)
{
    // No rule for the key; a rule naming a setting the project lacks.
    Node("筏形基础底部高差节点", kLines, false);
    FBar->SetSteelPicNum("0001");
    EXPECT_EQ(Run(kTopStepKey), kTopStepKey);
    EXPECT_EQ(Run("筏形基础底部高差节点"), "筏形基础底部高差节点");
    // The node service knows no such setting either: the bar keeps its picture.
    EXPECT_EQ(FBar->GetSteelPicNum(), "0001");
}
