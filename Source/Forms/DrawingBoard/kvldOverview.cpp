#include "Forms/DrawingBoard/kvldOverview.h"

#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/Render/unCaBaseImageProxy.h"
#include "BusiModel/Render/unCaDrawSetting.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>

namespace kvld {

namespace {

constexpr TColor32 kViewRectFill = 0x320000FF;
constexpr TColor32 kViewRectFrame = 0xFF000000;

int RoundToInt(double Value) { return static_cast<int>(Round(Value)); }

} // namespace

void TOverviewLogic::BindView(IOverviewBoardView* View, TCaBaseImageProxy* Proxy)
{
    FView = View;
    FProxy = Proxy;
    FitThumbnail();
}

void TOverviewLogic::SetImageViewSize(int Width, int Height)
{
    FImageViewWidth = Width;
    FImageViewHeight = Height;
}

bool TOverviewLogic::HasImage() const
{
    return FProxy && FProxy->GetShown();
}

void TOverviewLogic::FitThumbnail()
{
    if (!HasImage())
        return;
    if (FProxy->GetImageWidth() > 0 && FProxy->GetImageHeight() > 0)
        FThumbScale = std::min(FImageViewHeight / FProxy->GetImageHeight(), FImageViewWidth / FProxy->GetImageWidth());
    RefreshThumbnail();
}

void TOverviewLogic::RefreshThumbnail()
{
    if (!FProxy)
        return;
    TBitmap32 thumbnail(RoundToInt(FProxy->GetImageWidth() * FThumbScale),
                        RoundToInt(FProxy->GetImageHeight() * FThumbScale));
    // The proxy swallows its own failures; the former thumbnail then stays.
    try {
        FProxy->DrawThumbnail(thumbnail, FThumbScale, 0, 0);
        FThumbnail = thumbnail;
    } catch (const std::exception&) {
    }
}

void TOverviewLogic::ClearThumbnail()
{
    FThumbnail.SetSize(0, 0);
}

int TOverviewLogic::GetThumbnailLeft() const
{
    return (FImageViewWidth - FThumbnail.Width()) / 2;
}

int TOverviewLogic::GetThumbnailTop() const
{
    return (FImageViewHeight - FThumbnail.Height()) / 2;
}

void TOverviewLogic::CenterAt(int X, int Y)
{
    if (FThumbScale == 0)
        return;
    CenterViewOnImagePoint(RoundToInt((X - GetThumbnailLeft()) / FThumbScale),
                           RoundToInt((Y - GetThumbnailTop()) / FThumbScale));
    if (OnRefresh)
        OnRefresh();
}

void TOverviewLogic::CenterViewOnImagePoint(int X, int Y)
{
    if (!FProxy || !FView)
        return;
    int width = 0;
    int height = 0;
    FView->GetViewSize(width, height);
    const double zoom = FProxy->GetZoom();
    const int cx = RoundToInt(zoom * X + zoom * FProxy->GetMarginX());
    const int cy = RoundToInt(zoom * Y + zoom * FProxy->GetMarginY());
    // A positive offset: the canvas is centred in a larger view.
    double dx = 0;
    double dy = 0;
    if (FProxy->GetViewOffsetX() <= 0)
        dx = cx - width / 2 - RoundToInt(-FProxy->GetViewOffsetX());
    if (FProxy->GetViewOffsetY() <= 0)
        dy = cy - height / 2 - RoundToInt(-FProxy->GetViewOffsetY());
    FProxy->ScrollBy(dx, dy);
    FView->InvalidateView();
}

double TOverviewLogic::ZoomAt(int X, int Y, bool ZoomIn)
{
    if (!FProxy)
        return 0;
    const double speed = GetDrawSetting().GraphicsSetting.ImageZoomSpeedPercent / 100.0;
    const double zoom = FProxy->GetZoom();
    const double next = ZoomIn ? std::min(RoundToDigit(zoom * speed, -6), FProxy->GetMaxScale())
                               : std::max(RoundToDigit(zoom / speed, -3), FProxy->GetMinScale());
    FProxy->SetScale(next);
    CenterAt(X, Y);
    return FProxy->GetZoom();
}

TRect TOverviewLogic::GetViewRectangle() const
{
    if (!FProxy || !FView)
        return {};
    int width = 0;
    int height = 0;
    FView->GetViewSize(width, height);
    const float zoom = static_cast<float>(FProxy->GetZoom());
    const float sx = static_cast<float>(FProxy->GetScrollX()) / zoom;
    const float sy = static_cast<float>(FProxy->GetScrollY()) / zoom;
    const auto thumb = [this](float Value) { return RoundToInt(static_cast<float>(Value * FThumbScale)); };
    const int left = GetThumbnailLeft();
    const int top = GetThumbnailTop();
    return {thumb(sx) + left, thumb(sy) + top, thumb(width / zoom + sx) + left, thumb(height / zoom + sy) + top};
}

void TOverviewLogic::DrawViewRectangle(TBitmap32& Buffer) const
{
    if (!HasImage())
        return;
    const TRect r = GetViewRectangle();
    Buffer.FillRectTS(r.Left, r.Top, r.Right, r.Bottom, kViewRectFill);
    Buffer.FrameRectS(r.Left, r.Top, r.Right, r.Bottom, kViewRectFrame);
}

void TOverviewLogic::DrawSheetShapes(TBitmap32& Buffer) const
{
    if (!HasImage() || FThumbScale == 0 || !SheetPainter)
        return;
    SheetPainter(Buffer, FThumbScale, FThumbScale * FProxy->GetMarginX() - GetThumbnailLeft(),
                 FThumbScale * FProxy->GetMarginY() - GetThumbnailTop(), FProxy->GetMarginX(), FProxy->GetMarginY());
}

} // namespace kvld
