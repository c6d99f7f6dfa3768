/*
 * Checks the texts a component shows on a plan, which come from replaceable rule functions held in
 * shared component state. A scope object clears those rules for one test and puts the earlier ones
 * back at its end. With no rules the calls return 0 or the text passed in; with rules the
 * component passes itself to them and hands on their text, flag and result.
 */
#include "BusiModel/Components/ComponentVarTestSupport.h"
#include "BusiModel/Components/kvldComponentsState.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

// The kind rules a test installs, the start-up ones back afterwards.
struct TKindRulesScope {
    // Must stay above FSaved, whose initializer empties the rules through this reference. Members
    // are initialized in the order they are declared.
    kvld::TCompKindTexts& FRules = kvld::ComponentsState().FKindTexts;
    kvld::TCompKindTexts FSaved = std::exchange(FRules, {});
    ~TKindRulesScope() { FRules = std::move(FSaved); }
};

} // namespace

TEST(ComponentPlanTexts, WithoutKindRulesNothingIsShown)
{
    TKindRulesScope none;
    auto beam = kvld::test::NewComponent("KL1");
    // The text and the flag start with recognizable values, so the test shows that calls without a
    // rule leave the caller's variables alone.
    std::string text = "kept";
    int flag = 7;
    EXPECT_EQ(beam->GetCompLabel(nullptr, text, nullptr, flag), 0);
    EXPECT_EQ(beam->GetSegmentLengthText(nullptr, text, 0, nullptr, flag), 0);
    EXPECT_EQ(beam->GetCompSpanInfo("", text), "kept");
    EXPECT_EQ(flag, 7);
}

TEST(ComponentPlanTexts, TheKindRulesAnswerForTheComponentItself)
{
    TKindRulesScope scope;
    kvld::TCompKindTexts& rules = scope.FRules;
    TObject* asked = nullptr;
    rules.FCompLabel = [&](TObject* Component, std::string& Text, kvld::TLabelFont* Font, int& Flag) {
        asked = Component;
        Text = "KL1 C30";
        // Callers may pass no font, as the per-floor label call further down does.
        if (Font)
            Font->FColor = 0xFF008000;
        Flag = 1;
        return 1;
    };
    rules.FSegmentLengthText = [](TObject*, std::string& Text, int Index, kvld::TLabelFont*, int&) {
        Text = std::to_string(Index) + "m";
        return 2;
    };
    rules.FSpanCountText = [](TObject*, std::string& Text) { Text = "2A"; };

    auto beam = kvld::test::NewComponent("KL1");
    std::string text;
    int flag = 0;
    kvld::TLabelFont font;
    EXPECT_EQ(beam->GetCompLabel(nullptr, text, &font, flag), 1);
    // The rule was given the component itself, so it can read whatever it needs from it.
    EXPECT_EQ(asked, beam.get());
    EXPECT_EQ(text, "KL1 C30");
    EXPECT_EQ(font.FColor, 0xFF008000u);
    EXPECT_EQ(beam->GetSegmentLengthText(nullptr, text, 3, nullptr, flag), 2);
    EXPECT_EQ(text, "3m");
    EXPECT_EQ(beam->GetCompSpanInfo("3", text), "2A");
    EXPECT_EQ(text, "2A");

    // The per-floor label is the component's own; the width stays the caller's.
    text.clear();
    flag = 0;
    double lineWidth = 240;
    // Returns the component that supplied the label, which is the beam itself. The label rule
    // fills text and flag, while the 240 passed as line width comes back unchanged.
    EXPECT_EQ(beam->GetFloorCompLabel(nullptr, "9", nullptr, lineWidth, flag, text), beam.get());
    EXPECT_EQ(text, "KL1 C30");
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(lineWidth, 240);
}
