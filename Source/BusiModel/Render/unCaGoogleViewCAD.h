#pragma once
// Deferred CAD rendering after a zoom or a scroll. While the user zooms or
// scrolls, a view's CAD loader shows its last rendering resampled to the new
// view; a waiting thread of the view then renders the frame exactly from a
// frozen copy of the drawing and hands the bitmap back to the GUI thread, where
// the loader takes it and the view repaints. A newer zoom abandons a rendering
// still running between two entities, and a rendering that finishes after a
// newer request is dropped.
#include "BusiModel/Render/unCaCadLoad.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

class TCaBaseImageProxy;

namespace kvld::cad {
struct TCadRenderSnapshot;
}

namespace kvld {
// Runs a routine later on the GUI thread; callable from any thread.
using TGuiPost = std::function<void(std::function<void()>)>;
} // namespace kvld

// One rendering the thread is asked for: the drawing, a hold that carries the
// view to render (its cache still empty) and the request's number.
struct TCadDrawJob {
    std::shared_ptr<const kvld::cad::TCadRenderSnapshot> Drawing;
    std::shared_ptr<TCadOriginHold> Hold;
    std::uint64_t Ticket = 0;
};

class TCaDrawThread {
public:
    // Told on the drawing thread of each rendering taken up: whether it ran to
    // its end.
    using TRendered = std::function<void(const TCadDrawJob&, bool Done)>;

    explicit TCaDrawThread(TRendered Rendered);
    // Stops the thread and waits for it.
    ~TCaDrawThread();
    TCaDrawThread(const TCaDrawThread&) = delete;
    TCaDrawThread& operator=(const TCaDrawThread&) = delete;

    // The job waits for the thread, in place of one still waiting; a running
    // rendering is abandoned. Nothing after Stop.
    void Request(TCadDrawJob Job);
    // Abandons the running rendering, if any.
    void AbortIfBusy();
    // Ends the thread (a running rendering abandoned) and waits for it.
    void Stop();
    bool IsBusy() const { return FBusy.load(); }
    // The rendering step on the drawing thread: the hold's block for its view
    // rendered from the drawing; false when it was abandoned or failed.
    static bool DrawInBackground(const TCadDrawJob& Job, const std::atomic<bool>& Abort);

private:
    void Execute();

    TRendered FRendered;
    mutable std::mutex FLock;
    std::condition_variable FWake;
    std::optional<TCadDrawJob> FJob;
    bool FStop = false;
    std::atomic<bool> FAbort{false};
    std::atomic<bool> FBusy{false};
    std::thread FThread;  // last: it starts once everything it reads exists
};

// The deferred rendering of one view, owned by the view and living as long as
// it. Everything but the thread's own rendering runs on the GUI thread.
class TCaGoogleViewCAD {
public:
    explicit TCaGoogleViewCAD(kvld::TGuiPost Post);
    // Ends the thread before anything it was given goes; a hand-back still on
    // its way to the GUI thread then finds nothing to hand to.
    ~TCaGoogleViewCAD();
    TCaGoogleViewCAD(const TCaGoogleViewCAD&) = delete;
    TCaGoogleViewCAD& operator=(const TCaGoogleViewCAD&) = delete;

    // The view's image proxy (not owned; it outlives the component).
    void SetImageProxy(TCaBaseImageProxy* Proxy);
    // The drawing setting "IsGoogleDrawCAD".
    static bool IsBackgroundDrawOn();
    // With background drawing on and a CAD drawing shown, the loader resamples
    // its last rendering until the exact one comes; true then. Called before
    // the repaint of every zoom and scroll; after StopBackgroundDraw it starts
    // a new thread (a view shown again, such as the axis-net dialog's).
    bool BeginDeferredDraw();
    // Has the exact frame rendered for the view as it is now, abandoning the
    // rendering still running. Nothing without a thread, without background
    // drawing or without a CAD drawing.
    void RequestRedraw();
    // Ends the thread and deferred drawing; requests do nothing until the
    // next BeginDeferredDraw.
    void StopBackgroundDraw();

    // How many renderings were asked for and how many the loader took.
    std::uint64_t GetRequestCount() const { return FTicket; }
    std::uint64_t GetAcceptedCount() const { return FAccepted; }
    bool IsThreadBusy() const { return FThread && FThread->IsBusy(); }

private:
    void StartThread();
    // The CAD loader of the proxy when background drawing applies.
    TCaCadLoad* DeferredLoader() const;
    // On the GUI thread: the rendering of the ticket, when it is the newest
    // and the drawing has not changed since, becomes the loader's origin.
    void Accept(const TCadDrawJob& Job, bool Done);

    kvld::TGuiPost FPost;
    TCaBaseImageProxy* FProxy = nullptr;
    std::uint64_t FTicket = 0;
    std::uint64_t FAccepted = 0;
    // The view, drawing revision and number of the newest request until its
    // rendering comes back or the view stops: only its rendering is taken, and
    // a repaint of the same frame of the same drawing does not start it over.
    struct TAwaited {
        TCadOriginHold View;
        std::uint64_t Revision = 0;
        std::uint64_t Ticket = 0;
    };
    std::optional<TAwaited> FAwaited;
    // Expires with the component: a late hand-back checks it first.
    std::shared_ptr<TCaGoogleViewCAD*> FLife;
    std::unique_ptr<TCaDrawThread> FThread;
};
