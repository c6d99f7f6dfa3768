// The node formula rules: the conditions each kind of lookup tests, the
// picture number the rule leaves on the bar and the answers it keeps.
#include "BusiModel/Steel/unCaSteelNodeFormulaRuleList.h"

#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Rules/unCaResvLenRuleBranch.h"
#include "BusiModel/Steel/unCaGirderCompSteel.h"
#include "BusiModel/Steel/unCaJCLCompSteel.h"
#include "GirderScene.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class NodeFormulaRules : public kvld::test::GirderScene {
protected:
    // The leaf of the rule of the steel type for the kind condition and node type.
    void AddLeaf(const char* SteelType, const char* Name, const char* Value, const char* NodeType,
                 const char* Text, const char* Picture)
    {
        TRule* rule = FList.FindRuleByCode(SteelType);
        if (!rule)
            rule = FList.AddRule(SteelType, "");
        auto* leaf =
            static_cast<TCaResvLenRuleBranch*>(rule->AddBranch(Name, Value)->AddBranch("节点类型", NodeType));
        leaf->SetValue(Text);
        leaf->SetAdditiveValue(Picture);
    }

    TCaSteelNodeFormulaRuleList FList;
};

} // namespace

TEST_F(NodeFormulaRules, BeamLookupTestsTheBarsSubClassAndSetsThePictureAlsoFromTheCache)
{
    AddLeaf("梁筋", "梁", "框架梁", "端节点", "楼层框架梁单筋节点!端支座", "1000");
    AddLeaf("梁筋", "梁", "框架梁", "无图", "楼层框架梁单筋节点!无图", "");
    auto& bar = AddBar<TCaGirderCompTopSteel>("1", "1");
    bar.SetCompSubClass("框架梁");
    std::string formula = "old";
    EXPECT_TRUE(FList.GetBeamNodeFormula(bar, "端节点", formula));
    EXPECT_EQ(formula, "楼层框架梁单筋节点!端支座");
    EXPECT_EQ(bar.GetSteelPicNum(), "1000");

    // The cached answer gives the picture again, even with the rule gone.
    FList.Clear();
    bar.SetSteelPicNum("x");
    formula.clear();
    EXPECT_TRUE(FList.GetBeamNodeFormula(bar, "端节点", formula));
    EXPECT_EQ(formula, "楼层框架梁单筋节点!端支座");
    EXPECT_EQ(bar.GetSteelPicNum(), "1000");

    // No answer: the formula stays, the picture becomes empty.
    formula = "old";
    EXPECT_FALSE(FList.GetBeamNodeFormula(bar, "其它节点", formula));
    EXPECT_EQ(formula, "old");
    EXPECT_EQ(bar.GetSteelPicNum(), "");
}

TEST_F(NodeFormulaRules, FoundationBeamAndPillarLookupsAskTheComponent)
{
    AddLeaf("基础梁筋", "梁", "基础主梁", "端部", "基础主梁端部外伸构造单筋节点!主梁", "");
    AddLeaf("基础梁筋", "梁", "基础次梁", "端部", "基础次梁端部外伸构造单筋节点!次梁", "");
    FGirder->SetCompSubClass("基础梁");
    auto& bar = AddBar<TCaJCLCompBearingSteel>("1", "1");
    std::string formula;
    // Without the parameter "类别" a main foundation beam.
    EXPECT_TRUE(FList.GetFoundationBeamNodeFormula(bar, "端部", formula));
    EXPECT_EQ(formula, "基础主梁端部外伸构造单筋节点!主梁");
    FGirder->GetParamList()->AddParam("类别", "类别", etEditBox, pitInput, ptText, "其它", false, "基础次梁");
    EXPECT_TRUE(FList.GetFoundationBeamNodeFormula(bar, "端部", formula));
    EXPECT_EQ(formula, "基础次梁端部外伸构造单筋节点!次梁");

    // Bars without a component are tested with no condition at all.
    AddLeaf("纵筋", "柱", "砼柱", "顶层中柱", "顶层中柱单筋节点!中柱", "");
    auto loose = kvld::MakeObject<TCaJCLCompBearingSteel>();
    formula.clear();
    EXPECT_FALSE(FList.GetFoundationBeamNodeFormula(*loose, "端部", formula));
    EXPECT_FALSE(FList.GetPillarNodeFormula(*loose, "顶层中柱", formula));
    EXPECT_EQ(formula, "");
}
