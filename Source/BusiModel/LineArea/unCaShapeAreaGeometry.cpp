// Outline, measures, cushion and earthwork of the area graphic.
#include "BusiModel/Components/unCaCompParamAccessIntf.h"
#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Components/unCaFloorMultiPolygonList.h"
#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/Geometry/unCaBluePrintIntf.h"
#include "BusiModel/Geometry/unCaDigitizerPoint.h"
#include "BusiModel/Geometry/unCaFloorMultiPolygonIntf.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Geometry/unCaRecordPoint.h"
#include "BusiModel/LineArea/kvldOutlineMeasures.h"
#include "BusiModel/LineArea/unCaShapeArea.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaShapeData.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldFastCast.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Graphics/unCaBufferDraw.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;
// mm2 to m2.
constexpr double kSquareMetre = 1000000.0;


// The absolute value makes the result independent of the direction in which the points run.
double AbsArea(const TArrayGPointF& Points)
{
    return std::fabs(::GetPolygonArea(Points.data(), static_cast<int>(Points.size())));
}

} // namespace

// ---- Outline ------------------------------------------------------------------

TArrayGPointF TCaShapeArea::GetArcPoints(int Index)
{
    // An empty result means that the vertex has no arc to expand, and ExpandedOutline then takes
    // the vertex itself. Outlines of fewer than three vertices get no arcs at all.
    const TCaPointList* points = GetPointList();
    if (!points || points->GetCount() < 3)
        return {};
    const auto* vertex = kvld::FastCast<const TCaDigitizerPoint>(points->GetPoint(Index));
    TArcGeometry arc;
    if (!vertex || !vertex->GetArc() || !vertex->GetArcGeometry(arc))
        return {};
    TArrayGPointF result;
    result.reserve(static_cast<std::size_t>(arc.Count));
    for (int k = 1; k <= arc.Count; ++k) {
        // Counting from k = 1 leaves out the point at the start angle. Y grows downwards, hence
        // the minus before the sine. With centre (0, 0), Radius 100, Start pi/2, Step pi/4 and a
        // Turn below pi, the first point is at pi/4, about (70.7, -70.7).
        const double t = arc.Turn < kPi ? arc.Start - k * arc.Step : arc.Start + k * arc.Step;
        result.push_back({arc.CX + arc.Radius * std::cos(t), arc.CY - arc.Radius * std::sin(t)});
    }
    return result;
}

// ExpandedOutline uses this only to reserve room. It counts an arc's points without the conditions
// of GetArcPoints, so the two can differ.
int TCaShapeArea::GetExpandedPointCount()
{
    const TCaPointList* points = GetPointList();
    int count = 0;
    for (int i = 0; points && i < points->GetCount(); ++i) {
        const auto* vertex = kvld::FastCast<const TCaDigitizerPoint>(points->GetPoint(i));
        count += vertex && vertex->GetArc() ? vertex->GetArcPointCount() : 1;
    }
    return count;
}

// Ends gets one entry per vertex, the number of outline points up to and including that vertex. A
// straight vertex, an arc of 5 points and another straight vertex give 1, 6, 7, so vertex k covers
// the points from Ends[k-1] to Ends[k] - 1. FindInsertIndex depends on this to get back from
// points to vertices.
TArrayGPointF TCaShapeArea::ExpandedOutline(bool Scaled, std::vector<int>* Ends)
{
    TArrayGPointF outline;
    TCaPointList* points = GetPointList();
    if (!points)
        return outline;
    outline.reserve(static_cast<std::size_t>(GetExpandedPointCount()));
    for (int i = 0; i < points->GetCount(); ++i) {
        TArrayGPointF arc = GetArcPoints(i);
        if (arc.empty()) {
            const TCaPoint* p = points->GetPoint(i);
            outline.push_back({p->GetX(), p->GetY()});
        } else {
            outline.insert(outline.end(), arc.begin(), arc.end());
        }
        if (Ends)
            Ends->push_back(static_cast<int>(outline.size()));
    }
    // Scaling comes last and per axis; it changes no point count, so Ends stays valid.
    if (Scaled) {
        const double sx = points->GetHorizontalScale();
        const double sy = points->GetVerticalScale();
        for (GPointF& p : outline)
            p = {p.X * sx, p.Y * sy};
    }
    return outline;
}

TArrayGPointF TCaShapeArea::GetOutlinePoints(bool Scaled) { return ExpandedOutline(Scaled, nullptr); }

// ---- Measures -----------------------------------------------------------------

double TCaShapeArea::GetPolygonAreaOf(const TArrayGPointF& Points, int, int Count)
{
    // The unnamed parameter has no effect; Count decides how many points are used. The callers
    // here take the absolute value themselves.
    return kvld::ShiftedPolygonArea(Points, Count, GetPrecision());
}

// High is the index of the last point, not the number of points.
double TCaShapeArea::GetPolygonPerimeter(const TArrayGPointF& Points, int High, int Digits)
{
    return kvld::RoundedPerimeter(Points, High, Digits);
}

int TCaShapeArea::GetSegmentCount() { return GetPointCount(); }

// Measured along the expanded arc points and without the sheet's scales.
double TCaShapeArea::GetLength()
{
    const TArrayGPointF outline = GetOutlinePoints(false);
    if (outline.empty())
        return 0;
    return GetPolygonPerimeter(outline, static_cast<int>(outline.size()) - 1, GetPrecision());
}

// Uses the unscaled outline and pays no heed to floor polygons, unlike GetArea.
double TCaShapeArea::GetOutlineArea()
{
    if (VertexCount() <= 2)
        return 0;
    const TArrayGPointF outline = GetOutlinePoints(false);
    const int count = static_cast<int>(outline.size());
    return std::fabs(GetPolygonAreaOf(outline, count - 1, count));
}

TCaFloorMultiPolygonList* TCaShapeArea::GetFloorList() { return kvld::FilledFloorList(GetData()); }

// The floor polygons are kept apart from the vertices and must be shifted with them, or the areas,
// hit tests and bounds taken from them would stay at the old place. The result speaks for the
// vertices' move only.
bool TCaShapeArea::MoveBy(double DX, double DY)
{
    const bool moved = TCaDigitizerShapeGraphic::MoveBy(DX, DY);
    if (TCaFloorMultiPolygonList* list = GetFloorList())
        list->MoveBy(DX, DY);
    return moved;
}

namespace {
double ScaledOutlineArea(TCaShapeArea& Shape)
{
    const TArrayGPointF outline = Shape.GetOutlinePoints(true);
    const int count = static_cast<int>(outline.size());
    return std::fabs(Shape.GetPolygonAreaOf(outline, count - 1, count));
}
} // namespace

// Floor polygons win over the outline, whatever the number of vertices. GetFloorArea differs
// there: it returns 0 for two vertices or fewer before it looks at the floors.
double TCaShapeArea::GetArea()
{
    if (TCaFloorMultiPolygonList* list = GetFloorList())
        return list->GetPolygons()->GetArea();
    return VertexCount() > 2 ? ScaledOutlineArea(*this) : 0;
}

double TCaShapeArea::GetFloorArea(std::string_view Floor)
{
    if (VertexCount() <= 2)
        return 0;
    if (TCaFloorMultiPolygonList* list = GetFloorList())
        return list->GetFloorArea(Floor);
    // Without floor polygons the floor's name plays no part and the whole outline counts.
    return ScaledOutlineArea(*this);
}

// Without floor polygons the result is 0, not the perimeter of the outline.
double TCaShapeArea::GetFloorPerimeter(std::string_view Floor)
{
    TCaFloorMultiPolygonList* list = VertexCount() > 1 ? GetFloorList() : nullptr;
    return list ? list->GetFloorPerimeter(Floor) : 0;
}

// During drawing the cursor stands in as the last corner, so two placed vertices are enough: (0,
// 0) and (1000, 0) with the cursor at (1000, 500) give 250000. When there is a current point, only
// the placed vertices count, and three are needed.
double TCaShapeArea::GetDrawingArea()
{
    if (!IsDrawing())
        return GetArea();
    const int count = VertexCount();
    if (GetCurrentPoint())
        return count > 2 ? ScaledOutlineArea(*this) : 0;
    TCaRecordPoint* cursor = GetRecordPoint();
    if (count <= 1 || !cursor)
        return 0;
    // The outline is taken scaled because the cursor's coordinates are scaled too.
    TArrayGPointF outline = GetOutlinePoints(true);
    outline.push_back({cursor->GetScaledX(), cursor->GetScaledY()});
    const int total = static_cast<int>(outline.size());
    return std::fabs(GetPolygonAreaOf(outline, total - 1, total));
}

double TCaShapeArea::GetRubberBandLength() { return kvld::RubberBandLength(*this); }

// Collects the sheet's text for each vertex, in vertex order, with empty texts and repeats left
// out.
void TCaShapeArea::GetPositionText(std::string& Text)
{
    Text.clear();
    ICaBluePrint* sheet = GetBluePrint();
    TCaPointList* points = GetPointList();
    if (!sheet || !points)
        return;
    std::vector<std::string> texts;
    for (int i = 0; i < points->GetCount(); ++i) {
        const TCaPoint* p = points->GetPoint(i);
        std::string text = sheet->GetPositionText(p->GetX(), p->GetY());
        const bool known = std::any_of(texts.begin(), texts.end(),
                                       [&](const std::string& Seen) { return kvld::SameText(Seen, text); });
        if (!text.empty() && !known)
            texts.push_back(std::move(text));
    }
    // Every text gets a comma in front and the first comma is then removed: A, B, A over three
    // vertices becomes ",A,B" and then "A,B".
    for (const std::string& text : texts)
        Text += "," + text;
    if (Text.size() >= 2)
        Text.erase(0, 1);
}

// ---- Cushion and earthwork ------------------------------------------------------

ICaCompParamAccess* TCaShapeArea::GetComponentParams()
{
    // Null if any link is missing. The callers take that as no parameters: no extension, dig areas
    // of 0, and a cushion perimeter left unrounded.
    auto* shape = kvld::FastCast<TCaDigitizerShape>(GetOwner());
    auto* component = shape ? kvld::FastCast<TCaBaseComponent>(shape->GetPrjComponent()) : nullptr;
    return component ? component->GetParamAccess() : nullptr;
}

// Joins the outer loops of the floor polygons into one ring, reverses it, drops repeated points
// and offsets it by the extension. Points stays empty if there are no polygons; inner loops are
// not looked at.
void TCaShapeArea::BuildCushionOutline(TArrayGPointF& Points)
{
    Points.clear();
    TCaShapeData* data = GetData();
    auto* floors = data ? kvld::FastCast<ICaFloorMultiPolygonList>(data->GetFloorPolygons()) : nullptr;
    const TCaMultiPolygonList* polygons = floors ? floors->GetPolygons() : nullptr;
    if (!polygons || polygons->GetCount() == 0)
        return;
    TArrayGPointF ring = polygons->GetPolygon(0)->GetOuterLoop().GetPointArray();
    // Every further polygon is spliced into the middle of the ring, joined by two
    // straight bridges.
    for (int i = 1; i < polygons->GetCount(); ++i) {
        const TArrayGPointF loop = polygons->GetPolygon(i)->GetOuterLoop().GetPointArray();
        if (loop.empty())
            continue;
        // The loop goes in after the middle point and starts at its own second point. Ring A B C D
        // has middle 2 and cut 3; with loop P Q R S it becomes A B C Q R S P D, the bridges being
        // C-Q and P-D. The min keeps the cut at 0 for an empty ring.
        const std::size_t middle = ring.size() / 2;
        const std::size_t cut = std::min(middle + 1, ring.size());
        TArrayGPointF joined(ring.begin(), ring.begin() + static_cast<std::ptrdiff_t>(cut));
        joined.insert(joined.end(), loop.begin() + 1, loop.end());
        joined.push_back(loop.front());
        joined.insert(joined.end(), ring.begin() + static_cast<std::ptrdiff_t>(cut), ring.end());
        ring = std::move(joined);
    }
    if (ring.empty())
        return;
    TArrayGPointF reversed;
    reversed.reserve(ring.size());
    // Runs backwards and stops at 1, since an unsigned index would wrap below 0; the first point
    // is added after the loop. A point is dropped when it lies within 1e-6 of its predecessor in
    // both directions.
    for (std::size_t i = ring.size() - 1; i >= 1; --i) {
        const GPointF& p = ring[i];
        const GPointF& before = ring[i - 1];
        if (!(std::fabs(p.X - before.X) < 1e-6 && std::fabs(p.Y - before.Y) < 1e-6))
            reversed.push_back(p);
    }
    reversed.push_back(ring.front());
    ICaCompParamAccess* params = GetComponentParams();
    const double extension = params ? params->GetParamState("垫层外扩值").FValue : 0;
    Points = kvld::OffsetOutline(reversed, extension);
}

// The thickness of the boards is added only if they are set: 300 and 50 give 350, otherwise 300.
double TCaShapeArea::WorkingWidth(ICaCompParamAccess& Params)
{
    double width = Params.GetParamState("工作面宽").FValue;
    if (Params.GetParamState("支设挡土板").FResult == "支设")
        width += Params.GetParamState("挡板厚度").FValue;
    return width;
}

// The pit's bottom is the cushion outline widened by the working width, and the top is the same
// unless the walls slope. False means that there are no parameters; both areas are then 0.
bool TCaShapeArea::RawDigAreas(double& Bottom, double& Top)
{
    Bottom = Top = 0;
    ICaCompParamAccess* params = GetComponentParams();
    if (!params)
        return false;
    TArrayGPointF cushion;
    BuildCushionOutline(cushion);
    const TArrayGPointF bottom = kvld::OffsetOutline(cushion, WorkingWidth(*params));
    Bottom = AbsArea(bottom) / kSquareMetre;
    Top = Bottom;
    // Walls slope only if the boards are expressly not set and sloping is chosen. The depth is in
    // metres and the outline in millimetres, hence the 1000: a factor of 0.5 at depth 2 widens the
    // top by 1000 on each side.
    if (params->GetParamState("支设挡土板").FResult == "不支设" && params->GetParamState("是否放坡").FResult == "放坡") {
        const double run =
            params->GetParamState("放坡系数").FValue * params->GetParamState("开挖深度").FValue * 1000;
        Top = AbsArea(kvld::OffsetOutline(bottom, run)) / kSquareMetre;
    }
    return true;
}

double TCaShapeArea::RawCushionPerimeter()
{
    TArrayGPointF cushion;
    BuildCushionOutline(cushion);
    double sum = 0;
    // The modulo leads from the last point back to the first and so closes the ring.
    for (std::size_t i = 0; i < cushion.size(); ++i)
        sum += GetPointDistance(cushion[i], cushion[(i + 1) % cushion.size()]);
    return sum;
}

// If the component has a parameter named Code, that parameter's own precision and units decide the
// rounding. Units counts only when there is none, and then nothing is stored even with Store set.
double TCaShapeArea::RoundResult(std::string_view Code, std::string_view Units, double Value, bool Store)
{
    ICaCompParamAccess* params = GetComponentParams();
    TCaCompParam* param = params ? params->FindCompParam(Code) : nullptr;
    if (!param)
        return RoundToDigit(Value, static_cast<std::int8_t>(GetPrecision("ParamValue", Units)));
    const double rounded =
        RoundToDigit(Value, static_cast<std::int8_t>(param->GetPrecision("ParamValue", param->GetUnits())));
    // The rounded value is written as the parameter's expression, and Calculate must follow so
    // that it works from the new text.
    if (Store) {
        param->SetExprText(kvld::FloatToStr(rounded));
        param->Calculate();
    }
    return rounded;
}

// Recomputed from the outline at each call, and with Store false the parameter keeps its value.
double TCaShapeArea::GetDigBottomArea()
{
    double bottom = 0;
    double top = 0;
    return RawDigAreas(bottom, top) ? RoundResult("下口面积", "m2", bottom, false) : 0;
}

double TCaShapeArea::GetDigTopArea()
{
    double bottom = 0;
    double top = 0;
    return RawDigAreas(bottom, top) ? RoundResult("上口面积", "m2", top, false) : 0;
}

// Without parameters this gives the raw sum, whereas the two dig areas give 0.
double TCaShapeArea::GetCushionPerimeter()
{
    const double sum = RawCushionPerimeter();
    return GetComponentParams() ? RoundResult("垫层周长", "mm", sum, false) : sum;
}

// Writes what the three getters only return. Each value goes in unrounded, so rounding happens
// once, in RoundResult. Without parameters nothing is written.
void TCaShapeArea::StoreEarthworkResults()
{
    double bottom = 0;
    double top = 0;
    if (!RawDigAreas(bottom, top))
        return;
    RoundResult("下口面积", "m2", bottom, true);
    RoundResult("上口面积", "m2", top, true);
    RoundResult("垫层周长", "mm", RawCushionPerimeter(), true);
}
