// The node formula rules: the conditions each kind of lookup tests, the
// picture number the rule leaves on the bar and the answers it keeps; the
// decision walk with its fallback branch, answers remembered per steel type,
// and a rule file reloaded or missing.
#include "BusiModel/Steel/unCaSteelNodeFormulaRuleList.h"

#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Rules/unCaResvLenRuleBranch.h"
#include "BusiModel/Steel/unCaGirderCompSteel.h"
#include "BusiModel/Steel/unCaJCLCompSteel.h"
#include "GirderScene.h"
#include "support/TempFolder.h"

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

namespace {

// A bar of a given steel type and component sub-class.
class TTypedBar : public TCaBaseCompSteel {
public:
    std::string GetSteelTypeChs() const override { return FType; }
    const char* FType = "上部通长筋";
};

std::unique_ptr<TTypedBar> Bar(const char* Type, const char* SubClass)
{
    auto bar = kvld::MakeObject<TTypedBar>();
    bar->FType = Type;
    bar->SetCompSubClass(SubClass);
    bar->SetSteelPicNum("stale");
    return bar;
}

// A beam rule of Code: "框架梁" and the fallback, each testing the node type
// "端支座"; the fallback's leaf gives no picture number.
std::string BeamRule(const char* Code, const char* Direct, const char* Fallback)
{
    return std::string("<RULE CODE=\"") + Code + "\" NAME=\"" + Code + "\" LX=\"0\"><DECIDE CONDNAME=\"梁\">"
        + "<CONDVAL VAL=\"框架梁\" DISP=\"框架梁\"><DECIDE CONDNAME=\"节点类型\"><CONDVAL VAL=\"端支座\" DISP=\"\">"
        + "<DECIDE CONDNAME=\"\" DEFARATE=\"\" ADDVAL=\"1021\">" + Direct + "</DECIDE></CONDVAL></DECIDE></CONDVAL>"
        + "<CONDVAL VAL=\"ELSECONDVAL\" DISP=\"其它\"><DECIDE CONDNAME=\"节点类型\"><CONDVAL VAL=\"端支座\" DISP=\"\">"
        + "<DECIDE CONDNAME=\"\" DEFARATE=\"\">" + Fallback + "</DECIDE></CONDVAL></DECIDE></CONDVAL>"
        + "</DECIDE></RULE>";
}

std::string RuleFile(const std::string& Rules)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<STEELFORMULARULELIST>" + Rules + "</STEELFORMULARULELIST>";
}

struct NodeFormulaRuleFile : ::testing::Test {
    void Load(const std::string& Rules)
    {
        ASSERT_EQ(FList.LoadFromFile(FFolder.Write("钢筋节点公式规则.rul", RuleFile(Rules))), 0);
    }
    std::string Beam(TCaBaseCompSteel& Steel, const char* NodeType = "端支座")
    {
        std::string formula = "unset";
        FList.GetBeamNodeFormula(Steel, NodeType, formula);
        return formula;
    }

    kvld::test::TTempFolder FFolder;
    TCaSteelNodeFormulaRuleList FList;
};

} // namespace

TEST_F(NodeFormulaRuleFile, TheFallbackBranchTakesWhatNoOtherBranchOfItsLevelMatches)
{
    Load(BeamRule("上部通长筋", "楼层框架梁单筋节点!直锚", "非框架梁单筋节点!弯锚"));
    struct TCase {
        const char* FSubClass;
        const char* FNodeType;
        const char* FFormula;
        const char* FPicture;
    };
    for (const TCase& c : {TCase{"框架梁", "端支座", "楼层框架梁单筋节点!直锚", "1021"},
                           TCase{"非框架梁", "端支座", "非框架梁单筋节点!弯锚", ""},
                           // No branch of the node type level matches and it has no fallback.
                           TCase{"框架梁", "中间支座", "unset", ""}}) {
        for (int ask = 0; ask < 2; ++ask) { // the second answer comes from the cache
            const auto bar = Bar("上部通长筋", c.FSubClass);
            EXPECT_EQ(Beam(*bar, c.FNodeType), c.FFormula) << c.FSubClass << c.FNodeType << ask;
            EXPECT_EQ(bar->GetSteelPicNum(), c.FPicture) << c.FSubClass << c.FNodeType << ask;
        }
    }
}

TEST_F(NodeFormulaRuleFile, TwoSteelTypesAskedWithTheSameValuesKeepTheirOwnAnswers)
{
    Load(BeamRule("上部通长筋", "上部节点!A", "上部节点!B") + BeamRule("下部通长筋", "下部节点!A", "下部节点!B"));
    const auto top = Bar("上部通长筋", "框架梁");
    const auto bottom = Bar("下部通长筋", "框架梁");
    EXPECT_EQ(Beam(*top), "上部节点!A");
    EXPECT_EQ(Beam(*bottom), "下部节点!A");
    EXPECT_EQ(Beam(*top), "上部节点!A");
}

TEST_F(NodeFormulaRuleFile, ReloadingTheRulesForgetsTheFormerAnswers)
{
    Load(BeamRule("上部通长筋", "旧节点!A", "旧节点!B"));
    const auto bar = Bar("上部通长筋", "框架梁");
    EXPECT_EQ(Beam(*bar), "旧节点!A");
    Load(BeamRule("上部通长筋", "新节点!A", "新节点!B"));
    EXPECT_EQ(Beam(*bar), "新节点!A");
}

TEST_F(NodeFormulaRuleFile, EachLookupTestsItsOwnKindCondition)
{
    const auto rule = [](const char* Code, const char* Name, const char* Value) {
        return std::string("<RULE CODE=\"") + Code + "\" NAME=\"\" LX=\"0\"><DECIDE CONDNAME=\"" + Name
            + "\"><CONDVAL VAL=\"" + Value + "\" DISP=\"\"><DECIDE CONDNAME=\"节点类型\"><CONDVAL VAL=\"端部\" DISP=\"\">"
            + "<DECIDE CONDNAME=\"\" DEFARATE=\"\" ADDVAL=\"7\">" + Code + "节点!端部</DECIDE></CONDVAL></DECIDE></CONDVAL>"
            + "</DECIDE></RULE>";
    };
    Load(rule("筏板筋", "基础工程", "筏板") + rule("墙筋", "墙", "砼墙"));
    const auto raft = Bar("筏板筋", "");
    const auto wall = Bar("墙筋", "");
    std::string formula = "unset";
    EXPECT_TRUE(FList.GetRaftNodeFormula(*raft, "端部", formula));
    EXPECT_EQ(formula, "筏板筋节点!端部");
    EXPECT_EQ(raft->GetSteelPicNum(), "7");
    EXPECT_TRUE(FList.GetWallNodeFormula(*wall, "端部", formula));
    EXPECT_EQ(formula, "墙筋节点!端部");
    formula = "unset";
    EXPECT_FALSE(FList.GetWallNodeFormula(*raft, "端部", formula)) << "the raft rule tests 基础工程";
    EXPECT_EQ(formula, "unset");
}

TEST_F(NodeFormulaRuleFile, WithoutTheRuleFileTheCallersFormulaStays)
{
    EXPECT_EQ(FList.LoadFromFile(FFolder.Path() / "钢筋节点公式规则.rul"), -1);
    const auto bar = Bar("上部通长筋", "框架梁");
    EXPECT_EQ(Beam(*bar), "unset");
    EXPECT_EQ(bar->GetSteelPicNum(), "");
}
