// A project component finds its neighbours on the drawings: the components of
// the floors below and above that overlap its drawn shape, those at its top,
// and the cast-in-place slabs over a pillar, on real sheets of a project.
#include "BusiModel/Components/DrawnProjectScene.h"
#include "BusiModel/BluePrint/BluePrintShapeSupport.h"
#include "BusiModel/BluePrint/kvldPlanShapeIndex.h"
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintComponentList.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/ComponentSets/ComponentSetsTestSupport.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Params/unCaSectionShape.h"
#include "BusiModel/Params/unCaSectionShapeList.h"
#include "BusiModel/Project/unCaAntiEarthquakeGradeList.h"
#include "BusiModel/Project/unCaBuildingFloor.h"
#include "BusiModel/Project/unCaCommFloorMediator.h"
#include "BusiModel/Project/unCaCompBusiType.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BusiModel/Project/unCaInterFloor.h"
#include "BusiModel/Project/unCaPrecisionList.h"
#include "BusiModel/Shapes/unCaBaseParasiticPoint.h"
#include "BusiModel/Shapes/unCaDigitizerShapeData.h"
#include "BusiModel/Shapes/unCaShapeLine.h"
#include "BusiModel/Shapes/unCaShapePoint.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Geometry/unCaMultiPolygonLine.h"
#include "BusiModel/Geometry/unCaMultiPolygonSegment.h"
#include "BusiModel/Geometry/unCaPointList.h"

#include <gtest/gtest.h>

#include "BusiModel/Params/unCaCompParamList.h"
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

using kvld::test::TParam;

// Fixture for the cases below: each draws shapes by category, sub-class, floor number and two
// corners, asks one component for what it relates to, and compares the answer. Shapes stay on
// their sheets for the whole test, so a component drawn early can turn up in the answers of a
// later one.
struct ComponentRelations : ::testing::Test, kvld::test::TDrawnProject {
    // Labels each component by sub-class and floor number, such as "框架梁1". Order and repeats are
    // kept, so comparing these lists also checks the sequence and any component listed twice.
    static std::vector<std::string> Names(const std::vector<TCaComponent*>& Components)
    {
        std::vector<std::string> names;
        for (TCaComponent* component : Components)
            names.push_back(component->GetCompSubClass() + component->GetFloorNo());
        return names;
    }
};

using TNames = std::vector<std::string>;

// The pillars under test stand on floor 2 over the square 0 to 400. Floor 1 supplies what lies
// below, floor 3 what lies above, and floor 2 itself what meets the top.
TEST_F(ComponentRelations, APillarListsWhatCarriesItWhatStandsOnItAndWhatMeetsItsTop)
{
    Draw("梁", "框架梁", "1", -1000, 0, 1000, 300);
    Draw("墙", "砼墙", "1", 0, -1000, 300, 1000);
    Draw("基础工程", "独立基础", "1", -500, -500, 800, 800);
    // On the floor below but sharing no area with the tested square, so it must stay out of the
    // below list.
    Draw("柱", "砼柱", "1", 5000, 5000, 5400, 5400);
    Draw("柱", "砼柱", "3", 0, 0, 400, 400);
    // Drawn before the floor's beam but expected after it in the top list, so that list does not
    // follow the drawing order.
    Draw("板", "现浇板", "2", -2000, -2000, 2000, 2000);
    Draw("梁", "框架梁", "2", -1000, 100, 1000, 350);
    // The same place as the floor 1 beam but two floors down. Only the next floor may be searched,
    // so it never appears in the expected lists.
    Draw("梁", "框架梁", "0", -1000, 0, 1000, 300);

    struct TCase {
        const char* FSubClass;
        TNames FBelow;
    };
    // Both sub-classes stand in the same place, and only "砼柱" accepts the wall as something below
    // it. The second pillar also shares its square with the first one, which must not show up as a
    // neighbour.
    for (const TCase& c : {TCase{"砼柱", {"框架梁1", "砼墙1", "独立基础1"}}, TCase{"构造柱", {"框架梁1", "独立基础1"}}}) {
        TCaComponent* pillar = Draw("柱", c.FSubClass, "2", 0, 0, 400, 400);
        pillar->RefreshRelations();
        EXPECT_EQ(Names(pillar->GetBelowCompList()), c.FBelow) << c.FSubClass;
        EXPECT_EQ(Names(pillar->GetAboveCompList()), TNames{"砼柱3"}) << c.FSubClass;
        EXPECT_EQ(Names(pillar->GetTopInterSectCompList()), (TNames{"框架梁2", "现浇板2"})) << c.FSubClass;
        EXPECT_EQ(pillar->GetTopBeam()->GetFloorNo(), "2");
        EXPECT_EQ(pillar->GetSupportBelow()->GetCompSubClass(), "框架梁");
    }
}

TEST_F(ComponentRelations, AWallOnTheLowestInterFloorHasNothingBelowAndItsSupportsKnowIt)
{
    TCaComponent* below = Draw("梁", "连梁", "1", 0, 0, 6000, 300);
    TCaComponent* wall = Draw("墙", "砼墙", "2", 0, 0, 6000, 200);
    TCaComponent* upper = Draw("墙", "砼墙", "3", 0, 0, 6000, 200);

    // Only the wall is refreshed. The links checked on the beam come from this call, so a refresh
    // writes into the neighbours' lists as well as the component's own.
    wall->RefreshRelations();
    // "连梁" comes first as itself and again as a beam of any sub-class.
    EXPECT_EQ(Names(wall->GetBelowCompList()), (TNames{"连梁1", "连梁1"}));
    EXPECT_EQ(wall->GetAboveCompList(), std::vector<TCaComponent*>{upper});
    // The wall holds the beam twice, so the beam holds the wall twice: one back link for each
    // entry.
    EXPECT_EQ(below->GetAboveCompList(), (std::vector<TCaComponent*>{wall, wall})) << "the back links";
    EXPECT_TRUE(wall->GetTopInterSectCompList().empty()) << "no anchorage setting chosen";
    // Detaching works on the neighbours' side. The beam loses both entries, while the wall's own
    // above list still holds the upper wall.
    wall->ClearRelatedLists(true);
    EXPECT_TRUE(below->GetAboveCompList().empty()) << "a detached wall leaves no back links";
    EXPECT_EQ(wall->GetAboveCompList().size(), 1U) << "its own lists are refilled by the next refresh";

    TCaComponent* lowest = Draw("墙", "砼墙", "0", 0, 0, 6000, 200);
    // Shares only the band from y 100 to 200 with the lowest wall, which is enough to count as
    // standing on it.
    Draw("墙", "砼墙", "1", 0, 100, 6000, 300);
    lowest->RefreshRelations();
    EXPECT_TRUE(lowest->GetBelowCompList().empty()) << "nothing lies below the lowest inter floor";
    EXPECT_EQ(Names(lowest->GetAboveCompList()), TNames{"砼墙1"});
}

// A wall's centre line is cut into stretches wherever the components above or below change, and
// each stretch records its own neighbours. Here the wall runs from 0 to 6000 and the upper wall
// ends at 3000, which gives two stretches of 3000.
TEST_F(ComponentRelations, AWallRecordsWhatStandsOnAndCarriesEachStretch)
{
    // The centre line each drawn rectangle's polygon keeps for its floor.
    const auto centre = [](TCaComponent* Component, double X1, double X2, double Y) {
        TCaMultiPolygon* polygon = Component->GetFloorPolygons()->GetPolygon(0);
        // The stretches are worked out from centre lines, so the test gives each drawn rectangle
        // its own, halfway across its width: y 150 for the beam of 300, y 100 for the walls of
        // 200.
        polygon->GetLine().GetThreeSegments().AddNew().SetCentreLine({X1, Y}, {X2, Y}, nullptr, 0, 0);
        return Component;
    };
    TCaComponent* below = centre(Draw("梁", "连梁", "1", 0, 0, 6000, 300), 0, 6000, 150);
    TCaComponent* wall = centre(Draw("墙", "砼墙", "2", 0, 0, 6000, 200), 0, 6000, 100);
    TCaComponent* upper = centre(Draw("墙", "砼墙", "3", 0, 0, 3000, 200), 0, 3000, 100);
    ASSERT_EQ(wall->GetCentreSegments().size(), 1U);

    wall->RefreshRelations();
    const auto& infos = wall->GetWallRelaCompInfoList();
    ASSERT_EQ(infos.size(), 2U) << "the upper wall splits the stretch";
    for (int i = 0; i < 2; ++i) {
        const auto& info = infos[static_cast<std::size_t>(i)];
        // Tells the stretches apart without relying on their order or direction. The smaller end
        // is 0 for the one under the upper wall and 3000 for the other, and the margin of 1
        // absorbs rounding.
        const bool underUpper = std::min(info.FStartX, info.FEndX) < 3000 - 1;
        EXPECT_DOUBLE_EQ(std::abs(info.FEndX - info.FStartX), 3000) << i;
        EXPECT_DOUBLE_EQ(info.FStartY, 100) << i;
        // The second argument picks the side: 0 for what stands above, 1 for what carries the
        // stretch, 2 for what meets its top.
        EXPECT_EQ(wall->GetWallRelatedComponent(i, 0), underUpper ? upper : nullptr) << i;
        EXPECT_EQ(wall->GetWallRelatedComponent(i, 1), below) << "the beam carries both stretches";
        EXPECT_EQ(wall->GetWallRelatedComponent(i, 2), nullptr) << "nothing at the top";
    }

    // Without a drawing the infos of an earlier refresh go.
    auto undrawn = kvld::MakeObject<TCaComponent>();
    undrawn->SetCompSubClass("砼墙");
    // Plants one record by hand, so that the empty list after the refresh shows a removal and not
    // a list that was never filled.
    undrawn->GenWallInfoList(std::vector<TWallRelaRecord>{TWallRelaRecord{{0, 0}, {1, 0}}});
    undrawn->RefreshRelations();
    EXPECT_TRUE(undrawn->GetWallRelaCompInfoList().empty());
    GPointF first;
    GPointF last;
    EXPECT_FALSE(undrawn->GetDrawnFirstLast(first, last));
}

TEST_F(ComponentRelations, OnlyOverlappingSlabsOfItsFloorRaiseTheSlabThickness)
{
    // Two slabs of floor 2 touch the pillar's square: the one of 120 covers it and the one of 140
    // overlaps it by 100 by 100 at a corner. The slab of 300 is too far away and the slab of 250
    // is on another floor.
    TCaComponent* pillar = Draw("柱", "砼柱", "2", 0, 0, 400, 400);
    Draw("板", "现浇板", "2", -2000, -2000, 2000, 2000, {{"板厚度", "120"}});
    Draw("板", "现浇板", "2", 300, 300, 3000, 3000, {{"板厚度", "140"}});
    Draw("板", "现浇板", "2", 9000, 9000, 9900, 9900, {{"板厚度", "300"}});
    Draw("板", "现浇板", "1", -2000, -2000, 2000, 2000, {{"板厚度", "250"}});
    // The argument is both input and output: it enters as the least thickness to accept and is
    // raised only by a thicker slab. From 100 it goes to 140; from 200 it stays.
    double thickness = 100;
    EXPECT_TRUE(pillar->GetMaxSlabThickness(thickness));
    EXPECT_DOUBLE_EQ(thickness, 140);
    thickness = 200;
    pillar->GetMaxSlabThickness(thickness);
    EXPECT_DOUBLE_EQ(thickness, 200) << "the value given is never lowered";
}

TEST_F(ComponentRelations, TheSheetsIndexFindsWhatEveryShapeOfTheSheetFinds)
{
    // Slabs beside a slab, touching it and at gaps up to and beyond the widest
    // margin the overlap test allows between slabs (800 on either box), one
    // under a corner, one on another floor's sheet; a pillar under it and one
    // far off. The answers come in the sheet's order either way.
    Draw("板", "现浇板", "2", 0, 0, 1000, 1000);
    // Must be read before the next Draw, since it refers to the component drawn last.
    TCaBluePrintComponent* own = LastComponent;
    Draw("柱", "砼柱", "2", 400, 400, 600, 600);
    Draw("柱", "砼柱", "2", 20000, 0, 20400, 400);
    // The gaps sit on both sides of the limits: 799, 800 and 801 around one box's margin, 1600 and
    // 1602 around two margins added together. An index that searched too narrow a range would lose
    // one of the slabs that the full search finds.
    for (const double gap : {0.0, 700.0, 799.0, 800.0, 801.0, 1600.0, 1602.0, 5000.0})
        Draw("板", "现浇板", "2", 1000 + gap, 0, 2000 + gap, 1000);
    Draw("板", "现浇板", "2", -800, -800, -100, -100);
    Draw("板", "现浇板", "1", 0, 0, 1000, 1000);
    TCaBluePrint* sheet = SheetOf("2");
    const auto overlapping = [&](std::string_view Category) {
        std::vector<TObject*> found;
        sheet->CollectOverlappingOnFloor(own, Category, "", found, "2");
        return found;
    };
    for (const std::string_view category : {"板", "柱"}) {
        // Has to be collected before the scope object below exists, because that object switches
        // the search to the index. It is destroyed at the end of each pass, so the next category
        // again starts with a full search.
        const std::vector<TObject*> everyShape = overlapping(category);
        const kvld::TPlanShapeIndexScope indexed;
        EXPECT_EQ(overlapping(category), everyShape) << category;
        EXPECT_EQ(overlapping(category), everyShape) << category << ", asked again of the kept index";
        // Guards the comparisons above, which two empty results would also satisfy.
        EXPECT_FALSE(everyShape.empty()) << category;
    }
}

TEST_F(ComponentRelations, EveryPillarOfAScrambledSceneGathersWhatEveryShapeOfItsSheetsGives)
{
    // Pillars on a grid of 3000 on floors 0 to 3, beams and walls along the
    // axes, slabs and foundations of assorted sizes, shifted by a few metres
    // at most and drawn in a shuffled order, so that the sheets' orders and
    // the shapes' places have nothing in common. Each pillar then gathers its
    // neighbour lists by asking every shape and again through the sheets'
    // indexes: the same components in the same order.
    struct TItem {
        std::string_view FCategory;
        std::string_view FSubClass;
        std::string FFloorNo;
        double FX1, FY1, FX2, FY2;
    };
    // The standard fixes this generator's sequence for a given seed, and the helper below takes a
    // plain remainder instead of a library distribution, whose results may differ between
    // implementations. Every run therefore builds the same scene.
    std::mt19937 random(20270102);
    const auto upTo = [&](int Bound) { return static_cast<double>(random() % static_cast<unsigned>(Bound)); };
    std::vector<TItem> items;
    for (const char* floorNo : {"0", "1", "2", "3"})
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j) {
                // Each grid point is shifted by 0 to 200 in steps of 50, separately in x and y.
                const double x = i * 3000.0 + upTo(5) * 50;
                const double y = j * 3000.0 + upTo(5) * 50;
                items.push_back({"柱", upTo(4) == 0 ? "构造柱" : "砼柱", floorNo, x, y, x + 400, y + 400});
                // Reaches from 200 before its own pillar to 3200 past it, towards the next pillar
                // about 3000 further on, so one beam can relate to two pillars.
                items.push_back({"梁", "框架梁", floorNo, x - 200, y + 100, x + 3200, y + 300});
                if (upTo(2) == 0)
                    items.push_back({"墙", "砼墙", floorNo, x + 100, y - 200, x + 300, y + 3200});
                const double gap = upTo(40) * 50;
                // The slab starts 0 to 1950 away from the pillar's corner and has sides of 1000 to
                // 3950, so some slabs cover their pillar and others miss it. The two random sides
                // sit in a braced list, which is evaluated left to right, and that keeps the
                // random sequence in a fixed order.
                items.push_back({"板", "现浇板", floorNo, x + gap, y + gap, x + gap + 1000 + upTo(60) * 50,
                                 y + gap + 1000 + upTo(60) * 50});
                if (std::string_view(floorNo) == "0" && upTo(2) == 0)
                    items.push_back({"基础工程", "独立基础", floorNo, x - 600, y - 600, x + 1000, y + 1000});
            }
    // A shuffle written out by hand, since the way std::shuffle uses its generator is not fixed by
    // the standard. Counting down to 1 is safe because the list is never empty, so size() - 1
    // cannot wrap around.
    for (std::size_t i = items.size() - 1; i > 0; --i)
        std::swap(items[i], items[random() % (i + 1)]);
    std::vector<TCaComponent*> pillars;
    // Draw sits in the initialiser of the if, so every item is drawn; the condition only decides
    // which ones are kept as pillars.
    for (const TItem& item : items)
        if (TCaComponent* drawn = Draw(item.FCategory, item.FSubClass, item.FFloorNo, item.FX1, item.FY1, item.FX2,
                                       item.FY2);
            item.FCategory == "柱")
            pillars.push_back(drawn);

    using TLists = std::vector<std::vector<TCaComponent*>>;
    // Refreshes each pillar and copies its three lists at once, before another pillar's refresh
    // can add back links to them. The copies also keep the first result unchanged while the second
    // one is gathered.
    const auto gather = [&] {
        TLists lists;
        for (TCaComponent* pillar : pillars) {
            pillar->RefreshRelations();
            lists.push_back(pillar->GetBelowCompList());
            lists.push_back(pillar->GetAboveCompList());
            lists.push_back(pillar->GetTopInterSectCompList());
        }
        return lists;
    };
    const TLists everyShape = gather();
    std::size_t related = 0;
    for (const auto& list : everyShape)
        related += list.size();
    // With 4 floors of 16 pillars this asks for more than 192 relations, so the comparison cannot
    // pass on a nearly empty scene.
    EXPECT_GT(related, pillars.size() * 3) << "the scene must relate pillars to many shapes";
    // Created only after the full search has been gathered; from here to the end of the test the
    // searches go through the indexes.
    const kvld::TPlanShapeIndexScope indexed;
    const TLists throughIndexes = gather();
    ASSERT_EQ(throughIndexes.size(), everyShape.size());
    // Three lists were stored for each pillar, so the position gives both: 7 is pillar 2, list 1,
    // its above list.
    for (std::size_t i = 0; i < everyShape.size(); ++i)
        EXPECT_EQ(throughIndexes[i], everyShape[i]) << "pillar " << i / 3 << ", list " << i % 3;
}

// The clear height is top less bottom less the deepest beam that counts: 3000 - 0 - 600 = 2400.
// Counting the ring beam of 900 would give 2100, and taking off the slab of 120 as well would give
// 2280.
TEST_F(ComponentRelations, APillarsClearHeightLeavesOutTheDeepestCrossingBeamButRingBeams)
{
    TCaComponent* pillar =
        Draw("柱", "砼柱", "2", 0, 0, 400, 400, {{"顶标高", "3000"}, {"底标高", "0"}, {"柱高扣减值", "0"}});
    Draw("梁", "框架梁", "2", -1000, 100, 1000, 300, {{"梁高", "0.6", "m"}});
    Draw("梁", "圈梁", "2", 100, -1000, 300, 1000, {{"梁高", "0.9", "m"}});
    Draw("板", "现浇板", "2", -2000, -2000, 2000, 2000, {{"板厚度", "120"}});
    // The beams were drawn after the pillar, so the crossings of its shape have to be worked out
    // again before the heights are updated from them.
    SheetOf("2")->RecalcShapeIntersections(pillar->GetDrawnShape());

    EXPECT_EQ(pillar->GetTopBeamHeight(), 0) << "kept until the heights are updated";
    pillar->UpdatePillarHeights();
    EXPECT_DOUBLE_EQ(pillar->GetTopBeamHeight(), 600);
    EXPECT_DOUBLE_EQ(pillar->GetPillarClearHeight(), 2400);
    double value = 0;
    std::string unit;
    ASSERT_TRUE(pillar->GetVariableValue("柱净高", value, unit));
    EXPECT_DOUBLE_EQ(value, 2400);
}

TEST_F(ComponentRelations, AChangedClearHeightMakesThePillarAndItsParametersStale)
{
    // The last entry is a parameter of the pillar whose calculated flag shows later whether the
    // parameters go stale together with the pillar.
    TCaComponent* pillar = Draw("柱", "砼柱", "2", 0, 0, 400, 400,
                                {{"顶标高", "3000"}, {"底标高", "0"}, {"柱高扣减值", "0"}, {"净高量", "1"}});
    TCaCompParam* reads = pillar->GetParamList()->FindParamByCode("净高量");
    const auto clearHeight = [&] {
        double value = 0;
        std::string unit;
        EXPECT_TRUE(pillar->GetVariableValue("柱净高", value, unit));
        return value;
    };
    // The result says whether the heights changed. It is true for the first value, 3000, and false
    // when the same value comes out again, in which case the calculated flags are left alone.
    EXPECT_TRUE(pillar->UpdatePillarHeights());
    // Brings the pillar and its parameters to the calculated state, so that the flags found
    // cleared at the end were cleared by the later height change.
    pillar->Calculate();
    pillar->UpdateQty();
    EXPECT_DOUBLE_EQ(clearHeight(), 3000);
    EXPECT_FALSE(pillar->UpdatePillarHeights()) << "unchanged";
    EXPECT_TRUE(pillar->GetIsCalculated());
    EXPECT_TRUE(reads->GetIsCalculated());

    // A beam put on its top lowers the clear height: the pillar, its
    // parameters and its quantities are stale, as a full calculation's notice
    // leaves them, so the next calculation of any kind reads the new height.
    Draw("梁", "框架梁", "2", -1000, 100, 1000, 300, {{"梁高", "0.6", "m"}});
    SheetOf("2")->RecalcShapeIntersections(pillar->GetDrawnShape());
    EXPECT_TRUE(pillar->UpdatePillarHeights());
    EXPECT_DOUBLE_EQ(clearHeight(), 2400);
    EXPECT_FALSE(pillar->GetIsCalculated());
    EXPECT_FALSE(reads->GetIsCalculated());
    EXPECT_FALSE(pillar->GetQtyValid());
}

// A foundation is chosen in two steps: first the candidates that overlap the pillar and are not
// too deep, then the thickest one whose elevations meet the pillar's bottom.
TEST_F(ComponentRelations, TheFoundationScopeTakesTheThickestFoundationWhoseElevationsMeet)
{
    // Only the x position, the elevations and the height vary. The elevations are given in mm,
    // while the height has no unit and is read in metres, so 0.8 stands for 800.
    const auto foundation = [&](double X, std::string_view Top, std::string_view Bottom, std::string_view Height) {
        return Draw("基础工程", "独立基础", "0", X, 0, X + 400, 400,
                    {{"顶标高", Top, "mm"}, {"底标高", Bottom, "mm"}, {"基础高度", Height}});
    };
    foundation(0, "0", "-500", "0.5");
    TCaComponent* thick = foundation(100, "0", "-800", "0.8");
    // As thick as the one before it and also under the pillar, so this checks that the earlier one
    // wins a tie.
    foundation(120, "0", "-800", "0.8");
    foundation(9000, "0", "-2000", "2");
    // The thickest one under the pillar, but its top at -2000 lies far below the pillar's bottom,
    // so thickness alone must not select it.
    foundation(50, "-2000", "-3000", "3");
    struct TCase {
        const char* FSubClass;
        const char* FBottom;
        TCaComponent* FFound;
    };
    // A "砼柱" may rest exactly on the foundation's top at 0. A "构造柱" ending at 0 finds none,
    // although it has the same three candidates; ending at -100, it reaches into the foundation
    // and finds it.
    for (const TCase& c : {TCase{"砼柱", "0", thick}, TCase{"构造柱", "0", nullptr}, TCase{"构造柱", "-100", thick}}) {
        TCaComponent* pillar = Draw("柱", c.FSubClass, "1", 0, 0, 400, 400,
                                    {{"顶标高", "3000", "mm"}, {"底标高", c.FBottom, "mm"}});
        pillar->RefreshRelations();
        std::vector<TCaComponent*> candidates;
        EXPECT_TRUE(pillar->CollectBelowFoundations("基础工程", candidates));
        EXPECT_EQ(candidates.size(), 3U) << "the one far away and the one too deep are no candidates";
        // The cast lets both sides be compared as the same interface pointer; a null expectation
        // stays null through it.
        EXPECT_EQ(pillar->ResolveObjectPath("基础构件"), static_cast<ICaScript*>(c.FFound))
            << c.FSubClass << " " << c.FBottom;
    }
}

TEST_F(ComponentRelations, ThePositionTextComesFromTheFirstSectionsPlanShape)
{
    TCaComponent* pillar = Draw("柱", "砼柱", "1", 0, 0, 400, 400);
    EXPECT_EQ(pillar->CalcLocationText(), "") << "an area shape gives no position";
    EXPECT_EQ(pillar->GetLocation(), "-");
    // Changes only the shape's class and leaves its geometry alone, so the position text depends
    // on the kind of shape. While that text is empty, GetLocation answers "-" in its place.
    pillar->GetDrawnShape()->SetGraphicClass(kvld::GraphicClassOf<TCaShapePoint>());
    EXPECT_EQ(pillar->CalcLocationText(), "其它位置");
    EXPECT_EQ(pillar->GetLocation(), "其它位置");
    auto alone = kvld::MakeObject<TCaComponent>();
    EXPECT_EQ(alone->CalcLocationText(), "");
}

TEST_F(ComponentRelations, OutlinesAndCrossingLengthsComeFromTheFirstSectionsPolygons)
{
    TCaComponent* pillar = Draw("柱", "砼柱", "1", 0, 0, 400, 400);
    TArrayGPointF outline;
    ASSERT_TRUE(pillar->GetSectionOutline(outline));
    EXPECT_EQ(outline.size(), 4U);
    EXPECT_TRUE(pillar->ContainsPoint(200, 200));
    EXPECT_TRUE(pillar->ContainsPoint(400, 200)) << "on the boundary";
    EXPECT_FALSE(pillar->ContainsPoint(500, 200));
    EXPECT_DOUBLE_EQ(pillar->GetFirstPolygonEndGap(), 400);
    std::vector<TCaDigitizerShape*> shapes;
    ASSERT_TRUE(pillar->GetDrawnShapes(shapes));
    EXPECT_EQ(shapes, std::vector{pillar->GetDrawnShape()});
    EXPECT_EQ(pillar->GetFirstDigitizerShape(), pillar->GetDrawnShape());
    EXPECT_FALSE(pillar->IsSectionSelected());
    pillar->GetDrawnShape()->SetSelected(true);
    EXPECT_TRUE(pillar->IsSectionSelected());
    EXPECT_EQ(pillar->GetBluePrintNameStr(), "1");

    // The current polygon of the sheet's floor names its owner.
    EXPECT_FALSE(pillar->IsCurrentPolygonOwner()) << "no polygon marked";
    TCaMultiPolygon* polygon =
        pillar->GetDrawnShape()->GetFloorPolygons()->GetCurrentFloorPolygons()->GetPolygon(0);
    // Ownership needs a marked polygon first; only then is the polygon's component ID compared
    // with the pillar's.
    polygon->SetMarked(true);
    auto* blueprint = dynamic_cast<TCaBaseComponent*>(pillar->GetBluePrintComponentObj());
    blueprint->SetID("KZ1a");
    // Read back instead of repeating the literal, so the checks hold whatever form the setter
    // gives the ID.
    const std::string id = blueprint->GetID();
    polygon->SetCompID("x" + id);
    EXPECT_FALSE(pillar->IsCurrentPolygonOwner()) << "another component's polygon";
    polygon->SetCompID(kvld::LowerCase(id));
    EXPECT_TRUE(pillar->IsCurrentPolygonOwner()) << "the ID ignoring case";
    pillar->SetIsMultiPolygonMaster(true);
    EXPECT_FALSE(pillar->IsCurrentPolygonOwner()) << "a master owns none itself";
    pillar->SetIsMultiPolygonMaster(false);
    // The vector still holds the pillar's shape from the call above, so finding it empty
    // afterwards shows that a failed call clears its output.
    EXPECT_FALSE(kvld::MakeObject<TCaComponent>()->GetDrawnShapes(shapes));
    EXPECT_TRUE(shapes.empty());
    double x = 0;
    double y = 0;
    ASSERT_TRUE(pillar->GetShapeCentre(x, y));
    EXPECT_DOUBLE_EQ(x, 200);
    EXPECT_DOUBLE_EQ(y, 200);
    // Reset so that the 200 left by the first centre method cannot satisfy the checks of the
    // second.
    x = y = 0;
    ASSERT_TRUE(pillar->GetShapeCentre2(x, y)) << "the unscaled bounds agree here";
    EXPECT_DOUBLE_EQ(x, 200);
    EXPECT_DOUBLE_EQ(y, 200);
    EXPECT_FALSE(kvld::MakeObject<TCaComponent>()->GetShapeCentre2(x, y)) << "no drawn shape";

    // From here on Draw makes lines between the two points instead of rectangles. The level line
    // crosses the pillar's square from x 0 to x 400, a length of 400.
    DrawLines = true;
    TCaComponent* wall = Draw("墙", "砼墙", "1", -1000, 200.4, 1000, 200.4);
    TCaComponent* slanted = Draw("墙", "砼墙", "1", 0, -100, 300.3, 500);
    TObject* pillarDrawing = pillar->GetBluePrintComponentObj();
    // The first crossing found is on the far edge, the second on the closing edge.
    EXPECT_DOUBLE_EQ(wall->GetCrossingLength(pillarDrawing), 400);
    // The line enters the square at about (50, 0) and leaves at about (250, 400), so the length is
    // the root of 200.2² + 400², about 447.3, which is rounded to 447.
    EXPECT_DOUBLE_EQ(slanted->GetCrossingLength(pillarDrawing), 447) << "rounded to a whole number";
    EXPECT_DOUBLE_EQ(wall->GetCrossingLength(nullptr), 0);
    EXPECT_DOUBLE_EQ(wall->GetCrossingLength(slanted->GetBluePrintComponentObj()), 0) << "a line has no area to cross";
}

// The two centre methods differ once a sheet has scales and an origin. The first returns model
// coordinates, (300, 400); the second only takes off the origin and stays in sheet units, (150,
// 100). Unequal scales of 2 and 4 would reveal swapped axes.
TEST_F(ComponentRelations, TheShapeCentresAndTheAnchorComeFromTheFirstSectionsPlanShape)
{
    // A sheet drawn at half size with its axis-net origin away from 0.
    TCaBluePrint* sheet = SheetOf("1");
    sheet->SetHorzScale(2);
    sheet->SetVertScale(4);
    sheet->SetAxisNetRefPoint(10, 20);
    TCaComponent* pillar = Draw("柱", "砼柱", "1", 100, 200, 500, 600);
    double x = 0;
    double y = 0;
    ASSERT_TRUE(pillar->GetShapeCentre(x, y));
    EXPECT_DOUBLE_EQ(x, 300) << "the image bounds taken back to the model";
    EXPECT_DOUBLE_EQ(y, 400);
    ASSERT_TRUE(pillar->GetShapeCentre2(x, y));
    EXPECT_DOUBLE_EQ(x, 300.0 / 2) << "the image centre less the origin, unscaled";
    EXPECT_DOUBLE_EQ(y, 400.0 / 4);

    // Starts at a value the call must overwrite, so reading (0, 0) afterwards shows that the
    // anchor was really written.
    GPointF anchor{-1, -1};
    ASSERT_TRUE(pillar->GetShapeAnchor(anchor));
    EXPECT_EQ(anchor, (GPointF{0, 0})) << "a point never placed";
    auto* data = dynamic_cast<TCaDigitizerShapeData*>(pillar->GetDrawnShape()->GetShapeData());
    ASSERT_NE(data, nullptr);
    data->GetParaPoint()->SetX(120.5);
    data->GetParaPoint()->SetY(-7);
    ASSERT_TRUE(pillar->GetShapeAnchor(anchor));
    EXPECT_EQ(anchor, (GPointF{120.5, -7}));

    // Without a blueprint component: nothing, and the outputs stay.
    auto alone = kvld::MakeObject<TCaComponent>();
    x = y = 5;
    EXPECT_FALSE(alone->GetShapeCentre(x, y));
    EXPECT_FALSE(alone->GetShapeCentre2(x, y));
    EXPECT_FALSE(alone->GetShapeAnchor(anchor));
    EXPECT_EQ(x, 5);
    EXPECT_EQ(anchor, (GPointF{120.5, -7}));
}

// The lowest and highest storeys have names of their own and those between share "中间层", which is
// also the answer for a component without a project.
TEST_F(ComponentRelations, TheFloorPositionIsTheInterFloorsOne)
{
    EXPECT_EQ(Draw("柱", "砼柱", "1", 0, 0, 1, 1)->GetCompFloorPosition(), "底层");
    EXPECT_EQ(Draw("柱", "砼柱", "2", 0, 0, 1, 1)->GetCompFloorPosition(), "中间层");
    EXPECT_EQ(Draw("柱", "砼柱", "3", 0, 0, 1, 1)->GetCompFloorPosition(), "顶层");
    EXPECT_EQ(kvld::MakeObject<TCaComponent>()->GetCompFloorPosition(), "中间层");

    auto* floors = dynamic_cast<TCaInterFloorList*>(Draw("柱", "砼柱", "2", 0, 0, 1, 1)->GetInterFloorList());
    ASSERT_NE(floors, nullptr) << "the project's own list";
    // Compares addresses, so the component must hand out the project's own list and not a copy of
    // it.
    EXPECT_EQ(floors, &Project->GetCompTypeList().GetInterFloorList());
    EXPECT_EQ(kvld::MakeObject<TCaComponent>()->GetInterFloorList(), nullptr) << "no project";
}

TEST_F(ComponentRelations, TheSeismicGradeIsTheProjectsOneForTheComponentsKind)
{
    auto grades = kvld::MakeObject<TCaAntiEarthquakeGradeList>();
    for (const auto& [kind, grade] : {std::pair{"砼墙", "二级抗震"}, std::pair{"基础", "非抗震"},
                                      std::pair{"圈梁", "四级抗震"}, std::pair{"框架梁", "一级抗震"}}) {
        auto* row = kvld::NewObject<TCaAntiEarthquakeGradeParam>();
        row->SetOwner(grades.get());
        row->SetCompSet(kind);
        row->SetGrade(grade);
        grades->Add(row);
    }
    // The program's list takes these rows for the test and gets its own back.
    const bool hadList = GlobalAntiEarthquakeGradeList() != nullptr;
    if (!hadList)
        SetGlobalAntiEarthquakeGradeList(kvld::MakeObject<TCaAntiEarthquakeGradeList>());
    // The grade list is shared by the whole program, so its rows are copied here and put back at
    // the end. The checks in between are EXPECTs, which let the test run on to that point; an
    // ASSERT would return early and leave these rows for later tests.
    auto kept = kvld::MakeObject<TCaAntiEarthquakeGradeList>();
    kept->Assign(GlobalAntiEarthquakeGradeList());
    GlobalAntiEarthquakeGradeList()->Assign(grades.get());
    struct TCase {
        const char* FCategory;
        const char* FSubClass;
        const char* FGrade;
        bool FSeismic;
    };
    // Some sub-classes take the grade of a related kind: "暗柱" that of the walls, "过梁" that of the
    // ring beams, "屋面框架梁" that of the frame beams. Only the grade "非抗震" makes a component
    // non-seismic, so "基础梁", which has no grade at all, still counts as seismic.
    for (const TCase& c : {TCase{"墙", "暗柱", "二级抗震", true}, TCase{"基础工程", "独立基础", "非抗震", false},
                           TCase{"基础工程", "基础梁", "", true}, TCase{"梁", "过梁", "四级抗震", true},
                           TCase{"梁", "屋面框架梁", "一级抗震", true}}) {
        TCaComponent* component = Draw(c.FCategory, c.FSubClass, "1", 0, 0, 1, 1);
        EXPECT_EQ(component->GetSeismicGradeText(), c.FGrade) << c.FSubClass;
        EXPECT_EQ(component->IsSeismic(), c.FSeismic) << c.FSubClass;
    }
    GlobalAntiEarthquakeGradeList()->Assign(kept.get());
    // If the program had no list before, the one created for this test is taken away again.
    if (!hadList)
        SetGlobalAntiEarthquakeGradeList(nullptr);
    EXPECT_EQ(kvld::MakeObject<TCaComponent>()->GetSeismicGradeText(), "");
}

} // namespace

// One variable name is answered from different parameters: a cushion gives its own thickness, 100,
// and a footing its height, 0.8 read as 800. For a pillar the lookup fails.
TEST_F(ComponentRelations, FoundationThicknessIsTheOneItsKindGivesIt)
{
    TCaComponent* cushion = Draw("基础工程", "垫层", "0", 0, 0, 400, 400, {{"垫层厚度", "100"}});
    TCaComponent* footing = Draw("基础工程", "独立基础", "0", 0, 0, 400, 400, {{"基础高度", "0.8"}});
    TCaComponent* pillar = Draw("柱", "砼柱", "1", 0, 0, 400, 400);
    double value = -1;
    std::string unit;
    ASSERT_TRUE(cushion->GetVariableValue("基础厚度", value, unit));
    EXPECT_DOUBLE_EQ(value, 100);
    ASSERT_TRUE(footing->GetVariableValue("基础厚度", value, unit));
    EXPECT_DOUBLE_EQ(value, 800);
    EXPECT_FALSE(pillar->GetVariableValue("基础厚度", value, unit)) << "a pillar's kind gives none";
}
