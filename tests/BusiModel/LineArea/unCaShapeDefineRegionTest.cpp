/*
 * Checks a TCaShapeDefineRegion on its own shape data: measures, point location, hit tests, state
 * while drawing, and its XML attributes. Vertices are added first, since the results are derived
 * from them, and selection or BeginDraw then changes what the same queries answer. The last test
 * follows the attributes from writing through reading to a copy, including elements that are
 * refused.
 */
#include "BusiModel/LineArea/unCaShapeDefineRegion.h"

#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Geometry/unCaRecordPoint.h"
#include "BusiModel/Shapes/unCaShapeData.h"
#include "support/ElementHolder.h"

#include <gtest/gtest.h>

namespace {

using kvld::test::TElementHolder;
using kvld::test::Written;

struct RegionTest : ::testing::Test {
    std::unique_ptr<TCaShapeData> Data = kvld::MakeObject<TCaShapeData>();
    // Built on a plain pointer to Data, which therefore has to be declared first and destroyed
    // last.
    std::unique_ptr<TCaShapeDefineRegion> Region = kvld::MakeObject<TCaShapeDefineRegion>(Data.get());

    void AddSquare(double Side)
    {
        for (const GPointF& p : {GPointF{0, 0}, {Side, 0}, {Side, Side}, {0, Side}})
            Region->AddPoint(nullptr, p.X, p.Y);
    }
};

TEST_F(RegionTest, SquareMeasuresAndPointLocation)
{
    EXPECT_LE(Region->GetColor(), 0xFEFEFEu); // a random colour of bytes below 255
    AddSquare(1000);
    EXPECT_DOUBLE_EQ(Region->GetArea(), 1000000);
    EXPECT_DOUBLE_EQ(Region->GetLength(), 4000);
    EXPECT_EQ(Region->GetSegmentCount(), 4);
    // The answer is a code, not an index: -1 for inside, -2 for outside.
    EXPECT_EQ(Region->LocatePoint({500, 500}), -1);
    EXPECT_EQ(Region->LocatePoint({1000, 300}), -1); // on an edge is inside
    EXPECT_EQ(Region->LocatePoint({1500, 300}), -2);
    EXPECT_EQ(Region->HitTest(500, 500, 1), 2);
    EXPECT_EQ(Region->HitTest(0, 0, 1), 2); // unselected: no vertex hit
    Region->SetSelected(true);
    // The same point gave 2 before: vertices take part in the hit test once the region is
    // selected.
    EXPECT_EQ(Region->HitTest(0, 0, 1), 1);
    EXPECT_EQ(Region->GetPickKind(0, 0, 1), 1);
    EXPECT_EQ(Region->HitTestEdge(500, 0, 1), 0);
    EXPECT_EQ(Region->FindInsertIndex(500, 1005, 1), 3);
    // The closing edge runs from vertex 3 back to vertex 0, so a vertex on it is appended at 4.
    EXPECT_EQ(Region->FindInsertIndex(-5, 500, 1), 4);
    EXPECT_EQ(Region->FindInsertIndex(500, 1020, 1), -1);
}

TEST_F(RegionTest, TheShapeGraphicAnswersTheRegionsFontAndInsertIndex)
{
    // Captions, labels and edits reach a region as a shape graphic.
    AddSquare(1000);
    Region->SetFontName("宋体");
    Region->SetFontSize(20);
    Region->SetFontColor(0xFF);
    TCaShapeGraphic& graphic = *Region;
    EXPECT_EQ(graphic.GetFontName(), "宋体");
    EXPECT_EQ(graphic.GetFontSize(), 20);
    EXPECT_EQ(graphic.GetFontColor(), 0xFF);
    EXPECT_EQ(graphic.FindInsertIndex(500, 1005, 1), 3);
}

TEST_F(RegionTest, TwoVerticesAndDrawing)
{
    Region->AddPoint(nullptr, 0, 0);
    EXPECT_TRUE(Region->DeletedAfterEndDraw());
    Region->AddPoint(nullptr, 1000, 0);
    EXPECT_FALSE(Region->DeletedAfterEndDraw());
    EXPECT_DOUBLE_EQ(Region->GetLength(), 1000);
    EXPECT_EQ(Region->GetArea(), 0);
    // Two vertices enclose nothing, but the line between them still counts as the body within
    // about 16 pixels: 15 hits, 17 misses.
    EXPECT_EQ(Region->HitTest(500, 15, 1), 2);
    EXPECT_EQ(Region->HitTest(500, 17, 1), 0);

    Region->BeginDraw();
    // The cursor closes a triangle with the two vertices, 1000 x 1000 / 2 = 500000, and lies 1000
    // from the last vertex.
    Region->GetRecordPoint()->SetXY(1000, 1000);
    EXPECT_DOUBLE_EQ(Region->GetDrawingArea(), 500000);
    EXPECT_DOUBLE_EQ(Region->GetRubberBandLength(), 1000);
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    Region->GetBoundsF(minX, minY, maxX, maxY);
    // Both vertices have y = 0, so the 1000 shows that the cursor belongs to the bounds while
    // drawing.
    EXPECT_EQ(maxY, 1000);
    // Dragging a vertex shows the area of the vertices alone.
    Region->SetSelected(true);
    // The vertex test sets the current point, and that takes the cursor out of the area: two
    // vertices alone give 0.
    Region->HitTestVertex(0, 0, 1);
    ASSERT_NE(Region->GetCurrentPoint(), nullptr);
    EXPECT_EQ(Region->GetDrawingArea(), 0);
}

TEST_F(RegionTest, ElementWithoutChildren)
{
    Region->SetColor(255);
    Region->SetCaption("一区<A>");
    // The markup characters in the caption are escaped. The font and visibility attributes were
    // not set here, so this also fixes the values a new region starts with.
    EXPECT_EQ(Written(*Region), R"(<ShapeGraphic GraphicType="TCaShapeDefineRegion" DGC="255" NM="一区&lt;A&gt;")"
                                R"( FN="宋体" FS="24" FC="0" Visible="T"></ShapeGraphic>)");
    auto data = kvld::MakeObject<TCaShapeData>();
    auto read = kvld::MakeObject<TCaShapeDefineRegion>(data.get());
    // Hidden beforehand, so that the visible state afterwards must come from the reading.
    read->SetVisible(false);
    TElementHolder holder(*read, "ShapeGraphic");
    ASSERT_TRUE(holder.Read(R"(<ShapeGraphic DGC="16711680" NM="B" FN="黑体" FS="12" FC="255"/>)"));
    EXPECT_EQ(read->GetColor(), 16711680u);
    EXPECT_EQ(read->GetCaption(), "B");
    EXPECT_EQ(read->GetFontName(), "黑体");
    EXPECT_EQ(read->GetFontSize(), 12);
    EXPECT_EQ(read->GetFontColor(), 255);
    EXPECT_TRUE(read->GetVisible()); // missing Visible reads visible
    // A missing colour or a font size that is no number makes the whole element fail, unlike a
    // missing Visible.
    for (const char* xml : {R"(<ShapeGraphic NM="B" FN="x" FS="12" FC="0"/>)",
                            R"(<ShapeGraphic DGC="1" NM="B" FN="x" FS="big" FC="0"/>)"}) {
        TElementHolder again(*read, "ShapeGraphic");
        EXPECT_FALSE(again.Read(xml)) << xml;
    }

    auto copy = kvld::MakeObject<TCaShapeDefineRegion>(data.get());
    copy->Assign(read.get());
    EXPECT_EQ(copy->GetCaption(), "B");
    // Also shows that the refused elements left the colour alone, as the second of them carried
    // DGC="1".
    EXPECT_EQ(copy->GetColor(), 16711680u);
}

} // namespace
