/*
 * Checks how a girder's bar list orders its bars, puts span names into their codes and finds the
 * largest main bar of a span. The fixture builds a girder scene with two spans; the tests hang
 * bars on it, call one list operation and compare the codes in list order. Bars are added in an
 * order that differs from the expected one, so an operation that left the list alone would fail.
 */
#include "BusiModel/Steel/unCaCompSingleSteelList.h"

#include "BusiModel/Steel/unCaGirderCompBearingSteel.h"
#include "BusiModel/Steel/unCaGirderCompSteel.h"

#include "GirderScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kvld::test::GirderScene;

// A girder bar of a kind word the tests choose.
class TKindSteel : public TCaBaseGirderCompSteel {
    KVLD_CLASS(TKindSteel, TCaBaseGirderCompSteel)

public:
    void SetKind(std::string_view Kind) { SetCompSteelType(Kind); }
};
KVLD_DEFINE_CLASS_INLINE(TKindSteel, TCaBaseGirderCompSteel, &kvld::NewModelObject<TKindSteel>, {})

class CompSingleSteelListSort : public GirderScene {
protected:
    void SetUp() override
    {
        GirderScene::SetUp();
        SetSpans({6000, 5000});
    }
    TCaCompSingleSteelList& List()
    {
        // The cast to a reference throws std::bad_cast on another class instead of giving null, so
        // a scene without the expected steel item ends the test here.
        return *dynamic_cast<TCaSteel&>(*FGirder->GetCaSteel()->GetSteelItem()).GetCompSteelList();
    }
    TKindSteel& Kind(const char* Span, const char* Kind)
    {
        auto& bar = AddBar<TKindSteel>(Span, Span);
        bar.SetKind(Kind);
        // Span plus kind makes the code, "1底筋" for a "底筋" bar in span "1", so the list order can
        // be read off the codes.
        bar.SetCode(std::string(Span) + Kind);
        return bar;
    }
    std::vector<std::string> Codes()
    {
        std::vector<std::string> codes;
        for (int i = 0; i < List().GetCount(); ++i)
            codes.push_back(List().Items(i)->GetCode());
        return codes;
    }
};

TEST_F(CompSingleSteelListSort, GirderBarsGoByOwnerSpanKindAndIndex)
{
    Kind("2", "面筋");
    Kind("1", "箍筋");
    Kind("1", "底筋");
    auto& right = AddBar<TCaGirderCompBearingSteel>("1", "1");
    right.SetSupportBarKind(TCaGirderCompBearingSteel::kRightBar);
    right.SetCode("1右负筋");
    auto& left = AddBar<TCaGirderCompBearingSteel>("1", "1");
    left.SetCode("1左负筋");
    Kind("1", "架立筋");
    // The bar with index 2 goes in before the one with index 1, so adding order alone cannot
    // satisfy the index checks at the end.
    Kind("1", "面筋").SetSteelIndex(2);
    Kind("1", "面筋").SetSteelIndex(1);
    Kind("1", "吊筋");
    Kind("1", "其他筋");
    auto& user = Kind("2", "拉筋");
    // The owner outranks the span: this bar lies in span 2 and is still expected ahead of the bars
    // of span 1.
    user.SetSteelOwner(soUser);
    user.SetCode("用户筋");

    List().SortSteels();
    // Both "1面筋" bars carry the same code, so their order shows only in the steel indexes checked
    // below.
    const std::vector<std::string> order{"用户筋", "1其他筋", "1面筋",   "1面筋", "1左负筋", "1架立筋",
                                         "1右负筋", "1底筋",   "1箍筋", "1吊筋", "2面筋"};
    EXPECT_EQ(Codes(), order);
    EXPECT_EQ(List().Items(2)->GetSteelIndex(), 1);
    EXPECT_EQ(List().Items(3)->GetSteelIndex(), 2);
}

TEST_F(CompSingleSteelListSort, BarsOfOtherDataKeepTheirOrder)
{
    // This list stands alone, outside any girder, so the sort must leave span "2" ahead of span
    // "1".
    auto list = kvld::MakeObject<TCaCompSingleSteelList>();
    for (const char* span : {"2", "1"}) {
        auto bar = kvld::MakeObject<TKindSteel>();
        bar->SetOwner(list.get());
        bar->SetStartSpanID(span);
        bar->SetCode(span);
        list->Add(bar.release());
    }
    list->SortSteels();
    EXPECT_EQ(list->Items(0)->GetCode(), "2");
    EXPECT_EQ(list->Items(1)->GetCode(), "1");
}

TEST_F(CompSingleSteelListSort, GirderBarsTakeTheirSpanIntoTheirCodes)
{
    // Replaces the code that Kind() composed, so a span in the result can only come from
    // PrepareGirderSteelCodes.
    Kind("2", "面筋").SetCode("面筋");
    auto& user = Kind("1", "面筋");
    user.SetSteelOwner(soUser);
    user.SetCode("面筋");
    auto plain = kvld::MakeObject<TCaBaseCompSteel>();
    plain->SetOwner(&List());
    plain->SetCode("其他");
    List().Add(plain.release());

    PrepareGirderSteelCodes(List());
    // The prefix goes to the first bar alone; the user's girder bar and the plain bar keep their
    // codes.
    EXPECT_EQ(Codes(), (std::vector<std::string>{"第2跨.面筋", "面筋", "其他"}));
}

} // namespace

TEST_F(CompSingleSteelListSort, BySpanCalculatedBarsFirstThenBeamBarsByTheirStartSpan)
{
    Kind("2", "面筋");
    Kind("1", "箍筋").SetSteelOwner(soUser);
    Kind("1", "底筋");
    Kind("2", "底筋");
    List().SortBySpan();
    // The user's hoop comes last although it starts in span 1, so here too the owner is weighed
    // before the span.
    EXPECT_EQ(Codes(), (std::vector<std::string>{"1底筋", "2面筋", "2底筋", "1箍筋"}));
}

TEST_F(CompSingleSteelListSort, TheLargestMainBarOfASpan)
{
    Kind("1", "面筋").SetSteelDiameter("22");
    Kind("2", "面筋").SetSteelDiameter("28");
    Kind("1", "箍筋").SetSteelDiameter("32");
    // This bar runs from span 1 to span 2 and counts in both: its 25 beats the 22 of span 1 and
    // loses to the 28 of span 2. The hoop of 32 is no main bar and is passed over.
    auto& through = AddBar<TKindSteel>("1", "2", "25");
    through.SetKind("下部通长筋");
    // The start span "x" is no number, so the bar's 36 must not show up in span 2, where it ends.
    auto& odd = AddBar<TKindSteel>("x", "2", "36");
    odd.SetKind("负筋");
    const struct {
        const char* Span;
        double Diameter;
    } cases[] = {{"1", 25}, {"2", 28}, {"3", 0}, {"256", 0}, {"a", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(List().GetMaxMainBarDiameterInSpan(c.Span), c.Diameter) << c.Span;
}
