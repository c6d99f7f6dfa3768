/*
 * Exercises TCaComponent through its public methods: where it takes its category, floor, texts and
 * sizes from, how a calculation runs, what a change message marks, and what the different
 * assignments replace or keep. Floors and blueprint components are reached by ID path through the
 * owner, so the tests install a TPathRoot as owner and map the objects there. Where a number comes
 * from parameters, the test gives them as text expressions and needs Calculate() to return 0
 * before reading it. Output arguments start at values that cannot be mistaken for an answer, which
 * shows whether a method wrote them.
 */
#include "BusiModel/Components/unCaComponent.h"

#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Components/ComponentTestSupport.h"
#include "BusiModel/Components/unCaComponentSetAccessIntf.h"
#include "BusiModel/Floors/unCaBaseFloor.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// A root that resolves the ID paths the test maps.
class TPathRoot : public TCaBaseItem {
    KVLD_CLASS(TPathRoot, TCaBaseItem)

public:
    // Holds plain pointers and owns nothing, so an entry has to be erased before its object is
    // freed. The transparent std::less<> lets find() take the string_view directly.
    std::map<std::string, TObject*, std::less<>> Paths;
    TObject* FindByIDPath(std::string_view Path) override
    {
        const auto found = Paths.find(Path);
        return found == Paths.end() ? nullptr : found->second;
    }
};
KVLD_DEFINE_CLASS_INLINE(TPathRoot, TCaBaseItem, nullptr, {})

// A component whose parameter evaluations fail from the run the test names on.
class TCountingComponent : public TCaComponent {
    KVLD_CLASS(TCountingComponent, TCaComponent)

public:
    // Counts every evaluation, failing ones included, so a test can tell one pass from two.
    int Runs = 0;
    // Zero means no forced failure. With 2, the first run goes to the inherited method and the
    // second returns 5, a nonzero result the caller can recognise.
    int FailFrom = 0;

protected:
    int CalculateParams() override
    {
        ++Runs;
        return FailFrom && Runs >= FailFrom ? 5 : TCaComponent::CalculateParams();
    }
};
KVLD_DEFINE_CLASS_INLINE(TCountingComponent, TCaComponent, nullptr, {})

TCaComponent* AddPolygonSub(TCaComponent& Master, std::string_view Name, std::int32_t PolygonID)
{
    TCaComponent* sub = kvld::test::AddChildComponent(Master, Name);
    sub->SetIsMultiPolygonSub(true);
    sub->SetPolygonID(PolygonID);
    Master.SetIsMultiPolygonMaster(true);
    return sub;
}

// Returns the names in child order, so one comparison checks the number, the identity and the
// order of the children. Grandchildren are not included.
std::vector<std::string> ChildNames(const TCaComponent& Component)
{
    std::vector<std::string> names;
    for (int i = 0; i < Component.GetChildCount(); ++i)
        names.push_back(Component.GetChild(i)->GetName());
    return names;
}

// A definition of a category with one template, and a blueprint component
// drawn from that template, at the ID path "BP" of a root.
struct TDrawnFixture {
    // Declared before the blueprint component that refers to it, so it is destroyed after it;
    // members go in reverse order of declaration.
    std::unique_ptr<TCaComponentSet> FDefinition = kvld::MakeObject<TCaComponentSet>();
    // A plain pointer that the fixture never deletes: the constructor hands the template to
    // FDefinition with AddTemplate.
    TCaTemplateComponent* FTemplate = kvld::NewObject<TCaTemplateComponent>();
    std::unique_ptr<TCaBluePrintComponent> FBluePrint = kvld::MakeObject<TCaBluePrintComponent>();
    // Declared last and so destroyed first, which means the pointer mapped under "BP" does not
    // outlive the blueprint component.
    TPathRoot FRoot;

    explicit TDrawnFixture(std::string_view Category)
    {
        FDefinition->SetCompCategory(Category);
        FDefinition->SetCompSubClass("框架柱");
        FDefinition->AddTemplate(FTemplate);
        FBluePrint->InitFromTemplate(FTemplate);
        FBluePrint->SetComponentSet(FDefinition.get());
        FRoot.Paths["BP"] = FBluePrint.get();
    }
};

} // namespace

// Three cases: a template category "柱" wins over the component's own "梁"; a component that is not
// drawn answers its own; a drawn one whose template category is empty also falls back to its own.
TEST(Component, KindOfItsTemplateElseItsOwn)
{
    struct TCase {
        const char* TemplateCategory; // nullptr: not drawn
        const char* Expected;
    };
    for (const TCase& c : {TCase{"柱", "柱"}, TCase{nullptr, "梁"}, TCase{"", "梁"}}) {
        // The fixture is built even for the undrawn case, where the component simply never gets
        // the path "BP". A null category becomes "" because a string_view must not be made from a
        // null pointer.
        TDrawnFixture drawn(c.TemplateCategory ? c.TemplateCategory : "");
        auto component = kvld::test::NewComponent("Z1");
        // The path "BP" is resolved through the owner, so the component needs the root before
        // anything asks for its template.
        component->SetOwner(&drawn.FRoot);
        component->SetCompCategory("梁");
        if (c.TemplateCategory)
            component->SetBluePrintComponentIDPath("BP");
        EXPECT_EQ(component->GetCompCategory(), c.Expected) << (c.TemplateCategory ? c.TemplateCategory : "none");
        EXPECT_EQ(component->GetCategory(), c.Expected);
        if (c.TemplateCategory) {
            EXPECT_EQ(component->GetTempComp(), drawn.FTemplate);
            EXPECT_EQ(component->GetComponentSetObj(), drawn.FDefinition.get());
            EXPECT_EQ(component->GetCompSubClass(), "框架柱");
            EXPECT_TRUE(component->IsSameComponentSet(component.get()));
            EXPECT_EQ(component->GetCompSetSoure(), drawn.FDefinition->GetCompSetSoure());
            // Visibility and colour are not kept on the component: a drawn one passes them to its
            // definition and reads them back from there. Without a definition the setters below
            // leave the answers at true and 0.
            component->SetVisible(false);
            EXPECT_FALSE(drawn.FDefinition->GetVisible());
            EXPECT_FALSE(component->GetVisible());
            component->SetDigitizerColor(0xFF);
            EXPECT_EQ(drawn.FDefinition->GetColor(), 0xFFU);
            EXPECT_EQ(component->GetDigitizerColor(), 0xFF) << "the definition's colour";
        } else {
            EXPECT_EQ(component->GetTempComp(), nullptr);
            EXPECT_EQ(component->GetCompSubClass(), "");
            EXPECT_EQ(component->GetCompSetSoure(), ctProject);
            component->SetVisible(false);
            EXPECT_TRUE(component->GetVisible()) << "no definition";
            component->SetDigitizerColor(0xFF);
            EXPECT_EQ(component->GetDigitizerColor(), 0) << "no definition";
        }
        component->SetOwner(nullptr);
    }
}

// The category alone does not decide: "基础工程" is pillar-like for "独立基础" but beam-like for "基础梁",
// and "门窗洞口" with sub-class "洞" is no door or window. A "桩承台" counts as a pile cap and as
// pillar-like at once.
TEST(Component, KindTests)
{
    struct TCase {
        const char* Category;
        const char* SubClass;
        bool DoorWindow, Pillar, BeamWall, PileCap;
    };
    for (const TCase& c : {TCase{"门窗洞口", "连窗门", true, false, false, false},
                           TCase{"门窗洞口", "洞", false, false, false, false},
                           TCase{"柱", "构造柱", false, true, false, false},
                           TCase{"基础工程", "桩承台", false, true, false, true},
                           TCase{"基础工程", "独立基础", false, true, false, false},
                           TCase{"基础工程", "基础梁", false, false, true, false},
                           TCase{"梁", "框架梁", false, false, true, false},
                           TCase{"墙", "砼墙", false, false, true, false}}) {
        auto component = kvld::test::NewComponent("c");
        component->SetCompCategory(c.Category);
        component->SetCompSubClass(c.SubClass);
        EXPECT_EQ(component->IsDoorWindow(), c.DoorWindow) << c.SubClass;
        EXPECT_EQ(component->IsPillarKind(), c.Pillar) << c.SubClass;
        EXPECT_EQ(component->IsBeamWallKind(), c.BeamWall) << c.SubClass;
        EXPECT_EQ(component->IsPileCap(), c.PileCap) << c.SubClass;
    }
    auto component = kvld::test::NewComponent("c");
    // Three states in turn: no parameter "截面形式", one with "圆形", and one with "矩形". Only the last
    // makes a rectangular section, and the changed expression takes effect without a calculation.
    EXPECT_FALSE(component->IsRectSection());
    TCaCompParam* form = kvld::test::AddParam(*component, "截面形式", "圆形");
    EXPECT_FALSE(component->IsRectSection());
    form->SetParamExpr("矩形");
    EXPECT_TRUE(component->IsRectSection());

    // The last pair is a text without a shape class; it must give an empty name rather than a
    // default shape.
    const std::pair<const char*, const char*> shapes[] = {{"无", "TCaShapeNone"},  {"点", "TCaShapePoint"},
                                                          {"线", "TCaShapeLine"},  {"线段", "TCaShapeSegment"},
                                                          {"面", "TCaShapeArea"},  {"线式面", "TCaShapeLineArea"},
                                                          {"便签", ""}};
    TCaCompParam* drawn = kvld::test::AddParam(*component, "数字化类型", "");
    for (const auto& [text, shape] : shapes) {
        drawn->SetParamExpr(text);
        EXPECT_EQ(component->GetDigitizerShapeClassName(), shape) << text;
    }
}

TEST(Component, FloorTextsAndNumbers)
{
    TPathRoot root;
    auto floor = kvld::MakeObject<TCaBaseFloor>();
    floor->SetName("三层");
    floor->SetNum(2);
    floor->SetHeight(3000);
    floor->SetBotElevation(-450);
    root.Paths["F"] = floor.get();
    auto component = kvld::test::NewComponent("c");
    component->SetOwner(&root);
    // The owner can already resolve "F", but the component has no floor path yet, so the answers
    // are the defaults: number 1 and empty texts.
    EXPECT_EQ(component->GetFloor(), nullptr);
    EXPECT_EQ(component->GetFloorNum(), 1) << "without a floor";
    EXPECT_EQ(component->GetCompFloorType(), "");
    EXPECT_EQ(component->GetFloorName(), "");
    component->SetCompFloorIDPath("F");
    EXPECT_EQ(component->GetFloor(), floor.get());
    EXPECT_EQ(component->GetFloorNum(), 2);
    EXPECT_EQ(component->GetFloorName(), "三层");
    EXPECT_EQ(component->GetFloorNameText(), "三层");
    EXPECT_EQ(component->GetFloorHeight(), 3000);
    EXPECT_EQ(component->GetFloorBotElevation(), -450);
    // Starts at 7 to show that a false return leaves the output argument untouched.
    double elevation = 7;
    EXPECT_FALSE(component->GetFoundationTopElevation(elevation)) << "no plan shape to stand on anything";
    EXPECT_EQ(elevation, 7);

    // The type follows the floor number text, not GetFloorNum(), which comes from SetNum(2) above.
    // "B2" and "0" are below ground, while "3" and the range "2-5" are above.
    const std::pair<const char*, const char*> types[] = {{"B2", "地下"}, {"0", "地下"}, {"3", "地上"}, {"2-5", "地上"}};
    for (const auto& [floorNo, type] : types) {
        floor->SetFloorNo(floorNo);
        EXPECT_EQ(component->GetFloorNo(), floorNo);
        EXPECT_EQ(component->GetCompFloorType(), type) << floorNo;
    }

    // A freed floor is not reached.
    root.Paths.erase("F");
    // Freed only after its map entry is gone, since the map holds a plain pointer. The component
    // still has the path "F", so it must look the floor up again, get null and fall back to number
    // 1 instead of using a remembered pointer.
    floor.reset();
    EXPECT_EQ(component->GetFloor(), nullptr);
    EXPECT_EQ(component->GetFloorNum(), 1);
    EXPECT_FALSE(component->GetFoundationTopElevation(elevation));
    component->SetOwner(nullptr);
}

TEST(Component, FloorPathsReachEverySubComponent)
{
    auto top = kvld::test::NewComponent("top");
    TCaComponent* a = kvld::test::AddChildComponent(*top, "a");
    TCaComponent* b = kvld::test::AddChildComponent(*top, "b");
    // All three start with valid quantities, so the false answers below can only come from setting
    // the floor path, which is done on the top component alone.
    for (TCaComponent* c : {top.get(), a, b})
        c->SetQtyValid(true);
    top->SetCompFloorIDPath("0\\3");
    for (TCaComponent* c : {top.get(), a, b}) {
        EXPECT_EQ(c->GetCompFloorIDPath(), "0\\3") << c->GetName();
        EXPECT_FALSE(c->GetQtyValid()) << c->GetName();
    }
}

// "B1" counts as -1 and "基础层" as 0, so {"1", "3", "B1"} spans -1 to 3. The second and third cases
// hold the same texts in both orders. Texts such as "顶层" give no number, and when none does the
// result is false.
TEST(Component, FloorRange)
{
    struct TCase {
        std::vector<std::string> Texts;
        bool Found;
        double Lowest, Highest;
    };
    for (const TCase& c : {TCase{{"1", "3", "B1"}, true, -1, 3}, TCase{{"基础层", "2"}, true, 0, 2},
                           TCase{{"2", "基础层"}, true, 0, 2}, TCase{{"顶层", "x"}, false, 99, 99},
                           TCase{{}, false, 99, 99}}) {
        // Both start at 99 so that the cases without a number show the arguments keep what the
        // caller put in.
        double lowest = 99;
        double highest = 99;
        EXPECT_EQ(TCaComponent::GetFloorRange(c.Texts, lowest, highest), c.Found) << c.Texts.size();
        EXPECT_EQ(lowest, c.Lowest);
        EXPECT_EQ(highest, c.Highest);
    }
}

TEST(Component, ElevationsAndFormwork)
{
    auto component = kvld::test::NewComponent("c");
    // Start away from the expected answer: unlike GetFoundationTopElevation, this method resets
    // its outputs, to 0, 0 and false, even when it returns false.
    double top = 1;
    double bottom = 1;
    bool stale = true;
    EXPECT_FALSE(component->GetTopBottomElevation(top, bottom, stale));
    EXPECT_EQ(top, 0);
    EXPECT_EQ(bottom, 0);
    EXPECT_FALSE(stale);
    EXPECT_EQ(component->GetOverHeightFormworkCount(), 1) << "without the parameters";
    EXPECT_EQ(component->GetCushionThickness(), 0);

    // Results come back in millimetres whatever unit the parameter has: "3.2" in m is read as 3200
    // below.
    kvld::test::AddParam(*component, "顶标高", "3.2", ptNumber)->SetUnits("m");
    kvld::test::AddParam(*component, "底标高", "0", ptNumber)->SetUnits("mm");
    kvld::test::AddParam(*component, "超高模板起算高度", "3.6", ptNumber)->SetUnits("m");
    TCaCompParam* support = kvld::test::AddParam(*component, "模板支撑高度", "5.2", ptNumber);
    support->SetUnits("m");
    kvld::test::AddParam(*component, "垫层厚度", "100", ptNumber)->SetUnits("mm");
    ASSERT_EQ(component->Calculate(), 0);
    EXPECT_TRUE(component->GetTopBottomElevation(top, bottom, stale));
    EXPECT_DOUBLE_EQ(top, 3200);
    EXPECT_DOUBLE_EQ(bottom, 0);
    EXPECT_FALSE(stale);
    // Support height 5.2 m less the starting height 3.6 m leaves 1.6 m, which rounds up to 2.
    EXPECT_EQ(component->GetOverHeightFormworkCount(), 2);
    EXPECT_EQ(component->GetCushionThickness(), 100);
    // Exactly at the starting height the excess is 0, yet the count is 1, the same as without the
    // parameters.
    support->SetParamExpr("3.6");
    // The flag is cleared by hand before each further Calculate(), so the new expression is
    // evaluated and not the earlier result read.
    component->SetIsCalculated(false);
    ASSERT_EQ(component->Calculate(), 0);
    EXPECT_EQ(component->GetOverHeightFormworkCount(), 1);
    // Changes the unit along with the number: 8000 mm is compared with 3.6 m, so both must be
    // brought to one unit before the subtraction gives 4.4.
    support->SetUnits("mm");
    support->SetParamExpr("8000");
    component->SetIsCalculated(false);
    ASSERT_EQ(component->Calculate(), 0);
    EXPECT_EQ(component->GetOverHeightFormworkCount(), 5) << "8 m less 3.6 m, rounded up";
}

TEST(Component, CalculateEvaluatesTheParametersAgainAfterTheSubComponents)
{
    TCountingComponent component;
    // One child is enough to bring in the second pass: the parameters are evaluated, then the
    // sub-components, then the parameters again, which makes Runs 2.
    kvld::test::AddChildComponent(component, "child");
    EXPECT_EQ(component.Calculate(), 0);
    EXPECT_EQ(component.Runs, 2);
    EXPECT_TRUE(component.GetIsCalculated());

    // A failure of the second evaluation is passed on, not reported as success.
    component.SetIsCalculated(false);
    // Runs restarts at 0, so FailFrom = 2 lets the first pass succeed and hits exactly the one
    // after the sub-components.
    component.Runs = 0;
    component.FailFrom = 2;
    EXPECT_EQ(component.Calculate(), 5);
    // A failed run leaves both flags down. With the in-progress flag still set, or the component
    // marked as calculated, the retry below might do nothing and still look successful.
    EXPECT_FALSE(component.GetIsCalculated());
    EXPECT_FALSE(component.GetInCalculate());
    component.FailFrom = 0;
    EXPECT_EQ(component.Calculate(), 0) << "a second run runs again";

    TCountingComponent single;
    EXPECT_EQ(single.Calculate(), 0);
    EXPECT_EQ(single.Runs, 1) << "once without sub-components";
}

TEST(Component, AssignMakesNewSubComponentsAndLeavesTheSourceAlone)
{
    auto source = kvld::test::NewComponent("KL1");
    source->SetIDValue(12);
    source->SetCompCode("KL");
    source->SetNoteText("说明");
    source->SetCompFloorIDPath("0\\2");
    source->SetPolygonID(3);
    kvld::test::AddParam(*source, "长度", "100");
    TCaComponent* hole = kvld::test::AddChildComponent(*source, "洞");
    kvld::test::AddParam(*hole, "宽度", "9");
    // A child of a child, so the copy has to go down more than one level.
    kvld::test::AddChildComponent(*hole, "子洞");

    auto copy = kvld::test::NewComponent("old");
    // Must be gone after Assign, which replaces the children and does not add to them.
    kvld::test::AddChildComponent(*copy, "gone");
    copy->Assign(source.get());
    EXPECT_EQ(copy->GetName(), "KL1");
    // The copy records the source's ID value, 12, as its source ID.
    EXPECT_EQ(copy->GetSourceID(), 12U);
    EXPECT_EQ(copy->GetCompCode(), "KL");
    EXPECT_EQ(copy->GetNoteText(), "说明");
    EXPECT_EQ(copy->GetCompFloorIDPath(), "0\\2");
    EXPECT_EQ(copy->GetPolygonID(), 3);
    EXPECT_EQ(copy->GetParamList()->GetParamExprByCode("长度"), "100");
    ASSERT_EQ(ChildNames(*copy), std::vector<std::string>{"洞"});
    auto* copiedHole = dynamic_cast<TCaComponent*>(copy->GetChild(0));
    ASSERT_NE(copiedHole, nullptr);
    EXPECT_NE(copiedHole, hole) << "a new sub-component";
    // Besides being new objects, the copied children must name the copy as their owner; the checks
    // on the source further down make sure its child was not moved across.
    EXPECT_EQ(copiedHole->GetOwner(), copy.get());
    EXPECT_NE(copiedHole->GetParamList(), hole->GetParamList());
    EXPECT_EQ(copiedHole->GetParamList()->GetParamExprByCode("宽度"), "9");
    EXPECT_EQ(ChildNames(*copiedHole), std::vector<std::string>{"子洞"});
    EXPECT_TRUE(copy->Equals(source.get()));
    EXPECT_EQ(source->GetChild(0), hole);
    EXPECT_EQ(hole->GetOwner(), source.get());
    EXPECT_EQ(ChildNames(*source), std::vector<std::string>{"洞"});

    // One differing text is enough to end the equality that held just after the copy.
    copy->SetNoteText("其它");
    EXPECT_FALSE(copy->Equals(source.get()));
    // A TCaBasePrjComp is no TCaComponent, so Assign must leave the name and the rest as they are.
    auto other = kvld::MakeObject<TCaBasePrjComp>();
    copy->Assign(other.get());
    EXPECT_EQ(copy->GetName(), "KL1") << "another class changes nothing";
}

TEST(Component, AssignFromATemplateKeepsThePolygonSubComponents)
{
    TDrawnFixture drawn("梁");
    drawn.FTemplate->ChangeName("KL2");
    drawn.FTemplate->SetCompCode("KL");
    drawn.FTemplate->SetTemplateGUID("{T}");
    drawn.FTemplate->SetCompDirect(cdVertical);
    {
        kvld::TUndoSuspendScope suspended;
        // The template's parameter "说明" is what the component later answers as its note text.
        drawn.FTemplate->GetParamList()->AddParam("说明", "说明", etEditBox, pitInput, ptText, "", false, "模板说明");
        drawn.FTemplate->GetParamList()->AddParam("长度", "长度", etEditBox, pitInput, ptText, "", false, "300");
    }
    auto sub = kvld::NewObject<TCaTemplateComponent>();
    sub->ChangeName("洞");
    drawn.FTemplate->AddSubTemplate(sub);

    auto component = kvld::test::NewComponent("KL1");
    // Two children of different fate: the polygon one stays at index 0 and "plain" is removed. The
    // template's "洞" then follows the kept one, so the final order is polygon, 洞.
    AddPolygonSub(*component, "polygon", 2);
    kvld::test::AddChildComponent(*component, "plain");
    component->AssignFromTemplate(drawn.FTemplate);
    EXPECT_EQ(component->GetName(), "KL2");
    EXPECT_EQ(component->GetCompCode(), "KL");
    EXPECT_EQ(component->GetTemplateGUID(), "{T}");
    EXPECT_EQ(component->GetCompDirect(), cdVertical);
    EXPECT_EQ(component->GetNoteText(), "模板说明");
    EXPECT_EQ(component->GetParamList()->GetParamExprByCode("长度"), "300");
    EXPECT_EQ(ChildNames(*component), (std::vector<std::string>{"polygon", "洞"}));
    EXPECT_EQ(component->GetChild(1)->GetOwner(), component.get());

    const std::string before = component->GetName();
    // The component is passed as its own source. Since it is not a template, nothing may be
    // cleared or copied.
    component->AssignFromTemplate(component.get());
    EXPECT_EQ(component->GetName(), before) << "no template: nothing";
}

TEST(Component, ATopComponentInheritsWhatItsDefinitionGives)
{
    TDrawnFixture drawn("梁");
    {
        kvld::TUndoSuspendScope suspended;
        drawn.FTemplate->GetParamList()->AddParam("长度", "长度", etEditBox, pitInput, ptText, "", false, "300");
    }
    auto component = kvld::test::NewComponent("KL1");
    component->SetOwner(&drawn.FRoot);
    component->SetBluePrintComponentIDPath("BP");
    // The second argument is only a fallback. The value is found through the owner, the blueprint
    // component at "BP" and its template, which gives "300".
    EXPECT_EQ(component->GetInheritedParamExpr("长度", "9"), "300");
    EXPECT_EQ(component->GetInheritedParamExpr("无此参数", "9"), "9") << "the definition gives none";

    // This component has no owner and no blueprint, so its answers for "随墙厚" are worked out from
    // its own sub-class and shape.
    auto pillar = kvld::test::NewComponent("GZ1");
    pillar->SetCompSubClass("构造柱");
    // The fallback "是" is the opposite of the expected answer, so a "否" proves that it was worked
    // out and not handed back.
    EXPECT_EQ(pillar->GetInheritedParamExpr("随墙厚", "是"), "否") << "without a shape it does not follow a wall";
    EXPECT_EQ(pillar->IsConstructPillarOnWall(), "否");
    auto shape = kvld::CreateParameterizeShape("TCaRectangleWindowParameterizeShape");
    // Taken before the shape is moved into the pillar. The object itself stays where it is, so the
    // pointer can still change the height "h" afterwards.
    auto* list = dynamic_cast<TCaListParameterizeShape*>(shape.get());
    ASSERT_NE(list, nullptr);
    list->InitNewShape();
    // The expression refers to the wall thickness of the host, and that makes the pillar follow
    // the wall. The plain number "240" set later turns the answer back to "否".
    list->GetShapeParamList()->SetParamExprByCode("h", "[宿主!墙体厚度]");
    pillar->SetParameterizeShape(std::move(shape));
    EXPECT_EQ(pillar->GetInheritedParamExpr("随墙厚", "否"), "是");
    list->GetShapeParamList()->SetParamExprByCode("h", "240");
    EXPECT_EQ(pillar->IsConstructPillarOnWall(), "否");
}

TEST(Component, PolygonSubComponents)
{
    auto master = kvld::test::NewComponent("板");
    kvld::test::AddParam(*master, "厚度", "120");
    // A child without the polygon flag, which the count of 2 below must leave out.
    kvld::test::AddChildComponent(*master, "plain")->SetIDValue(1);
    AddPolygonSub(*master, "p2", 2)->SetIDValue(2);
    AddPolygonSub(*master, "p3", 3)->SetIDValue(3);
    EXPECT_EQ(master->GetMultiPolygonSubCount(), 2);
    // Looks for the polygon ID, while FindChildByID further down takes the ID value as text. The
    // test gives both the same numbers.
    EXPECT_EQ(master->FindPolygonChild(3)->GetName(), "p3");
    EXPECT_EQ(master->FindPolygonChild(9), nullptr);
    EXPECT_TRUE(master->IsQtySummed("清单体积"));
    EXPECT_FALSE(master->IsQtySummed("清单模板")) << "never summed under the 2008 bill";
    EXPECT_EQ(master->FindChildByID("2"), master->GetChild(1));
    EXPECT_EQ(master->FindChildByID("no such"), nullptr);

    // A single polygon needs no sub-components: asking for 1 removes both polygon children, clears
    // the master flag and leaves a count of 0, while "plain" stays.
    EXPECT_TRUE(master->SetMultiPolygonSubCount(1));
    EXPECT_EQ(ChildNames(*master), std::vector<std::string>{"plain"});
    EXPECT_FALSE(master->GetIsMultiPolygonMaster());
    EXPECT_EQ(master->GetMultiPolygonSubCount(), 0);

    // More polygons than sub-components: the existing ones are refilled from the
    // master, new ones added.
    EXPECT_TRUE(master->SetMultiPolygonSubCount(3));
    // Three and not four: "plain" is taken over as the first polygon sub-component and two are
    // added. It loses its own name, as the loop below finds "板" on every child.
    ASSERT_EQ(master->GetChildCount(), 3);
    for (int i = 0; i < 3; ++i) {
        auto* sub = dynamic_cast<TCaComponent*>(master->GetChild(i));
        ASSERT_NE(sub, nullptr);
        EXPECT_TRUE(sub->GetIsMultiPolygonSub()) << i;
        // The children are filled from the master, but the master flag must not come along, or
        // each would count as a master itself.
        EXPECT_FALSE(sub->GetIsMultiPolygonMaster()) << i;
        EXPECT_EQ(sub->GetName(), "板") << i;
        EXPECT_EQ(sub->GetParamList()->GetParamExprByCode("厚度"), "120") << i;
    }
}

TEST(Component, LocationTypedOrComputed)
{
    auto owner = kvld::MakeObject<TObjectList>();
    auto top = kvld::test::NewComponent("top");
    top->SetOwner(owner.get());
    TCaComponent* child = kvld::test::AddChildComponent(*top, "child");
    // A dash stands for a position that was neither typed nor computed.
    EXPECT_EQ(top->GetLocation(), "-") << "nothing computes the position";
    top->SetLocation("A-1/B");
    EXPECT_TRUE(top->GetLocationModified());
    EXPECT_EQ(top->GetLocation(), "A-1/B");
    EXPECT_EQ(child->GetLocation(), "A-1/B") << "a sub-component answers its owner's";
    // The message carries only the address of this local, so it has to live until Notify returns.
    TCalcInfo info{top.get(), top.get(), cdUpward, {}};
    // Handling this message drops the typed position: the modified flag goes down and the answer
    // is "-" again.
    TMessage reset{2028, 0, &info, 0};
    top->Notify(reset);
    EXPECT_FALSE(top->GetLocationModified());
    EXPECT_EQ(top->GetLocation(), "-");
    top->SetOwner(nullptr);
}

TEST(Component, ChangeKindsAreRecordedExceptKindNine)
{
    auto component = kvld::test::NewComponent("c");
    // Set by hand without a calculation, so that a change being handled shows as the flag going
    // down.
    component->SetIsCalculated(true);
    SendChangeNotify(component.get(), cdDownward, 9);
    EXPECT_TRUE(component->GetIsCalculated()) << "kind 9 skips the change handling";
    EXPECT_FALSE(component->HasChangedKind(9));
    // An ordinary kind does both things that kind 9 must not: it ends the calculated state and is
    // remembered until cleared.
    SendChangeNotify(component.get(), cdDownward, 6);
    EXPECT_FALSE(component->GetIsCalculated());
    EXPECT_TRUE(component->HasChangedKind(6));
    component->ClearChangedKind(6);
    EXPECT_FALSE(component->HasChangedKind(6));
    // Needed again because the change of kind 6 has just cleared it, and the next step is about a
    // component that counts as calculated.
    component->SetIsCalculated(true);
    SendChangeNotify(component.get(), cdUpward, 12);
    EXPECT_FALSE(component->GetMainDigCalc()) << "a calculated component hearing from below";
    component->RequestDigCalc();
    EXPECT_TRUE(component->GetMainDigCalc());
    // Has to succeed before the last check, since it is the calculation that empties the recorded
    // kinds.
    ASSERT_EQ(component->Calculate(), 0);
    EXPECT_FALSE(component->HasChangedKind(12)) << "a calculation forgets the kinds";
}

TEST(Component, FlagsAndNamesOfAProjectComponent)
{
    auto component = kvld::test::NewComponent("KL1");
    component->SetIDValue(7);
    // The form is the name in braces followed by the ID value, here KL1 and 7.
    EXPECT_EQ(component->GetNamePart(), "{KL1}7");
    EXPECT_EQ(component->GetGUID(), "") << "made from no template";
    component->SetTemplateGUID("{5E6F9A21-8A52-4E8B-9D6C-1A2B3C4D5E6F}");
    EXPECT_EQ(component->GetGUID(), "{5E6F9A21-8A52-4E8B-9D6C-1A2B3C4D5E6F}");
    EXPECT_EQ(component->GetParentID(), "");
    // Renaming to the same name must keep the quantities valid; only the real change to "KL2"
    // invalidates them.
    component->SetQtyValid(true);
    component->ChangeName("KL1");
    EXPECT_TRUE(component->GetQtyValid()) << "the same name";
    component->ChangeName("KL2");
    EXPECT_EQ(component->GetName(), "KL2");
    EXPECT_FALSE(component->GetQtyValid());

    component->SetDigCalc(false);
    EXPECT_FALSE(component->GetDigCalcPending());
    // The value is not kept: the axis direction still reads as empty afterwards.
    component->SetAxisDir("x");
    EXPECT_EQ(component->GetAxisDir(), "");
    TCaCompParam* param = kvld::test::AddParam(*component, "长度", "1");
    param->SetSynType(stSetted);
    param->SetIsCompParamChanged(true);
    // Raised first so that the next line is a real change from true to false, which is the one
    // that also resets the marks of the parameters.
    component->SetIsChanged(true);
    component->SetIsChanged(false);
    EXPECT_FALSE(param->GetIsCompParamChanged()) << "clearing the flag clears the parameters' marks";
    component->SetPIDList("0\\5");
    // The backslash is part of one path and does not separate entries, so "0\\5" counts as one.
    EXPECT_EQ(component->GetPIDList().size(), 1U);
    EXPECT_TRUE(component->IsMainComponent()) << "no owner: a top component";
}

TEST(Component, DefinitionDataAndComparisonsOfMerging)
{
    // Builds components that differ only in name, and the name also sits in the parameter "构件名称".
    // The comparison must therefore skip both places.
    const auto make = [](std::string_view Name) {
        auto component = kvld::test::NewComponent(Name);
        kvld::test::AddParam(*component, "构件名称", Name);
        kvld::test::AddParam(*component, "长度", "100");
        component->SetNoteText("n");
        return component;
    };
    auto a = make("KL1");
    auto b = make("KL2");
    EXPECT_TRUE(a->SameDefinition(b.get())) << "names aside";
    EXPECT_TRUE(a->SameDefinitionParams(b.get()));
    // A difference outside the parameter list that breaks both comparisons, SameDefinitionParams
    // included.
    b->SetTieInType("焊接");
    EXPECT_FALSE(a->SameDefinition(b.get()));
    EXPECT_FALSE(a->SameDefinitionParams(b.get()));
    // Puts the first difference back, so that the next inequality comes from the length alone, 100
    // against 200.
    b->SetTieInType("");
    b->GetParamList()->SetParamExprByCode("长度", "200");
    // Both are calculated before the comparison, so neither side is judged on results from before
    // the change.
    ASSERT_EQ(b->Calculate(), 0);
    ASSERT_EQ(a->Calculate(), 0);
    EXPECT_FALSE(a->SameDefinition(b.get()));

    // Definition data: the parameters merged, polygon sub-components left out.
    kvld::test::AddChildComponent(*b, "洞");
    AddPolygonSub(*b, "p2", 2);
    // b now has an ordinary child and a polygon child. Only the ordinary one reaches a, together
    // with the length 200.
    a->AssignDefinitionData(b.get());
    EXPECT_EQ(a->GetParamList()->GetParamExprByCode("长度"), "200");
    EXPECT_EQ(ChildNames(*a), std::vector<std::string>{"洞"});

    // Keeping the name: the parameter "构件名称" keeps the component's name.
    auto kept = make("KZ1");
    TCaComponent* own = kvld::test::AddChildComponent(*kept, "own");
    // Takes b's parameters but writes the kept name back into "构件名称", which would otherwise read
    // "KL2". None of b's children come across.
    kept->AssignKeepName(b.get());
    EXPECT_EQ(kept->GetName(), "KZ1");
    EXPECT_EQ(kept->GetParamList()->GetParamExprByCode("构件名称"), "KZ1");
    EXPECT_EQ(kept->GetParamList()->GetParamExprByCode("长度"), "200");
    ASSERT_EQ(kept->GetChildCount(), 1);
    EXPECT_EQ(kept->GetChild(0), own) << "its own sub-components stay (named as the component)";
}

TEST(Component, NeutralAnswersOfTheBase)
{
    TCaBasePrjComp base;
    EXPECT_EQ(base.GetTotalQtyText(), "0");
    EXPECT_EQ(base.GetDigitalResult(), "0");
    EXPECT_EQ(base.GetCompSetSoure(), ctSysStore);
    EXPECT_EQ(base.GetResvLen(), "");
    EXPECT_EQ(base.GetCompFloorIDPath(), "");
    EXPECT_FALSE(base.GetIsMultiPolygonMaster());
    EXPECT_EQ(base.GetImageStorePath(), "") << "no owner keeps pictures";
    // The base answers itself as its template, whereas a TCaComponent that is not drawn answers
    // null.
    EXPECT_EQ(base.GetTempComp(), &base);
    auto component = kvld::test::NewComponent("c");
    // Read through the base type, the answers must still be those of the project component, so the
    // getters have to be overrides.
    TCaBaseComponent& asBase = *component;
    component->SetIsMultiPolygonMaster(true);
    component->SetCompFloorIDPath("0\\1");
    EXPECT_TRUE(asBase.GetIsMultiPolygonMaster());
    EXPECT_EQ(asBase.GetCompFloorIDPath(), "0\\1");
}

TEST(Component, InheritedTextsAndChangesPassedDown)
{
    auto top = kvld::test::NewComponent("墙");
    TCaComponent* child = kvld::test::AddChildComponent(*top, "洞");
    TCaComponent* grandchild = kvld::test::AddChildComponent(*child, "子");
    kvld::test::AddParam(*top, "砼强度等级", "C30");
    // The lookup from below uses the evaluated result of the top component, so the calculation has
    // to come first.
    ASSERT_EQ(top->Calculate(), 0);
    EXPECT_EQ(grandchild->GetInheritedParamExpr("砼强度等级", "C20"), "C30") << "the top component's result";
    EXPECT_EQ(grandchild->GetInheritedParamExpr("无此参数", "C20"), "C20");
    // The top component asks its definition and not its own parameter "C30"; with no definition to
    // reach, the fallback comes back.
    EXPECT_EQ(top->GetInheritedParamExpr("砼强度等级", "C20"), "C20") << "no definition reached";

    for (TCaComponent* c : {top.get(), child, grandchild})
        c->SetIsCalculated(true);
    TCalcInfo info{nullptr, top.get(), cdDownward, {}};
    TMessage message{CM_CHANGE, 6, &info, 0};
    // Starts at the middle level: the child and everything below it lose the calculated state, and
    // the top component is not told.
    child->NotifyChangedDown(message);
    EXPECT_TRUE(top->GetIsCalculated());
    EXPECT_FALSE(child->GetIsCalculated());
    EXPECT_FALSE(grandchild->GetIsCalculated());
}

namespace {

// A section shape that answers the sizes the test gives it.
class TSizedShape : public TCaBaseParameterizeShape, public ICaScript {
    KVLD_CLASS(TSizedShape, TCaBaseParameterizeShape)

public:
    std::map<std::string, double, std::less<>> Sizes;
    TObject* GetSelfObject() override { return this; }
    // A name missing from Sizes returns false and leaves Value alone, so the caller can tell an
    // absent size from a size of 0.
    bool GetVarValue(std::string_view Name, double& Value, std::string&) override
    {
        const auto found = Sizes.find(Name);
        if (found == Sizes.end())
            return false;
        Value = found->second;
        return true;
    }
    bool GetRuleText(std::string_view, std::string&) override { return false; }
    ICaScript* GetNamespaceObject(std::string_view) override { return nullptr; }
};
KVLD_DEFINE_CLASS_INLINE(TSizedShape, TCaBaseParameterizeShape, nullptr, {})

} // namespace

TEST(Component, DoorAndWindowSizes)
{
    auto window = kvld::test::NewComponent("C1");
    window->SetCompCategory("门窗洞口");
    window->SetCompSubClass("飘窗");
    // Given without a unit and read as millimetres: opening 1500 plus sill 900 is 2400, answered
    // in metres as 2.4. The width of 180 cm becomes 1.8.
    kvld::test::AddParam(*window, "洞口高度", "1500", ptNumber);
    kvld::test::AddParam(*window, "离地高度", "900", ptNumber);
    kvld::test::AddParam(*window, "洞口宽度", "180", ptNumber)->SetUnits("cm");
    ASSERT_EQ(window->Calculate(), 0);
    EXPECT_DOUBLE_EQ(window->GetWinDoorHeight(), 2.4);
    EXPECT_DOUBLE_EQ(window->GetWinDoorWidth(), 1.8);
    window->SetCompSubClass("窗");
    EXPECT_EQ(window->GetWinDoorWidth(), 0) << "without a shape only a bay window";

    auto shape = kvld::MakeObject<TSizedShape>();
    // With a shape, its "a" replaces the opening height while the sill still comes from the
    // parameter: 2100 + 900 gives 3.0. The width is "宽", except for "连窗门", which takes "门宽".
    shape->Sizes = {{"a", 2100}, {"宽", 1200}, {"门宽", 900}};
    window->SetParameterizeShape(std::move(shape));
    EXPECT_DOUBLE_EQ(window->GetWinDoorHeight(), 3.0);
    EXPECT_DOUBLE_EQ(window->GetWinDoorWidth(), 1.2);
    window->SetCompSubClass("连窗门");
    EXPECT_DOUBLE_EQ(window->GetWinDoorWidth(), 0.9);
}

namespace {

// An owner that keeps the pictures in a folder of its own.
class TImageStoreOwner : public TCaBaseItem, public ICaImageStore {
    KVLD_CLASS(TImageStoreOwner, TCaBaseItem)

public:
    // A component owned by this object must answer the same folder for its pictures, which is how
    // the test below recognises the source.
    std::string GetImageStorePath() override { return "/lib/pictures"; }
};
KVLD_DEFINE_CLASS_INLINE(TImageStoreOwner, TCaBaseItem, nullptr, {})

} // namespace

TEST(Component, PicturesAreOwnedAndPointedAtTheImageFolder)
{
    TCaBaseComponent base;
    ICaComponentImage& own = base.GetComponentImage();
    EXPECT_EQ(&own, &base.GetComponentImage()) << "one picture set per component";
    EXPECT_EQ(own.GetFolder(), "");
    // Moved by the caller and then read through a second GetComponentImage() call, which would
    // reveal it if the base class set the folder anew.
    own.SetFolder("/kept");
    EXPECT_EQ(base.GetComponentImage().GetFolder(), "/kept") << "the base does not move its pictures";

    TImageStoreOwner owner;
    auto component = kvld::test::NewComponent("c");
    component->SetOwner(&owner);
    ICaComponentImage& image = component->GetComponentImage();
    EXPECT_EQ(image.GetFolder(), "/lib/pictures");
    EXPECT_EQ(image.GetFileName(), "") << "made from no template";
    component->SetTemplateGUID("{5E6F9A21-8A52-4E8B-9D6C-1A2B3C4D5E6F}");
    // Fetches the picture set again and does not reuse the reference from above, because it is the
    // call that brings folder and file name up to date.
    EXPECT_EQ(component->GetComponentImage().GetFileName(), "{5E6F9A21-8A52-4E8B-9D6C-1A2B3C4D5E6F}")
        << "its pictures are its template's";
    component->SetOwner(nullptr);
    // Without an owner the folder is emptied; it does not stay at the last known one.
    EXPECT_EQ(component->GetComponentImage().GetFolder(), "") << "no owner keeps pictures";
}

TEST(Component, RuleResultsAndSummariesOfTheBaseAreNone)
{
    TCaBaseComponent base;
    EXPECT_EQ(base.GetCaDERuleResult(), nullptr);
    EXPECT_EQ(base.GetCaQDRuleResult(), nullptr);
    EXPECT_EQ(base.GetCaCompDERule(), nullptr);
    EXPECT_EQ(base.GetCaCompQDRule(), nullptr);
    EXPECT_EQ(base.GetCompSummaryObj(), nullptr);
    // Both start at 7 to show that the base writes zeros and does not leave the arguments as they
    // were.
    double value = 7;
    std::int32_t count = 7;
    base.GetSummaryQty("纵筋", value, count);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(count, 0);

    auto component = kvld::test::NewComponent("c");
    TCaBaseComponent& asBase = *component;
    // Set through the base type and read from the project component, so the setter has to reach
    // the override that stores the path.
    asBase.SetCompSummaryIDPath("3\\4");
    EXPECT_EQ(component->GetCompSummaryIDPath(), "3\\4") << "the project component keeps the path";
}
