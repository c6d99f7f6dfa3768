/*
 * Checks which conditions a foundation-beam bar puts before the formula rules. A part word comes
 * first, then each status answer decides which question follows, and the resulting name and value
 * pairs are compared in order. Most tests script the answers through a subclass, so no beam is
 * needed to reach a given branch. The last two use the real status questions and the shared
 * condition factory, where the class has to be registered before use and is taken out again
 * afterwards.
 */
#include "BusiModel/SteelCalcKinds/unCaJCLSteelCond.h"

#include "BusiModel/Steel/unCaJCLCompLongSteel.h"
#include "BusiModel/Steel/unCaJCLCompSteel.h"
#include "BusiModel/Steel/unCaSteelFormulaRule.h"
#include "BusiModel/SteelCalc/CondPairs.h"
#include "Library/Rules/unCondSet.h"
#include "Library/Rules/unRuleBranch.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using TPairs = kvld::test::TCondPairs;
using kvld::test::PairsOf;

// Conditions over status answers the test gives, counting the questions asked.
class TScriptedCond : public TCaJCLSteelCond {
public:
    // Answers by question. A question left out gets an empty answer, not an error.
    std::map<std::string, std::string> FAnswers;
    // Counts every question, including those without a scripted answer, and keeps adding up over
    // several fills of the same object.
    std::map<std::string, int> FAsked;

protected:
    // The bar is ignored, so the class of the bar in Fill has no influence on the outcome.
    std::string GetStatus(TCaBaseCompSteel&, std::string_view Question) override
    {
        ++FAsked[std::string(Question)];
        const auto found = FAnswers.find(std::string(Question));
        return found == FAnswers.end() ? std::string() : found->second;
    }
};

// Takes the conditions object by reference so that the caller can read its question counts
// afterwards. Bar and condition set are new for each call.
TPairs Fill(TScriptedCond& Cond, std::string_view Part)
{
    auto bar = kvld::MakeObject<TCaJCLCompTopSteel>();
    Cond.SetPartWord(Part);
    TCondSet conditions;
    Cond.FillConditions(*bar, conditions);
    return PairsOf(conditions);
}

// For tests that need only the pairs: the conditions object, and its counts with it, is gone on
// return.
TPairs Fill(const std::map<std::string, std::string>& Answers, std::string_view Part)
{
    TScriptedCond cond;
    cond.FAnswers = Answers;
    return Fill(cond, Part);
}

} // namespace

TEST(JCLSteelCond, TheMiddlePartAsksOnlyTheBarType)
{
    // The overhang is answered as well, but the middle part has no end to ask about, so that
    // answer must not turn up in the pairs.
    EXPECT_EQ(Fill({{"基础梁筋类型", "左负筋、右负筋"}, {"端部是否外伸", "是"}}, "中部长"),
              (TPairs{{"长度类型", "中部长"}, {"基础梁筋类型", "左负筋、右负筋"}}));
}

TEST(JCLSteelCond, BarTypesAtAnEndThatDoesNotOverhang)
{
    struct TCase {
        const char* FName;
        std::map<std::string, std::string> FAnswers;
        TPairs FExpected;
    };
    // Several cases script more answers than they expect back, which shows where the questions
    // stop. The top bar at an end support has a section change answered but not recorded, while at
    // a middle support it is recorded. A top bar that stays out of the supports ends after 是否伸入支座.
    // Bottom bars skip that question, and torsion bars go as far as the beam type without the
    // section change.
    const std::vector<TCase> cases = {
        {"top bar anchored into an end support",
         {{"端部是否外伸", "否"}, {"基础梁筋类型", "面筋"}, {"是否伸入支座", "是"}, {"是否端支座", "是"},
          {"基础梁类型", "基础主梁"}, {"变截面类型", "非变截面"}},
         {{"长度类型", "左部长"}, {"端部是否外伸", "否"}, {"基础梁筋类型", "面筋"}, {"是否伸入支座", "是"},
          {"是否端支座", "是"}, {"基础梁类型", "基础主梁"}}},
        {"top bar at a middle support",
         {{"端部是否外伸", "否"}, {"基础梁筋类型", "面筋"}, {"是否伸入支座", "是"}, {"是否端支座", "否"},
          {"基础梁类型", "基础主梁"}, {"变截面类型", "变截面"}},
         {{"长度类型", "左部长"}, {"端部是否外伸", "否"}, {"基础梁筋类型", "面筋"}, {"是否伸入支座", "是"},
          {"是否端支座", "否"}, {"基础梁类型", "基础主梁"}, {"变截面类型", "变截面"}}},
        {"top bar that stays out of the supports",
         {{"端部是否外伸", "否"}, {"基础梁筋类型", "面筋"}, {"是否伸入支座", "否"}, {"是否端支座", "否"}},
         {{"长度类型", "左部长"}, {"端部是否外伸", "否"}, {"基础梁筋类型", "面筋"}, {"是否伸入支座", "否"}}},
        {"bottom bar at a middle support",
         {{"端部是否外伸", "否"}, {"基础梁筋类型", "底筋、右负筋"}, {"是否端支座", "否"},
          {"基础梁类型", "基础次梁"}, {"变截面类型", "非变截面"}},
         {{"长度类型", "左部长"}, {"端部是否外伸", "否"}, {"基础梁筋类型", "底筋、右负筋"}, {"是否端支座", "否"},
          {"基础梁类型", "基础次梁"}, {"变截面类型", "非变截面"}}},
        {"torsion bars",
         {{"端部是否外伸", "否"}, {"基础梁筋类型", "抗扭腰筋"}, {"是否端支座", "否"}, {"基础梁类型", "承台梁"}},
         {{"长度类型", "左部长"}, {"端部是否外伸", "否"}, {"基础梁筋类型", "抗扭腰筋"}, {"是否端支座", "否"},
          {"基础梁类型", "承台梁"}}},
        {"erection bars ask nothing more",
         {{"端部是否外伸", "否"}, {"基础梁筋类型", "架立筋"}, {"是否端支座", "是"}},
         {{"长度类型", "左部长"}, {"端部是否外伸", "否"}, {"基础梁筋类型", "架立筋"}}},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(Fill(c.FAnswers, "左部长"), c.FExpected) << c.FName;
}

// The bar type is put into the list by more than one path, yet appears once in the result, at the
// place where it first came up.
TEST(JCLSteelCond, AnOverhangingEndAsksTheBarTypeTwiceAndRecordsTheUnion)
{
    // Kept as a named object because the count of questions is read after the fill.
    TScriptedCond cond;
    cond.FAnswers = {{"端部是否外伸", "是"}, {"基础梁筋类型", "面筋"}, {"是否伸入支座", "是"},
                     {"是否端支座", "否"}, {"基础梁类型", "基础主梁"}, {"变截面类型", "非变截面"}};
    EXPECT_EQ(Fill(cond, "右部长"), (TPairs{{"长度类型", "右部长"},
                                            {"端部是否外伸", "是"},
                                            {"基础梁筋类型", "面筋"},
                                            {"是否伸入支座", "是"},
                                            {"是否端支座", "否"},
                                            {"基础梁类型", "基础主梁"},
                                            {"变截面类型", "非变截面"}}));
    // Asked once by the overhang and once by the walk over each copy in the list.
    EXPECT_EQ(cond.FAsked["基础梁筋类型"], 3);

    // A support bar there asks only the beam type behind its type.
    EXPECT_EQ(Fill({{"端部是否外伸", "是"}, {"基础梁筋类型", "中负筋、左负筋"}, {"基础梁类型", "基础主梁"}}, "右部长"),
              (TPairs{{"长度类型", "右部长"},
                      {"端部是否外伸", "是"},
                      {"基础梁筋类型", "中负筋、左负筋"},
                      {"基础梁类型", "基础主梁"}}));
}

TEST(JCLSteelCond, RegisteredUnderFoundationBeamBarsAndAskingTheirStatus)
{
    // The factory is shared by the whole program, so each test that registers the class also
    // unregisters it and leaves nothing behind for others.
    RegisterJCLSteelCondClasses();
    TCaBaseSteelCond* cond = GetCondFactory().GetCond("基础梁筋");
    ASSERT_NE(dynamic_cast<TCaJCLSteelCond*>(cond), nullptr);
    // A bearing bar across a support, without a beam.
    auto bar = kvld::MakeObject<TCaJCLCompBearingSteel>();
    // With the real status questions the type answer is one text joining all the types that apply
    // to this bar, not a single word.
    bar->SetSupportBarKind(2);
    // The middle part asks for the bar type alone, so the bar can do without a beam here.
    cond->SetContext("中部长", "");
    TCondSet conditions;
    cond->FillConditions(*bar, conditions);
    EXPECT_EQ(PairsOf(conditions),
              (TPairs{{"长度类型", "中部长"}, {"基础梁筋类型", "面筋、底筋、中负筋、架立筋、构造腰筋、抗扭腰筋"}}));
    UnregisterJCLSteelCondClasses();
    // Proves that the class is really gone under this name, not just that the call returned.
    EXPECT_EQ(GetCondFactory().FindClass("基础梁筋"), nullptr);
}

TEST(JCLSteelCond, TheFormulaRulesChooseByTheRecordedPart)
{
    RegisterJCLSteelCondClasses();
    TCaSteelFormulaRuleList formulas;
    TRule* rule = formulas.AddRule("基础梁筋", "基础梁筋");
    rule->AddBranch("长度类型", "中部长")->SetValue("[单筋!净长]");
    // ELSECONDVAL is the branch for any value without a branch of its own. 中部长 finds its exact
    // match, while 左部长 has none and ends here.
    rule->AddBranch("长度类型", "ELSECONDVAL")->SetValue("[单筋!左支座宽]");
    // The bar has no beam either. The rule branches on the part alone, which is recorded from the
    // second argument of MatchFormula.
    auto bar = kvld::MakeObject<TCaJCLCompTopSteel>();
    EXPECT_EQ(formulas.MatchFormula(bar.get(), "中部长", ""), "[单筋!净长]");
    EXPECT_EQ(formulas.MatchFormula(bar.get(), "左部长", ""), "[单筋!左支座宽]");
    UnregisterJCLSteelCondClasses();
}
