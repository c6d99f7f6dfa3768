/*
 * Checks the view side of the base image proxy: zoom, offsets, margins, conversion between screen
 * and image, painting and the limits on raster size. The fixture's Load writes a one-coloured PNG,
 * opens it and sets a view size, after which a test moves the view and reads back the numbers or
 * pixels. Offsets are kept in image units and measured on a canvas that is wider than the image by
 * a margin on each side, so most expected values follow from view size divided by zoom.
 */
#include "BusiModel/Render/unCaBaseImageProxy.h"

#include "BusiModel/BluePrint/unSupportFormats.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Render/unCaBaseImageLoad.h"
#include "BusiModel/Render/unCaDrawSetting.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Graphics/kvldBitmap32.h"
#include "support/SuiteContext.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace fs = std::filesystem;

namespace {

struct ProxyView : ::testing::Test {
    kvld::test::TTempFolder Folder;
    kvld::test::TFreshAppContext Context;
    TCaBaseImageProxy Proxy;

    // A loaded raster picture with its margins, shown in a view of that size.
    void Load(int Width, int Height, int ViewWidth, int ViewHeight)
    {
        const fs::path path = Folder.Path() / "p.png";
        kvld::TBitmap32 bitmap(Width, Height);
        bitmap.Clear(0xFF336699);
        // A fatal assertion in this void helper leaves only the helper; the calling test goes on
        // with whatever state the proxy has then.
        ASSERT_TRUE(kvld::SaveBitmapToFile(bitmap, path));
        ASSERT_TRUE(Proxy.LoadFromFile(path));
        // The margins come from the loaded size, so this has to follow LoadFromFile; the tests'
        // offsets are reckoned with them.
        Proxy.TakeLoadedSize();
        Proxy.SetShown(true);
        Proxy.SetViewWidth(ViewWidth);
        Proxy.SetViewHeight(ViewHeight);
    }
};

} // namespace

TEST_F(ProxyView, SetScaleReportsOnlyAChangeAndKeepsTheOffsets)
{
    Load(1000, 600, 800, 600);
    Proxy.SetOffsets(-10, -20);
    int reports = 0;
    Proxy.OnScaleChanged = [&](TCaBaseImageProxy&) { ++reports; };
    // The zoom is already 1 after a load, so this call changes nothing and must stay silent.
    Proxy.SetScale(1.0);
    EXPECT_EQ(reports, 0);
    Proxy.SetScale(2.0);
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(Proxy.GetZoom(), 2.0);
    EXPECT_EQ(Proxy.GetOffsetX(), -10);
    EXPECT_EQ(Proxy.GetOffsetY(), -20);
}

TEST_F(ProxyView, SetOffsetKeepsTheCanvasOverTheViewOrCentredInIt)
{
    Load(1000, 600, 800, 600);
    ASSERT_EQ(Proxy.GetMarginX(), 500);
    struct Case {
        double Zoom;
        float X;
        double OffsetX;
    };
    // Canvas 2000 image units; at zoom 0.25 the view spans 3200 of them.
    for (const Case& c : {Case{1, 100, 0}, Case{1, -5000, -1200}, Case{1, -300, -300}, Case{0.25, -5000, 600},
                          Case{0.25, 100, 600}}) {
        // The zoom is set before the counter is attached, so a report caused by the zoom itself
        // would not be counted.
        Proxy.SetZoom(c.Zoom);
        int reports = 0;
        Proxy.OnOffsetChanged = [&](TCaBaseImageProxy&) { ++reports; };
        // The result is held between view minus canvas and 0. At zoom 1 that is 800 - 2000 =
        // -1200, so -5000 becomes -1200 and 100 becomes 0. At zoom 0.25 the canvas is narrower
        // than the view and is centred: (3200 - 2000) / 2 = 600, whatever is asked for.
        Proxy.SetOffset(c.X, 0);
        EXPECT_EQ(Proxy.GetOffsetX(), c.OffsetX) << c.Zoom << " " << c.X;
        // One report per call, even for the last case, which gives the same offset of 600 at the
        // same zoom as the one before it.
        EXPECT_EQ(reports, 1);
    }
}

TEST_F(ProxyView, ScrollByMovesTheViewWithTheMouseWithinTheCanvas)
{
    Load(1000, 600, 800, 600);
    Proxy.SetZoom(2);
    Proxy.ScrollBy(100, 40); // dragged left and up: the image moves left and up
    // The distance is in screen pixels and is divided by the zoom: 100 / 2 = 50 and 40 / 2 = 20
    // image units. The view offset below is the same shift in screen pixels again, -50 * 2.
    EXPECT_EQ(Proxy.GetOffsetX(), -50);
    EXPECT_EQ(Proxy.GetOffsetY(), -20);
    EXPECT_EQ(Proxy.GetViewOffsetX(), -100);
    // This would move the offset from -50 by 250 to 200, past the largest allowed value of 0.
    Proxy.ScrollBy(-500, 0);
    EXPECT_EQ(Proxy.GetOffsetX(), 0) << "clamped at the canvas's left edge";
}

TEST_F(ProxyView, ScreenAndImageConvertBothWaysThroughZoomOffsetAndMargin)
{
    EXPECT_EQ(Proxy.ImageToScreenX(2.5), 2) << "halves to even";
    EXPECT_EQ(Proxy.ImageToScreenX(3.5), 4);
    Load(1000, 600, 800, 600);
    // At zoom 0.5 a view 600 high would span 1200 units, exactly the canvas height, and leave no
    // vertical room. At 400 it spans 800, so the offset of -120 is allowed.
    Proxy.SetViewHeight(400);
    Proxy.SetZoom(0.5);
    // SetOffset takes screen pixels and stores image units: -100 / 0.5 = -200 and -60 / 0.5 =
    // -120.
    Proxy.SetOffset(-100, -60);
    ASSERT_EQ(Proxy.GetOffsetX(), -200);
    ASSERT_EQ(Proxy.GetOffsetY(), -120);
    // The scroll is the negated offset less the margin, both at zoom: 200 * 0.5 - 500 * 0.5 =
    // -150. The vertical margin is 300, which gives 60 - 150 = -90.
    EXPECT_EQ(Proxy.GetScrollX(), 100 - 250);
    EXPECT_EQ(Proxy.GetScrollY(), 60 - 150);
    for (int s : {0, 1, 37, 799})
        EXPECT_EQ(Proxy.ImageToScreenX(Proxy.ScreenToImageX(s)), s) << s;
    EXPECT_EQ(Proxy.ScreenToImageX(150), 0) << "the image's origin lies at minus the scroll";
    EXPECT_EQ(Proxy.ImageToScreenY(0), 90);
    EXPECT_EQ(Proxy.GetCanvasWidth(), 2000);
    EXPECT_EQ(Proxy.GetCanvasHeight(), 1200);
}

TEST_F(ProxyView, MaxScaleIsTheStoredOneWithoutAPictureAndForRasterPictures)
{
    EXPECT_EQ(Proxy.GetMaxScale(), 16);
    Load(100, 100, 100, 100);
    EXPECT_FALSE(Proxy.IsCadImage());
    EXPECT_EQ(Proxy.GetMaxScale(), 16);
    EXPECT_EQ(Proxy.GetUnitFactor(), 1);
    Proxy.SetZoom(3);
    EXPECT_EQ(Proxy.GetDisplayScale(), 3);
}

TEST_F(ProxyView, PaintDrawsTheBackdropOnlyWhenShownAndLoaded)
{
    kvld::TBitmap32 view(50, 50);
    view.Clear(0xFFFFFFFF);
    Proxy.SetShown(true);
    Proxy.Paint(view);
    EXPECT_EQ(view.PixelS(10, 10), 0xFFFFFFFFu) << "nothing before a load";

    Load(40, 40, 50, 50);
    // Load switches showing on, so hiding has to come after it.
    Proxy.SetShown(false);
    Proxy.Paint(view);
    EXPECT_EQ(view.PixelS(10, 10), 0xFFFFFFFFu) << "nothing while hidden";

    Proxy.SetShown(true);
    // The margin of a 40 pixel image is 20, so an offset of -20 cancels it and pixel (10, 10)
    // falls inside the image.
    Proxy.SetOffsets(-20, -20); // the image's corner at the view's corner
    Proxy.Paint(view);
    EXPECT_EQ(view.PixelS(10, 10), 0xFF336699u);
}

TEST_F(ProxyView, DrawThumbnailDrawsTheWholePictureAtTheThumbnailZoom)
{
    Load(400, 200, 100, 100);
    kvld::TBitmap32 thumb(40, 20);
    thumb.Clear(0xFFFFFFFF);
    Proxy.DrawThumbnail(thumb, 0.1, 0, 0);
    // At 0.1 the 400 x 200 picture fills the 40 x 20 bitmap exactly, so a coloured last pixel
    // shows that neither the margins nor the view's own position enter a thumbnail.
    EXPECT_EQ(thumb.PixelS(39, 19), 0xFF336699u);
    Proxy.Close();
    EXPECT_FALSE(Proxy.GetShown()) << "a closed proxy shows nothing";
    EXPECT_EQ(Proxy.GetMaxScale(), 16) << "its limits stay";
    thumb.Clear(0xFFFFFFFF);
    Proxy.DrawThumbnail(thumb, 0.1, 0, 0);
    EXPECT_EQ(thumb.PixelS(5, 5), 0xFFFFFFFFu) << "no picture, nothing drawn";
}

TEST_F(ProxyView, AScannedA1SheetAt300DpiOpens)
{
    // 841 x 594 mm at 300 dpi: 69.7 million pixels, twice what Qt's own
    // allocation limit lets a reader make.
    Load(9933, 7016, 800, 600);
    ASSERT_NE(Proxy.GetImage(), nullptr);
    EXPECT_EQ(Proxy.GetImage()->GetWidth(), 9933);
    EXPECT_EQ(Proxy.GetImage()->GetHeight(), 7016);
    kvld::TBitmap32 thumb(40, 20);
    thumb.Clear(0xFFFFFFFF);
    // At 0.004 the sheet is about 39 x 28 pixels, so the pixel checked below lies well inside it.
    Proxy.DrawThumbnail(thumb, 0.004, 0, 0);
    EXPECT_EQ(thumb.PixelS(20, 10), 0xFF336699u);
}

TEST_F(ProxyView, APictureBeyondTheRasterBudgetOpensReducedAndNoPictureIsRefused)
{
    // The budget follows the drawing settings' memory share: 80 gives 100 M pixels.
    EXPECT_EQ(kvld::RasterPixelBudget(), 104857600);
    Load(40, 30, 800, 600);
    // Kept to compare addresses after the failed load: the new file has to prove readable before
    // the shown image is replaced.
    TCaBaseImage* shown = Proxy.GetImage();
    // A file that is no picture: refused, the shown picture stays.
    const fs::path broken = Folder.Path() / "broken.png";
    std::ofstream(broken) << "no picture";
    try {
        Proxy.LoadFromFile(broken);
        ADD_FAILURE() << "no picture was opened";
    } catch (const kvld::Exception& e) {
        EXPECT_STREQ(e.what(), "无法打开图纸!");
    }
    EXPECT_EQ(Proxy.GetImage(), shown);
    EXPECT_EQ(Proxy.GetImage()->GetWidth(), 40);
    // Beyond a budget of 1310720 pixels (a share of 1) a picture of 1600 x
    // 1000 opens as a reduced copy, measured in its own pixels.
    const fs::path larger = Folder.Path() / "larger.png";
    ASSERT_TRUE(kvld::SaveBitmapToFile(kvld::TBitmap32(1600, 1000), larger));
    TGraphicSetting& graphic = GetDrawSetting().GraphicsSetting;
    const std::int32_t share = graphic.ImageLoadMemoryPercent;
    // One share is worth 104857600 / 80 = 1310720 pixels; the picture has 1600000 and so goes over
    // it.
    graphic.ImageLoadMemoryPercent = 1;
    const bool opened = Proxy.LoadFromFile(larger);
    // Put back before the assertion, which would return from the test and leave the shared setting
    // at 1 for later tests.
    graphic.ImageLoadMemoryPercent = share;
    ASSERT_TRUE(opened);
    EXPECT_EQ(Proxy.GetImage()->GetWidth(), 1600);
    EXPECT_EQ(Proxy.GetImage()->GetHeight(), 1000);
}
