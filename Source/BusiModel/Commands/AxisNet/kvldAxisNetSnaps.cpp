/*
 * Snaps an image point to the sheet's drawing or to the axis-net crossings, and converts between
 * image and model coordinates through the mediator's sheet. SnapAndShow builds on SnapToDrawing
 * and hands a hit to the mediator in model units. SnapToAxes goes from image to model, snaps there
 * and comes back to image.
 */
#include "BusiModel/Commands/AxisNet/kvldAxisNetSnaps.h"

#include "BusiModel/AxisNet/unCaAxisNetListLink.h"
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/Framework/unCaBaseCommand.h"
#include "BusiModel/Commands/PlanView/unCaBaseImageMediator.h"
#include "BusiModel/Render/unCaBaseImageProxy.h"

#include <cmath>

namespace kvld {

namespace {
constexpr double kDrawingSnapPixels = 15;
} // namespace

bool SnapToDrawing(const TCaBaseImageProxy* Proxy, const TCaImagePoint& Point, TCaImagePoint& Snapped,
                   std::string& Kind)
{
    if (!Proxy)
        return false;
    const double zoom = Proxy->GetZoom();
    // Dividing by the zoom turns screen pixels into image units: at zoom 2 the reach is 7.5, at
    // zoom 0.5 it is 30. A zoom next to zero keeps 15, which avoids the division.
    double tolerance = std::fabs(zoom) < 1e-6 ? kDrawingSnapPixels : kDrawingSnapPixels / zoom;
    return Proxy->SnapToImage(Point.X, Point.Y, tolerance, false, Snapped.X, Snapped.Y, Kind);
}

bool SnapAndShow(TCaBaseImageMediator& Mediator, const TCaBaseImageProxy* Proxy, TCaImagePoint& Point)
{
    TCaImagePoint snapped;
    std::string kind;
    if (!SnapToDrawing(Proxy, Point, snapped, kind)) {
        Mediator.ClearSnapPoint();
        return false;
    }
    // Point changes only on a hit; after false the caller still holds its own pointer position.
    Point = snapped;
    const GPointF model = ToModel(Mediator, snapped);
    Mediator.SetSnapPoint(kind, model.X, model.Y);
    return true;
}

GPointF ToModel(const TCaBaseImageMediator& Mediator, const TCaImagePoint& Point)
{
    GPointF model;
    if (TCaBluePrint* sheet = Mediator.GetBluePrint())
        sheet->ImageToModel(Point.X, Point.Y, model.X, model.Y);
    return model;
}

TCaImagePoint ToImage(const TCaBaseImageMediator& Mediator, const GPointF& Model)
{
    TCaBluePrint* sheet = Mediator.GetBluePrint();
    return sheet ? TCaImagePoint{sheet->ModelToImageX(Model.X), sheet->ModelToImageY(Model.Y)} : TCaImagePoint{};
}

bool SnapToAxes(TCaBaseImageMediator& Mediator, TCaImagePoint& Point)
{
    // Without a sheet ToModel gives (0, 0), and the snap would search around the origin instead of
    // the pointer.
    if (!Mediator.GetBluePrint())
        return false;
    const GPointF model = ToModel(Mediator, Point);
    GPointF snapped;
    if (!Mediator.SnapPoint(snapped.X, snapped.Y, model.X, model.Y))
        return false;
    Point = ToImage(Mediator, snapped);
    return true;
}

THeldAxisNets::THeldAxisNets(TCaAxisNetListLink* Link) : FLink(Link)
{
    if (!FLink)
        return;
    // The flag is read before it is overwritten, because the destructor puts this value back. The
    // link must outlive the scope.
    FHad = FLink->GetHasAxisNet();
    FLink->SetHasAxisNet(true);
}

THeldAxisNets::~THeldAxisNets()
{
    if (FLink)
        FLink->SetHasAxisNet(FHad);
}

} // namespace kvld
