/*
 * Exercises a picture class through files in a temporary folder and through bitmaps in memory.
 * Pictures are mostly built from a solid colour, changed or saved, then compared by size or by
 * single pixels. A refused read returns false, while a refused write or crop throws
 * kvld::Exception. A picture read under a pixel budget may be held in fewer pixels than it has,
 * yet it still reports its own size.
 */
#include "Platform/Graphics/unCaGdipImage.h"

#include "Platform/Core/kvldErrors.h"
#include "Platform/Graphics/kvldBitmap32.h"
#include "support/TempFolder.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>

namespace {

// Builds a one-colour picture from a bitmap, without a file.
TCaGdipImage Filled(int Width, int Height, kvld::TColor32 Color)
{
    kvld::TBitmap32 bitmap(Width, Height);
    bitmap.Clear(Color);
    TCaGdipImage image;
    image.LoadFromBitmap(bitmap);
    return image;
}

// Draws a 1 x 1 part into a one-pixel bitmap, so the colour read has passed through the class's
// own drawing.
kvld::TColor32 PixelOf(const TCaGdipImage& Image, int X, int Y)
{
    kvld::TBitmap32 one(1, 1);
    Image.DrawPartToBitmap(X, Y, one, 1, 1);
    return one.PixelS(0, 0);
}

TEST(GdipImage, InvertingKeepsTheAlphaAndFlipsTheColour)
{
    TCaGdipImage image = Filled(2, 2, 0xFFFF0000u);
    // Each colour byte becomes 255 minus itself: FF 00 00 turns into 00 FF FF, and the alpha stays
    // FF.
    image.Invert();
    EXPECT_EQ(PixelOf(image, 1, 1), 0xFF00FFFFu);
}

TEST(GdipImage, TheEncoderFollowsTheExtension)
{
    // Case does not matter, and a name without an extension falls back to bmp.
    const std::pair<const char*, const char*> cases[] = {
        {"a.jpg", "image/jpeg"},   {"a.JPG", "image/jpeg"},    {"a.thumbnail", "image/jpeg"},
        {"a.icon", "image/jpeg"},  {"a.picture", "image/jpeg"}, {"a.tif", "image/tiff"},
        {"a.PNG", "image/png"},    {"a.emf", "image/emf"},     {"a", "image/bmp"},
    };
    for (const auto& [name, mime] : cases)
        EXPECT_EQ(kvld::MimeTypeForFile(name), mime) << name;
}

TEST(GdipImage, TurningByAQuarterSwapsTheSizeOverWhite)
{
    TCaGdipImage image = Filled(100, 50, 0xFF0000FFu);
    image.RotateByAngle(M_PI / 2);
    EXPECT_EQ(image.GetWidth(), 50);
    EXPECT_EQ(image.GetHeight(), 100);
    EXPECT_EQ(PixelOf(image, 25, 50), 0xFF0000FFu);

    TCaGdipImage tilted = Filled(100, 50, 0xFF0000FFu);
    // A slanted picture does not cover the corners of its frame, and these come out white.
    tilted.RotateByAngle(M_PI / 4);
    EXPECT_EQ(PixelOf(tilted, 0, 0), 0xFFFFFFFFu) << "no source pixel lands in the corner";
}

TEST(GdipImage, APictureWrittenAndReadBackKeepsItsSize)
{
    kvld::test::TTempFolder folder;
    for (const char* name : {"p.jpg", "p.png", "p.bmp", "p"}) {
        TCaGdipImage image = Filled(64, 48, 0xFF00FF00u);
        image.SaveToFile(folder.Path() / name);
        TCaGdipImage read;
        ASSERT_TRUE(read.LoadFromFile(folder.Path() / name)) << name;
        // Only the sizes are compared; jpeg is lossy and need not return the exact colour.
        EXPECT_EQ(read.GetWidth(), 64);
        EXPECT_EQ(read.GetHeight(), 48);
    }
    TCaGdipImage none;
    // An unreadable file is reported by the result, not by an exception, and the object stays
    // without a picture.
    EXPECT_FALSE(none.LoadFromFile(folder.Write("bad.jpg", "not a picture")));
    EXPECT_FALSE(none.HasPicture());
}

TEST(GdipImage, AFailedWriteKeepsTheFormerFile)
{
    kvld::test::TTempFolder folder;
    const auto path = folder.Write("p.nosuchformat", "former");
    TCaGdipImage image = Filled(4, 4, 0xFF00FF00u);
    // FAIL ends the test if no exception comes. Otherwise the handler checks the message, and the
    // file is read afterwards to show that its old content survived.
    try {
        image.SaveToFile(path);
        FAIL() << "no encoder for the extension";
    } catch (const kvld::Exception& error) {
        EXPECT_STREQ(error.what(), "保存文件出错！");
    }
    std::ifstream file(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), "former");
}

TEST(GdipImage, ACropWritesThePartAtThePicturesResolution)
{
    kvld::test::TTempFolder folder;
    kvld::TBitmap32 bitmap(200, 120);
    bitmap.Clear(0xFF0000FFu);
    // FillRectS takes two corners but Crop takes a width and a height, so 50..150 by 50..100 here
    // is the crop of 100 x 50 below.
    bitmap.FillRectS(50, 50, 150, 100, 0xFFFF0000u);
    TCaGdipImage image;
    image.LoadFromBitmap(bitmap);
    image.Crop(50, 50, 100, 50, folder.Path() / "part.png");
    TCaGdipImage part;
    ASSERT_TRUE(part.LoadFromFile(folder.Path() / "part.png"));
    EXPECT_EQ(part.GetWidth(), 100);
    EXPECT_EQ(part.GetHeight(), 50);
    EXPECT_EQ(PixelOf(part, 0, 0), 0xFFFF0000u);
    // The last pixel is red too, so the part is neither shifted nor mixed with the blue around it.
    EXPECT_EQ(PixelOf(part, 99, 49), 0xFFFF0000u);
    EXPECT_EQ(part.GetDpiX(), image.GetDpiX());

    // A part without width and an object without a picture are both refused.
    EXPECT_THROW(image.Crop(0, 0, 0, 10, folder.Path() / "empty.png"), kvld::Exception);
    EXPECT_THROW(TCaGdipImage().Crop(0, 0, 1, 1, folder.Path() / "none.png"), kvld::Exception);

    TCaGdipImage::SaveGraphicToFile(folder.Path() / "whole.bmp", bitmap);
    TCaGdipImage whole;
    ASSERT_TRUE(whole.LoadFromFile(folder.Path() / "whole.bmp"));
    EXPECT_EQ(whole.GetWidth(), 200);
    EXPECT_EQ(PixelOf(whole, 0, 0), 0xFF0000FFu);
}

} // namespace

TEST(GdipImage, APictureIsReadWithinItsPixelBudget)
{
    kvld::test::TTempFolder folder;
    const auto small = folder.Path() / "small.png";
    kvld::TBitmap32 blue(100, 50);
    blue.Clear(0xFF0000FFu);
    TCaGdipImage::SaveGraphicToFile(small, blue);
    TCaGdipImage image;
    // A quarter of the pixels: each side halved, √(1250 / 5000). The picture
    // keeps its own size; drawing it fills that size.
    ASSERT_TRUE(image.LoadFromFile(small, 1250));
    EXPECT_EQ(image.GetWidth(), 100);
    EXPECT_EQ(image.GetHeight(), 50);
    EXPECT_DOUBLE_EQ(image.GetHeldRatio(), 0.5);
    kvld::TBitmap32 drawn(100, 50);
    // Green would remain wherever the drawing did not reach.
    drawn.Clear(0xFF00FF00u);
    image.DrawToBitmap(drawn);
    EXPECT_EQ(drawn.Image().pixel(99, 49), 0xFF0000FFu) << "drawn to its far corner";
    // The reduced copy is never written over a picture; a piece of it comes
    // back at the size asked for.
    EXPECT_THROW(image.SaveToFile(folder.Path() / "reduced.png"), kvld::Exception);
    // The part is given in the picture's own pixels: 60 x 40 would not fit into the held copy of
    // 50 x 25.
    image.Crop(0, 0, 60, 40, folder.Path() / "piece.png");
    TCaGdipImage piece;
    ASSERT_TRUE(piece.LoadFromFile(folder.Path() / "piece.png"));
    EXPECT_EQ(piece.GetWidth(), 60);
    EXPECT_EQ(piece.GetHeight(), 40);
    // 5000 is exactly 100 x 50, so a budget equal to the pixel count needs no reduction.
    ASSERT_TRUE(image.LoadFromFile(small, 5000));
    EXPECT_EQ(image.GetWidth(), 100);
    EXPECT_DOUBLE_EQ(image.GetHeldRatio(), 1);
    // No picture at all is refused.
    std::ofstream(folder.Path() / "broken.png") << "no picture";
    EXPECT_FALSE(image.LoadFromFile(folder.Path() / "broken.png", 5000));

    // 36 million pixels of 4 bytes: more than Qt's own allocation limit
    // (128 MB), within the default budget.
    const auto large = folder.Path() / "large.png";
    // 6000 x 6000 x 4 is 144,000,000 bytes, against 134,217,728 for 128 MB.
    TCaGdipImage::SaveGraphicToFile(large, kvld::TBitmap32(6000, 6000));
    ASSERT_TRUE(image.LoadFromFile(large, kDefaultPixelBudget));
    EXPECT_EQ(image.GetHeight(), 6000);
}
