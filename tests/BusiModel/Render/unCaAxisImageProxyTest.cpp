// The axis-net editor's image proxy: CAD drawings shared with the plan view
// through the project's picture cache.
#include "BusiModel/Render/unCaAxisImageProxy.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Render/unCaCadPictureList.h"
#include "BusiModel/Render/unCaImageProxy.h"
#include "support/SheetFiles.h"
#include "support/SuiteContext.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// Members are destroyed in reverse order, so the context with its project goes before the folder
// holding the drawings. Project is a plain pointer into the context's document and is of no use
// once that document is closed.
struct AxisImageProxy : ::testing::Test {
    kvld::test::TTempFolder Folder;
    kvld::test::TFreshAppContext Context;
    TCaProject* Project = Context.NewDocument().GetProject();

    TCaBluePrint& Sheet(const fs::path& File) { return kvld::test::AddSheet(*Project->GetBluePrintList(), File); }
};

TEST_F(AxisImageProxy, ADrawingThePlanViewReadIsTakenFromTheCacheAndFreedByNeither)
{
    const fs::path file = kvld::test::WriteDrawing(Folder.Path(), "a.dxf", 100, 50);
    TCaBluePrint& plan = Sheet(file);
    // Two sheets on one file: the cache finds a drawing by its file name, so the second sheet can
    // share what was read for the first.
    TCaBluePrint& second = Sheet(file);
    TCaImageProxy planProxy;
    ASSERT_TRUE(planProxy.OpenBluePrint(&plan));

    TCaAxisImageProxy proxy;
    int reads = 0;
    int restored = 0;
    // The two counters tell the paths apart: a read from disk would raise reads, while taking the
    // drawing from the cache raises restored.
    proxy.OnBeforeLoad = [&](TCaBaseImageProxy&) { ++reads; };
    proxy.OnBufferRestored = [&](TCaBluePrint&) { ++restored; };
    EXPECT_TRUE(proxy.OpenBluePrint(&second));
    EXPECT_EQ(reads, 0);
    EXPECT_EQ(restored, 1);
    EXPECT_EQ(proxy.GetImage(), planProxy.GetImage());
    EXPECT_TRUE(proxy.IsLoaded());
    EXPECT_EQ(proxy.GetImageWidth(), planProxy.GetImageWidth());
    // The margin is half of what the canvas has beyond the image, cut to a whole number: with a
    // factor of 2 and a width of 100 it would be 50.
    EXPECT_EQ(proxy.GetMarginX(), static_cast<int>((proxy.GetCanvasFactor() - 1) * proxy.GetImageWidth() * 0.5));

    proxy.Close();
    planProxy.Close();
    // Both proxies are closed, yet the list still holds the one drawing and its width can be read:
    // closing a proxy gives up its share and does not free the image.
    ASSERT_EQ(Project->GetCadPictureList().GetCount(), 1);
    EXPECT_GT(Project->GetCadPictureList().GetItem(0)->GetCadImage()->GetWidth(), 0);
}

// The cache frees a drawing when a third evicts it and when its project
// goes: a proxy still sharing it shows nothing from then on and lets it go
// without reading it (under the sanitizers each step read freed memory).
TEST_F(AxisImageProxy, ADrawingTheCacheFreesIsNoLongerShownNorTouched)
{
    TCaBluePrint& first = Sheet(kvld::test::WriteDrawing(Folder.Path(), "a.dxf", 100, 50));
    TCaAxisImageProxy proxy;
    ASSERT_TRUE(proxy.OpenBluePrint(&first));
    ASSERT_TRUE(proxy.IsCadImage());
    // The cache holds two drawings. After b.dxf it has b and a; c.dxf then pushes out a, the one
    // proxy still shows. The plan proxies end with each pass and play no part in keeping a drawing
    // alive.
    for (const char* name : {"b.dxf", "c.dxf"}) {
        TCaImageProxy plan;
        ASSERT_TRUE(plan.OpenBluePrint(&Sheet(kvld::test::WriteDrawing(Folder.Path(), name, 60, 40))));
    }
    EXPECT_EQ(Project->GetCadPictureList().FindByFileName(Folder.Path() / "a.dxf"), nullptr);
    // The proxy was not called between the eviction and this check, so it must have been told of
    // the drawing's leaving; a pointer merely kept would not be null here.
    EXPECT_EQ(proxy.GetImage(), nullptr);
    EXPECT_EQ(proxy.GetLoader(), nullptr);
    EXPECT_FALSE(proxy.IsLoaded());
    EXPECT_FALSE(proxy.IsCadImage());
    // Read again, it enters the cache once more; the project's end frees it.
    ASSERT_TRUE(proxy.OpenBluePrint(&first));
    EXPECT_TRUE(proxy.IsCadImage());
    // Project and the sheets belong to the closed document, so nothing below may use them. The
    // proxy outlives it, and its Close must cope with an image already gone.
    Context.CloseDocument();
    EXPECT_EQ(proxy.GetImage(), nullptr);
    EXPECT_FALSE(proxy.IsCadImage());
    proxy.Close();
}

TEST_F(AxisImageProxy, ADrawingReadHereEntersTheCacheAndAPictureDoesNot)
{
    TCaAxisImageProxy proxy;
    EXPECT_FALSE(proxy.UseCachedPicture(nullptr));
    TCaBluePrint& drawing = Sheet(kvld::test::WriteDrawing(Folder.Path(), "b.dxf", 60, 40));
    // UseCachedPicture looks in the cache and does not read the file, so it answers false for a
    // drawing that exists on disk but has not been opened yet.
    EXPECT_FALSE(proxy.UseCachedPicture(&drawing));
    ASSERT_TRUE(proxy.OpenBluePrint(&drawing));
    EXPECT_EQ(Project->GetCadPictureList().GetCount(), 1);
    TCaBluePrint& picture = Sheet(kvld::test::WritePicture(Folder.Path(), "c.png", 30, 20));
    ASSERT_TRUE(proxy.OpenBluePrint(&picture));
    EXPECT_EQ(proxy.GetImageWidth(), 30);
    // The count is still 1 after the PNG was opened: a raster picture is shown by the proxy
    // without entering the list of CAD drawings.
    EXPECT_EQ(Project->GetCadPictureList().GetCount(), 1);
}

TEST_F(AxisImageProxy, AFileOfNoKnownKindIsRefused)
{
    TCaAxisImageProxy proxy;
    try {
        // No such file is written, so the expected message shows that the extension is judged
        // before a missing file is reported.
        proxy.LoadFromFile(Folder.Path() / "x.abc");
        FAIL();
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("不支持的文件扩展名！(.abc)"), std::string::npos) << e.what();
    }
}

} // namespace
