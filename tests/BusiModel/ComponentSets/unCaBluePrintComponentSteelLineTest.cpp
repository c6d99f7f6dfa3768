// A slab bar drawn on a sheet reads its steel parameters from its sheet
// component, and its end bends from the component of the sheet's floor.
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"

#include "BusiModel/Components/DrawnProjectScene.h"
#include "BusiModel/LineArea/kvldLineAreaClasses.h"
#include "BusiModel/LineArea/unCaShapeSteelLine.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"
#include "BusiModel/Steel/unCaSteelLineData.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <utility>

namespace {

// Builds a new list shape from code and expression pairs and moves it into the component, which
// then owns it. Each code is passed twice to AddParam. Call it with the complete set a component
// needs, since each call hands over a whole shape instead of extending the one in place.
void GiveSteelParams(TCaBasePrjComp& Component, std::initializer_list<std::pair<const char*, const char*>> Params)
{
    auto shape = kvld::MakeObject<TCaListParameterizeShape>();
    for (const auto& [code, expr] : Params)
        shape->GetSteelParamList()->AddParam(code, code, expr, "钢筋属性", ptText, etEditBox, "");
    Component.SetParameterizeShape(std::move(shape));
}

TEST(BluePrintComponentSteelLine, ADrawnBarReadsItsSheetComponentsSteelParameters)
{
    kvld::RegisterSteelLineDataClasses();
    kvld::RegisterLineAreaClasses();
    kvld::test::TDrawnProject scene;
    scene.DrawLines = true;
    // Draw returns the floor's component. The sheet component is reached from it through
    // GetBluePrintComponentObj, and the ASSERT below proves that the shape belongs to the latter.
    TCaComponent* onSheetFloor = scene.Draw("板", "板负筋", "2", 0, 0, 1000, 0);
    TCaDigitizerShape& shape = *scene.LastShape;
    // The graphic class has to be set before GetShapeGraphic is read, because the reference cast
    // on the next line throws for a graphic of another class.
    shape.SetGraphicClass(kvld::GraphicClassOf<TCaShapeSteelLine>());
    auto& bar = dynamic_cast<TCaShapeSteelLine&>(*shape.GetShapeGraphic());
    auto& sheetComponent = dynamic_cast<TCaBluePrintComponent&>(*onSheetFloor->GetBluePrintComponentObj());
    ASSERT_EQ(shape.GetPrjComponent(), &sheetComponent);

    // Starting at -1 makes the expected 0 prove that the call wrote the value.
    double left = -1, right = -1;
    bar.GetLabelLengths(left, right);
    EXPECT_EQ(left, 0) << "no steel parameters yet";
    EXPECT_EQ(bar.GetSteelParamText("单边标注位置"), "");

    // The bends 10 and 20 are put on the sheet component on purpose: if GetHookLength read them,
    // the first check below would give 10 instead of 0.
    GiveSteelParams(sheetComponent,
                    {{"左标注", "300"}, {"右标注", "500"}, {"单边标注位置", "支座内边线"}, {"左弯折", "10"}, {"右弯折", "20"}});
    bar.GetLabelLengths(left, right);
    EXPECT_EQ(left, 300);
    EXPECT_EQ(right, 500);
    EXPECT_EQ(bar.GetSteelParamText("单边标注位置"), "支座内边线");
    EXPECT_EQ(bar.GetSteelParamText("非单边标注含支座"), "") << "missing";

    // The bends are the floor component's, not the sheet component's.
    EXPECT_EQ(bar.GetHookLength("Left"), 0) << "the floor component has no steel parameters";
    // Only the left bend is given, so the right one must read 0 and not fall back to the sheet
    // component's 20.
    GiveSteelParams(*onSheetFloor, {{"左弯折", "150"}});
    EXPECT_EQ(bar.GetHookLength("Left"), 150);
    EXPECT_EQ(bar.GetHookLength("Right"), 0) << "missing on the floor component";

    // With a second floor, the component of the sheet's floor answers, also
    // when it is not the first.
    sheetComponent.SetFloorCount(2);
    // Takes whichever of the two instances is not the first, so the test doesn't depend on
    // GetFirstFloorComponent answering index 0.
    TCaComponent* first = sheetComponent.GetFirstFloorComponent();
    TCaComponent* second = sheetComponent.GetFloorComponent(0) == first ? sheetComponent.GetFloorComponent(1)
                                                                         : sheetComponent.GetFloorComponent(0);
    ASSERT_NE(second, nullptr);
    // The bar was drawn on floor "2", so the first instance is moved to floor "3" and the second
    // takes the sheet's floor. Their left bends differ, 150 and 70, to show which one answered.
    first->SetCompFloorIDPath(scene.FloorOf("3")->GetIDPath());
    second->SetCompFloorIDPath(scene.FloorOf("2")->GetIDPath());
    GiveSteelParams(*first, {{"左弯折", "150"}});
    GiveSteelParams(*second, {{"左弯折", "70"}});
    // Checked again after the floors were assigned: if the order had changed, 70 could come from
    // simply asking the first instance.
    ASSERT_EQ(sheetComponent.GetFirstFloorComponent(), first);
    EXPECT_EQ(bar.GetHookLength("Left"), 70);
}

} // namespace
