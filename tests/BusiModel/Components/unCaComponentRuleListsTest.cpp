// The component's own calculation rules and rule lines: kept in its element,
// copied as the assignments say, carried by its memento and owned by it.
#include "BusiModel/Components/unCaComponent.h"

#include "BusiModel/Components/ComponentTestSupport.h"
#include "BusiModel/Components/unCaComponentMemenTo.h"
#include "BusiModel/Rules/unCaResvLenQDRuleList.h"
#include "BusiModel/Rules/unCaResvLenRuleList.h"
#include "BusiModel/Rules/unCaRuleItem.h"
#include "BusiModel/Rules/unCaRuleResultList.h"
#include "support/ElementHolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// A generated line of the component of ID path Key.
TObject* NewLine(TCaBaseRuleResultList& List, std::string_view Key, std::string_view Result, bool Custom = false)
{
    // The item stays in a unique_ptr while it is filled, so a throwing setter cannot leak it. The
    // caller gets a bare pointer and must hand it to a list that takes it over.
    std::unique_ptr<TCaRuleItem> item = List.CreateItem();
    item->SetDCIDPath(Key);
    item->SetResultType("清单模板");
    item->SetDeductionResult(Result);
    item->SetIsCustom(Custom);
    return item.release();
}

// One text for the whole list, each line as key=result; in list order, so a single comparison
// covers count, order and content. Two lines give, for example, 0\5=2;0\3=3; and an empty list
// gives an empty text.
std::string Lines(TCaBaseRuleResultList& List)
{
    std::string text;
    for (int i = 0; i < List.Count(); ++i)
        text += List.GetItem(i)->GetDCIDPath() + "=" + List.GetItem(i)->GetDeductionResult() + ";";
    return text;
}

} // namespace

TEST(ComponentRuleLists, RulesAndLinesRoundTripInTheElement)
{
    auto component = kvld::test::NewComponent("Q1");
    component->GetCaCompQDRule()->AddRule("墙厚规则", "墙厚");
    component->GetCaCompDERule()->AddRule("构造柱截面高规则", "柱截面高");
    // 0 means the line was taken, against the -1 for a refused object. Each line is created by the
    // list it goes into, bill or quota.
    ASSERT_EQ(component->AddQDRuleResult(NewLine(*component->GetCaQDRuleResult(), "0\\3", "1.5")), 0);
    ASSERT_EQ(component->AddDERuleResult(NewLine(*component->GetCaDERuleResult(), "0\\4", "-2")), 0);
    const std::string written = kvld::test::Written(*component);
    // Gives the position of a tag's first occurrence. A missing tag gives npos, the largest
    // position, and so fails the comparison in which it stands on the left.
    const auto at = [&written](std::string_view Text) { return written.find(Text); };
    EXPECT_LT(at("</CPLIST>"), at("<CaCompQDRule>"));
    EXPECT_LT(at("<CaCompQDRule>"), at("<CaCompDERule>"));
    EXPECT_LT(at("<CaCompDERule>"), at("<QDRuleResult>"));
    EXPECT_LT(at("<QDRuleResult>"), at("<DERuleResult>"));
    EXPECT_LT(at("</DERuleResult>"), at("<Steel ")) << written;

    auto read = kvld::MakeObject<TCaComponent>();
    // Both passes read into the same component. Were the lists not emptied first, the second pass
    // would leave 0\3=1.5;0\3=1.5; and two bill rules.
    for (int pass = 0; pass < 2; ++pass) {
        kvld::test::TElementHolder holder(*read, "COMP");
        std::string error;
        ASSERT_TRUE(holder.Read(written, &error)) << error;
    }
    EXPECT_EQ(Lines(*read->GetCaQDRuleResult()), "0\\3=1.5;") << "read twice: the lists are emptied first";
    EXPECT_EQ(Lines(*read->GetCaDERuleResult()), "0\\4=-2;");
    EXPECT_EQ(read->GetCaCompQDRule()->Count(), 1);
    EXPECT_NE(read->GetCaCompDERule()->FindRule("构造柱截面高规则"), nullptr);
    // A line that was read must belong to the list that holds it, just like an added one.
    EXPECT_EQ(read->GetCaQDRuleResult()->GetItem(0)->GetOwner(), read->GetCaQDRuleResult());
    EXPECT_EQ(kvld::test::Written(*read), written) << "written again byte for byte";
}

TEST(ComponentRuleLists, LinesAreAddedAndRemovedByKey)
{
    auto component = kvld::test::NewComponent("Q1");
    TCaQDRuleResultList& bill = *component->GetCaQDRuleResult();
    auto other = kvld::test::NewComponent("not a line");
    // The refused component is not taken over: it still belongs to the test, which frees it at the
    // end.
    EXPECT_EQ(component->AddQDRuleResult(other.get()), -1) << "only rule lines are taken";
    component->AddQDRuleResult(NewLine(bill, "0\\3", "1"));
    component->AddQDRuleResult(NewLine(bill, "0\\5", "2"));
    // Shares its key with the first line but is marked custom, so the removal below has to tell
    // the two apart by that flag.
    component->AddQDRuleResult(NewLine(bill, "0\\3", "3", true));
    // Of the keys 0\3, 0\5 and 0\3, only the first line goes: the second has another key and the
    // third is custom.
    component->RemoveQDRuleResult("0\\3");
    EXPECT_EQ(Lines(bill), "0\\5=2;0\\3=3;") << "the user's own line stays";

    auto fresh = kvld::test::NewComponent("R");
    // Removing from a component that never had a line must do nothing, and its list can still be
    // asked for afterwards.
    fresh->RemoveQDRuleResult("0\\3");
    EXPECT_EQ(fresh->GetCaQDRuleResult()->Count(), 0);
}

TEST(ComponentRuleLists, CopiesTakeTheRulesAndLinesTheyAreMeantTo)
{
    auto source = kvld::test::NewComponent("Q1");
    source->GetCaCompQDRule()->AddRule("墙厚规则", "墙厚");
    source->AddQDRuleResult(NewLine(*source->GetCaQDRuleResult(), "0\\3", "1.5"));
    source->AddDERuleResult(NewLine(*source->GetCaDERuleResult(), "0\\3", "2.5"));

    auto kept = kvld::test::NewComponent("Q2");
    // Carries the lines of both lists over as new objects, so clearing or freeing the source
    // leaves the copy's lines alone.
    kept->AssignKeepName(source.get());
    EXPECT_EQ(Lines(*kept->GetCaQDRuleResult()), "0\\3=1.5;");
    EXPECT_EQ(Lines(*kept->GetCaDERuleResult()), "0\\3=2.5;");
    EXPECT_NE(kept->GetCaQDRuleResult()->GetItem(0), source->GetCaQDRuleResult()->GetItem(0)) << "copies";

    auto plain = kvld::test::NewComponent("Q3");
    plain->Assign(source.get());
    EXPECT_EQ(plain->GetCaQDRuleResult()->Count(), 0) << "a full copy recalculates its own lines";

    // Rules are assigned on their own here, into the component's own list: the pointer stays
    // different from the source's. A null source is accepted and leaves an empty list, not a null
    // one.
    plain->AssignCompQDRule(source->GetCaCompQDRule());
    plain->AssignCompDERule(nullptr);
    EXPECT_NE(plain->GetCaCompQDRule()->FindRule("墙厚规则"), nullptr);
    EXPECT_NE(plain->GetCaCompQDRule(), source->GetCaCompQDRule());
    EXPECT_EQ(plain->GetCaCompDERule()->Count(), 0);

    // Whoever took a list over for a while, the component owns it again.
    kept->GetCaQDRuleResult()->SetOwner(source.get());
    // Setting the component's own owner, even to null, is the step that makes it claim its lists
    // again. Without it the bill list would still name the source component as its owner.
    kept->SetOwner(nullptr);
    EXPECT_EQ(kept->GetCaQDRuleResult()->GetOwner(), kept.get());
}

TEST(ComponentRuleLists, TheMementoBringsBackTheLines)
{
    auto component = kvld::test::NewComponent("Q1");
    component->AddQDRuleResult(NewLine(*component->GetCaQDRuleResult(), "0\\3", "1.5"));
    TCaComponentMemenTo memento;
    // The state is saved with one bill line and no quota line. Both lists are then changed in
    // opposite ways, one emptied and one filled, so restoring has to replace the contents: merging
    // would leave 0\9=4; behind.
    memento.SaveState(component.get());
    component->GetCaQDRuleResult()->Clear();
    component->AddDERuleResult(NewLine(*component->GetCaDERuleResult(), "0\\9", "4"));
    memento.RestoreState(component.get());
    EXPECT_EQ(Lines(*component->GetCaQDRuleResult()), "0\\3=1.5;");
    EXPECT_EQ(component->GetCaDERuleResult()->Count(), 0) << "it had none when the memento was taken";
}
