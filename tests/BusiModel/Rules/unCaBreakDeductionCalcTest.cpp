/*
 * Exercises the break calculator from its parts to the whole: the conditions built for a pair of
 * shapes, the decision whether one breaks the other, and Execute, which cuts a shape and spreads
 * the pieces over sub-components. The decision mostly comes from break rules looked up by the sub
 * class of the broken shape, with a few pairs settled without them. These rules live in one holder
 * shared by the whole program, so a test adds what it needs and the fixture clears the list
 * afterwards. Execute reads the neighbours set up with Meet and works on the remaining polygons of
 * the shape.
 */
#include "BusiModel/Rules/unCaBreakDeductionCalc.h"

#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Rules/unCaDeductionCalcFactory.h"
#include "BusiModel/Rules/unCaDeductionRule.h"
#include "Library/Rules/unCondSet.h"

#include "support/DeductionScene.h"
#include "support/RuleFileScene.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using kvld::test::TDeductionScene;
using kvld::test::TSceneComponent;
using kvld::test::TSceneShape;

// Opens the break calculator's protected steps to the tests.
class TOpenBreakCalc : public TCaBreakDeductionCalc {
public:
    using TCaBreakDeductionCalc::BuildConditions;
    using TCaBreakDeductionCalc::CanDeduct;
};

// Each test writes its break rules into the one rule holder and leaves it empty.
struct BreakDeduction : ::testing::Test {
    TDeductionScene FScene;
    TCaBreakRuleList& FRules = GetDeductionRule().GetBreakRuleList();

    // Being in the destructor, this also runs when a failed ASSERT leaves a test early; otherwise
    // its rules would change the answers in later tests.
    ~BreakDeduction() override { FRules.Clear(); }

    // "是" when the neighbour's category is Category.
    void BrokenBy(std::string_view SubClass, std::string_view Category)
    {
        kvld::test::AddAnswer(FRules, SubClass, "构件大类", Category, "是");
    }
    // Joins the conditions in the order they were added, so the expected texts fix the order as
    // well as the content. A is the shape to be broken, B its neighbour.
    static std::string Conditions(TSceneShape& A, TSceneShape& B)
    {
        TCondSet conditions;
        TOpenBreakCalc::BuildConditions(&A, &B, conditions);
        std::string text;
        for (int i = 0; i < conditions.Count(); ++i)
            text += conditions.GetCondName(i) + "=" + conditions.GetCondValueAt(i) + ";";
        return text;
    }
    static void SetParamText(TSceneShape& Shape, const std::string& Name, const std::string& Text)
    {
        // Writes to all floor instances, so it does not matter which of them the calculator reads.
        for (auto& instance : Shape.FComponent.FInstances)
            instance->FParams[Name] = {Text, Text};
    }
    static TSceneComponent& Floor1(TSceneShape& Shape) { return *Shape.FComponent.Instance("1"); }
};

TEST_F(BreakDeduction, WallPositionsGiveTheirConditionOnlyFromTheInnerSide)
{
    struct TCase {
        const char* FA;
        const char* FB;
        const char* FExpected;
    };
    // The position is compared from A's side: inner against outer gives "内-外", the reverse adds no
    // condition at all. A parapet next to an inner wall counts as the same.
    const TCase cases[] = {
        {"外墙", "外墙", "墙位置=相同;"},
        {"内墙", "外墙", "墙位置=内-外;"},
        {"外墙", "内墙", ""},
        {"内墙", "女儿墙", "墙位置=相同;"},
    };
    for (const TCase& c : cases) {
        TDeductionScene scene;
        TSceneShape& a = scene.AddShape("墙", "砼墙", {0, 0, 3000, 200}, 0, 3000);
        TSceneShape& b = scene.AddShape("墙", "砼墙", {0, 0, 200, 3000}, 0, 3000);
        // Without a section both sizes are 0 and compare as equal. The walls are also equally
        // long, 3000, so only the position part differs between the cases.
        a.FHasSection = b.FHasSection = false;
        SetParamText(a, "墙位置", c.FA);
        SetParamText(b, "墙位置", c.FB);
        EXPECT_EQ(Conditions(a, b), std::string("构件大类=墙;构件小类=砼墙;") + c.FExpected + "截面尺寸=相同;跨度=相同;")
            << c.FA << " / " << c.FB;
    }
}

TEST_F(BreakDeduction, SectionSizesAndSpansCompareExactly)
{
    TSceneShape& a = FScene.AddShape("梁", "框架梁", {0, 0, 3000, 300}, 0, 3000);
    TSceneShape& b = FScene.AddShape("梁", "框架梁", {0, 0, 4000, 300}, 0, 3000);
    struct TCase {
        double FA;
        double FB;
        const char* FExpected;
    };
    // 0.1 + 0.2 is slightly more than 0.3 in double arithmetic. An exact comparison finds A
    // larger, for which there is no condition; a tolerance would give "相同". The spans are 3000 and
    // 4000 throughout, hence "A小于B".
    const TCase cases[] = {
        {0.1 + 0.2, 0.3, "构件大类=梁;构件小类=框架梁;跨度=A小于B;"},
        {0.3, 0.3, "构件大类=梁;构件小类=框架梁;截面尺寸=相同;跨度=A小于B;"},
        {0.2, 0.3, "构件大类=梁;构件小类=框架梁;截面尺寸=A小于B;跨度=A小于B;"},
    };
    for (const TCase& c : cases) {
        a.FSectionArea = c.FA;
        b.FSectionArea = c.FB;
        EXPECT_EQ(Conditions(a, b), c.FExpected) << c.FA;
    }
    // A larger owner index than the neighbour's adds "序号=后".
    a.FComponent.FOwnerIndex = 2;
    b.FComponent.FOwnerIndex = 1;
    EXPECT_NE(Conditions(a, b).find("序号=后;"), std::string::npos);
}

TEST_F(BreakDeduction, WallThicknessIsTheSectionSizeOfWalls)
{
    TSceneShape& wall = FScene.AddShape("墙", "砼墙", {0, 0, 3000, 200}, 0, 3000);
    wall.FWallThickness = "240";
    // An area that must not be picked up: for a wall the thickness text "240" is used, for the
    // beam below the area itself.
    wall.FSectionArea = 9;
    EXPECT_EQ(TCaBreakDeductionCalc::GetSectionSize(&wall), 240);
    // A missing section takes precedence over the thickness, which is still "240" here.
    wall.FHasSection = false;
    EXPECT_EQ(TCaBreakDeductionCalc::GetSectionSize(&wall), 0);
    TSceneShape& beam = FScene.AddShape("梁", "框架梁", {0, 0, 3000, 300}, 0, 3000);
    beam.FSectionArea = 0.18;
    EXPECT_EQ(TCaBreakDeductionCalc::GetSectionSize(&beam), 0.18);
}

TEST_F(BreakDeduction, AConstructPillarBreaksBrickWallsWithoutTheRule)
{
    TSceneShape& wall = FScene.AddShape("墙", "砖墙", {0, 0, 3000, 240}, 0, 3000);
    TSceneShape& pillar = FScene.AddShape("柱", "构造柱", {1000, 0, 1240, 240}, 0, 3000);
    TOpenBreakCalc calc;
    // The rule list is still empty, so this answer cannot come from a rule.
    EXPECT_TRUE(calc.QueryCanDeduct(&wall, &pillar));
    pillar.FParasitic = true; // a parasitic one goes through the rule, and there is none
    EXPECT_FALSE(calc.QueryCanDeduct(&wall, &pillar));
    BrokenBy("砖墙", "柱");
    EXPECT_TRUE(calc.QueryCanDeduct(&wall, &pillar));
    // The matching rule is still in place; the decoration speciality of the pillar overrides it.
    pillar.FComponent.FSpec = "装饰装修工程";
    EXPECT_FALSE(calc.QueryCanDeduct(&wall, &pillar));
}

TEST_F(BreakDeduction, CopingsAskTheirHostsAndEndOnHostsThatLeadBack)
{
    TSceneShape& wallA = FScene.AddShape("墙", "砖墙", {0, 0, 3000, 240}, 0, 3000);
    TSceneShape& wallB = FScene.AddShape("墙", "砼墙", {0, 0, 240, 3000}, 0, 3000);
    TSceneShape& copingA = FScene.AddShape("其它", "压顶", {0, 0, 3000, 240}, 3000, 3100);
    TSceneShape& copingB = FScene.AddShape("其它", "压顶", {0, 0, 240, 3000}, 3000, 3100);
    copingA.FHost = &wallA;
    copingB.FHost = &wallB;
    TOpenBreakCalc calc;
    // The question is passed on to the hosts: is the brick wall broken by the concrete wall? There
    // is no rule yet, so the answer is no, and the rule added next for "砖墙" turns it to yes.
    EXPECT_FALSE(calc.QueryCanDeduct(&copingA, &copingB));
    BrokenBy("砖墙", "墙");
    EXPECT_TRUE(calc.QueryCanDeduct(&copingA, &copingB));

    // A coping crossing a concrete wall is broken; one running along it asks the rule.
    EXPECT_TRUE(calc.QueryCanDeduct(&copingA, &wallB));
    TSceneShape& alongside = FScene.AddShape("墙", "砼墙", {0, 300, 3000, 540}, 0, 3000);
    // This asks under the coping's own sub class. The rule for its host "砖墙" would have said yes,
    // but "压顶" has none.
    EXPECT_FALSE(calc.QueryCanDeduct(&copingA, &alongside));

    // Copings hosted on each other end at the rule of the coping itself.
    copingA.FHost = &copingB;
    copingB.FHost = &copingA;
    EXPECT_FALSE(calc.QueryCanDeduct(&copingA, &copingB));
    kvld::test::AddAnswer(FRules, "压顶", "构件小类", "压顶", "是");
    EXPECT_TRUE(calc.QueryCanDeduct(&copingA, &copingB));
}

TEST_F(BreakDeduction, PiecesBecomeSubComponentsFromLeftToRight)
{
    BrokenBy("框架梁", "柱");
    TSceneShape& beam = FScene.AddShape("梁", "框架梁", {0, 0, 3000, 300}, 0, 3000);
    // The right pillar is added and met first, so the left to right order of the pieces cannot
    // simply follow the order of the neighbours.
    TSceneShape& p1 = FScene.AddShape("柱", "砼柱", {1900, -100, 2100, 400}, 0, 3000);
    TSceneShape& p2 = FScene.AddShape("柱", "砼柱", {900, -100, 1100, 400}, 0, 3000);
    TDeductionScene::Meet(beam, p1);
    TDeductionScene::Meet(beam, p2);
    TCaBreakDeductionCalc calc;
    ASSERT_EQ(calc.Execute(&beam), 0);

    TSceneComponent& floor = Floor1(beam);
    ASSERT_EQ(floor.GetChildCount(), 3);
    EXPECT_TRUE(floor.FIsMaster);
    // The pillars take out 900..1100 and 1900..2100, leaving 0..900, 1100..1900 and 2100..3000.
    const double areas[] = {900 * 300, 800 * 300, 900 * 300};
    const double centres[] = {450, 1500, 2550};
    for (int i = 0; i < 3; ++i) {
        const TSceneComponent& child = *floor.FChildren[static_cast<std::size_t>(i)];
        // The polygon ID of a sub-component is the index of its polygon in the remaining list, so
        // list and children have to be sorted alike.
        EXPECT_EQ(child.FPolygonID, i);
        EXPECT_DOUBLE_EQ(child.FPolygonArea, areas[i]);
        EXPECT_EQ(beam.Remaining("1").GetPolygon(i)->GetCenter().X, centres[i]);
    }
    EXPECT_EQ(beam.FComponent.FSpanShapeCount, 3);

    // Calculated again with the pillars gone: one polygon, no sub-components.
    beam.FIntersecting.clear();
    // The first run left three pieces in the remaining list. It is filled again from the uncut
    // outline, since Execute would otherwise start from those pieces.
    beam.Remaining("1").Assign(&beam.FFloorItems[0]->FInMPList);
    ASSERT_EQ(calc.Execute(&beam), 0);
    EXPECT_EQ(floor.GetChildCount(), 0);
    EXPECT_FALSE(floor.FIsMaster);
    // An unbroken component refers to the single polygon itself, with ID 0 and the full area, in
    // place of children.
    EXPECT_EQ(floor.FPolygonID, 0);
    EXPECT_DOUBLE_EQ(floor.FPolygonArea, 3000 * 300);
    EXPECT_EQ(beam.FComponent.FSpanShapeCount, 0);
}

TEST_F(BreakDeduction, PiecesWithTheSameCentreXGoUpperFirst)
{
    BrokenBy("框架梁", "柱");
    TSceneShape& beam = FScene.AddShape("梁", "框架梁", {0, 0, 300, 3000}, 0, 3000);
    TSceneShape& pillar = FScene.AddShape("柱", "砼柱", {-100, 1000, 400, 1200}, 0, 3000);
    TDeductionScene::Meet(beam, pillar);
    TCaBreakDeductionCalc calc;
    ASSERT_EQ(calc.Execute(&beam), 0);
    TSceneComponent& floor = Floor1(beam);
    ASSERT_EQ(floor.GetChildCount(), 2);
    // Both pieces have their centre at x = 150, so y decides: the upper one, 1200..3000, comes
    // before the lower one, 0..1000.
    EXPECT_DOUBLE_EQ(floor.FChildren[0]->FPolygonArea, 300 * 1800);
    EXPECT_DOUBLE_EQ(floor.FChildren[1]->FPolygonArea, 300 * 1000);
}

TEST_F(BreakDeduction, StripFoundationsGetTheirLengths)
{
    // Needed even before there is a pillar: with no break rule for its sub class a component is
    // not calculated at all.
    BrokenBy("砼条基", "柱");
    TSceneShape& strip = FScene.AddShape("基础工程", "砼条基", {0, 0, 5000, 600}, -1500, -500);
    TSceneComponent& floor = Floor1(strip);
    floor.FParams["条基位置"] = {"外条基", "外条基"};
    floor.FParams["净长"] = {"0", "0"};
    // The 7 marks an untouched value. The outer strip gets it replaced by the net length, 5000 mm
    // written as 5 in m; the inner strip below keeps it.
    floor.FParams["基础长度"] = {"7", "7"};
    TCaBreakDeductionCalc calc;
    ASSERT_EQ(calc.Execute(&strip), 0);
    EXPECT_EQ(floor.FParams["净长"].FExpr, "5");
    EXPECT_EQ(floor.FParams["基础长度"].FExpr, "5");

    floor.FParams["条基位置"].FExpr = "内条基";
    floor.FParams["基础长度"] = {"7", "7"};
    ASSERT_EQ(calc.Execute(&strip), 0);
    EXPECT_EQ(floor.FParams["基础长度"].FExpr, "7");

    // Broken in two: each piece its own length, "基础长度" following it.
    TSceneShape& pillar = FScene.AddShape("柱", "砼柱", {2000, -100, 2500, 700}, -1500, 3000);
    TDeductionScene::Meet(strip, pillar);
    ASSERT_EQ(calc.Execute(&strip), 0);
    ASSERT_EQ(floor.GetChildCount(), 2);
    // The pillar takes out 2000..2500 of the 5000, leaving lengths of 2000 and 2500.
    EXPECT_EQ(floor.FChildren[0]->FParams["净长"].FExpr, "2");
    EXPECT_EQ(floor.FChildren[1]->FParams["净长"].FExpr, "2.5");
    // The piece gets an expression that refers to "净长", not a copy of the number 2.5.
    EXPECT_EQ(floor.FChildren[1]->FParams["基础长度"].FExpr, "[净长]");
}

TEST_F(BreakDeduction, AComponentWithoutABreakRuleIsNotBroken)
{
    TSceneShape& beam = FScene.AddShape("梁", "框架梁", {0, 0, 3000, 300}, 0, 3000);
    TCaBreakDeductionCalc calc;
    // The result 1 tells this apart from a component that has rules but no neighbour breaking it,
    // which gives 0 and polygon ID 0. Here the ID stays at -1.
    EXPECT_EQ(calc.Execute(&beam), 1);
    EXPECT_EQ(Floor1(beam).FPolygonID, -1);
}

TEST_F(BreakDeduction, ServesEveryLineAreaShape)
{
    auto calc = GetDeductionCalcFactory().CreateCalc("零星构件", "压顶", "TCaShapeLineArea");
    // Stops the test when the factory has nothing for this shape class, before the pointer is
    // used.
    ASSERT_TRUE(calc);
    EXPECT_EQ(std::string(calc->ClassName()), "TCaBreakDeductionCalc");
}

} // namespace
