/*
 * Tests a shape list inside a small project tree: which children it takes, how it finds and snaps
 * to shapes, and how it turns and mirrors them. List order is also drawing order, so the last
 * shape added is the topmost and is met first by the searches. Visibility comes from the component
 * that a shape's section path points to, so tests hide a shape by hiding its component. A memento
 * carries the list's state across a change, and can itself hold child mementos.
 */
#include "BusiModel/Shapes/unCaShapeList.h"

#include "BusiModel/Geometry/unCaDigitizerPoint.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Shapes/unCaShapeLine.h"
#include "ShapeTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace kvld::test;

namespace {

struct ShapeListTest : FloorWorldTest {
    TCaShapeList* List = Root->AddNew<TCaShapeList>();

    TCaDigitizerShape* NewShape(double X, double Y)
    {
        // The unique_ptr holds the shape until it is complete; release() then leaves it to the
        // caller, who must put it in a list or delete it.
        auto shape = kvld::MakeObject<TCaDigitizerShape>();
        shape->SetGraphicClass(kvld::GraphicClassOf<TTestMarkGraphic>());
        shape->SetOwner(List);
        shape->AddPoint(nullptr, X, Y);
        return shape.release();
    }
};

TEST_F(ShapeListTest, InsertOutsideTheRangeAppendsAndOnlyShapesAreTaken)
{
    TCaDigitizerShape* a = NewShape(0, 0);
    TCaDigitizerShape* b = NewShape(10, 0);
    TCaDigitizerShape* c = NewShape(20, 0);
    EXPECT_EQ(List->Add(a), 0);
    List->Insert(-1, b);
    // Neither -1 nor 99 is a valid position, so both shapes go to the end and the order stays a,
    // b, c.
    List->Insert(99, c);
    EXPECT_EQ(List->GetItem(1), b);
    EXPECT_EQ(List->GetItem(2), c);
    EXPECT_EQ(List->GetItem(3), nullptr);
    EXPECT_EQ(List->FindByIDText(b->GetID()), b);

    auto section = kvld::MakeObject<TTestSection>();
    // Add refuses a wrong class quietly with -1, so the holder keeps the section. Remove below
    // throws for a wrong class instead.
    EXPECT_EQ(List->Add(section.get()), -1);
    TCaMultiPolygon polygon;
    try {
        List->Remove(&polygon);
        FAIL() << "no error";
    } catch (const std::exception& Error) {
        EXPECT_STREQ(Error.what(), "TCaShapeList的子项必须是TCaBaseItem或其派生类!");
    }
    // Remove returns the position the shape had, here 1.
    EXPECT_EQ(List->Remove(b), 1);
    // Extract hands the shape back without destroying it, which is why the test deletes it itself.
    EXPECT_EQ(List->Extract(a), a);
    delete a;
    List->Clear();
    EXPECT_EQ(List->GetCount(), 0);
}

TEST_F(ShapeListTest, HitsFindTheTopmostVisibleShape)
{
    TCaDigitizerShape* lower = NewShape(100, 100);
    TCaDigitizerShape* upper = NewShape(102, 100);
    TCaDigitizerShape* hidden = NewShape(101, 100);
    List->Add(lower);
    List->Add(upper);
    List->Add(hidden);
    // A plan shape is as visible as its component.
    auto* component = Root->AddNew<TTestComponent2>();
    component->Visible = false;
    // The path ties the shape to a section under the hidden component; without it the shape would
    // be visible, and the topmost hit.
    hidden->SetSectionShapeIdPath(component->AddNew<TPlainList>()->AddNew<TTestSection>()->GetIDPath());

    EXPECT_EQ(List->FindShapeAt(101, 100, 1), upper);
    std::uint8_t hit = 0;
    EXPECT_EQ(List->FindShapeAtVertex(101, 100, 1, hit), upper);
    EXPECT_EQ(hit, 1);
    // This query leaves out the shape passed in and lists the others from the top down. Unlike the
    // searches above, it includes the hidden shape.
    EXPECT_EQ(List->CollectShapesAt(upper, 101, 100, 1), (std::vector<TCaDrawingShape*>{hidden, lower}));
    EXPECT_EQ(List->FindShapeAt(500, 500, 1), nullptr);
}

TEST_F(ShapeListTest, EdgeSnapTakesTheNearestEdgeOfTheVisibleShapes)
{
    const auto addLine = [&](double Y) {
        auto shape = kvld::MakeObject<TCaDigitizerShape>();
        shape->SetGraphicClass(kvld::GraphicClassOf<TCaShapeLine>());
        shape->SetOwner(List);
        shape->GetPointList()->AddXY(&TCaDigitizerPoint::StaticClassInfo(), 0, Y);
        shape->GetPointList()->AddXY(&TCaDigitizerPoint::StaticClassInfo(), 100, Y);
        List->Add(shape.get());
        return shape.release();
    };
    // Seen from (50, 0) the lines are 20, 2 and 8 away. The nearest is hidden, so the snap must
    // settle on y 8 and lower the tolerance from 50 to 8.
    addLine(20);
    TCaDigitizerShape* hidden = addLine(2);
    addLine(8);
    // A plan shape is as visible as its component.
    auto* component = Root->AddNew<TTestComponent2>();
    component->Visible = false;
    hidden->SetSectionShapeIdPath(component->AddNew<TPlainList>()->AddNew<TTestSection>()->GetIDPath());
    double tolerance = 50, x = 0, y = 0;
    std::string kind;
    ASSERT_TRUE(List->SnapAllToEdge(tolerance, x, y, nullptr, kind, 50, 0));
    EXPECT_DOUBLE_EQ(y, 8);
    EXPECT_DOUBLE_EQ(tolerance, 8);
    tolerance = 5;
    // From y -10 the visible lines are 30 and 18 away, beyond the limit of 5.
    EXPECT_FALSE(List->SnapAllToEdge(tolerance, x, y, nullptr, kind, 50, -10));
}

TEST_F(ShapeListTest, SelectedShapesTurnAndMirror)
{
    TCaDigitizerShape* a = NewShape(100, 0);
    TCaDigitizerShape* b = NewShape(200, 0);
    List->Add(a);
    List->Add(b);
    b->SetSelected(true);
    EXPECT_EQ(List->GetLastSelected(), b);

    // A centre of exactly (0, 0) is taken as no centre, so the selected shape stays at x 200.
    List->RotateSelectedAbout(0, 0, std::numbers::pi / 2); // nothing about (0, 0)
    EXPECT_DOUBLE_EQ(b->GetPointList()->GetPoint(0)->GetX(), 200);
    // A quarter turn about (100, 0) takes (200, 0) to (100, 100). The tolerance of 1e-9 allows for
    // the rounding of sine and cosine.
    List->RotateSelectedAbout(100, 0, std::numbers::pi / 2);
    EXPECT_NEAR(b->GetPointList()->GetPoint(0)->GetX(), 100, 1e-9);
    EXPECT_NEAR(b->GetPointList()->GetPoint(0)->GetY(), 100, 1e-9);
    EXPECT_DOUBLE_EQ(a->GetPointList()->GetPoint(0)->GetX(), 100);

    // Mirroring ignores the selection, so the unselected a moves too: x becomes 2 * 50 - 100 = 0,
    // then y becomes 2 * 50 - 0 = 100.
    List->MirrorAllAboutY(50);
    List->MirrorAllAboutX(50);
    EXPECT_DOUBLE_EQ(a->GetPointList()->GetPoint(0)->GetX(), 0);
    EXPECT_DOUBLE_EQ(a->GetPointList()->GetPoint(0)->GetY(), 100);
    List->UnselectAll();
    EXPECT_EQ(List->GetLastSelected(), nullptr);
}

TEST_F(ShapeListTest, MementoKeepsTheListStateAndTakesOnlyMementos)
{
    List->SetName("图形");
    TCaShapeListMemento memento;
    // The state must be saved before the name changes, since the restore writes back what was held
    // at this moment.
    memento.SaveState(List);
    List->SetName("其它");
    memento.RestoreState(List);
    EXPECT_EQ(List->GetName(), "图形");

    // After release() the memento has the only pointer to its new child.
    EXPECT_EQ(memento.Add(std::make_unique<TCaShapeListMemento>().release()), 0);
    TCaMultiPolygon polygon;
    // The polygon lives on the stack and is refused with -1, so the count stays at the one child
    // memento.
    EXPECT_EQ(memento.Add(&polygon), -1);
    EXPECT_EQ(memento.GetCount(), 1);
}

} // namespace
