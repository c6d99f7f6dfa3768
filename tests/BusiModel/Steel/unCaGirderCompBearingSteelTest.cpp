/*
 * Checks how far support bars reach into a beam's spans and how the net length of a middle bar is
 * summed. A case sets the spans, makes bars through Bar and asks for a length, which comes back as
 * a number with its formula as text. The bars read the spans of the shared FGirder at each
 * question, so changing a span alters the next answer of a bar made earlier.
 */
#include "BusiModel/Steel/unCaGirderCompBearingSteel.h"

#include "GirderScene.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldErrors.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using kvld::test::GirderScene;

// A support bar whose seismic anchorage is 875, as the project's tables give
// it for C25 bars.
class TAnchoredBearingSteel : public TCaGirderCompBearingSteel {
public:
    // Only "laE" is answered here, in any ASCII case. Every other name goes on to the real bar.
    bool GetVariableValue(std::string_view Name, double& Value, std::string& Unit) override
    {
        if (!kvld::SameText(Name, "laE"))
            return TCaGirderCompBearingSteel::GetVariableValue(Name, Value, Unit);
        Value = 875;
        return true;
    }
};

class SupportBars : public GirderScene {
protected:
    void SetUp() override
    {
        GirderScene::SetUp();
        // Set after the scene's own SetUp. The text "Ln/3" gives the divisor 3, so a span of 6000
        // yields 2000.
        FSettings.FByCode["上部第一排非通长筋伸入跨内的长度"] = "Ln/3";
    }

    // Both end figures start as "DWCLC", so a different number read later shows an end that the
    // bar's calculation has settled.
    TAnchoredBearingSteel& Bar(std::int32_t Kind, const char* First, const char* Last)
    {
        auto& bar = AddBar<TAnchoredBearingSteel>(First, Last);
        bar.SetSupportBarKind(Kind);
        bar.SetLeftPicNo("DWCLC");
        bar.SetRightPicNo("DWCLC");
        return bar;
    }
};

} // namespace

TEST_F(SupportBars, ReachIntoTheSpansOfLeftAndRightBars)
{
    SetSpans({6000, 4500});
    std::string describe;
    auto& left = Bar(TCaGirderCompBearingSteel::kLeftBar, "1", "1");
    EXPECT_EQ(left.GetReachLength(describe), 2000);
    EXPECT_EQ(describe, "6000/3(1跨伸入长度)");
    EXPECT_EQ(left.GetRightPicNo(), "0000");
    EXPECT_EQ(left.GetLeftPicNo(), "DWCLC");

    auto& inSecond = Bar(TCaGirderCompBearingSteel::kLeftBar, "2", "2");
    // The second span alone would give 4500/3 = 1500. The answer 2000 comes from the longer
    // neighbour, 6000/3.
    EXPECT_EQ(inSecond.GetReachLength(describe), 2000);

    auto& right = Bar(TCaGirderCompBearingSteel::kRightBar, "1", "1");
    right.SetSteelLevel("A");
    EXPECT_EQ(right.GetReachLength(describe), 2000);
    EXPECT_EQ(right.GetLeftPicNo(), "0100");

    // A span with an unsupported end: the whole span in the first row only.
    FGirder->FSpans[0].FKind = 1;
    EXPECT_EQ(left.GetReachLength(describe), 6000);
    left.SetRowNo(1);
    EXPECT_EQ(left.GetReachLength(describe), 0);
    EXPECT_EQ(describe, "(1跨伸入长度)");

    // Over two spans: the first span, its end support and the part in the second.
    FGirder->FSpans[0].FKind = 0;
    FGirder->FSpans[0].FEndWidth = 500;
    auto& twoSpans = Bar(TCaGirderCompBearingSteel::kLeftBar, "1", "2");
    // The part in the second span is again a third of 6000, not of 4500, giving 8500 in all.
    EXPECT_EQ(twoSpans.GetReachLength(describe), 6000 + 500 + 2000);
    EXPECT_EQ(describe, "6000(1跨净长)+500(1跨支座宽)+6000/3(跨净长/3)");

    // A middle bar has no reach into the spans; its length is asked for as "净长" instead.
    EXPECT_EQ(Bar(TCaGirderCompBearingSteel::kMiddleBar, "1", "2").GetReachLength(describe), 0);
}

TEST_F(SupportBars, MiddleBarRunsIntoTheEndSupport)
{
    SetSpans({6000, 1000});
    FGirder->FSpans[0].FEndWidth = 500;
    FGirder->FSpans[1].FStartWidth = 400;
    auto& middle = Bar(TCaGirderCompBearingSteel::kMiddleBar, "1", "2");
    double value = 0;
    std::string unit;
    // The sum is 4255: a third of the first span, the middle support, the part bent into the end
    // support and the whole last span. The fixed 875 forces the bend, since 125 + 200 = 325 alone
    // would stay below 380.
    ASSERT_TRUE(middle.GetVariableValue("净长", value, unit));
    // 2000 in the first span; in the last, max(125 + 200, 875) > 400 − 20 bends
    // the end: 400 + 15 × 25 − 20.
    EXPECT_EQ(value, 2000 + 500 + 755 + 1000);
    std::string describe;
    middle.GetMiddleNetLength(describe);
    EXPECT_EQ(describe, "6000/3(跨净长/3)+500(中间支座宽)+755(伸入支座长)+1000(1跨净长)");
    EXPECT_EQ(middle.GetRightPicNo(), "1000");
    EXPECT_EQ(middle.GetLeftPicNo(), "0000");
    EXPECT_EQ(middle.GetVariableText("伸入跨内长度", 3), "0");

    auto& left = Bar(TCaGirderCompBearingSteel::kLeftBar, "1", "2");
    EXPECT_THROW(left.GetVariableValue("净长", value, unit), kvld::Exception);
    // The check above proves that the call throws; this second call only compares the message.
    try {
        left.GetVariableValue("净长", value, unit);
    } catch (const kvld::Exception& error) {
        EXPECT_STREQ(error.what(), "负筋公式推导有问题！");
    }
}

TEST_F(SupportBars, OnlyFrameAndNonFrameBeamsReach)
{
    // The same spans give a frame beam's left bar 2000, but this kind of beam gets 0.
    FGirder->SetCompSubClass("独立梁");
    SetSpans({6000, 4500});
    std::string describe;
    EXPECT_EQ(Bar(TCaGirderCompBearingSteel::kLeftBar, "1", "1").GetReachLength(describe), 0);
}

// A bar without an owner still names a frame beam as its kind. Its support bar kind is written as
// the last attribute, yet Assign leaves the copy's kind at 0, so a copy has to be given its kind
// separately.
TEST(GirderCompBearingSteel, StoredSupportBarKind)
{
    auto bar = kvld::MakeObject<TCaGirderCompBearingSteel>();
    EXPECT_EQ(bar->GetCompSubClass(), "框架梁");
    bar->SetSupportBarKind(2);
    EXPECT_TRUE(bar->GetXmlAttributes().ends_with(R"( BT="2")"));
    auto copy = kvld::MakeObject<TCaGirderCompBearingSteel>();
    copy->Assign(bar.get());
    EXPECT_EQ(copy->GetSupportBarKind(), 0);
}
