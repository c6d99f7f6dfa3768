/*
 * Supplies the steps the sloped-slab commands share: finding a slab and one of its edges at a
 * model point, laying a plane through three points, levelling, announcing a change, and selecting
 * slabs by click or window. Most of it hangs on the current slab and the two base edge indexes, so
 * a current slab has to be set before PickBaseEdge, SlabVertex or SetPlaneThroughPoints can
 * succeed. Setting the plane writes the slope data alone; the calling command then updates the
 * slab and announces the change. For drawing, model points pass through the sheet to image units
 * and through the proxy to the screen.
 */
#include "BusiModel/Commands/SlopedSlabs/unCaSlopeBoardFunctionBase.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Commands/SlopedSlabs/unCaSlopeBoardDialogsIntf.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Render/unCaImageProxy.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaShapeList.h"
#include "BusiModel/Shapes/unCaSlopeBoardData.h"
#include "BusiModel/Statistics/kvldStatisticsState.h"
#include "BusiModel/Foundation/unCaUnitExchange.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Graphics/kvldCanvas32.h"

#include <algorithm>
#include <cmath>

KVLD_DEFINE_CLASS(TCaSlopeBoardFunctionBase, TCaDistinguishAbnormityPillarBaseCommand, nullptr, {})

namespace {

// Measured in model mm, so the reach on screen shrinks as the view zooms out.
constexpr double kBaseEdgeReach = 100;
// Circular slabs are 144-segment polygons; they are never sloped by a pick.
constexpr int kCircleVertexCount = 144;
constexpr kvld::TColor kBaseEdgeColour = 0xFF0000;
constexpr kvld::TColor kVertexCrossColour = 0xC0DCC0;
constexpr int kAlpha = 200;
constexpr std::uint8_t kGeometryChanged = 6;

// A missing sheet or shape list gives an empty result, so callers loop without a check of their
// own. Entries of other shape types are left out and the sheet's order is kept.
std::vector<TCaDigitizerShape*> PlanShapesOf(TCaBluePrint* Sheet)
{
    std::vector<TCaDigitizerShape*> shapes;
    TCaShapeList* list = Sheet ? Sheet->GetShapeList() : nullptr;
    for (int i = 0; list && i < list->GetCount(); ++i)
        if (auto* shape = dynamic_cast<TCaDigitizerShape*>(list->GetItem(i)))
            shapes.push_back(shape);
    return shapes;
}

// Takes the cosine of the angle between P1-P2 and P1-P3; exactly 1 or -1 puts the three on one
// line. For (0,0,0), (1,0,0), (3,0,0) the product is 3, the lengths multiply to 3 and the cosine
// is 1; with (0,2,0) as third point it is 0.
bool Collinear(const TSlopePoint3D& P1, const TSlopePoint3D& P2, const TSlopePoint3D& P3)
{
    const double vx = P2.X - P1.X, vy = P2.Y - P1.Y, vz = P2.Z - P1.Z;
    const double wx = P3.X - P1.X, wy = P3.Y - P1.Y, wz = P3.Z - P1.Z;
    const double lengths = std::sqrt(vx * vx + vy * vy + vz * vz) * std::sqrt(wx * wx + wy * wy + wz * wz);
    // Coinciding points span no plane either.
    if (lengths == 0)
        return true;
    const double cosine = (vx * wx + vy * wy + vz * wz) / lengths;
    return cosine == 1 || cosine == -1;
}

} // namespace

TCaBluePrint* TCaSlopeBoardFunctionBase::Sheet() const { return GetMediator() ? GetMediator()->GetBluePrint() : nullptr; }

GPointF TCaSlopeBoardFunctionBase::ModelOf(TCaImagePoint ImagePoint) const
{
    GPointF model;
    if (TCaBluePrint* sheet = Sheet())
        sheet->ImageToModel(ImagePoint.X, ImagePoint.Y, model.X, model.Y);
    return model;
}

bool TCaSlopeBoardFunctionBase::DoStart()
{
    const bool started = TCaDistinguishAbnormityPillarBaseCommand::DoStart();
    if (TCaBluePrint* sheet = Sheet())
        sheet->UnselectAllShapes();
    return started;
}

// ---- Elevations -----------------------------------------------------------------------

std::string TCaSlopeBoardFunctionBase::ElevationText(const char* Code)
{
    // Goes from the slab to its component, to the first floor component and to that one's
    // parameter. A gap at one step carries null down the chain and ends in the empty text.
    auto* component = FCurrentSlab ? dynamic_cast<TCaBluePrintComponent*>(FCurrentSlab->GetPrjComponent()) : nullptr;
    TCaComponent* floor = component && component->GetFloorComponentCount() > 0 ? component->GetFloorComponent(0) : nullptr;
    TCaCompParamList* params = floor ? floor->GetParamList() : nullptr;
    TCaCompParam* param = params ? params->FindParamByCode(Code) : nullptr;
    if (!param)
        return {};
    const double value = kvld::StrToFloatDef(param->GetParamResult(), 0);
    // The parameter keeps its own unit, so the value is scaled to metres: 3600 with a factor of
    // 0.001 gives 3.6.
    return kvld::FloatToStr(value * kvld::GetUnitExchanger().GetConversionFactor(param->GetUnits(), "m"));
}

std::string TCaSlopeBoardFunctionBase::GetTopElevationText() { return ElevationText("顶标高"); }

std::string TCaSlopeBoardFunctionBase::GetBottomElevationText() { return ElevationText("底标高"); }

std::string TCaSlopeBoardFunctionBase::GetSlopeCoefficientText()
{
    return FCurrentSlab ? kvld::FloatToStr(FCurrentSlab->GetSlopeBoardData()->Quo) : "0";
}

std::string TCaSlopeBoardFunctionBase::GetBaseElevationText()
{
    // The stored elevation counts only together with a coefficient. A slab levelled with
    // coefficient 0 falls back to its top elevation parameter, whatever Elev holds.
    if (FCurrentSlab && GetSlopeCoefficientText() != "0")
        return kvld::FloatToStr(FCurrentSlab->GetSlopeBoardData()->Elev);
    return GetTopElevationText();
}

// ---- Picking --------------------------------------------------------------------------

bool TCaSlopeBoardFunctionBase::IsSlopeSlab(TCaDigitizerShape* Shape)
{
    if (!Shape)
        return false;
    const std::string subClass = Shape->GetCompSubClass();
    return subClass == "现浇板" || subClass == "筏板";
}

TCaDigitizerShape* TCaSlopeBoardFunctionBase::FindSlabAt(double X, double Y)
{
    for (TCaDigitizerShape* shape : PlanShapesOf(Sheet())) {
        if (!IsSlopeSlab(shape) || shape->GetPointCount() >= kCircleVertexCount)
            continue;
        const std::vector<GPointF> outline = OutlineOf(*shape);
        // PointInPolygon answers 2 for a point outside; the other results count as a hit. Where
        // slabs overlap, the first in the sheet's order wins.
        if (PointInPolygon(outline.data(), static_cast<int>(outline.size()), {X, Y}) != 2)
            return shape;
    }
    return nullptr;
}

// A miss also drops the slab held before, so a command cannot go on with an earlier pick. The base
// edge indexes are left as they are.
bool TCaSlopeBoardFunctionBase::PickSlab(double X, double Y)
{
    FCurrentSlab = nullptr;
    FCurrentSlab = FindSlabAt(X, Y);
    return FCurrentSlab != nullptr;
}

// The projection ratio is 0 at P0 and 1 at P1; beyond either end the distance to that end counts.
// For the segment (0,0)-(10,0), the point (5,4) has ratio 0.5 and distance 4, while (13,4) has
// ratio 1.3 and distance 5 to P1.
double TCaSlopeBoardFunctionBase::DistanceToEdge(const GPointF& Point, const GLineSeg& Segment)
{
    const double t = GetProjectionRatio(Point, Segment);
    if (t < 0)
        return GetPointDistance(Point, Segment.P0);
    if (t > 1)
        return GetPointDistance(Point, Segment.P1);
    return GetPointDistance(Point, GetPerpendicularFoot(Point, Segment));
}

bool TCaSlopeBoardFunctionBase::PickBaseEdge(double X, double Y)
{
    if (!FCurrentSlab)
        return false;
    const std::vector<GPointF> outline = OutlineOf(*FCurrentSlab);
    const int count = static_cast<int>(outline.size());
    for (int i = 0; i < count; ++i) {
        FBaseEdgeStart = i;
        // The remainder closes the outline: with 4 vertices, edge 3 runs from vertex 3 to vertex
        // 0. Near a corner two edges can be in reach, and the lower index wins.
        FBaseEdgeEnd = (i + 1) % count;
        if (DistanceToEdge({X, Y}, {outline[FBaseEdgeStart], outline[FBaseEdgeEnd]}) <= kBaseEdgeReach)
            return true;
    }
    // The search leaves the last edge it tried in the indexes. Without clearing them HasBaseEdge
    // would report an edge and Paint would draw it.
    ClearBaseEdge();
    return false;
}

bool TCaSlopeBoardFunctionBase::SlabVertex(int Index, TSlopePoint3D& Point) const
{
    TCaPointList* points = FCurrentSlab ? FCurrentSlab->GetPointList() : nullptr;
    // The range test also turns away the -1 of a cleared base edge.
    if (!points || Index < 0 || Index >= points->GetCount())
        return false;
    const TCaPoint& p = *points->GetPoint(Index);
    Point = {p.GetX(), p.GetY(), p.GetZ()};
    return true;
}

// ---- The plane ------------------------------------------------------------------------

bool TCaSlopeBoardFunctionBase::SetPlaneThroughPoints(const TSlopePoint3D* P1, const TSlopePoint3D* P2,
                                                      const TSlopePoint3D* P3)
{
    // The tests here and on the finished plane come before the slope data is touched, so a false
    // result leaves the old plane whole.
    if (!P1 || !P2 || !P3 || !FCurrentSlab || Collinear(*P1, *P2, *P3))
        return false;
    const kvld::TSlopePlane plane = kvld::PlaneThroughPoints(*P1, *P2, *P3);
    // A third point on the base edge's line in plan, at another height: the
    // plane would stand upright. The slope stays as it was.
    if (!std::isfinite(plane.A) || !std::isfinite(plane.B) || !std::isfinite(plane.D))
        return false;
    TCaSlopeBoardData& slope = *FCurrentSlab->GetSlopeBoardData();
    // With C fixed at 1 a height is z = -(A x + B y + D). The points (0,0,3000), (4000,0,3000) and
    // (0,2000,4000) give A = 0, B = -0.5, D = -3000: a rise of 0.5 per mm away from the first two.
    slope.A = plane.A;
    slope.B = plane.B;
    slope.C = 1.0;
    slope.D = plane.D;
    return true;
}

// ---- Window selection ------------------------------------------------------------------

bool TCaSlopeBoardFunctionBase::IsInPickWindow(double X, double Y)
{
    if (GetPoints().GetCount() != 2)
        return false;
    const TCaCommandPoint& p0 = *GetPoints().GetPoint(0);
    const TCaCommandPoint& p1 = *GetPoints().GetPoint(1);
    // The corners may be clicked in either order, as min and max sort them on each axis. A point
    // on the frame counts as inside.
    return std::min(p0.ModelX, p1.ModelX) <= X && X <= std::max(p0.ModelX, p1.ModelX) &&
           std::min(p0.ModelY, p1.ModelY) <= Y && Y <= std::max(p0.ModelY, p1.ModelY);
}

void TCaSlopeBoardFunctionBase::SelectSlabsInWindow(std::vector<TCaDigitizerShape*>& List)
{
    // List is rebuilt from the shapes' selection flags, so entries from earlier rounds return only
    // if their shape is still selected.
    List.clear();
    for (TCaDigitizerShape* shape : PlanShapesOf(Sheet())) {
        if (!IsSlopeSlab(shape))
            continue;
        const std::vector<GPointF> outline = OutlineOf(*shape);
        // all_of is true for an empty range, so a shape without vertices would count as inside if
        // the outline were not tested first.
        const bool inside = !outline.empty() && std::all_of(outline.begin(), outline.end(), [this](const GPointF& P) {
            return IsInPickWindow(P.X, P.Y);
        });
        if (inside) {
            if (shape->GetSelected()) {
                shape->SetSelected(false);
            } else {
                shape->SetSelected(true);
                List.push_back(shape);
            }
        }
        // Brings back shapes selected earlier that lie outside this window. The search keeps a
        // shape pushed just above from entering twice.
        if (shape->GetSelected() && std::find(List.begin(), List.end(), shape) == List.end())
            List.push_back(shape);
    }
}

// ---- Changes --------------------------------------------------------------------------

void TCaSlopeBoardFunctionBase::SelectSlab(TCaDigitizerShape* Slab, bool Selected)
{
    if (Slab)
        Slab->SetSelected(Selected);
}

void TCaSlopeBoardFunctionBase::AnnounceSlopeChange(TCaDigitizerShape& Slab)
{
    SendManagerChangeNotify(&Slab, cdUpward, kGeometryChanged);
    // The notice has gone out by the time the project recalculates; without a project the notice
    // is all that happens.
    if (TCaProject* project = TCaBaseImageMediator::GetProject())
        project->Calculate();
}

void TCaSlopeBoardFunctionBase::LevelSlab(TCaDigitizerShape& Slab, double Height)
{
    // Inactive before the change notice of ClearSlope, which would otherwise
    // put the plane's heights back on the vertices.
    Slab.GetSlopeBoardData()->DA = false;
    TCaPointList* points = Slab.GetPointList();
    for (int i = 0; points && i < points->GetCount(); ++i)
        points->GetPoint(i)->SetZ(Height);
    // Comes after the loop, so that the change notice it sends finds the vertices already level.
    Slab.ClearSlope();
}

ICaSlopeBoardDialogs* TCaSlopeBoardFunctionBase::Dialogs() const
{
    // A cast of a null view gives null, so a command without a view also falls through to the
    // mediator's dialogs.
    if (auto* dialogs = dynamic_cast<ICaSlopeBoardDialogs*>(GetImageForm()))
        return dialogs;
    return GetMediator() ? GetMediator()->SlopeBoardDialogs : nullptr;
}

void TCaSlopeBoardFunctionBase::Warn(const char* Text)
{
    kvld::Notifier().ShowMessage(kvld::TMessageKind::Warning, Text, "警告！");
}

// ---- Drawing --------------------------------------------------------------------------

void TCaSlopeBoardFunctionBase::Paint(kvld::TBitmap32& Buffer, int, int, TCaImagePoint)
{
    TCaBluePrint* sheet = Sheet();
    TCaImageProxy* proxy = GetProxy();
    TSlopePoint3D start, end;
    // SlabVertex checks both indexes against the slab's present vertices, so a dropped slab or an
    // index past the end draws nothing.
    if (!sheet || !proxy || !HasBaseEdge() || !SlabVertex(FBaseEdgeStart, start) || !SlabVertex(FBaseEdgeEnd, end))
        return;
    kvld::DrawAlphaLine(Buffer, 2, kBaseEdgeColour, kAlpha, proxy->ImageToScreenX(sheet->ModelToImageX(start.X)),
                        proxy->ImageToScreenY(sheet->ModelToImageY(start.Y)),
                        proxy->ImageToScreenX(sheet->ModelToImageX(end.X)),
                        proxy->ImageToScreenY(sheet->ModelToImageY(end.Y)));
}

void TCaSlopeBoardFunctionBase::DrawVertexCross(kvld::TBitmap32& Bitmap, double X, double Y)
{
    TCaBluePrint* sheet = Sheet();
    TCaImageProxy* proxy = GetProxy();
    if (!sheet || !proxy)
        return;
    const double cx = sheet->ModelToImageX(X);
    const double cy = sheet->ModelToImageY(Y);
    // About 8.49 on each axis, which makes each arm reach 12 image units from the centre. The
    // offset is added before the proxy maps to the screen, so it goes through the same mapping as
    // the sheet.
    const double h = 12 / std::sqrt(2.0);
    const auto sx = [proxy](double V) { return proxy->ImageToScreenX(V); };
    const auto sy = [proxy](double V) { return proxy->ImageToScreenY(V); };
    kvld::DrawAlphaLine(Bitmap, 2, kVertexCrossColour, kAlpha, sx(cx - h), sy(cy - h), sx(cx + h), sy(cy + h));
    kvld::DrawAlphaLine(Bitmap, 2, kVertexCrossColour, kAlpha, sx(cx - h), sy(cy + h), sx(cx + h), sy(cy - h));
}

// Entry i is vertex i of the slab. PickBaseEdge relies on this when it keeps outline positions as
// vertex indexes for SlabVertex.
std::vector<GPointF> TCaSlopeBoardFunctionBase::OutlineOf(TCaDigitizerShape& Shape)
{
    std::vector<GPointF> points;
    TCaPointList* list = Shape.GetPointList();
    for (int i = 0; list && i < list->GetCount(); ++i)
        points.push_back(list->GetPoint(i)->GetGPointF());
    return points;
}

void TCaSlopeBoardFunctionBase::ToggleSlabInList(TCaDigitizerShape& Slab, std::vector<TCaDigitizerShape*>& List)
{
    // The shape's own flag decides, not its presence in List. Callers therefore need the flag and
    // the list to change together.
    if (!Slab.GetSelected()) {
        List.push_back(&Slab);
        Slab.SetSelected(true);
        return;
    }
    const GPointF centre = Slab.GetBoundsCentre();
    const auto same = std::find_if(List.begin(), List.end(), [&centre](TCaDigitizerShape* Entry) {
        const GPointF other = Entry->GetBoundsCentre();
        return other.X == centre.X && other.Y == centre.Y;
    });
    // A selected slab need not be in List; then nothing is erased and only its flag is cleared
    // below.
    if (same != List.end()) {
        (*same)->SetSelected(false);
        List.erase(same);
    }
    Slab.SetSelected(false);
}

void TCaSlopeBoardFunctionBase::PaintPickWindow(kvld::TBitmap32& Buffer, const GPointF& Mouse)
{
    TCaBluePrint* sheet = Sheet();
    TCaImageProxy* proxy = GetProxy();
    // The window exists only between its two corners: with no point there is nothing to span, and
    // TakeWindowCorner clears the list after the second.
    if (!sheet || !proxy || GetPoints().GetCount() != 1)
        return;
    constexpr kvld::TColor32 kWindowColour = 0xFF0000FF;
    const auto sx = [&](double X) { return proxy->ImageToScreenX(sheet->ModelToImageX(X)); };
    const auto sy = [&](double Y) { return proxy->ImageToScreenY(sheet->ModelToImageY(Y)); };
    const TCaCommandPoint& corner = *GetPoints().GetPoint(0);
    // The first corner is mapped from the model at each paint, so it stays at its place in the
    // drawing when the view moves or zooms.
    const double x0 = sx(corner.ModelX), y0 = sy(corner.ModelY), x1 = sx(Mouse.X), y1 = sy(Mouse.Y);
    kvld::DrawDashedLine(Buffer, kWindowColour, 0, x0, y0, x1, y0);
    kvld::DrawDashedLine(Buffer, kWindowColour, 0, x1, y0, x1, y1);
    kvld::DrawDashedLine(Buffer, kWindowColour, 0, x1, y1, x0, y1);
    kvld::DrawDashedLine(Buffer, kWindowColour, 0, x0, y1, x0, y0);
}

void TCaSlopeBoardFunctionBase::ClickForSelection(int Shift, int X, int Y, TCaImagePoint ImagePoint,
                                                  std::vector<TCaDigitizerShape*>& List)
{
    const GPointF model = ModelOf(ImagePoint);
    TCaDigitizerShape* slab = FindSlabAt(model.X, model.Y);
    // Once a corner is down, a click on a slab has to set the second corner; otherwise a window
    // could not be closed over a slab.
    if (!slab || GetWindowStarted())
        AddPoint(Shift, X, Y, ImagePoint);
    else
        ToggleSlabInList(*slab, List);
}

void TCaSlopeBoardFunctionBase::TakeWindowCorner(std::vector<TCaDigitizerShape*>& List)
{
    if (GetPoints().GetCount() == 1) {
        SetWindowStarted(true);
    } else if (GetPoints().GetCount() == 2) {
        // Must run before Clear: IsInPickWindow reads both corners from the point list and answers
        // false for each position without them.
        SelectSlabsInWindow(List);
        GetPoints().Clear();
        SetWindowStarted(false);
    }
}
