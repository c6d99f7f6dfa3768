/*
 * Prepares the editor's canvas around a section: it sizes the grid, picks a scale that shows the
 * whole outline and snaps the cursor to nearby points. The constructor installs the section grid
 * that the other methods rely on. FitToSection and SnapPoint also use the steel manager, and do
 * without it when none is set.
 */
#include "BusiModel/Commands/SectionSteel/unCaSectionSteelImageProxy.h"

#include "BusiModel/Commands/SectionSteel/unCaSectionSteelCoordinate.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/ParamShapes/unCaCustomParamPoint.h"
#include "BusiModel/SectionShapes/unCaCustomParameterizeShape.h"
#include "BusiModel/SteelShapes/unCaSteelShapeManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

KVLD_DEFINE_CLASS(TCaSectionSteelImageProxy, TCaParamShapeImageProxy, nullptr, {})

namespace {

constexpr double kSnapPixels = 15.0;
constexpr double kFitMarginX = 100.0;
constexpr double kFitMarginY = 60.0;

} // namespace

TCaSectionSteelImageProxy::TCaSectionSteelImageProxy()
{
    SetCoordinate(kvld::MakeUnrecorded<TCaSectionSteelCoordinate>());
}

TCaSectionSteelImageProxy::~TCaSectionSteelImageProxy() { FManager = nullptr; }

TCaSectionSteelCoordinate& TCaSectionSteelImageProxy::GetSectionCoordinate() const
{
    // The unchecked cast holds as long as the coordinate installed by the constructor is in place.
    return static_cast<TCaSectionSteelCoordinate&>(GetCoordinate());
}

void TCaSectionSteelImageProxy::SetBounds(int Width, int StepX, int StepY, int Height)
{
    GetCoordinate().SetGrid(Width, StepX, Height, StepY);
    GetShape().SetGrid(Width, StepX, Height, StepY);
    RebuildCanvas();
    // The origin is the middle of the image, so it is set after the canvas has been rebuilt.
    GetCoordinate().SetOrigin(GetImageWidth() / 2, GetImageHeight() / 2);
}

bool TCaSectionSteelImageProxy::FitToSection()
{
    TCaCustomParamPointList* outline = FManager ? FManager->GetSectionOutline() : nullptr;
    if (!outline || outline->GetCount() == 0 || GetViewWidth() <= 0 || GetViewHeight() <= 0 || GetImageWidth() <= 0
        || GetImageHeight() <= 0)
        return false;
    double left = std::numeric_limits<double>::max();
    double top = left;
    double right = std::numeric_limits<double>::lowest();
    double bottom = right;
    for (int i = 0; i < outline->GetCount(); ++i)
        if (TCaPoint* point = outline->GetPoint(i)) {
            left = std::min(left, point->GetX());
            right = std::max(right, point->GetX());
            top = std::min(top, point->GetY());
            bottom = std::max(bottom, point->GetY());
        }
    const double boxWidth = (right - left + 2 * kFitMarginX) * GetZoom();
    const double boxHeight = (bottom - top + 2 * kFitMarginY) * GetZoom();
    // If each outline point was null, right is still below left and the box is negative, so the
    // scale stays as it was.
    if (boxWidth <= 0 || boxHeight <= 0)
        return false;
    // At zoom 1 a 500 by 500 outline needs 700 by 620 with its margins; a view of 1400 by 1240
    // gives f = 2, and an image of the view's size gives g = 1, so the scale is 2 unless the
    // maximum is lower.
    const double f = std::min(GetViewHeight() / boxHeight, GetViewWidth() / boxWidth);
    const double g = std::min(GetViewHeight() / GetImageHeight(), GetViewWidth() / GetImageWidth());
    SetScale(std::min(f * g, GetMaxScale()));
    return true;
}

bool TCaSectionSteelImageProxy::SnapPoint(double& OutX, double& OutY, double X, double Y)
{
    // The old sign goes first, so that a miss leaves none on show.
    HideSnap();
    OutX = X;
    OutY = Y;
    if (!GetCommand())
        return false;
    // The reach is fixed in pixels: at zoom 0.5 it is 30 model units. Grid points take precedence,
    // and extend-area points are tried only when no grid point is found.
    bool snapped = GetCoordinate().SnapToGridPoint(OutX, OutY, X, Y, kSnapPixels / GetZoom());
    if (!snapped && FManager)
        snapped = FManager->SnapToExtendAreaPoint(OutX, OutY, X, Y);
    if (snapped)
        ShowSnap(OutX, OutY);
    return snapped;
}
