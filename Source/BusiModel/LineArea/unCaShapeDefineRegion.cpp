/*
 * Stores, measures, hit-tests and paints a captioned polygon. Lengths and areas are taken from the
 * scaled vertices at the sheet's rounding, while hit tests and bounds use the plain model
 * coordinates. While the region is being drawn, the record point acts as a provisional last vertex
 * for the bounds, the painted outline and, when there is no current point, the area. Painting
 * converts the vertices to the screen, fills and outlines the polygon and puts the caption on top.
 * Saving and reading share one set of attribute names, which must be changed together.
 */
#include "BusiModel/LineArea/unCaShapeDefineRegion.h"

#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Geometry/unCaBluePrintIntf.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Geometry/unCaRecordPoint.h"
#include "BusiModel/LineArea/kvldOutlineMeasures.h"
#include "BusiModel/Shapes/kvldShapeDrawSettings.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Graphics/kvldCanvas32.h"
#include "Platform/Graphics/unCaBufferDraw.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>

KVLD_DEFINE_CLASS(TCaShapeDefineRegion, TCaShapeGraphic, nullptr, {})

namespace {

// The reach of a click on an edge in screen pixels. It is divided by the view scale before it is
// compared with model distances, so at scale 0.5 it covers 32 units.
constexpr double kHitPixels = 16.0;

kvld::TColor32 RandomRegionColor()
{
    std::mt19937 generator(static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    std::uniform_int_distribution<int> channel(0, 254);
    const int red = channel(generator);
    const int green = channel(generator);
    const int blue = channel(generator);
    // The first channel goes into the low byte, the third into bits 16 to 23: 10, 20 and 30 give
    // 10 + 5120 + 1966080 = 0x1E140A. The top byte stays 0 because Draw puts in its own alpha.
    return static_cast<kvld::TColor32>(red + green * 256 + blue * 65536);
}

double AbsShiftedArea(const TArrayGPointF& Points, int Digits)
{
    // The absolute value makes the result independent of whether the outline runs clockwise or
    // counter-clockwise.
    return std::fabs(kvld::ShiftedPolygonArea(Points, static_cast<int>(Points.size()), Digits));
}

} // namespace

TCaShapeDefineRegion::TCaShapeDefineRegion(TCaShapeData* Data) : TCaShapeGraphic(Data)
{
    // Only a starting value: ReadAttributes replaces it with the stored colour.
    SetColor(RandomRegionColor());
}

void TCaShapeDefineRegion::Assign(TObject* Source)
{
    // A source of another type, a null source and the region itself are ignored without an error,
    // leaving this object as it was.
    auto* other = dynamic_cast<TCaShapeDefineRegion*>(Source);
    if (!other || other == this)
        return;
    TCaShapeGraphic::Assign(Source);
    FCaption = other->GetCaption();
    FFontName = other->GetFontName();
    FFontColor = other->FFontColor;
    FFontSize = other->FFontSize;
    FVisible = other->GetVisible();
}

int TCaShapeDefineRegion::SaveToStream(kvld::TStream* Stream)
{
    const std::string name = GetElementName();
    std::string text = "<" + name;
    AppendAttr(text, "GraphicType", ClassName());
    // Written as a 64-bit decimal, because a colour with a high top byte does not fit a signed
    // 32-bit integer: 0xFF000000 becomes 4278190080.
    AppendAttr(text, "DGC", kvld::IntToStr(static_cast<long long>(GetColor())));
    AppendAttr(text, "NM", FCaption.view());
    AppendAttr(text, "FN", FFontName.view());
    AppendAttr(text, "FS", kvld::IntToStr(FFontSize));
    AppendAttr(text, "FC", kvld::IntToStr(FFontColor));
    AppendAttr(text, "Visible", XmlBoolToStr(FVisible));
    text += "></" + name + ">";
    WriteText(Stream, text);
    return 0;
}

// All required numbers are converted into locals before the first member is set, so a conversion
// that throws leaves the region unchanged rather than half read.
void TCaShapeDefineRegion::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    std::int64_t color = 0;
    // Read through 64 bits to match the way SaveToStream writes it; the 32-bit conversion used for
    // FS and FC would not hold the upper half of the colour range.
    const std::string colorText = Attributes.GetValueFromName("DGC");
    if (!kvld::TryStrToInt64(colorText, color))
        throw kvld::EConvertError("'" + colorText + "' is not a valid integer value");
    std::string caption = Attributes.GetValueFromName("NM");
    std::string fontName = Attributes.GetValueFromName("FN");
    const std::int32_t fontSize = kvld::StrToInt(Attributes.GetValueFromName("FS"));
    const std::int32_t fontColor = kvld::StrToInt(Attributes.GetValueFromName("FC"));
    SetColor(static_cast<kvld::TColor32>(static_cast<std::uint64_t>(color)));
    FCaption = caption;
    FFontName = fontName;
    FFontSize = fontSize;
    FFontColor = fontColor;
    std::string visible;
    FVisible = !Attributes.TryGetValue("Visible", visible) || XmlStrToBool(visible);
}

// ---- Measures -------------------------------------------------------------------

int TCaShapeDefineRegion::Digits() { return kvld::SheetDigits(GetBluePrint()); }

// The vertices in scaled coordinates, as the measures need them; a missing point list gives an
// empty array.
TArrayGPointF TCaShapeDefineRegion::ScaledVertices()
{
    TArrayGPointF points;
    TCaPointList* list = GetPointList();
    for (int i = 0; list && i < list->GetCount(); ++i) {
        TCaPoint* p = list->GetPoint(i);
        points.push_back({p->GetScaledX(), p->GetScaledY()});
    }
    return points;
}

double TCaShapeDefineRegion::GetLength()
{
    const TArrayGPointF points = ScaledVertices();
    // RoundedPerimeter takes the last index, which is -1 for an empty outline, whereas
    // ShiftedPolygonArea in AbsShiftedArea takes the count.
    return kvld::RoundedPerimeter(points, static_cast<int>(points.size()) - 1, Digits());
}

double TCaShapeDefineRegion::GetArea() { return AbsShiftedArea(ScaledVertices(), Digits()); }

// A finished region answers its plain area, and so does one being drawn that has a current point.
// Otherwise the record point closes the polygon: vertices (0,0) and (4,0) with the cursor at (4,3)
// give 6, before any effect of rounding.
double TCaShapeDefineRegion::GetDrawingArea()
{
    if (!IsDrawing())
        return GetArea();
    if (GetCurrentPoint())
        return GetArea();
    TCaRecordPoint* cursor = GetRecordPoint();
    // Two vertices plus the cursor make the smallest polygon with an area.
    if (GetPointCount() < 2 || !cursor)
        return 0;
    TArrayGPointF points = ScaledVertices();
    points.push_back({cursor->GetScaledX(), cursor->GetScaledY()});
    return AbsShiftedArea(points, Digits());
}

double TCaShapeDefineRegion::GetRubberBandLength() { return kvld::RubberBandLength(*this); }

void TCaShapeDefineRegion::GetBoundsF(float& MinX, float& MinY, float& MaxX, float& MaxY)
{
    // The outputs are zeroed first, so that a caller without vertices gets an empty box at the
    // origin instead of unset values.
    MinX = MinY = MaxX = MaxY = 0;
    const TCaPointList* points = GetPointList();
    if (!points || points->GetCount() == 0)
        return;
    points->GetBoundsF(MinX, MinY, MaxX, MaxY);
    // The box grows with the cursor while drawing; DrawCaption centres on this box, so the caption
    // moves along with the unfinished outline.
    if (const TCaRecordPoint* cursor = GetRecordPoint(); cursor && IsDrawing()) {
        const auto x = static_cast<float>(cursor->GetX());
        const auto y = static_cast<float>(cursor->GetY());
        MinX = std::min(MinX, x);
        MinY = std::min(MinY, y);
        MaxX = std::max(MaxX, x);
        MaxY = std::max(MaxY, y);
    }
}

// ---- Hit tests --------------------------------------------------------------------

int TCaShapeDefineRegion::LocatePoint(const GPointF& P)
{
    const TCaPointList* points = GetPointList();
    const int n = points ? points->GetCount() : 0;
    if (n == 0)
        return -2;
    int winding = 0;
    for (int i = 0; i < n; ++i) {
        // The first pass takes the closing edge, from the last vertex back to vertex 0, so the
        // outline need not repeat its first point.
        const TCaPoint* q = points->GetPoint(i == 0 ? n - 1 : i - 1);
        const TCaPoint* r = points->GetPoint(i);
        const double qx = q->GetX(), qy = q->GetY(), rx = r->GetX(), ry = r->GetY();
        if (P.Y < std::min(qy, ry) || P.Y > std::max(qy, ry))
            continue;
        // The sign tells on which side of the edge's line the point lies. Zero means it is on that
        // line, and the X range then decides whether it is on the edge itself, which ends the
        // search at once.
        const double m = (P.X - qx) * (ry - qy) - (rx - qx) * (P.Y - qy);
        if (m < 0)
            ++winding;
        else if (m > 0)
            --winding;
        else if (P.X >= std::min(qx, rx) && P.X <= std::max(qx, rx))
            return -1;
    }
    return winding != 0 ? -1 : -2;
}

// Three or more vertices are tested as a filled polygon. Two have no inside, so closeness to the
// segment counts instead, and a single vertex has no body to hit.
int TCaShapeDefineRegion::BodyKind(double X, double Y, double Scale)
{
    TCaPointList* points = GetPointList();
    const int n = points ? points->GetCount() : 0;
    if (n >= 3)
        return LocatePoint({X, Y}) == -1 ? 2 : 0;
    if (n == 2) {
        const GPointF line[2] = {{points->GetPoint(0)->GetX(), points->GetPoint(0)->GetY()},
                                 {points->GetPoint(1)->GetX(), points->GetPoint(1)->GetY()}};
        GPointF nearest;
        return GetPointPolylineDistance(line, 2, {X, Y}, nearest) <= kHitPixels / Scale ? 2 : 0;
    }
    return 0;
}

int TCaShapeDefineRegion::HitTest(double X, double Y, double Scale)
{
    TCaPointList* points = GetPointList();
    // Vertices are tried before the body, since a click on a vertex usually touches the polygon
    // too and would be answered with 2. They count only while the region is selected and unlocked.
    if (GetSelected() && !GetLocked() && points &&
        points->FindPointAt(static_cast<float>(X), static_cast<float>(Y), static_cast<float>(Scale)))
        return 1;
    return BodyKind(X, Y, Scale);
}

// Follows the same order as HitTest but goes through SelectPointAt rather than FindPointAt, and
// stores the outcome as the hit kind, so it changes state where HitTest only asks.
std::uint8_t TCaShapeDefineRegion::HitTestVertex(double X, double Y, double Scale)
{
    TCaPointList* points = GetPointList();
    int kind = 0;
    if (GetSelected() && !GetLocked() && points &&
        points->SelectPointAt(static_cast<float>(X), static_cast<float>(Y), static_cast<float>(Scale)))
        kind = 1;
    else
        kind = BodyKind(X, Y, Scale);
    SetHitKind(static_cast<std::uint8_t>(kind));
    return GetHitKind();
}

int TCaShapeDefineRegion::GetPickKind(double X, double Y, double Scale)
{
    TCaPointList* points = GetPointList();
    // Neither selection nor lock is looked at here, so vertices of an unselected or locked region
    // can be picked.
    if (points && points->FindPointAt3(static_cast<float>(X), static_cast<float>(Y), static_cast<float>(Scale)))
        return 1;
    return BodyKind(X, Y, Scale);
}

// Gives the index at which a new vertex has to be inserted to split the nearest edge. In a square,
// a click by the edge from vertex 1 to 2 gives 2, and one by the closing edge from 3 to 0 gives 4,
// which appends. The result is -1 when there are fewer than two vertices or no edge is within
// reach.
int TCaShapeDefineRegion::FindInsertIndex(double X, double Y, double Scale)
{
    TCaPointList* points = GetPointList();
    const int n = points ? points->GetCount() : 0;
    if (n < 2)
        return -1;
    const auto at = [&](int I) { return GPointF{points->GetPoint(I)->GetX(), points->GetPoint(I)->GetY()}; };
    const GPointF click{X, Y};
    GPointF foot;
    double nearest = 1.7e308;
    int index = -1;
    // The strict comparison leaves a tie, such as a click nearest to a shared corner, with the
    // earlier edge.
    for (int j = 1; j < n; ++j)
        if (const double d = GetPointSegmentDistance(click, {at(j - 1), at(j)}, foot); d < nearest) {
            nearest = d;
            index = j;
        }
    if (const double d = GetPointSegmentDistance(click, {at(n - 1), at(0)}, foot); d < nearest) {
        nearest = d;
        index = n;
    }
    return nearest < kHitPixels / Scale ? index : -1;
}

// ---- Drawing ------------------------------------------------------------------------

void TCaShapeDefineRegion::Draw(kvld::TBitmap32& Bitmap, bool NoSelection, const kvld::TViewTransform& View)
{
    TCaPointList* points = GetPointList();
    const int n = points ? points->GetCount() : 0;
    // A lone vertex is worth painting only while drawing, when the cursor can supply the second
    // point.
    if (!FVisible || n == 0 || (n == 1 && !IsDrawing()))
        return;
    ICaBluePrint* sheet = GetBluePrint();
    const auto toImage = [&](double X, double Y) { return sheet ? sheet->ModelToImage({X, Y}) : GPointF{X, Y}; };
    std::vector<kvld::TGPointF> screen;
    for (int i = 0; i < n; ++i) {
        const GPointF p = toImage(points->GetPoint(i)->GetX(), points->GetPoint(i)->GetY());
        screen.push_back({kvld::WorldToScreenX(p.X, View), kvld::WorldToScreenY(p.Y, View)});
    }
    // The cursor goes in last, so the polygon closes from the last placed vertex through the
    // cursor back to the first.
    if (const TCaRecordPoint* cursor = GetRecordPoint(); cursor && IsDrawing()) {
        const GPointF p = toImage(cursor->GetX(), cursor->GetY());
        screen.push_back({kvld::WorldToScreenX(p.X, View), kvld::WorldToScreenY(p.Y, View)});
    }
    TCaBufferDraw buffer;
    buffer.SetCheckVisible(true);
    buffer.SetCheckOverflow(true);
    // The stored top byte is dropped and the transparency setting takes its place as alpha:
    // 0x1E140A with a setting of 128 becomes 0x801E140A.
    const kvld::TColor32 fill =
        (GetColor() & 0xFFFFFFu) | (static_cast<kvld::TColor32>(kvld::ShapeDrawSettings().AreaTransparency) << 24);
    buffer.DrawPolygon(Bitmap, screen.data(), static_cast<int>(screen.size()), 0xFF000000u, fill);
    if (!IsDrawing() && GetSelected() && !NoSelection) {
        for (std::size_t i = 0; i < screen.size(); ++i) {
            const kvld::TGPointF& a = screen[i];
            // The modulo leads the last edge back to point 0. On each edge the solid line comes
            // first, as the dashed one has to lie on top of it.
            const kvld::TGPointF& b = screen[(i + 1) % screen.size()];
            buffer.DrawLine(Bitmap, 0xFFFF0000u, a.X, a.Y, b.X, b.Y, 0xFFFF0000u, 4);
            buffer.DrawDashedLine(Bitmap, 0xFFFF0000u, 0xFFFFFFFFu, a.X, a.Y, b.X, b.Y);
        }
    }
    DrawCaption(Bitmap, View);
}

void TCaShapeDefineRegion::DrawCaption(kvld::TBitmap32& Bitmap, const kvld::TViewTransform& View)
{
    const std::string caption = GetCaption();
    kvld::TTextFont font{GetFontName(), FFontSize, FFontColor};
    // Measured at the unscaled font size, because the box is laid out before zooming; setting the
    // scaled size earlier would apply the zoom twice.
    const kvld::TTextExtent extent = kvld::MeasureTextLines(caption, font);
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    GetBoundsF(minX, minY, maxX, maxY);
    // A direction of -1 mirrors the axis and makes x1 the larger end. That does no harm, as only
    // the sum of the two ends is used for the centre.
    const double x1 = minX * View.DirectionX, x2 = maxX * View.DirectionX;
    const double y1 = minY * View.DirectionY, y2 = maxY * View.DirectionY;
    // The added 10 units lie wholly to the right and below, since left and top allow for the bare
    // text only. With a centre at 100 and a text 60 wide the box runs from 70 to 140.
    const double boxWidth = std::max(extent.Width + 10, 10);
    const double boxHeight = std::max(extent.Height + 10, 10);
    const double left = (x1 + x2) / 2 - extent.Width / 2.0;
    const double top = (y1 + y2) / 2 - extent.Height / 2.0;
    // The font shrinks and grows with the zoom, as the box does: size 24 at scale 0.5 is drawn at
    // 12.
    font.Size = static_cast<int>(std::lround(FFontSize * View.Scale));
    // Shift by the origin, scale, then take off the offset: X = 100 with origin 20, scale 0.5 and
    // offset 10 lands on pixel 50. Each edge of the box is rounded on its own.
    const auto screenX = [&](double X) { return static_cast<int>(std::lround((X + View.OriginX) * View.Scale - View.OffsetX)); };
    const auto screenY = [&](double Y) { return static_cast<int>(std::lround((Y + View.OriginY) * View.Scale - View.OffsetY)); };
    const kvld::TRect box{screenX(left), screenY(top), screenX(left + boxWidth), screenY(top + boxHeight)};
    kvld::DrawTextInRect(Bitmap, box, caption, font);
}
