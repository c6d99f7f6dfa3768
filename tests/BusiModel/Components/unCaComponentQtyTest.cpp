/*
 * Checks how a component works out, words and reports its quantities. Parameters in a quantity
 * group are evaluated by Calculate; the readings then bring in the number of floors, and for a
 * component with polygon children the sum over those polygons with adjustments and rule
 * deductions. The later tests follow the validity flag: InvalidateQty marks quantities stale
 * towards the owners or the children, and UpdateQty makes them valid again and files the component
 * with the root. Roots that record these calls stand in for the project, so the tests can count
 * them.
 */
#include "BusiModel/Components/ComponentVarTestSupport.h"
#include "BusiModel/Components/unCaCompSummaryFilerIntf.h"
#include "BusiModel/Components/unCaComponentList.h"
#include "BusiModel/Rules/unCaRuleItem.h"
#include "BusiModel/Rules/unCaRuleResultList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kvld::test::AddNumber;
using kvld::test::AddParam;
using kvld::test::AddQuantity;
using kvld::test::TFloorScene;

// The precision starts at -1, a value the caller can tell from one written by GetQtyText. It is
// handed back only to callers that ask for it.
std::string QtyText(TCaComponent& Component, std::string_view Code, std::int32_t* Precision = nullptr)
{
    std::int32_t precision = -1;
    std::string text;
    Component.GetQtyText(Code, precision, text);
    if (Precision)
        *Precision = precision;
    return text;
}

// A polygon sub-component of Master whose quantity Code has the expression Expr.
TCaComponent* AddPolygon(TCaComponent& Master, std::string_view Code, std::string_view Expr, std::string_view Group)
{
    TCaComponent* polygon = kvld::test::AddChildComponent(Master, "KZ1");
    polygon->SetIsMultiPolygonSub(true);
    // Zero-based position among the children, read after the child was added. In a master without
    // children the first polygon gets 0; behind one other child, like the lintel further down, it
    // gets 1.
    polygon->SetPolygonID(Master.GetChildCount() - 1);
    AddQuantity(*polygon, Code, Expr, "m3", Group);
    return polygon;
}

} // namespace

TEST(ComponentQty, FloorFactorInTheFormula)
{
    TFloorScene scene;
    scene.FFloor->SetNum(3);
    TCaCompParam* volume = AddQuantity(scene.C(), "体积", "2*3");
    ASSERT_EQ(scene.C().Calculate(), 0);
    // The formula is the expression in mathematical notation, "*" shown as "×".
    EXPECT_EQ(scene.C().GetQtyExprText("体积"), "2×3×3<楼层数>");
    // 2*3 gives 6 for one floor, times 3 floors is 18.
    EXPECT_EQ(scene.C().GetQtyValue("体积"), 18);
    EXPECT_EQ(QtyText(scene.C(), "体积"), "18");
    volume->SetParamExpr("2+3");
    ASSERT_EQ(scene.C().Calculate(), 0);
    // A sum is put in brackets before the factor is attached, since 2+3×3 would read as 11 instead
    // of 15. A single product such as 2×3 needs none.
    EXPECT_EQ(scene.C().GetQtyExprText("体积"), "(2+3)×3<楼层数>");
    // The calculable form leaves out the label that explains the factor.
    EXPECT_EQ(scene.C().GetQtyCalcExpr(), "(2+3)×3");
    // No Calculate follows: the number of floors is read when the text is asked for.
    scene.FFloor->SetNum(1);
    EXPECT_EQ(scene.C().GetQtyExprText("体积"), "2+3") << "one floor: no factor";
}

TEST(ComponentQty, SummedOverPolygonsWithAdjustmentAndRuleDeduction)
{
    TFloorScene scene;
    TCaComponent& master = scene.C();
    master.SetName("KZ1");
    master.SetIsMultiPolygonMaster(true);
    AddQuantity(master, "体积", "10", "m3", "定额工程量");
    AddPolygon(master, "体积", "3.6*0.2", "定额工程量");
    TCaComponent* second = AddPolygon(master, "体积", "2.4*0.2", "定额工程量");
    second->GetParamList()->FindParamByCode("体积")->SetAdjTag("-0.1");
    auto rule = master.GetCaDERuleResult()->CreateItem();
    // The result type names the quantity the rule applies to, and the component name reappears as
    // the label behind its figure in the formula.
    rule->SetResultType("体积");
    rule->SetIsSelected(true);
    rule->SetCompName("KZ1");
    rule->SetDeductionResult("0.05");
    // Hands ownership of the rule to the list, so it must not be used through the smart pointer
    // afterwards.
    master.GetCaDERuleResult()->AddItem(rule.release());
    ASSERT_EQ(master.Calculate(), 0);

    EXPECT_EQ(master.GetQtyExprWithAdjust("体积"), "3.6×0.2+2.4×0.2-0.1+0.05<KZ1>");
    EXPECT_EQ(master.GetQtyExprText("体积"), "3.6×0.2+2.4×0.2-0.1+0.05<KZ1>") << "one floor";
    EXPECT_DOUBLE_EQ(master.GetQtyOriginalValue("体积"), 1.2) << "never the master's own 10";
    EXPECT_DOUBLE_EQ(master.GetAdjustQty("体积"), -0.1);
    EXPECT_DOUBLE_EQ(master.GetDeductQty("体积"), 0.05);
    EXPECT_DOUBLE_EQ(master.GetQtyValue("体积"), 1.15);
    EXPECT_EQ(QtyText(master, "体积"), "1.15");
    EXPECT_DOUBLE_EQ(master.GetDERuleDeductSum("体积"), 0.05);
}

// A sub-component that is no polygon (a door's own parts) shares out nothing:
// its parent keeps its own quantities, in every reading the reports take.
TEST(ComponentQty, AParentOfSubComponentsKeepsItsOwnQuantities)
{
    TFloorScene scene;
    scene.FFloor->SetNum(2);
    TCaComponent& door = scene.C();
    AddQuantity(door, "清单面积", "2.1*0.9", "m2");
    TCaComponent* lintel = kvld::test::AddChildComponent(door, "GL1");
    AddQuantity(*lintel, "清单面积", "0.5", "m2");
    ASSERT_EQ(door.Calculate(), 0);
    EXPECT_FALSE(door.IsQtySummed("清单面积"));
    EXPECT_DOUBLE_EQ(door.GetQtyValue("清单面积"), 3.78);
    EXPECT_EQ(door.GetTotalQtyText("清单面积"), "3.78");
    EXPECT_EQ(QtyText(door, "清单面积"), "3.78");
    EXPECT_EQ(door.GetTotalQty(), "清单面积:3.78m2");
    // 2.1×0.9 is 1.89 for one floor and 3.78 for two. The parameter itself keeps 1.89; the floor
    // factor comes in only in the quantity readings. The lintel's 0.5 appears in none of them.
    EXPECT_EQ(door.GetQtyExprText("清单面积"), "2.1×0.9×2<楼层数>");
    EXPECT_DOUBLE_EQ(door.GetParamList()->FindParamByCode("清单面积")->GetParamValue().AsDouble(), 1.89);

    // One polygon among the children makes it a sum over the polygons again.
    AddPolygon(door, "清单面积", "4", "清单工程量");
    ASSERT_EQ(door.Calculate(), 0);
    EXPECT_TRUE(door.IsQtySummed("清单面积"));
    // Only the polygon counts now: 4 on two floors is 8. The door's own 1.89 and the lintel's 0.5
    // are both left out.
    EXPECT_EQ(door.GetTotalQtyText("清单面积"), "8");
}

TEST(ComponentQty, BillStandardDecidesSummingAndScaffolding)
{
    TFloorScene scene;
    TCaComponent& master = scene.C();
    master.SetIsMultiPolygonMaster(true);
    AddQuantity(master, "清单模板", "10", "m2");
    // The polygons add up to 9 while the master has 10, so the result tells whether the master's
    // own figure or the sum was used.
    AddPolygon(master, "清单模板", "4", "清单工程量");
    AddPolygon(master, "清单模板", "5", "清单工程量");
    AddQuantity(master, "清单实体脚手架", "7", "m2");
    ASSERT_EQ(master.Calculate(), 0);
    // The 2008 bill (the default here) never sums formwork and counts a scaffolding entity once.
    EXPECT_EQ(master.GetQtyValue("清单模板"), 10);
    // The expression says 7, but an entity that is merely counted gives 1 in the value, the text
    // and the formula alike.
    EXPECT_EQ(master.GetQtyValue("清单实体脚手架"), 1);
    EXPECT_EQ(QtyText(master, "清单实体脚手架"), "1");
    EXPECT_EQ(master.GetQtyExprWithAdjust("清单实体脚手架"), "1");
}

// Four parameters separate the conditions: A and B are checked quantities, C is a quantity that is
// switched off, and D lies in a group that is not for quantities. Only A and B appear in the
// joined text.
TEST(ComponentQty, UncheckedQuantityAndJoinedTexts)
{
    TFloorScene scene;
    TCaComponent& c = scene.C();
    EXPECT_EQ(c.GetQty(), "0") << "no quantity parameter";
    AddQuantity(c, "A", "1.5", "m3");
    AddQuantity(c, "B", "12", "m2", "定额工程量");
    TCaCompParam* off = AddQuantity(c, "C", "4", "m");
    off->SetIsChecked(false);
    AddNumber(c, "D", "9", "m", "其它");
    ASSERT_EQ(c.Calculate(), 0);
    EXPECT_EQ(c.GetQty(), "A:1.5m3/B:12m2");
    EXPECT_EQ(c.GetTotalQty(), "A:1.5m3/B:12m2");
    // A joined text has no single number; this gives 1.5, the figure of A, and does not add the 12
    // of B, which has another unit.
    EXPECT_EQ(c.GetTotalQtyNum(), 1.5);
    std::int32_t precision = -1;
    EXPECT_EQ(QtyText(c, "C", &precision), "0");
    // For an unchecked quantity the precision is set to 0 and not left at the -1 it started with.
    EXPECT_EQ(precision, 0);
    EXPECT_EQ(c.GetTotalQtyText("C"), "4") << "the total needs no checked flag";
    EXPECT_EQ(QtyText(c, "missing"), "0");
    EXPECT_EQ(c.GetQtyValue("missing"), 0);
}

TEST(ComponentQty, SpecificationAndFeatureTexts)
{
    struct TCase {
        const char* Category;
        const char* SubClass;
        const char* Expected;
    };
    // Each case carries the same parameters with both thicknesses, so the category alone decides:
    // a slab takes 120, a wall 200, and the last one has no specification.
    for (const TCase& t : {TCase{"板", "现浇板", "(C30 , 120mm)"}, TCase{"墙", "砼墙", "(C30 , 200mm)"},
                           TCase{"其它", "散水", ""}}) {
        // A fresh scene for each case, so parameters added in one round do not pile up in the
        // next.
        TFloorScene scene;
        TCaComponent& c = scene.C();
        c.SetCompCategory(t.Category);
        c.SetCompSubClass(t.SubClass);
        AddParam(c, "砼强度等级", "C30");
        AddNumber(c, "板厚度", "120", "mm");
        AddNumber(c, "墙体厚度", "200", "mm");
        AddParam(c, "材质", "石");
        ASSERT_EQ(c.Calculate(), 0);
        EXPECT_EQ(c.GetSpecText(), t.Expected) << t.Category;
    }
}

namespace {

// Stands in for the project: it resolves ID paths like the stub and notes which components are
// handed over for filing, in order and with repeats, without doing anything else.
class TFilingRoot : public kvld::test::TProjectRootStub, public ICaCompSummaryFiler {
    KVLD_CLASS(TFilingRoot, kvld::test::TProjectRootStub)

public:
    std::vector<TCaBaseComponent*> Filed;
    void RefileComponent(TCaBaseComponent* Component) override { Filed.push_back(Component); }
};

} // namespace

KVLD_DEFINE_CLASS_INLINE(TFilingRoot, kvld::test::TProjectRootStub, nullptr, {})

TEST(ComponentQty, StaleQuantitiesRefileOnce)
{
    TFilingRoot root;
    auto master = kvld::test::NewComponent("m");
    master->SetOwner(&root);
    master->SetIsMultiPolygonMaster(true);
    TCaComponent* polygon = kvld::test::AddChildComponent(*master, "m");
    polygon->SetIsMultiPolygonSub(true);
    // Brings the quantities to a valid state first. What this files is then cleared, so the list
    // holds only what follows the invalidation.
    master->UpdateQty();
    root.Filed.clear();

    polygon->InvalidateQty(nullptr, nullptr);
    EXPECT_FALSE(master->GetQtyValid()) << "a polygon tells its master";
    EXPECT_FALSE(polygon->GetQtyValid());
    master->UpdateQty();
    // The second call finds the quantities valid and files nothing, so the list below has one
    // entry.
    master->UpdateQty();
    EXPECT_EQ(root.Filed, std::vector<TCaBaseComponent*>{master.get()}) << "polygons are filed with their master";
    EXPECT_TRUE(polygon->GetQtyValid());
}

TEST(ComponentQty, TheListMakesStaleAndRefilesItsComponents)
{
    TFilingRoot root;
    auto list = kvld::MakeObject<TCaComponentList>();
    list->SetOwner(&root);
    std::vector<TCaComponent*> components;
    for (const char* name : {"a", "b"}) {
        auto made = kvld::test::NewComponent(name);
        made->SetOwner(list.get());
        // The plain pointer is kept because release gives the component to the list on the next
        // line.
        components.push_back(made.get());
        list->Add(made.release());
    }
    list->UpdateQty();
    root.Filed.clear();
    // The second argument is the direction: 0 goes up to the owners and leaves the components
    // valid, 1 goes down and makes them stale.
    list->InvalidateQty(nullptr, 0);
    EXPECT_TRUE(components[0]->GetQtyValid()) << "towards the owners: nothing";
    list->InvalidateQty(nullptr, 1);
    EXPECT_FALSE(components[0]->GetQtyValid());
    EXPECT_FALSE(components[1]->GetQtyValid());
    list->UpdateQty();
    // Two stale components, each filed once.
    EXPECT_EQ(root.Filed.size(), 2u);
    EXPECT_TRUE(components[1]->GetQtyValid());
    // Nothing is compared afterwards; the test only requires that the call returns normally.
    list->BroadcastMessage2027();
}

namespace {

// A root that records the quantity invalidations reaching it.
class TQtyListeningRoot : public TFilingRoot, public ICaQtyInvalidate {
    KVLD_CLASS(TQtyListeningRoot, TFilingRoot)

public:
    std::vector<std::pair<TObject*, int>> Told;
    // Sender and level are kept as a pair in order of arrival, so a test can check who reported
    // and how often.
    void InvalidateQty(TObject* Sender, int Level) override { Told.emplace_back(Sender, Level); }
};

} // namespace

KVLD_DEFINE_CLASS_INLINE(TQtyListeningRoot, TFilingRoot, nullptr, {})

TEST(ComponentQty, LevelZeroTellsTheOwningListAndDropsChildrenThatAreNoComponents)
{
    TQtyListeningRoot root;
    auto list = kvld::MakeObject<TCaComponentList>();
    list->SetOwner(&root);
    auto made = kvld::test::NewComponent("a");
    made->SetOwner(list.get());
    TCaComponent* top = made.get();
    list->Add(made.release());
    TCaComponent* child = kvld::test::AddChildComponent(*top, "a");
    auto foreign = kvld::MakeObject<TCaBaseComponent>();
    // Adds a child that is not a TCaComponent, using the TCaBasePrjComp version of AddChild
    // directly. The smart pointer gives it up only after this succeeds, so a failed assertion
    // would still free it.
    ASSERT_GE(top->TCaBasePrjComp::AddChild(foreign.get()), 0);
    foreign.release();
    ASSERT_EQ(top->GetChildCount(), 2);
    list->UpdateQty();
    root.Told.clear();

    // The call climbs from the child to its owner, then to the list and on to the root. The root
    // hears of it once, with the list as sender and level 0, not the child that started it.
    child->InvalidateQty(nullptr, nullptr);
    EXPECT_FALSE(top->GetQtyValid()) << "a child tells its owner";
    EXPECT_EQ(root.Told, (std::vector<std::pair<TObject*, int>>{{list.get(), 0}})) << "and the list its own owner";
    ASSERT_EQ(top->GetChildCount(), 1) << "the child that is no project component is gone";
    // The remaining child is the real sub-component, so its pointer is still good for the last
    // check. The foreign one was removed along the way and must not be used any more.
    EXPECT_EQ(top->GetChild(0), child);
    EXPECT_FALSE(child->GetQtyValid());
}
