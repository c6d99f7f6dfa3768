// The hoop bars of beams: their layout fields in the element with the defaults
// of older elements, the hoop variables read from the span the hoop starts in,
// and the bar factories that give them by kind word.
#include "BusiModel/SteelCalc/HoopBeamScene.h"
#include "BusiModel/SteelCalc/unCaGirderCompHangSteel.h"
#include "BusiModel/SteelCalc/unCaGirderCompHoopSteel.h"
#include "BusiModel/SteelCalc/unCaWallCapCompSteelFactory.h"
#include "BusiModel/Steel/unCaBaseRingBeamCompSteel.h"
#include "BusiModel/Steel/unCaCompSteelFactory.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string kRequired = kvld::test::RequiredHoopAttributes("梁", "框架梁");
// These two name helpers of the scene, so the tests can call them without the namespace.
constexpr auto ReadInto = &kvld::test::ReadBarElement;
constexpr auto Variable = &kvld::test::HoopVariable;

// A scene holding one framed beam, to which each test adds its bars. The beam must be set up after
// the scene itself, since SetUpBeam works on what the scene prepared.
class GirderHoop : public kvld::test::HoopBeamScene {
protected:
    void SetUp() override
    {
        HoopBeamScene::SetUp();
        SetUpBeam("梁", "框架梁");
    }
    void TearDown() override
    {
        // The test of the bar factories has already called this in its body, so the call has to
        // bear being made twice.
        UnregisterBeamBarItemClasses();
        HoopBeamScene::TearDown();
    }
};

} // namespace

TEST(GirderHoopElement, LayoutFieldsReadWithTheDefaultsOfOlderElements)
{
    auto hoop = kvld::MakeObject<TCaGirderCompHoopSteel>();
    // A hoop nobody has filled starts with the same layout kind that a read without the attribute
    // gives further down.
    EXPECT_EQ(hoop->GetHoopSteelType(), hstBSide);
    EXPECT_EQ(hoop->GetCompCategory(), "梁");
    EXPECT_EQ(hoop->GetCompSubClass(), "框架梁");
    EXPECT_EQ(hoop->GetCompSteelType(), "箍筋");
    EXPECT_EQ(hoop->GetSteelType(), sstHoop);
    EXPECT_EQ(hoop->GetSteelBelong(), "箍筋");
    EXPECT_EQ(hoop->GetSteelTypeChs(), "箍筋");

    // Both values differ from the defaults, so the read below has to write them back to hstBSide
    // and "2". Merely keeping what the hoop held would fail.
    hoop->SetHoopSteelType(hstCustom);
    hoop->SetOwnerLimbs("4");
    ASSERT_TRUE(ReadInto(*hoop, kRequired));
    EXPECT_EQ(hoop->GetHoopSteelType(), hstBSide);
    EXPECT_EQ(hoop->GetHoopSteelNo(), "2#");
    EXPECT_EQ(hoop->GetOwnerLimbs(), "2");
    EXPECT_EQ(hoop->GetHoopShapeNo(), 1);

    // Missing and unreadable text are told apart for the layout kind: without the attribute it is
    // hstBSide, while "x" turns into 0, which is hstOuter. The shape number ends at 1 in both
    // cases, whether missing or "y".
    ASSERT_TRUE(ReadInto(*hoop, kRequired + R"( SteelMin="100" SteelMax="200" OLS="4" )"
                                                         R"x(HoopSteelType="x" HoopSteelNo="外侧箍筋(1#)" HoopShapeNo="y")x"));
    EXPECT_EQ(hoop->GetHoopSteelType(), hstOuter) << "no number reads as 0";
    EXPECT_EQ(hoop->GetHoopSteelNo(), "外侧箍筋(1#)");
    EXPECT_EQ(hoop->GetOwnerLimbs(), "4");
    EXPECT_EQ(hoop->GetHoopShapeNo(), 1);
    EXPECT_EQ(hoop->GetSteelMin(), 100) << "the spacings are read back as written";
    EXPECT_EQ(hoop->GetSteelMax(), 200);

    // The layouts set the hoop through its face.
    ICaHoopSteelItem& face = *hoop;
    // Values set through the interface must land in the hoop's own fields: the 6 given to SetOLS
    // comes out below as the OLS attribute, and hstHSide as the number 2.
    face.SetHoopSteelType(hstHSide);
    face.SetHoopShapeNo(3);
    face.SetOLS("6");
    hoop->SetSteelMin(100);
    // The fraction shows that a spacing is written as it is, without rounding to whole millimetres
    // or padding with zeros.
    hoop->SetSteelMax(150.5);
    const std::string attributes = hoop->GetXmlAttributes();
    // The second literal needs its x delimiter: the hoop number ends in a bracket followed by a
    // quote, which would close a plain raw string too early.
    EXPECT_TRUE(attributes.ends_with(R"( SteelMin="100" SteelMax="150.5" OLS="6" HoopSteelType="2" )"
                                     R"x(HoopSteelNo="外侧箍筋(1#)" HoopShapeNo="3")x"))
        << attributes;
    // Asked through a reference to the base class, the hoop still answers with its own number, so
    // the getter is virtual. A plain base bar answers with an empty text.
    TCaBaseCompSteel& bar = *hoop;
    EXPECT_EQ(bar.GetHoopSteelNo(), "外侧箍筋(1#)");
    EXPECT_EQ(kvld::MakeObject<TCaBaseCompSteel>()->GetHoopSteelNo(), "");
}

TEST(GirderHoopElement, AdditionalHoopsAndTiesAddTheirFields)
{
    // Additional hoops keep the plain hoop's layout fields and write AHST and GPNO after them.
    // Their kind word is their own, while the steel type text remains the one of plain hoops.
    auto added = kvld::MakeObject<TCaGirderAdditionalHoopSteel>();
    EXPECT_EQ(added->GetCompSteelType(), "附加箍筋");
    EXPECT_EQ(added->GetSteelTypeChs(), "箍筋");
    EXPECT_EQ(added->GetHoopSteelType(), hstBSide);
    added->SetAdditionalHoopKind(2);
    added->SetPositionNo(3);
    // The shape number of a hoop that was never read is 0, unlike the 1 a plain hoop gets when it
    // is read without the attribute.
    EXPECT_TRUE(added->GetXmlAttributes().ends_with(R"( HoopShapeNo="0" AHST="2" GPNO="3")")) << added->GetXmlAttributes();
    // Two missing attributes act differently here: the kind set to 2 drops back to 0, while the
    // position stays at 3.
    ASSERT_TRUE(ReadInto(*added, kRequired));
    EXPECT_EQ(added->GetAdditionalHoopKind(), 0);
    EXPECT_EQ(added->GetPositionNo(), 3) << "a missing position keeps the bar's";
    // A position that is no number is treated like a missing one, so the 3 stays once more.
    ASSERT_TRUE(ReadInto(*added, kRequired + R"( AHST="1" GPNO="x")"));
    EXPECT_EQ(added->GetAdditionalHoopKind(), 1);
    EXPECT_EQ(added->GetPositionNo(), 3);

    auto tie = kvld::MakeObject<TCaGirderCompStretchSteel>();
    EXPECT_EQ(tie->GetRows(), 0) << "until its notation or calculator sets it";
    EXPECT_EQ(tie->GetCompSteelType(), "拉筋");
    EXPECT_EQ(tie->GetSteelTypeChs(), "拉筋");
    EXPECT_EQ(tie->GetSteelType(), sstHoop);
    // Set to 2 first, so that the read without Rows shows its default of 1. Neither the 2 nor the
    // 0 of a new tie is what comes out.
    tie->SetRows(2);
    EXPECT_TRUE(tie->GetXmlAttributes().ends_with(R"( HoopShapeNo="0" Rows="2")"));
    ASSERT_TRUE(ReadInto(*tie, kRequired));
    EXPECT_EQ(tie->GetRows(), 1);
    ASSERT_TRUE(ReadInto(*tie, kRequired + R"( Rows="3")"));
    EXPECT_EQ(tie->GetRows(), 3);

    auto radial = kvld::MakeObject<TCaRingGirderCompHoopSteel>();
    EXPECT_EQ(radial->GetCompSteelType(), "L形放射箍筋");
    EXPECT_EQ(radial->GetSteelTypeChs(), "箍筋");
}

TEST_F(GirderHoop, HoopVariablesComeFromTheFirstSpan)
{
    // The bar runs from span 1 to span 1 with diameter 10, and that diameter answers to GD in
    // either case as well as to its Chinese name.
    auto& hoop = AddBar<TCaGirderCompHoopSteel>("1", "1", "10");
    EXPECT_EQ(Variable(hoop, "GD"), 10);
    EXPECT_EQ(Variable(hoop, "gd"), 10);
    EXPECT_EQ(Variable(hoop, "箍筋直径"), 10);
    // The second argument is the scope kind. With 3 the hoop puts its value in place of the name.
    EXPECT_EQ(hoop.GetVariableText("gd", 3), "10");
    EXPECT_EQ(hoop.GetVariableText("gd", 1), "gd") << "other scope kinds echo the name";

    // "d": the thickest beam bar over the hoop's first span.
    AddBar<TCaGirderCompTopSteel>("1", "2", "25");
    // The bars overlap in span 2: the top bar covers spans 1 and 2, the bottom bar spans 2 and 3.
    // A hoop in span 1 therefore meets only the 25, while one in span 2 meets both and takes the
    // 28.
    AddBar<TCaGirderCompBottomSteel>("2", "3", "28");
    EXPECT_EQ(Variable(hoop, "d"), 25);
    EXPECT_EQ(hoop.GetVariableText("D", 3), "25");
    auto& second = AddBar<TCaGirderCompHoopSteel>("2", "2", "10");
    EXPECT_EQ(Variable(second, "d"), 28);
    // Placed in a span the beam does not have, to be asked for a section size below.
    auto& outside = AddBar<TCaGirderCompHoopSteel>("7", "7", "10");

    // The values sit under the component's own names, so bhc and 保护层 both have to be led to 保护层厚度,
    // and the lower-case b to B.
    FBeam->FValues = {{"保护层厚度", 25}, {"B", 300}, {"H", 650}};
    EXPECT_EQ(Variable(hoop, "bhc"), 25);
    EXPECT_EQ(Variable(hoop, "保护层"), 25);
    EXPECT_EQ(Variable(hoop, "b"), 300);
    EXPECT_EQ(hoop.GetVariableText("H", 3), "650");
    // The span's own height differs from the 650 of H, which shows that 起点高 is answered from the
    // span and not from the component's section.
    FBeam->FSpans[0].FHeight = 600;
    EXPECT_EQ(Variable(hoop, "起点高"), 600);
    EXPECT_EQ(hoop.GetVariableText("起点高", 3), "600");

    // The beam has no component for span 7: its section names go to the beam bar.
    double value = -1;
    std::string unit;
    EXPECT_FALSE(outside.GetVariableValue("B", value, unit));
    EXPECT_EQ(Variable(hoop, "净长"), 3000);
    EXPECT_EQ(hoop.GetVariableText("净长", 3), "3000");
}

TEST_F(GirderHoop, EveryBeamKindFindsItsBarClassByKindWord)
{
    // One expectation: the component's category and subclass choose the factory, and the kind word
    // then chooses the bar class in it. The class is held by reference, since the check compares
    // addresses.
    struct Row {
        const char* FCategory;
        const char* FSubClass;
        const char* FWord;
        const kvld::TClassInfo& FClass;
    };
    const kvld::TClassInfo& hoop = TCaGirderCompHoopSteel::StaticClassInfo();
    const kvld::TClassInfo& tie = TCaGirderCompStretchSteel::StaticClassInfo();
    // The table takes a different kind word from one beam subclass to the next, so the same bar
    // classes are shown to be reachable from several of them. The coping belongs to another
    // category and still gives the beam's hoop class.
    const Row rows[] = {
        {"梁", "框架梁", "吊筋", TCaGirderCompHangSteel::StaticClassInfo()},
        {"梁", "非框架梁", "箍筋", hoop},
        {"梁", "屋面框架梁", "附加箍筋", TCaGirderAdditionalHoopSteel::StaticClassInfo()},
        {"梁", "悬挑梁", "拉筋", tie},
        {"梁", "连梁", "拉筋", tie},
        {"梁", "圈梁", "箍筋", hoop},
        {"梁", "过梁", "L形放射箍筋", TCaRingGirderCompHoopSteel::StaticClassInfo()},
        {"零星构件", "压顶", "箍筋", hoop},
    };
    for (const Row& row : rows) {
        auto factory = GetCompSteelFactoryFactory().CreateFactory(row.FCategory, row.FSubClass);
        ASSERT_NE(factory, nullptr) << row.FSubClass;
        // Both sides are addresses of class infos, so an equal name on another info object would
        // not be enough.
        EXPECT_EQ(factory->FindClass(row.FWord), &row.FClass) << row.FSubClass << " " << row.FWord;
    }
    auto coping = GetCompSteelFactoryFactory().CreateFactory("零星构件", "压顶");
    // The coping has a factory class of its own. It knows hoops, as the table shows, but has no
    // ties although the beams do.
    EXPECT_NE(dynamic_cast<TCaWallCapCompSteelFactory*>(coping.get()), nullptr);
    EXPECT_EQ(coping->FindClass("拉筋"), nullptr) << "a table of its own";
    EXPECT_EQ(TCaRingBeamCompSteelFactory::GetInstance().FindClass("面筋"),
              &TCaBaseRingBeamCompSteel::StaticClassInfo());

    UnregisterBeamBarItemClasses();
    // The factories themselves are found by the subclass word, so this shows that the coping's
    // factory is gone, not just its bar classes.
    EXPECT_EQ(GetCompSteelFactoryFactory().FindClass("压顶"), nullptr);
    EXPECT_EQ(TCaGirderCompSteelFactory::GetInstance().FindClass("箍筋"), nullptr);
    EXPECT_EQ(TCaRingBeamCompSteelFactory::GetInstance().FindClass("面筋"),
              &TCaBaseRingBeamCompSteel::StaticClassInfo())
        << "the ring beam's own kinds stay";
}

TEST_F(GirderHoop, ABeamsHoopsReadBackAsTheirClasses)
{
    // The two bars differ in class, end span and one field of their own each, so mixing them up on
    // the way back would be noticed.
    auto& hoop = AddBar<TCaGirderCompHoopSteel>("1", "2", "10");
    hoop.SetHoopSteelNo("1#");
    auto& tie = AddBar<TCaGirderCompStretchSteel>("1", "1", "6");
    tie.SetRows(2);
    // A cast to a reference throws if the item is of another class, so the test stops here and
    // does not go on with a null pointer.
    TCaSteel& steel = dynamic_cast<TCaSteel&>(*FGirder->GetCaSteel()->GetSteelItem());
    const std::string written = kvld::test::Written(*steel.GetCompSteelList());

    // The receiving component gets its category and subclass before the read, as this pair is what
    // the bar factories are chosen by.
    auto other = kvld::MakeObject<TCaComponent>();
    other->SetCompCategory("梁");
    other->SetCompSubClass("框架梁");
    TCaCompSingleSteelList& list = *dynamic_cast<TCaSteel&>(*other->GetCaSteel()->GetSteelItem()).GetCompSteelList();
    kvld::test::TElementHolder holder(list, "SList");
    std::string error;
    ASSERT_TRUE(holder.Read(written, &error)) << error;
    // Checked before the items are taken by index below.
    ASSERT_EQ(list.GetCount(), 2);
    // The cast to the concrete class is the point of the round trip: a list rebuilt from plain
    // base bars would have the right count and still fail here.
    auto* readHoop = dynamic_cast<TCaGirderCompHoopSteel*>(list.Items(0));
    ASSERT_NE(readHoop, nullptr);
    EXPECT_EQ(readHoop->GetHoopSteelNo(), "1#");
    EXPECT_EQ(readHoop->GetEndSpanID(), "2");
    auto* readTie = dynamic_cast<TCaGirderCompStretchSteel*>(list.Items(1));
    ASSERT_NE(readTie, nullptr);
    EXPECT_EQ(readTie->GetRows(), 2);
}
