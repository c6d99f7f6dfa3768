#include "BusiModel/Render/unCaGoogleViewCAD.h"

#include "BusiModel/BluePrint/unCaCadImage.h"
#include "BusiModel/BluePrint/unSupportFormats.h"
#include "BusiModel/Cad/CadTestSupport.h"
#include "BusiModel/Cad/kvldCadRenderSnapshot.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Render/unCaBaseImageProxy.h"
#include "BusiModel/Render/unCaDrawSetting.h"
#include "Platform/Graphics/kvldBitmap32.h"
#include "support/BitmapCompare.h"
#include "support/SuiteContext.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <fstream>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace {

// The GUI thread's queue as the tests hold it: what the drawing thread hands
// back waits here until the test runs it on its own thread.
class TPostQueue {
public:
    kvld::TGuiPost Poster()
    {
        return [this](std::function<void()> Routine) {
            const std::lock_guard lock(FLock);
            FWaiting.push_back(std::move(Routine));
            ++FTotal;
            FArrived.notify_all();
        };
    }
    // Blocks until Count routines have come in all: the latch the tests wait on.
    void WaitFor(std::size_t Count)
    {
        std::unique_lock lock(FLock);
        FArrived.wait(lock, [&] { return FTotal >= Count; });
    }
    std::size_t Total()
    {
        const std::lock_guard lock(FLock);
        return FTotal;
    }
    void RunAll()
    {
        std::vector<std::function<void()>> waiting;
        {
            const std::lock_guard lock(FLock);
            waiting.swap(FWaiting);
        }
        for (const auto& routine : waiting)
            routine();
    }

private:
    std::mutex FLock;
    std::condition_variable FArrived;
    std::vector<std::function<void()>> FWaiting;
    std::size_t FTotal = 0;
};

using kvld::test::SamePixels;

struct GoogleViewCAD : ::testing::Test {
    kvld::test::TTempFolder Folder;
    kvld::test::TFreshAppContext Context;
    const bool FSetting = GetDrawSetting().IsGoogleDrawCAD;
    TPostQueue Posts;
    TCaBaseImageProxy Proxy;
    std::optional<TCaGoogleViewCAD> View;
    int Repaints = 0;
    int RedrawsNeeded = 0;

    void SetUp() override
    {
        GetDrawSetting().IsGoogleDrawCAD = true;
        View.emplace(Posts.Poster());
        View->SetImageProxy(&Proxy);
        Proxy.OnChange = [this](TCaBaseImageProxy&) { ++Repaints; };
        Proxy.OnRedrawNeeded = [this](TCaBaseImageProxy&) { ++RedrawsNeeded; };
    }
    void TearDown() override
    {
        View.reset();
        GetDrawSetting().IsGoogleDrawCAD = FSetting;
    }

    // A drawing of Count lines over 3000 x 3000 units, shown in a 400 x 300 view.
    void LoadCad(std::size_t Count = 400)
    {
        kvld::cad::test::TDxfWriter w;
        w(0, "SECTION")(2, "ENTITIES");
        w.Line("0", 0, 0, 3000, 3000);
        w(0, "ENDSEC")(0, "EOF");
        const auto path = Folder.Path() / "plan.dxf";
        std::ofstream(path, std::ios::binary) << w.Text();
        Show(path);
        Graphic().SetDocument(kvld::cad::test::LineField(Count, 3000));
        // The view on the drawing's middle rather than on the margin.
        Proxy.SetOffsets(-1000 - Proxy.GetMarginX(), -1000 - Proxy.GetMarginY());
        Repaints = 0;
    }
    void LoadPicture()
    {
        const auto path = Folder.Path() / "plan.png";
        kvld::TBitmap32 bitmap(600, 400);
        bitmap.Clear(0xFF336699);
        ASSERT_TRUE(kvld::SaveBitmapToFile(bitmap, path));
        Show(path);
    }
    void Show(const std::filesystem::path& Path)
    {
        ASSERT_TRUE(Proxy.LoadFromFile(Path));
        Proxy.TakeLoadedSize();
        Proxy.SetShown(true);
        Proxy.SetViewWidth(400);
        Proxy.SetViewHeight(300);
    }
    TCaCadGraphic& Graphic() { return dynamic_cast<TCaCadImage&>(*Proxy.GetImage()).GetCadGraphic(); }
    TCaCadLoad& Loader() { return dynamic_cast<TCaCadLoad&>(*Proxy.GetLoader()); }
    kvld::TBitmap32 Paint()
    {
        kvld::TBitmap32 view(400, 300);
        Proxy.Paint(view);
        return view;
    }
    // What the views do on a zoom: deferred drawing, then the repaint.
    kvld::TBitmap32 ZoomTo(double Zoom)
    {
        View->BeginDeferredDraw();
        Proxy.SetScale(Zoom);
        return Paint();
    }
    // The frame the loader renders itself at the view as it is.
    kvld::TBitmap32 ExactFrame()
    {
        const bool deferred = Loader().UseStaleCache;
        Loader().UseStaleCache = false;
        Loader().InvalidateView();
        kvld::TBitmap32 frame = Paint();
        Loader().UseStaleCache = deferred;
        return frame;
    }
};

} // namespace

TEST_F(GoogleViewCAD, AZoomShowsTheResampledFrameAndThenTheThreadsExactRendering)
{
    LoadCad();
    Paint();
    ASSERT_DOUBLE_EQ(Loader().GetOriginHold().GetCachedZoom(), 1.0);
    ASSERT_EQ(RedrawsNeeded, 0);

    const kvld::TBitmap32 resampled = ZoomTo(2.0);
    EXPECT_DOUBLE_EQ(Loader().GetOriginHold().GetCachedZoom(), 1.0) << "the last rendering, stretched";
    EXPECT_EQ(RedrawsNeeded, 1);
    View->RequestRedraw();
    Posts.WaitFor(1);
    EXPECT_EQ(Repaints, 0) << "nothing reaches the view before the GUI thread runs the hand-back";
    Posts.RunAll();

    EXPECT_EQ(View->GetAcceptedCount(), 1u);
    EXPECT_EQ(Repaints, 1);
    EXPECT_FALSE(Loader().UseStaleCache);
    EXPECT_DOUBLE_EQ(Loader().GetOriginHold().GetCachedZoom(), 2.0);
    const kvld::TBitmap32 shown = Paint();
    EXPECT_EQ(RedrawsNeeded, 1) << "the exact frame needs no further rendering";
    EXPECT_TRUE(SamePixels(shown, ExactFrame()));
    EXPECT_FALSE(SamePixels(shown, resampled));
}

TEST_F(GoogleViewCAD, WithoutTheSettingOrOnAPictureZoomingRendersAtOnceAndNothingIsRequested)
{
    for (const bool picture : {false, true}) {
        SCOPED_TRACE(picture ? "picture" : "setting off");
        Proxy.Close();
        GetDrawSetting().IsGoogleDrawCAD = picture;
        if (picture)
            LoadPicture();
        else
            LoadCad();
        Paint();
        RedrawsNeeded = 0;
        EXPECT_FALSE(View->BeginDeferredDraw());
        Proxy.SetScale(2.0);
        const kvld::TBitmap32 shown = Paint();
        if (!picture) {
            const TCadOriginHold& origin = Loader().GetOriginHold();
            EXPECT_DOUBLE_EQ(origin.GetCachedZoom(), origin.QuantizeZoom(2.0));
            EXPECT_TRUE(SamePixels(shown, ExactFrame()));
        }
        EXPECT_EQ(RedrawsNeeded, 0);
        View->RequestRedraw();
        EXPECT_EQ(View->GetRequestCount(), 0u);
    }
}

TEST_F(GoogleViewCAD, AZoomDuringARenderingDropsItAndTheLastZoomsRenderingIsTaken)
{
    LoadCad();
    Paint();
    ZoomTo(2.0);
    View->RequestRedraw();
    Posts.WaitFor(1);
    ZoomTo(3.0);
    View->RequestRedraw();
    Paint();
    View->RequestRedraw();
    EXPECT_EQ(View->GetRequestCount(), 2u) << "a repaint of the frame being rendered does not start it over";
    Posts.WaitFor(2);
    Posts.RunAll();
    EXPECT_EQ(View->GetAcceptedCount(), 1u);
    EXPECT_DOUBLE_EQ(Loader().GetOriginHold().GetCachedZoom(), 3.0);
    EXPECT_TRUE(SamePixels(Paint(), ExactFrame()));

    // A rendering of the drawing as it was before an edit is dropped too; the
    // edit itself is shown at once.
    ZoomTo(4.0);
    View->RequestRedraw();
    Posts.WaitFor(3);
    Graphic().SetEntityVisible(0, false);
    const int asked = RedrawsNeeded;
    Posts.RunAll();
    EXPECT_EQ(View->GetAcceptedCount(), 1u);
    const kvld::TBitmap32 edited = Paint();
    EXPECT_DOUBLE_EQ(Loader().GetOriginHold().GetCachedZoom(), 4.0);
    EXPECT_EQ(RedrawsNeeded, asked);
    EXPECT_TRUE(SamePixels(edited, ExactFrame()));
}

TEST_F(GoogleViewCAD, ARaisedAbortStopsTheRenderingBeforeTheNextEntity)
{
    LoadCad(1);
    Paint();
    for (const bool abort : {false, true}) {
        TCadDrawJob job;
        job.Drawing = Graphic().GetRenderSnapshot();
        job.Hold = std::make_shared<TCadOriginHold>(1.0);
        job.Hold->CopyView(Loader().GetOriginHold());
        const std::atomic<bool> flag{abort};
        EXPECT_EQ(TCaDrawThread::DrawInBackground(job, flag), !abort);
        // The one line crosses the block's centre.
        const kvld::TBitmap32& cache = job.Hold->GetCache();
        int drawn = 0;
        for (int y = 0; y < cache.Height(); ++y)
            for (int x = 0; x < cache.Width(); ++x)
                drawn += cache.PixelS(x, y) != cache.PixelS(0, 0);
        EXPECT_EQ(drawn > 0, !abort) << abort;
    }
}

TEST_F(GoogleViewCAD, ClosingTheViewWhileARenderingRunsEndsTheThreadFirst)
{
    LoadCad(200'000);
    Proxy.SetScale(0.1);
    Paint();
    ZoomTo(0.13);
    View->RequestRedraw();
    // Until the thread has taken the rendering up (or, on a fast machine,
    // finished it).
    while (!View->IsThreadBusy() && Posts.Total() == 0)
        std::this_thread::yield();
    View.reset();
    const std::size_t handed = Posts.Total();
    Posts.RunAll();
    EXPECT_EQ(Posts.Total(), handed) << "no thread is left to hand anything back";
    EXPECT_EQ(Repaints, 0);
    EXPECT_TRUE(Loader().UseStaleCache);
    EXPECT_DOUBLE_EQ(Loader().GetOriginHold().GetCachedZoom(), 0.1);
}

TEST_F(GoogleViewCAD, AStopDropsTheRenderingOnItsWayAndRequestsWaitForTheNextZoom)
{
    LoadCad();
    Paint();
    ZoomTo(2.0);
    View->RequestRedraw();
    Posts.WaitFor(1);
    View->StopBackgroundDraw();
    Posts.RunAll();
    EXPECT_EQ(View->GetAcceptedCount(), 0u) << "handed back after the stop";
    EXPECT_FALSE(Loader().UseStaleCache);
    View->RequestRedraw();
    EXPECT_EQ(View->GetRequestCount(), 1u);
    Paint();
    EXPECT_DOUBLE_EQ(Loader().GetOriginHold().GetCachedZoom(), 2.0) << "rendered at once";

    // The view shown again: its next zoom has a thread again.
    ZoomTo(3.0);
    View->RequestRedraw();
    Posts.WaitFor(2);
    Posts.RunAll();
    EXPECT_EQ(View->GetAcceptedCount(), 1u);
    EXPECT_DOUBLE_EQ(Loader().GetOriginHold().GetCachedZoom(), 3.0);
}
