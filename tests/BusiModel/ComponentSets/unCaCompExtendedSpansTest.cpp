/*
 * Checks how a beam's spans, supports and span sections decide its label, span notation and
 * section uniformity, and how crossing components shorten a wall. Each beam case builds a scene in
 * which a component finds its drawn counterpart through the path "BP", and that counterpart
 * supplies the support count and one section per span. The wall case passes lists of crossings
 * straight to the free functions, then asks the same questions of a wall component. Out parameters
 * start with values left by earlier calls or set on purpose, so that a result which is not written
 * shows up.
 */
#include "BusiModel/ComponentSets/unCaCompExtended.h"

#include "BusiModel/Components/ComponentVarTestSupport.h"
#include "BusiModel/Components/unCaComponentList.h"
#include "BusiModel/Components/unCaSpanParameterizeShapeList.h"
#include "support/MeasuredBluePrintStub.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using kvld::test::AddNumber;
using kvld::test::GiveRectangle;


// A drawn beam that keeps a section shape per span.
class TSpannedBluePrint : public kvld::test::TMeasuredBluePrint, public ICaSpanShapeListOwner {
    KVLD_CLASS(TSpannedBluePrint, kvld::test::TMeasuredBluePrint)

public:
    // The blueprint owns its span list, and both accessors hand out the same bare pointer, which
    // is good only as long as the blueprint lives.
    std::unique_ptr<TCaSpanParameterizeShapeList> FSpans = kvld::MakeObject<TCaSpanParameterizeShapeList>();
    TCaSpanParameterizeShapeList* GetSpanShapeList() override { return FSpans.get(); }
    TCaSpanParameterizeShapeList* FindSpanShapeList() const override { return FSpans.get(); }
    // A new span of a × b, or, at Index, the span's section replaced.
    void AddSpan(std::string_view A, std::string_view B, int Index = -1)
    {
        TCaBaseParameterizeShape* shape = kvld::test::NewRectangle(A, B).release();
        shape->SetOwner(FSpans.get());
        // The old section goes before the new one enters at the same index, so the count and the
        // other spans' places stay. Index must name an existing span: on three spans, index 0
        // leaves three with the first replaced.
        if (Index >= 0)
            FSpans->Delete(Index);
        FSpans->Insert(Index >= 0 ? Index : FSpans->GetCount(), shape);
        shape->Calculate();
    }
};
KVLD_DEFINE_CLASS_INLINE(TSpannedBluePrint, kvld::test::TMeasuredBluePrint, nullptr, {})

// A beam in the project's component list, drawn with Supports supports and
// cut into Spans spans of its own section.
struct TBeamScene {
    // Members are destroyed in reverse order, so the root outlives the list that names it as
    // owner, while the blueprint goes before the list.
    kvld::test::TProjectRootStub FRoot;
    std::unique_ptr<TCaComponentList> FList = kvld::MakeObject<TCaComponentList>();
    std::unique_ptr<TSpannedBluePrint> FBluePrint = kvld::MakeObject<TSpannedBluePrint>();
    // No smart pointer holds the beam: it enters FList in the constructor and leaves with the
    // Clear in the destructor.
    TCaComponent* FBeam = kvld::NewObject<TCaComponent>();

    TBeamScene(int Spans, int Supports, const char* SubClass = "框架梁")
    {
        FList->SetOwner(&FRoot);
        FBluePrint->SetName("KL1");
        FBluePrint->FSupports = Supports;
        // The root stub resolves paths by this map, so the key must equal the path given to the
        // beam below.
        FRoot.Paths["BP"] = FBluePrint.get();
        FBeam->SetCompCategory("梁");
        FBeam->SetCompSubClass(SubClass);
        FBeam->SetOwner(FList.get());
        FList->Add(FBeam);
        FBeam->SetBluePrintComponentIDPath("BP");
        GiveRectangle(*FBeam, "300", "600");
        // Each pass adds a child component and a span section together, which keeps the number of
        // children equal to the number of sections.
        for (int i = 0; i < Spans; ++i) {
            kvld::test::AddChildComponent(*FBeam, "span");
            FBluePrint->AddSpan("300", "600");
        }
    }
    ~TBeamScene()
    {
        // The beam leaves while its blueprint and the root still exist, and the list is detached
        // from the root before the members are destroyed.
        FList->Clear();
        FList->SetOwner(nullptr);
    }
    std::string Label()
    {
        std::string text;
        int flag = -1;
        EXPECT_EQ(TCaCompExtended::GetCompLabel(FBeam, text, nullptr, flag), 1);
        EXPECT_EQ(flag, 0);
        return text;
    }
    std::string Notation()
    {
        // The placeholder must be overwritten even when there is no notation: one span on two
        // supports expects an empty text, not "x".
        std::string text = "x";
        TCaCompExtended::GetSpanCountText(FBeam, text);
        return text;
    }
};

// Keeps the name and span part in front of the first blank. Without a blank, find gives npos and
// the whole label is returned.
std::string LabelHead(const std::string& Label) { return Label.substr(0, Label.find(' ')); }

} // namespace

TEST(CompExtendedSpans, BeamLabelsAndNotationsCountSpansAgainstSupports)
{
    struct TCase {
        int Spans;
        int Supports;
        const char* Label;
        const char* Notation;
    };
    // In the first three rows the number is the supports less one, and the letter tells how many
    // spans go beyond it: none gives no letter, one gives A, two give B. Three spans on three
    // supports thus give 2A, and on two supports 1B. The last three rows are the edges where label
    // and notation part or stay empty.
    const TCase cases[] = {{3, 4, "KL1(3)", "3"}, {3, 3, "KL1(2A)", "2A"}, {3, 2, "KL1(1B)", "1B"},
                           {0, 1, "KL1(A)", "0A"}, {1, 2, "KL1", ""},       {0, 2, "KL1", "1"}};
    for (const TCase& c : cases) {
        TBeamScene scene(c.Spans, c.Supports);
        EXPECT_EQ(LabelHead(scene.Label()), c.Label) << c.Spans << "/" << c.Supports;
        EXPECT_EQ(scene.Notation(), c.Notation) << c.Spans << "/" << c.Supports;
    }
    TBeamScene scene(3, 4);
    TCaComponent* span = dynamic_cast<TCaComponent*>(scene.FBeam->GetChild(1));
    std::string text;
    TCaCompExtended::GetSpanCountText(span, text);
    EXPECT_EQ(text, "3") << "a span counts its beam's spans";
    // The text still holds "3" from the call above, so the empty result shows that a null
    // component clears it.
    TCaCompExtended::GetSpanCountText(nullptr, text);
    EXPECT_EQ(text, "");
}

TEST(CompExtendedSpans, SpansKeepTheSectionWhenTheFirstAgrees)
{
    TBeamScene uniform(3, 4);
    EXPECT_TRUE(TCaCompExtended::IsSectionUniform(uniform.FBeam));
    EXPECT_TRUE(TCaCompExtended::IsSectionUniform(uniform.FBeam->GetChild(2))) << "a span asks its beam";

    TBeamScene changed(3, 4);
    // Replaces the first of three spans, the one whose section is compared with the beam's 300 by
    // 600.
    changed.FBluePrint->AddSpan("250", "500", 0);
    EXPECT_FALSE(TCaCompExtended::IsSectionUniform(changed.FBeam));
    EXPECT_EQ(LabelHead(changed.Label()), "KL1") << "no span text for spans of another section";

    TBeamScene later(3, 4);
    // Here the last span differs and the answer stays true, so a difference after the first span
    // goes unnoticed by this check.
    later.FBluePrint->AddSpan("250", "500", 2);
    EXPECT_TRUE(TCaCompExtended::IsSectionUniform(later.FBeam));

    // Neither this beam nor the next has spans, so the sub class alone makes the coupling beam
    // answer false and the frame beam true.
    TBeamScene coupling(0, 2, "连梁");
    EXPECT_FALSE(TCaCompExtended::IsSectionUniform(coupling.FBeam));
    TBeamScene bare(0, 2);
    EXPECT_TRUE(TCaCompExtended::IsSectionUniform(bare.FBeam));
}

TEST(CompExtendedSpans, CouplingBeamsCrossingAWallLowerItsClearHeight)
{
    auto beam = [](const char* Height) {
        auto component = kvld::test::NewComponent("LL");
        AddNumber(*component, "梁高", Height, "mm");
        component->Calculate();
        return component;
    };
    auto low = beam("500");
    auto high = beam("600");
    auto frame = beam("900");
    bool reduced = false;
    const std::vector<kvld::TCrossingComponent> crossings = {
        {"梁", "连梁", low.get()}, {"墙", "暗梁", high.get()}, {"梁", "框架梁", frame.get()}, {"梁", "连梁", nullptr}};
    // The greatest counted height is taken off once: 2800 - 600 = 2200. Adding up 500 and 600
    // would give 1700, and counting the frame beam of 900 would give 1900. The coupling beam
    // without a component is skipped.
    EXPECT_DOUBLE_EQ(kvld::WallHeightBelowBeams(2800, crossings, reduced), 2200);
    EXPECT_TRUE(reduced);
    // The flag is still true from the call before, so the call must reset it when nothing is taken
    // off.
    EXPECT_DOUBLE_EQ(kvld::WallHeightBelowBeams(2800, {{"梁", "框架梁", frame.get()}}, reduced), 2800);
    EXPECT_FALSE(reduced) << "only coupling and hidden beams count";

    auto wall = kvld::test::NewComponent("Q1");
    wall->SetCompSubClass("砼墙");
    int pillars = 0;
    const std::vector<kvld::TCrossingComponent> pillarCrossings = {
        {"柱", "框架柱", nullptr}, {"墙", "端柱", nullptr}, {"墙", "暗柱", nullptr}};
    // The two pillars that count need no component, since all three crossings carry null.
    EXPECT_DOUBLE_EQ(kvld::WallLengthOutsideHiddenPillars(*wall, 6000, pillarCrossings, pillars), 6000)
        << "a hidden pillar not on the wall's floor takes nothing off";
    EXPECT_EQ(pillars, 2) << "pillars and end pillars only count";

    EXPECT_EQ(TCaCompExtended::GetWallHeightBelowBeams(wall.get(), reduced), 0) << "no clear height";
    // Parameters in metres come back in millimetres: 2.8 becomes 2800 here and the length 6
    // becomes 6000.
    AddNumber(*wall, "墙净高", "2.8", "m");
    AddNumber(*wall, "墙净长", "6", "m");
    wall->Calculate();
    EXPECT_DOUBLE_EQ(TCaCompExtended::GetWallHeightBelowBeams(wall.get(), reduced), 2800) << "no section shapes";
    EXPECT_FALSE(reduced);
    EXPECT_DOUBLE_EQ(TCaCompExtended::GetWallLengthOutsideHiddenPillars(wall.get(), pillars), 6000);
    // The count was 2 after the earlier call, so the call starts it afresh and does not add to it.
    EXPECT_EQ(pillars, 0);
}
