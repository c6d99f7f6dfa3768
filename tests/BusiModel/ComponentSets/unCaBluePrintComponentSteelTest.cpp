/*
 * Checks how a sheet component passes reads and writes of steel values on to other objects. Main
 * bars and hoops come from the component's own section shape, and a write of the main bars can
 * also reach floor instances and clear the hoops. The concrete cover comes from the instance on
 * the project's current floor, with the caller's text as the fallback. The scene starts without a
 * section shape, so the tests see that state before they set one.
 */
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/ParamShapes/unCaCustomParamPoint.h"

#include "BusiModel/SectionShapes/SectionShapeTestSupport.h"
#include "BusiModel/Steel/unCaCompSteelParam.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"
#include "BluePrintComponentScene.h"

#include <gtest/gtest.h>

#include <string>

using kvld::test::TProjectScene;

namespace {

// Reaches the steel list through the component's own shape, so a shape must have been set first.
// The reference cast throws if that shape is not a list shape. The list stays owned by the shape.
TCaCompSteelParamList* SteelOf(TCaBasePrjComp& Component)
{
    return dynamic_cast<TCaListParameterizeShape&>(*Component.GetOwnParameterizeShape()).GetSteelParamList();
}

} // namespace

TEST(BluePrintComponentSteel, MainBarsAndHoopsAreThoseOfTheSection)
{
    TProjectScene scene;
    TCaBluePrintComponent& component = *scene.FComponent;
    std::string text;
    // Without a section shape both reads return false, yet GetHoopText still fills in its default
    // text. The component does not count as having empty bars either.
    EXPECT_FALSE(component.GetAllLongBars(text));
    EXPECT_FALSE(component.GetHoopText(text));
    EXPECT_EQ(text, "A10@100");
    EXPECT_FALSE(component.IsAllLongBarsEmpty());
    component.SetAllLongBars("4C20"); // nothing to set

    scene.PlaceOnFloors(component, {0, 1});
    // The sheet component and each instance get a shape of their own, so a value written to one
    // list is not seen in another by sharing.
    component.SetParameterizeShape(kvld::test::NewShape("TCaRectangleParameterizeShape"));
    for (TCaComponent* instance : component.GetFloorComponents()) {
        instance->SetParameterizeShape(kvld::test::NewShape("TCaRectangleParameterizeShape"));
        // Cleared after the shape is set, so that a flag found later can only come from
        // SetAllLongBars.
        instance->SetIsChanged(false);
    }
    // Marks the bars of instance 0 as edited by hand while instance 1 stays unmarked.
    // SetAllLongBars must therefore flag the first as changed and leave the second alone.
    SteelOf(*component.GetFloorComponent(0))->FindParamByCode("全部纵筋")->SetIsCompParamChanged(true);
    SteelOf(component)->SetParamExprByCode("全部纵筋", "");
    EXPECT_TRUE(component.IsAllLongBarsEmpty());

    component.SetAllLongBars("12C25");
    ASSERT_TRUE(component.GetAllLongBars(text));
    EXPECT_EQ(text, "12C25");
    EXPECT_FALSE(component.IsAllLongBarsEmpty());
    EXPECT_TRUE(component.GetFloorComponent(0)->GetIsChanged()) << "its own bars were edited";
    EXPECT_FALSE(component.GetFloorComponent(1)->GetIsChanged());

    SteelOf(component)->SetParamExprByCode("箍筋", "A8@200");
    ASSERT_TRUE(component.GetHoopText(text));
    EXPECT_EQ(text, "A8@200");
    // The hoops go with new main bars while the steel shapes ask for it.
    SteelOf(component)->SetParamExprByCode("肢数", "4*4");
    // With this switch on, setting "8C22" must empty both the hoop text "A8@200" and the leg count
    // "4*4".
    component.GetSteelShapeManager().SetClearHoopParams(true);
    component.SetAllLongBars("8C22");
    for (const char* code : {"箍筋", "肢数"}) {
        SteelOf(component)->GetParamExprByCode(code, text);
        EXPECT_EQ(text, "") << code;
    }
}

TEST(BluePrintComponentSteel, TheCoverIsThatOfTheInstanceOnTheCurrentFloor)
{
    TProjectScene scene;
    TCaBluePrintComponent& component = *scene.FComponent;
    scene.PlaceOnFloors(component, {0, 1});
    {
        // The cover parameters are added with undo suspended, and the scope closes before the
        // reads. Instance 0 gets "20" and instance 1 gets "25".
        kvld::TUndoSuspendScope suspended;
        int floor = 0;
        for (const char* cover : {"20", "25"})
            component.GetFloorComponent(floor++)->GetParamList()->AddParam("保护层厚度", "保护层厚度", etEditBox,
                                                                           pitInput, ptText, "", false, cover);
    }
    EXPECT_EQ(component.GetCoverText("30"), "30"); // no current floor

    // Floor index 1 holds the second instance, so its "25" wins over the fallback. Index 2 has no
    // instance, because only floors 0 and 1 were used, so "30" comes back.
    scene.FProject.SetCurFloorIndex(1);
    EXPECT_EQ(component.GetCoverText("30"), "25");
    scene.FProject.SetCurFloorIndex(2);
    EXPECT_EQ(component.GetCoverText("30"), "30"); // no such floor

    // The custom points are those of the section shape: a rectangle keeps none.
    component.SetParameterizeShape(kvld::test::NewShape("TCaRectangleParameterizeShape"));
    // The component hands out the shape's own list, compared by pointer below. For a rectangle the
    // list exists but is empty, so callers get a zero count and not a null.
    TCaCustomParamPointList* points = component.GetCustomPointList();
    ASSERT_NE(points, nullptr);
    EXPECT_EQ(points, dynamic_cast<ICaCustomParamPointsOwner&>(*component.GetParameterizeShape()).GetCustomPointList());
    EXPECT_EQ(points->GetCount(), 0);
}
