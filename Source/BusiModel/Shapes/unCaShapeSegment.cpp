#include "BusiModel/Shapes/unCaShapeSegment.h"

#include "BusiModel/Geometry/unCaBluePrintIntf.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Geometry/unCaRecordPoint.h"
#include "BusiModel/Shapes/kvldGraphicVertices.h"
#include "BusiModel/Shapes/kvldPolylineGraphic.h"
#include "BusiModel/Shapes/kvldShapeDrawSettings.h"
#include "Platform/Graphics/kvldShapeCanvas.h"

KVLD_DEFINE_CLASS(TCaShapeSegment, TCaDigitizerShapeGraphic, nullptr, {})

int TCaShapeSegment::AddPoint(const kvld::TClassInfo* PointClass, double X, double Y)
{
    if (GetPointCount() >= 2)
        return -1;
    const int index = TCaDigitizerShapeGraphic::AddPoint(PointClass, X, Y);
    if (GetPointCount() > 1)
        SetDrawState(0);
    return index;
}

double TCaShapeSegment::GetPerimeter()
{
    return kvld::SumEdgeLengths(kvld::ExpandVertices(GetPointList(), true), GetLengthDigits());
}

double TCaShapeSegment::GetLength() { return IsDrawing() ? kvld::PolylineDrawingLength(*this, true) : GetPerimeter(); }

double TCaShapeSegment::GetRubberLength() { return kvld::PolylineRubberLength(*this); }

int TCaShapeSegment::FindInsertIndex(double X, double Y, double Scale)
{
    return kvld::PolylineInsertIndex(*this, X, Y, Scale);
}

bool TCaShapeSegment::IsOnSegment(double X, double Y, double Scale)
{
    return kvld::IsNearPolyline(*this, X, Y, Scale);
}

int TCaShapeSegment::HitTest(double X, double Y, double Scale) { return kvld::PolylineHitTest(*this, X, Y, Scale); }

std::uint8_t TCaShapeSegment::HitTestPoint(double X, double Y, double Scale)
{
    TCaPointList* points = GetPointList();
    if (points && points->SelectPointAt(static_cast<float>(X), static_cast<float>(Y), static_cast<float>(Scale)))
        return 1;
    return IsOnSegment(X, Y, Scale) ? 2 : 0;
}

std::uint8_t TCaShapeSegment::HitTestVertex(double X, double Y, double Scale)
{
    SetHitKind(kvld::PolylineVertexHitKind(*this, X, Y, Scale));
    return GetHitKind();
}

void TCaShapeSegment::DrawOn(kvld::IShapeCanvas& Canvas, bool Plain, const kvld::TViewTransform& View)
{
    // The highlight of the current component set is the line graphic's red band
    // of the line width.
    const kvld::TShapeDrawSettings& settings = kvld::ShapeDrawSettings();
    kvld::DrawPolylineEdges(*this, Canvas, Plain, View, {settings.LineWidth, settings.SegmentTransparency});
}

void TCaShapeSegment::DrawOnSheet(ICaBluePrint* Sheet, kvld::IShapeCanvas& Canvas, bool Plain,
                                  const kvld::TViewTransform& View)
{
    TCaPointList* points = GetPointList();
    if (!Sheet || !GetVisible() || !points || points->GetCount() == 0)
        return;
    const kvld::TShapeDrawSettings& settings = kvld::ShapeDrawSettings();
    const ::TArrayGPointF screen = kvld::ScreenVerticesThrough(*this, *Sheet, View);
    const kvld::TColor32 color = GetColor();
    const kvld::TColor32 fill = kvld::WithAlpha(color, settings.SegmentTransparency);
    for (std::size_t i = 1; i < screen.size(); ++i)
        Canvas.DrawLine(color, screen[i - 1].X, screen[i - 1].Y, screen[i].X, screen[i].Y, fill, settings.LineWidth);
    if (IsDrawing())
        if (TCaRecordPoint* record = GetRecordPoint())
            Canvas.DrawLine(color, screen.back().X, screen.back().Y,
                            kvld::WorldToScreenX(Sheet->ModelToImageX(record->GetX()), View),
                            kvld::WorldToScreenY(Sheet->ModelToImageY(record->GetY()), View), fill, 2);
    if (GetSelected() && !Plain && !GetLockedPoint())
        DrawGrips(Canvas, View);
}

void TCaShapeSegment::DrawAnnotations(kvld::IShapeCanvas& Canvas, bool Plain, const kvld::TViewTransform& View)
{
    if (!Plain)
        kvld::DrawEdgeLengths(*this, Canvas, View);
}
