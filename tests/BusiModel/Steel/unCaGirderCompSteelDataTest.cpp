// A beam's steel data: it holds the beam's girder labels, whose collective
// label is read from and written back into the steel parameters of the beam's
// section, and it keeps the labels in its element and its copies.
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaGirderLable.h"
#include "BusiModel/SectionShapes/unCaRectangleParameterizeShape.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"
#include "BusiModel/Steel/unCaGirderCompSteel.h"
#include "BusiModel/Steel/unCaGirderCompSteelData.h"
#include "BusiModel/Steel/unCaSteel.h"
#include "support/ElementHolder.h"

#include "SectionSteelParams.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Makes beams and other components for the cases and opens their section parameters and steel. The
// registrations run before each case, ahead of the first component whose steel is made.
class GirderSteelData : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterSteelItemClasses();
        RegisterGirderSteelClasses();
    }

    static std::unique_ptr<TCaComponent> NewComponent(const char* Category, const char* SubClass)
    {
        auto component = kvld::MakeObject<TCaComponent>();
        component->SetName("KL1");
        component->SetCompCategory(Category);
        component->SetCompSubClass(SubClass);
        return component;
    }

    // A frame beam with a rectangle section whose steel parameters are the
    // given codes and texts.
    static std::unique_ptr<TCaComponent> NewBeam(std::initializer_list<std::pair<const char*, const char*>> Params)
    {
        auto beam = NewComponent("梁", "框架梁");
        kvld::test::SetSectionSteelParams(*beam, Params);
        return beam;
    }

    // Works only for a component that has a list section, as NewBeam gives it. Without a section
    // the pointer is null, and for another shape the reference cast throws.
    static TCaCompSteelParamList& ParamsOf(TCaComponent& Beam)
    {
        return *dynamic_cast<TCaListParameterizeShape&>(*Beam.GetParameterizeShape()).GetSteelParamList();
    }

    static TCaSteel& SteelOf(TCaComponent& Component)
    {
        return dynamic_cast<TCaSteel&>(*Component.GetCaSteel()->GetSteelItem());
    }
};

} // namespace

// Follows one beam both ways: section parameters into the collective label, an edited label back
// into the parameters, then a changed parameter into the label again. Neither side follows the
// other by itself; UpdateFromComponent and ApplyGirderLable carry the values.
TEST_F(GirderSteelData, TheCollectiveLabelIsReadFromAndWrittenBackToTheSectionsSteelParameters)
{
    auto beam = NewBeam({{"箍筋", "A8@100/200(2)"},
                         {"肢数", "2"},
                         {"上部通长筋", "2C25"},
                         {"下部通长筋", "4C25"},
                         {"侧面纵筋", "G4C12"},
                         {"拉筋", "A6@400"}});
    ASSERT_NE(dynamic_cast<TCaGirderCompSteelData*>(SteelOf(*beam).GetCompSteelData()), nullptr)
        << "a beam's steel data is the girder data";
    TCaGirderLableList* lables = beam->GetGirderLableList();
    ASSERT_NE(lables, nullptr);
    // The component and its steel hand out the same list, so a change through one is seen through
    // the other.
    EXPECT_EQ(lables, SteelOf(*beam).GetGirderLableList());

    lables->UpdateFromComponent(beam.get());
    // One collective label at index 0 and one span label at index 1.
    ASSERT_EQ(lables->GetCount(), 2);
    TCaGirderLable& collective = *lables->GetCollectiveLable();
    EXPECT_EQ(collective.GetDisplayName(), "集中");
    EXPECT_EQ(collective.GetHoopSteel(), "A8@100/200(2)");
    EXPECT_EQ(collective.GetSteelLimbs(), "2");
    EXPECT_EQ(collective.GetTopSteel(), "2C25");
    EXPECT_EQ(collective.GetDownSteel(), "4C25");
    EXPECT_EQ(collective.GetSideSteel(), "G4C12");
    EXPECT_EQ(collective.GetStretchSteel(), "A6@400");
    EXPECT_EQ(collective.GetHoopShapeNo(), "1") << "no \"B\": the first hoop figure";
    EXPECT_EQ(collective.GetOtherHoopSteel(), "") << "no \"其它箍筋\"";

    collective.SetTopSteel("3C22");
    collective.SetDownSteel("5C25");
    collective.SetOtherHoopSteel("C10@200");
    // The edits above touch only the label; this call writes them to the section. The hoop text
    // was not edited and must come back unchanged.
    SteelOf(*beam).ApplyGirderLable(&collective);
    TCaCompSteelParamList& params = ParamsOf(*beam);
    EXPECT_EQ(params.FindParamByCode("上部通长筋")->GetParamExpr(), "3C22");
    EXPECT_EQ(params.FindParamByCode("下部通长筋")->GetParamExpr(), "5C25");
    EXPECT_EQ(params.FindParamByCode("箍筋")->GetParamExpr(), "A8@100/200(2)");
    // "B" is the exception among missing parameters: it is created with the label's hoop figure
    // number, "1", and put in its group. The text "C10@200" for "其它箍筋" has no parameter to go to
    // and is not stored in the section.
    TCaCompSteelParam* figure = params.FindParamByCode("B");
    ASSERT_NE(figure, nullptr) << "a missing \"B\" is made";
    EXPECT_EQ(figure->GetParamExpr(), "1");
    EXPECT_EQ(figure->GetGroup(), "钢筋属性");
    EXPECT_EQ(params.FindParamByCode("其它箍筋"), nullptr) << "other missing parameters are skipped";

    // Changed behind the label's back, so the label still says "3C22" until the next update
    // replaces it with "2C28".
    params.SetParamExprByCode("上部通长筋", "2C28");
    lables->UpdateFromComponent(beam.get());
    EXPECT_EQ(lables->GetCount(), 2) << "the span labels stay";
    EXPECT_EQ(lables->GetCollectiveLable()->GetTopSteel(), "2C28");
}

// A pillar has no label list at all, so callers must expect null. A beam without section
// parameters does have one, but it holds just the span label, so index 0 is then not a collective
// label.
TEST_F(GirderSteelData, OnlyBeamsHoldLabels)
{
    auto pillar = NewComponent("柱", "砼柱");
    EXPECT_EQ(pillar->GetGirderLableList(), nullptr);
    auto beam = NewComponent("梁", "框架梁");
    TCaGirderLableList* lables = beam->GetGirderLableList();
    ASSERT_NE(lables, nullptr);
    lables->UpdateFromComponent(beam.get());
    EXPECT_EQ(lables->GetCount(), 1) << "without section steel parameters no collective label";
}

TEST_F(GirderSteelData, TheLabelsTravelWithTheElementAndTheCopies)
{
    auto beam = NewBeam({{"上部通长筋", "2C25"}});
    TCaGirderLableList& lables = *beam->GetGirderLableList();
    lables.UpdateFromComponent(beam.get());
    // This text has no counterpart in the section's parameters, so finding it again after reading
    // proves that the label itself was stored.
    lables.GetLable(1)->SetLeftBearingSteel("4C25 2/2");

    TCaSteel& steel = SteelOf(*beam);
    const std::string written = kvld::test::Written(steel);
    // The labels stand directly behind the bar list and are the last thing inside the steel data.
    EXPECT_NE(written.find("</SList><GirderLableList ID="), std::string::npos) << written;
    EXPECT_NE(written.find("</GirderLableList></SD></Steel>"), std::string::npos) << written;

    // The reader is a beam too, since its steel data must be the kind that holds labels. It has no
    // section, so both labels can only come from the text.
    auto other = NewComponent("梁", "框架梁");
    TCaSteel& read = SteelOf(*other);
    kvld::test::TElementHolder holder(read, "Steel");
    std::string error;
    ASSERT_TRUE(holder.Read(written, &error)) << error;
    ASSERT_EQ(other->GetGirderLableList()->GetCount(), 2);
    EXPECT_EQ(other->GetGirderLableList()->GetLable(1)->GetLeftBearingSteel(), "4C25 2/2");
    EXPECT_EQ(kvld::test::Written(read), written) << "written again byte for byte";

    auto copy = NewComponent("梁", "框架梁");
    SteelOf(*copy).Assign(&steel);
    ASSERT_EQ(copy->GetGirderLableList()->GetCount(), 2);
    EXPECT_EQ(copy->GetGirderLableList()->GetCollectiveLable()->GetTopSteel(), "2C25");
    // The copied labels must belong to the new list. An owner still pointing at the source's list
    // would dangle once the source is gone.
    EXPECT_EQ(copy->GetGirderLableList()->GetLable(1)->GetOwner(), copy->GetGirderLableList());
}

// A bar finds the labels through its owner, the steel's bar list, and gets the beam's steel data
// itself under the label interface.
TEST_F(GirderSteelData, ABeamsBarsReachItsLabels)
{
    auto beam = NewBeam({{"上部通长筋", "2C25"}});
    beam->GetGirderLableList()->UpdateFromComponent(beam.get());
    TCaCompSingleSteelList* bars = SteelOf(*beam).GetCompSteelList();
    auto bar = kvld::MakeObject<TCaGirderCompTopSteel>();
    bar->SetOwner(bars);
    // The reference is taken before release, after which the smart pointer is null and no longer
    // reaches the bar.
    TCaGirderCompTopSteel& top = *bar;
    bars->Add(bar.release());

    ICaGirderLableData* lables = top.GetGirderLableIntf();
    ASSERT_EQ(lables, dynamic_cast<ICaGirderLableData*>(SteelOf(*beam).GetCompSteelData()));
    EXPECT_EQ(lables->GetLableCount(), 2);
    // With two labels the valid indexes are 0 and 1. An index past either end gives null instead
    // of failing.
    EXPECT_EQ(lables->GetLable(2), nullptr);
    EXPECT_EQ(lables->GetLable(-1), nullptr);
    // Spans are matched as text, not as numbers, so "01" does not find span "1".
    EXPECT_EQ(lables->FindLableBySpan("01"), nullptr);
    // Only the label of the named span is changed.
    lables->SetLableHangingSteel("1", "2C18");
    EXPECT_EQ(lables->FindLableBySpan("1")->GetHangingSteel(), "2C18");
    EXPECT_EQ(lables->GetLable(0)->GetHangingSteel(), "") << "the collective label keeps its own";

    // Without an owner there is no way to any steel data, so the answer is null.
    TCaGirderCompTopSteel loose;
    EXPECT_EQ(loose.GetGirderLableIntf(), nullptr);
}
