// What the area graphic writes on and beside its fill: the component's label
// (centred, or on a leader from the top-right corner), the slope lines of a
// sloped slab and the eccentricity hint of pillars and footings. The display
// settings come from the project at the root; nothing is drawn for another
// purpose or while the project's axis nets are being moved.
#include "BusiModel/LineArea/unCaShapeArea.h"

#include "BusiModel/Components/unCaComponentIntf.h"
#include "BusiModel/Components/unCaShapeComponentAccess.h"
#include "BusiModel/Floors/unCaBaseFloor.h"
#include "BusiModel/Foundation/unCaProjectIntf.h"
#include "BusiModel/Geometry/unCaBluePrintIntf.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/LineArea/kvldPlanDraw.h"
#include "BusiModel/Shapes/kvldGraphicVertices.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaSlopeBoardData.h"
#include "Platform/Graphics/kvldCanvas32.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

// The platform colour $800080 at alpha 200.
constexpr kvld::TColor32 kSlopeLine = 0xC8800080;
// The leader of a label beside the shape: 20 pixels up to the right at 60
// degrees, then 10 pixels across.
constexpr double kLeaderAngle = -1.0471975511861258;
constexpr double kLeaderLength = 20;
constexpr double kLeaderFoot = 10;
constexpr int kRoundSlabPoints = 144;
// The mark of a section point: a circle of 144 steps of 2.5 degrees, 150
// sheet units across the sheet's scale, in the system colour of index 0.
constexpr int kSectionMarkSteps = 144;
constexpr double kSectionMarkStep = 0.04363323129985824;
constexpr double kSectionMarkRadius = 150;
constexpr kvld::TColor kSectionMarkColor = static_cast<kvld::TColor>(0xFFFFFF00);

// The project at the root of the point list, or null when the list is null, the root is something
// else, or axis nets are being moved. A non-null result therefore also proves that Points is not
// null, and DrawLabels relies on that when it uses its points without a check of their own.
ICaProject* StillProject(TCaPointList* Points)
{
    auto* project = dynamic_cast<ICaProject*>(Points ? Points->GetRoot() : nullptr);
    return project && !project->IsMovingAxisNetList() ? project : nullptr;
}

} // namespace

// Finds the vertex nearest to the corner of the bounds with the largest X and the smallest Y,
// which need not be a vertex itself; -1 without points. For the triangle (0,0), (0,10), (10,10)
// the corner is (10,0) and the distances are 10, 14.1 and 10, so index 0 is returned.
int TCaShapeArea::FindCornerVertex()
{
    TCaPointList* points = GetPointList();
    if (!points || points->GetCount() == 0)
        return -1;
    // The lower seed is -max() because numeric_limits<double>::min() is the smallest positive
    // double, which would beat all negative coordinates.
    double maxX = -std::numeric_limits<double>::max(), minY = std::numeric_limits<double>::max();
    for (int i = 0; i < points->GetCount(); ++i) {
        maxX = std::max(maxX, points->GetPoint(i)->GetX());
        minY = std::min(minY, points->GetPoint(i)->GetY());
    }
    int nearest = 0;
    double best = std::numeric_limits<double>::max();
    for (int i = 0; i < points->GetCount(); ++i) {
        const double d = std::hypot(points->GetPoint(i)->GetX() - maxX, points->GetPoint(i)->GetY() - minY);
        // The strict comparison keeps the first of several equally near vertices, so the leader
        // does not depend on later duplicates.
        if (d < best) {
            best = d;
            nearest = i;
        }
    }
    return nearest;
}

// The component supplies text, font and mode; the mode then chooses the placement. Mode 0 centres
// the text on the shape, mode 1 hangs it on a leader from the corner vertex, and another mode
// draws nothing.
void TCaShapeArea::DrawLabels(kvld::IShapeCanvas& Canvas, bool Plain, const kvld::TViewTransform& View)
{
    auto* shape = dynamic_cast<TCaDigitizerShape*>(GetOwner());
    TCaPointList* points = GetPointList();
    ICaProject* project = StillProject(points);
    ICaBluePrint* sheet = GetBluePrint();
    auto* component = GetPrjComponentIntf(shape);
    if (Plain || !project || !sheet || !shape || !shape->GetIsAdded() || !component)
        return;
    // Selection overrides the project's label switches: a selected shape is labelled even if its
    // category and subclass are switched off.
    if (!shape->GetSelected() && !project->IsLabelShown(shape->GetCompCategory(), shape->GetCompSubClass()))
        return;
    std::string text;
    kvld::TTextFont font;
    int mode = 0;
    if (!component->GetShapeLabel(sheet->GetFloor(), text, font, mode) || text.empty())
        return;
    const kvld::TTextExtent extent = Canvas.MeasureText(text, font);
    if (mode == 0) {
        // One or two points enclose no area to centre a text in.
        if (points->GetCount() <= 2)
            return;
        double cx = 0, cy = 0;
        GetCenter(cx, cy);
        const GPointF at = ModelToScreen(cx, cy, View);
        // The measured text is centred by taking off half its size, then cut to whole pixels. With
        // at.X = 100.4 and a width of 33, left is 83 (from 83.9) and the rectangle runs from 83 to
        // 116.
        const int left = static_cast<int>(std::trunc(at.X - extent.Width * 0.5));
        const int top = static_cast<int>(std::trunc(at.Y - extent.Height * 0.5));
        Canvas.DrawTextInRect({left, top, left + extent.Width, top + extent.Height}, text, font, 0);
        return;
    }
    // The leader lengths are divided by the scale below, so a zero scale has to leave here.
    if (mode != 1 || View.Scale == 0)
        return;
    const int corner = FindCornerVertex();
    if (corner < 0)
        return;
    const TCaPoint* p = points->GetPoint(corner);
    const GPointF start = ModelToImagePoint(p->GetX(), p->GetY());
    // Dividing by the view scale keeps the leader the same size on screen at every zoom: at scale
    // 0.5 its 20 pixels are 40 image units. This works only because the points are still in image
    // coordinates here and become screen coordinates afterwards.
    const kvld::TGPointF bend = kvld::PolarPoint(kLeaderLength / View.Scale, kLeaderAngle, {start.X, start.Y});
    const kvld::TGPointF end{bend.X + kLeaderFoot / View.Scale, bend.Y};
    const auto screen = [&](double X, double Y) {
        return kvld::TGPointF{kvld::WorldToScreenX(X, View), kvld::WorldToScreenY(Y, View)};
    };
    const kvld::TGPointF s0 = screen(start.X, start.Y), s1 = screen(bend.X, bend.Y), s2 = screen(end.X, end.Y);
    Canvas.DrawLine(kvld::kOpaqueBlack, s0.X, s0.Y, s1.X, s1.Y, kvld::kOpaqueBlack, 0);
    Canvas.DrawLine(kvld::kOpaqueBlack, s1.X, s1.Y, s2.X, s2.Y, kvld::kOpaqueBlack, 0);
    // The text starts 1.5 pixels past the end of the leader, so that it does not touch it, and is
    // centred vertically on the horizontal part.
    const int left = static_cast<int>(std::trunc(s2.X + 1.5));
    const int top = static_cast<int>(std::trunc(s2.Y - extent.Height * 0.5));
    Canvas.DrawTextInRect({left, top, left + extent.Width, top + extent.Height}, text, font, 0);
}

// Draws three lines that share the end H and run to T, L and R. They appear only when the slope
// data exists with both IFE and DA set and the subclass is 现浇板.
void TCaShapeArea::DrawSlopeLines(kvld::IShapeCanvas& Canvas, const kvld::TViewTransform& View)
{
    auto* shape = dynamic_cast<TCaDigitizerShape*>(GetOwner());
    TCaSlopeBoardData* slope = shape ? shape->GetSlopeBoardData() : nullptr;
    TCaPointList* points = GetPointList();
    if (!slope || !slope->IFE || !slope->DA || shape->GetCompSubClass() != "现浇板" ||
        (points && points->GetCount() == kRoundSlabPoints))
        return;
    const GPointF base = ModelToScreen(slope->H.X, slope->H.Y, View);
    for (const TSlopePoint3D* other : {&slope->T, &slope->L, &slope->R}) {
        const GPointF to = ModelToScreen(other->X, other->Y, View);
        Canvas.DrawLine(kSlopeLine, base.X, base.Y, to.X, to.Y, kSlopeLine, 0);
    }
}

// Dimensions the offset of the reference point (FPxPointX, FPxPointY) against the four foot
// points. With section points two sides carry a chain of dimensions; without them there is a
// single dimension along each of two sides.
void TCaShapeArea::DrawPXHint(kvld::IShapeCanvas& Canvas, bool Plain, const kvld::TViewTransform& View)
{
    TCaPointList* points = GetPointList();
    ICaProject* project = StillProject(points);
    if (Plain || !GetVisible() || !points || points->GetCount() <= 3 || !project || !project->GetShowPxHint() ||
        !IsEccentricKind() || !GetOwner() || !FBShowPXHint)
        return;
    // The feet are built on demand and kept between draws. A filled list is used as it stands, so
    // a changed outline shows here only after the list has been emptied or refilled.
    if (FFootPointList->GetCount() == 0)
        BuildPXFootPoints(*FFootPointList);
    // Building may yield fewer than four feet, and the indexes 0 to 3 are read below.
    if (FFootPointList->GetCount() < 4)
        return;
    const auto image = [&](int Index) {
        const TCaPoint* p = FFootPointList->GetPoint(Index);
        return ModelToImagePoint(p->GetX(), p->GetY());
    };
    const GPointF p = ModelToImagePoint(FPxPointX, FPxPointY);
    const kvld::TTextFont font{GetFontName(), GetFontSize(), GetFontColor()};
    if (FHasSectionFootPoints) {
        // The flag names the coordinate that orders the feet along the side: X for the side from 2
        // to 1, Y for the side from 3 to 0.
        DrawPXHintChains(Canvas, p, {image(2), image(1)}, false, font, View);
        DrawPXHintChains(Canvas, p, {image(3), image(0)}, true, font, View);
        return;
    }
    // Without section points the feet are the corners of the outline's axis
    // rectangle: the left and the lower distance from the reference point.
    const GPointF f0 = image(0), f2 = image(2), f3 = image(3);
    // Both sides start at f3. With f3 = (0,0), f2 = (100,0), f0 = (0,60) and p = (30,20) the feet
    // are (30,0) and (0,20), so one dimension runs along each side from the shared corner.
    for (const GPointF& other : {f2, f0}) {
        const GPointF foot = GetPerpendicularFoot(p, {f3, other});
        DrawDimensionLine(Canvas, f3, foot, GetSheetDistance(f3, foot), font, View);
    }
}

// Sign of the cross product of A to B and A to Point. For A = (0,0), B = (10,0) and Point = (5,-3)
// it is -30, hence true; a point exactly on the line gives 0 and false. Swapping A and B flips the
// sign.
bool TCaShapeArea::IsRightOfLine(const GPointF& Point, const GPointF& A, const GPointF& B)
{
    return (B.X - A.X) * (Point.Y - A.Y) - (Point.X - A.X) * (B.Y - A.Y) < 0;
}

void TCaShapeArea::DrawPXHintChains(kvld::IShapeCanvas& Canvas, const GPointF& Reference, const GLineSeg& Line,
                                    bool ByY, const kvld::TTextFont& Font, const kvld::TViewTransform& View)
{
    // The reference point and every section point dropped onto the side, in
    // order along it; each gap is one dimension, written on the outer side.
    std::vector<GPointF> feet{GetPerpendicularFoot(Reference, Line)};
    for (const GPointF& point : GetSectionPointList()) {
        const GPointF image = ModelToImagePoint(point.X, point.Y);
        feet.push_back(GetPerpendicularFoot(image, Line));
    }
    // Sorting makes neighbours in the list neighbours on the side, so the gaps do not overlap: a
    // reference at 40 with section points at 0 and 100 gives the gaps 0 to 40 and 40 to 100. The
    // key must be the coordinate that varies along the side.
    std::ranges::sort(feet, {}, [ByY](const GPointF& F) { return ByY ? F.Y : F.X; });
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    GetImageBounds(minX, minY, maxX, maxY);
    const GPointF centre{(minX + maxX) / 2, (minY + maxY) / 2};
    for (std::size_t i = 1; i < feet.size(); ++i) {
        const GPointF& a = feet[i - 1];
        const GPointF& b = feet[i];
        // The order of the two ends decides on which side the dimension is written. The ends are
        // swapped when the centre of the shape is not on the right of a to b, so that gaps on
        // either side of the shape face away from it.
        if (IsRightOfLine(centre, a, b))
            DrawDimensionLine(Canvas, a, b, GetSheetDistance(a, b), Font, View);
        else
            DrawDimensionLine(Canvas, b, a, GetSheetDistance(a, b), Font, View);
    }
}

void TCaShapeArea::DrawSectionPoints(kvld::IShapeCanvas& Canvas, bool Plain, const kvld::TViewTransform& View)
{
    TCaPointList* points = GetPointList();
    if (Plain || !StillProject(points) || !GetVisible())
        return;
    // The radius follows both the zoom and the sheet's scale: at a horizontal scale of 100 and a
    // view scale of 2 it is 150 * 2 / 100 = 3 pixels.
    const double r = kSectionMarkRadius * View.Scale / kvld::HorzScaleOf(GetBluePrint());
    const kvld::TColor32 colour = kvld::Color32(kSectionMarkColor);
    for (const GPointF& point : GetSectionPointList()) {
        const GPointF screen = ModelToScreen(point.X, point.Y, View);
        // The centre is cut to whole pixels once, so that the circle and the cross share exactly
        // the same centre.
        const double x = std::trunc(screen.X);
        const double y = std::trunc(screen.Y);
        // The first chord starts at angle 0, and each further one starts where the last ended; the
        // final step returns to the start and closes the circle.
        kvld::TGPointF last{x + r, y};
        for (int i = 1; i <= kSectionMarkSteps; ++i) {
            const double angle = i * kSectionMarkStep;
            const kvld::TGPointF next{x + r * std::cos(angle), y + r * std::sin(angle)};
            Canvas.DrawLine(colour, last.X, last.Y, next.X, next.Y, colour, 0);
            last = next;
        }
        Canvas.DrawLine(colour, x - r, y, x + r, y, colour, 0);
        Canvas.DrawLine(colour, x, y - r, x, y + r, colour, 0);
    }
}
