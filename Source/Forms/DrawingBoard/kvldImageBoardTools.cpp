// The zoom bar, the navigation pictures and the tool panel's setting boxes of
// the drawing board: the bar's position maps to a zoom (the middle shows the
// drawing at display scale 1, the halves run linearly down to the smallest
// and up to the largest zoom), and each box switches its drawing setting.
#include "Forms/DrawingBoard/kvldImageBoard.h"
#include "Forms/BoardDialogs/kvldSetGridLength.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/Render/unCaDrawSetting.h"
#include "BusiModel/Render/unCaImageProxy.h"

#include <algorithm>
#include <cmath>

namespace kvld {

namespace {

constexpr double kMaxZoom = 16;
constexpr double kMinZoom = 0.15;

} // namespace

std::optional<double> TImageBoard::ZoomForBarPosition(int Position, int Max) const
{
    if (!FMediator->GetDrawSetting().IsGoogleDrawCAD || !IsImageLoaded() || !IsCadImage() || MagnifierOn)
        return std::nullopt;
    const double zoom = FProxy->GetZoom();
    const double unit = zoom > 0 ? FProxy->GetDisplayScale() / zoom : 0;
    if (unit <= 0)
        return std::nullopt;
    const int half = static_cast<int>(Round(Max / 2.0));
    const double min = FProxy->GetMinScale();
    const double max = FProxy->GetMaxScale();
    const double d = std::max(0.001, 1 - min * unit);
    double target = 0;
    if (Position >= Max)
        target = max * unit;
    else if (Position <= 0)
        target = min * unit;
    else if (Position < half)
        target = std::max(0.001, Position * d / half + 1 - d);
    else
        target = std::max(1.0, max * (Position - half) * unit / half + 1);
    return target / unit;
}

void TImageBoard::ChangetbPosition(int Position, int Max)
{
    const std::optional<double> zoom = ZoomForBarPosition(Position, Max);
    if (!zoom || std::abs(*zoom - FProxy->GetZoom()) < 0.000001)
        return;
    ZoomToValue(*zoom);
    FHost.RefreshOverview(false);
}

void TImageBoard::TrackBarPressed(int Position)
{
    if (TrackBarPosition < 0)
        TrackBarPosition = Position;
}

void TImageBoard::TrackBarReleased(int Position, int Max)
{
    if (TrackBarPosition < 0 || TrackBarPosition == Position)
        return;
    TrackBarPosition = -1;
    ChangetbPosition(Position, Max);
}

void TImageBoard::PanByThird(int ThirdsX, int ThirdsY)
{
    if (!FMediator->GetDrawSetting().IsGoogleDrawCAD)
        return;
    int width = 0;
    int height = 0;
    ViewSize(width, height);
    FProxy->ScrollBy(ThirdsX * width / 3.0, ThirdsY * height / 3.0);
    RefreshView();
}

void TImageBoard::SetZoomLimits()
{
    double min = kMinZoom;
    if (IsImageLoaded() && FProxy->GetImageWidth() != 0 && FProxy->GetImageHeight() != 0) {
        int width = 0;
        int height = 0;
        ViewSize(width, height);
        min = std::min(width / FProxy->GetImageWidth(), height / FProxy->GetImageHeight()) / 2;
    }
    FProxy->SetMinScale(std::min(min, FProxy->GetMaxScale()));
    FProxy->SetMaxScale(kMaxZoom);
}

void TImageBoard::SettingBoxClicked(TSettingBox Box, bool Checked)
{
    TCaDrawSetting& setting = FMediator->GetDrawSetting();
    switch (Box) {
    case TSettingBox::IconZoom:
        setting.Zoom = Checked;
        break;
    case TSettingBox::PxHint:
        setting.ShowPxHint = Checked;
        break;
    case TSettingBox::SegmentDimensions:
        setting.ShowFDBZHint = Checked;
        break;
    case TSettingBox::VerifyPoint:
        setting.VerifyPoint = Checked;
        break;
    }
    setting.SaveSettings();
    if (Box == TSettingBox::VerifyPoint)
        return;
    RefreshView();
    // The labels shown elsewhere follow the two hint boxes.
    if (Box != TSettingBox::IconZoom)
        RefreshAll();
}

void TImageBoard::GridLengthChosen(std::string_view Value)
{
    TCaDrawSetting& setting = FMediator->GetDrawSetting();
    setting.SetGridLineLength(GridPrecisionValue(Value));
    setting.SaveSettings();
}

} // namespace kvld
