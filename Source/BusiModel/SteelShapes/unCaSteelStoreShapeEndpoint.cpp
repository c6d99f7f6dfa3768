/*
 * Computes the corner points of line-end marks and draws a mark from the points it holds. The
 * owning line clears the mark, adds its points in drawing order and then has it drawn; the point
 * functions give positions in the same units as their inputs. Drawing expands an arc vertex, maps
 * the outline to the sheet if the owner offers that, and strokes it segment by segment.
 */
#include "BusiModel/SteelShapes/unCaSteelStoreShapeEndpoint.h"

#include "BusiModel/SteelShapes/unCaSteelStorePointList.h"

#include <cmath>
#include <numbers>
#include <vector>

KVLD_DEFINE_CLASS(TCaSteelStoreShapeEndpoint, TCaBaseSteelStoreShape, kvld::NewModelObject<TCaSteelStoreShapeEndpoint>,
                  {})

namespace kvld {

// With E (10, 0), N (0, 0) and S 5, Dir 1 gives (10, -10) and Dir -1 gives (10, 10).
void BendPoint(double Dir, TGPointF E, TGPointF N, double S, TGPointF& Result)
{
    const double l = std::hypot(E.X - N.X, E.Y - N.Y);
    if (l == 0)
        return;
    Result = {E.X + Dir * 2 * S * (E.Y - N.Y) / l, E.Y - Dir * 2 * S * (E.X - N.X) / l};
}

void HookArcPoint(double Dir, TGPointF E, TGPointF P1, double S, TGPointF& Result)
{
    const double l = std::hypot(E.X - P1.X, E.Y - P1.Y);
    if (l == 0)
        return;
    double m = (E.Y - P1.Y) / l;
    double o = (E.X - P1.X) / l;
    const double product = (E.X - P1.X) * (E.Y - P1.Y);
    // This sign keeps the point on the side away from the bar when P1 comes from BendPoint with
    // the same Dir.
    const double r = product > 0 ? -1 : 1;
    // With E-P1 parallel to an axis and 2S long, the point would fall on E or P1 and define no
    // arc, so the direction is turned by 45 degrees. E (10, 0), P1 (10, -10), S 5 and Dir 1 give
    // about (13.54, -1.46), still 5 from the middle (10, -5).
    if (product == 0) {
        const double turnedM = (m + o) / std::numbers::sqrt2;
        const double turnedO = (o - m) / std::numbers::sqrt2;
        m = turnedM;
        o = turnedO;
        // A horizontal E-P1 needs the opposite sign to stay on the outer side.
        if (E.Y == P1.Y) {
            m = -m;
            o = -o;
        }
    }
    Result = {(E.X + P1.X) / 2 - Dir * S * o * r, (E.Y + P1.Y) / 2 + Dir * S * m * r};
}

// With E (10, 0), N (0, 0) and S 5 the barbs end at (5, 5) and (5, -5).
void ArrowBarbPoints(TGPointF E, TGPointF N, double S, TGPointF& First, TGPointF& Second)
{
    const double l = std::hypot(E.X - N.X, E.Y - N.Y);
    if (l == 0)
        return;
    const double u = (E.Y - N.Y) / l;
    const double v = (E.X - N.X) / l;
    First = {E.X - S * (u + v), E.Y + S * (v - u)};
    Second = {E.X - S * (v - u), E.Y - S * (u + v)};
}

void DrawFigureSegments(TBitmap32& Bitmap, const std::vector<TGPointF>& Points, double Width, TColor32 Color,
                        std::uint8_t Alpha, const TViewTransform& View)
{
    TCaBufferDraw draw;
    draw.SetCheckVisible(true);
    draw.SetCheckOverflow(true);
    // Alpha replaces the top byte: 0xFF112233 at 128 gives 0x80112233.
    const TColor32 fill = (Color & 0x00FFFFFF) | (TColor32(Alpha) << 24);
    for (std::size_t i = 1; i < Points.size(); ++i)
        draw.DrawLine(Bitmap, Color, WorldToScreenX(Points[i - 1].X, View), WorldToScreenY(Points[i - 1].Y, View),
                      WorldToScreenX(Points[i].X, View), WorldToScreenY(Points[i].Y, View), fill, Width);
}

} // namespace kvld

TCaSteelStoreShapeEndpoint::TCaSteelStoreShapeEndpoint()
    : FMarkPoints(kvld::MakeObject<TCaSteelStoreDigitPointList>())
{
    FMarkPoints->SetOwner(this);
}

TCaSteelStoreShapeEndpoint::~TCaSteelStoreShapeEndpoint() = default;

void TCaSteelStoreShapeEndpoint::ClearMarkPoints() { FMarkPoints->Clear(); }

int TCaSteelStoreShapeEndpoint::AddMarkPoint(bool IsArc, double X, double Y)
{
    auto point = kvld::MakeObject<TCaSteelStoreDigitPoint>();
    point->SetOwner(FMarkPoints.get());
    point->SetX(X);
    point->SetY(Y);
    point->SetIsArcPoint(IsArc);
    const int index = FMarkPoints->Add(point.get());
    // The list owns the point from here; releasing it only after Add means it is still freed if
    // Add throws.
    point.release();
    return index;
}

int TCaSteelStoreShapeEndpoint::GetMarkCount() const { return FMarkPoints->GetCount(); }

void TCaSteelStoreShapeEndpoint::Draw(kvld::TBitmap32& Bitmap, bool, const kvld::TViewTransform& View)
{
    const int count = FMarkPoints->GetCount();
    if (count > 4 || !GetOwner())
        return;
    std::vector<kvld::TGPointF> outline;
    for (int i = 0; i < count; ++i) {
        TCaSteelStoreDigitPoint* point = FMarkPoints->DigitPoints(i);
        TCaSteelArcParams params;
        // The neighbours are fixed at indexes 0 and 2, so an arc vertex has to be the second
        // point. If the arc cannot be computed, the vertex becomes a plain corner.
        if (point->GetIsArcPoint() && count >= 3) {
            point->SetNeighbours(FMarkPoints->DigitPoints(0), FMarkPoints->DigitPoints(2));
            if (point->GetArcParams(params)) {
                const std::vector<kvld::TGPointF> arc = kvld::ExpandArc(params);
                outline.insert(outline.end(), arc.begin(), arc.end());
                continue;
            }
        }
        outline.push_back({point->GetX(), point->GetY()});
    }
    // Mapping follows the expansion because the arc is computed from the stored model points.
    if (auto* line = dynamic_cast<ICaSteelLineEndMarkOwner*>(GetOwner()))
        for (kvld::TGPointF& p : outline) {
            const GPointF sheet = line->MarkPointToSheet({p.X, p.Y});
            p = {sheet.X, sheet.Y};
        }
    kvld::DrawFigureSegments(Bitmap, outline, FLineWidth, FLineColor, FTransparency, View);
}
