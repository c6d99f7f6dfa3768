#include "BusiModel/Render/unCaCustomBackgroundImageProxy.h"

#include "BusiModel/BluePrint/unCaCustomBackgroundImage.h"
#include "BusiModel/BluePrint/unSupportFormats.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "Platform/Graphics/kvldBitmap32.h"
#include "Platform/Graphics/kvldCanvas32.h"
#include "support/SuiteContext.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

struct BackgroundProxy : ::testing::Test {
    kvld::test::TTempFolder Folder;
    kvld::test::TFreshAppContext Context;
    std::unique_ptr<TCaCustomBackgroundImage> Background = kvld::MakeUnrecorded<TCaCustomBackgroundImage>();
    TCaCustomBackgroundImageProxy Proxy;

    std::filesystem::path Picture(int Width, int Height)
    {
        const std::filesystem::path path = Folder.Path() / "sheet.png";
        kvld::TBitmap32 bitmap(Width, Height);
        bitmap.Clear(0xFF336699);
        EXPECT_TRUE(kvld::SaveBitmapToFile(bitmap, path));
        return path;
    }
};

} // namespace

TEST_F(BackgroundProxy, ThePictureIsPlacedWithItsBottomAtTheCornerAndDrawnThroughTheEditorsTransform)
{
    Proxy.SetBackground(Background.get());
    Proxy.LoadBackground(Picture(100, 50), "G", 1000, 1000, 2, 2);
    EXPECT_EQ(Proxy.GetMarginX(), 0) << "no margins around a background";
    EXPECT_EQ(Proxy.GetImageHeight(), 50);
    EXPECT_TRUE(Background->HasPicture());
    EXPECT_EQ(Background->GetGuid(), "G");
    EXPECT_EQ(Background->X, 0);
    EXPECT_EQ(Background->Y, 1000 - 2 * 50);
    EXPECT_EQ(Background->GetScale(), 2);

    // Editor at zoom 0.5, margin 10, no scroll, shapes at scale 1: the
    // background's place (0, 900) shows at (5, 455), the picture twice its size
    // at half the zoom.
    kvld::TViewTransform editor;
    editor.OriginX = 10;
    editor.OriginY = 10;
    editor.Scale = 0.5;
    kvld::TBitmap32 view(200, 600);
    view.Clear(0xFFFFFFFF);
    Proxy.DrawBackgroundAt(view, editor);
    EXPECT_EQ(view.PixelS(5, 455), 0xFF336699u);
    EXPECT_EQ(view.PixelS(104, 504), 0xFF336699u);
    // Around it the raster picture's backdrop colour.
    EXPECT_NE(view.PixelS(4, 455), 0xFF336699u);
    EXPECT_NE(view.PixelS(105, 455), 0xFF336699u);
    EXPECT_NE(view.PixelS(5, 505), 0xFF336699u);
    EXPECT_NE(view.PixelS(5, 454), 0xFF336699u);
}

TEST_F(BackgroundProxy, WithoutABackgroundObjectNothingIsLoadedOrDrawn)
{
    Proxy.LoadBackground(Picture(10, 10), "G", 0, 0, 1, 1);
    EXPECT_EQ(Proxy.GetImage(), nullptr);
    kvld::TBitmap32 view(20, 20);
    view.Clear(0xFFFFFFFF);
    Proxy.DrawBackgroundAt(view, {});
    EXPECT_EQ(view.PixelS(1, 1), 0xFFFFFFFFu);
}
