/*
 * Checks the cached rendering of CAD drawings: which zoom a cache is built for, when it still
 * covers a view, and how it is saved to files and restored. The loader asks its origin hold
 * whether the wanted view is covered and otherwise renders a new block around it, at the zoom
 * raised to a power of the step. View positions are given in screen pixels at the current zoom,
 * while cached rectangles are in image pixels. Each test loads a one-line drawing whose size sets
 * the image's extent.
 */
#include "BusiModel/Render/unCaCadLoad.h"

#include "BusiModel/BluePrint/unCaCadImage.h"
#include "BusiModel/Cad/CadTestSupport.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

using kvld::cad::test::TDxfWriter;

namespace {

struct CadLoad : ::testing::Test {
    kvld::test::TTempFolder Folder;
    // The loaders in the tests are given this object's address, so it has to outlive them; as a
    // fixture member it does.
    TCaCadImage Image;

    // A drawing Width x Height units with a diagonal line.
    void Load(double Width, double Height)
    {
        TDxfWriter w;
        w(0, "SECTION")(2, "ENTITIES");
        w.Line("0", 0, 0, Width, Height);
        w(0, "ENDSEC")(0, "EOF");
        const auto path = Folder.Path() / "plan.dxf";
        // The temporary stream is closed at the end of the statement, so the file is complete when
        // it is read on the next line.
        std::ofstream(path, std::ios::binary) << w.Text();
        Image.LoadFromFile(path);
    }
};

} // namespace

TEST_F(CadLoad, ZoomIsQuantizedInPowersOfTheStep)
{
    // The result is the next power strictly above the zoom: 1.0 gives 2 and 2.0 gives 4. A step of
    // 1 has no powers to choose from and leaves the zoom as it is.
    const TCadOriginHold hold(2.0);
    for (const auto& [zoom, quantized] :
         {std::pair{1.3, 2.0}, {1.0, 2.0}, {2.0, 4.0}, {2.5, 4.0}, {0.3, 0.5}, {0.2, 0.25}})
        EXPECT_DOUBLE_EQ(hold.QuantizeZoom(zoom), quantized) << zoom;
    EXPECT_DOUBLE_EQ(TCadOriginHold(1.0).QuantizeZoom(1.37), 1.37);
}

TEST_F(CadLoad, OneCacheServesTheZoomsOfItsStep)
{
    Load(3000, 3000);
    TCaCadLoad load(2.0);
    load.SetImage(&Image);
    kvld::TBitmap32 view(400, 300);
    load.DrawOriginLevel(view, 1.3, 500, 500);
    TCadOriginHold& hold = load.GetOriginHold();
    EXPECT_DOUBLE_EQ(hold.GetCachedZoom(), 2.0);
    const TCadRectF block = hold.GetCachedRect();
    // 2000 pixels at zoom 2: 1000 image pixels centred on the view.
    EXPECT_DOUBLE_EQ(block.Right - block.Left, 1000);
    // At 1.3 the view starts at 500 / 1.3, about 385, and is about 308 image pixels wide, so the
    // block of 1000 centred on it runs from about 38 to 1038.
    EXPECT_TRUE(hold.IsCovered(view, 1.3, 500, 500));
    EXPECT_TRUE(hold.IsCovered(view, 1.0, 400, 400));
    // This view would span 400 to 560 and lie within the block, but zoom 2.5 calls for a cache at
    // 4; enlarging the one at 2 is not accepted.
    EXPECT_FALSE(hold.IsCovered(view, 2.5, 1000, 1000));
    const kvld::TBitmap32 small(100, 100);  // 333 image pixels at zoom 0.3
    EXPECT_TRUE(hold.IsCovered(small, 0.3, 120, 120));  // shrunk from the q = 2 cache
    load.DrawOriginLevel(view, 2.5, 1000, 1000);
    EXPECT_DOUBLE_EQ(hold.GetCachedZoom(), 4.0);
}

TEST_F(CadLoad, StepOneRebuildsOnEveryZoom)
{
    Load(3000, 3000);
    TCaCadLoad load(1.0);
    load.SetImage(&Image);
    kvld::TBitmap32 view(400, 300);
    load.DrawOriginLevel(view, 1.0, 0, 0);
    // With a step of 1 a cache serves exactly the zoom it was made for, not even a slightly
    // smaller one; a small pan at the same zoom is still covered.
    EXPECT_FALSE(load.GetOriginHold().IsCovered(view, 0.9, 0, 0));
    EXPECT_TRUE(load.GetOriginHold().IsCovered(view, 1.0, 10, 10));
}

TEST_F(CadLoad, BlocksStayInsideTheDrawingAndHoldTheView)
{
    Load(3000, 1000);
    TCaCadLoad load(2.0);
    load.SetImage(&Image);
    kvld::TBitmap32 edge(200, 100);
    load.DrawOriginLevel(edge, 2.0, 2 * 2900, 0);  // q = 4: 500 image pixels wide
    TCadRectF block = load.GetOriginHold().GetCachedRect();
    EXPECT_DOUBLE_EQ(block.Right, 3000);
    // The view covers 2900 to 3000. Centred on it the block would reach from 2700 to 3200, so it
    // is moved back by 200 to end with the drawing, keeping its full width of 500.
    EXPECT_DOUBLE_EQ(block.Left, 2500);
    kvld::TBitmap32 wide(2600, 100);
    load.DrawOriginLevel(wide, 1.0, 0, 0);  // q = 2, a view of 1300 image pixels
    block = load.GetOriginHold().GetCachedRect();
    EXPECT_LE(block.Left, 0);
    EXPECT_GE(block.Right, 1300);
}

TEST_F(CadLoad, StaleCacheIsDrawnThenRebuilt)
{
    Load(3000, 3000);
    TCaCadLoad load(2.0);
    load.SetImage(&Image);
    kvld::TBitmap32 view(400, 300);
    load.DrawOriginLevel(view, 1.0, 0, 0);
    // Held by value, since the loader's own rectangle changes when the cache is rebuilt.
    const TCadRectF first = load.GetOriginHold().GetCachedRect();
    load.UseStaleCache = true;
    load.DrawOriginLevel(view, 1.0, 2500, 2500);
    // With the switch on, a view outside the block leaves the old cache in place and only marks it
    // as stale. The same call with the switch off then rebuilds it and clears the mark.
    EXPECT_TRUE(load.GetCacheStale());
    EXPECT_EQ(load.GetOriginHold().GetCachedRect(), first);
    load.UseStaleCache = false;
    load.DrawOriginLevel(view, 1.0, 2500, 2500);
    EXPECT_FALSE(load.GetCacheStale());
    EXPECT_NE(load.GetOriginHold().GetCachedRect(), first);
}

TEST_F(CadLoad, CacheFilesRoundTrip)
{
    Load(500, 500);
    TCaCadLoad load(2.0);
    load.SetImage(&Image);
    kvld::TBitmap32 view(100, 100);
    load.DrawOriginLevel(view, 1.0, 0, 0);
    // Both levels are drawn first, so that there is an origin and an overview cache to save.
    load.DrawOverviewLevel(view, 0.2, 0, 0);
    std::filesystem::path origin;
    {
        TCaCadLoadMemenTo memento;
        memento.SetFolder(Folder.Path());
        memento.SetBaseName("A");
        EXPECT_EQ(memento.GetOrigin().GetFileName(), Folder.Path() / "A_Org.jpg");
        EXPECT_EQ(memento.GetOverview().GetFileName(), Folder.Path() / "A_Ovw.jpg");
        // Having file names is not enough: the memento becomes valid only once a state has been
        // saved.
        EXPECT_FALSE(memento.IsValid());
        memento.SaveState(load);
        EXPECT_TRUE(memento.IsValid());
        TCaCadLoad restored(2.0);
        restored.SetImage(&Image);
        memento.RestoreState(restored);
        EXPECT_TRUE(restored.HasCache());
        EXPECT_EQ(restored.GetOriginHold().GetCachedRect(), load.GetOriginHold().GetCachedRect());
        // The cache goes through a JPEG file, which need not keep exact pixels, so the rectangle
        // and the width are compared and not the contents.
        EXPECT_EQ(restored.GetOriginHold().GetCache().Width(), load.GetOriginHold().GetCache().Width());
        // Copied out of the block because the memento is gone when the file is looked for.
        origin = memento.GetOrigin().GetFileName();
    }
    EXPECT_FALSE(std::filesystem::exists(origin));  // freed with its memento
}
