/*
 * Loads one-line DXF drawings into a TCaCadImage and checks its pixel size, rotation, snapping,
 * memento and cropping, and that a DWG file is refused. Box builds the DXF text, the fixture's
 * Write puts it on disk, and the image reads it from there. Image y runs downward, so the
 * drawing's (0, 0) shows at the bottom left. The image and the drawing inside it both report a
 * rotation, and the tests check that they agree.
 */
#include "BusiModel/BluePrint/unCaCadImage.h"

#include "BusiModel/Cad/CadTestSupport.h"
#include "BusiModel/Cad/kvldDxfReader.h"
#include "Platform/Core/kvldErrors.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

using kvld::cad::test::TDxfWriter;

namespace {
// A drawing of one line from (0, 0) to (Width, Height).
std::string Box(double Width, double Height)
{
    TDxfWriter w;
    w(0, "SECTION")(2, "ENTITIES");
    w.Line("0", 0, 0, Width, Height);
    w(0, "ENDSEC")(0, "EOF");
    return w.Text();
}

struct CadImage : ::testing::Test {
    kvld::test::TTempFolder Folder;

    std::filesystem::path Write(const std::string& Name, const std::string& Content)
    {
        const auto path = Folder.Path() / Name;
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before its path is handed to a reader.
        std::ofstream(path, std::ios::binary) << Content;
        return path;
    }
};
} // namespace

TEST_F(CadImage, PixelSizeIsWidthPlusHalfRoundedToEven)
{
    // 100 + 0.5 = 100.5 goes to the even 100, 101.5 to the even 102, and 100.7 to the nearest,
    // 101. Rounding halves up would give 101 for the first width.
    for (const auto& [width, pixels] : {std::pair{100.0, 100}, {101.0, 102}, {100.2, 101}}) {
        TCaCadImage image;
        ASSERT_TRUE(image.LoadFromFile(Write("w.dxf", Box(width, 10))));
        EXPECT_EQ(image.GetWidth(), pixels) << width;
        EXPECT_EQ(image.GetHeight(), 10);
    }
}

TEST_F(CadImage, TurnsAddUpAndSetRotationTakesQuarterTurnsOnly)
{
    TCaCadImage image;
    image.LoadFromFile(Write("r.dxf", Box(100, 50)));
    image.SetRotation(45);
    EXPECT_EQ(image.GetRotation(), 0);
    EXPECT_EQ(image.GetWidth(), 100);
    image.RotateClockwise();
    image.RotateClockwise();
    EXPECT_EQ(image.GetRotation(), 180);
    EXPECT_EQ(image.GetCadGraphic().GetRotation(), 180);  // 270 + 270 in the drawing's frame
    // A counterclockwise turn adds 90 and a clockwise one 270, modulo 360: 180 + 90 = 270 here,
    // then 270 + 270 = 540, which is 180 again.
    image.RotateCounterClockwise();
    EXPECT_EQ(image.GetRotation(), 270);
    image.RotateClockwise();
    image.Rotate180();
    image.Rotate180();
    EXPECT_EQ(image.GetRotation(), 180);
    EXPECT_EQ(image.GetWidth(), 100);

    TCaCadImage stored;
    stored.LoadFromFile(Write("s.dxf", Box(100, 50)));
    stored.SetRotation(270);
    EXPECT_EQ(stored.GetRotation(), 270);
    // A quarter turn swaps the sides, so 100 by 50 becomes 50 by 100; the half turn above left the
    // width at 100.
    EXPECT_EQ(stored.GetWidth(), 50);
    EXPECT_EQ(stored.GetHeight(), 100);
    EXPECT_DOUBLE_EQ(stored.GetCadGraphic().GetWidth(), 50);
}

TEST_F(CadImage, DwgDrawingsAreRefusedWithAMessage)
{
    TCaCadImage image;
    try {
        image.LoadFromFile(Write("plan.dwg", "AC1018"));
        FAIL();
    } catch (const kvld::Exception& e) {
        EXPECT_STREQ(e.what(), kvld::cad::kDwgNotSupported);
    }
    EXPECT_FALSE(image.IsLoaded());
}

TEST_F(CadImage, SnappingNeedsTheDrawingShown)
{
    TCaCadImage image;
    image.LoadFromFile(Write("snap.dxf", Box(100, 50)));
    double tolerance = 5;
    std::string kind;
    kvld::cad::TCadPoint point;
    // The point lies within reach, but with the second argument false nothing is snapped. The call
    // below differs in that argument alone.
    EXPECT_FALSE(image.SnapToImage(tolerance, false, true, kind, point, 1, 49));
    ASSERT_TRUE(image.SnapToImage(tolerance, true, true, kind, point, 1, 49));
    EXPECT_EQ(kind, "TCaSnapDrawingCad");
    EXPECT_EQ(point, (kvld::cad::TCadPoint{0, 50}));
    // The tolerance goes in as the reach, 5, and comes out as the distance found: from (1, 49) to
    // (0, 50) is the root of 1 + 1.
    EXPECT_NEAR(tolerance, std::sqrt(2.0), 1e-12);
}

TEST_F(CadImage, MementoIsValidUnderItsOwnColourSwitchesOnly)
{
    TCaCadImage image;
    image.LoadFromFile(Write("m.dxf", Box(100, 50)));
    image.ApplyDrawSettings(true, false);
    image.RotateCounterClockwise();
    const TCaCadImageMemenTo memento = image.CreateMemento();
    EXPECT_TRUE(memento.IsValid(true, false));
    EXPECT_FALSE(memento.IsValid(false, false));
    EXPECT_FALSE(memento.IsValid(true, true));
    TCaCadImage other;
    other.LoadFromFile(Write("m.dxf", Box(100, 50)));
    memento.RestoreState(other);
    EXPECT_EQ(other.GetRotation(), 90);
    EXPECT_EQ(other.GetWidth(), 50);
    EXPECT_DOUBLE_EQ(other.GetCadGraphic().GetWidth(), 50);
}

TEST_F(CadImage, CropWritesTheFittedPart)
{
    TCaCadImage image;
    image.LoadFromFile(Write("c.dxf", Box(100, 50)));
    const auto out = Folder.Path() / "part.png";
    // The factors are 20 / 50 = 0.4 and 40 / 50 = 0.8; the smaller gives 20 by 20, so the picture
    // does not fill the 40 asked for.
    image.Crop({0, 0, 50, 50}, out, 20, 40);
    TCaGdipImage picture;
    ASSERT_TRUE(picture.LoadFromFile(out));
    EXPECT_EQ(picture.GetWidth(), 20);  // fitted by the smaller factor, proportions kept
    EXPECT_EQ(picture.GetHeight(), 20);
    // Left equals right here, and a rectangle without width raises.
    EXPECT_THROW(image.Crop({10, 10, 10, 20}, out, 20, 20), kvld::Exception);
}
