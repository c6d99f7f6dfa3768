// The 3D viewer's frame time over a tall frame's scene: N storeys of 200
// pillars 500 x 500 x 3000, 300 beams 300 x 600 and 20 slabs 9000 x 6000 x 120
// as closed boxes (12 triangles each), the camera over the whole frame. Each
// iteration draws the scene into the view's frame buffer and reads it back
// (Tfrm3DViewer::GrabScene); BM_ViewerSceneChange also flattens the scene
// into the view's vertex buffers again first, as after each change of the
// scene. Needs an X server with OpenGL: run under xvfb-run with
// QT_QPA_PLATFORM=xcb (and LIBGL_ALWAYS_SOFTWARE=1 for Mesa's software
// renderer); skipped where the platform gives no OpenGL.
//
// BM_ViewerShownFrame asks the view to redraw and waits until the frame is
// composed into the window and put on the screen, as a drag of the camera
// redraws it.
//
// Measured (ci preset, Xvfb, Mesa llvmpipe with its 15 threads, the form's
// 800 x 600, a shared machine under a load of 14-16; wall time, the
// renderer's threads included), this program over the viewer sending the
// scene a vertex at a time and over the viewer drawing from vertex buffers,
// in turns in one run, two rounds:
//                          vertex by vertex   vertex buffers
//   1 storey   grabbed     3.4-3.6 ms         1.4-1.6 ms
//   10 storeys grabbed     24-27 ms           9.5-11 ms
//   30 storeys grabbed     44-47 ms           16-18 ms
//   1 storey   on screen   5.0-6.0 ms         3.8-5.1 ms
//   30 storeys on screen   43-46 ms           22-29 ms
// (30 storeys: 187,200 triangles.) Sent a vertex at a time, the frame's
// thread spent 30-33 ms of processor time on 30 storeys handing them over;
// from the buffers 10 ms (the renderer's own vertex work). Hiding the back
// faces of the closed solids (half of their triangles) took about a quarter
// off the frame; the depth buffer is cleared together with the stencil that
// shares its words: cleared alone, the renderer kept each pixel's stencil
// byte in a loop that was half of its drawing threads' time. A change of the
// scene costs one frame about 40 ms more for 30 storeys (flattening and
// uploading the buffers); the scene's build for 30 storeys is measured in
// FloorRender3DBench (about 0.75 s).
#include "BusiModel/View3D/kvldScene3D.h"
#include "BusiModel/View3D/unCaCustom3DHedraSolid.h"
#include "Forms/View3D/fm3DViewer.h"

#include <QApplication>
#include <QEventLoop>
#include <QImage>
#include <QTimer>

#include <benchmark/benchmark.h>

namespace {

constexpr double kBay = 3000;

// The viewer needs an application; its platform is the environment's.
QApplication& Application()
{
    static int argc = 1;
    static char name[] = "View3DFrameBench";
    static char* argv[] = {name, nullptr};
    static QApplication application(argc, argv);
    return application;
}

void AddBox(kvld::TSceneNode& Container, double X, double Y, double Z, double W, double D, double H)
{
    kvld::TSceneNode& node = Container.AddChild(kvld::TSceneNodeKind::Mesh);
    node.Position = {X / 100, Y / 100, Z / 100};
    TCaCustom3DHedraSolid solid;
    solid.LengthScale = [](double L) { return L / 100; };
    solid.BuildPrism({{-W / 2, -D / 2, 0}, {W / 2, -D / 2, 0}, {W / 2, D / 2, 0}, {-W / 2, D / 2, 0}}, node.Mesh, H);
    node.Diffuse = {0.75F, 0.3F, 0.2F, 1};
}

void FillFrame(kvld::TSceneNode& Container, int Storeys)
{
    for (int s = 0; s < Storeys; ++s) {
        const double top = (s + 1) * 3000.0;
        for (int i = 0; i < 20; ++i)
            for (int j = 0; j < 10; ++j)
                AddBox(Container, i * kBay, top, j * kBay, 500, 500, 3000);
        int beams = 0;
        for (int j = 0; j < 10 && beams < 300; ++j)
            for (int i = 0; i + 1 < 20 && beams < 300; ++i, ++beams)
                AddBox(Container, (i + 0.5) * kBay, top, j * kBay, 2500, 300, 600);
        for (int i = 0; i < 20 && beams < 300; ++i)
            for (int j = 0; j + 1 < 10 && beams < 300; ++j, ++beams)
                AddBox(Container, i * kBay, top, (j + 0.5) * kBay, 300, 2500, 600);
        for (int k = 0; k < 20; ++k)
            AddBox(Container, ((k % 5) * 3 + 1.5) * kBay, top, ((k / 5) * 2 + 1) * kBay, 9000, 6000, 120);
    }
}

enum class TFrameKind { Grab, GrabAfterChange, Shown };

void RunFrames(benchmark::State& State, TFrameKind Kind)
{
    Application();
    Tfrm3DViewer viewer;
    const int storeys = static_cast<int>(State.range(0));
    FillFrame(viewer.Container(), storeys);
    // From the side and above the frame's middle.
    viewer.Camera().Position = {285, storeys * 15.0 + 200, 600};
    viewer.Camera().Target = {285, storeys * 15.0, 135};
    viewer.Camera().DepthOfView = 400;
    viewer.show();
    viewer.SceneChanged();
    QApplication::processEvents();
    if (viewer.GrabScene().isNull()) {
        State.SkipWithError("no OpenGL on this platform");
        return;
    }
    for (auto _ : State) {
        if (Kind == TFrameKind::Shown) {
            // Drawn into the view's frame buffer, composed into the window and
            // put on the screen, as a drag of the camera redraws it.
            QEventLoop shown;
            const auto swapped =
                QObject::connect(&viewer.View(), SIGNAL(frameSwapped()), &shown, SLOT(quit()));
            QTimer::singleShot(2000, &shown, &QEventLoop::quit);
            viewer.View().update();
            shown.exec();
            QObject::disconnect(swapped);
            continue;
        }
        if (Kind == TFrameKind::GrabAfterChange)
            viewer.SceneChanged();
        benchmark::DoNotOptimize(viewer.GrabScene());
    }
    State.counters["triangles"] = static_cast<double>(viewer.Container().CountTriangles());
}

void BM_ViewerFrame(benchmark::State& State) { RunFrames(State, TFrameKind::Grab); }
void BM_ViewerSceneChange(benchmark::State& State) { RunFrames(State, TFrameKind::GrabAfterChange); }
void BM_ViewerShownFrame(benchmark::State& State) { RunFrames(State, TFrameKind::Shown); }

} // namespace

BENCHMARK(BM_ViewerFrame)->Arg(1)->Arg(10)->Arg(30)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ViewerSceneChange)->Arg(30)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ViewerShownFrame)->Arg(1)->Arg(30)->Unit(benchmark::kMillisecond);

