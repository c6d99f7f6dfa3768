/*
 * Reaches a component through the interfaces that other parts of the model use, and checks that
 * each one answers from the same component data. The pointers come from dynamic_cast on a plain
 * TObject or on another interface, so a base class dropped from the component shows up as a null
 * pointer at run time. Values are calculated before an interface is asked for them.
 */
#include "BusiModel/Components/ComponentVarTestSupport.h"
#include "BusiModel/Foundation/unCaExprTransHandlerIntf.h"
#include "BusiModel/Rules/unCaRuleItem.h"
#include "BusiModel/Rules/unCaRuleResultList.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using kvld::test::AddNumber;
using kvld::test::AddQuantity;
using kvld::test::TFloorScene;

} // namespace

TEST(ComponentInterfaces, ParametersSumThroughTheComponentTheyBelongTo)
{
    // A quantity parameter of a master asks its component for the sum over
    // the polygons and gets it.
    TFloorScene scene;
    TCaComponent& master = scene.C();
    // The master flag here and the sub flag on each child together turn the quantity into a sum
    // over the children; the master's own expression of 10 then no longer counts.
    master.SetIsMultiPolygonMaster(true);
    TCaCompParam* own = AddQuantity(master, "体积", "10");
    for (const char* expr : {"4", "5"}) {
        TCaComponent* polygon = kvld::test::AddChildComponent(master, "c");
        polygon->SetIsMultiPolygonSub(true);
        AddQuantity(*polygon, "体积", expr);
    }
    // Calculating the master has to be enough to bring the children's quantities up to date, as
    // they aren't calculated separately.
    ASSERT_EQ(master.Calculate(), 0);
    // Going up to TObject first makes this a run-time search for the interface, the way code that
    // holds only an object pointer would find it.
    auto* asked = dynamic_cast<ICaComponent*>(static_cast<TObject*>(&master));
    ASSERT_NE(asked, nullptr);
    EXPECT_TRUE(asked->IsSumOverSubComponents("体积"));
    EXPECT_EQ(own->GetParamValue().AsDouble(), 9) << "4 + 5, never the master's own 10";
    EXPECT_EQ(dynamic_cast<ICaComponentFloor*>(asked)->GetComponentFloor(), scene.FFloor.get());
}

TEST(ComponentInterfaces, RuleLinesReadTheComponent)
{
    TFloorScene scene;
    TCaComponent& c = scene.C();
    c.SetName("Q1");
    c.SetCompCategory("墙");
    c.SetCompSubClass("砼墙");
    AddNumber(c, "墙体厚度", "200", "mm");
    ASSERT_EQ(c.Calculate(), 0);
    auto* line = dynamic_cast<kvld::IRuleLineComponent*>(static_cast<TObject*>(&c));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->GetCompName(), "Q1");
    EXPECT_EQ(line->GetCompCategory(), "墙");
    EXPECT_EQ(line->GetCompSubClass(), "砼墙");
    // The base class is named to say which GetIDPath is meant; the interface has to give the same
    // path.
    EXPECT_EQ(line->GetIDPath(), c.TCaBaseItem::GetIDPath());
    EXPECT_EQ(line->GetQDYear(), "") << "the project names no year";
    kvld::TRuleLineParam param;
    ASSERT_TRUE(line->GetParam("墙体厚度", param));
    EXPECT_TRUE(param.FCalculable);
    EXPECT_EQ(param.FTotal, 200);
    EXPECT_EQ(param.FUnit, "mm");
    // False says that the component has no such parameter.
    EXPECT_FALSE(line->GetParam("墙高", param));

    // Casts sideways from one interface to another, which works because both are bases of the same
    // object.
    auto* results = dynamic_cast<kvld::IRuleResultComponent*>(line);
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(results->GetQDRuleResultList(), c.GetCaQDRuleResult());
    EXPECT_EQ(results->GetCompRuleList(true), nullptr) << "an empty own list counts as none";

    auto* mediator = dynamic_cast<kvld::IMediatorComponent*>(line);
    ASSERT_NE(mediator, nullptr);
    mediator->SetParamExpr("墙体厚度", "240");
    // Setting the expression and calculating are separate steps: the value, 200 before, is read as
    // 240 after this call.
    mediator->CalcParam("墙体厚度");
    EXPECT_EQ(mediator->GetParamValue("墙体厚度"), 240);
    EXPECT_EQ(mediator->GetParamText("墙体厚度"), "240");
    EXPECT_EQ(mediator->GetParamUnit("墙体厚度"), "mm");
}

TEST(ComponentInterfaces, StorageAndTranslatorAnswers)
{
    TFloorScene scene;
    auto* storage = dynamic_cast<ICaStorageItem*>(static_cast<TObject*>(&scene.C()));
    ASSERT_NE(storage, nullptr);
    EXPECT_EQ(storage->GetElementName(), "COMP");
    EXPECT_EQ(storage->GetFileName(), "");
    // Returns 0 even for a folder that doesn't exist, and the file name above is empty: a
    // component is stored as an element, not as a file of its own.
    EXPECT_EQ(storage->SaveToFolder("/nonexistent"), 0);
    EXPECT_FALSE(storage->GetModified());

    auto* handler = dynamic_cast<ICaExprTransHandler*>(storage);
    ASSERT_NE(handler, nullptr);
    EXPECT_EQ(handler->GetSelfObject(), &scene.C());
    std::string text;
    std::string value;
    // 层高 isn't a parameter added here; the component still translates it, and the result is
    // delivered through text.
    handler->TranslateVar("层高", 0, text, value, false, "", false);
    EXPECT_EQ(text, "3000");
}
