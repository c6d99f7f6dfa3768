/*
 * Draws a bar as a polyline with a mark at either end and answers hits on its points and outline.
 * Pen, mark kinds and mark sizes are read from the property list at each use, so a changed
 * property shows on the next draw. Draw strokes the outline first, then rebuilds the marks from
 * the end points and their neighbours and paints them. FCurrentEnd tells the size lookup which end
 * is being built, so it has to be set before BuildEndMark runs.
 */
#include "BusiModel/SteelShapes/unCaSteelStoreShapeLine.h"

#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/SteelShapes/unCaSteelPropertyParamList.h"
#include "BusiModel/SteelShapes/unCaSteelStorePointList.h"
#include "BusiModel/SteelShapes/unCaSteelStoreShapeEndpoint.h"
#include "BusiModel/SteelShapes/unCaSteelStoreShapePoint.h"

#include <cmath>

KVLD_DEFINE_CLASS(TCaSteelStoreShapeLine, TCaSteelStoreDigitShapeGraphic, kvld::NewModelObject<TCaSteelStoreShapeLine>,
                  {})

namespace {

constexpr std::string_view kStartCode = "起点类型";
constexpr std::string_view kEndCode = "终点类型";

// Compares the axes separately, so points less than 1e-5 apart in both X and Y count as one. The
// mark builders use it to avoid taking a direction from a segment of no length.
bool Near(kvld::TGPointF A, kvld::TGPointF B) { return std::abs(A.X - B.X) < 1e-5 && std::abs(A.Y - B.Y) < 1e-5; }

} // namespace

TCaSteelStoreShapeLine::TCaSteelStoreShapeLine()
    : FStartMark(kvld::MakeObject<TCaSteelStoreShapeEndpoint>()), FEndMark(kvld::MakeObject<TCaSteelStoreShapeEndpoint>())
{
    // PrepareEndMark looks up the kind with GetCode, so these codes must stay equal to the
    // property names.
    FStartMark->SetCode(kStartCode);
    FStartMark->SetOwner(this);
    FEndMark->SetCode(kEndCode);
    FEndMark->SetOwner(this);
}

TCaSteelStoreShapeLine::~TCaSteelStoreShapeLine() = default;

int TCaSteelStoreShapeLine::GetLineWidth(double) const
{
    return kvld::IntProperty(*GetSteelPropertyParamList(), "线宽度");
}

kvld::TColor32 TCaSteelStoreShapeLine::GetLineColor() const
{
    return kvld::ColorProperty(*GetSteelPropertyParamList(), "线颜色");
}

void TCaSteelStoreShapeLine::SetSteelPropertyParamList(TCaSteelPropertyParamList* List)
{
    TakePropertyGroup(List, "线、弧");
}

TCaPointHitState TCaSteelStoreShapeLine::HitTest(double X, double Y, double Scale)
{
    TCaPointHitState state = phNone;
    TCaSteelStorePointList* points = GetPointList();
    // The order of the && matters: SelectPointAt changes the selection of points, so it must not
    // run for an unselected element.
    if (GetSelected() && points->SelectPointAt(X, Y, static_cast<float>(Scale))) {
        state = phPoint;
    } else if (points->GetCount() > 1) {
        std::vector<GPointF> outline;
        for (const kvld::TGPointF& p : GetOutlinePoints())
            outline.push_back({p.X, p.Y});
        GPointF nearest;
        const double distance =
            GetPointPolylineDistance(outline.data(), static_cast<int>(outline.size()), {X, Y}, nearest);
        // Dividing by the scale keeps the reach constant on screen: at scale 2 it is 6 model
        // units, at 0.5 it is 24.
        if (distance <= 12 / Scale)
            state = phShape;
    }
    SetPointHitState(state);
    return state;
}

int TCaSteelStoreShapeLine::GetEndMarkSize() const
{
    return kvld::IntProperty(*GetSteelPropertyParamList(), FCurrentEnd.view() == "Second" ? "终点大小" : "起点大小");
}

void TCaSteelStoreShapeLine::PrepareEndMark(TCaSteelStoreShapeEndpoint& Mark)
{
    // The low byte holds the kind, so 0x102 gives kind 2 and the higher bits are dropped before
    // the cast. With a low byte of 0 the mark keeps its earlier kind and pen.
    const int type = kvld::IntProperty(*GetSteelPropertyParamList(), Mark.GetCode());
    if ((type & 0xFF) == 0)
        return;
    Mark.SetEndpointType(static_cast<TCaEndpointType>(type & 0xFF));
    Mark.SetLineWidth(GetLineWidth(1));
    Mark.SetLineColor(GetLineColor());
    Mark.SetTransparency(GetTransparency());
}

void TCaSteelStoreShapeLine::AddBendOrHook(TCaSteelStoreShapeEndpoint& Mark, double Dir, kvld::TGPointF E,
                                           kvld::TGPointF N, bool Tail)
{
    const double size = GetEndMarkSize();
    const bool hook = Mark.GetEndpointType() == EPKinkDirect || Mark.GetEndpointType() == EPKink;
    kvld::TGPointF p1 = E;
    kvld::BendPoint(Dir, E, N, size, p1);
    if (hook) {
        kvld::TGPointF arc = E;
        kvld::HookArcPoint(Dir, E, p1, size, arc);
        // The order counts: E is already in the mark, so a hook reads E, arc point, p1 and then
        // the tail. The arc point alone carries the flag true.
        Mark.AddMarkPoint(true, arc.X, arc.Y);
    }
    Mark.AddMarkPoint(false, p1.X, p1.Y);
    if (hook && Tail) {
        // A second bend, taken at p1 as seen from E, gives the tail's direction, and the midpoint
        // halves its length: p1 (0, 10) and p2 (20, 10) put the end of the tail at (10, 10).
        kvld::TGPointF p2 = p1;
        kvld::BendPoint(Dir, p1, E, size, p2);
        Mark.AddMarkPoint(false, (p1.X + p2.X) / 2, (p1.Y + p2.Y) / 2);
    }
}

void TCaSteelStoreShapeLine::BuildEndMark(TCaSteelStoreShapeEndpoint& Mark, std::string_view Code, kvld::TGPointF E,
                                          const std::vector<kvld::TGPointF>& Outline)
{
    Mark.ClearMarkPoints();
    double dir = 1;
    PrepareEndMark(Mark);
    const bool start = Code == kStartCode;
    const TCaSteelStorePointList& points = *GetPointList();
    const int n = points.GetCount();
    // A mark needs a direction and so two points. Its old points are cleared by now, so this
    // return leaves it empty.
    if (n < 2 || Outline.size() < 2)
        return;
    const TCaSteelStorePoint& inner = *points.Points(start ? 1 : n - 2);
    const auto* digit = dynamic_cast<const TCaSteelStoreDigitPoint*>(&inner);
    kvld::TGPointF neighbour = {inner.GetX(), inner.GetY()};
    // Next to an arc vertex the direction comes from the adjoining outline point, so the mark
    // follows the drawn bar and not the vertex.
    if (digit && digit->GetIsArcPoint())
        neighbour = start ? Outline[1] : Outline[Outline.size() - 2];
    if (Mark.GetEndpointType() == EPArrow) {
        kvld::TGPointF first = E;
        kvld::TGPointF second = E;
        kvld::ArrowBarbPoints(E, neighbour, GetEndMarkSize(), first, second);
        Mark.AddMarkPoint(false, first.X, first.Y);
        Mark.AddMarkPoint(false, E.X, E.Y);
        Mark.AddMarkPoint(false, second.X, second.Y);
        return;
    }
    const int type = kvld::IntProperty(*GetSteelPropertyParamList(), Code);
    // Odd and even kinds take opposite sides, and the test is reversed at the far end because the
    // direction from E to its neighbour runs against the bar there. A value of 3 gives true and
    // dir -1 at the start, false and dir 1 at the end.
    Mark.SetBDirect(start ? type % 2 == 1 : type % 2 == 0);
    Mark.AddMarkPoint(false, E.X, E.Y);
    if (Mark.GetBDirect())
        dir = -1;
    // Coinciding points give no direction, so the mark is left with E alone.
    if (Near(E, neighbour))
        return;
    AddBendOrHook(Mark, dir, E, neighbour, true);
}

void TCaSteelStoreShapeLine::BuildRubberStartMark(double MouseX, double MouseY)
{
    const TCaSteelStorePointList& points = *GetPointList();
    if (points.GetCount() == 0)
        return;
    const kvld::TGPointF p0 = {points.Points(0)->GetX(), points.Points(0)->GetY()};
    const kvld::TGPointF mouse = {MouseX, MouseY};
    // Returning before the clearing lets the mark keep its earlier points while the mouse rests on
    // the first point.
    if (Near(p0, mouse))
        return;
    TCaSteelStoreShapeEndpoint& mark = *FStartMark;
    mark.ClearMarkPoints();
    PrepareEndMark(mark);
    if (mark.GetEndpointType() == EPArrow) {
        kvld::TGPointF first = p0;
        kvld::TGPointF second = p0;
        kvld::ArrowBarbPoints(p0, mouse, GetEndMarkSize(), first, second);
        mark.AddMarkPoint(false, first.X, first.Y);
        mark.AddMarkPoint(false, p0.X, p0.Y);
        mark.AddMarkPoint(false, second.X, second.Y);
        return;
    }
    mark.SetBDirect(kvld::IntProperty(*GetSteelPropertyParamList(), kStartCode) % 2 == 1);
    mark.AddMarkPoint(false, p0.X, p0.Y);
    // The mouse stands in for the missing second point; a hook gets no tail here.
    AddBendOrHook(mark, mark.GetBDirect() ? -1 : 1, p0, mouse, false);
}

void TCaSteelStoreShapeLine::Draw(kvld::TBitmap32& Bitmap, bool Flag, const kvld::TViewTransform& View)
{
    const TCaSteelStorePointList& points = *GetPointList();
    const int n = points.GetCount();
    if (n == 0)
        return;
    std::vector<kvld::TGPointF> outline = GetOutlinePoints();
    const int width = GetLineWidth(View.Scale);
    const kvld::TColor32 color = GetLineColor();
    kvld::DrawFigureSegments(Bitmap, outline, width, color, GetTransparency(), View);
    const TCaSteelPropertyParamList& properties = *GetSteelPropertyParamList();
    if (GetSteelShapeState() == csDrawing && !outline.empty()) {
        const kvld::TGPointF mouse = {GetMousePoint()->GetX(), GetMousePoint()->GetY()};
        kvld::DrawFigureSegments(Bitmap, {outline.back(), mouse}, width, color, GetTransparency(), View);
        if (n == 1 && kvld::IntProperty(properties, kStartCode) != 0) {
            BuildRubberStartMark(mouse.X, mouse.Y);
            FStartMark->Draw(Bitmap, Flag, View);
        }
    }
    if (n > 1) {
        if (kvld::IntProperty(properties, kStartCode) != 0) {
            // Set before the build, or GetEndMarkSize would answer with the size of whichever end
            // was handled last.
            FCurrentEnd = "First";
            BuildEndMark(*FStartMark, kStartCode, {points.Points(0)->GetX(), points.Points(0)->GetY()}, outline);
            FStartMark->Draw(Bitmap, Flag, View);
        }
        if (kvld::IntProperty(properties, kEndCode) != 0) {
            FCurrentEnd = "Second";
            BuildEndMark(*FEndMark, kEndCode, {points.Points(n - 1)->GetX(), points.Points(n - 1)->GetY()}, outline);
            FEndMark->Draw(Bitmap, Flag, View);
        }
    }
    // Comes last so that the point marks lie over the bar and its end marks.
    if (GetSelected())
        DrawPointMarks(Bitmap, View);
}
