// The view state of an image proxy: zoom limits, the clamped scroll position,
// the conversions between view pixels and image coordinates, and painting.
#include "BusiModel/Render/unCaBaseImageProxy.h"
#include "BusiModel/Render/unCaDrawSetting.h"
#include "Platform/Core/kvldNumText.h"

#include <string_view>

namespace {

// The bounds of one axis's offset in image units: the canvas covers the view,
// or is centred in it when it is narrower.
template <class TReal> void ClampAxis(double& Offset, TReal Canvas, TReal View)
{
    TReal upper = 0;
    TReal lower = 0;
    if (Canvas > View)
        lower = -(Canvas - View);
    else
        upper = lower = (View - Canvas) / 2;
    if (Offset > upper)
        Offset = upper;
    else if (Offset < lower)
        Offset = lower;
}

} // namespace

double TCaBaseImageProxy::GetMaxScale() const
{
    if (!GetImage())
        return FMaxScale;
    if (IsCadImage()) {
        const double pixelsPerUnit = GetImage()->GetUnitFactor();
        const double cadMax = GetDrawSetting().GraphicsSetting.CadScaleMax;
        return pixelsPerUnit > 0 ? cadMax / (10.0 * pixelsPerUnit) : FMaxScale;
    }
    // Raster pictures scale by 1.
    return FMaxScale;
}

void TCaBaseImageProxy::SetScale(double Value)
{
    if (Value == FZoom)
        return;
    FZoom = Value;
    // Picks on the picture reach as many screen pixels at every zoom.
    if (TCaBaseImage* image = GetImage())
        image->SetViewZoom(FZoom);
    if (OnScaleChanged)
        OnScaleChanged(*this);
}

void TCaBaseImageProxy::ClampOffsets(double X, double Y, bool SinglePrecision)
{
    FOffsetX = X / FZoom;
    FOffsetY = Y / FZoom;
    if (SinglePrecision) {
        ClampAxis<float>(FOffsetX, static_cast<float>(FCanvasFactor * FImageWidth),
                         static_cast<float>(FViewWidth / FZoom));
        ClampAxis<float>(FOffsetY, static_cast<float>(FCanvasFactor * FImageHeight),
                         static_cast<float>(FViewHeight / FZoom));
    } else {
        ClampAxis<double>(FOffsetX, FCanvasFactor * FImageWidth, FViewWidth / FZoom);
        ClampAxis<double>(FOffsetY, FCanvasFactor * FImageHeight, FViewHeight / FZoom);
    }
    if (OnOffsetChanged)
        OnOffsetChanged(*this);
}

void TCaBaseImageProxy::SetOffset(float X, float Y)
{
    ClampOffsets(X, Y, true);
}

void TCaBaseImageProxy::ScrollBy(double DX, double DY)
{
    SetOffset(static_cast<float>(FZoom * FOffsetX - DX), static_cast<float>(FZoom * FOffsetY - DY));
}

int TCaBaseImageProxy::ImageToScreenX(double X) const
{
    return static_cast<int>(kvld::Round(FZoom * X + FZoom * FOffsetX + FZoom * FMarginX));
}

int TCaBaseImageProxy::ImageToScreenY(double Y) const
{
    return static_cast<int>(kvld::Round(FZoom * Y + FZoom * FOffsetY + FZoom * FMarginY));
}

int TCaBaseImageProxy::GetCanvasWidth() const
{
    return static_cast<int>(kvld::Round(FImageWidth) * FCanvasFactor);
}

int TCaBaseImageProxy::GetCanvasHeight() const
{
    return static_cast<int>(kvld::Round(FImageHeight) * FCanvasFactor);
}

bool TCaBaseImageProxy::IsCadImage() const
{
    return GetImage() && std::string_view(GetImage()->ClassName()) == "TCaCadImage";
}

double TCaBaseImageProxy::GetUnitFactor() const
{
    return IsCadImage() ? 10.0 * GetImage()->GetUnitFactor() : 1.0;
}

void TCaBaseImageProxy::Paint(kvld::TBitmap32& Bitmap)
{
    if (!FShown || !GetImage() || !GetLoader())
        return;
    FImage->SetViewZoom(FZoom);
    DrawImage(Bitmap, FZoom, static_cast<double>(kvld::Round(GetScrollX())),
              static_cast<double>(kvld::Round(GetScrollY())));
    if (CheckReload())
        return;
    const auto* cad = dynamic_cast<const TCaCadLoad*>(GetLoader());
    if (cad && cad->GetCacheStale() && OnRedrawNeeded)
        OnRedrawNeeded(*this);
}

bool TCaBaseImageProxy::CheckReload()
{
    TCaBaseImage* image = GetImage();
    if (FReloadAsked || !image || !OnReloadNeeded || image->IsLoading() || !image->IsPictureMissing())
        return false;
    FReloadAsked = true;
    OnReloadNeeded(*this);
    return true;
}

void TCaBaseImageProxy::DrawThumbnail(kvld::TBitmap32& Bitmap, double Zoom, double ScrollX, double ScrollY)
{
    try {
        if (!GetImage() || GetImage()->IsLoading() || !GetLoader())
            return;
        GetLoader()->DrawOverviewLevel(Bitmap, Zoom, ScrollX, ScrollY);
        CheckReload();
    } catch (const std::exception&) {
        // A thumbnail that cannot be drawn leaves the previous one.
    }
}
