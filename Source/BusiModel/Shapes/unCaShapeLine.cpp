/*
 * Works on the vertices of GetPointList in three coordinate systems: edge hit tests and snapping
 * compare with the stored points, dimension lines are laid out in image coordinates, and
 * DrawOnSheet draws in screen coordinates. HitTestVertex and HitTestEdge also store their answer
 * through SetHitKind, so asking them changes the graphic. Line width, transparency and the
 * right-angle range are read from the shared draw settings on use, so a changed setting counts
 * from the next call.
 */
#include "BusiModel/Shapes/unCaShapeLine.h"

#include "BusiModel/Geometry/unCaBaseShapeIntf.h"
#include "BusiModel/Geometry/unCaBluePrintIntf.h"
#include "BusiModel/Geometry/unCaDigitizerPoint.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Geometry/unCaRecordPoint.h"
#include "BusiModel/Geometry/unCaPointMid.h"
#include "BusiModel/Shapes/kvldGraphicVertices.h"
#include "BusiModel/Shapes/kvldPolylineGraphic.h"
#include "BusiModel/Shapes/kvldShapeDrawSettings.h"
#include "Platform/Graphics/kvldShapeCanvas.h"

#include <cmath>

KVLD_DEFINE_CLASS(TCaShapeLine, TCaDigitizerShapeGraphic, nullptr, {})

namespace {

const char* const kOtherPosition = "其它位置";

bool CarriesArc(const TCaPoint* Point)
{
    const auto* vertex = dynamic_cast<const TCaDigitizerPoint*>(Point);
    return vertex && vertex->GetArc();
}

double FoldedLineAngle(const GPointF& A, const GPointF& B) { return GetLineAngle({A, B}); }

} // namespace

bool TCaShapeLine::IsOnLine(double X, double Y, double Scale) { return kvld::IsNearPolyline(*this, X, Y, Scale); }

void TCaShapeLine::RebuildMidPoints()
{
    if (TCaPointList* mids = GetMidPoints())
        kvld::AssignMidPoints(*mids, kvld::PolylineMidPoints(GetPointList()));
}

bool TCaShapeLine::DeletedAfterEndDraw() { return GetPointCount() < 2; }

int TCaShapeLine::GetSegmentCount()
{
    const int count = GetPointCount();
    return count >= 2 ? count - 1 : 0;
}

double TCaShapeLine::GetPerimeter() { return kvld::SumEdgeLengths(kvld::ExpandVertices(GetPointList(), false), GetLengthDigits()); }

double TCaShapeLine::GetLength()
{
    // The moving end keeps its own coordinates, as the line always measured it.
    return IsDrawing() ? kvld::PolylineDrawingLength(*this, false) : GetPerimeter();
}

double TCaShapeLine::GetRubberLength() { return kvld::PolylineRubberLength(*this); }

int TCaShapeLine::FindInsertIndex(double X, double Y, double Scale)
{
    return kvld::PolylineInsertIndex(*this, X, Y, Scale);
}

int TCaShapeLine::HitTest(double X, double Y, double Scale) { return kvld::PolylineHitTest(*this, X, Y, Scale); }

std::uint8_t TCaShapeLine::HitTestVertex(double X, double Y, double Scale)
{
    SetHitKind(kvld::PolylineVertexHitKind(*this, X, Y, Scale));
    return GetHitKind();
}

std::uint8_t TCaShapeLine::HitTestEdge(double X, double Y, double Scale)
{
    GPointF at{X, Y};
    // The edge search is for a selected, unlocked shape; otherwise, or when it finds nothing,
    // IsOnLine decides, so an unselected line can still answer 3.
    const bool onEdge = GetSelected() && !GetLockedPoint() && GetSegmentIndexAt(at, Scale) >= 0;
    SetHitKind(onEdge || IsOnLine(X, Y, Scale) ? 3 : 0);
    return GetHitKind();
}

// Answers the first edge in list order within reach, not the nearest one, and moves Point onto it;
// with -1 Point keeps its value. The reach is 16 / Scale, so 8 at Scale 2. With fewer than two
// vertices the loop does not start.
int TCaShapeLine::GetSegmentIndexAt(GPointF& Point, double Scale)
{
    TCaPointList* points = GetPointList();
    if (!points)
        return -1;
    const int last = points->GetCount() - 1;
    for (int i = 0; i < last; ++i) {
        const TCaPoint* a = points->GetPoint(i);
        const TCaPoint* b = points->GetPoint(i + 1);
        // An arc on an inner vertex rules out both edges that meet there, while arcs on the first
        // and last vertex are not looked at. With four vertices and an arc on vertex 1, edges 0
        // and 1 are passed over and edge 2 is still measured.
        if ((i > 0 && CarriesArc(a)) || (i + 1 < last && CarriesArc(b)))
            continue;
        GPointF nearest;
        if (GetPointSegmentDistance(Point, {a->GetGPointF(), b->GetGPointF()}, nearest) <= 16 / Scale) {
            Point = nearest;
            return i;
        }
    }
    return -1;
}

// Tolerance goes in as the reach and comes out as the distance of the edge taken, so the closest
// edge wins, here and across shapes. From 10, edges at 6, 8 and 4 leave it at 4: the second is
// refused and the third replaces the first. When nothing is in reach the outputs stay untouched.
bool TCaShapeLine::SnapToEdge(double& Tolerance, double& OutX, double& OutY, const GPointF* Reference,
                              std::string& Kind, double X, double Y)
{
    TCaPointList* points = GetPointList();
    if (!points || points->GetCount() < 2)
        return false;
    const double ortho = kvld::ShapeDrawSettings().OrthoAdjustAngle;
    bool found = false;
    for (int i = 0; i + 1 < points->GetCount(); ++i) {
        const GLineSeg edge{points->GetPoint(i)->GetGPointF(), points->GetPoint(i + 1)->GetGPointF()};
        GPointF nearest;
        const double d = GetPointSegmentDistance({X, Y}, edge, nearest);
        if (d > Tolerance)
            continue;
        GPointF snap = nearest;
        if (Reference) {
            const double between = std::abs(FoldedLineAngle(*Reference, {X, Y}) - FoldedLineAngle(edge.P0, edge.P1));
            // Near a right angle to the line from Reference to the cursor, the snap goes to the
            // perpendicular foot, provided it lies on the edge. With OrthoAdjustAngle 5 the
            // difference must be strictly between 85 and 95.
            if (between > 90 - ortho && between < 90 + ortho) {
                const GPointF foot = GetPerpendicularFoot(*Reference, edge);
                if (IsPointOnSegment(edge, foot, 1e-6, 1e-6))
                    snap = foot;
            }
        }
        OutX = snap.X;
        OutY = snap.Y;
        // The cursor's distance to the edge, even when the snap moved to the foot, so that edges
        // compete on the same measure.
        Tolerance = d;
        Kind = "TCaSnapDrawingfiller";
        found = true;
    }
    return found;
}

std::uint8_t TCaShapeLine::GetLineAlpha() const { return kvld::ShapeDrawSettings().LinearTransparency; }

double TCaShapeLine::GetLineWidth(double) const { return kvld::ShapeDrawSettings().LineWidth; }

void TCaShapeLine::DrawOn(kvld::IShapeCanvas& Canvas, bool Plain, const kvld::TViewTransform& View)
{
    if (!GetVisible() || GetPointCount() == 0)
        return;
    kvld::DrawPolylineEdges(*this, Canvas, Plain, View, {kvld::ShapeDrawSettings().LineWidth, GetLineAlpha()});
    DrawDimensionLines(Canvas, Plain, View);
}

void TCaShapeLine::DrawOnSheet(ICaBluePrint* Sheet, kvld::IShapeCanvas& Canvas, bool, const kvld::TViewTransform& View)
{
    if (!Sheet || !GetVisible() || !GetBluePrint())
        return;
    const ::TArrayGPointF screen = kvld::ScreenVerticesThrough(*this, *Sheet, View);
    const kvld::TColor32 grey = kvld::GreyOf(GetColor());
    const kvld::TColor32 fill = kvld::WithAlpha(grey, GetLineAlpha());
    for (std::size_t i = 1; i < screen.size(); ++i)
        Canvas.DrawLine(grey, screen[i - 1].X, screen[i - 1].Y, screen[i].X, screen[i].Y, fill,
                        kvld::ShapeDrawSettings().LineWidth);
}

// Edge lengths give way to the dimension lines when ShowFDBZHint is on. With it off, a selected
// shape gets both, as DrawDimensionLines also runs for a selection.
void TCaShapeLine::DrawAnnotations(kvld::IShapeCanvas& Canvas, bool Plain, const kvld::TViewTransform& View)
{
    if (!Plain && GetVisible() && GetPointCount() > 0 && !kvld::ShapeDrawSettings().ShowFDBZHint)
        kvld::DrawEdgeLengths(*this, Canvas, View);
}

// Corners 0 and 3 lie on one side of the edge, 1 and 2 on the other, in order round the band.
// Width is laid off to each side and divided by the sheet's scale for that axis. For A (0, 0), B
// (10, 0), Width 2, scales of 1, sin 0 and cos 1, they are (0, -2), (0, 2), (10, 2) and (10, -2).
void TCaShapeLine::GetBandCorners(double Width, const GPointF& A, const GPointF& B, GPointF (&Corners)[4])
{
    double sin = 0, cos = 0;
    GetSegmentSinCos(A.X, A.Y, B.X, B.Y, sin, cos);
    ICaBluePrint* sheet = GetBluePrint();
    const double dx = Width * sin / kvld::HorzScaleOf(sheet);
    const double dy = -(Width * cos / kvld::VertScaleOf(sheet));
    Corners[0] = {A.X + dx, A.Y + dy};
    Corners[1] = {A.X - dx, A.Y - dy};
    Corners[2] = {B.X - dx, B.Y - dy};
    Corners[3] = {B.X + dx, B.Y + dy};
}

void TCaShapeLine::DrawDimensionLines(kvld::IShapeCanvas& Canvas, bool Plain, const kvld::TViewTransform& View)
{
    TCaPointList* points = GetPointList();
    if (Plain || !GetVisible() || !points || points->GetCount() < 2 ||
        !(kvld::ShapeDrawSettings().ShowFDBZHint || GetSelected()))
        return;
    const kvld::TTextFont font{GetFontName(), GetFontSize(), GetFontColor()};
    for (int i = 0; i + 1 < points->GetCount(); ++i) {
        const TCaPoint* pa = points->GetPoint(i);
        const TCaPoint* pb = points->GetPoint(i + 1);
        const GPointF a = ModelToImagePoint(pa->GetX(), pa->GetY());
        const GPointF b = ModelToImagePoint(pb->GetX(), pb->GetY());
        const double length = GetSheetDistance(a, b);
        GPointF corners[4];
        GetBandCorners(kvld::ShapeDrawSettings().LineWidth, a, b, corners);
        // Both corners are on the same side, so the dimension line runs parallel to the edge. The
        // swap makes its direction follow where the ends lie, not the order they were drawn in.
        GPointF from = corners[0], to = corners[3];
        if (ComparePointsXAscYDesc(a.X, a.Y, b.X, b.Y) > 0)
            std::swap(from, to);
        DrawDimensionLine(Canvas, from, to, length, font, View);
    }
}

// Without a sheet or vertices the text is empty, unlike TCaShapePoint, which then answers "其它位置".
// Ends in A区 and B区 give "A区至B区"; with just one end outside, "其它位置" is joined in the same way.
std::string TCaShapeLine::GetPositionText()
{
    ICaBluePrint* sheet = GetBluePrint();
    TCaPointList* points = GetPointList();
    if (!sheet || !points || points->GetCount() == 0)
        return {};
    const TCaPoint* first = points->GetFirst();
    const TCaPoint* last = points->GetLast();
    const std::string a = sheet->GetRegionPositionText(first->GetX(), first->GetY(), 1);
    const std::string b = sheet->GetRegionPositionText(last->GetX(), last->GetY(), 1);
    if (a == kOtherPosition && b == kOtherPosition)
        return kOtherPosition;
    return a != b ? a + "至" + b : a;
}
