/*
 * Drives a drawing shape through its public calls and checks what ends up in its point list,
 * graphic and shape data. Vertices go in through AddPoint, the scaling, rotating and mirroring
 * calls change them in place, and the selection and snapping calls are then asked about positions
 * near them. The hit and snap tests first install the test graphic, because a new shape starts
 * with the empty one. Lock flags and the rotation angle are read back from the shape data object
 * that the graphic also points to.
 */
#include "BusiModel/Shapes/unCaDrawingShape.h"

#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Shapes/unCaShapeData.h"
#include "ShapeTestSupport.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

using kvld::test::TTestMarkGraphic;

// GoogleTest builds a new fixture for each test, so no vertices or selection carry over. Shape
// owns the object; the raw pointers the tests take from it are valid only while the fixture lives.
struct DrawingShapeFixture : ::testing::Test {
    std::unique_ptr<TCaDrawingShape> Shape = kvld::MakeObject<TCaDrawingShape>();
};

TEST_F(DrawingShapeFixture, StartsWithTheEmptyGraphicAndKeepsItForTheSameClass)
{
    TCaShapeGraphic* none = Shape->GetShapeGraphic();
    EXPECT_EQ(none->ClassInfo().FName, std::string("TCaShapeNone"));
    EXPECT_EQ(none->GetData(), Shape->GetShapeData());
    Shape->SetGraphicClass(kvld::GraphicClassOf<TCaShapeNone>());
    // Compares addresses, not classes: choosing the class already in use must not rebuild the
    // graphic, or pointers held to it would dangle.
    EXPECT_EQ(Shape->GetShapeGraphic(), none);
    Shape->SetGraphicClass(kvld::GraphicClassOf<TTestMarkGraphic>());
    EXPECT_EQ(Shape->GetShapeGraphic()->GetData(), Shape->GetShapeData());
    EXPECT_EQ(Shape->GetGraphicClass(), kvld::GraphicClassOf<TTestMarkGraphic>());
}

TEST_F(DrawingShapeFixture, LockFlagsLiveInTheShapeData)
{
    EXPECT_FALSE(Shape->GetLocked());
    Shape->SetLocked(true);
    Shape->SetLockedPoint(true);
    EXPECT_TRUE(Shape->GetShapeData()->GetLocked());
    EXPECT_TRUE(Shape->GetShapeData()->GetLockedPoint());
}

TEST_F(DrawingShapeFixture, ScaleToSheetScalesAboutTheCentre)
{
    Shape->AddPoint(nullptr, 10, 20);
    Shape->AddPoint(nullptr, 30, 40);
    // A scale of 0 leaves the points alone. Had it been applied about (0, 0), the first x would be
    // 0 instead of 10.
    Shape->ScaleToSheet(0, 2, 0, 0);
    EXPECT_EQ(Shape->GetPointList()->GetPoint(0)->GetX(), 10);

    // The centre (10, 20) is the first vertex, so that one stays put. The second goes to 10 + 20 *
    // 2 = 50 and 20 + 20 * 3 = 80.
    Shape->ScaleToSheet(2, 3, 10, 20); // the scales without a sheet are 1
    const TCaPoint* first = Shape->GetPointList()->GetPoint(0);
    const TCaPoint* second = Shape->GetPointList()->GetPoint(1);
    EXPECT_DOUBLE_EQ(first->GetX(), 10);
    EXPECT_DOUBLE_EQ(first->GetY(), 20);
    EXPECT_DOUBLE_EQ(second->GetX(), 50);
    EXPECT_DOUBLE_EQ(second->GetY(), 80);

    // The reverse direction divides: 10 + 40 / 2 = 30 and 20 + 60 / 4 = 35.
    Shape->ScaleFromSheet(2, 4, 10, 20);
    EXPECT_DOUBLE_EQ(second->GetX(), 30);
    EXPECT_DOUBLE_EQ(second->GetY(), 35);
}

TEST_F(DrawingShapeFixture, TransformsMoveTheVerticesAndKeepTheRotation)
{
    Shape->AddPoint(nullptr, 0, 0);
    Shape->AddPoint(nullptr, 10, 0);
    // Rotation comes before the offset: (10, 0) turns to (0, 10) and then moves to (1, 10). The
    // other order would give (0, 11).
    Shape->RotateAndOffset(0, 0, std::numbers::pi / 2, 1, 0);
    const TCaPoint* second = Shape->GetPointList()->GetPoint(1);
    EXPECT_NEAR(second->GetX(), 1, 1e-9);
    EXPECT_NEAR(second->GetY(), 10, 1e-9);
    EXPECT_NEAR(Shape->GetShapeData()->GetRotateAngle(), std::numbers::pi / 2, 1e-12);
    Shape->RotateAndOffset(0, 0, 2 * std::numbers::pi, 0, 0); // kept within 0..2 pi
    EXPECT_NEAR(Shape->GetShapeData()->GetRotateAngle(), std::numbers::pi / 2, 1e-12);

    Shape->MirrorAboutX(0); // across the vertical line x = 0
    EXPECT_NEAR(second->GetX(), -1, 1e-9);
    EXPECT_FALSE(Shape->HasSelectedPoint());
    Shape->GetPointList()->GetPoint(0)->SetSelected(true);
    EXPECT_TRUE(Shape->HasSelectedPoint());
}

TEST_F(DrawingShapeFixture, SelectAtSelectsAndTogglesWithCtrl)
{
    Shape->SetGraphicClass(kvld::GraphicClassOf<TTestMarkGraphic>());
    Shape->AddPoint(nullptr, 0, 0);
    EXPECT_FALSE(Shape->SelectAt(0, 100, 100, 1));
    EXPECT_TRUE(Shape->SelectAt(0, 1, 1, 1));
    EXPECT_TRUE(Shape->GetSelected());
    EXPECT_TRUE(Shape->SelectAt(0, 1, 1, 1)); // no Ctrl: stays selected
    EXPECT_TRUE(Shape->GetSelected());
    // The result tells whether the shape was hit, not whether it is now selected: this call
    // answers true although it deselects.
    EXPECT_TRUE(Shape->SelectAt(4, 1, 1, 1));
    EXPECT_FALSE(Shape->GetSelected());
}

TEST_F(DrawingShapeFixture, SnapPointFollowsTheSwitches)
{
    // A square 0..100: vertices at the corners, edge middles, the centre.
    Shape->SetGraphicClass(kvld::GraphicClassOf<TTestMarkGraphic>());
    for (auto [x, y] : {std::pair{0.0, 0.0}, {100.0, 0.0}, {100.0, 100.0}, {0.0, 100.0}})
        Shape->AddPoint(nullptr, x, y);
    struct Case {
        kvld::TShapeSnapSettings Settings;
        double CursorX, CursorY;
        bool Found;
        const char* Name;
        double X, Y;
    };
    // The first two rows differ only in the second switch, so the centre needs it. Cursor (48, 52)
    // is 2 off the centre on each axis and (52, 2) is 2 off the edge middle (50, 0), both within
    // the tolerance of 5.
    const Case cases[] = {
        {{true, true, true}, 48, 52, true, "TCaSnapDrawingRound", 50, 50},
        {{true, false, true}, 48, 52, false, "", 0, 0},
        {{true, true, true}, 52, 2, true, "TCaSnapDrawingtrigon", 50, 0},
        {{true, false, false}, 52, 2, false, "", 0, 0},
        {{true, false, false}, 2, 1, true, "TCaSnapDrawingRect", 0, 0},
        {{false, false, false}, 2, 1, false, "", 0, 0},
    };
    for (const Case& c : cases) {
        // Set anew for each row, since SnapPoint writes its results into these variables and one
        // row must not influence the next.
        double tolerance = 5;
        double x = 0;
        double y = 0;
        std::string name;
        EXPECT_EQ(Shape->SnapPoint(tolerance, x, y, name, c.CursorX, c.CursorY, c.Settings), c.Found)
            << c.CursorX << "," << c.CursorY;
        EXPECT_EQ(name, c.Name);
        EXPECT_EQ(x, c.X);
        EXPECT_EQ(y, c.Y);
        EXPECT_LE(tolerance, 5);
    }
}

TEST_F(DrawingShapeFixture, GetPointAtAnswersOnlySelectedVertices)
{
    Shape->SetGraphicClass(kvld::GraphicClassOf<TTestMarkGraphic>());
    Shape->AddPoint(nullptr, 0, 0);
    Shape->AddPoint(nullptr, 100, 0);
    EXPECT_EQ(Shape->GetPointAt(0, 0, 1), nullptr);
    TCaPoint* vertex = Shape->GetPointList()->GetPoint(0);
    vertex->SetSelected(true);
    EXPECT_EQ(Shape->GetPointAt(0, 0, 1), vertex);
    TCaPoint* mid = Shape->GetPointAt(50, 0, 1);
    ASSERT_NE(mid, nullptr);
    EXPECT_TRUE(mid->GetSelected());
}

} // namespace
