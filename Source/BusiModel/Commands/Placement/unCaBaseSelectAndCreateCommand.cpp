#include "BusiModel/Commands/Placement/unCaBaseSelectAndCreateCommand.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/Framework/kvldTwoPointPick.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Geometry/unCaDigitizerPoint.h"
#include "BusiModel/Render/unCaImageProxy.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "Platform/Graphics/kvldShapeCanvas.h"

#include <algorithm>
#include <cmath>

KVLD_DEFINE_CLASS(TCaBaseSelectAndCreateCommand, TCaBaseDrawShapeCommand, nullptr, {})
KVLD_DEFINE_CLASS(TCaBaseDisPoseLineAreaCommand, TCaBaseSelectAndCreateCommand, nullptr, {})
KVLD_DEFINE_CLASS(TCaBaseDisPoseAreaCommand, TCaBaseSelectAndCreateCommand, nullptr, {})

namespace {

// Grey 127 at half opacity, framed in opaque black.
constexpr kvld::TColor32 kBandFill = 0x807F7F7F;
constexpr kvld::TColor32 kBandFrame = 0xFF000000;

// Equal within a relative 1e-12 (and an absolute 1e-12 near zero).
bool SameValue(double A, double B)
{
    return std::fabs(A - B) <= std::max(std::min(std::fabs(A), std::fabs(B)) * 1e-12, 1e-12);
}

} // namespace

void TCaBaseSelectAndCreateCommand::AddPoint(int Shift, int X, int Y, TCaImagePoint ImagePoint)
{
    GPointF model;
    kvld::SnapPickPoint(GetMediator(), ImagePoint, model);
    TCaBaseDisposeCommand::AddPoint(Shift, X, Y, ImagePoint);
}

void TCaBaseSelectAndCreateCommand::DoPointAdded()
{
    TCaBaseDisposeCommand::DoPointAdded();
    if (GetPoints().GetCount() != 2)
        return;
    Execute();
    Reset();
}

void TCaBaseSelectAndCreateCommand::MouseDown(TCaMouseButton Button, int Shift, int X, int Y,
                                              TCaImagePoint ImagePoint)
{
    if (Button != TCaMouseButton::Left)
        return;
    TCaCommandPointList& points = GetPoints();
    if (points.GetCount() == 0) {
        AddPoint(Shift, X, Y, ImagePoint);
        if (TCaBluePrint* sheet = GetMediator() ? GetMediator()->GetBluePrint() : nullptr)
            sheet->ImageToModel(ImagePoint.X, ImagePoint.Y, FCursorX, FCursorY);
        return;
    }
    if (points.GetCount() != 1)
        return;
    // A click in line with the first corner spans no box.
    const TCaCommandPoint& first = *points.GetPoint(0);
    if (std::fabs(ImagePoint.X - first.ImageX) > 1e-6 && std::fabs(ImagePoint.Y - first.ImageY) > 1e-6)
        AddPoint(Shift, X, Y, ImagePoint);
}

void TCaBaseSelectAndCreateCommand::MouseMove(int, int, int, TCaImagePoint ImagePoint)
{
    GPointF model;
    kvld::SnapPickPoint(GetMediator(), ImagePoint, model);
    if (GetMediator() && GetMediator()->GetBluePrint()) {
        FCursorX = model.X;
        FCursorY = model.Y;
    }
}

void TCaBaseSelectAndCreateCommand::MouseUp(TCaMouseButton Button, int Shift, int X, int Y,
                                            TCaImagePoint ImagePoint)
{
    TCaCommandPointList& points = GetPoints();
    if (Button != TCaMouseButton::Left || points.GetCount() != 1)
        return;
    GPointF model;
    kvld::SnapPickPoint(GetMediator(), ImagePoint, model);
    const TCaCommandPoint& first = *points.GetPoint(0);
    // A release where the press was, or a drag along one axis only.
    if (SameValue(ImagePoint.X, first.ImageX) || SameValue(ImagePoint.Y, first.ImageY))
        return;
    AddPoint(Shift, X, Y, ImagePoint);
}

void TCaBaseSelectAndCreateCommand::Paint(kvld::TBitmap32& Buffer, int, int, TCaImagePoint)
{
    TCaCommandPointList& points = GetPoints();
    TCaImageProxy* proxy = GetProxy();
    TCaBluePrint* sheet = GetMediator() ? GetMediator()->GetBluePrint() : nullptr;
    if (points.GetCount() != 1 || GetState() != 2 || !proxy || !sheet)
        return;
    const TCaCommandPoint& first = *points.GetPoint(0);
    const int ax = proxy->ImageToScreenX(first.ImageX);
    const int ay = proxy->ImageToScreenY(first.ImageY);
    const int bx = proxy->ImageToScreenX(sheet->ModelToImageX(FCursorX));
    const int by = proxy->ImageToScreenY(sheet->ModelToImageY(FCursorY));
    const kvld::TRect band{std::min(ax, bx), std::min(ay, by), std::max(ax, bx), std::max(ay, by)};
    kvld::TBitmapShapeCanvas canvas(Buffer);
    canvas.FillRect(band, kBandFill);
    canvas.FrameRect(band, kBandFrame);
}

void TCaBaseSelectAndCreateCommand::AddFirstPoint(int X, int Y, TCaImagePoint ImagePoint)
{
    if (GetPoints().GetCount() == 0)
        AddPoint(0, X, Y, ImagePoint);
}

GPointF TCaBaseSelectAndCreateCommand::SnappedCorner(int Index)
{
    const TCaCommandPoint& point = *GetPoints().GetPoint(Index);
    GPointF corner{point.ModelX, point.ModelY};
    GPointF snapped;
    if (TCaImageMediator* mediator = GetMediator();
        mediator && mediator->SnapPoint(snapped.X, snapped.Y, corner.X, corner.Y))
        corner = snapped;
    return corner;
}

TCaDigitizerShape* TCaBaseSelectAndCreateCommand::CreateInstance(std::span<const GPointF> Vertices)
{
    TCaImageMediator* mediator = GetMediator();
    if (!mediator || !mediator->StartDrawComponent())
        return nullptr;
    auto* shape = dynamic_cast<TCaDigitizerShape*>(mediator->GetCurrentShape());
    if (!shape)
        return nullptr;
    for (const GPointF& vertex : Vertices)
        shape->AddPoint(&TCaDigitizerPoint::StaticClassInfo(), vertex.X, vertex.Y);
    return shape;
}

void TCaBaseSelectAndCreateCommand::CreateAtPoints(const std::vector<GPointF>& Points)
{
    for (const GPointF& point : Points)
        CreateInstance(std::span(&point, 1));
}

kvld::TPickBox TCaBaseSelectAndCreateCommand::TruncatedBox()
{
    TCaCommandPointList& points = GetPoints();
    TCaBluePrint* sheet = GetMediator() ? GetMediator()->GetBluePrint() : nullptr;
    std::vector<GPointF> corners;
    for (int i = 0; i < points.GetCount() && i < 2; ++i) {
        TCaCommandPoint& point = *points.GetPoint(i);
        const GPointF snapped = SnappedCorner(i);
        if (sheet && (snapped.X != point.ModelX || snapped.Y != point.ModelY)) {
            point.ModelX = snapped.X;
            point.ModelY = snapped.Y;
            point.ImageX = sheet->ModelToImageX(snapped.X);
            point.ImageY = sheet->ModelToImageY(snapped.Y);
        }
        corners.push_back({std::trunc(point.ModelX), std::trunc(point.ModelY)});
    }
    if (corners.size() < 2)
        return {};
    return kvld::TPickBox::Of(corners[0], corners[1]);
}

void TCaBaseSelectAndCreateCommand::UpdateProjectViews()
{
    if (TCaImageMediator* mediator = GetMediator())
        mediator->UpdateProjectViews();
}

bool TCaBaseDisPoseAreaCommand::DoFinish()
{
    const bool done = TCaBaseSelectAndCreateCommand::DoFinish();
    if (TCaImageMediator* mediator = GetMediator(); mediator && mediator->GetBluePrint())
        mediator->ClearSnapPoint();
    return done;
}
