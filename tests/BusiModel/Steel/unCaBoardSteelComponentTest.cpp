// The drawn slab steel: the steel information it reads for its anchorage, the
// related-component records and the cut of an outline segment at a support.
#include "BusiModel/Steel/unCaBoardSteelComponent.h"

#include "BusiModel/Steel/unCaBoardRelaCompBuilder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(BoardSteelComponent, SteelInformationGivesDiameterAndGrade)
{
    const struct {
        const char* FExpr;
        const char* FDiameter;
        const char* FGrade;
    } cases[] = {
        {"C10@150", "10", "C"}, {"C10/12@150", "12", "B"}, {"C10", "12", "B"},
        {"A8@200", "8", "A"},   {"BF14@100", "14", "BF"},  {"C10D16@150", "16", "D"},
    };
    for (const auto& c : cases) {
        std::string diameter;
        std::string grade;
        TCaBoardSteelComponent::GetSteelInfoDiameterAndGrade(c.FExpr, diameter, grade);
        EXPECT_EQ(diameter, c.FDiameter) << c.FExpr;
        EXPECT_EQ(grade, c.FGrade) << c.FExpr;
    }
}

TEST(BoardSteelComponent, WithoutDrawingsItAnswersZeroAndKeepsDefaults)
{
    auto component = kvld::MakeObject<TCaBoardSteelComponent>();
    double value = -1;
    std::string units;
    ASSERT_TRUE(component->GetVariableValue("板厚", value, units));
    EXPECT_EQ(value, 0);
    EXPECT_EQ(units, "mm");
    ASSERT_TRUE(component->GetVariableValue("保护层", value, units));
    EXPECT_EQ(value, 0);
    EXPECT_EQ(component->GetInheritedParamExpr("左弯折", "板厚-保护层"), "板厚-保护层");
    EXPECT_EQ(component->GetInheritedParamExpr("钢筋锚固", "0"), "0");
    EXPECT_FALSE(component->PrepareSupports({0, 0}, {100, 0}) && component->GetSupportsFound());
    EXPECT_TRUE(BuildRelaCompInfo(*component) == false && component->GetRelaCompInfoList().empty());
}

TEST(BoardSteelComponent, SlabSteelAnswersItsOwnInterfaceWhereABeamAnswersTheArcQuery)
{
    auto steel = kvld::MakeObject<TCaBoardSteelComponent>();
    auto beam = kvld::MakeObject<TCaComponent>();
    TObject* asked[] = {steel.get(), beam.get()};
    EXPECT_NE(dynamic_cast<ICaBoardSteelComponent*>(asked[0]), nullptr);
    EXPECT_EQ(dynamic_cast<ICaBoardSteelComponent*>(asked[1]), nullptr);
    auto* arc = dynamic_cast<ICaComponentSectionShapes*>(asked[1]);
    ASSERT_NE(arc, nullptr);
    EXPECT_FALSE(arc->IsFirstSectionShapeArc()) << "no section shapes";
}

TEST(BoardSteelComponent, RecordsAreNumberedInOrder)
{
    auto component = kvld::MakeObject<TCaBoardSteelComponent>();
    std::vector<TBoardRelaCompRecord> records(3);
    records[1].FWidth = 250;
    component->SetRelaCompInfo(std::move(records));
    ASSERT_EQ(component->GetRelaCompInfoList().size(), 3u);
    EXPECT_EQ(component->GetRelaCompInfoList()[0].FNumber, "1");
    EXPECT_EQ(component->GetRelaCompInfoList()[2].FNumber, "3");
    EXPECT_EQ(component->GetRelaCompInfoList()[1].FWidth, 250);
}

TEST(BoardSteelComponent, TheChordIsTheLineBetweenTheOuterCrossings)
{
    const TArrayGPointF square{{0, 0}, {400, 0}, {400, 400}, {0, 400}};
    EXPECT_NEAR(TCaBoardSteelComponent::GetChordLength(square, {-100, 200}, {-50, 200}), 400, 1e-9);
    EXPECT_EQ(TCaBoardSteelComponent::GetChordLength(square, {-100, 500}, {-50, 500}), 0);
}

namespace {

TCaComponent* const kBeam = reinterpret_cast<TCaComponent*>(0x10);

std::vector<TCaSegmentWithComp> Split(GLineSeg Segment)
{
    const TArrayGPointF beam{{1000, -100}, {1300, -100}, {1300, 100}, {1000, 100}};
    std::vector<TCaSegmentWithComp> w{{Segment, nullptr}};
    SplitSegmentByPolygon(beam, w, 0, kBeam);
    return w;
}

} // namespace

TEST(BoardRelaCompBuilder, ASegmentIsCutWhereItMeetsTheSupport)
{
    // Along the beam over its whole length: the beam supports it.
    std::vector<TCaSegmentWithComp> along = Split({{1000, 0}, {1300, 0}});
    ASSERT_EQ(along.size(), 1u);
    EXPECT_EQ(along[0].Component, kBeam);

    // Entering once: the part inside with the beam, the rest without.
    std::vector<TCaSegmentWithComp> enters = Split({{0, 0}, {1100, 0}});
    ASSERT_EQ(enters.size(), 2u);
    EXPECT_EQ(enters[0].Segment, (GLineSeg{{1000, 0}, {1100, 0}}));
    EXPECT_EQ(enters[0].Component, kBeam);
    EXPECT_EQ(enters[1].Segment, (GLineSeg{{0, 0}, {1000, 0}}));
    EXPECT_EQ(enters[1].Component, nullptr);

    // Through it: outside, inside with the beam, outside.
    std::vector<TCaSegmentWithComp> through = Split({{0, 0}, {2000, 0}});
    ASSERT_EQ(through.size(), 3u);
    // The inside part runs between the crossings in the polygon's edge order.
    EXPECT_EQ(through[0].Segment, (GLineSeg{{1300, 0}, {1000, 0}}));
    EXPECT_EQ(through[0].Component, kBeam);
    EXPECT_EQ(through[1].Segment, (GLineSeg{{0, 0}, {1000, 0}}));
    EXPECT_EQ(through[2].Segment, (GLineSeg{{1300, 0}, {2000, 0}}));

    // Missing it: nothing changes.
    std::vector<TCaSegmentWithComp> apart = Split({{0, 500}, {2000, 500}});
    ASSERT_EQ(apart.size(), 1u);
    EXPECT_EQ(apart[0].Component, nullptr);
}
