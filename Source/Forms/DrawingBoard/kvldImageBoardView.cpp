// The drawing board's view operations: zooming by steps about a point, to a
// value, to fit, to a dragged rectangle and to actual size; panning; the
// magnifier with the cursor slow-down; and keeping the zoom label and the zoom
// bar in step with the proxy.
#include "Forms/DrawingBoard/kvldImageBoard.h"
#include "Forms/DrawingBoard/unCaMouseMoveController.h"

#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/Render/unCaDrawSetting.h"
#include "BusiModel/Render/unCaGoogleViewCAD.h"
#include "BusiModel/Render/unCaImageProxy.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Shapes/unCaDrawingShape.h"
#include "BusiModel/Shapes/unCaShapeGraphic.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>
#include <cmath>

namespace kvld {

namespace {

constexpr std::uint8_t kPanMode = 2;
constexpr std::uint8_t kZoomRectangleMode = 5;
// The magnifier's factor when switched on, its limits and its wheel step.
constexpr double kMagnifierStart = 3.0;
constexpr double kMagnifierMin = 0.35;
constexpr double kMagnifierMax = 10;
constexpr double kMagnifierStep = 1.1;

double RoundTo(double Value, int Decimals) { return RoundToDigit(Value, static_cast<std::int8_t>(-Decimals)); }

int RoundInt(double Value) { return static_cast<int>(Round(Value)); }

} // namespace

void TImageBoard::WireViewEvents()
{
    FProxy->OnScaleChanged = [this](TCaBaseImageProxy&) { ScaleChanged(); };
    FProxy->OnOffsetChanged = [this](TCaBaseImageProxy&) { OffsetChanged(); };
    FProxy->OnBeforeLoad = [this](TCaBaseImageProxy&) { BeforeLoad(); };
    FProxy->OnAfterLoad = [this](TCaBaseImageProxy&) { AfterLoad(); };
    FProxy->OnLoadState = [this](bool NoStoredView, bool) { ImageLoaded(NoStoredView); };
    FProxy->OnBufferRestored = [this](TCaBluePrint& Sheet) { SheetRestored(Sheet); };
    FProxy->OnAfterOpenSheet = [this](TCaBluePrint&, bool Success) { SheetLoadFinished(Success); };
}

void TImageBoard::ViewSize(int& Width, int& Height) const
{
    Width = Height = 0;
    FHost.GetViewSize(Width, Height);
}

double TImageBoard::ZoomSteps(bool In, int Count)
{
    if (!IsImageLoaded())
        return FProxy->GetZoom();
    // Read at every step: the setting may change between steps.
    const double step = FMediator->GetDrawSetting().GraphicsSetting.ImageZoomSpeedPercent / 100.0;
    for (int i = 0; i < std::abs(Count); ++i) {
        const double zoom = FProxy->GetZoom();
        const double next = In ? std::min(RoundTo(step * zoom, 6), FProxy->GetMaxScale())
                               : std::max(RoundTo(zoom / step, 6), FProxy->GetMinScale());
        FProxy->SetScale(next);
    }
    return FProxy->GetZoom();
}

namespace {

// After the zoom went from Before to the proxy's present one, the image point
// that was under (X, Y) is brought back there: SetScale leaves the offsets in
// image units alone, so the point moved by the zoom's ratio.
void KeepPointUnder(TCaImageProxy& Proxy, double Before, double X, double Y)
{
    const double k = Proxy.GetZoom() / Before - 1;
    Proxy.ScrollBy(k * X, k * Y);
}

} // namespace

double TImageBoard::ZoomAtPoint(bool In, int Count, double X, double Y)
{
    const double before = FProxy->GetZoom();
    const double after = ZoomSteps(In, Count);
    KeepPointUnder(*FProxy, before, X, Y);
    RefreshView();
    return after;
}

double TImageBoard::ZoomInStep()
{
    int width = 0;
    int height = 0;
    ViewSize(width, height);
    return ZoomAtPoint(true, 1, width / 2, height / 2);
}

double TImageBoard::ZoomOutStep()
{
    int width = 0;
    int height = 0;
    ViewSize(width, height);
    return ZoomAtPoint(false, 1, width / 2, height / 2);
}

void TImageBoard::ZoomToAt(double Zoom, double X, double Y)
{
    const double before = FProxy->GetZoom();
    FProxy->SetScale(Zoom);
    KeepPointUnder(*FProxy, before, X, Y);
    RefreshView();
}

void TImageBoard::ZoomToValue(double Zoom)
{
    int width = 0;
    int height = 0;
    ViewSize(width, height);
    ZoomToAt(Zoom, width / 2, height / 2);
}

double TImageBoard::GetFitScale() const
{
    int width = 0;
    int height = 0;
    ViewSize(width, height);
    const double zoom = std::min(height / FProxy->GetImageHeight(), width / FProxy->GetImageWidth());
    return std::min(zoom, FProxy->GetMaxScale());
}

void TImageBoard::ZoomToFit()
{
    if (!IsImageLoaded())
        return;
    int width = 0;
    int height = 0;
    ViewSize(width, height);
    const double zoom = GetFitScale();
    FProxy->SetScale(zoom);
    // The whole canvas, margins included, centred in the view.
    const int cx = RoundInt(((2 * FProxy->GetMarginX() + FProxy->GetImageWidth()) * zoom - width) / 2);
    const int cy = RoundInt(((2 * FProxy->GetMarginY() + FProxy->GetImageHeight()) * zoom - height) / 2);
    const int ex = RoundInt(-FProxy->GetViewOffsetX());
    const int ey = RoundInt(-FProxy->GetViewOffsetY());
    FProxy->ScrollBy(cx - ex, cy - ey);
    RefreshView();
}

void TImageBoard::StartZoomWindow()
{
    if (!IsImageLoaded())
        return;
    FMediator->SetDrawMode(kZoomRectangleMode);
    FMediator->SetDrawState(1);
    FHost.SetViewCursor(kCrossHairCursor);
    MouseDownScreen = MouseDownImage = TMousePoint{};
}

void TImageBoard::ZoomToRectangle(double X, double Y)
{
    const double downX = ImageToScreenX(MouseDownImage.X);
    const double downY = ImageToScreenY(MouseDownImage.Y);
    const double dX = std::abs(X - downX);
    const double dY = std::abs(Y - downY);
    if (dX == 0 || dY == 0)
        return;
    int width = 0;
    int height = 0;
    ViewSize(width, height);
    const double zoom = FProxy->GetZoom();
    const double m = std::min(width / dX, height / dY);
    const double z1 = std::min(FProxy->GetMaxScale(), zoom * m);
    const double k = z1 / zoom;
    const int tx = RoundInt((width - dX * k) / 2);
    const int ty = RoundInt((height - dY * k) / 2);
    const double ox = -FProxy->GetViewOffsetX();
    const double oy = -FProxy->GetViewOffsetY();
    const double left = std::min(X, downX);
    const double top = std::min(Y, downY);
    FProxy->SetScale(z1);
    const int sx = RoundInt(FProxy->GetViewOffsetX() + (left + ox) * k);
    const int sy = RoundInt(FProxy->GetViewOffsetY() + (top + oy) * k);
    FProxy->ScrollBy(sx - tx, sy - ty);
    RefreshView();
}

void TImageBoard::ZoomToActualSizeAtCursor(int X, int Y)
{
    if (!FMediator->GetDrawSetting().IsGoogleDrawCAD || !IsImageLoaded() || MagnifierOn)
        return;
    int width = 0;
    int height = 0;
    ViewSize(width, height);
    const double display = FProxy->GetDisplayScale();
    if (X < 1 || X > width || Y < 1 || Y > height || display < 0.00001)
        return;
    const double z0 = FProxy->GetZoom();
    FProxy->SetScale(z0 / display);
    const double k = FProxy->GetZoom() / z0 - 1;
    FProxy->ScrollBy(k * X + X - width / 2.0, k * Y + Y - height / 2.0);
    RefreshView();
    FHost.RefreshOverview(false);
}

void TImageBoard::StartPan()
{
    if (!IsImageLoaded())
        return;
    const bool entering = FMediator->GetDrawMode() != kPanMode;
    FMediator->SetDrawMode(entering ? kPanMode : 0);
    if (entering)
        FMediator->SetDrawState(1);
    FHost.SetViewCursor(entering ? kHandCursor : kCrossHairCursor);
    MouseDownScreen = MouseDownImage = TMousePoint{};
}

void TImageBoard::MagnifierSwitchOn()
{
    if (!IsImageLoaded() || MagnifierOn)
        return;
    MagnifierFactor = kMagnifierStart;
    MagnifierOn = true;
    FHost.SetViewCursor(kNoCursor);
    FHost.PostMagnifierClicks();
    RefreshView();
}

void TImageBoard::MagnifierSwitchOff()
{
    if (FMouseMoveController)
        FMouseMoveController->SetFactor(1.0);
    MagnifierOn = false;
    FHost.SetViewCursor(kCrossHairCursor);
    FHost.PostMagnifierClicks();
}

void TImageBoard::MagnifierFactorStep(bool Up)
{
    MagnifierFactor = Up ? std::min(kMagnifierMax, RoundTo(MagnifierFactor * kMagnifierStep, 3))
                         : std::max(kMagnifierMin, RoundTo(MagnifierFactor / kMagnifierStep, 1));
    // The more the magnifier enlarges, the slower the pointer.
    if (FMouseMoveController)
        FMouseMoveController->SetFactor(3 / MagnifierFactor);
}

void TImageBoard::SetMouseMoveController(std::unique_ptr<TCaMouseMoveController> Controller)
{
    FMouseMoveController = std::move(Controller);
}

void TImageBoard::ScaleChanged()
{
    FGoogleView->BeginDeferredDraw();
    FMediator->SetScale(FProxy->GetZoom());
    ShowScaleLabel(FProxy->GetDisplayScale());
    UpdateZoomBar();
    RefreshView();
}

void TImageBoard::OffsetChanged()
{
    FGoogleView->BeginDeferredDraw();
    FHost.RefreshOverview(false);
}

int TImageBoard::ZoomBarPosition(int Max) const
{
    const int half = RoundInt(Max / 2.0);
    const double display = FProxy->GetDisplayScale();
    const double zoom = FProxy->GetZoom();
    if (display >= 1)
        return std::min(2 * half, half + RoundInt(half * zoom / FProxy->GetMaxScale()));
    const double span = zoom / display - FProxy->GetMinScale();
    if (span <= 0)
        return half;
    return std::max(0, RoundInt(half * (zoom - FProxy->GetMinScale()) / span));
}

void TImageBoard::UpdateZoomBar()
{
    if (FMediator->GetDrawSetting().IsGoogleDrawCAD)
        FHost.SetZoomBarPosition(ZoomBarPosition(FHost.GetZoomBarMax()));
}

std::string TImageBoard::ScaleLabelText(double DisplayScale)
{
    return FloatToStr(RoundToDigit(DisplayScale * 100, -1)) + "%";
}

void TImageBoard::ShowScaleLabel(double DisplayScale) { FHost.ShowScaleText(ScaleLabelText(DisplayScale)); }

void TImageBoard::ShowGoogleControls(bool On)
{
    const bool visible = On && IsImageLoaded() && IsCadImage();
    FHost.SetGoogleControlsVisible(visible);
    if (visible)
        UpdateZoomBar();
    RefreshView();
}

void TImageBoard::ViewResized()
{
    int width = 0;
    int height = 0;
    ViewSize(width, height);
    FProxy->SetViewWidth(width);
    FProxy->SetViewHeight(height);
    RefreshView();
    FHost.RefreshOverview(false);
}

bool TImageBoard::LocateObject(TObject* Object)
{
    // A component comes here through its first drawn shape.
    auto* shape = dynamic_cast<TCaDrawingShape*>(Object);
    TCaShapeGraphic* graphic = shape ? shape->GetShapeGraphic() : nullptr;
    double x = 0;
    double y = 0;
    const bool centred = [&] {
        double mx = 0;
        double my = 0;
        if (!graphic)
            return false;
        graphic->GetCenter(mx, my);
        return ModelToImage(mx, my, x, y);
    }();
    if (centred) {
        const double zoom = FProxy->GetZoom();
        FProxy->SetOffset(static_cast<float>(FProxy->GetViewWidth() / 2 - zoom * (x + FProxy->GetMarginX())),
                          static_cast<float>(FProxy->GetViewHeight() / 2 - zoom * (y + FProxy->GetMarginY())));
    }
    RefreshView();
    const TCaPointList* points = shape ? shape->GetPointList() : nullptr;
    if (!centred || !points)
        return true;
    // Each point a cross whose arms measure 20 image units.
    std::vector<IImageBoardHost::TFlashCross> crosses;
    for (int i = 0; i < points->GetCount(); ++i) {
        const TCaPoint* point = points->GetPoint(i);
        double ix = 0;
        double iy = 0;
        if (!point || !ModelToImage(point->GetX(), point->GetY(), ix, iy))
            continue;
        crosses.push_back({ImageToScreenX(ix), ImageToScreenY(iy - 10), ImageToScreenY(iy + 10), ImageToScreenY(iy),
                           ImageToScreenX(ix - 11), ImageToScreenX(ix + 9)});
    }
    FHost.FlashCrosses(crosses);
    return true;
}

} // namespace kvld
