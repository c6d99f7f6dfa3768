/*
 * Checks how a plan shape's outline and reference points come about and change: by transforms and
 * scaling, from a parameterized section, and through slopes, arcs, snapping and calculation. One
 * fixture places vertices by hand; the other ties the shape to a component whose section a test
 * fills in before asking the shape to rebuild. In such a rebuild the section's points are turned,
 * laid about the insertion point and stored as vertices, so the insertion point has to be set
 * first unless the call itself brings it. Transforms accumulate in a shape, which is why the tests
 * with tables of transforms start each case with a new one.
 */
#include "BusiModel/Shapes/unCaDigitizerShape.h"

#include "BusiModel/Geometry/unCaDigitizerPoint.h"
#include "BusiModel/Shapes/unCaAreaRectangData.h"
#include "BusiModel/Shapes/unCaDigitizerExtendArea.h"
#include "BusiModel/Shapes/unCaDigitizerShapeData.h"
#include "BusiModel/Shapes/unCaShapeGraphicFactory.h"
#include "BusiModel/Shapes/unCaSlopeBoardData.h"
#include "ParamSectionSupport.h"
#include "ShapeTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>
#include <numbers>

namespace {

using kvld::test::named::TCaShapeArea;

using kvld::test::TShapeWorld;
using kvld::test::TTestMarkGraphic;

constexpr double kPi = std::numbers::pi;

struct GeometryFixture : ::testing::Test {
    // The factory outlives the fixture, so the destructor takes the class out again. World and
    // Shape are initialised before this body runs, so making them cannot rely on this
    // registration.
    GeometryFixture() { GetShapeGraphicFactory().RegisterClass(kvld::GraphicClassOf<TTestMarkGraphic>()); }
    ~GeometryFixture() override { GetShapeGraphicFactory().UnregisterClass(kvld::GraphicClassOf<TTestMarkGraphic>()); }

    TShapeWorld World;
    TCaDigitizerShape* Shape = World.AddShape();

    // A 10 x 4 rectangle from (0, 0), insertion point (3, 1), base point (1, 1),
    // one peg point at (5, 2).
    void Place()
    {
        for (const GPointF p : {GPointF{0, 0}, GPointF{10, 0}, GPointF{10, 4}, GPointF{0, 4}})
            Shape->AppendPoint(&TCaDigitizerPoint::StaticClassInfo(), p.X, p.Y);
        Shape->SetInsertPoint(3, 1);
        Shape->SetBasePoint(1, 1);
        auto* data = dynamic_cast<TCaDigitizerShapeData*>(Shape->GetShapeData());
        // A fatal failure in a helper leaves the helper only; the calling test runs on. Peg relies
        // on this check when it uses the unchecked cast.
        ASSERT_NE(data, nullptr);
        data->GetPegPointList()->AddXY(&TCaDigitizerPoint::StaticClassInfo(), 5, 2);
    }
    GPointF Peg() const
    {
        auto* data = static_cast<TCaDigitizerShapeData*>(Shape->GetShapeData());
        return data->GetPegPointList()->GetPoint(0)->GetGPointF();
    }
};

TEST_F(GeometryFixture, TransformsCarryTheInsertionBasePointsPegPointsAndAngle)
{
    struct Case {
        const char* Name;
        std::function<void(TCaDigitizerShape&)> Apply;
        GPointF Insert, Base, Peg;
        double Angle;
        // Where the accumulated transform takes the vertex first placed at
        // (10, 4): back there, except for what it does not record.
        GPointF Back;
    };
    // RotateAndOffset by a quarter turn takes (x, y) to (-y, x) and then adds (1, 0): the
    // insertion point (3, 1) becomes (0, 3), the vertex (10, 4) becomes (-3, 10). The recorded
    // transform turns it back to (10, 3), not (10, 4), as the offset is not recorded. MirrorByLine
    // records nothing, so its vertex stays at the mirrored (10, 6). The peg point sits at the
    // centre of the rectangle, so a turn or flip about the centre leaves it where it is.
    const Case cases[] = {
        {"MoveBy", [](TCaDigitizerShape& S) { S.MoveBy(3, 4); }, {6, 5}, {4, 5}, {8, 6}, 0, {10, 4}},
        {"RotateAndOffset", [](TCaDigitizerShape& S) { S.RotateAndOffset(0, 0, kPi / 2, 1, 0); }, {0, 3}, {0, 1},
         {-1, 5}, kPi / 2, {10, 3}},
        {"RotateVerticesOnly", [](TCaDigitizerShape& S) { S.RotateVerticesOnly(0, 0, kPi / 2, 0, 0); }, {-1, 3},
         {-1, 1}, {5, 2}, 0, {10, 4}},
        {"RotateAroundCenter", [](TCaDigitizerShape& S) { S.RotateAroundCenter(kPi); }, {7, 3}, {9, 3}, {5, 2}, kPi,
         {10, 4}},
        {"FlipVertical", [](TCaDigitizerShape& S) { S.FlipVertical(); }, {3, 3}, {1, 3}, {5, 2}, 0, {10, 4}},
        {"FlipHorizontal", [](TCaDigitizerShape& S) { S.FlipHorizontal(); }, {7, 1}, {9, 1}, {5, 2}, 0, {10, 4}},
        {"MirrorAboutY", [](TCaDigitizerShape& S) { S.MirrorAboutY(5); }, {3, 9}, {1, 9}, {5, 8}, 0, {10, 4}},
        {"MirrorAboutX", [](TCaDigitizerShape& S) { S.MirrorAboutX(5); }, {7, 1}, {9, 1}, {5, 2}, 0, {10, 4}},
        {"MirrorByLine", [](TCaDigitizerShape& S) { S.MirrorByLine(0, 5); }, {3, 9}, {1, 9}, {5, 8}, 0, {10, 6}},
    };
    for (const Case& c : cases) {
        // A fresh shape is needed because angle and transform carry over from one call to the
        // next. The old pointer is replaced at once and must not be used after the removal.
        World.Sheet->Remove(Shape);
        Shape = World.AddShape();
        Place();
        c.Apply(*Shape);
        EXPECT_NEAR(Shape->GetBPX(), c.Insert.X, 1e-9) << c.Name;
        EXPECT_NEAR(Shape->GetBPY(), c.Insert.Y, 1e-9) << c.Name;
        EXPECT_NEAR(Shape->GetBasePX(), c.Base.X, 1e-9) << c.Name;
        EXPECT_NEAR(Shape->GetBasePY(), c.Base.Y, 1e-9) << c.Name;
        EXPECT_NEAR(Peg().X, c.Peg.X, 1e-9) << c.Name;
        EXPECT_NEAR(Peg().Y, c.Peg.Y, 1e-9) << c.Name;
        EXPECT_NEAR(Shape->GetRotationAngle(), c.Angle, 1e-12) << c.Name;
        // Vertex 2 is the one placed at (10, 4). The accumulated transform maps from the present
        // position to the placed one, not the other way.
        const GPointF back = Shape->GetTransforms().Apply(Shape->GetPointList()->GetPoint(2)->GetGPointF());
        EXPECT_NEAR(back.X, c.Back.X, 1e-9) << c.Name;
        EXPECT_NEAR(back.Y, c.Back.Y, 1e-9) << c.Name;
    }
}

TEST_F(GeometryFixture, RescalingScalesTheInsertionPointAndMovesTheRestWithTheShape)
{
    struct Case {
        double NewScale;
        GPointF Centre, Vertex, Insert, Base, Peg;
    };
    // With scale 2 about (1, 1) the vertex (10, 4) becomes (1 + 9 * 2, 1 + 3 * 2) = (19, 7) and
    // the insertion point (3, 1) becomes (5, 1). Base and peg points are not scaled; they shift by
    // the centre times (1 - 2), which is (-1, -1), and about the origin that is nothing.
    const Case cases[] = {
        {0, {0, 0}, {10, 4}, {3, 1}, {1, 1}, {5, 2}}, // a new scale of 0 changes nothing
        {2, {0, 0}, {20, 8}, {6, 2}, {1, 1}, {5, 2}}, // about the origin nothing moves
        {2, {1, 1}, {19, 7}, {5, 1}, {0, 0}, {4, 1}}, // about (1, 1) all move by (-1, -1)
    };
    for (const Case& c : cases) {
        World.Sheet->Remove(Shape);
        Shape = World.AddShape();
        Place();
        Shape->ScaleToSheet(c.NewScale, 2, c.Centre.X, c.Centre.Y);
        EXPECT_EQ(Shape->GetPointList()->GetPoint(2)->GetGPointF(), c.Vertex) << c.NewScale;
        EXPECT_EQ((GPointF{Shape->GetBPX(), Shape->GetBPY()}), c.Insert) << c.NewScale;
        EXPECT_EQ((GPointF{Shape->GetBasePX(), Shape->GetBasePY()}), c.Base) << c.NewScale;
        EXPECT_EQ(Peg(), c.Peg) << c.NewScale;
    }
}

TEST_F(GeometryFixture, AFailingDeductionIsRetriedAndAChangeClearsTheCalculation)
{
    World.Component->DeductionCode = 7;
    EXPECT_EQ(Shape->Calculate(), 7);
    EXPECT_FALSE(Shape->GetIsCalculated());
    // The busy flag has to be cleared on failure as well, or the retry below could not run the
    // deduction a second time.
    EXPECT_FALSE(Shape->GetIsCalculating());
    EXPECT_EQ(Shape->Calculate(), 7);
    EXPECT_EQ(World.Component->DeductionRuns, 2);

    World.Component->DeductionCode = 0;
    EXPECT_EQ(Shape->Calculate(), 0);
    EXPECT_TRUE(Shape->GetIsCalculated());
    EXPECT_EQ(Shape->Calculate(), 0); // calculated: nothing runs
    // Three runs for four calls: two failures and one success. The last call found the shape
    // calculated and returned 0 without asking the component.
    EXPECT_EQ(World.Component->DeductionRuns, 3);

    // A change notification takes the calculated state back, so the next Calculate works again
    // instead of returning early.
    SendChangeNotify(Shape, cdDownward, 6);
    EXPECT_FALSE(Shape->GetIsCalculated());
}

TEST_F(GeometryFixture, SlopeArrowPointsDownhillInsideTheSlab)
{
    for (const GPointF p : {GPointF{0, 0}, GPointF{16000, 0}, GPointF{16000, 4000}, GPointF{0, 4000}})
        Shape->AppendPoint(&TCaDigitizerPoint::StaticClassInfo(), p.X, p.Y);
    TCaSlopeBoardData& slope = *Shape->GetSlopeBoardData();
    // Level: the vertical line through the centre, equal heights, flags kept.
    slope.C = 1;
    slope.D = -5;
    slope.DA = false;
    slope.CD = false;
    UpdateSlopeArrow(Shape);
    EXPECT_EQ(slope.H.Z, slope.T.Z);
    EXPECT_FALSE(slope.DA);
    EXPECT_FALSE(slope.CD);
    EXPECT_NEAR(slope.H.X, 8000, 1e-9);

    // z = 0.1 x rises towards +X.
    slope.A = -0.1;
    // Resets the -5 of the level case; otherwise the plane would be z = 0.1 x + 5 and the heights
    // below would be 5 too large.
    slope.D = 0;
    UpdateSlopeArrow(Shape);
    // The slab is 16000 by 4000, so the expected points lie 1000 inside its short sides on the
    // middle line y = 2000. At x = 15000 the plane has the height 0.1 * 15000 = 1500.
    EXPECT_NEAR(slope.H.X, 1000, 1e-9);
    EXPECT_NEAR(slope.H.Y, 2000, 1e-9);
    EXPECT_NEAR(slope.T.X, 15000, 1e-9);
    EXPECT_NEAR(slope.T.Z, 1500, 1e-9);
    EXPECT_GT(slope.L.X, slope.H.X);
    EXPECT_GT(slope.R.X, slope.H.X);
    EXPECT_LT(slope.L.Y, 2000);
    EXPECT_GT(slope.R.Y, 2000);
    EXPECT_TRUE(slope.DA);
    EXPECT_TRUE(slope.CD);

    Shape->ApplySlopeHeights();
    // The heights of the plane are written into the vertices themselves: vertex 1 lies at x =
    // 16000 and gets 1600.
    EXPECT_NEAR(Shape->GetPointList()->GetPoint(1)->GetZ(), 1600, 1e-9);
}

} // namespace

namespace {

using kvld::test::TSectionComponent;
using kvld::test::TTestParamSection;

struct SectionFixture : kvld::test::FloorWorldTest {
    TSectionComponent* Component = Root->AddNew<TSectionComponent>();
    TCaDigitizerShape* Shape = nullptr;

    SectionFixture()
    {
        // The section hangs in a list under the component, and the shape is given just the
        // section's ID path. That path is how the shape gets to the component, whose section the
        // tests change.
        auto* section = Component->AddNew<kvld::test::TPlainList>()->AddNew<kvld::test::TTestSection>();
        Shape = AddSheet("1")->AddNew<TCaDigitizerShape>();
        Shape->SetGraphicClass(kvld::GraphicClassOf<TCaShapeArea>());
        Shape->SetSectionShapeIdPath(section->GetIDPath());
    }
    GPointF Vertex(int Index) const { return Shape->GetPointList()->GetPoint(Index)->GetGPointF(); }
};

TEST_F(SectionFixture, ARoundSectionBecomesA144VertexCircle)
{
    Component->Section.Round = true;
    Component->Section.Radius = 300; // d = 600
    // The picked point is rounded to (1000, 2000) before the circle is laid around it, and 0 is
    // the index of the first vertex. One call makes the whole outline.
    EXPECT_EQ(Shape->AddPoint(&TCaDigitizerPoint::StaticClassInfo(), 1000.2, 1999.8), 0);
    ASSERT_EQ(Shape->GetPointCount(), 144);
    const struct {
        int Index;
        // The 144 vertices are 2.5 degrees apart. Index 36 is 90 degrees on and lies below the
        // centre at y = 1700, so the circle runs clockwise from its rightmost point. The last
        // vertex stands at 143 * 2.5 = 357.5 degrees; the first one is not repeated.
        GPointF At;
    } expected[] = {{0, {1300, 2000}}, {36, {1000, 1700}}, {72, {700, 2000}}};
    for (const auto& e : expected) {
        EXPECT_NEAR(Vertex(e.Index).X, e.At.X, 1e-9) << e.Index;
        EXPECT_NEAR(Vertex(e.Index).Y, e.At.Y, 1e-9) << e.Index;
    }
    const double last = 357.5 * std::numbers::pi / 180;
    EXPECT_NEAR(Vertex(143).X, 1000 + 300 * std::cos(last), 1e-9);
    EXPECT_TRUE(Shape->GetLockedPoint());
    EXPECT_FALSE(Shape->CanEditOutline());
    EXPECT_FALSE(Shape->CanMoveVertices());
    // A circle made from a section has no flagged arc vertices and is an area, so it does not
    // count as having an arc.
    EXPECT_FALSE(Shape->HasArc());
    EXPECT_EQ(Shape->GetBPX(), 1000);
    // The section is told the rounded insertion point too, so both sides agree on where it stands.
    EXPECT_EQ(Component->Section.Base, (GPointF{1000, 2000}));
}

TEST_F(SectionFixture, SectionPointsAreTurnedByAngAndTheRotationAngleIsKept)
{
    TTestParamSection& section = Component->Section;
    // The third value flags an arc vertex and the fourth says whether the point can be evaluated.
    // Of the five points (9, 9) drops out, and (100, 50) keeps its arc flag at index 2.
    section.Points = {{0, 0, false, true}, {100, 0, false, true}, {100, 50, true, true}, {9, 9, false, false},
                      {0, 50, false, true}};
    section.Pegs = {{50, 0}};
    Shape->SetInsertPoint(1000, 0);
    Shape->SetRotationAngle(0.5);
    EXPECT_TRUE(Shape->RebuildPointsFromSection(&TCaDigitizerPoint::StaticClassInfo(), false));
    ASSERT_EQ(Shape->GetPointCount(), 4); // the point that cannot be evaluated is skipped
    EXPECT_TRUE(dynamic_cast<TCaDigitizerPoint*>(Shape->GetPointList()->GetPoint(2))->GetArc());
    EXPECT_NEAR(Shape->GetRotationAngle(), 0.5, 1e-12);
    // Outline and peg point both turned by 0.5 about the insertion point.
    EXPECT_NEAR(Vertex(1).X, 1000 + 100 * std::cos(0.5), 1e-9);
    EXPECT_NEAR(Vertex(1).Y, 100 * std::sin(0.5), 1e-9);
    auto* data = static_cast<TCaDigitizerShapeData*>(Shape->GetShapeData());
    const GPointF peg = data->GetPegPointList()->GetPoint(0)->GetGPointF();
    EXPECT_NEAR(peg.X, 1000 + 50 * std::cos(0.5), 1e-9);
    EXPECT_NEAR(peg.Y, 50 * std::sin(0.5), 1e-9);

    // Ang 90 turns the outline clockwise about the insertion point.
    Shape->SetRotationAngle(0);
    // Ang is in degrees and turns clockwise, while the rotation angle is in radians and turns the
    // other way. With the rotation set back to 0, the point (100, 0) comes to lie at (0, -100)
    // from the insertion point.
    section.Ang = 90;
    EXPECT_TRUE(Shape->RebuildPointsFromSection(&TCaDigitizerPoint::StaticClassInfo(), false));
    EXPECT_NEAR(Vertex(1).X, 1000, 1e-9);
    EXPECT_NEAR(Vertex(1).Y, -100, 1e-9);
}

TEST_F(SectionFixture, PlacingFromTheSectionKeepsFractionsAndRebuildsThePolygons)
{
    TTestParamSection& section = Component->Section;
    section.Points = {{0, 0, false, true}, {400, 0, false, true}, {400, 300, false, true}, {0, 300, false, true}};
    section.OffX = 100;
    section.OffY = 50;
    const auto* point = &TCaDigitizerPoint::StaticClassInfo();

    // Unlike AddPoint, this call does not round the picked point: the section corner (400, 300)
    // lands at (1400.4, 320.6). The base point is the insertion point less the offset, 1000.4 -
    // 100 = 900.4.
    EXPECT_EQ(Shape->AddPointFromSection(point, 1000.4, 20.6), 0);
    ASSERT_EQ(Shape->GetPointCount(), 4);
    EXPECT_NEAR(Vertex(2).X, 1400.4, 1e-9);
    EXPECT_NEAR(Vertex(2).Y, 320.6, 1e-9);
    EXPECT_EQ(Shape->GetBPX(), 1000.4);
    EXPECT_NEAR(Shape->GetBasePX(), 900.4, 1e-9);
    ASSERT_EQ(Shape->GetMultiPolygonList()->GetCount(), 1); // the polygons follow at once
    // Later vertices are appended as given.
    EXPECT_EQ(Shape->AddPointFromSection(point, 5.5, 6.5), 4);
    EXPECT_EQ(Vertex(4), (GPointF{5.5, 6.5}));
    // Only steel-line data keeps extended points.
    EXPECT_EQ(Shape->AddExtendPoint(point, 5, 6), -1);

    // With the offset, the insertion point lies the offset (in sheet units)
    // beyond the picked point, so that the base point lands on it.
    auto* offset = AddBare<TSectionComponent>(AddSheet("1"), "砼柱", kvld::GraphicClassOf<TCaShapeArea>());
    dynamic_cast<TSectionComponent&>(*offset->GetPrjComponent()).Section = section;
    // Here the pick fixes the base point instead of the insertion point: (2000.5, 0) plus the
    // offset (100, 50) gives the insertion point (2100.5, 50), where the section's first corner
    // (0, 0) also lies.
    EXPECT_EQ(offset->AddPointWithSectionOffset(point, 2000.5, 0), 0);
    EXPECT_EQ((GPointF{offset->GetBPX(), offset->GetBPY()}), (GPointF{2100.5, 50}));
    EXPECT_EQ((GPointF{offset->GetBasePX(), offset->GetBasePY()}), (GPointF{2000.5, 0}));
    EXPECT_EQ(offset->GetPointList()->GetPoint(0)->GetGPointF(), (GPointF{2100.5, 50}));
}

TEST_F(SectionFixture, SectionPointsAreEvaluatedAtTheInsertionPointOnlyForAPlacedArea)
{
    Component->Section.Points = {{0, 0, false, true}, {9, 9, false, false}, {400, 300, true, true}};
    Shape->SetInsertPoint(1000, 2000);
    // A point that cannot be evaluated stays in the result as (0, 0), so indexes match those of
    // the section. A rebuild of the vertices skips such a point, so the two results can differ in
    // length.
    EXPECT_EQ(Shape->GetSectionPoints(), (TArrayGPointF{{1000, 2000}, {0, 0}, {1400, 2300}}));
    Shape->SetGraphicClass(kvld::GraphicClassOf<kvld::test::named::TCaShapeLineArea>());
    EXPECT_TRUE(Shape->GetSectionPoints().empty());
    EXPECT_TRUE(Shape->CanEditOutline()); // not an area
    Shape->SetLockedPoint(true);
    // The lock alone is enough to stop vertices from moving, also for a shape that is not an area.
    EXPECT_FALSE(Shape->CanMoveVertices());
}

TEST_F(GeometryFixture, ArcsAreFlaggedVerticesOrA145VertexLineAreaCircle)
{
    const auto* lineArea = kvld::GraphicClassOf<kvld::test::named::TCaShapeLineArea>();
    struct Case {
        const kvld::TShapeGraphicClass* Graphic;
        int Vertices;
        bool Flagged;
        bool Arc;
    };
    // Without a flag an arc is recognised by count: exactly 145 vertices on a line area, neither
    // 144 nor 146. One flagged vertex is enough on either graphic, whatever the count.
    const Case cases[] = {
        {lineArea, 145, false, true},
        {lineArea, 144, false, false},
        {lineArea, 146, false, false},
        {lineArea, 146, true, true},
        {kvld::GraphicClassOf<TCaShapeArea>(), 145, false, false},
        {kvld::GraphicClassOf<TCaShapeArea>(), 4, true, true},
    };
    for (const Case& c : cases) {
        World.Sheet->Remove(Shape);
        Shape = World.AddShape();
        Shape->SetGraphicClass(c.Graphic);
        // The vertices lie on a straight line, which shows that the circle test goes by their
        // number and not by their position.
        for (int i = 0; i < c.Vertices; ++i)
            Shape->AppendPoint(&TCaDigitizerPoint::StaticClassInfo(), i, 0);
        if (c.Flagged)
            static_cast<TCaDigitizerPoint*>(Shape->GetPointList()->GetPoint(2))->SetArc(true);
        EXPECT_EQ(Shape->HasArc(), c.Arc) << c.Vertices << " " << c.Flagged;
    }
}

TEST_F(SectionFixture, OffTheSheetNothingIsRebuiltAndPlacedVerticesAreRounded)
{
    auto loose = kvld::MakeObject<TCaDigitizerShape>();
    // A shape that is on no sheet gets false back, and the null point class does no harm on this
    // path.
    EXPECT_FALSE(loose->RebuildPointsFromSection(nullptr, true));
    struct Case {
        double X;
        GPointF Stored;
    };
    // The results match rounding to two decimals first and then to a whole number, halves away
    // from zero: 10.495 becomes 10.50 and then 11, while 10.48 stays below the half and becomes
    // 10. Plain rounding of 10.495 would give 10.
    for (const Case& c : {Case{10.495, {11, 3}}, Case{10.48, {10, 3}}, Case{-10.495, {-11, 3}}}) {
        loose->AddPoint(&TCaDigitizerPoint::StaticClassInfo(), c.X, 3.2);
        const GPointF stored = loose->GetPointList()->GetLast()->GetGPointF();
        EXPECT_EQ(stored, c.Stored) << c.X;
    }
}

} // namespace

namespace {

TEST_F(GeometryFixture, SlopeCrossPointLabelAndPlace)
{
    // Without vertices the answer is this huge number and not 0, because 0 is the slope of a level
    // line, as the next check shows. Callers have to tell the two apart.
    EXPECT_EQ(Shape->GetSlope(), 1.7e308); // no vertices
    Shape->AppendPoint(&TCaDigitizerPoint::StaticClassInfo(), 0, 0);
    Shape->AppendPoint(&TCaDigitizerPoint::StaticClassInfo(), 10, 0);
    EXPECT_EQ(Shape->GetSlope(), 0);
    TCaDigitizerShape* other = World.AddShape();
    other->AppendPoint(&TCaDigitizerPoint::StaticClassInfo(), 5, -5);
    other->AppendPoint(&TCaDigitizerPoint::StaticClassInfo(), 5, 5);
    GPointF cross;
    // The other shape is vertical, a direction with no finite slope, and still the crossing with
    // the level line is found at (5, 0).
    ASSERT_TRUE(Shape->GetCrossPointWith(other, cross));
    EXPECT_EQ(cross, (GPointF{5, 0}));
    EXPECT_FALSE(Shape->GetCrossPointWith(nullptr, cross));

    Shape->SetLabelIdPath("4\\5");
    EXPECT_EQ(Shape->SelfIfLabel("4\\5"), Shape);
    // The whole path has to match; a leading part of it is not enough.
    EXPECT_EQ(Shape->SelfIfLabel("4"), nullptr);
    EXPECT_EQ(other->GetIndexInList(), 1);
    EXPECT_EQ(kvld::MakeObject<TCaDigitizerShape>()->GetIndexInList(), -1);

    double x = 0;
    double y = 0;
    Shape->SetBasePoint(1, 2);
    // The base point (1, 2) was set, but without a parameterized section it is not used, and the
    // middle of the line from (0, 0) to (10, 0) is answered.
    Shape->GetBasePoint(x, y); // no parameterized section: the centre
    EXPECT_EQ((GPointF{x, y}), (GPointF{5, 0}));
}

} // namespace

namespace {

TEST_F(SectionFixture, ParameterizedAreasSnapToTheirInsertionAndBasePoints)
{
    Shape->SetInsertPoint(1000, 0);
    Shape->SetBasePoint(995, 0);
    struct Case {
        double CursorX;
        bool Insert, Base;
        const char* Name;
        GPointF At;
    };
    // The tolerance is 2. A cursor at 1000.5 is 0.5 from the insertion point and 5.5 from the base
    // point, so with insertion snapping off nothing is near enough. At 990 both are out of reach,
    // 10 and 5 away, and the output stays 0 and empty.
    for (const Case& c : {
             Case{1000.5, true, true, "TCaSnapDrawingRectfork_Insert", {1000, 0}},
             Case{995.5, true, true, "TCaSnapDrawingRectfork", {995, 0}},
             Case{1000.5, false, true, "", {0, 0}},
             Case{990, true, true, "", {0, 0}},
         }) {
        kvld::TShapeSnapSettings settings;
        settings.SnapInsertPoint = c.Insert;
        settings.SnapBasePoint = c.Base;
        double tolerance = 2;
        double x = 0;
        double y = 0;
        std::string name;
        // An empty name in the table stands for no snap: its first character is then the
        // terminator, and false is expected.
        EXPECT_EQ(Shape->SnapPoint(tolerance, x, y, name, c.CursorX, 0, settings), *c.Name != 0) << c.CursorX;
        EXPECT_EQ(name, c.Name) << c.CursorX;
        EXPECT_EQ((GPointF{x, y}), c.At) << c.CursorX;
    }
}

} // namespace

TEST_F(SectionFixture, AnEndPillarTakesTheExtendAreasOfItsPlacedSection)
{
    TTestParamSection& section = Component->Section;
    section.OffX = 50;
    section.OffY = -20;
    section.Areas = {{{{0, 0}, {400, 0}, {400, 200}}, 2.5}, {{{0, 0}, {10, 10}}, 1}, {{{5, 5}, {9, 5}, {9, 9}, {5, 9}}, 0}};
    auto* data = dynamic_cast<TCaDigitizerShapeData*>(Shape->GetShapeData());
    ASSERT_NE(data, nullptr);
    data->SetExtendShapeData(kvld::MakeObject<TCaAreaRectangData>());
    TCaDigitizerExtendAreaList& areas = *data->GetExtendAreaList();
    Shape->SetInsertPoint(1000, 2000);

    // For another kind of component the call leaves the section alone altogether: it is not
    // placed, and no area is added.
    Shape->RebuildEndPillarAreas();
    EXPECT_EQ(section.Placed, 0) << "not an end pillar";
    EXPECT_EQ(areas.GetCount(), 0);

    Component->SubClass = "端柱";
    // The second pass shows that the areas are replaced and not added to: the section is placed
    // again, yet the count stays 2.
    for (int pass = 1; pass <= 2; ++pass) {
        Shape->RebuildEndPillarAreas();
        EXPECT_EQ(section.Placed, pass);
        EXPECT_EQ(section.Base, (GPointF{1000, 2000}));
        // The offset is subtracted from the insertion point: 1000 - 50 = 950, and 2000 - (-20) =
        // 2020.
        EXPECT_DOUBLE_EQ(Shape->GetBasePX(), 950);
        EXPECT_DOUBLE_EQ(Shape->GetBasePY(), 2020);
        ASSERT_EQ(areas.GetCount(), 2) << "an area of two points is no area; pass " << pass;
        EXPECT_DOUBLE_EQ(areas.GetArea(0)->GetEL(), 2.5);
        EXPECT_EQ(areas.GetArea(0)->GetPoints()->GetCount(), 3);
        EXPECT_EQ(areas.GetArea(1)->GetPoints()->GetCount(), 4);
    }
}

namespace {

TEST_F(SectionFixture, ASectionWithExtendAreasGivesItsMergedOutline)
{
    TTestParamSection& section = Component->Section;
    section.Points = {{0, 0, false, true}, {400, 0, false, true}, {400, 400, false, true}, {0, 400, false, true}};
    section.Areas = {{{{400, 0}, {600, 0}, {600, 200}, {400, 200}}, 1}};
    section.Ang = 90;
    const auto* point = &TCaDigitizerPoint::StaticClassInfo();
    Shape->SetInsertPoint(1000, 2000);

    // No single polygon: nothing is rebuilt or turned, the vertices stay.
    Shape->AppendPoint(point, 1, 1);
    // Merged is still empty here. A section with extend areas is rebuilt from its merged outline,
    // with no fallback to its plain points.
    EXPECT_FALSE(Shape->RebuildPointsFromSection(point, false));
    ASSERT_EQ(Shape->GetPointCount(), 1);
    EXPECT_EQ(Vertex(0), (GPointF{1, 1}));

    // The L of the square and its area, turned clockwise about the insertion point.
    section.Merged = {{0, 0}, {600, 0}, {600, 200}, {400, 200}, {400, 400}, {0, 400}};
    EXPECT_TRUE(Shape->RebuildPointsFromSection(point, false));
    ASSERT_EQ(Shape->GetPointCount(), 6);
    // The corner (600, 0) turned clockwise by 90 degrees becomes (0, -600), which lies at (1000,
    // 1400) from the insertion point (1000, 2000).
    EXPECT_NEAR(Vertex(1).X, 1000, 1e-9);
    EXPECT_NEAR(Vertex(1).Y, 1400, 1e-9);
    EXPECT_TRUE(Shape->GetLockedPoint());

    section.Merged = {{0, 0}, {600, 0}}; // one polygon, too few points
    // Here false does not mean that the outline is unchanged: the two merged points have replaced
    // the six vertices. Only the case without a merged polygon keeps the old ones.
    EXPECT_FALSE(Shape->RebuildPointsFromSection(point, false));
    EXPECT_EQ(Shape->GetPointCount(), 2);
}

} // namespace

// A calculation first lets the graphic refresh its place on the axis net,
// also when the shape is calculated already and nothing else runs.
TEST_F(GeometryFixture, CalculatingRefreshesTheGraphicsAxisPositionFirstEvenWhenCalculated)
{
    Place();
    auto* graphic = dynamic_cast<TTestMarkGraphic*>(Shape->GetShapeGraphic());
    ASSERT_NE(graphic, nullptr);
    EXPECT_EQ(Shape->Calculate(), 0);
    EXPECT_TRUE(Shape->GetIsCalculated());
    EXPECT_EQ(graphic->AxisPositionUpdates, 1);
    EXPECT_EQ(Shape->Calculate(), 0);
    // The second call finds the shape calculated, yet the count goes from 1 to 2. The refresh
    // therefore has to stay ahead of the early return in Calculate.
    EXPECT_EQ(graphic->AxisPositionUpdates, 2);
}
