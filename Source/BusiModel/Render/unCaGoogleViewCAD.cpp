#include "BusiModel/Render/unCaGoogleViewCAD.h"

#include "BusiModel/BluePrint/unCaCadImage.h"
#include "BusiModel/Cad/kvldCadRenderSnapshot.h"
#include "BusiModel/Render/unCaBaseImageProxy.h"
#include "BusiModel/Render/unCaDrawSetting.h"

#include <exception>
#include <utility>

TCaDrawThread::TCaDrawThread(TRendered Rendered) : FRendered(std::move(Rendered)), FThread([this] { Execute(); }) {}

TCaDrawThread::~TCaDrawThread() { Stop(); }

void TCaDrawThread::Request(TCadDrawJob Job)
{
    {
        const std::lock_guard lock(FLock);
        if (FStop)
            return;
        FJob = std::move(Job);
        if (FBusy)
            FAbort = true;
    }
    FWake.notify_one();
}

void TCaDrawThread::AbortIfBusy()
{
    const std::lock_guard lock(FLock);
    if (FBusy)
        FAbort = true;
}

void TCaDrawThread::Stop()
{
    {
        const std::lock_guard lock(FLock);
        FStop = true;
        FJob.reset();
        FAbort = true;
    }
    FWake.notify_one();
    if (FThread.joinable())
        FThread.join();
}

bool TCaDrawThread::DrawInBackground(const TCadDrawJob& Job, const std::atomic<bool>& Abort)
{
    if (!Job.Drawing || !Job.Hold)
        return false;
    try {
        double zoom = 0, x = 0, y = 0;
        kvld::TBitmap32& cache = Job.Hold->Rebuild(zoom, x, y);
        return Job.Drawing->Render(cache, zoom, x, y, &Abort) && !Abort;
    } catch (const std::exception&) {
        // A rendering that fails is dropped; the view keeps the resampled one.
        return false;
    }
}

void TCaDrawThread::Execute()
{
    for (;;) {
        TCadDrawJob job;
        {
            std::unique_lock lock(FLock);
            FWake.wait(lock, [this] { return FStop || FJob.has_value(); });
            if (FStop)
                return;
            job = std::move(*FJob);
            FJob.reset();
            FAbort = false;
            FBusy = true;
        }
        bool done = DrawInBackground(job, FAbort);
        {
            const std::lock_guard lock(FLock);
            done = done && !FAbort;
            FAbort = false;
            FBusy = false;
        }
        if (FRendered)
            FRendered(job, done);
    }
}

TCaGoogleViewCAD::TCaGoogleViewCAD(kvld::TGuiPost Post)
    : FPost(std::move(Post)), FLife(std::make_shared<TCaGoogleViewCAD*>(this))
{
    StartThread();
}

void TCaGoogleViewCAD::StartThread()
{
    // The drawing thread reaches the component only through the GUI thread,
    // and only while it lives.
    const std::weak_ptr<TCaGoogleViewCAD*> life = FLife;
    const kvld::TGuiPost post = FPost;
    FThread = std::make_unique<TCaDrawThread>([life, post](const TCadDrawJob& Job, bool Done) {
        if (!post)
            return;
        post([life, Job, Done] {
            if (const auto self = life.lock())
                (*self)->Accept(Job, Done);
        });
    });
}

TCaGoogleViewCAD::~TCaGoogleViewCAD()
{
    FThread.reset();
    FLife.reset();
}

void TCaGoogleViewCAD::SetImageProxy(TCaBaseImageProxy* Proxy) { FProxy = Proxy; }

bool TCaGoogleViewCAD::IsBackgroundDrawOn() { return GetDrawSetting().IsGoogleDrawCAD; }

TCaCadLoad* TCaGoogleViewCAD::DeferredLoader() const
{
    if (!FProxy || !IsBackgroundDrawOn() || !FProxy->IsCadImage())
        return nullptr;
    return dynamic_cast<TCaCadLoad*>(FProxy->GetLoader());
}

bool TCaGoogleViewCAD::BeginDeferredDraw()
{
    TCaCadLoad* loader = DeferredLoader();
    if (!loader)
        return false;
    if (!FThread)
        StartThread();
    loader->UseStaleCache = true;
    return true;
}

void TCaGoogleViewCAD::RequestRedraw()
{
    TCaCadLoad* loader = FThread ? DeferredLoader() : nullptr;
    TCaCadImage* image = loader ? loader->GetCadImage() : nullptr;
    if (!image || !image->IsLoaded())
        return;
    const TCaCadGraphic& graphic = image->GetCadGraphic();
    const TCadOriginHold& origin = loader->GetOriginHold();
    if (FAwaited && FAwaited->View.HasSameView(origin) && FAwaited->Revision == graphic.GetRenderRevision())
        return;
    TCadDrawJob job;
    job.Drawing = graphic.GetRenderSnapshot();
    job.Hold = std::make_shared<TCadOriginHold>(origin.GetZoomStep());
    job.Hold->CopyView(origin);
    job.Ticket = ++FTicket;
    FAwaited.emplace(TAwaited{*job.Hold, graphic.GetRenderRevision(), job.Ticket});
    FThread->Request(std::move(job));
}

void TCaGoogleViewCAD::StopBackgroundDraw()
{
    if (TCaCadLoad* loader = DeferredLoader())
        loader->UseStaleCache = false;
    FThread.reset();
    FAwaited.reset();
}

void TCaGoogleViewCAD::Accept(const TCadDrawJob& Job, bool Done)
{
    if (!FAwaited || Job.Ticket != FAwaited->Ticket)
        return;  // a newer request is on its way, or the view stopped
    FAwaited.reset();
    TCaCadLoad* loader = DeferredLoader();
    TCaCadImage* image = loader ? loader->GetCadImage() : nullptr;
    if (!Done || !image || image->GetCadGraphic().GetRenderRevision() != Job.Drawing->Revision)
        return;
    loader->AdoptOrigin(Job.Hold.get());
    loader->UseStaleCache = false;
    ++FAccepted;
    if (FProxy->OnChange)
        FProxy->OnChange(*FProxy);
}
