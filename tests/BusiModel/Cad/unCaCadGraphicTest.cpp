#include "BusiModel/Cad/unCaCadGraphic.h"

#include "BusiModel/Cad/kvldDxfReader.h"
#include "CadTestSupport.h"
#include "Platform/Core/kvldStream.h"
#include "Platform/Graphics/unCaGdipImage.h"
#include "support/BitmapCompare.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kvld::cad;

namespace {
TCaCadGraphic SmallGraphic()
{
    TCaCadGraphic graphic;
    graphic.SetDocument(ReadDxf(test::SmallDrawing()));
    return graphic;
}

int CountInk(const kvld::TBitmap32& Bitmap, kvld::TColor32 Background)
{
    int ink = 0;
    for (int y = 0; y < Bitmap.Height(); ++y)
        for (int x = 0; x < Bitmap.Width(); ++x)
            ink += Bitmap.PixelS(x, y) != Background;
    return ink;
}
} // namespace

TEST(CadGraphic, SizeAndConversionsFollowTheTurns)
{
    TCaCadGraphic g = SmallGraphic();
    EXPECT_TRUE(g.IsLoaded());
    EXPECT_DOUBLE_EQ(g.GetWidth(), 200);
    EXPECT_DOUBLE_EQ(g.GetHeight(), 120);
    // Image Y runs down from the drawing's top.
    EXPECT_EQ(g.CadToImage(0, 0), (TCadPoint{0, 120}));
    EXPECT_EQ(g.ImageToCad(0, 120), (TCadPoint{0, 0}));
    g.Rotate(90);
    EXPECT_DOUBLE_EQ(g.GetWidth(), 120);
    EXPECT_DOUBLE_EQ(g.GetHeight(), 200);
    // Turned counter-clockwise: the drawing's lower left goes to the lower right.
    EXPECT_EQ(g.CadToImage(0, 0), (TCadPoint{120, 200}));
    const TCadPoint back = g.ImageToCad(120, 200);
    EXPECT_NEAR(back.X, 0, 1e-12);
    EXPECT_NEAR(back.Y, 0, 1e-12);
    g.Rotate(45);
    EXPECT_EQ(g.GetRotation(), 90);
}

TEST(CadGraphic, RendersTheSamePixelsTwice)
{
    TCaCadGraphic g = SmallGraphic();
    g.SetWhiteBackground(true);
    kvld::TBitmap32 first(220, 140), second(220, 140);
    g.Render(first, 1.0, -10, -10);
    g.Render(second, 1.0, -10, -10);
    EXPECT_TRUE(kvld::test::SamePixels(first, second));
    EXPECT_GT(CountInk(first, 0xFFFFFFFF), 100);
    // The red wall line along the drawing's bottom, 10 pixels in.
    EXPECT_EQ(first.PixelS(60, 130), 0xFFFF0000u);
    // The text lies on the switched-off layer: nothing at its box.
    EXPECT_EQ(first.PixelS(25, 62), 0xFFFFFFFFu);

    g.SetBlackWhiteMode(true);
    g.Render(second, 1.0, -10, -10);
    EXPECT_EQ(second.PixelS(60, 130), 0xFF000000u);
    // Far away from the drawing only the background is filled.
    g.Render(second, 1.0, 5000, 5000);
    EXPECT_EQ(CountInk(second, 0xFFFFFFFF), 0);
}

TEST(CadGraphic, HiddenEntitiesAndEntitiesOfHiddenLayersAreNeitherVisibleNorDrawn)
{
    TCaCadGraphic g = SmallGraphic();
    g.SetWhiteBackground(true);
    const auto& entities = g.GetDocument().Entities;
    std::size_t line = entities.size();
    std::size_t text = entities.size();
    for (std::size_t i = 0; i < entities.size(); ++i) {
        if (entities[i].Kind == TCadEntityKind::Line && line == entities.size())
            line = i;
        if (entities[i].Kind == TCadEntityKind::Text)
            text = i;
    }
    ASSERT_LT(line, entities.size());
    ASSERT_LT(text, entities.size());
    EXPECT_TRUE(g.IsEntityVisible(line));
    EXPECT_FALSE(g.IsEntityVisible(text));  // on the switched-off layer
    EXPECT_FALSE(g.IsEntityVisible(entities.size()));

    g.SetEntityVisible(line, false);
    kvld::TBitmap32 bitmap(220, 140);
    g.Render(bitmap, 1.0, -10, -10);
    EXPECT_FALSE(g.IsEntityVisible(line));
    EXPECT_EQ(bitmap.PixelS(60, 130), 0xFFFFFFFFu);
    g.SetEntityVisible(line, true);
    g.Render(bitmap, 1.0, -10, -10);
    EXPECT_EQ(bitmap.PixelS(60, 130), 0xFFFF0000u);

    ASSERT_NE(g.LayerOfEntity(text), nullptr);
    EXPECT_TRUE(g.SetLayerVisible(g.LayerOfEntity(text)->Name, true));
    EXPECT_TRUE(g.IsEntityVisible(text));
    EXPECT_FALSE(g.SetLayerVisible("no such layer", true));
}

TEST(CadGraphic, SmallTextsAreFilledBoxes)
{
    test::TDxfWriter w;
    w(0, "SECTION")(2, "ENTITIES");
    w(0, "TEXT")(8, "0")(10, 0.0)(20, 0.0)(30, 0.0)(40, 5.9)(1, "AB");
    w(0, "ENDSEC")(0, "EOF");
    TCaCadGraphic g;
    g.SetDocument(ReadDxf(w.Text()));
    kvld::TBitmap32 bitmap(20, 20);
    g.Render(bitmap, 1.0, -2, -2);
    // 5.9 pixels high: the box (2 x 2.95 wide) is filled in the foreground colour.
    EXPECT_EQ(bitmap.PixelS(4, 5), 0xFF000000u);
}

TEST(CadGraphic, SnapsToKeyPointsAndBlockPoints)
{
    TCaCadGraphic g = SmallGraphic();
    // The wall line's middle (50, 0) is at image (50, 120).
    const auto key = g.NearestKeyPoint(52, 118, 5);
    ASSERT_TRUE(key);
    EXPECT_EQ(*key, (TCadPoint{50, 120}));
    EXPECT_FALSE(g.NearestKeyPoint(52, 100, 5));  // (52, 20): no point within 5
    // The block's line ends at (200, 120) of the drawing as inserted: image (200, 0).
    const auto snap = g.NearestSnapPoint(199, 1, 3);
    ASSERT_TRUE(snap);
    EXPECT_NEAR(snap->X, 200, 1e-9);
    EXPECT_NEAR(snap->Y, 0, 1e-9);
    g.SetWorkArea({0, 0, 150, 150});
    g.SetWorkAreaEnabled(true);
    EXPECT_FALSE(g.NearestSnapPoint(199, 1, 3));
}

TEST(CadGraphic, SnapsToTheCrossingOfTwoLinesOfALayer)
{
    test::TDxfWriter w;
    w(0, "SECTION")(2, "TABLES")(0, "TABLE")(2, "LAYER")(70, "2");
    w(0, "LAYER")(2, "A")(70, "0")(62, "1")(6, "CONTINUOUS");
    w(0, "LAYER")(2, "OFF")(70, "0")(62, "-3")(6, "CONTINUOUS");
    w(0, "ENDTAB")(0, "ENDSEC");
    w(0, "SECTION")(2, "ENTITIES");
    w.Line("A", 0, 0, 100, 0);
    w.Line("A", 30, 20, 30, 100);
    w.Line("OFF", 70, -10, 70, 100);
    w(0, "ENDSEC")(0, "EOF");
    TCaCadGraphic g;
    g.SetDocument(ReadDxf(w.Text()));
    // The drawing spans 0..100 upwards from y -10: the crossing (30, 0) is at image (30, 100).
    const auto snap = g.NearestSnapPoint(32, 98, 5);
    ASSERT_TRUE(snap);
    EXPECT_NEAR(snap->X, 30, 1e-9);
    EXPECT_NEAR(snap->Y, 100, 1e-9);
    // The line of the layer that is off crosses nothing.
    EXPECT_FALSE(g.NearestSnapPoint(70, 100, 5));
    // With the work area on, only lines that touch it are paired.
    g.SetWorkArea({25, -5, 35, 25});
    g.SetWorkAreaEnabled(true);
    EXPECT_TRUE(g.NearestSnapPoint(32, 98, 5));
    g.SetWorkArea({25, 50, 35, 60});
    EXPECT_FALSE(g.NearestSnapPoint(32, 98, 5)) << "the first line lies outside";
}

namespace {
// Lines on layer 0 in model space: (0,0)-(100,0), then (0,0)-(0,100) drawn over it,
// and block COL inserted at (200, 100) turned by 90 and doubled.
TCaCadGraphic PickGraphic()
{
    test::TDxfWriter w;
    w(0, "SECTION")(2, "BLOCKS")(0, "BLOCK")(8, "0")(2, "COL")(70, "0")(10, 0.0)(20, 0.0)(30, 0.0)(3, "COL");
    w.Line("0", 0, 0, 10, 0);
    w(0, "ENDBLK")(8, "0")(0, "ENDSEC");
    w(0, "SECTION")(2, "ENTITIES");
    w.Line("0", 0, 0, 100, 0).Line("0", 0, 0, 0, 100);
    w(0, "INSERT")(8, "0")(2, "COL")(10, 200.0)(20, 100.0)(30, 0.0)(41, 2.0)(42, 2.0)(50, 90.0);
    w(0, "ENDSEC")(0, "EOF");
    TCaCadGraphic graphic;
    graphic.SetDocument(ReadDxf(w.Text()));
    return graphic;
}

std::optional<std::size_t> PickedIndex(const TCaCadGraphic& Graphic, double X, double Y)
{
    const auto hit = Graphic.EntityAt(X, Y);
    return hit ? std::optional<std::size_t>(hit->Index) : std::nullopt;
}
} // namespace

TEST(CadGraphic, EntityAtAnswersTheLastDrawnVisibleEntityWithinThePickSize)
{
    TCaCadGraphic g = PickGraphic();
    EXPECT_EQ(PickedIndex(g, 0, 0), 1u);  // both lines meet there; the later is on top
    EXPECT_EQ(PickedIndex(g, 50, 9.9), 0u);
    EXPECT_EQ(PickedIndex(g, 50, 10.5), std::nullopt);
    // The insert draws its line from (200, 100) up to (200, 120).
    EXPECT_EQ(PickedIndex(g, 203, 110), 2u);
    EXPECT_EQ(PickedIndex(g, 215, 110), std::nullopt);
    g.SetEntityVisible(1, false);
    EXPECT_EQ(PickedIndex(g, 0, 0), 0u);
    g.SetLayerVisible("0", false);
    EXPECT_EQ(PickedIndex(g, 0, 0), std::nullopt);
}

TEST(CadGraphic, ThePickReachIsTenScreenPixelsAtTheViewZoom)
{
    // The line (0, 0)-(100, 0), picked below its middle; a fitted 18 m floor
    // shows about 41 drawing units in one screen pixel (zoom 0.025).
    struct TCase {
        double Zoom, HitY, MissY;
    };
    for (const TCase c : {TCase{1, -9.9, -10.5}, TCase{0.025, -399, -401}, TCase{4, -2.4, -2.6}}) {
        TCaCadGraphic g = PickGraphic();
        g.SetViewZoom(c.Zoom);
        EXPECT_DOUBLE_EQ(g.PickTolerance(), 10 / c.Zoom) << c.Zoom;
        EXPECT_EQ(PickedIndex(g, 50, c.HitY), 0u) << c.Zoom;
        EXPECT_EQ(PickedIndex(g, 50, c.MissY), std::nullopt) << c.Zoom;
    }
    // Zoomed out, the later line (0, 0)-(0, 100) lies within reach of (50, 0),
    // yet the line right under the pointer is taken; with nothing under it
    // the nearest band that meets a line answers.
    TCaCadGraphic g = PickGraphic();
    g.SetViewZoom(0.025);
    EXPECT_EQ(PickedIndex(g, 50, 0), 0u);
    EXPECT_EQ(PickedIndex(g, 100, 0), 0u);
    EXPECT_EQ(PickedIndex(g, 0, 150), 1u);
    g.SetViewZoom(0.5);
    for (const double bad : {0.0, -1.0, std::nan("")})
        g.SetViewZoom(bad);
    EXPECT_DOUBLE_EQ(g.GetViewZoom(), 0.5);
}

TEST(CadGraphic, HandlesOfAnEarlierLoadingResolveToNothing)
{
    TCaCadGraphic g = PickGraphic();
    const kvld::cad::TCadEntityHandle handle = *g.EntityAt(50, 0);
    ASSERT_NE(g.Resolve(handle), nullptr);
    EXPECT_EQ(g.Resolve(handle)->Points[1], (TCadPoint{100, 0}));
    EXPECT_EQ(g.Resolve(g.HandleOf(0, 0))->Points[1], (TCadPoint{10, 0}));
    EXPECT_EQ(g.Resolve(g.HandleOf(0, 1)), nullptr);
    EXPECT_EQ(g.Resolve(g.HandleOf(7, 0)), nullptr);
    g.SetDocument(g.GetDocument());
    EXPECT_NE(g.GetGeneration(), handle.Generation);
    EXPECT_EQ(g.Resolve(handle), nullptr);
}

TEST(CadGraphic, WorkAreaHoldsWholeBoxesOnly)
{
    TCaCadGraphic g = PickGraphic();
    EXPECT_TRUE(g.IsPointInWorkArea(-1e9, 1e9));
    g.SetWorkArea({0, 0, 100, 100});
    EXPECT_TRUE(g.IsPointInWorkArea(-1e9, 1e9));  // not on yet
    g.SetWorkAreaEnabled(true);
    EXPECT_TRUE(g.IsPointInWorkArea(100, 0));
    EXPECT_FALSE(g.IsPointInWorkArea(100.5, 0));
    EXPECT_TRUE(g.IsBoxInWorkArea({0, 0, 100, 100}));
    EXPECT_FALSE(g.IsBoxInWorkArea({50, 50, 150, 60}));  // crosses the border
}

namespace {
// A drawing whose extents run from (Left, Bottom) to (Left + Width, Bottom + Height).
TCaCadGraphic Spanning(double Left, double Bottom, double Width, double Height)
{
    test::TDxfWriter w;
    w(0, "SECTION")(2, "ENTITIES");
    w.Line("0", Left, Bottom, Left + Width, Bottom + Height);
    w(0, "ENDSEC")(0, "EOF");
    TCaCadGraphic graphic;
    graphic.SetDocument(ReadDxf(w.Text()));
    return graphic;
}
} // namespace

TEST(CadGraphic, ADrawingBeyond32768UnitsIsReducedToFitKeepingItsProportions)
{
    struct TCase {
        double Width, Height;
        double Factor, ImageWidth, ImageHeight, Precision;
    };
    const TCase cases[] = {
        {65536, 16384, 0.5, 32768, 8192, 2},
        {16384, 131072, 0.25, 4096, 32768, 4},
        {32768, 100, 1, 32768, 100, 1},
        {1000, 500, 1, 1000, 500, 1},
    };
    for (const TCase& c : cases) {
        TCaCadGraphic g = Spanning(-500, 200, c.Width, c.Height);
        SCOPED_TRACE(std::to_string(c.Width) + " x " + std::to_string(c.Height));
        EXPECT_DOUBLE_EQ(g.GetReductionFactor(), c.Factor);
        EXPECT_DOUBLE_EQ(g.GetWidth(), c.ImageWidth);
        EXPECT_DOUBLE_EQ(g.GetHeight(), c.ImageHeight);
        EXPECT_DOUBLE_EQ(g.GetPrecision(), c.Precision);
        // The top-left extent corner is the image origin, the bottom-right
        // its far corner; a drawing length shrinks by the same factor.
        const TCadPoint origin = g.CadToImage(-500, 200 + c.Height);
        EXPECT_NEAR(origin.X, 0, 1e-9);
        EXPECT_NEAR(origin.Y, 0, 1e-9);
        const TCadPoint corner = g.CadToImage(-500 + c.Width, 200);
        EXPECT_NEAR(corner.X, c.ImageWidth, 1e-6);
        EXPECT_NEAR(corner.Y, c.ImageHeight, 1e-6);
        const TCadPoint back = g.ImageToCad(c.ImageWidth, c.ImageHeight);
        EXPECT_NEAR(back.X, -500 + c.Width, 1e-6);
        EXPECT_NEAR(back.Y, 200, 1e-6);
        EXPECT_DOUBLE_EQ(g.ImageDistanceToCad(100), 100 / c.Factor);
    }
}

// The picture in the stream is the target rectangle scaled to fit the pixel
// size, showing what Render draws at the zoom times that scale, moved by the
// target's corner and the offsets.
TEST(CadGraphic, DrawToStreamWritesTheTargetScaledToThePixelSizeAsABitmap)
{
    TCaCadGraphic g = SmallGraphic();
    g.SetWhiteBackground(false);
    struct TCase {
        kvld::TRect Target;
        double OffsetX, OffsetY, Zoom;
        int Width, Height;
        double RenderX, RenderY, RenderZoom;
    };
    // m = min(200 / width, 300 / height): 2, and 4 for the last case.
    const TCase cases[] = {{{0, 0, 100, 60}, 0, 0, 0.5, 200, 120, 0, 0, 1},
                           {{10, 5, 110, 65}, 0, 0, 0.5, 200, 120, -20, -10, 1},
                           {{0, 0, 100, 60}, 15, -5, 0.5, 200, 120, 30, -10, 1},
                           {{0, 0, 50, 30}, 0, 0, 0.25, 200, 120, 0, 0, 1}};
    for (const TCase& c : cases) {
        kvld::TMemoryStream stream;
        ASSERT_TRUE(g.DrawToStream(c.Target, 200, 300, &stream, c.OffsetX, c.OffsetY, c.Zoom));
        EXPECT_EQ(stream.Text().substr(0, 2), "BM");
        TCaGdipImage picture;
        ASSERT_TRUE(picture.LoadFromBytes(stream.Text()));
        ASSERT_EQ(picture.GetWidth(), c.Width);
        ASSERT_EQ(picture.GetHeight(), c.Height);
        kvld::TBitmap32 written(c.Width, c.Height), expected(c.Width, c.Height);
        picture.DrawToBitmap(written);
        expected.Clear(g.GetBackgroundColor());
        g.Render(expected, c.RenderZoom, c.RenderX, c.RenderY);
        EXPECT_TRUE(kvld::test::SamePixels(written, expected)) << c.Target.Left << " " << c.OffsetX;
        EXPECT_GT(CountInk(written, g.GetBackgroundColor()), 50);
    }
    kvld::TMemoryStream stream;
    EXPECT_FALSE(g.DrawToStream({0, 0, 100, 60}, 200, 300, nullptr, 0, 0, 1));
    EXPECT_FALSE(g.DrawToStream({0, 0, 0, 60}, 200, 300, &stream, 0, 0, 1));
    EXPECT_FALSE(g.DrawToStream({0, 0, 100, 60}, 0, 300, &stream, 0, 0, 1));
    EXPECT_TRUE(stream.Text().empty());
}
