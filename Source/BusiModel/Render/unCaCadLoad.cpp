/*
 * Draws a CAD drawing through cached bitmaps, rendering it again only when the cache no longer
 * serves the requested view. Each draw call stores its view in the level's hold and tests whether
 * the cached block covers it; if not, and the drawing is loaded, the hold lays out a new block and
 * the drawing is rendered into it. The view is then copied or stretched from the block. Saved
 * states keep a hold's geometry in memory and its pixels in a picture file, which is deleted along
 * with the state.
 */
#include "BusiModel/Render/unCaCadLoad.h"

#include "BusiModel/BluePrint/unCaCadImage.h"
#include "BusiModel/Render/unCaDrawSetting.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Graphics/kvldPainter32.h"
#include "Platform/Graphics/unCaGdipImage.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr kvld::TColor32 kBackdrop = TCaCadImage::kCadBackdropColor;

// Zooms come out of pow and log, so equality allows a relative error of 1e-12, with 1e-12 as the
// smallest tolerance.
bool SameZoom(double A, double B)
{
    return std::abs(A - B) <= std::max(1e-12, 1e-12 * std::max(std::abs(A), std::abs(B)));
}

} // namespace

TCadDataHold::TCadDataHold(double ZoomStep, int CacheWidth, int CacheHeight, bool ViewSized)
    : FZoomStep(ZoomStep), FCacheWidth(CacheWidth), FCacheHeight(CacheHeight), FViewSized(ViewSized)
{
}

void TCadDataHold::Invalidate()
{
    FCache.SetSize(0, 0);
    // A cached zoom of 0 is what IsInvalid looks for, so the next draw cannot use the old block.
    FCachedZoom = 0;
    FCachedRect = {};
}

void TCadDataHold::SetImageSize(double Width, double Height)
{
    FImageWidth = Width;
    FImageHeight = Height;
    Invalidate();
}

void TCadDataHold::SetView(int Width, int Height, double Zoom, double OffsetX, double OffsetY)
{
    FViewWidth = Width;
    FViewHeight = Height;
    FViewZoom = Zoom;
    FViewOffsetX = OffsetX;
    FViewOffsetY = OffsetY;
}

double TCadDataHold::QuantizeZoom(double Z) const
{
    const double s = FZoomStep;
    if (s <= 1 || Z <= 0)
        return Z;
    // The logarithm of 1 is 0, which would leave the choice of power to the rounding of 0.5, so
    // the first step is returned directly.
    if (Z == 1)
        return s;
    // Between powers the zoom goes up to the next one, so the cache is shrunk when drawn rather
    // than enlarged. With step 1.5, zoom 2 has exponent 1.71, which rounds from 2.21 to 2 and
    // gives 2.25; zoom 0.5 truncates 1.71 to 1 and gives 1 / 1.5 = 0.667.
    const double exponent = std::log(Z) / std::log(s);
    if (Z > 1)
        return std::pow(s, static_cast<double>(kvld::Round(exponent + 0.5)));
    return std::pow(s, -std::trunc(std::log(1 / Z) / std::log(s)));
}

TCadRectF TCadDataHold::ViewRect(int Width, int Height, double Zoom, double OffsetX, double OffsetY) const
{
    TCadRectF r;
    // The visible part in drawing units, clipped to the drawing. An 800 pixel view at zoom 2 and
    // offset 100 spans 50 to 450. Zoom must not be 0.
    r.Left = std::max(OffsetX / Zoom, 0.0);
    r.Top = std::max(OffsetY / Zoom, 0.0);
    r.Right = std::min(Width / Zoom + r.Left, FImageWidth);
    r.Bottom = std::min(Height / Zoom + r.Top, FImageHeight);
    return r;
}

bool TCadDataHold::IsCovered(const kvld::TBitmap32& Bitmap, double Zoom, double OffsetX, double OffsetY) const
{
    if (Zoom <= 0)
        return false;
    const TCadRectF v = ViewRect(Bitmap.Width(), Bitmap.Height(), Zoom, OffsetX, OffsetY);
    const TCadRectF& c = FCachedRect;
    if (!(c.Left <= v.Left && v.Right <= c.Right && c.Top <= v.Top && v.Bottom <= c.Bottom))
        return false;
    const double q = QuantizeZoom(Zoom);
    // A lower zoom can reuse a sharper cache by shrinking it. Holds with step 1 skip this and need
    // the same zoom.
    return SameZoom(q, FCachedZoom) || (q < FCachedZoom && FZoomStep != 1);
}

void TCadDataHold::DrawFromCache(kvld::TBitmap32& Bitmap, double Zoom, double OffsetX, double OffsetY) const
{
    Bitmap.Clear(kBackdrop);
    if (FCache.Width() == 0 || FCache.Height() == 0)
        return;
    const auto at = [](double V) { return static_cast<int>(std::trunc(V)); };
    // The block goes where its drawing coordinates fall in the view: a left edge of 50 at zoom 2
    // and offset 100 lands on pixel 0.
    const int left = at(FCachedRect.Left * Zoom - OffsetX);
    const int top = at(FCachedRect.Top * Zoom - OffsetY);
    kvld::TPainter32 painter(Bitmap);
    if (SameZoom(Zoom, FCachedZoom))
        painter.CopyBitmap(FCache, left, top);
    else
        painter.StretchBitmap(FCache, left, top, at(FCachedRect.Right * Zoom - OffsetX),
                              at(FCachedRect.Bottom * Zoom - OffsetY));
}

kvld::TBitmap32& TCadDataHold::Rebuild(double& RenderZoom, double& RenderOffsetX, double& RenderOffsetY)
{
    if (FViewSized) {
        FCacheWidth = FViewWidth;
        FCacheHeight = FViewHeight;
    }
    const TCadRectF v = ViewRect(FViewWidth, FViewHeight, FViewZoom, FViewOffsetX, FViewOffsetY);
    const double q = QuantizeZoom(FViewZoom);
    const double w = FCacheWidth / q;
    const double h = FCacheHeight / q;
    const double cx = (v.Left + v.Right) / 2;
    const double cy = (v.Top + v.Bottom) / 2;
    // A block centred on the view, kept inside the drawing, and never smaller
    // than the view.
    TCadRectF r;
    // With 2000 cache pixels at render zoom 2, w is 1000 units. In a drawing 10000 wide, a view
    // from 2000 to 2600 gets the block 1800 to 2800; a view from 0 to 600 gets 0 to 1000, shifted
    // inwards instead of cut off. The outer min and max keep the whole view inside even when it is
    // wider than w.
    r.Left = std::min(v.Left, std::max(0.0, std::min(cx - w / 2, FImageWidth - w)));
    r.Right = std::max(v.Right, std::min(FImageWidth, std::max(cx + w / 2, w)));
    r.Top = std::min(v.Top, std::max(0.0, std::min(cy - h / 2, FImageHeight - h)));
    r.Bottom = std::max(v.Bottom, std::min(FImageHeight, std::max(cy + h / 2, h)));
    FCache.SetSize(static_cast<int>(std::trunc(q * (r.Right - r.Left))),
                   static_cast<int>(std::trunc(q * (r.Bottom - r.Top))));
    FCache.Clear(kBackdrop);
    FCachedZoom = q;
    FCachedRect = r;
    RenderZoom = q;
    RenderOffsetX = q * r.Left;
    RenderOffsetY = q * r.Top;
    return FCache;
}

// Takes over the image size and view but leaves the cache alone, whereas SetImageSize would drop
// it.
void TCadDataHold::CopyView(const TCadDataHold& Hold)
{
    FImageWidth = Hold.FImageWidth;
    FImageHeight = Hold.FImageHeight;
    SetView(Hold.FViewWidth, Hold.FViewHeight, Hold.FViewZoom, Hold.FViewOffsetX, Hold.FViewOffsetY);
}

// Compares exactly, without a tolerance: views passed on by CopyView are bit for bit equal. Cache
// contents and zoom step play no part.
bool TCadDataHold::HasSameView(const TCadDataHold& Hold) const
{
    return FImageWidth == Hold.FImageWidth && FImageHeight == Hold.FImageHeight && FViewWidth == Hold.FViewWidth &&
           FViewHeight == Hold.FViewHeight && FViewZoom == Hold.FViewZoom && FViewOffsetX == Hold.FViewOffsetX &&
           FViewOffsetY == Hold.FViewOffsetY;
}

void TCadDataHold::Assign(const TCadDataHold& Hold) { *this = Hold; }

TCadDataHoldMemenTo::~TCadDataHoldMemenTo()
{
    if (!FFileName.empty()) {
        std::error_code error;
        std::filesystem::remove(FFileName, error);
    }
}

void TCadDataHoldMemenTo::SaveState(const TCadDataHold& Hold)
{
    FImageWidth = Hold.FImageWidth;
    FImageHeight = Hold.FImageHeight;
    FZoomStep = Hold.FZoomStep;
    FCachedRect = Hold.FCachedRect;
    FCacheWidth = Hold.FCacheWidth;
    FCacheHeight = Hold.FCacheHeight;
    FCachedZoom = Hold.FCachedZoom;
    if (Hold.FCache.Width() == 0 || Hold.FCache.Height() == 0 || FFileName.empty())
        return;
    std::error_code error;
    // On Windows a read-only file cannot be removed, so write permission is added first. Errors
    // are ignored because the file often does not exist yet.
    std::filesystem::permissions(FFileName, std::filesystem::perms::owner_write, std::filesystem::perm_options::add,
                                 error);
    std::filesystem::remove(FFileName, error);
    TCaGdipImage::SaveGraphicToFile(FFileName, Hold.FCache);
}

void TCadDataHoldMemenTo::RestoreState(TCadDataHold& Hold) const
{
    if (!IsValid())
        return;
    // The picture is read before the hold is touched, so a failed load leaves the hold as it was.
    TCaGdipImage picture;
    if (!picture.LoadFromFile(FFileName))
        return;
    if (Hold.FCache.Width() == 0 || Hold.FCache.Height() == 0)
        Hold.FCache.SetSize(picture.GetWidth(), picture.GetHeight());
    picture.DrawToBitmap(Hold.FCache);
    Hold.FImageWidth = FImageWidth;
    Hold.FImageHeight = FImageHeight;
    Hold.FZoomStep = FZoomStep;
    Hold.FCachedRect = FCachedRect;
    Hold.FCacheWidth = FCacheWidth;
    Hold.FCacheHeight = FCacheHeight;
    Hold.FCachedZoom = FCachedZoom;
}

bool TCadDataHoldMemenTo::IsValid() const
{
    std::error_code error;
    return !FFileName.empty() && std::filesystem::is_regular_file(FFileName, error);
}

void TCaCadLoadMemenTo::SetFolder(const std::filesystem::path& Folder)
{
    FFolder = Folder;
    Rename();
}

void TCaCadLoadMemenTo::SetBaseName(const std::string& BaseName)
{
    FBaseName = BaseName;
    Rename();
}

void TCaCadLoadMemenTo::Rename()
{
    // Runs after either setter, so folder and base name may come in any order, but both belong
    // before SaveState, which writes to these names.
    FOrigin.SetFileName(FFolder / (FBaseName + "_Org.jpg"));
    FOverview.SetFileName(FFolder / (FBaseName + "_Ovw.jpg"));
}

void TCaCadLoadMemenTo::SaveState(const TCaCadLoad& Load)
{
    if (TCaCadImage* image = Load.GetCadImage()) {
        FImageWidth = image->GetWidth();
        FImageHeight = image->GetHeight();
    }
    // The magnifier's cache is not saved; it is rendered again when next drawn.
    FOrigin.SaveState(Load.GetOriginHold());
    FOverview.SaveState(Load.GetOverviewHold());
}

void TCaCadLoadMemenTo::RestoreState(TCaCadLoad& Load) const
{
    FOrigin.RestoreState(Load.GetOriginHold());
    FOverview.RestoreState(Load.GetOverviewHold());
}

KVLD_DEFINE_CLASS(TCaCadLoad, TCaBaseImageLoad, &kvld::NewOnHeap<TCaCadLoad>, {})

TCaCadLoad::TCaCadLoad() : TCaCadLoad(GetDrawSetting().GetEffectiveCadZoomFactor() / 10.0) {}

TCaCadLoad::TCaCadLoad(double OriginZoomStep) : FOrigin(OriginZoomStep) {}

void TCaCadLoad::SetImage(TCaBaseImage* Image)
{
    // The cast gives null for any other kind of image, and the base class then receives that null
    // too.
    FCadImage = dynamic_cast<TCaCadImage*>(Image);
    TCaBaseImageLoad::SetImage(FCadImage);
    const double width = FWidth;
    const double height = FHeight;
    // Setting the size also invalidates each hold, so no pixels of the previous drawing remain.
    FOrigin.SetImageSize(width, height);
    FMagnifier.SetImageSize(width, height);
    FOverview.SetImageSize(width, height);
}

void TCaCadLoad::InvalidateAll()
{
    FOrigin.Invalidate();
    FMagnifier.Invalidate();
    FOverview.Invalidate();
}

void TCaCadLoad::InvalidateView()
{
    FOrigin.Invalidate();
    FMagnifier.Invalidate();
}

void TCaCadLoad::RenderFullSize(kvld::TBitmap32& Bitmap) const
{
    if (FCadImage)
        FCadImage->DrawView(Bitmap, 1.0, 0, 0);
}

void TCaCadLoad::DrawLevel(TCadDataHold& Hold, bool Origin, kvld::TBitmap32& Bitmap, double Zoom, double OffsetX,
                           double OffsetY)
{
    if (Bitmap.Width() == 0 || Bitmap.Height() == 0 || Zoom == 0 || !FCadImage)
        return;
    // Rebuild works from the stored view, so it has to be set before the cache is tested or
    // rebuilt.
    Hold.SetView(Bitmap.Width(), Bitmap.Height(), Zoom, OffsetX, OffsetY);
    const bool invalid = Hold.IsInvalid();
    const bool covered = Hold.IsCovered(Bitmap, Zoom, OffsetX, OffsetY);
    // With UseStaleCache the plan view accepts a block that does not cover it, and FCacheStale
    // records that a proper rendering is still due.
    if (!invalid && (covered || (Origin && UseStaleCache))) {
        Hold.DrawFromCache(Bitmap, Zoom, OffsetX, OffsetY);
        if (Origin)
            FCacheStale = !covered;
        return;
    }
    if (FCadImage->IsLoaded()) {
        double zoom = 0, x = 0, y = 0;
        kvld::TBitmap32& cache = Hold.Rebuild(zoom, x, y);
        FCadImage->DrawView(cache, zoom, x, y);
    } else {
        // Nothing can be rendered yet, so the request is noted on the image and the call below
        // shows the old cache, or just the backdrop if there is none.
        FCadImage->SetDrawPending(true);
    }
    Hold.DrawFromCache(Bitmap, Zoom, OffsetX, OffsetY);
    if (Origin)
        FCacheStale = false;
}

void TCaCadLoad::DrawOriginLevel(kvld::TBitmap32& Bitmap, double Zoom, double OffsetX, double OffsetY)
{
    DrawLevel(FOrigin, true, Bitmap, Zoom, OffsetX, OffsetY);
}

void TCaCadLoad::DrawMagnifierLevel(kvld::TBitmap32& Bitmap, double Zoom, double OffsetX, double OffsetY)
{
    DrawLevel(FMagnifier, false, Bitmap, Zoom, OffsetX, OffsetY);
}

void TCaCadLoad::DrawOverviewLevel(kvld::TBitmap32& Bitmap, double Zoom, double OffsetX, double OffsetY)
{
    DrawLevel(FOverview, false, Bitmap, Zoom, OffsetX, OffsetY);
}

bool TCaCadLoad::AdoptOrigin(const TCadDataHold* Hold)
{
    if (!Hold)
        return false;
    // Copies the whole hold, including its zoom step and view; the caller keeps its own.
    FOrigin.Assign(*Hold);
    FCacheStale = false;
    return true;
}
