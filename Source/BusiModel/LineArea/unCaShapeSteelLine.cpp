/*
 * Draws, hit-tests and edits a slab bar kept as two point lists: a support line or outline in the
 * shape's own points, and the bar itself in the digitizer data's extend points. The bar's two ends
 * are derived from the first list and the component's left and right label lengths, and are
 * replaced together. The plain kind lays the bar at right angles across a support; the span kind
 * runs it through an outline and out past both sides. For the range polygons, the support or
 * outline edges are split over nearby beams, each piece gives rectangles, and the results are
 * merged.
 */
#include "BusiModel/LineArea/unCaShapeSteelLine.h"

#include "BusiModel/Foundation/unCaBaseItem.h"
#include "BusiModel/Foundation/unCaBaseItemFactory.h"
#include "BusiModel/Geometry/kvldDeductionShapeIntf.h"
#include "BusiModel/Geometry/unCaBaseShapeIntf.h"
#include "BusiModel/Geometry/unCaBluePrintIntf.h"
#include "BusiModel/Geometry/unCaDigitizerPoint.h"
#include "BusiModel/Geometry/unCaFloorMultiPolygonIntf.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/LineArea/kvldOutlineMeasures.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaDigitizerShapeData.h"
#include "BusiModel/Shapes/unCaExtendShapeData.h"
#include "BusiModel/Shapes/unCaIntersectShapeList.h"
#include "BusiModel/Shapes/unCaSteelLineParamIntf.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Graphics/kvldCanvas32.h"
#include "Platform/Graphics/kvldShapeCanvas.h"
#include "Platform/Graphics/unCaBufferDraw.h"

#include <algorithm>
#include <cmath>
#include <numbers>

KVLD_DEFINE_CLASS(TCaShapeSteelLine, TCaShapeLine, nullptr, {})
KVLD_DEFINE_CLASS(TCaShapeSpanSteelLine, TCaShapeSteelLine, nullptr, {})

namespace {

// Screen pixels: the hit tests divide this by Scale to get a model distance, so at Scale 2 a point
// up to 8 units away still hits.
constexpr double kHitPixels = 16;
constexpr std::string_view kSteelLineDataClass = "TCaSteelLineData";
constexpr std::string_view kEndMarkClass = "TCaSteelStoreShapeEndpoint";

// Two grey strokes crossing at (X, Y), 8 pixels along each diagonal.
void DrawCrossSymbol(kvld::TBitmap32& Bitmap, double X, double Y)
{
    // Each arm is 8 pixels long on a diagonal, so its x and y offsets are 8 / sqrt(2), about 5.66.
    const double c = 8 / std::numbers::sqrt2;
    kvld::DrawAlphaLine(Bitmap, 2, 0x808080, 200, X - c, Y + c, X + c, Y - c);
    kvld::DrawAlphaLine(Bitmap, 2, 0x808080, 200, X - c, Y - c, X + c, Y + c);
}

GPointF PointOf(const TCaPoint* P) { return {P->GetX(), P->GetY()}; }

double Distance(const GPointF& A, const GPointF& B) { return std::hypot(A.X - B.X, A.Y - B.Y); }

// The unit vector of the segment's direction, from its angle.
GPointF UnitOf(const GPointF& A, const GPointF& B)
{
    // The angle is in degrees and its sine is negated: 0 gives (1, 0) and 90 gives (0, -1). The
    // normals (-u.Y, u.X) built from this vector rest on that sign.
    const double angle = GetSegmentAngle({A, B}) * std::numbers::pi / 180;
    return {std::cos(angle), -std::sin(angle)};
}

bool IsSpanKind(const std::string& SubClass) { return SubClass == "跨板受力筋" || SubClass == "跨筏板主筋"; }
// Includes the two span kinds, so this set is wider than IsSpanKind's. It decides the fixed hook
// length and, in part, the crosses shown on a selected bar.
bool IsStressKind(const std::string& SubClass)
{
    return SubClass == "板受力筋" || SubClass == "跨板受力筋" || SubClass == "筏板主筋" || SubClass == "跨筏板主筋";
}

} // namespace

// Brings the shape data to the steel-line kind before anything asks for the bar points, then
// creates one mark for each end. The qualified CreateExtendData call runs this class's version, as
// no derived override can be reached while the base is being constructed.
TCaShapeSteelLine::TCaShapeSteelLine(TCaShapeData* Data) : TCaShapeLine(Data)
{
    if (auto* data = dynamic_cast<TCaDigitizerShapeData*>(Data))
        if (std::string_view(data->GetExtendShapeData()->ClassName()) != kSteelLineDataClass)
            if (auto extend = TCaShapeSteelLine::CreateExtendData())
                data->SetExtendShapeData(std::move(extend));
    // The TObject pointer owns the mark and the returned interface is a second view of the same
    // object, so it is valid only while that object is held. An item without the interface is
    // released at once and null returned; DrawEndHooks then skips that end.
    const auto makeMark = [this](std::unique_ptr<TObject>& Object) -> ICaSteelLineEndMark* {
        Object.reset(TCaBaseItemFactory::GetInstance().CreateItem(kEndMarkClass));
        auto* mark = dynamic_cast<ICaSteelLineEndMark*>(Object.get());
        if (!mark) {
            Object.reset();
            return nullptr;
        }
        if (auto* item = dynamic_cast<TCaBaseItem*>(Object.get()))
            item->SetOwner(this);
        return mark;
    };
    FStartMark = makeMark(FStartObject);
    FEndMark = makeMark(FEndObject);
}

TCaShapeSteelLine::~TCaShapeSteelLine() = default;

GPointF TCaShapeSteelLine::MarkPointToSheet(const GPointF& P)
{
    ICaBluePrint* sheet = GetBluePrint();
    return sheet ? sheet->ModelToImage(P) : P;
}

// Two steps: model to sheet through the blueprint, then sheet to screen by the view. Without a
// blueprint the model coordinates are used as sheet coordinates.
GPointF TCaShapeSteelLine::ToScreen(const GPointF& P, const kvld::TViewTransform& View)
{
    const GPointF image = MarkPointToSheet(P);
    return {kvld::WorldToScreenX(image.X, View), kvld::WorldToScreenY(image.Y, View)};
}

// Paints in layers: the bar, its end hooks, the dashed support line, then the grips, so that later
// ones lie on top. The support line needs a selected shape with an owner, and the grips a
// selected, unlocked one drawn without NoSelection.
void TCaShapeSteelLine::Draw(kvld::TBitmap32& Bitmap, bool NoSelection, const kvld::TViewTransform& View)
{
    TCaPointList* support = GetPointList();
    TCaDigitizerPointList* bar = GetBarPoints();
    if (!GetVisible() || !support || support->GetCount() < 1 || !bar)
        return;
    TCaBufferDraw draw;
    draw.SetCheckVisible(true);
    draw.SetCheckOverflow(true);
    const double width = GetLineWidth(View.Scale);
    const kvld::TColor32 color = GetColor();
    // Forces the alpha byte to full, so the border is opaque even where the fill colour is
    // translucent.
    const kvld::TColor32 border = color | 0xFF000000u;
    // Each point joined to the one before it, the first to the last.
    const auto edges = [&](const auto& Points, auto&& DrawEdge) {
        // The list is treated as closed. With two points the single segment is therefore drawn
        // twice, once in each direction; with one point it is joined to itself.
        const int count = Points.GetCount();
        for (int i = 0; i < count; ++i) {
            const GPointF a = ToScreen(PointOf(Points.GetPoint(i == 0 ? count - 1 : i - 1)), View);
            const GPointF b = ToScreen(PointOf(Points.GetPoint(i)), View);
            DrawEdge(a, b);
        }
    };
    edges(*bar, [&](const GPointF& A, const GPointF& B) {
        draw.DrawLine(Bitmap, border, A.X, A.Y, B.X, B.Y, color, width);
        draw.DrawDashedLine(Bitmap, 0xFFFFFFFFu, color, A.X, A.Y, B.X, B.Y);
    });
    DrawEndHooks(Bitmap, View);
    if (GetSelected() && GetOwnerShape()) {
        const std::string sub = GetSubClass();
        // These kinds get a cross at the middle of each support edge, which is also where
        // HitTestVertex reports a hit.
        const bool crosses = IsStressKind(sub) || sub == "板负筋" || sub == "筏板负筋";
        edges(*support, [&](const GPointF& A, const GPointF& B) {
            draw.DrawDashedLine(Bitmap, 0xFFFFFFFFu, 0xFF000000u, A.X, A.Y, B.X, B.Y);
            if (crosses)
                DrawCrossSymbol(Bitmap, (A.X + B.X) / 2, (A.Y + B.Y) / 2);
        });
    }
    if (GetSelected() && !NoSelection && !GetLocked()) {
        kvld::TBitmapShapeCanvas canvas(Bitmap);
        DrawGrips(canvas, View);
    }
}

// Rebuilds both hooks from the current bar on each draw, so nothing has to be invalidated when the
// bar moves. The points are handed over in model coordinates together with the view.
void TCaShapeSteelLine::DrawEndHooks(kvld::TBitmap32& Bitmap, const kvld::TViewTransform& View)
{
    TCaDigitizerPointList* bar = GetBarPoints();
    if (!bar || bar->GetCount() <= 1)
        return;
    const int layer = GetBarLayerCode();
    for (const bool start : {true, false}) {
        ICaSteelLineEndMark* mark = start ? FStartMark : FEndMark;
        if (!mark)
            continue;
        const TSteelEndHook hook = BuildEndHook(start);
        mark->SetMarkLayerCode(layer);
        mark->SetMarkColor(GetColor());
        mark->SetMarkDirect(hook.BDirect);
        // The mark objects outlive a single draw, so the points of the previous one must go before
        // the new ones are added.
        mark->ClearMarks();
        for (const TSteelEndHook::TMark& m : hook.Marks)
            mark->AddMark(m.Tick, m.P.X, m.P.Y);
        mark->DrawMark(Bitmap, View);
    }
}

std::unique_ptr<TCaExtendShapeData> TCaShapeSteelLine::CreateExtendData()
{
    return GetExtendShapeDataFactory().CreateByName(kSteelLineDataClass);
}

// Null when the shape data is not digitizer data. Callers test for that before touching the bar.
TCaDigitizerPointList* TCaShapeSteelLine::GetBarPoints()
{
    auto* data = dynamic_cast<TCaDigitizerShapeData*>(GetData());
    return data ? data->GetExtendPointList() : nullptr;
}

TCaDigitizerShape* TCaShapeSteelLine::GetOwnerShape() { return dynamic_cast<TCaDigitizerShape*>(GetOwner()); }

std::string TCaShapeSteelLine::GetSubClass()
{
    TCaDigitizerShape* shape = GetOwnerShape();
    return shape ? shape->GetCompSubClass() : std::string();
}

std::string TCaShapeSteelLine::GetCategory()
{
    TCaDigitizerShape* shape = GetOwnerShape();
    return shape ? shape->GetCompCategory() : std::string();
}

// Empty for a missing owner, for a component without the steel parameter interface and for an
// unknown name, so callers cannot tell these cases from an empty value.
std::string TCaShapeSteelLine::GetSteelParamText(std::string_view Name)
{
    TCaDigitizerShape* shape = GetOwnerShape();
    auto* params = shape ? dynamic_cast<ICaSteelLineParams*>(shape->GetPrjComponent()) : nullptr;
    std::string value;
    if (!params || !params->GetSteelParamValue(Name, value))
        return {};
    return value;
}

// Text that is not a number, including the empty text of a missing parameter, counts as 0. A
// missing label is thus the same as a label of length 0.
double TCaShapeSteelLine::GetSteelParamNumber(std::string_view Name)
{
    double value = 0;
    return kvld::TryStrToFloat(GetSteelParamText(Name), value) ? value : 0;
}

void TCaShapeSteelLine::GetLabelLengths(double& Left, double& Right)
{
    Left = GetSteelParamNumber("左标注");
    Right = GetSteelParamNumber("右标注");
}

// Takes just the first and the last point, so points between them have no influence on the
// support's direction. On failure the outputs keep their former values.
bool TCaShapeSteelLine::GetSupportSegment(double& X1, double& Y1, double& X2, double& Y2)
{
    TCaPointList* points = GetPointList();
    if (!points || points->GetCount() < 2)
        return false;
    X1 = points->GetPoint(0)->GetX();
    Y1 = points->GetPoint(0)->GetY();
    X2 = points->GetLast()->GetX();
    Y2 = points->GetLast()->GetY();
    return true;
}

// Lays the ends on the support's normal through Centre. With u = (1, 0) the normal is (0, 1), so
// centre (3, 0), left 2 and right 5 give Left (3, -2) and Right (3, 5). Note the parameter order:
// the right length comes before the left one.
bool TCaShapeSteelLine::GetSteelEnds(const GPointF& Centre, GPointF& Left, GPointF& Right, double RightLength,
                                     double LeftLength)
{
    GPointF f, g;
    if (!GetSupportSegment(f.X, f.Y, g.X, g.Y))
        return false;
    const GPointF u = UnitOf(f, g);
    const GPointF n{-u.Y, u.X};
    Left = {Centre.X - LeftLength * n.X, Centre.Y - LeftLength * n.Y};
    Right = {Centre.X + RightLength * n.X, Centre.Y + RightLength * n.Y};
    return true;
}

// Replaces the whole bar, first end A and then B; the order matters because the start hook and the
// side tests read point 0 as the left end. Owner and list are both checked before Clear, so a
// shape without an owner keeps its old bar.
void TCaShapeSteelLine::SetBarEnds(const GPointF& A, const GPointF& B)
{
    TCaDigitizerShape* shape = GetOwnerShape();
    TCaDigitizerPointList* bar = GetBarPoints();
    if (!shape || !bar)
        return;
    bar->Clear();
    shape->AddExtendPoint(nullptr, A.X, A.Y);
    shape->AddExtendPoint(nullptr, B.X, B.Y);
}

// Where the bar meets the support. An existing bar that crosses F-G keeps its crossing, so
// recomputing does not shift it along the support; otherwise the point 30% of the way from F is
// used, for example (3, 0) between (0, 0) and (10, 0).
GPointF TCaShapeSteelLine::SupportCrossing(const GPointF& F, const GPointF& G)
{
    GPointF x{0.7 * F.X + 0.3 * G.X, 0.7 * F.Y + 0.3 * G.Y};
    TCaDigitizerPointList* bar = GetBarPoints();
    if (bar && bar->GetCount() >= 2) {
        GPointF cross;
        if (GetSegmentsCrossPoint({F, G}, {PointOf(bar->GetPoint(0)), PointOf(bar->GetLast())}, cross))
            x = cross;
    }
    return x;
}

// Recomputes the ends from the present labels while keeping the bar on the sides it already
// occupies. Without two bar points there is no earlier side to keep, and the support's normal
// alone decides.
bool TCaShapeSteelLine::UpdateSteelPoints()
{
    TCaDigitizerShape* shape = GetOwnerShape();
    TCaDigitizerPointList* bar = GetBarPoints();
    GPointF f, g;
    if (!shape || !shape->GetPrjComponent() || !bar || !GetSupportSegment(f.X, f.Y, g.X, g.Y))
        return false;
    double left = 0, right = 0;
    GetLabelLengths(left, right);
    const GPointF x = SupportCrossing(f, g);
    GPointF a, b;
    if (!GetSteelEnds(x, a, b, right, left))
        return false;
    if (bar->GetCount() == 2) {
        // A new end is on the wrong side when the line from it to the matching old end crosses the
        // support. The left end is tested unless its label is about 0, since it then lies on the
        // support itself and says nothing; the right end is used instead.
        const GLineSeg support{f, g};
        const bool swap = std::abs(left) <= 1e-4
                              ? IsSegmentsCross({b, PointOf(bar->GetLast())}, support, 0.0001)
                              : IsSegmentsCross({a, PointOf(bar->GetPoint(0))}, support, 0.0001);
        if (swap) {
            const GPointF u = UnitOf(f, g);
            const GPointF n{-u.Y, u.X};
            // Same lengths, opposite normal. With x = (3, 0), left 2, right 5 and an old bar from
            // (3, 4) to (3, -6), the first result (3, -2) lies across the support from (3, 4), so
            // the ends become (3, 2) and (3, -5).
            a = {x.X + left * n.X, x.Y + left * n.Y};
            b = {x.X - right * n.X, x.Y - right * n.Y};
        }
    }
    SetBarEnds(a, b);
    return true;
}

// Turns the labels, in place, into lengths counted from the piece's middle. FirstSide and
// SecondSide are the support's extents on the two sides of the piece, and Width is its whole
// width.
void TCaShapeSteelLine::AdjustLabelLengths(double& Left, double& Right, double FirstSide, double SecondSide,
                                           double Width)
{
    // Labels on both sides: unless the parameter says they already include the support, each grows
    // by half the width. Labels of 1000 and 800 over a width of 200 become 1100 and 900.
    if (Left != 0 && Right != 0) {
        if (GetSteelParamText("非单边标注含支座") != "是") {
            Left += Width / 2;
            Right += Width / 2;
        }
        return;
    }
    const std::string place = GetSteelParamText("单边标注位置");
    // For a label on one side only, cut moves the origin from which it counts. With a side of 100,
    // a width of 200 and a label of 1000, the length is 900 for 支座外边线, 1100 for 支座内边线 and 1000
    // otherwise. The unlabelled side stays 0.
    const double cut = place == "支座外边线" ? Width : place == "支座内边线" ? 0 : Width / 2;
    if (Left != 0)
        Left = FirstSide + Left - cut;
    else
        Right = SecondSide + Right - cut;
}

// Mirroring reverses which side of the support its normal points to. Swapping the ends of a
// two-point support reverses the normal once more, so the left label stays with the mirrored left
// end.
void TCaShapeSteelLine::AfterMirror()
{
    // The last point to the front once per point but one: a two-point
    // support swaps its ends.
    if (TCaPointList* points = GetPointList())
        for (int i = 1; i < points->GetCount(); ++i)
            points->MovePoint(points->GetCount() - 1, 0);
    if (GetSubClass() == "板负筋")
        UpdateSteelPoints();
}

// The bar is a separate list that the inherited move is not given here, so it is shifted by the
// same offset to stay with its support.
bool TCaShapeSteelLine::MoveBy(double DX, double DY)
{
    const bool moved = TCaShapeLine::MoveBy(DX, DY);
    if (TCaDigitizerPointList* bar = GetBarPoints())
        bar->MoveBy(DX, DY);
    return moved;
}

// Dragging one end of a 板负筋 support keeps the bar at the same fraction of the support's length,
// counted from the end that stays. Other kinds, bad indexes and supports with fewer than two
// points get the plain move, which leaves the bar alone.
bool TCaShapeSteelLine::MovePointBy(int Index, double DX, double DY)
{
    TCaPointList* points = GetPointList();
    GPointF f, g;
    if (GetSubClass() != "板负筋" || !points || Index < 0 || Index >= points->GetCount() ||
        !GetSupportSegment(f.X, f.Y, g.X, g.Y))
        return TCaShapeLine::MovePointBy(Index, DX, DY);
    const GPointF moving = PointOf(points->GetPoint(Index));
    const auto same = [](double A, double B) { return std::abs(A - B) <= 1e-12 * std::max(std::abs(A), std::abs(B)); };
    // The end being dragged is recognised by position, not by index: if it coincides with the
    // first point, the last one is the fixed end k.
    const bool fixedIsLast = same(moving.X, f.X) && same(moving.Y, f.Y);
    const GPointF k = fixedIsLast ? g : f;
    // Must be read before the points move, as it depends on the old support and the old bar.
    const GPointF x = SupportCrossing(f, g);
    double d = Distance(f, g);
    // A support of zero length would divide by zero; the huge divisor makes the fraction
    // practically 0 and keeps the bar at the fixed end.
    if (d == 0)
        d = 1.7e308;
    const double t = Distance(k, x) / d;
    const bool moved = TCaShapeLine::MovePointBy(Index, DX, DY);
    const GPointF v = fixedIsLast ? PointOf(points->GetPoint(0)) : PointOf(points->GetLast());
    // With a support from (0, 0) to (10, 0) crossed at (3, 0), t is 0.3; dragging the last point
    // to (20, 0) puts the new centre at (6, 0).
    const GPointF at{k.X + (v.X - k.X) * t, k.Y + (v.Y - k.Y) * t};
    double left = 0, right = 0;
    GetLabelLengths(left, right);
    GPointF a, b;
    if (GetSteelEnds(at, a, b, right, left))
        SetBarEnds(a, b);
    return moved;
}

// Measures to the bar and not to the support. The pixel tolerance is divided by Scale, which is
// why a Scale of 0 or less is refused first.
bool TCaShapeSteelLine::IsPointOnShape(double X, double Y, double Scale)
{
    TCaDigitizerPointList* bar = GetBarPoints();
    if (!bar || bar->GetCount() <= 1 || Scale <= 0)
        return false;
    TArrayGPointF points;
    for (int i = 0; i < bar->GetCount(); ++i)
        points.push_back(PointOf(bar->GetPoint(i)));
    GPointF nearest;
    return GetPointPolylineDistance(points.data(), static_cast<int>(points.size()), {X, Y}, nearest) <=
           kHitPixels / Scale;
}

// The order sets the priority: a support point gives 1, the bar 2, and only then are the grips of
// the selected shape tried.
int TCaShapeSteelLine::HitTest(double X, double Y, double Scale)
{
    TCaPointList* points = GetPointList();
    if (points && points->FindPointAt(static_cast<float>(X), static_cast<float>(Y), static_cast<float>(Scale)))
        return 1;
    if (IsPointOnShape(X, Y, Scale))
        return 2;
    return HitTestVertex(X, Y, Scale);
}

// The inherited result stands unless the shape is selected, lies on a sheet and Scale is positive.
// Then the support's vertices and edge middles are tried as well; the first within tolerance gives
// 5, and the final kind is stored with SetHitKind.
std::uint8_t TCaShapeSteelLine::HitTestVertex(double X, double Y, double Scale)
{
    std::uint8_t kind = TCaShapeLine::HitTestVertex(X, Y, Scale);
    TCaPointList* points = GetPointList();
    if (!GetSelected() || !GetBluePrint() || !points || Scale <= 0)
        return kind;
    const double tolerance = kHitPixels / Scale;
    const GPointF at{X, Y};
    const int count = points->GetCount();
    for (int i = 0; i < count; ++i) {
        TCaPoint* vertex = points->GetPoint(i);
        const GPointF p = PointOf(vertex);
        if (Distance(p, at) <= tolerance) {
            // A vertex hit this way is left unselected and reports the same kind as an edge
            // middle.
            vertex->SetSelected(false);
            kind = 5;
            break;
        }
        // The modulo closes the list, so the edge from the last point back to the first has a
        // middle too.
        const GPointF q = PointOf(points->GetPoint((i + 1) % count));
        if (Distance({(p.X + q.X) / 2, (p.Y + q.Y) / 2}, at) <= tolerance) {
            kind = 5;
            break;
        }
    }
    SetHitKind(kind);
    return kind;
}

// The code steers BuildEndHook in two ways: its parity picks the side of the hooks, and 3 adds a
// return leg and a tick. A kind without a code gives 0, which is even and so yields the same hooks
// as 2.
int TCaShapeSteelLine::GetBarLayerCode()
{
    const std::string sub = GetSubClass();
    if (sub == "板受力筋" || sub == "筏板主筋") {
        const std::string kind = GetSteelParamText("类别");
        return kind == "面筋" ? 2 : kind == "底筋" || kind == "中间层筋" ? 3 : 0;
    }
    if (sub == "板负筋")
        return 2;
    if (sub == "跨筏板主筋" || sub == "筏板负筋")
        return 3;
    return 0;
}

// Stress kinds have 90 at either end, whatever their parameters hold. Other kinds read the bend
// length of the named end, which is 0 if it is missing.
double TCaShapeSteelLine::GetHookLength(std::string_view EndName)
{
    if (IsStressKind(GetSubClass()))
        return 90;
    if (EndName == "Left")
        return GetSteelParamNumber("左弯折");
    if (EndName == "Right")
        return GetSteelParamNumber("右弯折");
    return 0;
}

// Lists the mark points of one end, in model coordinates and starting with the end itself. No bar
// gives an empty hook, and an end that coincides with its neighbour gives only its own point,
// because there is no direction to turn from.
TSteelEndHook TCaShapeSteelLine::BuildEndHook(bool Start)
{
    TSteelEndHook hook;
    TCaDigitizerPointList* bar = GetBarPoints();
    if (!bar || bar->GetCount() <= 1)
        return hook;
    const int count = bar->GetCount();
    const GPointF first = PointOf(bar->GetPoint(0));
    const GPointF last = PointOf(bar->GetLast());
    const GPointF e = Start ? first : last;
    const GPointF r = PointOf(bar->GetPoint(Start ? 1 : count - 2));
    const int layer = GetBarLayerCode();
    const double k = GetHookLength(Start ? "Left" : "Right");
    // The two ends get opposite flags. Their outward directions are opposite as well, so the two
    // reversals cancel and both hooks turn to the same side.
    hook.BDirect = Start ? layer % 2 != 0 : layer % 2 == 0;
    const double s = hook.BDirect ? -1 : 1;
    hook.Marks.push_back({false, e});
    if (std::abs(e.X - r.X) < 1e-5 && std::abs(e.Y - r.Y) < 1e-5)
        return hook;
    // Both hooks of a bar lie on one side of it, whichever way it was drawn.
    const bool reversed = first.X > last.X + 1e-5 || (std::abs(first.X - last.X) <= 1e-5 && last.Y > first.Y + 1e-5);
    // Unit vector from From to To, negated for a reversed bar. Equal points give a zero vector
    // instead of a division by zero, so a hook length of 0 leaves all points on the end.
    const auto normalised = [&](const GPointF& From, const GPointF& To) {
        const double len = Distance(From, To);
        GPointF t = len > 0 ? GPointF{(To.X - From.X) / len, (To.Y - From.Y) / len} : GPointF{};
        return reversed ? GPointF{-t.X, -t.Y} : t;
    };
    const GPointF v = normalised(r, e);
    // A leg of 2k at right angles to the bar. For a bar from (0, 0) to (100, 0) with k = 10, layer
    // 2 puts the leg ends at (0, 20) and (100, 20), and layer 3 at (0, -20) and (100, -20).
    const GPointF h1{e.X + s * 2 * k * v.Y, e.Y - s * 2 * k * v.X};
    if (layer == 3) {
        const GPointF w = normalised(e, h1);
        // Turns once more by the same rule; h2 is halfway to q, so the return leg is k long. At
        // the end (100, 0) of that bar h1 is (100, -20), q is (80, -20) and h2 is (90, -20).
        const GPointF q{h1.X + s * 2 * k * w.Y, h1.Y - s * 2 * k * w.X};
        const GPointF h2{(h1.X + q.X) / 2, (h1.Y + q.Y) / 2};
        const GPointF c{(e.X + h1.X) / 2, (e.Y + h1.Y) / 2};
        const GPointF tr = normalised(h1, e);
        // The sign tells which way the leg slants. The tick's tip lies k from the leg's middle c,
        // along the leg's direction mirrored in y, or along its opposite.
        const double product = (e.X - h1.X) * (e.Y - h1.Y);
        GPointF h3;
        if (product > 0) {
            h3 = {c.X + s * k * tr.X, c.Y - s * k * tr.Y};
        } else if (product < 0) {
            h3 = {c.X - s * k * tr.X, c.Y + s * k * tr.Y};
        } else {
            // On an upright or level leg the mirrored direction would fall on the leg itself and
            // show nothing, so the direction is turned by 45 degrees instead. In the example, c =
            // (100, -10) gives a tip near (107.07, -2.93).
            GPointF turned{(tr.X - tr.Y) / std::numbers::sqrt2, (tr.X + tr.Y) / std::numbers::sqrt2};
            if (e.Y == h1.Y)
                turned = {-turned.X, -turned.Y};
            h3 = {c.X - s * k * turned.X, c.Y + s * k * turned.Y};
        }
        hook.Marks.push_back({true, h3});
        hook.Marks.push_back({false, h1});
        hook.Marks.push_back({false, h2});
    } else {
        hook.Marks.push_back({false, h1});
    }
    return hook;
}

// Cuts the outline with the endless line through the bar and extends the outermost crossings by
// the labels. Crossings at 0 and 100 on the x axis with labels 20 and 30 give ends at -20 and 130,
// before any allowance for supports. Fewer than two crossings fail and leave the outputs alone.
bool TCaShapeSpanSteelLine::ComputeSpanSteelEnds(const GLineEquation& BarLine, GPointF& Left, GPointF& Right,
                                                 double RightLength, double LeftLength)
{
    TCaPointList* points = GetPointList();
    if (!points)
        return false;
    const int n = points->GetCount();
    struct TCrossing {
        GPointF At;
        GLineSeg Edge;
    };
    std::vector<TCrossing> crossings;
    for (int i = 0; i < n; ++i) {
        // Index 0 stands for the closing edge, from the last point to the first.
        const GPointF a = PointOf(points->GetPoint(i == 0 ? n - 1 : i));
        const GPointF b = PointOf(points->GetPoint(i == 0 ? 0 : i - 1));
        GPointF at;
        if (GetLineSegmentIntersection(BarLine, {a, b}, at, 0.01, 0.01))
            crossings.push_back({at, {a, b}});
    }
    if (crossings.size() < 2)
        return false;
    const bool yAscending = IsSpanKind(GetSubClass());
    // Sorting by x, then y, makes Left the end with the smaller x, however the bar was drawn. Only
    // crossings with equal x depend on the kind: span kinds go up in y, others down. Crossings
    // between the first and last are ignored.
    std::stable_sort(crossings.begin(), crossings.end(), [&](const TCrossing& A, const TCrossing& B) {
        return (yAscending ? ComparePointsXAscYAsc(A.At.X, A.At.Y, B.At.X, B.At.Y)
                           : ComparePointsXAscYDesc(A.At.X, A.At.Y, B.At.X, B.At.Y)) < 0;
    });
    const GPointF f = crossings.front().At;
    const GPointF g = crossings.back().At;
    const GPointF d = UnitOf(f, g);
    // An outline laid over the slab less its supports ends at their faces:
    // the labels count from the support's centre line, as on a drawn outline.
    const double before = LeftLength + FaceToCentre(crossings.front().Edge, f);
    const double after = RightLength + FaceToCentre(crossings.back().Edge, g);
    Left = {f.X - before * d.X, f.Y - before * d.Y};
    Right = {g.X + after * d.X, g.Y + after * d.Y};
    return true;
}

// Half the support's width if the outline runs along its face at At, otherwise 0. A piece with
// extents 0 and 200 adds 100; one on the centre line, with 100 and 100, adds nothing because the
// label already counts from there.
double TCaShapeSpanSteelLine::FaceToCentre(const GLineSeg& Edge, const GPointF& At)
{
    if (!GetBluePrint() || !GetOwnerShape())
        return 0;
    const bool foundation = GetSubClass() == "跨筏板主筋";
    for (const TCaSegmentWithPolygon& piece : SplitOverSupports(Edge, CollectSupports(Edge, foundation), false)) {
        double first = 0, second = 0;
        const double w = piece.MeasureSupport(first, second);
        if (w > 0 && std::min(first, second) < 0.1 && IsPointOnSegment(piece.Segment, At, 0.1, 0.1))
            return w / 2;
    }
    return 0;
}

// Unlike the plain kind, this needs an existing two-point bar, since its line is what cuts the
// outline. The ends move along that line, never off it.
bool TCaShapeSpanSteelLine::UpdateSteelPoints()
{
    TCaDigitizerShape* shape = GetOwnerShape();
    TCaDigitizerPointList* bar = GetBarPoints();
    if (!shape || !shape->GetPrjComponent() || !bar || bar->GetCount() < 2)
        return false;
    double left = 0, right = 0;
    GetLabelLengths(left, right);
    GPointF a, b;
    if (!ComputeSpanSteelEnds(GetLineEquation(PointOf(bar->GetPoint(0)), PointOf(bar->GetLast())), a, b, right, left))
        return false;
    SetBarEnds(a, b);
    return true;
}

// Calls the line class directly, passing over the proportional shift of the plain kind: here the
// new outline alone determines the ends. The result reports the move, not whether the bar could be
// updated.
bool TCaShapeSpanSteelLine::MovePointBy(int Index, double DX, double DY)
{
    const bool moved = TCaShapeLine::MovePointBy(Index, DX, DY);
    UpdateSteelPoints();
    return moved;
}

namespace {

bool IsNegativeKind(const std::string& SubClass, const std::string& Category)
{
    return (SubClass == "板负筋" && Category == "板") || (SubClass == "筏板负筋" && Category == "基础工程");
}

bool IsSpanRangeKind(const std::string& SubClass, const std::string& Category)
{
    return (SubClass == "跨板受力筋" && Category == "板") || (SubClass == "跨筏板主筋" && Category == "基础工程");
}

// The polygons a support splits a bar over: its first floor item's built
// polygons, else the floorless ones.
TCaMultiPolygonList* SupportPolygons(TCaDigitizerShape& Support, bool FirstFloorItem)
{
    if (FirstFloorItem && Support.GetFloorItemCount() > 0)
        if (kvld::IDeductionFloorItem* item = Support.GetFloorItem(0))
            return item->GetInMPList();
    ICaFloorMultiPolygonList* floors = Support.GetFloorPolygons();
    return floors ? floors->GetFloorInPolygonsOf("") : nullptr;
}

// Adds a polygon only after the rectangle has been built, so a failed one leaves no empty entry in
// Own.
void AddRectangle(TCaMultiPolygonList& Own, const GLineSeg& Piece, const GPointF& A, const GPointF& B)
{
    TArrayGPointF corners;
    if (kvld::BuildRangeRectangle(Piece, A, B, corners))
        Own.AddNew().GetOuterLoop().SetPoints(corners.data(), static_cast<int>(corners.size()));
}

// The point W from the middle of a piece lying on its support's face, across
// the piece into the support.
GPointF TowardsCentre(const TCaSegmentWithPolygon& Piece, double W)
{
    const GPointF m{(Piece.Segment.P0.X + Piece.Segment.P1.X) / 2, (Piece.Segment.P0.Y + Piece.Segment.P1.Y) / 2};
    const GPointF t = UnitOf(Piece.Segment.P0, Piece.Segment.P1);
    const GPointF n{-t.Y, t.X};
    const GPointF ahead{m.X + W * n.X, m.Y + W * n.Y};
    const TArrayGPointF loop = kvld::LoopPoints(Piece.Polygon->GetOuterLoop());
    if (PointInPolygon(loop.data(), static_cast<int>(loop.size()), ahead, 0.1) != 2)
        return ahead;
    return {m.X - W * n.X, m.Y - W * n.Y};
}

// A slab or raft a slab bar lies in.
bool IsHostSlab(TCaDigitizerShape& Shape)
{
    const std::string sub = Shape.GetCompSubClass();
    return (sub == "现浇板" && Shape.GetCompCategory() == "板") || (sub == "筏板" && Shape.GetCompCategory() == "基础工程");
}

} // namespace

// Gathers the beams, and on request the foundation beams and strip footings, that run parallel to
// Support and touch it. The pointers are borrowed from the sheet's shapes, and no shape appears
// twice.
std::vector<TCaDigitizerShape*> TCaShapeSteelLine::CollectSupports(const GLineSeg& Support, bool FoundationSupports)
{
    std::vector<TCaDigitizerShape*> supports;
    TCaDigitizerShape* owner = GetOwnerShape();
    TCaIntersectShapeList* list = owner ? owner->GetIntersectShapes() : nullptr;
    if (!list)
        return supports;
    const auto take = [&](TCaDigitizerShape& Shape) {
        const std::string category = Shape.GetCompCategory();
        const std::string sub = Shape.GetCompSubClass();
        const bool kind = category == "梁" || (FoundationSupports && category == "基础工程" &&
                                                (sub == "基础梁" || sub == "砼条基" || sub == "砖石条基"));
        TCaPointList* points = Shape.GetPointList();
        if (!kind || !points || points->GetCount() < 2 ||
            std::find(supports.begin(), supports.end(), &Shape) != supports.end())
            return;
        // Direction is judged by the first two points alone, even for a support with more.
        const GLineSeg beam{PointOf(points->GetPoint(0)), PointOf(points->GetPoint(1))};
        if (!IsSegmentsParallel(beam, Support, 1))
            return;
        TCaMultiPolygonList* polygons = Shape.GetMultiPolygonList();
        bool touches = false;
        for (int p = 0; polygons && p < polygons->GetCount() && !touches; ++p)
            touches = IsSegmentTouchPolygon(Support, kvld::LoopPoints(polygons->GetPolygon(p)->GetOuterLoop()), 0.1);
        if (touches)
            supports.push_back(&Shape);
    };
    std::vector<TCaDigitizerShape*> hosts;
    // Runs backwards because Delete shifts the entries behind i; those have already been visited.
    for (int i = list->GetCount() - 1; i >= 0; --i) {
        try {
            TCaDigitizerShape* shape = list->GetShape(i);
            if (!shape) {
                list->Delete(i);
                continue;
            }
            take(*shape);
            if (IsHostSlab(*shape))
                hosts.push_back(shape);
        } catch (const std::exception&) {
            // An entry that cannot be examined is dropped.
            list->Delete(i);
        }
    }
    // A bar laid over the slab less its beams meets them only at their faces,
    // which the sheet's touch test (by the beams' centre lines) does not link
    // to the bar: the beams its slab meets are its candidates too.
    for (TCaDigitizerShape* host : hosts) {
        TCaIntersectShapeList* around = host->GetIntersectShapes();
        for (int i = around ? around->GetCount() - 1 : -1; i >= 0; --i) {
            try {
                if (TCaDigitizerShape* shape = around->GetShape(i))
                    take(*shape);
            } catch (const std::exception&) {
                // The slab's own list is left as it is.
            }
        }
    }
    return supports;
}

// Starts with the whole segment and no polygon, then offers every support polygon to the pieces in
// turn. With no supports the result is that one bare piece, so callers still get a rectangle to
// build. The pieces refer to the supports' polygons rather than owning them.
std::vector<TCaSegmentWithPolygon> TCaShapeSteelLine::SplitOverSupports(const GLineSeg& Support,
                                                                       const std::vector<TCaDigitizerShape*>& Supports,
                                                                       bool FirstFloorItem)
{
    std::vector<TCaSegmentWithPolygon> pieces{{Support, nullptr}};
    for (TCaDigitizerShape* support : Supports)
        if (TCaMultiPolygonList* polygons = SupportPolygons(*support, FirstFloorItem))
            for (int p = 0; p < polygons->GetCount(); ++p)
                kvld::AssignPiecesTo(pieces, *polygons->GetPolygon(p));
    return pieces;
}

// True means that the kind is handled here, not that a polygon was made: without a sheet, or
// without exactly two support and two bar points, Own is left untouched.
bool TCaShapeSteelLine::BuildOwnPolygons(TCaMultiPolygonList& Own)
{
    if (!IsNegativeKind(GetSubClass(), GetCategory()))
        return false;
    TCaPointList* support = GetPointList();
    TCaDigitizerPointList* bar = GetBarPoints();
    if (GetBluePrint() && support && support->GetCount() == 2 && bar && bar->GetCount() == 2)
        BuildSteelRange(Own);
    return true;
}

bool TCaShapeSteelLine::BuildSteelRange(TCaMultiPolygonList& Own)
{
    GLineSeg support;
    if (!GetSupportSegment(support.P0.X, support.P0.Y, support.P1.X, support.P1.Y))
        return false;
    const std::vector<TCaSegmentWithPolygon> pieces = SplitOverSupports(support, CollectSupports(support, false), true);
    TCaDigitizerPointList* bar = GetBarPoints();
    Own.Clear();
    for (const TCaSegmentWithPolygon& piece : pieces) {
        double first = 0, second = 0;
        const double width = piece.MeasureSupport(first, second);
        double left = 0, right = 0;
        // Read anew for each piece, because AdjustLabelLengths overwrites them with values that
        // fit only that piece's support.
        GetLabelLengths(left, right);
        AdjustLabelLengths(left, right, first, second, width);
        const GPointF m{(piece.Segment.P0.X + piece.Segment.P1.X) / 2, (piece.Segment.P0.Y + piece.Segment.P1.Y) / 2};
        GPointF a, b;
        if (!GetSteelEnds(m, a, b, right, left))
            continue;
        // If the links from a and b to the matching bar ends intersect, the bar lies the other way
        // round. With m = (8, 0), a = (8, -2), b = (8, 5) and a bar from (3, 2) to (3, -5), the
        // links meet at (5.5, 0), so a and b become (8, 2) and (8, -5).
        if (bar && bar->GetCount() == 2 &&
            IsSegmentsIntersect({a, PointOf(bar->GetPoint(0))}, {b, PointOf(bar->GetLast())}, 0.1)) {
            const GPointF u = UnitOf(support.P0, support.P1);
            const GPointF n{-u.Y, u.X};
            a = {m.X + left * n.X, m.Y + left * n.Y};
            b = {m.X - right * n.X, m.Y - right * n.Y};
        }
        AddRectangle(Own, piece.Segment, a, b);
    }
    return kvld::MergeRangePolygons(Own);
}

// Own is replaced only when there is a sheet. An outline without a usable bar still yields its own
// polygon, as the rectangles are an addition to it.
bool TCaShapeSpanSteelLine::BuildOwnPolygons(TCaMultiPolygonList& Own)
{
    if (!IsSpanRangeKind(GetSubClass(), GetCategory()))
        return false;
    if (!GetBluePrint())
        return true;
    // The drawn outline first, then the supports' rectangles added to it.
    Own.Clear();
    TCaPointList* outline = GetPointList();
    if (outline && outline->GetCount() > 0) {
        TArrayGPointF points;
        for (int i = 0; i < outline->GetCount(); ++i)
            points.push_back(PointOf(outline->GetPoint(i)));
        Own.AddNew().GetOuterLoop().SetPoints(points.data(), static_cast<int>(points.size()));
    }
    TCaDigitizerPointList* bar = GetBarPoints();
    if (outline && outline->GetCount() > 1 && bar && bar->GetCount() > 1)
        BuildSteelRange(Own);
    return true;
}

// Adds to Own without clearing it, so the outline placed there by BuildOwnPolygons is merged with
// the rectangles. Every outline edge is treated, the closing one included.
bool TCaShapeSpanSteelLine::BuildSteelRange(TCaMultiPolygonList& Own)
{
    TCaPointList* outline = GetPointList();
    TCaDigitizerPointList* bar = GetBarPoints();
    if (!outline || !bar || bar->GetCount() < 2)
        return false;
    const std::string sub = GetSubClass();
    const bool foundation = sub == "跨筏板主筋";
    const int n = outline->GetCount();
    const GPointF d = UnitOf(PointOf(bar->GetPoint(0)), PointOf(bar->GetLast()));
    const std::string place = GetSteelParamText("标注长度位置");
    for (int i = 0; i < n; ++i) {
        const GLineSeg edge{PointOf(outline->GetPoint(i)), PointOf(outline->GetPoint(i == 0 ? n - 1 : i - 1))};
        for (const TCaSegmentWithPolygon& piece : SplitOverSupports(edge, CollectSupports(edge, foundation), false)) {
            double first = 0, second = 0;
            const double w = piece.MeasureSupport(first, second);
            double left = 0, right = 0;
            GetLabelLengths(left, right);
            // The two faces act the opposite way round from AdjustLabelLengths. With extents of
            // 100 each, a width of 200 and a label of 500, the length is 600 for 支座外边线, 400 for
            // 支座内边线 and 500 otherwise.
            const double cut = place == "支座外边线" ? 0 : place == "支座内边线" ? w : w / 2;
            left = first + left - cut;
            right = second + right - cut;
            const GPointF m{(piece.Segment.P0.X + piece.Segment.P1.X) / 2,
                            (piece.Segment.P0.Y + piece.Segment.P1.Y) / 2};
            GPointF u, v;
            if (IsSpanKind(sub)) {
                // The absolute values make a bar drawn leftwards, d = (-1, 0), extend like one
                // drawn rightwards: left goes towards smaller x and right towards larger x, in
                // agreement with the sorted ends of ComputeSpanSteelEnds.
                u = {m.X - left * std::abs(d.X), m.Y - left * std::abs(d.Y)};
                v = {m.X + right * std::abs(d.X), m.Y + right * std::abs(d.Y)};
            } else {
                u = {m.X + right * d.X, m.Y + right * d.Y};
                v = {m.X - left * d.X, m.Y - left * d.Y};
            }
            AddRectangle(Own, piece.Segment, u, v);
            // An outline laid over the slab less its supports meets a support
            // at its face: the bar covers the support up to its centre line,
            // as an outline drawn on the centre lines does.
            if (w > 0 && std::min(first, second) < 0.1)
                AddRectangle(Own, piece.Segment, m, TowardsCentre(piece, w / 2));
        }
    }
    kvld::MergeRangePolygons(Own);
    return n >= 1;
}
