// A component bar matched against the steel formula and picture-number rules:
// the rules ask the bar for its type word and end pictures and give it the
// picture of the matched branch.
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Rules/unCaResvLenRuleBranch.h"
#include "BusiModel/Steel/unCaBaseCompSteel.h"
#include "BusiModel/Steel/unCaSteelCond.h"
#include "BusiModel/Steel/unCaSteelFormulaRule.h"
#include "BusiModel/Steel/unCaSteelPicNoRule.h"
#include "Library/Rules/unCondSet.h"

#include <gtest/gtest.h>

namespace rulematchtest {

// A long bar of a pillar, as the pillar bars name theirs.
class TLongBar : public TCaBaseCompSteel {
    KVLD_CLASS(TLongBar, TCaBaseCompSteel)

public:
    std::string GetSteelTypeChs() const override { return "纵筋"; }
};

// Conditions of a long bar: its diameter.
class TLongBarCond : public TCaBaseSteelCond {
    KVLD_CLASS(TLongBarCond, TCaBaseSteelCond)

public:
    void FillConditions(ICaRuleMatchSteel& CompSteel, TCondSet& Conditions) override
    {
        Conditions.AddCond("直径", dynamic_cast<TCaBaseCompSteel&>(CompSteel).GetSteelDiameter());
    }
    void SetContext(std::string_view, std::string_view) override {}
};

} // namespace rulematchtest

KVLD_DEFINE_CLASS_INLINE(rulematchtest::TLongBar, TCaBaseCompSteel, kvld::NewUnrecorded<rulematchtest::TLongBar>, {})
KVLD_DEFINE_CLASS_INLINE(rulematchtest::TLongBarCond, TCaBaseSteelCond, &kvld::NewOnHeap<rulematchtest::TLongBarCond>,
                         {})

TEST(BaseCompSteelRuleMatch, ABarTakesTheFormulaAndPictureOfItsRules)
{
    using rulematchtest::TLongBar;
    using rulematchtest::TLongBarCond;
    GetCondFactory().Register(TLongBarCond::StaticClassInfo(), "纵筋");
    auto bar = kvld::MakeUnrecorded<TLongBar>();
    bar->SetSteelDiameter("25");
    bar->SetLeftPicNo("3");
    bar->SetRightPicNo("4");
    // The rules reach the bar through the mediator's object argument.
    TObject* argument = bar.get();
    ICaRuleMatchSteel* matched = dynamic_cast<ICaRuleMatchSteel*>(argument);
    ASSERT_EQ(matched, static_cast<ICaRuleMatchSteel*>(bar.get()));

    TCaSteelFormulaRuleList formulas;
    TRule* rule = formulas.AddRule("纵筋", "纵筋");
    auto* thick = static_cast<TCaResvLenRuleBranch*>(rule->AddBranch("直径", "25"));
    thick->SetValue("H-c+15*d");
    thick->SetAdditiveValue("1000");
    rule->AddBranch("直径", "ELSECONDVAL")->SetValue("H-c");
    EXPECT_EQ(formulas.MatchFormula(matched, "主筋", ""), "H-c+15*d");
    EXPECT_EQ(bar->GetSteelPicNum(), "1000");
    bar->SetSteelDiameter("18");
    EXPECT_EQ(formulas.MatchFormula(matched, "主筋", ""), "H-c");

    TCaSteelPicNoRuleList pictures;
    pictures.AddRule("纵筋图号", "")->AddBranch("左部图号", "3")->AddBranch("右部图号", "4")->SetValue("34");
    EXPECT_EQ(pictures.MatchPicNo(matched), "34");
    bar->SetRightPicNo("5");
    EXPECT_EQ(pictures.MatchPicNo(matched), "");
    GetCondFactory().Unregister("纵筋");
}
