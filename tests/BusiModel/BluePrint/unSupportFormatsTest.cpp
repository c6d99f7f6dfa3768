/*
 * Checks the table that maps file extensions to image classes, and the loading, drawing and saving
 * built on it. The extension picks the class, and that class then reads or writes the picture, so
 * helpers such as LoadBitmapFromFile and SaveBitmapToFile need no format argument. Raster images
 * and CAD drawings share the base class TCaBaseImage but answer several calls differently, which
 * the later tests pin down. Files go into a temporary folder made by each test that needs one.
 */
#include "BusiModel/BluePrint/unSupportFormats.h"

#include "BusiModel/BluePrint/unCaBaseImage.h"
#include "BusiModel/BluePrint/unCaCadImage.h"
#include "BusiModel/Cad/kvldCadDocument.h"
#include "Platform/Graphics/kvldBitmap32.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

// A one-colour picture written to the file; false when writing fails.
bool WritePicture(const std::filesystem::path& FileName, int Width, int Height, kvld::TColor32 Colour)
{
    kvld::TBitmap32 bitmap(Width, Height);
    bitmap.Clear(Colour);
    return kvld::SaveBitmapToFile(bitmap, FileName);
}

TEST(SupportFormats, TheImageClassFollowsTheExtensionInAnyCase)
{
    const TSupportFormatsList& formats = GetSupportFormatsList();
    const kvld::TClassInfo* jpeg = &TCaJpegImage::StaticClassInfo();
    // The leading dot is optional and case does not matter. png shares the class of jpg, so the
    // class alone does not tell which format a file has.
    const std::pair<const char*, const kvld::TClassInfo*> cases[] = {
        {"jpg", jpeg}, {".JPG", jpeg}, {"Jpeg", jpeg}, {"png", jpeg},
        {"bmp", &TCaBmpImage::StaticClassInfo()}, {".dwg", &TCaCadImage::StaticClassInfo()},
        {"gif", nullptr}, {"", nullptr}, {".", nullptr},
    };
    for (const auto& [extension, imageClass] : cases)
        EXPECT_EQ(formats.FindImageClass(extension), imageClass) << extension;

    EXPECT_TRUE(formats.IsCadFile("一层.DXF"));
    // These queries take a file name, unlike FindImageClass, which takes an extension. A bare
    // "dxf" is therefore a name without an extension.
    EXPECT_FALSE(formats.IsCadFile("dxf"));
    EXPECT_FALSE(formats.IsCadFile("a.png"));
    EXPECT_TRUE(formats.IsSupportedFile("a.Png"));
    EXPECT_FALSE(formats.IsSupportedFile("png"));
}

TEST(SupportFormats, TheFilterListsTheFormatsNewestFirst)
{
    const TSupportFormatsList& formats = GetSupportFormatsList();
    std::string masks;
    // The result is a chain of description and mask pairs divided by bars, opened by an entry that
    // joins every mask. Each extension has its own entry, so jpg and jpeg appear separately.
    EXPECT_EQ(formats.BuildFilter(TCaBaseImage::StaticClassInfo(), false, masks),
              "All (*.bmp;*.png;*.jpg;*.jpeg;*.dxf;*.dwg)|*.bmp;*.png;*.jpg;*.jpeg;*.dxf;*.dwg|"
              "Bitmaps (*.bmp)|*.bmp|PNG Images (*.png)|*.png|JPEG Images (*.jpg)|*.jpg|"
              "JPEG Images (*.jpeg)|*.jpeg|CAD Images (*.dxf)|*.dxf|CAD Images (*.dwg)|*.dwg");
    // The flag leaves out the CAD formats. Only the joined masks are checked here, which come back
    // through the last argument.
    formats.BuildFilter(TCaBaseImage::StaticClassInfo(), true, masks);
    EXPECT_EQ(masks, "*.bmp;*.png;*.jpg;*.jpeg");
    // With a single matching format the joined "All" entry is left out, as it would repeat the
    // only one.
    EXPECT_EQ(formats.BuildFilter(TCaBmpImage::StaticClassInfo(), false, masks), "Bitmaps (*.bmp)|*.bmp");
}

TEST(SupportFormats, ARasterImageInvertsItsPicture)
{
    kvld::TBitmap32 red(3, 2);
    red.Clear(0xFFFF0000u);
    TCaJpegImage image;
    image.GetPicture().LoadFromBitmap(red);
    image.Invert();
    kvld::TBitmap32 out(3, 2);
    image.GetPicture().DrawToBitmap(out);
    // Inverting flips the colour channels and keeps alpha: opaque red FF,FF,00,00 becomes
    // FF,00,FF,FF. (2, 1) is the last pixel of the 3 by 2 picture.
    EXPECT_EQ(out.PixelS(2, 1), 0xFF00FFFFu);
    EXPECT_EQ(image.GetWidth(), 3);
}

TEST(SupportFormats, ABitmapWrittenAndReadBackThroughItsExtension)
{
    kvld::test::TTempFolder folder;
    kvld::TBitmap32 bitmap(40, 30);
    bitmap.Clear(0xFF00FF00u);
    ASSERT_TRUE(kvld::SaveBitmapToFile(bitmap, folder.Path() / "a.png"));
    ASSERT_TRUE(kvld::SaveBitmapToFile(bitmap, folder.Path() / "a.png")) << "an existing file is replaced";

    // An empty bitmap takes the size of the picture, here 40 by 30, unlike the sized one further
    // down.
    kvld::TBitmap32 taken;
    ASSERT_TRUE(kvld::LoadBitmapFromFile(taken, folder.Path() / "a.png"));
    EXPECT_EQ(taken.Width(), 40);
    EXPECT_EQ(taken.Height(), 30);
    EXPECT_EQ(taken.PixelS(39, 29), 0xFF00FF00u);

    // A bitmap with a size keeps it and shows the picture's part of that size.
    kvld::TBitmap32 sized(80, 10);
    sized.Clear(0xFFFFFFFFu);
    ASSERT_TRUE(kvld::LoadBitmapFromFile(sized, folder.Path() / "a.png"));
    EXPECT_EQ(sized.Width(), 80);
    EXPECT_EQ(sized.PixelS(0, 0), 0xFF00FF00u);

    // Content that cannot be read and a missing file are reported by false. An extension outside
    // the table, or none at all, raises EInvalidGraphic instead, so callers have to handle both
    // ways of failing.
    EXPECT_FALSE(kvld::LoadBitmapFromFile(taken, folder.Write("bad.jpg", "not a picture")));
    EXPECT_FALSE(kvld::LoadBitmapFromFile(taken, folder.Path() / "missing.png"));
    EXPECT_FALSE(kvld::LoadBitmapFromFile(taken, folder.Write("plan.dxf", "0\nEOF\n"))) << "no CAD reader here";
    try {
        kvld::SaveBitmapToFile(bitmap, folder.Path() / "a.gif");
        FAIL() << "gif is no supported format";
    } catch (const EInvalidGraphic& error) {
        EXPECT_STREQ(error.what(), "不支持的文件扩展名！(.gif)");
    }
    EXPECT_THROW(kvld::LoadBitmapFromFile(taken, folder.Path() / "a"), EInvalidGraphic);
}

TEST(SupportFormats, ThroughTheImageClassAPictureStretchesAndACadDrawingKeepsItsOwnState)
{
    kvld::test::TTempFolder folder;
    ASSERT_TRUE(WritePicture(folder.Path() / "a.png", 4, 2, 0xFF00FF00u));
    TCaJpegImage picture;
    ASSERT_TRUE(picture.LoadFromFile(folder.Path() / "a.png"));
    TCaCadImage cad;
    std::string kind;
    kvld::cad::TCadPoint point{};
    // The casts give both list elements one type; without them the type of the braced list could
    // not be deduced.
    for (TCaBaseImage* image : {static_cast<TCaBaseImage*>(&picture), static_cast<TCaBaseImage*>(&cad)}) {
        kvld::TBitmap32 target(10, 6);
        target.Clear(0xFFFFFFFFu);
        // The 4 by 2 picture is stretched over 10 by 6, so even the far corner (9, 5) turns green.
        // The CAD image leaves the white background as it was.
        image->DrawToBitmap(target);
        // The picture covers the whole bitmap; a CAD drawing draws only into views.
        EXPECT_EQ(target.PixelS(9, 5), image == &cad ? 0xFFFFFFFFu : 0xFF00FF00u);
        // Only the CAD image remembers the pending state; a raster image ignores the call and goes
        // on answering false.
        image->SetDrawPending(true);
        EXPECT_EQ(image->GetDrawPending(), image == &cad);
        double tolerance = 100;
        // Neither image offers a point to snap to: one is a raster picture, and the other has had
        // no drawing loaded.
        EXPECT_FALSE(image->SnapToImage(tolerance, true, true, kind, point, 0, 0));
    }
}

TEST(SupportFormats, APictureAtHalfZoomFillsHalfTheViewOnTheBackdropColour)
{
    kvld::test::TTempFolder folder;
    ASSERT_TRUE(WritePicture(folder.Path() / "a.bmp", 40, 20, 0xFF00FF00u));
    TCaBmpImage picture;
    ASSERT_TRUE(picture.LoadFromFile(folder.Path() / "a.bmp"));
    kvld::TBitmap32 view(40, 20);
    view.Clear(0xFFFFFFFFu);
    // At zoom 0.5 the 40 by 20 picture covers 20 by 10 pixels, that is 0..19 by 0..9. (19, 9) is
    // its last pixel, while (21, 9) and (19, 11) lie outside and must show the backdrop instead of
    // the white set before.
    picture.DrawView(view, 0.5, 0, 0);
    EXPECT_EQ(view.PixelS(0, 0), 0xFF00FF00u);
    EXPECT_EQ(view.PixelS(19, 9), 0xFF00FF00u);
    EXPECT_EQ(view.PixelS(21, 9), 0xFF9E958Bu);
    EXPECT_EQ(view.PixelS(19, 11), 0xFF9E958Bu);
}

TEST(SupportFormats, APictureHeldInBytesIsReadScaledAndWrittenInAnotherFormat)
{
    kvld::test::TTempFolder folder;
    kvld::TBitmap32 bitmap(64, 48);
    bitmap.Clear(0xFF0000FFu);
    ASSERT_TRUE(kvld::SaveBitmapToFile(bitmap, folder.Path() / "a.png"));
    // Binary mode matters: where text mode translates line ends, it would damage the PNG data.
    std::ifstream in(folder.Path() / "a.png", std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};

    TCaJpegImage image;
    ASSERT_TRUE(image.LoadFromStream(bytes));
    EXPECT_EQ(image.GetWidth(), 64);
    EXPECT_FALSE(image.LoadFromStream("not a picture"));
    // The picture is loaded again after the failed read, so the scaling below does not depend on
    // what the failure left behind.
    ASSERT_TRUE(image.LoadFromStream(bytes));
    kvld::TBitmap32 scaled;
    image.DrawToBitmapScaled(scaled, 1.0 / 3); // 21.33 x 16: the fractions dropped
    EXPECT_EQ(scaled.Width(), 21);
    EXPECT_EQ(scaled.Height(), 16);
    EXPECT_EQ(scaled.PixelS(20, 15), 0xFF0000FFu);

    // The bytes are PNG data and the name asks for bmp, so the picture is decoded and written anew
    // in the format of the extension.
    ASSERT_TRUE(kvld::SaveStreamToFile(bytes, folder.Path() / "b.bmp"));
    kvld::TBitmap32 taken;
    ASSERT_TRUE(kvld::LoadBitmapFromFile(taken, folder.Path() / "b.bmp"));
    EXPECT_EQ(taken.Width(), 64);
    EXPECT_EQ(taken.PixelS(63, 47), 0xFF0000FFu);
    EXPECT_FALSE(kvld::SaveStreamToFile("not a picture", folder.Path() / "c.bmp"));
    // A bitmap reads no bytes: the one loaded from its file stays.
    TCaBmpImage bmp;
    ASSERT_TRUE(bmp.LoadFromFile(folder.Path() / "b.bmp"));
    EXPECT_FALSE(bmp.LoadFromStream(bytes));
    EXPECT_EQ(bmp.GetWidth(), 64);
    EXPECT_EQ(bmp.GetHeight(), 48);
    // A CAD drawing cannot write a raster stream.
    EXPECT_FALSE(kvld::SaveStreamToFile(bytes, folder.Path() / "c.dxf"));
    TCaCadImage cad;
    EXPECT_FALSE(cad.LoadFromStream(bytes));
    // The helper above reports a CAD target by returning false, but the image's own method throws.
    // The catch is written out because the message is compared too.
    try {
        cad.SaveStreamToFile(folder.Path() / "c.dxf", bytes);
        FAIL() << "a CAD drawing writes no stream";
    } catch (const kvld::Exception& error) {
        EXPECT_STREQ(error.what(), "方法未实现！");
    }
}

} // namespace
