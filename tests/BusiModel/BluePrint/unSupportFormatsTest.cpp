#include "BusiModel/BluePrint/unSupportFormats.h"

#include "BusiModel/BluePrint/unCaBaseImage.h"
#include "Platform/Graphics/kvldBitmap32.h"

#include <gtest/gtest.h>

namespace {

TEST(SupportFormats, TheImageClassFollowsTheExtensionInAnyCase)
{
    const TSupportFormatsList& formats = GetSupportFormatsList();
    const kvld::TClassInfo* jpeg = &TCaJpegImage::StaticClassInfo();
    const std::pair<const char*, const kvld::TClassInfo*> cases[] = {
        {"jpg", jpeg}, {".JPG", jpeg}, {"Jpeg", jpeg}, {"png", jpeg},
        {"bmp", &TCaBmpImage::StaticClassInfo()}, {".dwg", &TCaCadImage::StaticClassInfo()},
        {"gif", nullptr}, {"", nullptr}, {".", nullptr},
    };
    for (const auto& [extension, imageClass] : cases)
        EXPECT_EQ(formats.FindImageClass(extension), imageClass) << extension;

    EXPECT_TRUE(formats.IsCadFile("一层.DXF"));
    EXPECT_FALSE(formats.IsCadFile("dxf"));
    EXPECT_FALSE(formats.IsCadFile("a.png"));
    EXPECT_TRUE(formats.IsSupportedFile("a.Png"));
    EXPECT_FALSE(formats.IsSupportedFile("png"));
}

TEST(SupportFormats, TheFilterListsTheFormatsNewestFirst)
{
    const TSupportFormatsList& formats = GetSupportFormatsList();
    std::string masks;
    EXPECT_EQ(formats.BuildFilter(TCaBaseImage::StaticClassInfo(), false, masks),
              "All (*.bmp;*.png;*.jpg;*.jpeg;*.dxf;*.dwg)|*.bmp;*.png;*.jpg;*.jpeg;*.dxf;*.dwg|"
              "Bitmaps (*.bmp)|*.bmp|PNG Images (*.png)|*.png|JPEG Images (*.jpg)|*.jpg|"
              "JPEG Images (*.jpeg)|*.jpeg|CAD Images (*.dxf)|*.dxf|CAD Images (*.dwg)|*.dwg");
    formats.BuildFilter(TCaBaseImage::StaticClassInfo(), true, masks);
    EXPECT_EQ(masks, "*.bmp;*.png;*.jpg;*.jpeg");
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
    EXPECT_EQ(out.PixelS(2, 1), 0xFF00FFFFu);
    EXPECT_EQ(image.GetWidth(), 3);
}

} // namespace
