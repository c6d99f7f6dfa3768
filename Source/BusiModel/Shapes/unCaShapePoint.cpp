/*
 * Draws and hit-tests a shape made of points, shown in one of three ways tried in order: the
 * component's picture, a rectangle to size for doors and windows, or an octagon marker.
 * DrawPictures and the door and window drawing methods answer false when they do not apply, and
 * DrawOn and DrawOnSheet then move on to the next way. GetDoorWindowRect holds the rectangle's
 * geometry for drawing, hit tests, bounds and labels alike, so a change to its corner order or
 * sense of turning reaches them all. Opening length and host line width come from the component,
 * not from the vertices.
 */
#include "BusiModel/Shapes/unCaShapePoint.h"

#include "BusiModel/Foundation/unCaProjectIntf.h"
#include "BusiModel/Geometry/unCaBluePrintIntf.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Geometry/unCaRecordPoint.h"
#include "BusiModel/Shapes/kvldGraphicVertices.h"
#include "BusiModel/Shapes/kvldShapeDrawSettings.h"
#include "Platform/Graphics/kvldBitmap32.h"
#include "Platform/Graphics/kvldShapeCanvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

KVLD_DEFINE_CLASS(TCaShapePoint, TCaDigitizerShapeGraphic, nullptr, {})

namespace {

kvld::TArrayGPointF ToCanvas(const GPointF* Points, std::size_t Count)
{
    kvld::TArrayGPointF out;
    for (std::size_t i = 0; i < Count; ++i)
        out.push_back({Points[i].X, Points[i].Y});
    return out;
}

// A model point through another sheet's conversion, then onto the screen.
kvld::TGPointF SheetToScreen(ICaBluePrint& Sheet, const GPointF& P, const kvld::TViewTransform& View)
{
    return {kvld::WorldToScreenX(Sheet.ModelToImageX(P.X), View), kvld::WorldToScreenY(Sheet.ModelToImageY(P.Y), View)};
}

} // namespace

// Radians, from the first vertex alone: rectangles and labels at the other vertices take the same
// direction, while DrawPictures turns each picture by its own point's angle.
double TCaShapePoint::Direction()
{
    TCaPointList* points = GetPointList();
    return points && points->GetCount() > 0 ? points->GetFirst()->GetAngle() : 0;
}

bool TCaShapePoint::IsDoorWindow()
{
    ICaComponentDrawing* component = GetComponentColorSource();
    if (!component || component->GetCompCategory() != "门窗洞口")
        return false;
    const std::string sub = component->GetCompSubClass();
    return sub == "门" || sub == "窗" || sub == "连窗门";
}

void TCaShapePoint::GetDoorWindowRect(std::array<GPointF, 4>& Corners, double A, double W, double X, double Y)
{
    const double angle = Direction();
    // u runs along the opening and v across it; the minus on the sine makes a growing angle turn u
    // towards smaller Y. At angle 0 with A 4, W 2 and centre (10, 10) the corners are (8, 9), (8,
    // 11), (12, 11) and (12, 9), in order round the rectangle as a polygon needs them. A quarter
    // turn puts corner 0 at (9, 12).
    const GPointF u{std::cos(angle), -std::sin(angle)};
    const GPointF v{std::sin(angle), std::cos(angle)};
    const double a = A / 2, w = W / 2;
    Corners[0] = {X - a * u.X - w * v.X, Y - a * u.Y - w * v.Y};
    Corners[1] = {X - a * u.X + w * v.X, Y - a * u.Y + w * v.Y};
    Corners[2] = {X + a * u.X + w * v.X, Y + a * u.Y + w * v.Y};
    Corners[3] = {X + a * u.X - w * v.X, Y + a * u.Y - w * v.Y};
}

// Uses the first vertex and the same direction as GetDoorWindowRect: length 4 at (10, 10) and
// angle 0 gives (8, 10) to (12, 10). A length of 0 makes the ends equal and answers false, with
// Segment already overwritten.
bool TCaShapePoint::GetDoorWindowAxis(GLineSeg& Segment)
{
    TCaPointList* points = GetPointList();
    if (!points || points->GetCount() == 0)
        return false;
    const TCaPoint* first = points->GetFirst();
    const double angle = Direction();
    const double a = GetDoorWindowLength() / 2;
    Segment = GLineSeg{{first->GetX() - a * std::cos(angle), first->GetY() + a * std::sin(angle)},
               {first->GetX() + a * std::cos(angle), first->GetY() - a * std::sin(angle)}};
    return !(Segment.P0 == Segment.P1);
}

// 0 for a component that is not a door or window, whereas GetDoorWindowLength answers the
// component's opening length without that check.
double TCaShapePoint::GetDoorWindowWidth()
{
    ICaComponentDrawing* component = GetComponentColorSource();
    return component && IsDoorWindow() ? component->GetHostLineWidth() : 0;
}

double TCaShapePoint::GetDoorWindowLength()
{
    ICaComponentDrawing* component = GetComponentColorSource();
    return component ? component->GetOpeningLength() : 0;
}

// Appends to Points without clearing it, and only for a door or window with exactly one vertex and
// both sizes nonzero; otherwise Points stays as it was.
bool TCaShapePoint::GetDoorWindowOutline(TArrayGPointF& Points)
{
    TCaPointList* points = GetPointList();
    if (!points || points->GetCount() != 1 || !IsDoorWindow())
        return false;
    const double w = GetDoorWindowWidth(), a = GetDoorWindowLength();
    if (w == 0 || a == 0)
        return false;
    std::array<GPointF, 4> corners;
    GetDoorWindowRect(corners, a, w, points->GetFirst()->GetX(), points->GetFirst()->GetY());
    Points.insert(Points.end(), corners.begin(), corners.end());
    return true;
}

bool TCaShapePoint::IsOnPoint(double X, double Y, double Scale)
{
    TCaPointList* points = GetPointList();
    if (!GetComponentColorSource() || !points || points->GetCount() == 0)
        return false;
    // A door or window is tested against its rectangle at each expanded vertex, where an answer
    // other than 2 from PointInPolygon is a hit. A miss ends here and does not go on to the
    // distance test.
    if (IsDoorWindow()) {
        const double w = GetDoorWindowWidth(), a = GetDoorWindowLength();
        for (const GPointF& p : kvld::ExpandVertices(points, false)) {
            std::array<GPointF, 4> corners;
            GetDoorWindowRect(corners, a, w, p.X, p.Y);
            if (PointInPolygon(corners.data(), 4, {X, Y}) != 2)
                return true;
        }
        return false;
    }
    const double d = std::hypot(X - points->GetFirst()->GetX(), Y - points->GetFirst()->GetY());
    // A Scale near 0 is taken as 1 to keep the division bounded. At Scale 2 the reach round the
    // first vertex is 10 / 2 + 0.0001 = 5.0001.
    const double scale = std::abs(Scale) < 1e-4 ? 1 : Scale;
    return d <= 10 / scale + 1e-4;
}

// 1 is a vertex of a selected, unlocked shape and 2 the body. The vertex is tried first because it
// lies on the body, which would otherwise answer for it. Unlike HitTestVertex, this does not store
// the hit kind.
int TCaShapePoint::HitTest(double X, double Y, double Scale)
{
    TCaPointList* points = GetPointList();
    if (GetSelected() && !GetLockedPoint() && points &&
        points->FindPointAt2(static_cast<float>(X), static_cast<float>(Y), static_cast<float>(Scale)))
        return 1;
    return IsOnPoint(X, Y, Scale) ? 2 : 0;
}

std::uint8_t TCaShapePoint::HitTestVertex(double X, double Y, double Scale)
{
    // The position is recorded before the tests, so a miss stores it too.
    if (TCaRecordPoint* start = GetStartRecordPoint())
        start->SetXY(X, Y);
    std::uint8_t kind = 0;
    TCaPointList* points = GetPointList();
    if (GetSelected() && !GetLockedPoint() && points &&
        points->SelectPointAt(static_cast<float>(X), static_cast<float>(Y), static_cast<float>(Scale)))
        kind = 1;
    if (kind == 0 && IsOnPoint(X, Y, Scale))
        kind = 2;
    SetHitKind(kind);
    return kind;
}

std::string TCaShapePoint::GetPositionText()
{
    ICaBluePrint* sheet = GetBluePrint();
    TCaPointList* points = GetPointList();
    std::string text;
    if (sheet && points && points->GetCount() > 0)
        text = sheet->GetRegionPositionText(points->GetFirst()->GetX(), points->GetFirst()->GetY(), 1);
    return text.empty() ? "其它位置" : text;
}

void TCaShapePoint::GetImageBounds(double& MinX, double& MinY, double& MaxX, double& MaxY)
{
    TArrayGPointF outline;
    if (!GetDoorWindowOutline(outline)) {
        TCaDigitizerShapeGraphic::GetImageBounds(MinX, MinY, MaxX, MaxY);
        return;
    }
    // Starting inside out lets the first corner set all four bounds. Without a sheet they are
    // returned that way, with the minimum above the maximum, so a caller must expect it.
    MinX = MinY = 2147483647.0;
    MaxX = MaxY = -2147483647.0;
    if (!GetBluePrint())
        return;
    for (const GPointF& p : outline) {
        const GPointF image = ModelToImagePoint(p.X, p.Y);
        MinX = std::min(MinX, image.X);
        MinY = std::min(MinY, image.Y);
        MaxX = std::max(MaxX, image.X);
        MaxY = std::max(MaxY, image.Y);
    }
}

void TCaShapePoint::GetOctagon(std::array<GPointF, 8>& Points, bool Small, double X, double Y)
{
    double s = kvld::ShapeDrawSettings().PointSize;
    if (Small)
        s /= 2;
    // With PointSize 6, s is 6 and t is 2, so the corners lie at 6 and 2 or 2 and 6 from the
    // centre along the axes; Small halves that to 3 and 1. The callers pass screen points, so the
    // marker keeps its size at every view scale.
    const double t = s / 3;
    Points = {GPointF{X + s, Y + t}, {X + t, Y + s}, {X - t, Y + s}, {X - s, Y + t},
              {X - s, Y - t},        {X - t, Y - s}, {X + t, Y - s}, {X + s, Y - t}};
}

double TCaShapePoint::GetIconZoom(double ViewScale)
{
    const kvld::TShapeDrawSettings& settings = kvld::ShapeDrawSettings();
    if (!settings.Zoom)
        return 1;
    // The settings over 24 limit the zoom in both directions: IconZoomIn 48 holds a ViewScale of 3
    // at 2, and IconZoomOut 12 holds 0.25 at 0.5.
    return ViewScale >= 1 ? std::min(ViewScale, settings.IconZoomIn / 24.0)
                          : std::max(ViewScale, settings.IconZoomOut / 24.0);
}

// False means that nothing was drawn and sends DrawOn on to the octagon, so the tests must come
// before the first polygon.
bool TCaShapePoint::DrawDoorWindows(kvld::IShapeCanvas& Canvas, bool Plain, const kvld::TViewTransform& View)
{
    const double w = GetDoorWindowWidth(), a = GetDoorWindowLength();
    TCaPointList* points = GetPointList();
    if (!IsDoorWindow() || w == 0 || a == 0 || !points || points->GetExpandedCount() == 0)
        return false;
    const kvld::TColor32 fill = kvld::WithAlpha(GetColor(), kvld::ShapeDrawSettings().PointTransparency);
    const bool highlight = !GetSelected() && !IsDrawing() && !Plain && IsOfCurrentComponentSet();
    for (const GPointF& p : kvld::ExpandVertices(points, false)) {
        std::array<GPointF, 4> corners;
        GetDoorWindowRect(corners, a, w, p.X, p.Y);
        for (GPointF& corner : corners)
            corner = ModelToScreen(corner.X, corner.Y, View);
        const kvld::TArrayGPointF polygon = ToCanvas(corners.data(), corners.size());
        Canvas.DrawPolygon(polygon, kvld::kOpaqueBlack, fill);
        if (highlight)
            Canvas.DrawPolygon(kvld::GrowPolygon(polygon, 1), kvld::kOpaqueRed, 0);
    }
    return true;
}

// True ends DrawOn and DrawOnSheet at once, so a picture takes the place of rectangle, octagon and
// labels, and the grips have to be drawn here. Pictures go to the listed points, not the expanded
// vertices. A usable picture with an empty list also answers true.
bool TCaShapePoint::DrawPictures(kvld::IShapeCanvas& Canvas, bool Plain, const kvld::TViewTransform& View)
{
    ICaComponentDrawing* component = GetComponentColorSource();
    const kvld::TBitmap32* picture = component && !Plain ? component->GetPointPicture() : nullptr;
    TCaPointList* points = GetPointList();
    if (!picture || picture->Width() == 0 || picture->Height() == 0 || !points)
        return false;
    const double zoom = GetIconZoom(View.Scale);
    for (int i = 0; i < points->GetCount(); ++i) {
        TCaPoint* p = points->GetPoint(i);
        const GPointF at = ModelToScreen(p->GetX(), p->GetY(), View);
        Canvas.DrawPicture(*picture, at.X, at.Y, zoom, p->GetAngle() * 180 / std::numbers::pi);
    }
    if (GetSelected())
        DrawGrips(Canvas, View);
    return true;
}

void TCaShapePoint::DrawOn(kvld::IShapeCanvas& Canvas, bool Plain, const kvld::TViewTransform& View)
{
    TCaPointList* points = GetPointList();
    // DrawPictures draws as part of this test, so it must stay behind the visibility check.
    if (!GetVisible() || !points || DrawPictures(Canvas, Plain, View))
        return;
    if (!DrawDoorWindows(Canvas, Plain, View)) {
        const kvld::TColor32 fill = kvld::WithAlpha(GetColor(), kvld::ShapeDrawSettings().PointTransparency);
        const bool highlight = !GetSelected() && !IsDrawing() && !Plain && IsOfCurrentComponentSet();
        for (const GPointF& p : kvld::ExpandVertices(points, false)) {
            const GPointF at = ModelToScreen(p.X, p.Y, View);
            std::array<GPointF, 8> octagon;
            GetOctagon(octagon, Plain, at.X, at.Y);
            const kvld::TArrayGPointF polygon = ToCanvas(octagon.data(), octagon.size());
            Canvas.DrawPolygon(polygon, kvld::kOpaqueBlack, fill);
            if (highlight)
                Canvas.DrawPolygon(kvld::GrowPolygon(polygon, 1), kvld::kOpaqueRed, 0);
        }
    }
    if (GetSelected() && !Plain)
        DrawGrips(Canvas, View);
    DrawLabels(Canvas, Plain, View);
}

bool TCaShapePoint::DrawDoorWindowsOnSheet(ICaBluePrint& Sheet, kvld::IShapeCanvas& Canvas,
                                           const kvld::TViewTransform& View)
{
    const double w = GetDoorWindowWidth(), a = GetDoorWindowLength();
    TCaPointList* points = GetPointList();
    if (!IsDoorWindow() || w == 0 || a == 0 || !points || points->GetExpandedCount() == 0)
        return false;
    const std::uint8_t alpha = kvld::ShapeDrawSettings().PointTransparency;
    const kvld::TColor32 grey = kvld::WithAlpha(kvld::GreyOf(GetColor()), alpha);
    for (const GPointF& p : kvld::ExpandVertices(points, false)) {
        std::array<GPointF, 4> corners;
        GetDoorWindowRect(corners, a, w, p.X, p.Y);
        kvld::TArrayGPointF polygon;
        for (const GPointF& corner : corners)
            polygon.push_back(SheetToScreen(Sheet, corner, View));
        if (GetSelected())
            Canvas.DrawPolygon(polygon, kvld::kOpaqueBlack, kvld::WithAlpha(0xFF0000, alpha));
        else
            Canvas.DrawPolygon(polygon, 0xFF4E4E4E, grey);
    }
    return true;
}

void TCaShapePoint::DrawOnSheet(ICaBluePrint* Sheet, kvld::IShapeCanvas& Canvas, bool Plain,
                                const kvld::TViewTransform& View)
{
    TCaPointList* points = GetPointList();
    // The order of the tests counts: Sheet is checked before it is dereferenced, and the two calls
    // that draw come last, so that nothing is drawn for a hidden shape.
    if (!Sheet || !GetVisible() || !GetBluePrint() || !points || DrawPictures(Canvas, Plain, View) ||
        DrawDoorWindowsOnSheet(*Sheet, Canvas, View))
        return;
    const kvld::TColor32 grey = kvld::WithAlpha(kvld::GreyOf(GetColor()), kvld::ShapeDrawSettings().PointTransparency);
    for (const GPointF& p : kvld::ExpandVertices(points, false)) {
        const kvld::TGPointF at = SheetToScreen(*Sheet, p, View);
        std::array<GPointF, 8> octagon;
        GetOctagon(octagon, false, at.X, at.Y);
        Canvas.DrawPolygon(ToCanvas(octagon.data(), octagon.size()), kvld::kOpaqueBlack, grey);
    }
}

void TCaShapePoint::DrawLabels(kvld::IShapeCanvas& Canvas, bool Plain, const kvld::TViewTransform& View)
{
    ICaComponentDrawing* component = GetComponentColorSource();
    TCaPointList* points = GetPointList();
    ICaBluePrint* sheet = GetBluePrint();
    if (Plain || !component || !sheet || !points)
        return;
    // The project is reached through the root of the vertex list; without one, no label is drawn.
    const auto* project = dynamic_cast<const ICaProject*>(points->GetRoot());
    if (!project || project->GetSuppressPointLabels())
        return;
    std::string text;
    bool listed = false;
    // A selected shape is labelled even when listed is false; an unselected one needs listed to be
    // true.
    if (!component->GetPointLabel(sheet->GetFloor(), text, listed) || !(GetSelected() || listed) || text.empty())
        return;
    const kvld::TTextFont font{GetFontName(), GetFontSize(), GetFontColor()};
    const kvld::TTextExtent extent = Canvas.MeasureText(text, font);
    const double angle = Direction();
    double degrees = std::fmod(angle * 180 / std::numbers::pi, 360.0);
    // fmod keeps the sign, so -90 becomes 270 here and the upright test below can rely on 0 up to
    // 360.
    if (degrees < 0)
        degrees += 360;
    const double lineWidth = component->GetHostLineWidth();
    // In image units, so dividing by the scale keeps the leader equally long on screen: 15 units
    // at Scale 2, 30 at 1.
    const double leader = View.Scale != 0 ? 30 / View.Scale : 30;
    // Points from the vertex to the side of corner 0, against v in GetDoorWindowRect; at angle 0
    // it is minus a quarter turn, towards smaller Y.
    const double toward = -angle - std::numbers::pi / 2;
    for (int i = 0; i < points->GetCount(); ++i) {
        const TCaPoint* p = points->GetPoint(i);
        std::array<GPointF, 4> corners;
        // With length 0 the rectangle shrinks to a line across the host, so corner 0 is the middle
        // of one side and the leader starts half the line width from the point. Width 2 at (10,
        // 10) and angle 0 gives (10, 9).
        GetDoorWindowRect(corners, 0, lineWidth, p->GetX(), p->GetY());
        const GPointF foot = ModelToImagePoint(corners[0].X, corners[0].Y);
        const GPointF end{foot.X + leader * std::cos(toward), foot.Y + leader * std::sin(toward)};
        const double fx = kvld::WorldToScreenX(foot.X, View), fy = kvld::WorldToScreenY(foot.Y, View);
        double ex = kvld::WorldToScreenX(end.X, View), ey = kvld::WorldToScreenY(end.Y, View);
        // Drawn before ex and ey may move, so the shift below affects the text alone.
        Canvas.DrawLine(kvld::kOpaqueBlack, fx, fy, ex, ey, kvld::kOpaqueBlack, 0);
        double turned = degrees;
        // Exactly 90 and 270 stay as they are; 180 is drawn at 360.
        if (degrees > 90 && degrees < 270) {
            // Moved back by its width along the leader and turned, so that it reads upright.
            ex -= extent.Width * std::cos(toward);
            ey -= extent.Width * std::sin(toward);
            turned += 180;
        }
        Canvas.DrawRotatedText(ex, ey, turned, font, text);
    }
}
