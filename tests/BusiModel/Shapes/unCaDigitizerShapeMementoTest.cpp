/*
 * Checks that a memento saved from a shape brings it back after its paths, added flag, graphic
 * class, points and hosted points have all been changed. The test saves once, alters each of
 * these, restores, and compares with the values from before the save. A last restore onto an
 * object of another type must leave that object as it was.
 */
#include "BusiModel/Shapes/unCaDigitizerShapeMemento.h"

#include "BusiModel/Geometry/unCaDigitizerPoint.h"
#include "BusiModel/Shapes/unCaBaseParasiticPoint.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaParasiticPointList.h"
#include "ShapeTestSupport.h"

#include <gtest/gtest.h>

namespace {

using kvld::test::TTestMarkGraphic;

struct ShapeMementoTest : kvld::test::FloorWorldTest {
    kvld::test::TTestFloorSheet* Sheet = AddSheet("1");
};

TEST_F(ShapeMementoTest, RestoresPathsFlagGraphicDataAndHostedPoints)
{
    // Takes position 0, so the saved index of 1 is a real position and not a default of zero.
    AddBare(Sheet, "现浇板"); // another shape first
    TCaDigitizerShape* shape = AddBare(Sheet, "现浇板");
    shape->SetLabelIdPath("1\\2");
    shape->AppendPoint(&TCaDigitizerPoint::StaticClassInfo(), 10, 20);
    TCaDigitizerShape* door = AddBare(Sheet, "门");
    const int index = door->AppendPoint(&TCaBaseParasiticPoint::StaticClassInfo(), 1, 1);
    auto* hosted = dynamic_cast<TCaBaseParasiticPoint*>(door->GetPointList()->GetPoint(index));
    ASSERT_NE(hosted, nullptr);
    // The point belongs to the door's point list; the shape only hosts it. Removing its path later
    // therefore leaves the point alive, and the restore can find the same object again.
    shape->GetParasiticPointList()->Add(hosted);
    const std::string section = shape->GetSectionShapeIdPath();
    TObject* sectionShape = shape->GetSectionShapeObject();
    ASSERT_NE(sectionShape, nullptr);

    TCaDigitizerShapeMemenTo memento;
    memento.SaveState(shape);
    EXPECT_EQ(memento.GetIndexInList(), 1);
    EXPECT_TRUE(memento.GetIsAdded());

    shape->SetLabelIdPath("3");
    shape->SetSectionShapeIdPath("nowhere");
    shape->SetIsAdded(false);
    shape->SetGraphicClass(kvld::GraphicClassOf<TCaShapeNone>());
    // The restored list must replace this point, not add to it, hence the count of 1 below.
    shape->AppendPoint(&TCaDigitizerPoint::StaticClassInfo(), 30, 40);
    shape->GetParasiticPointList()->RemovePath(hosted->GetIDPath());

    memento.RestoreState(shape);
    EXPECT_EQ(shape->GetLabelIdPath(), "1\\2");
    EXPECT_EQ(shape->GetSectionShapeIdPath(), section);
    EXPECT_EQ(shape->GetSectionShapeObject(), sectionShape); // found again for the restored path
    // The qualified name calls the base class version directly, past any override in the shape.
    EXPECT_TRUE(shape->TCaBaseShape::GetIsAdded());
    EXPECT_EQ(shape->GetGraphicClass(), kvld::GraphicClassOf<TTestMarkGraphic>());
    ASSERT_EQ(shape->GetPointCount(), 1);
    EXPECT_EQ(shape->GetPointList()->GetPoint(0)->GetGPointF(), (GPointF{10, 20}));
    ASSERT_EQ(shape->GetParasiticPoints().size(), 1u);
    EXPECT_EQ(shape->GetParasiticPoints()[0], hosted);

    // Nothing happens to another object.
    memento.RestoreState(sectionShape);
    EXPECT_EQ(dynamic_cast<TCaBaseItem&>(*sectionShape).GetName(), "");
}

} // namespace
