// The deduction calculators on a real project: a slab dug by the beam in it and
// a wall broken by the pillar in it, through the plan shapes, their floor
// items, the sheet components and the per-floor components; and what those
// answer the calculators besides.
#include "BusiModel/Components/DrawnProjectScene.h"
#include "BusiModel/Components/unCaFloorMultiPolygonItem.h"
#include "BusiModel/Components/unCaFloorMultiPolygonList.h"
#include "BusiModel/Geometry/unCaFillUpPoint.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/LineArea/unCaShapeLineArea.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "BusiModel/Rules/unCaBreakDeductionCalc.h"
#include "BusiModel/Rules/unCaDeductItemScratchpad.h"
#include "BusiModel/Rules/unCaResvLenRuleListBase.h"
#include "BusiModel/Rules/unCaDeduction.h"
#include "BusiModel/Rules/unCaDeductionCalcFactory.h"
#include "BusiModel/Rules/unCaDeductionRule.h"
#include "BusiModel/Rules/unCaGirderBreakDeductionCalc.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/Steel/unCaCompDigShapeParamList.h"
#include "BusiModel/Components/unCaPrjCompSpan.h"
#include "BusiModel/Components/unCaUpHoldSeat.h"
#include "FloorPolygonTestSupport.h"
#include "support/RuleFileScene.h"

#include <gtest/gtest.h>

namespace {

using kvld::test::TParam;

// Joins the test framework with a drawn project, so a test body can draw components and reach the
// project directly. The two rule lists belong to the global deduction rule and outlive the
// fixture.
struct ComponentDeduction : ::testing::Test, kvld::test::TDrawnProject {
    TCaDigHoleRuleList& FDigRules = GetDeductionRule().GetDigHoleRuleList();
    TCaBreakRuleList& FBreakRules = GetDeductionRule().GetBreakRuleList();

    // Empties the shared lists; otherwise the rules of one test would still be in force in the
    // next one.
    ~ComponentDeduction() override
    {
        FDigRules.Clear();
        FBreakRules.Clear();
    }

    // A component drawn on floor "1" from Top down to Bottom (mm), its plan
    // shape given one floor item with its polygons, as the sheet shows it.
    TCaDigitizerShape* Place(std::string_view Category, std::string_view SubClass, double X1, double Y1, double X2,
                             double Y2, std::string_view Top, std::string_view Bottom,
                             std::vector<TParam> Extra = {})
    {
        // The elevations are appended to the caller's parameters, so callers pass them as Top and
        // Bottom and not again in Extra.
        Extra.push_back({"顶标高", Top, "mm"});
        Extra.push_back({"底标高", Bottom, "mm"});
        Draw(Category, SubClass, "1", X1, Y1, X2, Y2, std::move(Extra));
        TCaFloorMultiPolygonList& floors = *LastShape->GetFloorMultiPolygonList();
        // The item has to exist and know its floor before SetAllPolygons is called. The number "1"
        // matches the floor the component was drawn on above.
        floors.SetItemCount(1);
        floors.GetFloorItem(0)->SetFloor("1");
        floors.SetAllPolygons();
        // LastShape is replaced by the next drawing, so a test that places several components must
        // keep the returned pointers.
        return LastShape;
    }
    // Works on shapes that already have a floor item, which Place gives them; a shape drawn
    // directly needs one set up first.
    static TCaFloorMultiPolygonItem& FloorItem(TCaDigitizerShape* Shape)
    {
        return *Shape->GetFloorMultiPolygonList()->GetFloorItem(0);
    }
    // Goes from the plan shape to its sheet component and on to the first per-floor component, the
    // one that carries the calculated results.
    static TCaComponent* FloorComponent(TCaDigitizerShape* Shape)
    {
        return dynamic_cast<TCaBluePrintComponent*>(Shape->GetPrjComponent())->GetFloorComponent(0);
    }
};

TEST_F(ComponentDeduction, ASlabLosesTheBeamItsRuleLetsDig)
{
    struct TCase {
        const char* FAnswer;
        const char* FBeamTop;
        const char* FBeamBottom;
        double FArea;
    };
    // Slab 36,000,000 less beam 1,800,000 leaves 34,200,000 square mm. The slab reaches from 2880
    // to 3000, so a beam from 2400 to 3000 shares 120 mm of height with it, while one from 3500 to
    // 3800 shares none and cuts nothing despite the rule.
    const TCase cases[] = {
        {"是", "3000", "2400", 6000.0 * 6000 - 6000 * 300},
        {"否", "3000", "2400", 6000.0 * 6000},
        {"是", "3800", "3500", 6000.0 * 6000}, // above the slab: no common height
    };
    for (const TCase& c : cases) {
        // Removes the rule of the previous case, so that a single answer is in force when the next
        // pair is calculated.
        FDigRules.Clear();
        kvld::test::AddAnswer(FDigRules, "现浇板", "构件大类", "梁", c.FAnswer);
        TCaDigitizerShape* slab = Place("板", "现浇板", 0, 0, 6000, 6000, "3000", "2880");
        TCaDigitizerShape* beam = Place("梁", "框架梁", 0, 2900, 6000, 3200, c.FBeamTop, c.FBeamBottom);
        // The crossing is registered by hand. The slab has to know the beam before it is
        // calculated, since its intersecting shapes are what can dig it.
        slab->AddIntersectShape(beam);

        EXPECT_EQ(TCaDeduction::Calculate(slab), 0) << c.FAnswer << c.FBeamBottom;
        EXPECT_DOUBLE_EQ(FloorItem(slab).GetMPList()->GetArea(), c.FArea) << c.FAnswer << c.FBeamBottom;
        EXPECT_DOUBLE_EQ(FloorItem(slab).GetInMPList()->GetArea(), 6000.0 * 6000) << "the polygons as built stay";
        EXPECT_DOUBLE_EQ(FloorItem(beam).GetMPList()->GetArea(), 6000.0 * 300) << "the beam is not cut";
    }
}

TEST_F(ComponentDeduction, AWallBrokenByAPillarHandsWhatRemainsToPolygonSubComponents)
{
    kvld::test::AddAnswer(FBreakRules, "砼墙", "构件大类", "柱", "是");
    TCaDigitizerShape* wall =
        Place("墙", "砼墙", 0, 0, 6000, 200, "3000", "0", {{"线宽", "200", "mm"}, {"墙净长", "6", "m"}});
    // The pillar covers x from 2800 to 3200 and reaches beyond both faces of the 200 wide wall, so
    // it parts the wall completely and leaves 0 to 2800 and 3200 to 6000.
    TCaDigitizerShape* pillar = Place("柱", "砼柱", 2800, -100, 3200, 300, "3000", "0");
    wall->AddIntersectShape(pillar);

    // The drawn shape's own calculation runs the calculators through its component.
    ASSERT_EQ(wall->Calculate(), 0);
    const TCaMultiPolygonList& remains = *FloorItem(wall).GetMPList();
    // Both the count and the later loop depend on exactly two pieces; each has 2800*200 = 560,000
    // square mm.
    ASSERT_EQ(remains.GetCount(), 2);
    EXPECT_DOUBLE_EQ(remains.GetArea(), 2 * 2800.0 * 200);
    TCaComponent* component = FloorComponent(wall);
    EXPECT_TRUE(component->GetIsMultiPolygonMaster());
    ASSERT_EQ(component->GetChildCount(), 2);
    for (int i = 0; i < 2; ++i) {
        auto* sub = dynamic_cast<TCaComponent*>(component->GetChild(i));
        ASSERT_NE(sub, nullptr);
        EXPECT_TRUE(sub->GetIsMultiPolygonSub());
        EXPECT_EQ(sub->GetPolygonID(), i);
        // Piece and sub-component refer to each other: the sub holds the piece's index, the piece
        // holds the sub's ID. Both sides must agree or results land on the wrong piece.
        EXPECT_EQ(remains.GetPolygon(i)->GetCompID(), sub->GetID());
        // 560,000 divided by the width of 200 gives 2800 mm, stored as 2.8 because this parameter
        // is kept in metres. It replaces the 6 the wall was drawn with.
        EXPECT_DOUBLE_EQ(sub->GetParamValue("墙净长"), 2.8) << "its length from its polygon's area and width";
    }
    EXPECT_DOUBLE_EQ(FloorItem(pillar).GetMPList()->GetArea(), 400.0 * 400) << "the pillar is not cut";
    // 375,000 / 250 = 1500 mm, thus 1.5 m: the width passed in counts, not the 200 the wall was
    // drawn with.
    component->SetNetLengthFromArea(1500.0 * 250, 250);
    EXPECT_DOUBLE_EQ(component->GetParamValue("墙净长"), 1.5) << "a length from any area and width";
}

TEST_F(ComponentDeduction, TheSheetComponentEmptiesItsFloorInstancesScratchPads)
{
    Place("墙", "砼墙", 0, 0, 6000, 200, "3000", "0");
    TCaComponent* component = FloorComponent(LastShape);
    auto* sheetComponent = dynamic_cast<TCaBluePrintComponent*>(LastShape->GetPrjComponent());
    // The scratch pad is reached through the interface the calculators use, on the same per-floor
    // component.
    kvld::IDeductionComponent& deduction = *component;
    TCaDeductItemScratchpad* pad = deduction.GetDeductScratchpad();
    ASSERT_NE(pad, nullptr);
    EXPECT_EQ(pad, deduction.GetDeductScratchpad()) << "made once";

    // The record is released to the component, and its owner becomes the pad, as checked below.
    component->AddScratchpadItem(kvld::MakeObject<TCaDeductItemScratchpadItem>().release());
    auto other = kvld::MakeObject<TCaDeductItemScratchpad>();
    // Passed without giving up ownership: an object that is ignored stays with the caller, which
    // must free it.
    component->AddScratchpadItem(other.get()); // not a record: ignored
    ASSERT_EQ(pad->GetCount(), 1);
    EXPECT_EQ(pad->EntryAt(0)->GetOwner(), pad);

    // Called on the sheet component but felt on the floor instance. The pad itself has to survive
    // the clearing, since the pointer taken earlier is read again afterwards.
    sheetComponent->ClearFloorDeductScratch();
    EXPECT_EQ(pad->GetCount(), 0);
}

TEST_F(ComponentDeduction, SheetAndSheetComponentAnswerTheirKindFlagsAndStorey)
{
    Place("梁", "基础梁", 0, 0, 6000, 300, "0", "-500");
    auto* sheetComponent = dynamic_cast<TCaBluePrintComponent*>(LastShape->GetPrjComponent());
    kvld::IBreakPrjComponent& breakIntf = *sheetComponent;
    // The beam was drawn without a kind parameter, so this is the default answer.
    EXPECT_EQ(breakIntf.GetSetKind(), "基础主梁");
    EXPECT_EQ(breakIntf.GetOwnerIndex(), Project->GetBluePrintComponentList()->IndexOf(sheetComponent));
    // Needed beside the comparison above: if the component were missing from the list, two equal
    // negative indexes would still match.
    EXPECT_GE(breakIntf.GetOwnerIndex(), 0);

    kvld::IHeightPrjComponent& height = *sheetComponent;
    // Sets a known starting point, so the change to true below is the work of SetAllCalculated.
    sheetComponent->SetCalculated(false);
    EXPECT_FALSE(height.GetVerticalDeducted());
    height.SetAllCalculated();
    EXPECT_TRUE(height.GetVerticalDeducted());
    EXPECT_EQ(height.GetFirstFloorComponent(), FloorComponent(LastShape));

    kvld::IDeductionPrjComponent& deduction = *sheetComponent;
    EXPECT_EQ(deduction.GetCompSubClass(), "基础梁");
    EXPECT_EQ(deduction.FindFloorComponentByNo("1"), FloorComponent(LastShape));
    // Nothing was drawn on floor 2, and the answer is null instead of the instance of another
    // floor.
    EXPECT_EQ(deduction.FindFloorComponentByNo("2"), nullptr);

    kvld::IDeductionSheet& sheet = *SheetOf("1");
    EXPECT_TRUE(sheet.HasAxisNet());
    EXPECT_EQ(sheet.GetSecondStoreyNo(), Project->GetBuildingFloorList()->GetSecondFloorNo());
    // Rules out that the comparison above merely matched two empty strings.
    EXPECT_FALSE(sheet.GetSecondStoreyNo().empty());
    TCaBluePrint loose;
    EXPECT_EQ(static_cast<kvld::IDeductionSheet&>(loose).GetSecondStoreyNo(), "") << "off a project";
}

// The break conditions compare section sizes: a pillar's by its section area,
// a wall's by the thickness its dig-shape parameters give.
TEST_F(ComponentDeduction, BreakConditionsSeeTheSectionSizeOfRealComponents)
{
    // Builds a section shape by class name, lets Setup fill in its sizes and then moves it into
    // the sheet component. Setup comes before the move because the shape belongs to the component
    // afterwards. A failed ASSERT in here leaves the lambda but not the test.
    const auto giveShape = [](TCaDigitizerShape* Shape, const char* ClassName, auto&& Setup) {
        auto shape = kvld::CreateParameterizeShape(ClassName);
        auto* list = dynamic_cast<TCaListParameterizeShape*>(shape.get());
        ASSERT_NE(list, nullptr);
        list->InitNewShape();
        Setup(*list);
        dynamic_cast<TCaBluePrintComponent*>(Shape->GetPrjComponent())->SetParameterizeShape(std::move(shape));
    };
    TCaDigitizerShape* pillar = Place("柱", "砼柱", 0, 0, 400, 500, "3000", "0");
    giveShape(pillar, "TCaRectangleParameterizeShape", [](TCaListParameterizeShape& Shape) {
        Shape.GetShapeParamList()->SetParamExprByCode("a", "400");
        Shape.GetShapeParamList()->SetParamExprByCode("b", "500");
    });
    TCaDigitizerShape* wall = Place("墙", "砼墙", 400, 0, 6000, 200, "3000", "0");
    // The wall's thickness goes into the dig-shape parameters, the pillar's sides into the shape
    // parameters; the size is read from a different list for each.
    giveShape(wall, "TCaWallCompParameterizeShape", [](TCaListParameterizeShape& Shape) {
        Shape.GetDigShapeParamList()->SetParamExprByCode("墙体厚度", "200");
    });
    TCaDigitizerShape* bare = Place("梁", "框架梁", 0, 600, 6000, 900, "3000", "2400");

    // 400*500 = 200,000 is an area, while the wall's 200 is a length, so the unit of the result
    // depends on the kind of component.
    EXPECT_DOUBLE_EQ(TCaBreakDeductionCalc::GetSectionSize(pillar), 400.0 * 500);
    EXPECT_DOUBLE_EQ(TCaBreakDeductionCalc::GetSectionSize(wall), 200);
    EXPECT_EQ(TCaBreakDeductionCalc::GetSectionSize(bare), 0) << "no section shape";
    auto* pillarComponent = dynamic_cast<TCaBluePrintComponent*>(pillar->GetPrjComponent());
    EXPECT_EQ(pillarComponent->GetDigShapeParamText("墙体厚度"), "") << "the rectangle has no such parameter";
    // A parameter the section does not have reads as 0 here and as empty text in the call above,
    // without an error.
    EXPECT_EQ(pillarComponent->GetSectionParamValue("体积"), 0);
}

TEST_F(ComponentDeduction, ABeamOnThreePillarsGetsOneSpanSubComponentPerSpan)
{
    kvld::test::AddAnswer(FBreakRules, "框架梁", "构件大类", "柱", "是");
    // Switches the scene to drawing lines for the beam alone; it is switched back before the
    // pillars, which are placed by their corners.
    DrawLines = true;
    Draw("梁", "框架梁", "1", 0, 0, 6000, 0,
         {{"顶标高", "3000", "mm"}, {"底标高", "2400", "mm"}, {"线宽", "200", "mm"}, {"梁长", "6", "m"}});
    DrawLines = false;
    // Kept now, because placing the pillars below replaces LastShape.
    TCaDigitizerShape* beam = LastShape;
    beam->SetGraphicClass(kvld::GraphicClassOf<TCaShapeLineArea>());
    TCaFloorMultiPolygonList& floors = *beam->GetFloorMultiPolygonList();
    // A beam drawn as a line gets its outline by hand, 6000 long and 200 wide. This precedes
    // SetAllPolygons, which passes the outline on to the floor item.
    kvld::test::AddStraightOutline(*floors.GetPolygons(), 0, 6000, 200);
    floors.SetItemCount(1);
    floors.GetFloorItem(0)->SetFloor("1");
    floors.SetAllPolygons();
    // The pillars are 400 wide and centred on 0, 3000 and 6000. They cover -200 to 200, 2800 to
    // 3200 and 5800 to 6200, so the beam stays free from 200 to 2800 and from 3200 to 5800.
    for (const double x : {0.0, 3000.0, 6000.0})
        beam->AddIntersectShape(Place("柱", "砼柱", x - 200, -200, x + 200, 200, "3000", "0"));

    // The drawn points become fill-up points once the graphic is a line area;
    // the fill-up pass leaves ends that sit on pillars where they are.
    auto* sheetComponent = dynamic_cast<TCaBluePrintComponent*>(beam->GetPrjComponent());
    ASSERT_NE(sheetComponent, nullptr);
    // The points have to be converted first, as the calculation on the next line works on fill-up
    // points.
    sheetComponent->GetSectionShapeList()->Items(0)->SyncFillUpPoints();
    sheetComponent->CalcFillUpPoints();
    TCaPointList& ends = *beam->GetFillUpPointList();
    ASSERT_EQ(ends.GetCount(), 2);
    for (int i = 0; i < 2; ++i) {
        // The cast fails for a plain point, so it also proves that the conversion took place.
        auto* end = dynamic_cast<TCaFillUpPoint*>(ends.GetPoint(i));
        ASSERT_NE(end, nullptr) << i;
        EXPECT_DOUBLE_EQ(end->GetX(), 6000.0 * i);
        EXPECT_FALSE(end->GetHFU()) << i << ": not moved";
    }
    // Beams are the girder break's from start-up on.
    ASSERT_EQ(GetDeductionCalcFactory().FindClass("框架梁"), &TCaGirderBreakDeductionCalc::StaticClassInfo());
    ASSERT_EQ(TCaDeduction::Calculate(beam), 0);
    TCaFloorMultiPolygonItem& item = FloorItem(beam);
    EXPECT_EQ(item.GetUpHoldList()->GetCount(), 3);
    // Two free stretches of 2600 by 200 make 1,040,000 square mm; three supports bound two spans.
    EXPECT_DOUBLE_EQ(item.GetMPList()->GetArea(), 2 * 2600.0 * 200);
    EXPECT_EQ(item.GetSpanList()->GetCount(), 2);
    TCaComponent* component = FloorComponent(beam);
    ASSERT_EQ(component->GetChildCount(), 2);
    for (int i = 0; i < 2; ++i) {
        auto* span = dynamic_cast<TCaComponent*>(component->GetChild(i));
        ASSERT_NE(span, nullptr);
        EXPECT_TRUE(span->GetIfSpanBPComp());
        EXPECT_EQ(span->GetPolygonID(), i);
        // Links span and sub-component by ID, as the pieces of a broken wall are linked to theirs.
        EXPECT_EQ(item.GetSpanList()->GetSpan(i)->GetCompID(), span->GetID());
        // The clear 2600 mm between pillar faces in metres, not the 3000 between pillar centres.
        EXPECT_DOUBLE_EQ(span->GetParamValue("梁长"), 2.6) << i;
    }
}

} // namespace

namespace {

TEST_F(ComponentDeduction, AComponentWithoutRulesOfItsOwnAsksItsProjectsRules)
{
    TCaDigitizerShape* wall = Place("墙", "砖墙", 0, 0, 6000, 240, "3000", "0");
    auto* component = dynamic_cast<kvld::IRuleResultComponent*>(FloorComponent(wall));
    ASSERT_NE(component, nullptr);
    // If the project had no such list, the last comparison would pass with null on both sides.
    ASSERT_NE(Project->GetResvLenQDRuleList(), nullptr);
    // The argument picks the list: true gives the ResvLen list, false the ResvLenQD list. The cast
    // brings the result to a base type that can be compared with the project's pointer.
    EXPECT_EQ(static_cast<TCaBaseItem*>(component->GetProjectRuleList(true)), Project->GetResvLenRuleList());
    EXPECT_EQ(static_cast<TCaBaseItem*>(component->GetProjectRuleList(false)), Project->GetResvLenQDRuleList());
}

} // namespace
