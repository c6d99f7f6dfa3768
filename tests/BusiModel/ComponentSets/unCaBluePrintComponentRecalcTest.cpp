// A sheet component answers what its plan shapes ask: the recalculation of
// neighbours (pending kinds, flags, floor instances), the drawing, and the
// span section shapes of a girder.
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintComponentList.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaComponentSteelIntf.h"
#include "BusiModel/Floors/unCaBaseFloor.h"
#include "BusiModel/Foundation/kvldFoundationState.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/LineArea/unCaShapeArea.h"
#include "BusiModel/Params/unCaDigitizerParam.h"
#include "BusiModel/Shapes/unCaShapeLine.h"
#include "BusiModel/ParamShapes/unCaParameterizeShapeFactory.h"
#include "BusiModel/Params/unCaSectionShape.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BusiModel/Project/unCaPrecisionList.h"
#include "BusiModel/Rules/unCaRuleItem.h"
#include "BusiModel/Rules/unCaRuleResultList.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaNotifyMsgManager.h"
#include "BluePrintComponentScene.h"
#include "ComponentSetsTestSupport.h"
#include "support/ElementHolder.h"
#include "support/TestModel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using kvld::test::TDrawn;
using kvld::test::TProjectScene;

namespace {

// Hands a change of one kind to the handler directly, without going through the sender. The info
// lives on this stack frame and is passed by address, so it is valid just for the duration of the
// call.
void SendShapeChange(TCaDigitizerShape* Shape, int Kind)
{
    TCalcInfo info{Shape, Shape, cdDownward, {}};
    TMessage message{CM_CHANGE, Kind, &info, 0};
    kvld::HandleShapeChange(message);
}

// The span lists make their shapes through the shape factory.
struct TSpanShapeClassScope {
    // The factory is shared by the whole test program, so the class is registered for the lifetime
    // of this object and taken out again by the destructor.
    TSpanShapeClassScope() { GetParameterizeShapeFactory().Register(TTestRectShape::StaticClassInfo()); }
    ~TSpanShapeClassScope() { GetParameterizeShapeFactory().Unregister(TTestRectShape::StaticClassInfo()); }
};

} // namespace

TEST(BluePrintComponentRecalc, PendingKindsAndFlagsAreTheComponentsOwn)
{
    TProjectScene scene;
    TCaBluePrintComponent& component = *scene.FComponent;
    // Changes are made through the interface and partly read back from the concrete component,
    // which shows that both look at the same state.
    ICaRecalcComponent& recalc = component;
    // Calculating first brings both flags to true, so that the later switch to false can be
    // observed.
    component.Calculate();
    recalc.IncludePendingChangeKind(6);
    recalc.IncludePendingChangeKind(60);
    EXPECT_TRUE(recalc.HasPendingChangeKind(6));
    EXPECT_FALSE(recalc.HasPendingChangeKind(60)) << "a kind above 55 is never a member";
    recalc.ExcludePendingChangeKind(6);
    EXPECT_FALSE(recalc.HasPendingChangeKind(6));

    EXPECT_TRUE(recalc.GetCompCalculated());
    recalc.SetCompCalculated(false);
    EXPECT_FALSE(component.GetIsCalculated());
    EXPECT_TRUE(recalc.GetDeductCalculated());
    recalc.SetDeductCalculated(false);
    EXPECT_FALSE(component.GetDeductCalculated());
    EXPECT_FALSE(recalc.HasParameterizeShape());
    EXPECT_FALSE(recalc.IsOnFirstTwoStoreys()) << "no sheet, no floor";
    EXPECT_EQ(recalc.GetAddedDigitizerShape(), nullptr);
}

TEST(BluePrintComponentRecalc, FloorInstancesAreFoundByOverlappingFloorTexts)
{
    TProjectScene scene;
    TCaBluePrintComponent& component = *scene.FComponent;
    // This makes the two instances; their floors are assigned further down by ID path.
    component.SetFloorCount(2);
    TCaBaseFloor* first = scene.FProject.GetFloorList()->FloorAt(0);
    TCaBaseFloor* second = scene.FProject.GetFloorList()->FloorAt(1);
    ASSERT_TRUE(first && second);
    first->SetFloorNo("B1");
    // A floor number is a text and may name a range, so one instance can stand for floors 2 and 3
    // together.
    second->SetFloorNo("2-3");
    component.GetFloorComponent(0)->SetCompFloorIDPath(first->GetIDPath());
    component.GetFloorComponent(1)->SetCompFloorIDPath(second->GetIDPath());

    ICaRecalcComponent& recalc = component;
    ASSERT_EQ(recalc.GetFloorInstanceCount(), 2);
    // "3" lies within "2-3", which gives position 1. A floor that no instance covers and a text
    // that is no floor number both give -1.
    EXPECT_EQ(recalc.FindFloorInstance("3"), 1);
    EXPECT_EQ(recalc.FindFloorInstance("B1"), 0);
    EXPECT_EQ(recalc.FindFloorInstance("9"), -1);
    EXPECT_EQ(recalc.FindFloorInstance("no floor"), -1);
    // "1-2" and "2-3" share floor 2, which is enough: the ranges need to overlap, not to be equal.
    EXPECT_EQ(component.FindFloorComponentOverlapping("1-2"), component.GetFloorComponent(1));
    std::string floorNo;
    double top = -1;
    double bottom = -1;
    ASSERT_TRUE(recalc.GetFloorInstance(1, floorNo, top, bottom));
    EXPECT_EQ(floorNo, "2-3");
    // Position 2 is one past the last instance. It is answered with false here, and with null for
    // the steel below, so callers can probe without checking the count first.
    EXPECT_FALSE(recalc.GetFloorInstance(2, floorNo, top, bottom));
    // A neighbour's change reaches the bars of each instance through its steel.
    ASSERT_NE(component.GetFloorComponent(1)->GetCaSteel(), nullptr);
    EXPECT_EQ(recalc.GetFloorInstanceSteel(1), component.GetFloorComponent(1)->GetCaSteel()->GetSteelItem());
    EXPECT_EQ(recalc.GetFloorInstanceSteel(2), nullptr);
}

TEST(BluePrintComponentRecalc, AShapeChangeReachesItsSheetComponent)
{
    TProjectScene scene;
    TCaBluePrintComponent& component = *scene.FComponent;
    TCaDigitizerShape* shape = scene.DrawSection();
    ASSERT_EQ(shape->GetPrjComponent(), &component);
    EXPECT_EQ(component.GetAddedDigitizerShape(), shape);
    ASSERT_NE(shape->GetComponentDrawing(), nullptr);
    EXPECT_EQ(shape->GetComponentDrawing()->GetDrawingName(), "Q1");
    EXPECT_EQ(shape->GetCompSubClass(), "砼墙");

    component.Calculate();
    // The pending kind and the shape's calculated flag are set by hand, so that each of them has
    // something to lose when the change arrives.
    component.IncludePendingChangeKind(6);
    shape->SetIsCalculated(true);
    SendShapeChange(shape, 6);
    EXPECT_FALSE(component.HasPendingChangeKind(6)) << "the manager takes the arriving kind out";
    EXPECT_FALSE(component.GetIsCalculated());
    EXPECT_FALSE(component.GetDeductCalculated());
    EXPECT_FALSE(shape->GetIsCalculated());

    // Kind 53 is ignored by the shape itself.
    component.Calculate();
    // Kind 6 left the component stale, so it is calculated and its flags are reset before the next
    // message. Otherwise the expectation after kind 53 would say nothing.
    component.ResetCalcFlags();
    SendShapeChange(shape, 53);
    EXPECT_TRUE(component.GetIsCalculated());
}

TEST(BluePrintComponentRecalc, DrawingAnswersColourVisibilityAndLabelText)
{
    TDrawn drawn("墙", "砖墙");
    drawn.FDefinition->SetColor(0x00FF8000);
    ICaComponentDrawing& drawing = *drawn.FComponent;
    EXPECT_EQ(drawing.GetDigitizerColor(), 0x00FF8000);
    EXPECT_EQ(drawing.GetCompSubClass(), "砖墙");
    EXPECT_TRUE(drawing.GetDrawingVisible());
    drawing.SetDrawingVisible(false);
    EXPECT_FALSE(drawn.FComponent->GetVisible());
    EXPECT_EQ(drawing.GetHostLineWidth(), 0) << "no drawn shape, no host";
    EXPECT_EQ(drawing.GetOpeningLength(), 0);
    // Without a digitizer type: the name and the line break only.
    EXPECT_EQ(drawing.GetDrawingDigitizerType(), 0);
    // The label is the component's name followed by the line break, even when no digitizer type
    // supplies further text.
    EXPECT_EQ(drawing.GetDigitalDisplayText(), "Q1\r\n");
    // Its plan shapes are drawn from its parameterized section.
    EXPECT_EQ(drawing.GetParamSection(), nullptr);
    // The section is null until the component has a shape. After that the same drawing interface
    // gives the section of the rectangle.
    drawn.FComponent->SetParameterizeShape(kvld::CreateParameterizeShape("TCaRectangleParameterizeShape"));
    ICaShapeParamSection* section = drawing.GetParamSection();
    ASSERT_NE(section, nullptr);
    EXPECT_EQ(section->GetSectionName(), "矩形");
}

TEST(BluePrintComponentRecalc, SpanShapesFollowTheSpansAndRoundTrip)
{
    kvld::test::TShapeClassScope classes;
    TSpanShapeClassScope spanClasses;
    TDrawn drawn("梁", "框架梁");
    TCaBluePrintComponent& girder = *drawn.FComponent;
    // The list exists after this call, but it stays empty although two spans were asked for,
    // because there is no section to copy.
    girder.SetSpanShapeCount(2, true);
    EXPECT_EQ(girder.GetSpanShapeList()->GetCount(), 0) << "nothing is copied without a shape of its own";
    EXPECT_EQ(girder.GetSpanShapeList()->GetCurrentSpanIndex(), -1);

    girder.SetParameterizeShape(kvld::MakeObject<TTestRectShape>());
    girder.SetSpanShapeCount(3, true);
    // The reference stays in use to the end of the girder's part of the test, as later count
    // changes alter this list in place.
    TCaSpanParameterizeShapeList& spans = *girder.GetSpanShapeList();
    ASSERT_EQ(spans.GetCount(), 3);
    EXPECT_EQ(spans.GetOwner(), &girder);
    // Right after copying, the spans match the girder's own section, so there is nothing to change
    // in them.
    EXPECT_FALSE(girder.IfChangeChildParamShape());
    // Replacing the girder's section does not touch the span shapes made earlier. The question
    // asked next is how a caller learns of this difference.
    girder.SetParameterizeShape(kvld::MakeObject<TTestCircleShape>());
    EXPECT_TRUE(girder.IfChangeChildParamShape()) << "the spans keep their old section";

    const std::string xml = kvld::test::Written(girder);
    // The search text covers the opening tag of the list and the class of its first shape, so it
    // also proves that the old rectangle is written and not the new circle.
    const std::size_t at = xml.find("<SpnPSLst CA=\"F\"><PS PSTP=\"TTestRectShape\"");
    EXPECT_NE(at, std::string::npos) << xml;
    EXPECT_GT(at, xml.find("SSM")) << "after the steel shapes";
    auto read = kvld::MakeObject<TCaBluePrintComponent>();
    kvld::test::TElementHolder holder(*read, "COMP");
    ASSERT_TRUE(holder.Read(xml));
    // The list is asked for with the Find method, whose answer may be null, so reading the text
    // must have produced it.
    ASSERT_NE(read->FindSpanShapeList(), nullptr);
    EXPECT_EQ(read->FindSpanShapeList()->GetCount(), 3);

    // Trimmed only when allowed; emptied by a count of 0.
    spans.SetCurrentSpanIndex(2);
    girder.SetSpanShapeCount(1, false);
    EXPECT_EQ(spans.GetCount(), 3);
    // With permission to trim, three spans become one. Index 2 would then lie past the end, so it
    // falls back to -1, meaning no current span.
    girder.SetSpanShapeCount(1, true);
    EXPECT_EQ(spans.GetCount(), 1);
    EXPECT_EQ(spans.GetCurrentSpanIndex(), -1);
    // A count of 0 empties the list even though trimming is not allowed in this call.
    girder.SetSpanShapeCount(0, false);
    EXPECT_EQ(spans.GetCount(), 0);

    TDrawn wall("墙", "砖墙");
    wall.FComponent->SetParameterizeShape(kvld::MakeObject<TTestRectShape>());
    wall.FComponent->SetSpanShapeCount(1, true);
    wall.FComponent->SetParameterizeShape(kvld::MakeObject<TTestCircleShape>());
    // The wall is in the same state as the girder before, with a rectangle in its span and a
    // circle of its own, yet it answers false. Its span shapes are written all the same.
    EXPECT_FALSE(wall.FComponent->IfChangeChildParamShape()) << "only girders";
    EXPECT_NE(kvld::test::Written(*wall.FComponent).find("<SpnPSLst CA=\"F\"><PS"), std::string::npos);
    TDrawn plain("墙", "砖墙");
    EXPECT_NE(kvld::test::Written(*plain.FComponent).find("<SpnPSLst CA=\"F\"></SpnPSLst>"), std::string::npos)
        << "a list not made yet is written empty";
}

TEST(BluePrintComponentRecalc, HeightChangesRebuildOnlyOnTheFirstTwoStoreys)
{
    TProjectScene scene;
    TCaBluePrintList* sheets = scene.FProject.GetBluePrintList();
    auto* sheet = kvld::NewObject<TCaBluePrint>();
    sheet->SetOwner(sheets);
    sheets->Add(sheet);
    // The ID path is read once the sheet has its owner and its place in the list, since this path
    // is what leads the component to its sheet.
    scene.FComponent->SetBluePrintIDPath(sheet->GetIDPath());
    ASSERT_EQ(scene.FProject.GetStoreyCount(), 2);
    EXPECT_EQ(scene.FProject.GetStoreyFloorNo(1), "1");
    // Storeys are counted from 0, so with two of them index 2 is past the end and gives an empty
    // text.
    EXPECT_EQ(scene.FProject.GetStoreyFloorNo(2), "");
    // The storeys are "0" (the foundation floor) and "1".
    for (const auto& [floors, expected] : {std::pair{"1", true}, {"0-1", true}, {"0", true}, {"2", false}, {"", false}}) {
        // The floor text of the same sheet is rewritten in each round, so the answer has to follow
        // the current map. "0-1" touches both storeys and counts, "2" lies above them, and an
        // empty text names no floor at all.
        sheet->GetMapToFloor()->SetFloorNo(floors);
        EXPECT_EQ(scene.FComponent->IsOnFirstTwoStoreys(), expected) << floors;
    }
}

TEST(BluePrintComponentRecalc, ParametersNameTheShapeDrawnForTheirComponent)
{
    TProjectScene scene;
    TCaBluePrintComponent& component = *scene.FComponent;
    TCaDigitizerShape* shape = scene.DrawSection();
    component.SetFloorCount(1);
    kvld::test::TDrawn::AddParamTo(component, "墙体厚度", "240");
    TCaCompParam* own = component.GetParamList()->FindParamByCode("墙体厚度");
    TCaCompParam* floor = component.GetFloorComponent(0)->GetParamList()->FindParamByCode("墙体厚度");
    ASSERT_TRUE(own && floor);
    for (ICaRecalcParam* param : {static_cast<ICaRecalcParam*>(own), static_cast<ICaRecalcParam*>(floor)}) {
        EXPECT_EQ(param->GetRecalcRole(), ICaRecalcParam::rpComponent);
        // The parameter of the floor instance leads to the same shape as the component's own,
        // although the shape was drawn for the sheet component and not for the instance.
        EXPECT_EQ(param->GetOwnerDrawnShape(), shape);
        EXPECT_FALSE(param->IsWallSpanSectionParam());
    }

    // A change of the wall's thickness reaches the manager through its
    // parameter: the component (without a shape of parameters) goes stale.
    component.Calculate();
    component.IncludePendingChangeKind(6);
    // The change starts at the floor instance's parameter, and the flags checked below are those
    // of the sheet component above it.
    TCalcInfo info{floor, floor, cdUpward, {}};
    TMessage message{CM_CHANGE, 6, &info, 0};
    kvld::HandleParamChange(message);
    EXPECT_FALSE(component.HasPendingChangeKind(6));
    EXPECT_FALSE(component.GetIsCalculated());
}

TEST(BluePrintComponentRecalc, GirderLabelsReadTheKindAndGradeOfTheirGirder)
{
    TProjectScene scene;
    // Kind and grade are put into the template before the floor instance is made, and are then
    // read back from the instance.
    kvld::test::AddParam(*scene.FDefinition->GetCurrentTemplate(), "类别", "基础主梁");
    kvld::test::AddParam(*scene.FDefinition->GetCurrentTemplate(), "抗震等级", "二级");
    scene.FComponent->SetFloorCount(1);
    ICaGirderLableComponent& girder = *scene.FComponent->GetFloorComponent(0);
    EXPECT_EQ(girder.GetFoundationBeamKind(), "基础主梁");
    EXPECT_EQ(girder.GetSeismicGrade(), "二级");
    // The scene's component is a wall, so the label interface reports the wall's sub-class.
    // Answers that need a section shape or a label list come back empty or null.
    EXPECT_EQ(girder.GetCompSubClass(), "砼墙");
    EXPECT_EQ(girder.GetSpanWidthText("1"), "") << "no section shape, no width";
    EXPECT_EQ(girder.GetGirderLableList(), nullptr);
}

namespace {

// The template measures its drawn shape (Measure, a "图形信息" row of that
// digitizer code) and takes its "体积" from it; one floor instance.
TCaDigitizerShape* DrawMeasured(TProjectScene& Scene, const char* DigitizerType, const char* Measure,
                                const char* Code, const char* Volume)
{
    // The order matters here: the template gets its parameters first, the floor instance is made
    // from it afterwards, and the shape is drawn last. The caller supplies the graphic class and
    // the points.
    TCaTemplateComponent& made = *Scene.FDefinition->GetCurrentTemplate();
    kvld::test::AddParam(made, "数字化类型", DigitizerType);
    {
        // Undo recording is suspended just while the parameters are added; the closing brace ends
        // it.
        kvld::TUndoSuspendScope suspended;
        TCaCompParamList* params = made.GetParamList();
        params->AddShapeBoundParam(Measure, Measure, Code, ptNumber, "图形信息", false, "");
        // AddParam returns the position of the new row, which is needed to set its unit.
        const int volume = params->AddParam("体积", "体积", etEditBox, pitCommon, ptNumber, "清单工程量", true, Volume);
        params->SetUnitsAt(volume, "m3");
    }
    Scene.FProject.GetPrecisionList()->LoadFromFile(std::filesystem::path(KVLD_RESOURCES) / "系统数据" / "Precision.prs");
    Scene.FComponent->SetFloorCount(1);
    return Scene.DrawSection();
}

} // namespace

TEST(BluePrintComponentRecalc, ADrawnWallLineGivesItsFloorInstanceLengthAndVolume)
{
    // Registered before the template gets its measured parameter, so that it can be made as a
    // digitizer parameter. The registration is global, so the last line of the test takes it back.
    kvld::RegisterDigitizerParamClasses();
    TProjectScene scene;
    TCaDigitizerShape* shape = DrawMeasured(scene, "线", "总线长", "LinearTotal", "[总线长]/1000*0.24*3");
    shape->SetGraphicClass(kvld::GraphicClassOf<TCaShapeLine>());
    shape->GetPointList()->AddXY(nullptr, 0, 0);
    shape->GetPointList()->AddXY(nullptr, 6000, 0);

    TCaComponent* wall = scene.FComponent->GetFloorComponent(0);
    TCaCompParamList* params = wall->GetParamList();
    // The instance's parameter must be of the measuring class. A plain parameter with the same
    // code would have no tie to the drawn line.
    ASSERT_NE(dynamic_cast<TCaDigitizerParam*>(params->FindParamByCode("总线长")), nullptr);
    params->CalculateParamList();
    EXPECT_DOUBLE_EQ(params->GetParamFloatByCode("总线长"), 6000);
    // The line is 6000 long, so the volume is 6000 / 1000 * 0.24 * 3 = 4.32. The tolerance absorbs
    // floating-point rounding.
    EXPECT_NEAR(params->GetParamFloatByCode("体积"), 4.32, 1e-9);
    kvld::UnregisterDigitizerParamClasses();
}

TEST(BluePrintComponentRecalc, ADrawnSlabGivesItsFloorInstanceAreaAndVolumeFromItsFloorPolygons)
{
    kvld::RegisterDigitizerParamClasses();
    TProjectScene scene;
    TCaDigitizerShape* shape = DrawMeasured(scene, "面", "面积", "Area", "[面积]/1000000*0.12");
    shape->SetGraphicClass(kvld::GraphicClassOf<TCaShapeArea>());
    for (const auto& [x, y] : {std::pair{0.0, 0.0}, {6000.0, 0.0}, {6000.0, 5000.0}, {0.0, 5000.0}})
        shape->GetPointList()->AddXY(nullptr, x, y);
    // The program's start-up makes every plan shape its floor polygons; the
    // drawing rebuilds them from the vertices.
    ASSERT_NE(shape->GetMultiPolygonList(), nullptr);
    // The vertices were added directly to the point list, so the polygons have to be rebuilt
    // before any area is asked for.
    shape->RebuildPolygons();
    ASSERT_EQ(shape->GetMultiPolygonList()->GetCount(), 1);
    TArrayGPointF outline;
    // The outline is fetched by floor number and polygon index, and has the four corners that were
    // drawn.
    ASSERT_TRUE(shape->GetFloorPolygonPoints("1", 0, outline));
    EXPECT_EQ(outline.size(), 4u);

    TCaCompParamList* params = scene.FComponent->GetFloorComponent(0)->GetParamList();
    params->CalculateParamList();
    EXPECT_DOUBLE_EQ(params->GetParamFloatByCode("面积"), 30e6);
    // The area is 6000 * 5000 = 30000000, and the volume follows as 30000000 / 1000000 * 0.12 =
    // 3.6.
    EXPECT_NEAR(params->GetParamFloatByCode("体积"), 3.6, 1e-9);

    // A changed outline reaches the measure through the rebuilt polygons.
    shape->GetPointList()->GetPoint(1)->SetX(3000);
    // Points 1 and 2 are the right-hand corners. Moving both to x = 3000 keeps the outline a
    // rectangle, now 3000 by 5000, which gives an area of 15000000.
    shape->GetPointList()->GetPoint(2)->SetX(3000);
    shape->RebuildPolygons();
    EXPECT_DOUBLE_EQ(shape->GetShapeGraphic()->GetFloorArea("1"), 15e6);
    kvld::UnregisterDigitizerParamClasses();
}

TEST(BluePrintComponentRecalc, StaleDeductionsResetTheRuleResultsOfEveryFloorInstanceAndItsParts)
{
    TProjectScene scene;
    scene.PlaceOnFloors(*scene.FComponent, {0, 1});
    std::vector<TCaBaseRuleResultList*> lists;
    for (TCaComponent* instance : scene.FComponent->GetFloorComponents()) {
        // Parts below an instance have rule results of their own, so the test hangs one under each
        // instance to see that the reset goes down to it.
        auto* part = kvld::NewObject<TCaComponent>();
        part->SetOwner(instance);
        instance->AddChildSilently(part);
        for (TCaComponent* each : {instance, part})
            for (TCaBaseRuleResultList* list : {static_cast<TCaBaseRuleResultList*>(each->GetCaQDRuleResult()),
                                            static_cast<TCaBaseRuleResultList*>(each->GetCaDERuleResult())}) {
                // This stands for a line made by the rules: it is not marked custom and is
                // deselected. Releasing the pointer hands the item over to the list.
                auto generated = list->CreateItem();
                generated->SetIDPathText("7");
                generated->SetResultType("清单实体");
                generated->SetIsSelected(false);
                list->AddItem(generated.release());
                auto own = list->CreateItem();
                own->SetIsCustom(true);
                list->AddItem(own.release());
                lists.push_back(list);
            }
    }
    scene.FComponent->ClearFloorRuleResults();
    // Two floors, each with an instance and its part, and two lists for each of these make 2 * 2 *
    // 2 = 8.
    ASSERT_EQ(lists.size(), 8u);
    for (TCaBaseRuleResultList* list : lists) {
        // The generated line goes; the user's own stays, and the line made
        // again later keeps the selection the user gave it.
        ASSERT_EQ(list->Count(), 1);
        EXPECT_TRUE(list->GetItem(0)->GetIsCustom());
        // The selection outlives the removed line and is looked up by its ID path and result type,
        // the two values set on the line above. The line was deselected, so false has to come
        // back.
        EXPECT_FALSE(list->GetRememberedSelection("7", "清单实体"));
    }
}

TEST(BluePrintComponentRecalc, AChangeReachesTheProjectThroughTheSheetComponentList)
{
    TProjectScene scene;
    TCaBluePrintComponentList& list = *scene.FProject.GetBluePrintComponentList();
    ASSERT_NE(dynamic_cast<ICaCalculate*>(&list), nullptr);
    // Automatic calculation is a setting of the whole program, so its value is kept here and put
    // back at the end for the tests that follow.
    const bool autoCalc = kvld::AutoCalcEnabled();
    struct TCase {
        bool FAutoCalc;
        bool FListCalculated;
        bool FReaches;
    };
    // With automatic calculation only a calculated list hears the change; its
    // next pass takes up what came while it was not calculated.
    for (const TCase& c : {TCase{true, true, true}, TCase{true, false, false}, TCase{false, false, true}}) {
        SCOPED_TRACE(testing::Message() << "auto " << c.FAutoCalc << " list " << c.FListCalculated);
        kvld::SetAutoCalcEnabled(c.FAutoCalc);
        scene.FProject.SetCalculated(true);
        list.SetIsCalculated(false);
        // The order of these steps matters: calculating the list affects its own flag, so the flag
        // wanted for this round is set afterwards.
        list.Calculate(); // empties the kinds received in an earlier round
        list.SetIsCalculated(c.FListCalculated);
        SendChangeNotify(scene.FComponent, cdUpward, 3);
        // This works out to false in all three rows. In the first, the list was calculated and the
        // arriving change makes it stale; in the other two it was not calculated to begin with.
        EXPECT_EQ(list.GetIsCalculated(), c.FListCalculated && !c.FReaches);
        EXPECT_EQ(list.GetReceivedChangeKinds().test(3), c.FReaches);
        // The project starts each round as calculated and goes stale exactly when the list lets
        // the change through. In the middle row the change stops at the list and the project keeps
        // its flag.
        EXPECT_EQ(scene.FProject.GetCalculated(), !c.FReaches);
    }
    kvld::SetAutoCalcEnabled(autoCalc);
}

TEST(BluePrintComponentRecalc, KindsGiveTheKeysOfTheFixedComponentOrder)
{
    TDrawn wall("墙", "砼墙");
    TDrawn pillar("柱", "砼柱");
    TDrawn slab("板", "现浇板");
    EXPECT_EQ(wall.FComponent->GetSortOrder(), 400);
    EXPECT_EQ(pillar.FComponent->GetSortOrder(), 100);
    EXPECT_EQ(slab.FComponent->GetSortOrder(), 200);
    // The second key is independent of the first: the slab has 200 for one and 300 for the other.
    EXPECT_EQ(slab.FComponent->GetSortOrder2(), 300);
    // The comparison returns the difference of the first keys, 400 - 100 = 300, and not just a
    // sign. A positive result puts the wall after the pillar.
    EXPECT_EQ(wall.FComponent->CompareSortOrder(pillar.FComponent.get()), 300);
    // The argument is a definition, not a sheet component, so there is no key to compare and the
    // two count as equal.
    EXPECT_EQ(pillar.FComponent->CompareSortOrder(wall.FDefinition.get()), 0) << "no sheet component";
}
