// Deferred CAD rendering on a drawing of 200,000 short lines spread over a
// 100 m x 100 m plan (the image reduced to 32,768 pixels a side), shown in a
// 1600 x 1000 view: the whole plan ("fit") or zoomed 20 times into its middle
// ("x20"). Measured per zoom (the zoom going up and down by 10 %) and per
// scroll (one view width, out of the rendered block):
// - BM_ResampledFrame: the repaint that shows the last rendering resampled to
//   the new zoom, which is what the user sees at once;
// - BM_ExactRendering / BM_ScrollExactRendering: from the zoom or scroll to
//   the exact rendering taken by the loader on the GUI thread (the resampled
//   repaint, the thread's rendering of the frozen drawing, the hand-back);
// - BM_SnapshotAfterAChange: the frozen copy of the drawing that the first
//   request after a change of the drawing makes on the GUI thread;
// - BM_AbortLatency: from the abort of a running full-view rendering to the
//   thread's report that it stopped, the abort raised as soon as the thread
//   took the rendering up (/0) or 20 ms into it (/20).
//
// Measured 2027-01-03 (RelWithDebInfo, gcc 12, 15 cores at 2.4 GHz shared by
// other builds and tests, load average 9 to 12 during the run):
//   BM_ResampledFrame        fit 1.1 ms, x20 1.2 ms
//   BM_ExactRendering        fit 56 ms, x20 6.9 ms
//   BM_ScrollExactRendering  x20 5.1 ms
//   BM_SnapshotAfterAChange  52 ms
//   BM_AbortLatency          at once 1.9 ms, 20 ms into the rendering 0.004 ms
// The view never waits for more than the resampled frame, except on the first
// zoom after a change of the drawing, which copies it (52 ms at 200,000
// entities, once per change). An abort is seen before the next entity; right
// at the start the thread is still asking the index which entities meet the
// view (all 200,000 of them at fit), which is what the 1.9 ms are.
#include "BusiModel/BluePrint/unCaCadImage.h"
#include "BusiModel/Cad/CadTestSupport.h"
#include "BusiModel/Cad/kvldCadRenderSnapshot.h"
#include "BusiModel/Render/unCaBaseImageProxy.h"
#include "BusiModel/Render/unCaDrawSetting.h"
#include "BusiModel/Render/unCaGoogleViewCAD.h"
#include "Platform/Graphics/kvldBitmap32.h"
#include "support/BenchContext.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <thread>
#include <unistd.h>

namespace {

constexpr std::size_t kLines = 200'000;
constexpr double kSide = 100'000;
constexpr int kViewWidth = 1600;
constexpr int kViewHeight = 1000;

// What the drawing thread hands back, run here when the benchmark asks.
class THandBack {
public:
    kvld::TGuiPost Poster()
    {
        return [this](std::function<void()> Routine) {
            const std::lock_guard lock(FLock);
            FRoutine = std::move(Routine);
            FArrived.notify_all();
        };
    }
    void WaitAndRun()
    {
        std::function<void()> routine;
        {
            std::unique_lock lock(FLock);
            FArrived.wait(lock, [&] { return static_cast<bool>(FRoutine); });
            routine = std::move(FRoutine);
            FRoutine = nullptr;
        }
        routine();
    }

private:
    std::mutex FLock;
    std::condition_variable FArrived;
    std::function<void()> FRoutine;
};

struct TScene {
    THandBack HandBack;
    TCaBaseImageProxy Proxy;
    TCaGoogleViewCAD View{HandBack.Poster()};
    kvld::TBitmap32 Frame{kViewWidth, kViewHeight};
    double FitZoom = 1;

    TScene()
    {
        GetDrawSetting().IsGoogleDrawCAD = true;
        const auto path = std::filesystem::temp_directory_path() / ("kvld-deferred-" + std::to_string(getpid()) + ".dxf");
        kvld::cad::test::TDxfWriter w;
        w(0, "SECTION")(2, "ENTITIES");
        w.Line("0", 0, 0, kSide, kSide);
        w(0, "ENDSEC")(0, "EOF");
        std::ofstream(path, std::ios::binary) << w.Text();
        Proxy.LoadFromFile(path);
        std::filesystem::remove(path);
        Proxy.TakeLoadedSize();
        Proxy.SetShown(true);
        Proxy.SetViewWidth(kViewWidth);
        Proxy.SetViewHeight(kViewHeight);
        dynamic_cast<TCaCadImage&>(*Proxy.GetImage()).GetCadGraphic().SetDocument(
            kvld::cad::test::LineField(kLines, kSide));
        View.SetImageProxy(&Proxy);
        FitZoom = kViewHeight / Proxy.GetImageHeight();
    }
    TCaCadLoad& Loader() { return dynamic_cast<TCaCadLoad&>(*Proxy.GetLoader()); }
    // The view's middle on the image point (X, Y) at the zoom, rendered exactly.
    void Centre(double Zoom, double X, double Y)
    {
        Proxy.SetScale(Zoom);
        Proxy.SetOffsets(-X + kViewWidth / 2.0 / Zoom - Proxy.GetMarginX(),
                         -Y + kViewHeight / 2.0 / Zoom - Proxy.GetMarginY());
        Loader().UseStaleCache = false;
        Loader().InvalidateView();
        Proxy.Paint(Frame);
    }
    void ZoomTo(double Zoom)
    {
        View.BeginDeferredDraw();
        Proxy.SetScale(Zoom);
        Proxy.Paint(Frame);
    }
    void ScrollBy(double Pixels)
    {
        View.BeginDeferredDraw();
        Proxy.SetOffsets(Proxy.GetOffsetX() - Pixels / Proxy.GetZoom(), Proxy.GetOffsetY());
        Proxy.Paint(Frame);
    }
    // The exact rendering asked for, rendered and taken on this thread.
    void RenderExactly()
    {
        View.RequestRedraw();
        HandBack.WaitAndRun();
    }
};

TScene& Scene()
{
    static std::unique_ptr<TScene> scene;
    if (!scene) {
        scene = std::make_unique<TScene>();
        kvld::bench::AtContextEnd([] { scene.reset(); });
    }
    return *scene;
}

double ZoomOf(const benchmark::State& State) { return Scene().FitZoom * static_cast<double>(State.range(0)); }

void Label(benchmark::State& State) { State.SetLabel(State.range(0) == 1 ? "fit" : "x20"); }

// Zooms up and down by 10 % about the drawing's middle, each repaint resampled
// and, when Exactly, the exact rendering waited for.
void ZoomUpAndDown(benchmark::State& State, bool Exactly)
{
    TScene& scene = Scene();
    const double zoom = ZoomOf(State);
    const double middle = scene.Proxy.GetImageWidth() / 2;
    scene.Centre(zoom, middle, middle);
    bool up = true;
    for (auto _ : State) {
        scene.ZoomTo(up ? zoom * 1.1 : zoom / 1.1);
        if (Exactly)
            scene.RenderExactly();
        up = !up;
    }
    if (Exactly && scene.Loader().UseStaleCache)
        State.SkipWithError("the exact rendering was not taken");
    Label(State);
}

void BM_ResampledFrame(benchmark::State& State) { ZoomUpAndDown(State, false); }
BENCHMARK(BM_ResampledFrame)->Arg(1)->Arg(20)->Unit(benchmark::kMillisecond);

void BM_ExactRendering(benchmark::State& State) { ZoomUpAndDown(State, true); }
BENCHMARK(BM_ExactRendering)->Arg(1)->Arg(20)->Unit(benchmark::kMillisecond);

void BM_ScrollExactRendering(benchmark::State& State)
{
    TScene& scene = Scene();
    const double middle = scene.Proxy.GetImageWidth() / 2;
    scene.Centre(ZoomOf(State), middle, middle);
    bool right = true;
    for (auto _ : State) {
        scene.ScrollBy(right ? 2.0 * kViewWidth : -2.0 * kViewWidth);
        scene.RenderExactly();
        right = !right;
    }
    Label(State);
}
BENCHMARK(BM_ScrollExactRendering)->Arg(20)->Unit(benchmark::kMillisecond);

// What the first request after a change of the drawing (a layer or an
// entity hidden, an edit) pays on the GUI thread: the frozen copy.
void BM_SnapshotAfterAChange(benchmark::State& State)
{
    TCaCadGraphic& graphic = dynamic_cast<TCaCadImage&>(*Scene().Proxy.GetImage()).GetCadGraphic();
    bool visible = false;
    for (auto _ : State) {
        graphic.SetEntityVisible(1, visible);
        visible = !visible;
        benchmark::DoNotOptimize(graphic.GetRenderSnapshot());
    }
}
BENCHMARK(BM_SnapshotAfterAChange)->Unit(benchmark::kMillisecond);

void BM_AbortLatency(benchmark::State& State)
{
    TScene& scene = Scene();
    scene.Centre(scene.FitZoom, scene.Proxy.GetImageWidth() / 2, scene.Proxy.GetImageHeight() / 2);
    std::mutex lock;
    std::condition_variable reported;
    bool stopped = false;
    std::chrono::steady_clock::time_point at;
    TCaDrawThread thread([&](const TCadDrawJob&, bool) {
        const std::lock_guard guard(lock);
        at = std::chrono::steady_clock::now();
        stopped = true;
        reported.notify_all();
    });
    const TCaCadGraphic& graphic = scene.Loader().GetCadImage()->GetCadGraphic();
    for (auto _ : State) {
        TCadDrawJob job;
        job.Drawing = graphic.GetRenderSnapshot();
        job.Hold = std::make_shared<TCadOriginHold>(scene.Loader().GetOriginHold().GetZoomStep());
        job.Hold->CopyView(scene.Loader().GetOriginHold());
        {
            const std::lock_guard guard(lock);
            stopped = false;
        }
        thread.Request(std::move(job));
        while (!thread.IsBusy()) {
        }
        // The abort raised as soon as the rendering is taken up (the index
        // still being asked which entities meet the view), or well into it.
        if (State.range(0) > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(State.range(0)));
        const auto raised = std::chrono::steady_clock::now();
        thread.AbortIfBusy();
        std::unique_lock guard(lock);
        reported.wait(guard, [&] { return stopped; });
        State.SetIterationTime(std::chrono::duration<double>(at - raised).count());
    }
}
BENCHMARK(BM_AbortLatency)->Arg(0)->Arg(20)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(50);

} // namespace
