// The hoop, tie, additional-hoop, hanging and U-shaped bars of foundation
// beams: their fields in the element, the hoop variables of the first span,
// the crossing beam width of hanging bars and the kind words they are found by.
#include "BusiModel/Components/unCaGirderLable.h"
#include "BusiModel/SteelCalc/HoopBeamScene.h"
#include "BusiModel/Steel/unCaCompSteelFactory.h"
#include "BusiModel/Steel/unCaJCLCompSteelData.h"
#include "BusiModel/Steel/unCaJCLCompLongSteel.h"
#include "BusiModel/SteelCalcKinds/unCaJCLCompHangSteel.h"
#include "BusiModel/SteelCalcKinds/unCaJCLCompHoopSteel.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Checks the hoop-like bar classes of foundation beams from three sides: the element they are
// written to and read from, the variables their formulas ask for, and the factory lookup by kind
// word. This string holds the attributes the element tests put in front of their own, so that a
// reading turns on the attribute under test. The variable tests work on a beam set up by the
// fixture, whose values and spans they change before asking; the element tests need no beam.
const std::string kRequired = kvld::test::RequiredHoopAttributes("基础工程", "基础梁");
constexpr auto ReadInto = &kvld::test::ReadBarElement;
constexpr auto Variable = &kvld::test::HoopVariable;

// Supplies a foundation beam with the bar classes registered, and adds bars to it over a range of
// spans.
class FoundationBeamHoop : public kvld::test::HoopBeamScene {
protected:
    void SetUp() override
    {
        HoopBeamScene::SetUp();
        // The long bars and the hoop-like bars are registered separately; the factory test at the
        // end removes the second group and expects the first to remain.
        RegisterJCLCompSteelClasses();
        RegisterJCLBarItemClasses();
        SetUpBeam("基础工程", "基础梁");
    }

    // A foundation-beam bar of the class over spans First..Last.
    template <class T> T& AddJCLBar(const char* First, const char* Last, const char* Diameter)
    {
        T& bar = AddBar<T>(First, Last, Diameter);
        // The span setters are called just for classes derived from the foundation-beam base; for
        // any other class this branch is not compiled, so T need not have them.
        if constexpr (std::is_base_of_v<TCaBaseJCLCompSteel, T>) {
            bar.SetStartSpan(First);
            bar.SetEndSpan(Last);
        }
        return bar;
    }
};

} // namespace

TEST(FoundationBeamHoopElement, HoopTieAndAdditionalHoopFieldsWithTheirDefaults)
{
    auto hoop = kvld::MakeObject<TCaJCLCompHoopSteel>();
    EXPECT_EQ(hoop->GetCompCategory(), "基础工程");
    EXPECT_EQ(hoop->GetCompSubClass(), "基础梁");
    EXPECT_EQ(hoop->GetCompSteelType(), "箍筋");
    EXPECT_EQ(hoop->GetSteelType(), sstHoop);
    EXPECT_EQ(hoop->GetSteelBelong(), "箍筋");
    EXPECT_EQ(hoop->GetSteelTypeChs(), "箍筋");
    EXPECT_EQ(hoop->GetHoopSteelType(), hstBSide);
    hoop->SetStartSpan("2");
    // An element without the hoop's own attributes leaves the kind at hstBSide, and the start span
    // set just before survives because SSPID is absent.
    ASSERT_TRUE(ReadInto(*hoop, kRequired));
    EXPECT_EQ(hoop->GetHoopSteelType(), hstBSide);
    EXPECT_EQ(hoop->GetHoopSteelNo(), "2#");
    EXPECT_EQ(hoop->GetOwnerLimbs(), "2");
    EXPECT_EQ(hoop->GetHoopShapeNo(), 1);
    EXPECT_EQ(hoop->GetStartSpan(), "2") << "the base's fields read as the base reads them";
    // An unreadable kind is not the same as a missing one: it gives hstOuter, which is written as
    // 0 further down.
    ASSERT_TRUE(ReadInto(*hoop, kRequired + R"( HoopSteelType="x" SSPID="3")"));
    EXPECT_EQ(hoop->GetHoopSteelType(), hstOuter);
    EXPECT_EQ(hoop->GetStartSpan(), "3");
    // The number and the limbs are set through the interface and must show up in the element of
    // the same bar.
    ICaHoopSteelItem& face = *hoop;
    face.SetHoopSteelNo("单肢箍(1#)");
    face.SetOLS("4");
    EXPECT_TRUE(hoop->GetXmlAttributes().ends_with(
        R"x(EDT="" SteelMin="0" SteelMax="0" OLS="4" HoopSteelType="0" HoopSteelNo="单肢箍(1#)" HoopShapeNo="1")x"))
        << hoop->GetXmlAttributes();
    ASSERT_TRUE(ReadInto(*hoop, kRequired + R"( SteelMin="150" SteelMax="250.5")"));
    EXPECT_EQ(hoop->GetSteelMin(), 150) << "the spacings are read back as written";
    EXPECT_EQ(hoop->GetSteelMax(), 250.5);

    auto tie = kvld::MakeObject<TCaJCLCompStretchSteel>();
    EXPECT_EQ(tie->GetCompSteelType(), "拉筋");
    EXPECT_EQ(tie->GetSteelTypeChs(), "拉筋");
    EXPECT_EQ(tie->GetRows(), 0) << "a new tie until its analyser or calculator sets it";
    ASSERT_TRUE(ReadInto(*tie, kRequired));
    // The row count depends on how the tie came about: 0 when newly made, 1 after reading an
    // element where Rows is missing or is no number.
    EXPECT_EQ(tie->GetRows(), 1);
    ASSERT_TRUE(ReadInto(*tie, kRequired + R"( Rows="x")"));
    EXPECT_EQ(tie->GetRows(), 1);

    auto added = kvld::MakeObject<TCaJCLAdditionalHoopSteel>();
    EXPECT_EQ(added->GetCompSteelType(), "附加箍筋");
    EXPECT_EQ(added->GetCompSubClass(), "基础梁");
    EXPECT_EQ(added->GetSteelTypeChs(), "箍筋");
    added->SetAdditionalHoopKind(3);
    added->SetPositionNo(1);
    EXPECT_TRUE(added->GetXmlAttributes().ends_with(R"( AHST="3" GPNO="1")"));
    // Unreadable numbers differ by field: the kind drops from 3 to 0, while the position stays at
    // 1.
    ASSERT_TRUE(ReadInto(*added, kRequired + R"( AHST="x" GPNO="y")"));
    EXPECT_EQ(added->GetAdditionalHoopKind(), 0);
    EXPECT_EQ(added->GetPositionNo(), 1);

    auto edge = kvld::MakeObject<TCaJCLCompUStructSteel>();
    EXPECT_EQ(edge->GetCompSteelType(), "U形构造封边筋");
    EXPECT_EQ(edge->GetSteelTypeChs(), "基础梁筋");
    EXPECT_EQ(edge->GetSteelType(), sstLong);
    EXPECT_EQ(edge->GetSteelBelong(), "直筋");
}

TEST_F(FoundationBeamHoop, HoopVariablesComeFromTheFirstSpan)
{
    auto& hoop = AddJCLBar<TCaJCLCompHoopSteel>("2", "2", "10");
    EXPECT_EQ(Variable(hoop, "GD"), 10);
    EXPECT_EQ(Variable(hoop, "gd"), 10);
    EXPECT_EQ(Variable(hoop, "箍筋直径"), 10);
    // For span 2 the candidates for d are 25, running through spans 1 to 3, and 28; the largest
    // wins. The 32 lies in span 3 and the 36 belongs to a class that is not counted, so a wrong
    // filter would show up as one of these.
    AddJCLBar<TCaJCLCompTopSteel>("1", "3", "25");
    AddJCLBar<TCaJCLCompBearingSteel>("2", "2", "28");
    AddJCLBar<TCaJCLCompBearingSteel>("3", "3", "32");
    AddJCLBar<TCaJCLCompStructSteel>("1", "3", "36");
    EXPECT_EQ(Variable(hoop, "d"), 28) << "top, bottom and support bars over the span only";
    EXPECT_EQ(hoop.GetVariableText("d", 3), "28");

    FBeam->FValues = {{"保护层厚度", 40}, {"B", 500}, {"H", 900}};
    // The span array counts from 0, so this is span 2, the span of the hoop.
    FBeam->FSpans[1].FHeight = 850;
    EXPECT_EQ(Variable(hoop, "bhc"), 40);
    EXPECT_EQ(hoop.GetVariableText("保护层", 3), "40");
    // Span 2 has no component of its own, so its section names go to the bar base.
    double value = -1;
    std::string unit;
    EXPECT_FALSE(hoop.GetVariableValue("B", value, unit));
    EXPECT_EQ(Variable(hoop, "起点高"), 850);
    // The last argument decides the form of the text: 3 gave the value above, 1 gives the name
    // back.
    EXPECT_EQ(hoop.GetVariableText("gd", 1), "gd");

    // Span 1 does have a component, so here H and B resolve to the 900 and 500 set above.
    auto& first = AddJCLBar<TCaJCLCompHoopSteel>("1", "1", "12");
    EXPECT_EQ(Variable(first, "H"), 900);
    EXPECT_EQ(first.GetVariableText("B", 3), "500");
    EXPECT_EQ(first.GetVariableText("箍筋直径", 3), "12");
    EXPECT_EQ(Variable(first, "净长"), 3000) << "the foundation-beam names still answer";
}

TEST_F(FoundationBeamHoop, AHangingBarTakesTheCrossingBeamWidthOfItsPosition)
{
    // A label provider above the bar.
    auto data = kvld::MakeObject<TCaJCLCompSteelData>();
    auto lable = kvld::MakeObject<TCaGirderLable>();
    lable->SetIsIn_SituLabel(true);
    lable->SetSpanNo("2");
    lable->SetBeamWidth("300/350");
    // The reference is taken before release() empties the pointer; it stays usable because the
    // label lives on in the list, and it lets the width be changed later.
    TCaGirderLable& spanLable = *lable;
    data->GetGirderLableList()->Add(lable.release());
    auto bar = kvld::MakeObject<TCaJCLCompHangSteel>();
    EXPECT_EQ(bar->GetCompSteelType(), "吊筋");
    EXPECT_EQ(bar->GetSteelTypeChs(), "吊筋");
    bar->SetStartSpan("2");
    double value = -1;
    EXPECT_FALSE(bar->GetSpanSupportValue(value)) << "no label provider";
    // The owner is what leads the bar to the labels: the same question failed just before this
    // call and succeeds after it.
    bar->SetOwner(data->GetCompSteelList());
    TCaJCLCompHangSteel& hanging = *bar;
    data->GetCompSteelList()->Add(bar.release());

    // Positions count from 0 within the width text, so 1 picks 350 out of 300/350.
    hanging.SetPositionNo(1);
    ASSERT_TRUE(hanging.GetSpanSupportValue(value));
    EXPECT_EQ(value, 350);
    hanging.SetPositionNo(2);
    ASSERT_TRUE(hanging.GetSpanSupportValue(value));
    EXPECT_EQ(value, 300) << "beyond the entries: the first";
    spanLable.SetBeamWidth("");
    // An empty width still reports success but leaves the output untouched, so the 7 put in
    // beforehand comes back. A caller has to initialise the value itself.
    value = 7;
    EXPECT_TRUE(hanging.GetSpanSupportValue(value));
    EXPECT_EQ(value, 7);
    hanging.SetStartSpan("3");
    EXPECT_FALSE(hanging.GetSpanSupportValue(value)) << "no label of the span";

    EXPECT_TRUE(hanging.GetXmlAttributes().ends_with(R"( GPNO="2")"));
    hanging.SetPositionNo(5);
    // As the position is set to 5 first, the check shows that an unreadable GPNO keeps the old
    // value instead of resetting it.
    ASSERT_TRUE(ReadInto(hanging, kRequired + R"( GPNO="z")"));
    EXPECT_EQ(hanging.GetPositionNo(), 5);
}

TEST_F(FoundationBeamHoop, TheFoundationBeamFactoryGivesTheClassesByKindWord)
{
    auto factory = GetCompSteelFactoryFactory().CreateFactory("基础工程", "基础梁");
    ASSERT_NE(factory, nullptr);
    struct Row {
        const char* FWord;
        // Held by reference, since the lookup is compared by the address of the class info and a
        // copy would never match.
        const kvld::TClassInfo& FClass;
    };
    for (const Row& row : {Row{"箍筋", TCaJCLCompHoopSteel::StaticClassInfo()},
                           Row{"吊筋", TCaJCLCompHangSteel::StaticClassInfo()},
                           Row{"U形构造封边筋", TCaJCLCompUStructSteel::StaticClassInfo()},
                           Row{"拉筋", TCaJCLCompStretchSteel::StaticClassInfo()},
                           Row{"附加箍筋", TCaJCLAdditionalHoopSteel::StaticClassInfo()},
                           Row{"面筋", TCaJCLCompTopSteel::StaticClassInfo()}})
        EXPECT_EQ(factory->FindClass(row.FWord), &row.FClass) << row.FWord;
    // The factory made earlier is asked again and no longer finds the hoop, so its lookup follows
    // the current registration. The classes are registered again at the end to leave the shared
    // state as it was.
    UnregisterJCLBarItemClasses();
    EXPECT_EQ(factory->FindClass("箍筋"), nullptr);
    EXPECT_EQ(factory->FindClass("面筋"), &TCaJCLCompTopSteel::StaticClassInfo()) << "the long bars stay";
    RegisterJCLBarItemClasses();
}
