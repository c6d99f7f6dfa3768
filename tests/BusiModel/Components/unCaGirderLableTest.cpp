/*
 * Checks how a girder label derives, gates and defaults its steel texts, first on single labels
 * and then on labels inside a girder. The test girder owns a label list, and each label added
 * through it is owned by that list, which is how a label finds its collective label and the
 * settings. The girder also answers the settings questions with one fixed text and records what
 * was asked, so a test can tell a default from an entered value. XML tests read a label, save it
 * and read it again. Several checks depend on earlier setter calls in the same test, so their
 * order matters.
 */
#include "BusiModel/Components/unCaGirderLable.h"

#include "BusiModel/Components/unCaComponentIntf.h"
#include "BusiModel/Foundation/unCaSAXHandler.h"
#include "Platform/Core/kvldStream.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A girder owning a label list; it answers the project's setting questions too.
class TTestGirder : public TCaBaseItem,
                    public ICaComponent,
                    public ICaGirderLableComponent,
                    public ICaSteelRuleQuery {
    KVLD_CLASS(TTestGirder, TCaBaseItem)

public:
    // The list must know its girder as owner: a label is owned by the list only and has no direct
    // link to the girder.
    TTestGirder() : FLables(kvld::MakeObject<TCaGirderLableList>()) { FLables->SetOwner(this); }
    double GetLineWidth() override { return 300; }
    double GetHalfWidth() override { return 150; }
    std::int32_t GetPolygonID() override { return 0; }
    double GetSpanValue(std::string_view) override { return 0; }
    bool IsSectionChanged() override { return false; }
    std::string GetCompSubClass() override { return FSubClass; }
    std::string GetFoundationBeamKind() override { return FKind; }
    std::string GetSeismicGrade() override { return "二级"; }
    std::string GetSpanWidthText(std::string_view SpanNo) override { return "b" + std::string(SpanNo); }
    TCaGirderLableList* GetGirderLableList() override { return FLables.get(); }
    void ApplyGirderLables(TCaGirderLableList*) override { ++FApplied; }
    // Keeps just the latest question and gives the same answer to all of them. An expected "15d"
    // in the tests below therefore means that the value came from here and not from a label.
    bool QuerySteelRule(int Kind, const std::vector<std::string>& Arguments, kvld::TVariant& Answer) override
    {
        FKind_ = Kind;
        FArguments = Arguments;
        Answer = kvld::TVariant(std::string("15d"));
        return true;
    }

    // With InSitu false this makes the collective label, which is added without a span number. The
    // owner is set before the label joins the list.
    TCaGirderLable* Add(bool InSitu, std::string_view SpanNo = {})
    {
        auto* lable = kvld::NewObject<TCaGirderLable>();
        lable->SetOwner(FLables.get());
        lable->SetIsIn_SituLabel(InSitu);
        lable->SetSpanNo(SpanNo);
        FLables->Add(lable);
        return lable;
    }

    std::unique_ptr<TCaGirderLableList> FLables;
    std::string FSubClass = "框架梁";
    std::string FKind;
    // Starts at -1, which none of the expected question kinds equals. Not to be confused with
    // FKind, the foundation beam kind the girder answers.
    int FKind_ = -1;
    std::vector<std::string> FArguments;
    int FApplied = 0;
};

KVLD_DEFINE_CLASS_INLINE(TTestGirder, TCaBaseItem, nullptr, {})

} // namespace

TEST(GirderLable, TheErectionTextSplitsIntoThroughAndErectionBars)
{
    struct Case {
        const char* FErection;
        const char* FTop;
        const char* FAuxiliary;
    };
    // The bracketed part goes to the auxiliary bars without its brackets and the part before the
    // plus sign to the top bars. "(2C12)" alone leaves the top empty, "2C25" alone leaves the
    // auxiliary empty, and an empty text gives two empty parts.
    for (const Case& c : {Case{"2C25+(2C12)", "2C25", "2C12"}, Case{"(2C12)", "", "2C12"}, Case{"2C25", "2C25", ""},
                          Case{"", "", ""}}) {
        auto lable = kvld::MakeObject<TCaGirderLable>();
        lable->SetIsIn_SituLabel(true);
        lable->SetErectionSteel(c.FErection);
        EXPECT_EQ(lable->GetTopSteel(), c.FTop) << c.FErection;
        EXPECT_EQ(lable->GetAuxiliarySteel(), c.FAuxiliary) << c.FErection;
    }
    // This label is not marked in-situ, so its top bars come from its own text, 4C20, and not from
    // the 2C25 in the erection text. The auxiliary bars are still taken from the brackets.
    auto collective = kvld::MakeObject<TCaGirderLable>();
    collective->SetErectionSteel("2C25+(2C12)");
    collective->SetTopSteel("4C20");
    collective->SetDownSteel("4C22");
    EXPECT_EQ(collective->GetTopSteel(), "4C20");
    EXPECT_EQ(collective->GetBottomThroughSteel(), "4C22");
    EXPECT_EQ(collective->GetAuxiliarySteel(), "2C12");
}

TEST(GirderLable, LimbsGoIntoTheHoopNotation)
{
    auto lable = kvld::MakeObject<TCaGirderLable>();
    lable->SetHoopSteel("A10@100/200(2)");
    // Reads the number in the closing brackets, so "(2)" gives the limbs "2".
    lable->TakeLimbsFromHoopSteel();
    EXPECT_EQ(lable->GetSteelLimbs(), "2");
    // Entering other limbs puts the hoop shape back to "1", so a shape number has to be set after
    // the limbs if it is to stay.
    lable->SetHoopShapeNo("3");
    lable->SetSteelLimbs("4");
    EXPECT_EQ(lable->GetHoopShapeNo(), "1");
    lable->ApplyLimbsToHoopSteel();
    EXPECT_EQ(lable->GetHoopSteel(), "A10@100/200(4)");
    // Without a bracketed limb count there is nothing to replace, and applying the limbs leaves an
    // empty hoop text.
    lable->SetHoopSteel("A10@200");
    lable->ApplyLimbsToHoopSteel();
    EXPECT_EQ(lable->GetHoopSteel(), "");
}

TEST(GirderLable, AnElementWithOnlyTheSpanNumberReadsItsDefaults)
{
    auto list = kvld::MakeObject<TCaGirderLableList>();
    // Only SN is given. The display name is then built from the span number, 3 giving 第3跨, and the
    // hoop shape starts at "1".
    ASSERT_TRUE(kvld::ParseXmlBuffer("<GLList><GirderLable SN=\"3\"></GirderLable></GLList>", list.get(), nullptr));
    ASSERT_EQ(list->GetCount(), 1);
    TCaGirderLable* lable = list->GetLable(0);
    EXPECT_EQ(lable->GetDisplayName(), "第3跨");
    EXPECT_EQ(lable->GetHoopShapeNo(), "1");
    EXPECT_FALSE(lable->GetIsIn_SituLabel());

    lable->SetIsIn_SituLabel(true);
    lable->SetErectionSteel("2C25+(2C12)");
    lable->SetHangingSteelShapePaths({"1\\2", "1\\3"});
    lable->SetIsHoopEncryptionLengthChanged(true);
    kvld::TMemoryStream stream;
    lable->SaveToStream(&stream);
    // A saved label is a bare GirderLable element, so it is wrapped in a GLList again before a
    // list can read it.
    auto copies = kvld::MakeObject<TCaGirderLableList>();
    ASSERT_TRUE(kvld::ParseXmlBuffer("<GLList>" + stream.Text() + "</GLList>", copies.get(), nullptr));
    TCaGirderLable* copy = copies->GetLable(0);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetErectionSteel(), "2C25+(2C12)");
    EXPECT_EQ(copy->GetHangingSteelShapePaths(), (std::vector<std::string>{"1\\2", "1\\3"}));
    EXPECT_TRUE(copy->GetIsHoopEncryptionLengthChanged());
    kvld::TMemoryStream again;
    copy->SaveToStream(&again);
    // Comparing the second saving with the first covers the attributes that are not checked one by
    // one above.
    EXPECT_EQ(again.Text(), stream.Text());
    // Searching backwards from position 0 can match only at the very start, so this pins the
    // element name, the order of the first attributes and "T" for true.
    EXPECT_EQ(stream.Text().rfind("<GirderLable IISL=\"T\" SN=\"3\" DN=\"第3跨\" TS=\"\" LBS=\"\" ES=", 0), 0u)
        << stream.Text();
}

TEST(GirderLable, SideBarsGateTheTieBarsAndEmptyOnesClearThemEverywhere)
{
    TTestGirder girder;
    TCaGirderLable* collective = girder.Add(false);
    TCaGirderLable* first = girder.Add(true, "1");
    // The tie bars are stored but hidden while there are no side bars. Giving the collective label
    // side bars is enough to show them, without setting them again.
    first->SetStretchSteel("A6@400");
    EXPECT_EQ(first->GetStretchSteel(), ""); // no side bars anywhere
    collective->SetSideSteel("G4C12");
    EXPECT_EQ(first->GetStretchSteel(), "A6@400");
    // The collective label without own tie bars asks the settings.
    EXPECT_EQ(collective->GetStretchSteel(), "15d");
    // 3 + (2 << 8) is 515: 3 in the low byte and 2 in the byte above it. The next test expects
    // plain 3 for the anchorage and 3 + (1 << 8) = 259 for the densified length.
    EXPECT_EQ(girder.FKind_, 3 + (2 << 8));
    // The second argument is the girder's "b" followed by the span number, which is empty for the
    // collective label.
    EXPECT_EQ(girder.FArguments, (std::vector<std::string>{"框架梁", "b"}));
    collective->SetStretchSteel("A8@400");
    // A span label without tie bars of its own shows those of the collective label.
    first->SetStretchSteel("");
    EXPECT_EQ(first->GetStretchSteel(), "A8@400");
    first->SetStretchSteel("A6@400");
    // Emptying the side bars of one label also wipes the stored tie bars of the others: the
    // collective label loses A8@400 and asks the settings again. New side bars on the span label
    // do not bring its A6@400 back.
    first->SetSideSteel("");
    EXPECT_EQ(collective->GetStretchSteel(), "15d");
    first->SetSideSteel("G2C10");
    EXPECT_EQ(first->GetStretchSteel(), "");
    EXPECT_EQ(girder.FLables->FindBySpanNo("1"), first);
    EXPECT_EQ(first->GetCollectiveLable(), collective);
}

TEST(GirderLable, AnchorageAndDensifiedLengthDefaultFromTheSettings)
{
    TTestGirder girder;
    TCaGirderLable* collective = girder.Add(false);
    // Without hanging bars there is no anchorage to default, so the answer is empty and not "15d".
    EXPECT_EQ(collective->GetHangingSteelAnchor(), "");
    collective->SetBeamWidth("300");
    collective->SetHangingSteel("2C18");
    EXPECT_EQ(collective->GetHangingSteelAnchor(), "15d");
    EXPECT_EQ(girder.FKind_, 3);
    EXPECT_EQ(girder.FArguments, (std::vector<std::string>{"吊筋锚固长度", "KJL"}));
    // An entered anchorage marked as changed takes the place of the settings' answer.
    collective->SetHangingSteelAnchor("300");
    collective->SetIsHangingSteelAnchorChanged(true);
    EXPECT_EQ(collective->GetHangingSteelAnchor(), "300");
    // Emptying the beam width clears the hanging bars, and with them the anchorage.
    collective->SetBeamWidth("");
    EXPECT_EQ(collective->GetHangingSteel(), "");
    EXPECT_EQ(collective->GetHangingSteelAnchor(), "");

    girder.FSubClass = "基础梁";
    girder.FKind = "基础次梁";
    // The width is still empty here, yet the new bars stay. It is the act of emptying the width
    // that clears them, not a check on reading. The 300 entered earlier does not return either.
    collective->SetHangingSteel("2C18");
    EXPECT_EQ(collective->GetHangingSteelAnchor(), "15d");
    // For a foundation beam both arguments change, and the code JCCL follows from the kind 基础次梁.
    EXPECT_EQ(girder.FArguments, (std::vector<std::string>{"附加(反扣)吊筋锚固长度", "JCCL"}));
    EXPECT_EQ(collective->GetHoopEncryptionLength(), "15d");
    EXPECT_EQ(girder.FKind_, 3 + (1 << 8));
    EXPECT_EQ(girder.FArguments, (std::vector<std::string>{"JCCL", "二级"}));
    // This subclass gets no default anchorage, although the hanging bars are still there.
    girder.FSubClass = "圈梁";
    EXPECT_EQ(collective->GetHangingSteelAnchor(), "");

    // In-situ labels keep their own densified length.
    TCaGirderLable* span = girder.Add(true, "2");
    span->SetHoopEncryptionLength("900");
    EXPECT_EQ(span->GetHoopEncryptionLength(), "900");
    // The label passes the work on to its girder, whose counter shows exactly one call.
    span->ApplyToBluePrintComponent();
    EXPECT_EQ(girder.FApplied, 1);
}

TEST(GirderLable, CopiesLeaveTheShapeListsAndTheLabelTextsTheAdditionalBars)
{
    auto source = kvld::MakeObject<TCaGirderLable>();
    source->SetIsIn_SituLabel(true);
    source->SetSpanNo("2");
    source->SetBeamWidth("250");
    source->SetHangingSteel("2C16");
    source->SetAdditionalHoopSteel("6A10");
    source->SetAlarSteel("x");
    source->SetAdditionalSteelShapePaths({"4"});
    auto copy = kvld::MakeObject<TCaGirderLable>();
    copy->AssignLabelTexts(source.get());
    EXPECT_EQ(copy->GetSpanNo(), "2");
    // The first call fills an empty copy and leaves out the hanging bars; the second finds the
    // texts already in place and takes them too. The result thus depends on what the target held
    // before.
    EXPECT_EQ(copy->GetHangingSteel(), "");
    EXPECT_EQ(copy->GetAlarSteel(), "x");
    copy->AssignLabelTexts(source.get());
    EXPECT_EQ(copy->GetHangingSteel(), "2C16");
    auto full = kvld::MakeObject<TCaGirderLable>();
    // A full copy takes the additional hoops in one call, but the shape path list set on the
    // source stays behind.
    full->Assign(source.get());
    EXPECT_EQ(full->GetAdditionalHoopSteel(), "6A10");
    EXPECT_TRUE(full->GetAdditionalSteelShapePaths().empty());
}
