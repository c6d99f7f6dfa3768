/*
 * Checks that the parameterized section of a sheet component, of its floor instances and of its
 * spans agrees with the size text kept in the "截面尺寸" parameter. Shapes enter through
 * SetParameterizeShape, which takes ownership, or through AssignParameterizeShape, which copies,
 * and the stored text is then compared with the shape's own GetSizeText. TSizedScene provides two
 * instances, and giving a shape to just one of them shows which objects an operation skips. The
 * last test goes through the expression calculator instead, where the span being evaluated decides
 * which child part is read.
 */
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"

#include "BusiModel/Components/ComponentTestSupport.h"
#include "BusiModel/Components/unCaSpanParameterizeShapeList.h"
#include "BusiModel/Expression/unCaCalcObj.h"
#include "BusiModel/SectionShapes/SectionShapeTestSupport.h"
#include "BluePrintComponentScene.h"
#include "support/ProgramSeparator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using kvld::test::TProjectScene;

namespace {

// Calculates after both sides are set, so the shape is handed over with its derived values already
// worked out from them.
std::unique_ptr<TCaBaseParameterizeShape> Rectangle(double Width, double Height)
{
    auto shape = kvld::test::NewShape("TCaRectangleParameterizeShape");
    shape->SetA(Width);
    shape->SetB(Height);
    shape->Calculate();
    return shape;
}

std::string SectionSize(TCaBasePrjComp& Component)
{
    return Component.GetParamList()->GetParamExprByCode("截面尺寸");
}

// A component with "截面尺寸" on two floors.
struct TSizedScene : TProjectScene {
    TSizedScene()
    {
        // The template and the component get the parameter separately, and before the floors are
        // placed, so that the instances made from the template have it as well.
        kvld::test::AddParam(*FDefinition->GetCurrentTemplate(), "截面尺寸", "");
        kvld::test::TDrawn::AddParamTo(*FComponent, "截面尺寸", "");
        PlaceOnFloors(*FComponent, {0, 1});
    }
};

} // namespace

TEST(BluePrintComponentParamShape, TheSectionWidthReachesEveryInstanceWithAShape)
{
    TSizedScene scene;
    TCaBluePrintComponent& component = *scene.FComponent;
    TCaComponent* shaped = component.GetFloorComponent(0);
    TCaComponent* plain = component.GetFloorComponent(1);

    // With no shape anywhere the call changes nothing, returns 0 and leaves the size text empty.
    EXPECT_EQ(component.SetSectionWidth(400), 0);
    EXPECT_EQ(SectionSize(*shaped), "");

    component.SetParameterizeShape(Rectangle(500, 600));
    shaped->SetParameterizeShape(Rectangle(300, 600));
    // The result counts floor instances: it is 1, although the component's own shape is changed
    // too.
    EXPECT_EQ(component.SetSectionWidth(400), 1);
    // The casts give both pointers one common type, which the braced list needs for its element
    // type to be deduced.
    for (TCaBasePrjComp* each : {static_cast<TCaBasePrjComp*>(&component), static_cast<TCaBasePrjComp*>(shaped)}) {
        auto* shape = dynamic_cast<TCaListParameterizeShape*>(each->GetOwnParameterizeShape());
        // The section width lands in B, the second value given to Rectangle, so 600 becomes 400 in
        // both shapes.
        EXPECT_EQ(shape->GetB(), 400);
        EXPECT_EQ(SectionSize(*each), shape->GetSizeText());
    }
    EXPECT_EQ(SectionSize(*plain), "");
}

TEST(BluePrintComponentParamShape, AnInstancesShapeBecomesTheComponentsAndEveryOtherInstancesShape)
{
    TSizedScene scene;
    TCaBluePrintComponent& component = *scene.FComponent;
    TCaComponent* source = component.GetFloorComponent(0);
    TCaComponent* other = component.GetFloorComponent(1);

    // Without a shape of its own nothing is taken.
    source->SetParameterizeShape(Rectangle(300, 700));
    // The component's own shape opens the way: this first call finds none and takes nothing, while
    // the same call further down, after a shape was set, succeeds.
    component.ApplyParamShapeFromComponent(source);
    EXPECT_EQ(component.GetParameterizeShape(), nullptr);

    component.SetParameterizeShape(Rectangle(500, 600));
    component.ApplyParamShapeFromComponent(source);
    TCaBaseParameterizeShape* own = component.GetParameterizeShape();
    ASSERT_NE(own, nullptr);
    // A different pointer with equal content means a copy, so component and instance each own
    // their shape.
    EXPECT_NE(own, source->GetOwnParameterizeShape());
    EXPECT_TRUE(own->Equals(source->GetOwnParameterizeShape()));
    EXPECT_EQ(SectionSize(component), source->GetOwnParameterizeShape()->GetSizeText());
    // This instance had no shape before the call and receives one here, whereas SetSectionWidth
    // passes over instances without a shape.
    ASSERT_NE(other->GetOwnParameterizeShape(), nullptr);
    EXPECT_TRUE(other->GetOwnParameterizeShape()->Equals(source->GetOwnParameterizeShape()));
    EXPECT_EQ(SectionSize(*other), source->GetOwnParameterizeShape()->GetSizeText());

    // The values the user changed in another shape.
    std::unique_ptr<TCaBaseParameterizeShape> edited = Rectangle(800, 700);
    // The values have to be marked as changed to be taken over. B is 700 in both shapes, so the
    // visible effect is A going from 300 to 800.
    dynamic_cast<TCaListParameterizeShape&>(*edited).MarkAllParamsChanged(true);
    component.ApplyShapeParams(edited.get());
    EXPECT_EQ(dynamic_cast<TCaListParameterizeShape*>(own)->GetA(), 800);
    EXPECT_EQ(SectionSize(component), own->GetSizeText());
}

TEST(BluePrintComponentParamShape, ANewShapeKeepsThePlacedEccentricityAndGivesTheInstancesTheirSizes)
{
    TSizedScene scene;
    TCaBluePrintComponent& component = *scene.FComponent;
    TCaDigitizerShape* drawn = scene.DrawSection();
    drawn->SetInsertPoint(1000, 2000);
    drawn->SetBasePoint(1100, 1950);
    TCaComponent* shaped = component.GetFloorComponent(0);
    TCaComponent* plain = component.GetFloorComponent(1);
    shaped->SetParameterizeShape(Rectangle(300, 700));

    component.SetParameterizeShape(Rectangle(500, 600));
    auto* own = dynamic_cast<TCaListParameterizeShape*>(component.GetParameterizeShape());
    ASSERT_NE(own, nullptr);
    // The offset is the base point minus the insert point: 1100 - 1000 = 100 and 1950 - 2000 =
    // -50.
    EXPECT_EQ(own->GetOffsetX(), 100);
    EXPECT_EQ(own->GetOffsetY(), -50);
    // The text describes the instance's own 300 by 700 shape, not the 500 by 600 one just given to
    // the component.
    EXPECT_EQ(SectionSize(*shaped), shaped->GetOwnParameterizeShape()->GetSizeText());
    EXPECT_EQ(SectionSize(*plain), "");

    // The shape it already holds is kept as it is.
    component.SetParameterizeShape(std::unique_ptr<TCaBaseParameterizeShape>(own));
    // The pointer handed in was the one already held. A setter that freed its old shape first
    // would leave this pointer dangling, so the same object has to be recognised and kept.
    EXPECT_EQ(component.GetParameterizeShape(), own);
    EXPECT_EQ(own->GetOffsetX(), 100);
}

TEST(BluePrintComponentParamShape, AnAssignedShapeGivesTheComponentItsSizeText)
{
    TSizedScene scene;
    TCaBluePrintComponent& component = *scene.FComponent;
    std::unique_ptr<TCaBaseParameterizeShape> given = Rectangle(450, 900);

    component.AssignParameterizeShape(given.get());
    TCaBaseParameterizeShape* own = component.GetParameterizeShape();
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, given.get());
    EXPECT_TRUE(own->Equals(given.get()));
    // The parameter starts out empty, so without this check the next comparison could pass on two
    // empty texts.
    EXPECT_FALSE(own->GetSizeText().empty());
    EXPECT_EQ(SectionSize(component), own->GetSizeText());

    component.AssignParameterizeShape(nullptr);
    // Assigning null is ignored and does not clear the shape.
    EXPECT_EQ(component.GetParameterizeShape(), own);
}

// The slab thickness a span section reads from its component is that of its
// own span's part of the girder, whichever span was evaluated before.
TEST(BluePrintComponentParamShape, EachSpanSectionReadsTheSlabThicknessOfItsOwnSpan)
{
    kvld::test::TProgramSeparator separator;
    TProjectScene scene;
    TCaBluePrintComponent& girder = *scene.FComponent;
    girder.SetFloorCount(1);
    TCaComponent* instance = girder.GetFirstFloorComponent();
    ASSERT_NE(instance, nullptr);
    // The two child parts differ in their slab thickness: the first, with 100, belongs to span 0
    // and the second, with 120, to span 1.
    for (const char* thickness : {"100", "120"})
        kvld::test::AddParam(*kvld::test::AddChildComponent(*instance, "KL1"), "板厚", thickness);
    // The shape has to come before the span count, because the span shapes are copied from it.
    girder.SetParameterizeShape(Rectangle(300, 600));
    girder.SetSpanShapeCount(2, true);
    TCaSpanParameterizeShapeList& spans = *girder.GetSpanShapeList();
    ASSERT_EQ(spans.GetCount(), 2);
    // Going 1, 0, 1 visits a span again after another one, so a thickness held over from the
    // previous span would show up as 100 in place of 120 or the reverse.
    for (int span : {1, 0, 1}) {
        auto* shape = dynamic_cast<TCaListParameterizeShape*>(spans.GetShape(span));
        ASSERT_NE(shape, nullptr);
        kvld::TVariant value;
        ASSERT_EQ(kvld::SharedCalcObj().Calculate(shape, "[构件!板厚]", value), 0) << span;
        EXPECT_DOUBLE_EQ(value.AsDouble(), span == 0 ? 100 : 120) << span;
        // The current index is state of the whole list, and after the evaluation it stands on the
        // span just read.
        EXPECT_EQ(spans.GetCurrentSpanIndex(), span);
    }
}
