#include "BusiModel/Steel/unCaSteelFormulaRule.h"

#include "BusiModel/Rules/unCaResvLenRuleBranch.h"
#include "BusiModel/Steel/unCaRuleMatchSteelIntf.h"
#include "BusiModel/Steel/unCaSteelCond.h"
#include "BusiModel/Steel/unCaSteelPicNoRule.h"
#include "Library/Rules/unCondSet.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

namespace {

using TConds = std::vector<std::pair<std::string, std::string>>;

// A bar whose conditions are given: the builder below copies them.
class TRuleSteel : public TObject, public ICaRuleMatchSteel {
public:
    TRuleSteel(std::string Type, TConds Conds) : FType(std::move(Type)), FConds(std::move(Conds)) {}
    std::string GetSteelTypeChs() const override { return FType; }
    void SetSteelPicNum(std::string_view Value) override { FPicNum = Value; }
    std::string GetLeftPicNo() const override { return FLeft; }
    std::string GetRightPicNo() const override { return FRight; }

    std::string FType;
    TConds FConds;
    std::string FPicNum = "(none)";
    std::string FLeft;
    std::string FRight;
};

class TCopyCond : public TCaBaseSteelCond {
    KVLD_CLASS(TCopyCond, TCaBaseSteelCond)

public:
    void FillConditions(ICaRuleMatchSteel& CompSteel, TCondSet& Conditions) override
    {
        for (const auto& [name, value] : dynamic_cast<TRuleSteel&>(CompSteel).FConds)
            Conditions.AddCond(name, value);
    }
    void SetContext(std::string_view GroupCode, std::string_view Qualifier) override
    {
        FContext = std::string(GroupCode) + "/" + std::string(Qualifier);
    }
    std::string FContext;
};

} // namespace

KVLD_DEFINE_CLASS(TCopyCond, TCaBaseSteelCond, &kvld::NewOnHeap<TCopyCond>, {})

namespace {

// 柱位置: Yes → "H-c" (picture 1000); 中柱 → 搭接形式: 绑扎 → "L@x", 焊接 →
// "M" (no pictures); any other 柱位置 → "E" (picture 2000); 边柱 leads to a leaf
// without a value.
void AddPillarRule(TCaSteelFormulaRuleList& List, std::string_view Code)
{
    TRule* rule = List.AddRule(Code, "测试");
    auto* yes = static_cast<TCaResvLenRuleBranch*>(rule->AddBranch("柱位置", "Yes"));
    yes->SetValue("H-c");
    yes->SetAdditiveValue("1000");
    TRuleBranch* middle = rule->AddBranch("柱位置", "中柱");
    middle->AddBranch("搭接形式", "绑扎")->SetValue("L@x");
    middle->AddBranch("搭接形式", "焊接")->SetValue("M");
    rule->AddBranch("柱位置", "边柱");
    auto* other = static_cast<TCaResvLenRuleBranch*>(rule->AddBranch("柱位置", "ELSECONDVAL"));
    other->SetValue("E");
    other->SetAdditiveValue("2000");
}

class SteelRules : public ::testing::Test {
protected:
    void SetUp() override
    {
        GetCondFactory().Register(TCopyCond::StaticClassInfo(), "测试筋");
        GetCondFactory().Register(TCopyCond::StaticClassInfo(), "另一筋");
        AddPillarRule(FList, "测试筋");
        AddPillarRule(FList, "另一筋");
    }
    void TearDown() override
    {
        GetCondFactory().Unregister("测试筋");
        GetCondFactory().Unregister("另一筋");
    }

    TCaSteelFormulaRuleList FList;
};

TEST_F(SteelRules, DecideWalksTheTreeAndTakesTheFallbackOnlyForAnotherValue)
{
    const auto* rule = dynamic_cast<const TCaSteelFormulaRule*>(FList.FindRuleByCode("测试筋"));
    ASSERT_NE(rule, nullptr);
    struct Case {
        TConds FConds;
        bool FFound;
        std::string FValue, FAdd;
    };
    const Case cases[] = {
        {{{"柱位置", "YES"}}, true, "H-c", "1000"},                       // ASCII case ignored
        {{{"其它", "x"}, {"柱位置", "中柱"}, {"搭接形式", "绑扎"}}, true, "L@x", ""},
        {{{"柱位置", "角柱"}}, true, "E", "2000"},                        // another value: the fallback
        {{{"其它", "x"}}, false, "", ""},                                  // no 柱位置: never the fallback
        {{{"柱位置", "中柱"}, {"搭接形式", "机械"}}, false, "", ""}, // no child, no fallback below
    };
    for (const Case& c : cases) {
        TCondSet set;
        for (const auto& [name, value] : c.FConds)
            set.AddCond(name, value);
        std::string value = "?";
        std::string add = "?";
        EXPECT_EQ(rule->Decide(set, value, add), c.FFound) << c.FConds.back().second;
        EXPECT_EQ(value, c.FValue);
        EXPECT_EQ(add, c.FAdd);
    }
    TCaSteelFormulaRule bare("X");
    bare.SetValue("own");
    std::string value;
    std::string add;
    EXPECT_TRUE(bare.Decide(TCondSet(), value, add));
    EXPECT_EQ(value, "own");
}

TEST_F(SteelRules, MatchFormulaSetsThePictureAndAnswersRepeatsFromTheCache)
{
    TRuleSteel first("测试筋", {{"柱位置", "yes"}});
    EXPECT_EQ(FList.MatchFormula(&first, "主筋", "主筋上"), "H-c");
    EXPECT_EQ(first.FPicNum, "1000");
    EXPECT_EQ(dynamic_cast<TCopyCond*>(GetCondFactory().GetCond("测试筋"))->FContext, "主筋/主筋上");

    // The cache answers even when the rule is gone, and sets the same picture.
    TRuleSteel again("测试筋", {{"柱位置", "yes"}});
    FList.DeleteRule(FList.IndexOfRule("测试筋"));
    EXPECT_EQ(FList.MatchFormula(&again, "主筋", ""), "H-c");
    EXPECT_EQ(again.FPicNum, "1000");
    // Another steel type with the same values shares the entry.
    TRuleSteel other("另一筋", {{"柱位置", "yes"}});
    EXPECT_EQ(FList.MatchFormula(&other, "主筋", ""), "H-c");

    // A rule without a picture leaves the bar's own, on the first match as
    // from the cache.
    TRuleSteel welded("另一筋", {{"柱位置", "中柱"}, {"搭接形式", "焊接"}});
    EXPECT_EQ(FList.MatchFormula(&welded, "", ""), "M");
    EXPECT_EQ(welded.FPicNum, "(none)");
    TRuleSteel weldedAgain("另一筋", {{"柱位置", "中柱"}, {"搭接形式", "焊接"}});
    EXPECT_EQ(FList.MatchFormula(&weldedAgain, "", ""), "M");
    EXPECT_EQ(weldedAgain.FPicNum, "(none)");
    // A formula with "@" is cut at it when it comes from the cache.
    TRuleSteel bound("另一筋", {{"柱位置", "中柱"}, {"搭接形式", "绑扎"}});
    EXPECT_EQ(FList.MatchFormula(&bound, "", ""), "L@x");
    EXPECT_EQ(bound.FPicNum, "(none)");
    TRuleSteel boundAgain("另一筋", {{"柱位置", "中柱"}, {"搭接形式", "绑扎"}});
    EXPECT_EQ(FList.MatchFormula(&boundAgain, "", ""), "L");
    EXPECT_EQ(boundAgain.FPicNum, "x@");
}

TEST_F(SteelRules, UnmatchedBarsAnswerUndefineUncachedAndUnknownOnesEmpty)
{
    TRuleSteel lost("另一筋", {{"柱位置", "边柱"}, {"n", "1"}});
    EXPECT_EQ(FList.MatchFormula(&lost, "", ""), "undefine");
    EXPECT_EQ(lost.FPicNum, "(none)");
    // Nothing was cached: a rule that answers now is asked.
    FList.GetRule(FList.IndexOfRule("另一筋"))->GetBranch(2)->SetValue("side");
    EXPECT_EQ(FList.MatchFormula(&lost, "", ""), "side");

    TRuleSteel unknownType("无此筋", {{"柱位置", "yes"}});
    EXPECT_EQ(FList.MatchFormula(&unknownType, "", ""), "");
    EXPECT_EQ(FList.MatchFormula(nullptr, "", ""), "");
    GetCondFactory().Register(TCopyCond::StaticClassInfo(), "无规则筋");
    TRuleSteel noRule("无规则筋", {{"柱位置", "无规则"}});
    EXPECT_EQ(FList.MatchFormula(&noRule, "", ""), "");
    GetCondFactory().Unregister("无规则筋");
}

TEST_F(SteelRules, PictureNumberRulesByTypeWordWithTheirOwnCache)
{
    const std::pair<std::string_view, std::string_view> codes[] = {
        {"水平筋,侧面纵筋", "梁筋图号"}, {"基础梁筋", "梁筋图号"}, {"纵筋", "纵筋图号"}, {"", "图号"}};
    for (const auto& [type, code] : codes)
        EXPECT_EQ(TCaSteelPicNoRuleList::PicNoRuleCode(type), code);

    TCaSteelPicNoRuleList list;
    TRule* rule = list.AddRule("梁筋图号", "");
    rule->AddBranch("左部图号", "1")->AddBranch("右部图号", "2")->SetValue("12");
    TRuleSteel bar("基础梁筋", {});
    bar.FLeft = "1";
    bar.FRight = "2";
    EXPECT_EQ(list.MatchPicNo(&bar), "12");
    bar.FRight = "3";
    EXPECT_EQ(list.MatchPicNo(&bar), "");
    list.Clear();
    bar.FRight = "2";
    EXPECT_EQ(list.MatchPicNo(&bar), "12");
}

std::string ReadText(const std::filesystem::path& File)
{
    std::ifstream in(File, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(SteelRules, RuleFilesReadBackOnlyUnderTheirOwnRoot)
{
    kvld::test::TTempFolder folder;
    const auto file = folder.Path() / "钢筋公式规则.rul";
    ASSERT_EQ(FList.SaveToFile(file), 0);
    TCaSteelFormulaRuleList read;
    ASSERT_EQ(read.LoadFromFile(file), 0);
    ASSERT_EQ(read.Count(), 2);
    const auto* rule = dynamic_cast<const TCaSteelFormulaRule*>(read.FindRuleByCode("测试筋"));
    ASSERT_NE(rule, nullptr);
    TCondSet set;
    set.AddCond("柱位置", "角柱");
    std::string value;
    std::string add;
    EXPECT_TRUE(rule->Decide(set, value, add));
    EXPECT_EQ(value + "|" + add, "E|2000");

    std::string text = ReadText(file);
    for (std::size_t at; (at = text.find("STEELFORMULARULELIST")) != std::string::npos;)
        text.replace(at, 20, "OTHERRULELIST_______");
    const auto other = folder.Write("other.rul", text);
    EXPECT_EQ(read.LoadFromFile(other), 0);
    EXPECT_EQ(read.Count(), 0);
    EXPECT_EQ(read.LoadFromFile(folder.Path() / "missing.rul"), -1);
}

} // namespace
