/*
 * These tests check how a shape is dug by its neighbours: which conditions are put to the rule
 * table, what is cut, and which bill and quota lines or formwork records follow. Answers go into
 * the global dig-hole table, the factory picks a calculator by category, subclass and graphic
 * class, and Execute cuts the shape and writes lines on its floor. RunDeduction is used where the
 * records themselves are compared. Lengths in the scenes are in millimetres, while the line
 * expressions are in metres.
 */
#include "BusiModel/Rules/unCaDigDeductionCalc.h"

#include "BusiModel/Foundation/kvldCalcWarnings.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Rules/unCaDeductionCalcFactory.h"
#include "BusiModel/Rules/unCaDeductionRule.h"
#include "BusiModel/Rules/unCaResvLenQDRuleList.h"
#include "BusiModel/Rules/unCaRuleItem.h"
#include "Library/Rules/unCondSet.h"
#include "Library/Rules/unRule.h"

#include "BusiModel/Rules/unCaResvLenRuleList.h"

#include "support/DeductionRun.h"
#include "support/DeductionScene.h"
#include "support/RuleFileScene.h"
#include "support/RuleLineEvaluator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kvld::test::TDeductionScene;
using kvld::test::TSceneComponent;
using kvld::test::TSceneShape;

struct DigDeduction : ::testing::Test {
    kvld::test::TRuleLineEvaluatorScope FEvaluator;
    TDeductionScene FScene;
    // This refers to the one global table, so answers outlive a test unless the destructor clears
    // them.
    TCaDigHoleRuleList& FRules = GetDeductionRule().GetDigHoleRuleList();

    ~DigDeduction() override { FRules.Clear(); }

    // Joins the conditions in the order the calculator added them, so a test compares their order
    // as well as their values. Comparisons are worded from A's side, and swapping the arguments
    // can change the text.
    static std::string Conditions(TSceneShape& A, TSceneShape& B)
    {
        TCaDigDeductionCalc calc;
        TCondSet conditions;
        calc.BuildConditions(&A, &B, conditions);
        std::string text;
        for (int i = 0; i < conditions.Count(); ++i)
            text += conditions.GetCondName(i) + "=" + conditions.GetCondValueAt(i) + ";";
        return text;
    }
    static std::unique_ptr<TCaBaseDeductionCalc> CalcFor(TSceneShape& Shape)
    {
        return GetDeductionCalcFactory().CreateCalc(Shape.FComponent.FCategory, Shape.FComponent.FSubClass,
                                                    Shape.FGraphicClassName);
    }
};

TEST_F(DigDeduction, SlabsCompareThicknessAndArea)
{
    // The first slab has half the area of the second, so "面积=A小于B" appears in each case of the
    // loop, whatever the thickness.
    TSceneShape& a = FScene.AddShape("板", "现浇板", {0, 0, 1000, 1000}, 2880, 3000);
    TSceneShape& b = FScene.AddShape("板", "现浇板", {0, 0, 2000, 1000}, 2880, 3000);
    struct TCase {
        double FA;
        double FB;
        const char* FThickness;
    };
    // Thinner and equal each give a condition, but a thicker A gives none: 150 against 120 leaves
    // the thickness out of the text altogether.
    const TCase cases[] = {{100, 120, "厚度=A小于B;"}, {120, 120, "厚度=相同;"}, {150, 120, ""}};
    for (const TCase& c : cases) {
        a.SetParam("板厚", c.FA);
        b.SetParam("板厚", c.FB);
        EXPECT_EQ(Conditions(a, b), std::string("构件大类=板;构件小类=现浇板;") + c.FThickness + "面积=A小于B;")
            << c.FA;
    }
    // The loop ends with a at 150 and b at 120, so with b in the first place the thickness reads
    // 120 against 150.
    EXPECT_EQ(Conditions(b, a), "构件大类=板;构件小类=现浇板;厚度=A小于B;"); // the larger slab: no "面积"
}

// The slab thickness is "板厚"; a slab defined with "板厚度" alone is read by it.
TEST_F(DigDeduction, ASlabWithTheOlderThicknessNameComparesByIt)
{
    TSceneShape& a = FScene.AddShape("板", "现浇板", {0, 0, 1000, 1000}, 2880, 3000);
    TSceneShape& b = FScene.AddShape("板", "现浇板", {0, 0, 1000, 1000}, 2880, 3000);
    a.SetParam("板厚度", 100);
    b.SetParam("板厚", 120);
    EXPECT_EQ(Conditions(a, b), "构件大类=板;构件小类=现浇板;厚度=A小于B;面积=相同;");
    a.SetParam("板厚", 150); // the stored name wins over the alias
    EXPECT_EQ(Conditions(a, b), "构件大类=板;构件小类=现浇板;面积=相同;");
}

TEST_F(DigDeduction, ACushionOverDeeperEarthworkComparesBottoms)
{
    TSceneShape& cushion = FScene.AddShape("基础工程", "垫层", {0, 0, 1000, 1000}, -1600, -1500);
    TSceneShape& earth = FScene.AddShape("土(石)方工程", "基坑土方", {0, 0, 1000, 1000}, -1800, 0);
    // The comparison reads the parameter "底标高", not the elevations given to AddShape: changing the
    // parameter alone changes the conditions below.
    cushion.SetParam("底标高", -1.6, "m");
    earth.SetParam("底标高", -1.8, "m");
    EXPECT_EQ(Conditions(cushion, earth), "构件大类=土(石)方工程;构件小类=基坑土方;底标高=A大于B;");
    // The cushion at -1.6 now lies below the earthwork at -1.5, and a lower A adds no condition.
    earth.SetParam("底标高", -1.5, "m");
    EXPECT_EQ(Conditions(cushion, earth), "构件大类=土(石)方工程;构件小类=基坑土方;");
    // The order condition is independent of the bottoms: it appears here although the bottom
    // condition is absent.
    cushion.FComponent.FOwnerIndex = 3;
    EXPECT_EQ(Conditions(cushion, earth), "构件大类=土(石)方工程;构件小类=基坑土方;序号=后;");
}

// A calculator whose table holds no rule at all says so in the calculation's
// messages; a table without the kind's rule is an ordinary "no".
TEST_F(DigDeduction, AnEmptyTableIsAWarningAndAMissingRuleIsNot)
{
    TSceneShape& slab = FScene.AddShape("板", "现浇板", {0, 0, 1000, 1000}, 2880, 3000);
    // The factory also chooses by graphic class, so this must be set before CalcFor is called.
    slab.FGraphicClassName = "TCaShapeArea";
    for (const bool empty : {true, false}) {
        SCOPED_TRACE(empty);
        FRules.Clear();
        // This answer belongs to another kind. The table is no longer empty, but it has nothing to
        // say about the slab.
        if (!empty)
            kvld::test::AddAnswer(FRules, "砼柱", "构件大类", "梁", "是");
        // The warnings are kept in a global list, so each round starts by emptying it to count
        // only its own.
        kvld::CalcWarnings().Clear();
        CalcFor(slab)->Execute(&slab);
        ASSERT_EQ(kvld::CalcWarnings().Items().size(), empty ? 1u : 0u);
        if (empty) {
            EXPECT_EQ(kvld::CalcWarnings().Items().front().FStep, "扣减规则表“构件挖洞规则.rul”为空，未扣减");
        }
    }
    kvld::CalcWarnings().Clear();
}

// A 400 x 400 pillar, 0..3000, crossed by a 200 wide beam.
struct PillarDig : DigDeduction {
    // The scene holds its shapes through pointers, so this reference stays valid when beams and
    // walls are added later.
    TSceneShape& FPillar = FScene.AddShape("柱", "砼柱", {0, 0, 400, 400}, 0, 3000);

    PillarDig()
    {
        // Applies to each 砼柱 in the tests of this fixture, including pillars they add themselves.
        kvld::test::AddAnswer(FRules, "砼柱", "构件大类", "梁", "是");
        for (const char* name : {"清单实体", "定额实体", "定额模板"})
            FPillar.SetParam(name, 1, "m3");
        // The total line length is in millimetres and the perimeter below in metres; both describe
        // the same 1600 outline.
        FPillar.SetParam("总线长", 1600);
        FPillar.SetParam("柱断面周长", 1.6, "m");
        FPillar.FFirst = {0, 0};
        FPillar.FLast = {1600, 0}; // its outline is 1600 long
        FPillar.FGraphicClassName = "TCaShapeArea";
    }
    TSceneShape& Beam(double Bottom)
    {
        // The beam runs past the pillar on both sides in X and covers 100..300 in Y, so their
        // overlap is 400 x 200. Bottom decides how much of the pillar's 3000 height it takes.
        TSceneShape& beam = FScene.AddShape("梁", "框架梁", {-1000, 100, 1000, 300}, Bottom, 3000);
        TDeductionScene::Meet(FPillar, beam);
        return beam;
    }
};

TEST_F(PillarDig, ABeamThroughPartOfTheHeightLeavesDigLines)
{
    Beam(2500);
    ASSERT_EQ(CalcFor(FPillar)->Execute(&FPillar), 0);
    // Half of the 400 x 400 section goes and half stays, so the remaining area and the cut area
    // are the same number.
    EXPECT_DOUBLE_EQ(FPillar.RemainingArea("1"), 400 * 200);
    // A partial cut is kept in the cut list, since the pillar still exists below the beam.
    EXPECT_DOUBLE_EQ(FPillar.FFloorItems[0]->FCutList.GetArea(), 400 * 200);
    TSceneComponent& floor = FPillar.Floor1();
    ASSERT_EQ(floor.FBill->Count(), 1);
    // The overlap of 400 x 200 is 0.08 m2, and the beam takes 2500..3000 of the height, which is
    // 0.5 m. The minus sign makes the line a deduction.
    EXPECT_EQ(floor.FBill->GetItem(0)->GetParamExpr(), "-(0.08*0.5)");
    ASSERT_EQ(floor.FQuota->Count(), 2);
    EXPECT_EQ(floor.FQuota->GetItem(0)->GetParamExpr(), "-(0.08*0.5)");
    EXPECT_EQ(floor.FQuota->GetItem(1)->GetResultType(), "定额模板");
    // Formwork is deducted as a length times the height, where the entity lines use an area times
    // the height.
    EXPECT_EQ(floor.FQuota->GetItem(1)->GetParamExpr(), "-(0.4*0.5)");
    // The pillar keeps its full section below the beam, so its perimeter stays as entered.
    EXPECT_EQ(floor.FParams["柱断面周长"].FExpr, "1.6");
}

TEST_F(PillarDig, ABeamThroughTheWholeHeightIsCutWithoutLines)
{
    Beam(0);
    ASSERT_EQ(CalcFor(FPillar)->Execute(&FPillar), 0);
    EXPECT_DOUBLE_EQ(FPillar.RemainingArea("1"), 400 * 200);
    // With the whole height taken there is no part below the beam to account for, so the piece is
    // not kept and no lines are needed: the smaller section already carries the deduction.
    EXPECT_EQ(FPillar.FFloorItems[0]->FCutList.GetCount(), 0);
    EXPECT_EQ(FPillar.Floor1().FBill->Count(), 0);
    EXPECT_EQ(FPillar.Floor1().FQuota->Count(), 0);
    // The section itself has changed, so the fixed 1.6 is replaced by an expression over the total
    // line length.
    EXPECT_EQ(FPillar.Floor1().FParams["柱断面周长"].FExpr, "[总线长]/1000");
}

TEST_F(PillarDig, AConcreteWallAlongAnUndugPillarLeavesContactFormworkRecords)
{
    struct TCase {
        const char* FYear;
        bool FBeam; // a beam digs the pillar on the floor
        const char* FExpected;
    };
    // The wall, 2800 high, runs along the pillar's face for its width of 200.
    const TCase cases[] = {
        {"2008", false, "定额模板(2800,200,0);定额超高模板(2800,200,0);"},
        {"2013", false, "清单模板(2800,200,0);定额模板(2800,200,0);定额超高模板(2800,200,0);"},
        {"2013", true, ""},
    };
    // Both rule lists are owned here and outlive the loop; the floors are only handed plain
    // pointers to them.
    auto quota = kvld::MakeObject<TCaResvLenRuleList>();
    quota->AddRule("定额模板", "定额模板")->AddBranch("扣减项目", "砼墙")->SetValue("是");
    auto bill = kvld::MakeObject<TCaResvLenRuleList>();
    bill->AddRule("清单模板", "清单模板")->AddBranch("扣减项目", "砼墙")->SetValue("是");
    for (const TCase& c : cases) {
        // A new pillar in each case keeps the records of one case out of the next.
        TSceneShape& pillar = FScene.AddShape("柱", "砼柱", {0, 0, 400, 400}, 0, 3000);
        pillar.FGraphicClassName = "TCaShapeArea";
        TSceneComponent& floor = pillar.Floor1();
        for (const char* name : {"清单模板", "定额模板", "定额超高模板"})
            pillar.SetParam(name, 0, "m2");
        // The support height of 4 m exceeds the 3.6 m from which formwork counts as over-height,
        // and a second quota record is expected beside the ordinary one, although the quota list
        // names only "定额模板".
        pillar.SetParam("模板支撑高度", 4, "m");
        pillar.SetParam("超高模板起算高度", 3.6, "m");
        // The year decides whether bill formwork is recorded: the bill rule is attached in the
        // 2008 case too, yet no bill record is expected there.
        floor.FQDYear = c.FYear;
        floor.FQuotaRules = quota.get();
        floor.FBillRules = bill.get();
        TSceneShape& wall = FScene.AddShape("墙", "砼墙", {400, 100, 3400, 300}, 0, 2800);
        TDeductionScene::Meet(pillar, wall);
        // This beam covers 300..350 in Y and so does not touch the wall's strip at 100..300. The
        // records vanish because the pillar is dug at all, not because the beam covers the
        // contact.
        if (c.FBeam)
            TDeductionScene::Meet(pillar, FScene.AddShape("梁", "框架梁", {-1000, 300, 1000, 350}, 0, 3000));
        ASSERT_EQ(kvld::test::RunDeduction(pillar), 0);
        EXPECT_EQ(kvld::test::RecordsOf(floor), c.FExpected) << c.FYear << c.FBeam;
    }
}

// A 400 x 400 pillar (0..3000) that beams and slabs do not dig: a 200 wide
// beam (2400..3000) ends at its face (100..300), and a slab (2880..3000)
// passes round it. The beam takes its width, 200, over its 600 off the
// pillar's formwork; the slab the pillar's perimeter, 1600, over its 120,
// less the 200 of the face where it lies in the beam's height.
TEST_F(DigDeduction, BeamsAndSlabsMeetingAPillarTakeTheirFacesOffItsFormworkOnce)
{
    // An explicit "否" keeps the pillar whole while the table is not empty, so the contact records
    // are reached.
    kvld::test::AddAnswer(FRules, "砼柱", "构件大类", "梁", "否");
    struct TCase {
        std::vector<const char*> FDeducted; // what the bill formwork rule deducts
        const char* FExpected;
    };
    // The slab gives up the beam's 200 only when the beam itself is deducted. With both named it
    // is 1600 - 200 = 1400; with the slab alone it is the full 1600, because nothing has been
    // taken from that face yet. A rule that names neither leaves no records.
    const TCase cases[] = {
        {{"框架梁", "现浇板"}, "清单模板(600,200,0);清单模板(120,1400,0);"},
        {{"现浇板"}, "清单模板(120,1600,0);"},
        {{"砼墙"}, ""},
    };
    for (const TCase& c : cases) {
        auto bill = kvld::MakeObject<TCaResvLenRuleList>();
        TCaResvLenRule* rule = bill->AddRule("清单模板", "清单模板");
        for (const char* item : c.FDeducted)
            rule->AddBranch("扣减项目", item)->SetValue("是");
        TSceneShape& pillar = FScene.AddShape("柱", "砼柱", {0, 0, 400, 400}, 0, 3000);
        pillar.FGraphicClassName = "TCaShapeArea";
        pillar.SetParam("清单模板", 0, "m2");
        TSceneComponent& floor = pillar.Floor1();
        floor.FQDYear = "2013";
        floor.FBillRules = bill.get();
        // The beam starts at X 400, exactly on the pillar's face, so the two touch without
        // overlapping in plan.
        TDeductionScene::Meet(pillar, FScene.AddShape("梁", "框架梁", {400, 100, 3400, 300}, 2400, 3000));
        TDeductionScene::Meet(pillar, FScene.AddShape("板", "现浇板", {-3000, -3000, 3000, 3000}, 2880, 3000));
        ASSERT_EQ(kvld::test::RunDeduction(pillar), 0);
        EXPECT_EQ(kvld::test::RecordsOf(floor), c.FExpected) << c.FDeducted.size();
    }
}

TEST_F(DigDeduction, DecorationNeverDigs)
{
    kvld::test::AddAnswer(FRules, "现浇板", "构件大类", "柱", "是");
    TSceneShape& slab = FScene.AddShape("板", "现浇板", {0, 0, 3000, 3000}, 2880, 3000);
    TSceneShape& pillar = FScene.AddShape("柱", "砼柱", {1000, 1000, 1400, 1400}, 0, 3000);
    auto calc = CalcFor(slab);
    EXPECT_TRUE(calc->QueryCanDeduct(&slab, &pillar));
    // Only the neighbour's speciality changes here, so the refusal cannot come from the rule,
    // which still says yes.
    pillar.FComponent.FSpec = "装饰装修工程";
    EXPECT_FALSE(calc->QueryCanDeduct(&slab, &pillar));
    FRules.Clear();
    // The speciality is put back first, so that the missing rule is the only reason left for a
    // refusal.
    pillar.FComponent.FSpec = "土建工程";
    EXPECT_FALSE(calc->QueryCanDeduct(&slab, &pillar)); // no dig-hole rule
}

TEST_F(DigDeduction, ASlabAddsBackSmallHolesItsRulesKeep)
{
    // The slab's bill rule deducts a 砼柱 only over 0.3 m2, as the 2013 rules
    // do; its quota rule says nothing. A 3000 x 3000 slab 120 thick is dug by a
    // 400 x 400 pillar: 0.16 m2 is kept, so 0.16 * 0.12 comes back. The same
    // pillar said to be 0.36 m2 stays dug, and one of unknown area (no
    // "柱断面面积") stays dug as before. A rule naming a brick pillar without
    // an area keeps its hole: there "是" is the add-back.
    struct TCase {
        const char* FSubClass;
        double FArea;
        std::vector<std::string> FBillLines;
    };
    const TCase cases[] = {
        {"砼柱", 0.16, {"砼柱@1(0.3m2以内) +(0.16*0.12)"}},
        {"砼柱", 0.36, {}},
        {"砼柱", 0, {}},
        {"砖柱", 0.16, {"砖柱@1(0.3m2以内) +(0.16*0.12)"}},
    };
    // Added once, outside the loop, because the dig answer is the same for each case; only the
    // bill rules are built anew.
    kvld::test::AddAnswer(FRules, "现浇板", "构件大类", "柱", "是");
    for (const TCase& c : cases) {
        // A scene local to the case is used in place of the fixture's, so no pillar from an
        // earlier case can meet the slab.
        TDeductionScene scene;
        TSceneShape& slab = scene.AddShape("板", "现浇板", {0, 0, 3000, 3000}, 2880, 3000);
        TSceneShape& pillar = scene.AddShape("柱", c.FSubClass, {1000, 1000, 1400, 1400}, 0, 3000);
        TDeductionScene::Meet(slab, pillar);
        slab.SetParam("清单实体", 1, "m3");
        slab.SetParam("板厚", 120);
        // For an area of 0 the parameter is not set at all, which makes the area unknown rather
        // than zero.
        if (c.FArea > 0)
            pillar.SetParam("柱断面面积", c.FArea, "m2");
        auto bill = kvld::MakeObject<TCaResvLenQDRuleList>();
        TRule* rule = bill->AddRule("清单实体", "清单实体");
        // Here "是" sits below an area condition: 0.36 meets "over 0.3" and stays deducted, while
        // 0.16 does not, so its hole is added back.
        rule->AddBranch("扣减项目", "砼柱")->AddBranch("面积", "柱截面面积大于0.3m2")->SetValue("是");
        rule->AddBranch("扣减项目", "砖柱")->SetValue("是");
        slab.Floor1().FBillRules = bill.get();
        ASSERT_EQ(CalcFor(slab)->Execute(&slab), 0);
        // The geometry loses the full 400 x 400 in each case, including the one said to be 0.36
        // m2. Keeping a small hole never restores the polygon; it only adds a positive line.
        EXPECT_DOUBLE_EQ(slab.RemainingArea("1"), 3000.0 * 3000 - 400 * 400) << c.FSubClass << c.FArea;
        std::vector<std::string> lines;
        // Each entry joins component name and expression, so the comparison also checks which
        // pillar a line is put down to.
        for (int i = 0; i < slab.Floor1().FBill->Count(); ++i)
            lines.push_back(slab.Floor1().FBill->GetItem(i)->GetCompName() + " "
                            + slab.Floor1().FBill->GetItem(i)->GetParamExpr());
        EXPECT_EQ(lines, c.FBillLines) << c.FSubClass << c.FArea;
        EXPECT_EQ(slab.Floor1().FQuota->Count(), 0);
    }
}

} // namespace
