/*
 * Tests what the graphic base class does by itself, through a minimal subclass that fills in the
 * required overrides with empty answers. Vertices go straight into the shape data's point list,
 * and the graphic reads them from there to measure, snap and build its middle points. Middle
 * points and snap lines are derived lists, refreshed by explicit rebuild calls. The XML tests
 * write a graphic, read the text into a second one over the same data and compare.
 */
#include "BusiModel/Shapes/unCaShapeGraphic.h"

#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Geometry/unCaPointMid.h"
#include "BusiModel/Geometry/unCaRecordPoint.h"
#include "BusiModel/Geometry/unCaSnapLine.h"
#include "BusiModel/Shapes/unCaShapeData.h"
#include "BusiModel/Shapes/unCaShapeNone.h"
#include "support/ElementHolder.h"

#include <gtest/gtest.h>

namespace {
class TPlainGraphic;
}

namespace {

using kvld::test::TElementHolder;
using kvld::test::Written;

// A graphic straight below the base, which answers its own colour.
class TPlainGraphic : public TCaShapeGraphic {
    KVLD_CLASS(TPlainGraphic, TCaShapeGraphic)

public:
    using TCaShapeGraphic::TCaShapeGraphic;
    // The record returned here identifies the class, whose name shows up as GraphicType in the XML
    // expected below.
    const kvld::TShapeGraphicClass* GetGraphicClass() const override { return kvld::GraphicClassOf<TPlainGraphic>(); }
    std::string GetDigitizerName() override { return {}; }
    void Draw(kvld::TBitmap32&, bool, const kvld::TViewTransform&) override {}
    std::uint8_t HitTestVertex(double, double, double) override { return 0; }
    std::uint8_t HitTestEdge(double, double, double) override { return 0; }
};

// Data must stay declared before Graphic: the graphic is built over it, and reverse destruction
// order then removes the graphic first.
struct GraphicFixture : ::testing::Test {
    std::unique_ptr<TCaShapeData> Data = kvld::MakeObject<TCaShapeData>();
    std::unique_ptr<TPlainGraphic> Graphic = kvld::MakeObject<TPlainGraphic>(Data.get());
};

TEST_F(GraphicFixture, ColourRoundTripsAsUnsignedDecimal)
{
    // The default colour 0xFF007F00 is 4278222592 in decimal, the number expected in DGC.
    EXPECT_EQ(Graphic->GetColor(), 0xFF007F00u);
    // The data's floor polygon list is written inside the graphic's element.
    EXPECT_EQ(Written(*Graphic), R"(<ShapeGraphic GraphicType="TPlainGraphic" DGC="4278222592">)"
                                 R"(<FMPList><MPList></MPList></FMPList></ShapeGraphic>)");

    struct Case {
        const char* Xml;
        kvld::TColor32 Colour;
    };
    const Case cases[] = {
        {R"(<ShapeGraphic GraphicType="TCaShapeNone" DGC="4278222592"/>)", 0xFF007F00u},
        {R"(<ShapeGraphic DGC="4294901760"/>)", 0xFFFF0000u},
        {R"(<ShapeGraphic DGC="8589934593"/>)", 0x00000001u}, // cut to 32 bits
        {R"(<ShapeGraphic DGC="green"/>)", 0xFF007F00u},
        {R"(<ShapeGraphic/>)", 0xFF007F00u},
    };
    for (const Case& c : cases) {
        auto graphic = kvld::MakeObject<TPlainGraphic>(Data.get());
        // A colour unlike the default shows that reading resets it: a missing or unreadable DGC
        // gives 0xFF007F00 and does not keep 0x12345678. The value 8589934593 is 2^33 + 1, so its
        // low 32 bits are 1.
        graphic->SetColor(0x12345678u);
        TElementHolder holder(*graphic, "ShapeGraphic");
        ASSERT_TRUE(holder.Read(c.Xml)) << c.Xml;
        EXPECT_EQ(graphic->GetColor(), c.Colour) << c.Xml;
    }
}

TEST_F(GraphicFixture, MidPointsRoundTrip)
{
    Data->GetPoints()->AddXY(nullptr, 0, 0);
    Data->GetPoints()->AddXY(nullptr, 100, 0);
    Data->GetPoints()->AddXY(nullptr, 100, 50);
    // The middle points come from the vertices just added, so the rebuild has to follow them.
    Graphic->RebuildMidPoints();
    ASSERT_GE(Graphic->GetMidPoints()->GetCount(), 3);
    const std::string xml = Written(*Graphic);

    auto copy = kvld::MakeObject<TPlainGraphic>(Data.get());
    TElementHolder holder(*copy, "ShapeGraphic");
    ASSERT_TRUE(holder.Read(xml));
    // Comparing the rewritten text covers all that is written, not just the fields checked below.
    EXPECT_EQ(Written(*copy), xml);
    ASSERT_EQ(copy->GetMidPoints()->GetCount(), Graphic->GetMidPoints()->GetCount());
    // The cast proves that reading restores the point's class as well as its position; x 50 lies
    // halfway between 0 and 100.
    auto* centre = dynamic_cast<TCaPointMid*>(copy->GetMidPoints()->GetPoint(0));
    ASSERT_NE(centre, nullptr);
    EXPECT_EQ(centre->GetAPT(), 1);
    EXPECT_DOUBLE_EQ(centre->GetX(), 50);
}

TEST_F(GraphicFixture, RubberOffsetOnlyWhileDrawing)
{
    // Starting at -1 shows that the call writes zeros itself when nothing is being drawn.
    double dx = -1;
    double dy = -1;
    Graphic->GetRubberOffset(dx, dy);
    EXPECT_EQ(dx, 0);
    EXPECT_EQ(dy, 0);

    Graphic->BeginDraw();
    Graphic->GetRubberOffset(dx, dy); // no vertex yet
    EXPECT_EQ(dx, 0);
    Data->GetPoints()->AddXY(nullptr, 10, 10);
    Graphic->GetRecordPoint()->SetX(7);
    Graphic->GetRecordPoint()->SetY(14);
    // The offset is the size of the step from the last vertex, without sign: from (10, 10) to (7,
    // 14) it is 3 and 4.
    Graphic->GetRubberOffset(dx, dy);
    EXPECT_DOUBLE_EQ(dx, 3);
    EXPECT_DOUBLE_EQ(dy, 4);

    Graphic->SetSelected(true);
    // Ending the drawing also drops the selection set just before.
    Graphic->EndDraw();
    EXPECT_FALSE(Graphic->IsDrawing());
    EXPECT_FALSE(Graphic->GetSelected());
}

TEST_F(GraphicFixture, EmptyVertexListMeasuresNothing)
{
    EXPECT_EQ(Graphic->GetPointCount(), 0);
    EXPECT_EQ(Graphic->GetSegmentCount(), 0);
    EXPECT_EQ(Graphic->GetPromptText(), "单击下一个数字化点");
    EXPECT_EQ(Graphic->GetLengthDigits(), -2);
    Data->GetPoints()->AddXY(nullptr, 0, 0);
    // The count is one less than the vertices but not below zero: 0, 0 and 1 for none, one and
    // two.
    EXPECT_EQ(Graphic->GetSegmentCount(), 0);
    Data->GetPoints()->AddXY(nullptr, 1, 0);
    EXPECT_EQ(Graphic->GetSegmentCount(), 1);
}

TEST_F(GraphicFixture, SnapToVertexTakesTheLaterOfEqualDistances)
{
    Data->GetPoints()->AddXY(nullptr, -3, 0);
    Data->GetPoints()->AddXY(nullptr, 3, 0);
    double tolerance = 5;
    double x = 0;
    double y = 0;
    std::string kind;
    // Tolerance goes in as the search limit and comes out as the distance found, here from 5 to 3.
    // Both vertices are 3 away, and the second wins with x 3.
    ASSERT_TRUE(Graphic->SnapToVertex(tolerance, x, y, kind, 0, 0));
    EXPECT_EQ(x, 3);
    EXPECT_EQ(tolerance, 3);
    EXPECT_EQ(kind, "TCaSnapDrawingRect");

    // Both vertices are farther than 2, so the snap fails. The tolerance has to be set anew
    // because the first call overwrote it.
    tolerance = 2;
    EXPECT_FALSE(Graphic->SnapToVertex(tolerance, x, y, kind, 0, 0));
}

TEST_F(GraphicFixture, SnapLinesAreMadeEmptyOnFirstUseAndKept)
{
    Data->GetPoints()->AddXY(nullptr, 0, 0);
    Data->GetPoints()->AddXY(nullptr, 10, 0);
    TCaSnapLinesList* lines = Graphic->GetSnapLines();
    ASSERT_NE(lines, nullptr);
    EXPECT_EQ(lines->Count(), 0) << "a kind without edges to snap to";
    lines->AddLine({0, 0}, {1, 1});
    // The line added by hand serves as a marker: getting the list again must not rebuild it.
    EXPECT_EQ(Graphic->GetSnapLines(), lines);
    // The rebuild keeps the list object, so a pointer taken earlier stays valid while its lines
    // are gone.
    Graphic->RebuildSnapLines();
    EXPECT_EQ(Graphic->GetSnapLines(), lines) << "the same list, emptied";
    EXPECT_EQ(lines->Count(), 0);
}

} // namespace

KVLD_DEFINE_CLASS(TPlainGraphic, TCaShapeGraphic, nullptr, {})
