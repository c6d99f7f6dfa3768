// The axis-net editor's view: zoom limits, fitting a sheet (or its work
// area) into the view, bringing back a sheet's remembered view, zoom steps
// that keep the point under the cursor, the track bar of a CAD drawing, the
// pan buttons and the magnifier's factor. Zoom and offset live in the proxy;
// the view only decides when and by how much they change.
#include "Forms/AxisNet/kvldAxisNetImageFrame.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/AxisNet/unCaAxisNetImageMediator.h"
#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/Render/unCaAxisImageProxy.h"
#include "BusiModel/Render/unCaDrawSetting.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Core/kvldBoardCursors.h"

#include <algorithm>
#include <cmath>

namespace kvld {

namespace {

constexpr double kLargestZoom = 16;
constexpr double kSmallestZoom = 0.15;
constexpr double kCadFirstDisplayScale = 0.6;
constexpr double kMagnifierStart = 3.0;
constexpr double kMagnifierMin = 0.35;
constexpr double kMagnifierMax = 10;
constexpr double kMagnifierStep = 1.1;
using kvld::kNoCursor;
// The cross-hairs while drawing.
constexpr int kDrawingCursor = kvld::kCrossHairCursor;

double RoundTo(double Value, int Decimals) { return RoundToDigit(Value, static_cast<std::int8_t>(-Decimals)); }

int RoundInt(double Value) { return static_cast<int>(Round(Value)); }

// The work area counts once any of its corners is off the origin.
bool HasWorkArea(const TCaBluePrint* Sheet)
{
    if (!Sheet)
        return false;
    const TCaWorkspaceData& area = Sheet->GetWorkspaceData();
    return area.BeginPoint().X != 0 || area.BeginPoint().Y != 0 || area.EndPoint().X != 0 ||
           area.EndPoint().Y != 0;
}

} // namespace

void TAxisNetImageFrame::ViewSize(int& Width, int& Height) const
{
    Width = Height = 0;
    FHost.GetViewSize(Width, Height);
}

TCaImagePoint TAxisNetImageFrame::ScreenToImage(double X, double Y) const
{
    return {FProxy->ScreenToImageX(X), FProxy->ScreenToImageY(Y)};
}

void TAxisNetImageFrame::ApplyZoomLimits()
{
    if (!IsImageShown()) {
        FProxy->SetMaxScale(kLargestZoom);
        FProxy->SetMinScale(kSmallestZoom);
        return;
    }
    double smallest = kSmallestZoom;
    const double w = FProxy->GetImageWidth();
    const double h = FProxy->GetImageHeight();
    if (w != 0 && h != 0) {
        int width = 0;
        int height = 0;
        ViewSize(width, height);
        smallest = std::min(std::min(width / w, height / h) / 2, FProxy->GetMaxScale());
    }
    FProxy->SetMinScale(smallest);
    FProxy->SetMaxScale(kLargestZoom);
}

double TAxisNetImageFrame::GetFitZoom() const
{
    double contentWidth = std::trunc(FProxy->GetImageWidth());
    double contentHeight = std::trunc(FProxy->GetImageHeight());
    if (HasWorkArea(GetSheet())) {
        const TCaWorkspaceData& area = GetSheet()->GetWorkspaceData();
        contentWidth = std::abs(std::trunc(area.BeginPoint().X - area.EndPoint().X));
        contentHeight = std::abs(std::trunc(area.BeginPoint().Y - area.EndPoint().Y));
    }
    int width = 0;
    int height = 0;
    ViewSize(width, height);
    const double zoom = std::min(std::min(width / contentWidth, height / contentHeight), FProxy->GetMaxScale());
    return zoom - 0.05 * zoom;
}

double TAxisNetImageFrame::GetDefaultZoom() const
{
    if (FProxy->IsCadImage() && FProxy->GetUnitFactor() > 0)
        return kCadFirstDisplayScale / FProxy->GetUnitFactor();
    return GetFitZoom();
}

TAxisNetImageFrame::TCentreTerms TAxisNetImageFrame::CentreTerms(double Zoom) const
{
    int width = 0;
    int height = 0;
    ViewSize(width, height);
    const double w = FProxy->GetImageWidth();
    const double h = FProxy->GetImageHeight();
    TCentreTerms terms;
    terms.ImageX = std::trunc(FProxy->GetMarginX() * Zoom - (width - Zoom * w) / 2);
    terms.ImageY = std::trunc(FProxy->GetMarginY() * Zoom - (height - Zoom * h) / 2);
    if (HasWorkArea(GetSheet())) {
        const TCaWorkspaceData& area = GetSheet()->GetWorkspaceData();
        terms.AreaX = std::trunc((area.BeginPoint().X + area.EndPoint().X) / 2 * Zoom - Zoom * w / 2);
        terms.AreaY = std::trunc((area.BeginPoint().Y + area.EndPoint().Y) / 2 * Zoom - Zoom * h / 2);
    }
    return terms;
}

void TAxisNetImageFrame::ShowSheetView(bool Fit)
{
    FAutoFit.reset();
    ApplyZoomLimits();
    if (Fit) {
        const double zoom = GetDefaultZoom();
        FProxy->SetScale(zoom);
        // The two terms go in two steps, as the offset is clamped after each.
        const TCentreTerms terms = CentreTerms(zoom);
        FProxy->ScrollBy(terms.ImageX, terms.ImageY);
        if (HasWorkArea(GetSheet()))
            FProxy->ScrollBy(terms.AreaX, terms.AreaY);
        // A sheet is often loaded before the frame is laid out; the first real
        // size then fits it again, as long as the user has not moved the view.
        if (!FProxy->IsCadImage())
            FAutoFit = TAutoFit{FProxy->GetZoom(), FProxy->GetViewOffsetX(), FProxy->GetViewOffsetY()};
    } else {
        FProxy->SetScale(GetSheet() ? GetSheet()->StoredZoom : 1.0);
        const double storedX = GetSheet() ? GetSheet()->StoredOffsetX : 0;
        const double storedY = GetSheet() ? GetSheet()->StoredOffsetY : 0;
        FProxy->ScrollBy(std::trunc(FProxy->GetViewOffsetX() - storedX),
                         std::trunc(FProxy->GetViewOffsetY() - storedY));
    }
    FHost.SetViewCursor(kDrawingCursor);
    FHost.InvalidateView();
}

void TAxisNetImageFrame::FitView()
{
    if (!IsImageShown())
        return;
    const double zoom = GetFitZoom();
    FProxy->SetScale(zoom);
    const TCentreTerms terms = CentreTerms(zoom);
    FProxy->ScrollBy(terms.ImageX + terms.AreaX - std::trunc(-FProxy->GetViewOffsetX()),
                     terms.ImageY + terms.AreaY - std::trunc(-FProxy->GetViewOffsetY()));
    FHost.InvalidateView();
}

void TAxisNetImageFrame::FitWholeDrawing()
{
    FAutoFit.reset();
    if (!IsImageShown())
        return;
    ApplyZoomLimits();
    FitView();
    FAutoFit = TAutoFit{FProxy->GetZoom(), FProxy->GetViewOffsetX(), FProxy->GetViewOffsetY()};
    FHost.SetViewCursor(kDrawingCursor);
}

void TAxisNetImageFrame::ReloadSheet()
{
    if (TCaBluePrint* sheet = GetSheet())
        FProxy->ReloadImageLater(sheet);
    FHost.InvalidateView();
}

void TAxisNetImageFrame::ViewResized()
{
    if (FAutoFit && FAutoFit->Zoom == FProxy->GetZoom() && FAutoFit->OffsetX == FProxy->GetViewOffsetX() &&
        FAutoFit->OffsetY == FProxy->GetViewOffsetY())
        FitWholeDrawing();
}

void TAxisNetImageFrame::StepZoom(bool In)
{
    if (!IsImageShown())
        return;
    const double step = FMediator->GetDrawSetting().GraphicsSetting.ImageZoomSpeedPercent / 100.0;
    const double zoom = FProxy->GetZoom();
    FProxy->SetScale(In ? std::min(FProxy->GetMaxScale(), RoundTo(step * zoom, 3))
                        : std::max(FProxy->GetMinScale(), RoundTo(zoom / step, 3)));
}

void TAxisNetImageFrame::ScrollKeepingPoint(double Zoom0, double OffsetX0, double OffsetY0, double X, double Y)
{
    const double r = FProxy->GetZoom() / Zoom0 - 1;
    FProxy->ScrollBy(FProxy->GetViewOffsetX() + (-OffsetX0 + (-OffsetX0 + X) * r),
                     FProxy->GetViewOffsetY() + (-OffsetY0 + (-OffsetY0 + Y) * r));
}

void TAxisNetImageFrame::ZoomAtPoint(bool In, double X, double Y)
{
    const double zoom = FProxy->GetZoom();
    const double offsetX = FProxy->GetViewOffsetX();
    const double offsetY = FProxy->GetViewOffsetY();
    StepZoom(In);
    ScrollKeepingPoint(zoom, offsetX, offsetY, X, Y);
    FHost.InvalidateView();
}

bool TAxisNetImageFrame::MouseWheel(int Delta, int X, int Y)
{
    int width = 0;
    int height = 0;
    ViewSize(width, height);
    if (WheelBusy || X <= 0 || Y <= 0 || X > width || Y > height)
        return false;
    WheelBusy = true;
    if (MagnifierOn) {
        ZoomMagnifier(Delta > 0);
        FHost.InvalidateView();
    } else {
        ZoomAtPoint(Delta > 0, X, Y);
    }
    WheelBusy = false;
    return true;
}

void TAxisNetImageFrame::ZoomFromTrackBar(int Position)
{
    if (!FMediator->GetDrawSetting().IsGoogleDrawCAD || !FProxy->IsCadImage() || MagnifierOn)
        return;
    const double p = FProxy->GetUnitFactor();
    if (p <= 0)
        return;
    const int max = FHost.GetTrackBarMax();
    const int half = max / 2;
    const double smallest = FProxy->GetMinScale();
    const double k = std::max(1 - smallest * p, 0.001);
    double target = 0;
    if (Position == max)
        target = FProxy->GetMaxScale() * p;
    else if (Position == 0)
        target = smallest * p;
    else if (Position < half)
        target = std::max(Position * k / half + 1 - k, 0.001);
    else
        target = std::max(FProxy->GetMaxScale() * p * (Position - half) / half + 1, 1.0);
    const double zoom = target / p;
    const double before = FProxy->GetZoom();
    if (std::abs(zoom - before) <= 1e-6)
        return;
    const double offsetX = FProxy->GetViewOffsetX();
    const double offsetY = FProxy->GetViewOffsetY();
    FProxy->SetScale(zoom);
    int width = 0;
    int height = 0;
    ViewSize(width, height);
    ScrollKeepingPoint(before, offsetX, offsetY, width / 2.0, height / 2.0);
    FHost.InvalidateView();
}

int TAxisNetImageFrame::TrackBarPositionFor(int Max) const
{
    const int half = Max / 2;
    const double display = FProxy->GetDisplayScale();
    const double zoom = FProxy->GetZoom();
    const double smallest = FProxy->GetMinScale();
    if (display >= 1)
        return std::min(2 * half, half + RoundInt(half * zoom / FProxy->GetMaxScale()));
    const double span = zoom / display - smallest;
    if (span <= 0)
        return half;
    return std::max(0, RoundInt(half * (zoom - smallest) / span));
}

void TAxisNetImageFrame::SyncTrackBar()
{
    if (FMediator->GetDrawSetting().IsGoogleDrawCAD && IsImageShown())
        FHost.SetTrackBarPosition(TrackBarPositionFor(FHost.GetTrackBarMax()));
}

void TAxisNetImageFrame::ShowNavigationControls(bool Flag)
{
    const bool visible = Flag && IsImageShown() && FProxy->IsCadImage();
    FHost.SetNavigationControlsVisible(visible);
    if (visible)
        SyncTrackBar();
}

void TAxisNetImageFrame::PanByThirds(int ThirdsX, int ThirdsY)
{
    if (!FMediator->GetDrawSetting().IsGoogleDrawCAD)
        return;
    int width = 0;
    int height = 0;
    ViewSize(width, height);
    FProxy->ScrollBy(ThirdsX * width / 3.0, ThirdsY * height / 3.0);
    FHost.InvalidateView();
}

void TAxisNetImageFrame::MagnifierOnKey()
{
    if (!IsImageShown() || MagnifierOn)
        return;
    MagnifierFactor = kMagnifierStart;
    MagnifierOn = true;
    FHost.SetViewCursor(kNoCursor);
    FHost.InvalidateView();
}

void TAxisNetImageFrame::MagnifierOffKey()
{
    FHost.SetMouseMoveFactor(1.0);
    MagnifierOn = false;
    FHost.SetViewCursor(kDrawingCursor);
    FHost.InvalidateView();
}

void TAxisNetImageFrame::ZoomMagnifier(bool In)
{
    MagnifierFactor = In ? std::min(kMagnifierMax, RoundTo(MagnifierFactor * kMagnifierStep, 3))
                         : std::max(kMagnifierMin, RoundTo(MagnifierFactor / kMagnifierStep, 1));
    // At the starting factor the cursor moves at its normal speed.
    FHost.SetMouseMoveFactor(kMagnifierStart / MagnifierFactor);
}

} // namespace kvld
