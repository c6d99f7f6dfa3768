// A beam's hanging bar: the width of the crossing beam at its position is its
// support width, and its position number travels with its element.
#include "BusiModel/Components/unCaGirderLable.h"
#include "BusiModel/Steel/GirderScene.h"
#include "BusiModel/SteelCalc/kvldBeamBarItems.h"
#include "BusiModel/SteelCalc/unCaGirderCompHangSteel.h"
#include "support/ElementHolder.h"

#include <gtest/gtest.h>

namespace {

// Keeps the beam's bar item classes registered for one test and gives the girder two spans, 3000
// and 4000, so that a bar placed in span 2 lies on the beam.
class GirderHangingBar : public kvld::test::GirderScene {
protected:
    void SetUp() override
    {
        GirderScene::SetUp();
        RegisterBeamBarItemClasses();
        SetSpans({3000, 4000});
    }
    void TearDown() override
    {
        // The reverse of the order in SetUp: the item classes go first, then the scene they were
        // registered on top of.
        UnregisterBeamBarItemClasses();
        GirderScene::TearDown();
    }
    // A label of the span with the crossing beams' widths.
    void AddSpanLable(const char* Span, const char* Widths)
    {
        // The smart pointer gives the label up at the end, so the girder's label list is left
        // holding it and the local name must not be used after that.
        auto lable = kvld::MakeObject<TCaGirderLable>();
        lable->SetIsIn_SituLabel(true);
        lable->SetSpanNo(Span);
        lable->SetBeamWidth(Widths);
        FGirder->GetGirderLableList()->Add(lable.release());
    }
};

} // namespace

TEST_F(GirderHangingBar, TheSupportWidthIsTheCrossingBeamsAtTheBarsPosition)
{
    // The bar starts and ends in span 2 and has diameter 18. Its span decides which label is asked
    // for the support width.
    auto& bar = AddBar<TCaGirderCompHangSteel>("2", "2", "18");
    EXPECT_EQ(bar.GetCompSteelType(), "吊筋");
    EXPECT_EQ(bar.GetSteelTypeChs(), "吊筋");
    EXPECT_EQ(bar.GetSteelType(), sstLong);
    EXPECT_EQ(bar.GetSteelBelong(), "直筋");
    double value = -1;
    EXPECT_FALSE(bar.GetSpanSupportValue(value)) << "no label of the span";

    // No case below expects 200, so a lookup that took the first label instead of the one of span
    // 2 would show at once.
    AddSpanLable("1", "200");
    AddSpanLable("2", "250/300");
    struct Case {
        int FPosition;
        double FWidth;
    };
    // The position picks a part of "250/300" counted from 0, so 0 gives 250 and 1 gives 300. A
    // position past the last part, here 2, or below 0 falls back to the first part.
    for (const Case c : {Case{0, 250}, Case{1, 300}, Case{2, 250}, Case{-1, 250}}) {
        bar.SetPositionNo(c.FPosition);
        // Reset in each round, so that a width left over from the round before cannot pass for a
        // result.
        value = -1;
        EXPECT_TRUE(bar.GetSpanSupportValue(value)) << c.FPosition;
        EXPECT_EQ(value, c.FWidth) << c.FPosition;
    }
    std::string unit;
    // The same width under its variable name. The loop left the position at -1, hence the first
    // part, 250.
    EXPECT_TRUE(bar.GetVariableValue("支座宽", value, unit));
    EXPECT_EQ(value, 250);

    FGirder->GetGirderLableList()->FindBySpanNo("2")->SetBeamWidth("");
    // 7 stands in no label, so finding it again shows that the call returned true without writing
    // to its output.
    value = 7;
    EXPECT_TRUE(bar.GetSpanSupportValue(value)) << "no widths: the value stays";
    EXPECT_EQ(value, 7);
    // Text that is no number is refused, unlike the empty text above, which counts as success.
    FGirder->GetGirderLableList()->FindBySpanNo("2")->SetBeamWidth("宽");
    EXPECT_FALSE(bar.GetSpanSupportValue(value)) << "a width that is no number";

    auto unowned = kvld::MakeObject<TCaGirderCompHangSteel>();
    EXPECT_FALSE(unowned->GetSpanSupportValue(value)) << "no labels";
}

TEST(GirderHangingBarElement, ThePositionNumberIsWrittenAndKeptWhenMissing)
{
    auto bar = kvld::MakeObject<TCaGirderCompHangSteel>();
    bar->SetPositionNo(2);
    // Only the end of the text is compared, which fixes the position number as the last attribute,
    // right after EDT.
    EXPECT_TRUE(bar->GetXmlAttributes().ends_with(R"( EDT="" GPNO="2")")) << bar->GetXmlAttributes();
    kvld::test::TElementHolder holder(*bar, "CompSteel");
    const std::string required = R"(CA="F" ID="7" NM="吊筋" CD="DJ" SD="18" SL="C" SPN="1" SF="[L]" SFD="" SLE="1" )"
                                 R"(SP="2" SW="2" SR="2" SJT="绑扎" SJ="" CompCategory="梁" CompSubClass="框架梁" )"
                                 R"(SteelType="吊筋")";
    // These attributes have no GPNO, so the 2 set above must survive the read instead of falling
    // back to a default.
    ASSERT_TRUE(holder.Read("<CompSteel " + required + "></CompSteel>"));
    EXPECT_EQ(bar->GetPositionNo(), 2);
    // With the attribute there, the element's 1 replaces the 2 held so far.
    ASSERT_TRUE(holder.Read("<CompSteel " + required + R"( GPNO="1"></CompSteel>)"));
    EXPECT_EQ(bar->GetPositionNo(), 1);
}
