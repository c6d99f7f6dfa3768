// The eccentric distances of pillars and footings: the distances from the axis
// intersection under the shape to the sides of its outline, along the net's axes.
#include "BusiModel/LineArea/unCaAxisNetLocatorIntf.h"
#include "BusiModel/LineArea/unCaShapeArea.h"

#include "BusiModel/Foundation/unCaProjectIntf.h"
#include "BusiModel/Geometry/unCaBluePrintIntf.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace {

// SetEccentricDistances skips a move when both of its components lie within this limit, so setting
// the distances a shape already has leaves it in place.
constexpr double kMoveTol = 1e-6;

double Radians(double Degrees) { return Degrees / 180 * std::numbers::pi; }

// A point list of the heap, for turning copies of points.
std::unique_ptr<TCaPointList> NewPointList() { return kvld::MakeObject<TCaPointList>(); }

} // namespace

// The way leads from the shape's graphic to its sheet and on to the object behind the sheet's net
// list link. If a step is missing, or the link is no locator, the result is null and Point, Angle
// and ClassName keep what the caller put there, which is why callers start the angle at 0.
TObject* kvld::FindAxisNetAt(TCaDigitizerShape& Shape, GPointF& Point, double& Angle, std::string& ClassName)
{
    TCaShapeGraphic* graphic = Shape.GetShapeGraphic();
    ICaBluePrint* sheet = graphic ? graphic->GetBluePrint() : nullptr;
    auto* locator = sheet ? dynamic_cast<ICaShapeAxisNetLocator*>(sheet->GetAxisNetListLink()) : nullptr;
    return locator ? locator->FindAxisNetAt(Shape, Point, Angle, ClassName) : nullptr;
}

// A pillar qualifies by its category alone. In the foundation category the subclass must also be
// one of the three named ones.
bool TCaShapeArea::IsEccentricKind()
{
    auto* shape = dynamic_cast<TCaDigitizerShape*>(GetOwner());
    if (!shape)
        return false;
    const std::string category = shape->GetCompCategory();
    if (category == "柱")
        return true;
    const std::string subClass = shape->GetCompSubClass();
    return category == "基础工程" && (subClass == "独立基础" || subClass == "设备基础" || subClass == "桩承台");
}

bool TCaShapeArea::UpdateAxisOffset()
{
    // Switched off before the first exit, so that a shape without a net does not keep the hint of
    // an earlier call.
    SetBShowPXHint(false);
    auto* shape = dynamic_cast<TCaDigitizerShape*>(GetOwner());
    if (!shape)
        return false;
    GPointF point;
    double angle = 0;
    std::string kind;
    const bool found = kvld::FindAxisNetAt(*shape, point, angle, kind) != nullptr;
    if (found) {
        SetPxPointX(point.X);
        SetPxPointY(point.Y);
        // The point is stored for whatever net is found, but the hint shows for these two net
        // classes only.
        SetBShowPXHint(kind == "TCaOrthoAxisNet" || kind == "TCaArcAxisNet");
    }
    // BuildPXFootPoints only appends, so the old feet have to go first. This runs without a net as
    // well, and the result then is still false.
    FFootPointList->Clear();
    BuildPXFootPoints(*FFootPointList);
    return found;
}

// Reports true even if no net was found; callers that need to know must use UpdateAxisOffset.
bool TCaShapeArea::UpdateAxisPosition()
{
    UpdateAxisOffset();
    return true;
}

namespace {

// The bounds of Points turned about the crossing under Shape by the net's
// angle, with the crossing and the angle in degrees; with WithReference the
// crossing counts among the points.
void TurnedBounds(TCaDigitizerShape& Shape, const TArrayGPointF& Points, bool WithReference, double& MaxX,
                  double& MinX, double& MaxY, double& MinY, double& RefX, double& RefY, double& Angle)
{
    GPointF reference;
    std::string kind;
    kvld::FindAxisNetAt(Shape, reference, Angle, kind);
    RefX = reference.X;
    RefY = reference.Y;
    // The points are turned in a copy, so the shape's own vertices stay as they are.
    std::unique_ptr<TCaPointList> turned = NewPointList();
    for (const GPointF& p : Points)
        turned->AddXYDirect(nullptr, p.X, p.Y);
    if (WithReference)
        turned->AddXYDirect(nullptr, RefX, RefY);
    // The crossing is the centre of the turn and keeps its place, while the net's axes come to lie
    // along X and Y. Plain bounds then give distances along the net: with RefX 500 and MinX 200
    // the left side is 300 away.
    turned->RotateAndOffset(RefX, RefY, Radians(Angle), 0, 0);
    // GetBounds takes the Y pair with the minimum first, the reverse of its X pair and of this
    // function's own parameters.
    turned->GetBounds(MaxX, MinX, true, MinY, MaxY);
}

} // namespace

// The crossing is left out of these bounds, so a distance can be negative: RefX 0 with MinX 50
// gives -50 on the left. True means that the owner is a digitizer shape, not that a net was found.
bool TCaShapeArea::GetOutlineEccentricBounds(double& MaxX, double& MinX, double& MaxY, double& MinY, double& RefX,
                                             double& RefY, double& Angle)
{
    auto* shape = dynamic_cast<TCaDigitizerShape*>(GetOwner());
    if (!shape)
        return false;
    TArrayGPointF vertices;
    const TCaPointList* points = GetPointList();
    for (int i = 0; points && i < points->GetCount(); ++i)
        vertices.push_back(points->GetPoint(i)->GetGPointF());
    TurnedBounds(*shape, vertices, false, MaxX, MinX, MaxY, MinY, RefX, RefY, Angle);
    return true;
}

// Section points take precedence; the outline serves only when there are none.
bool TCaShapeArea::GetEccentricBounds(double& MaxX, double& MinX, double& MaxY, double& MinY, double& RefX,
                                      double& RefY, double& Angle)
{
    const TArrayGPointF section = GetSectionPointList();
    if (section.empty())
        return GetOutlineEccentricBounds(MaxX, MinX, MaxY, MinY, RefX, RefY, Angle);
    auto* shape = dynamic_cast<TCaDigitizerShape*>(GetOwner());
    if (!shape)
        return false;
    // The crossing counts with the section: the distances never go negative.
    TurnedBounds(*shape, section, true, MaxX, MinX, MaxY, MinY, RefX, RefY, Angle);
    return true;
}

// Works out how far each distance is from the wanted one and shifts the whole shape by the
// difference, along the net's axes. At angle 0 with RefX 500, MinX 200 and Left 350, t1 is 350 -
// 300 = 50, so the shape moves by -50 in X and its left side ends at 150.
void TCaShapeArea::SetEccentricDistances(double Left, double Up)
{
    auto* shape = dynamic_cast<TCaDigitizerShape*>(GetOwner());
    if (!shape || !AsIntf<ICaProject>(GetRoot()) || !GetBluePrint())
        return;
    double maxX = 0, minX = 0, maxY = 0, minY = 0, refX = 0, refY = 0, angle = 0;
    if (!GetEccentricBounds(maxX, minX, maxY, minY, refX, refY, angle))
        return;
    const double a = Radians(angle);
    const double t1 = Left - (refX - minX);
    if (std::abs(std::cos(a) * t1) > kMoveTol || std::abs(std::sin(a) * t1) > kMoveTol)
        shape->MoveBy(-std::cos(a) * t1, std::sin(a) * t1);
    // The bounds are those from before the first move. They still serve, because the second move
    // is at right angles to the first and neither changes the other's distance.
    const double t2 = Up - (refY - minY);
    if (std::abs(std::sin(a) * t2) > kMoveTol || std::abs(std::cos(a) * t2) > kMoveTol)
        shape->MoveBy(-std::sin(a) * t2, -std::cos(a) * t2);
}

namespace {

// The corner order is fixed: 0 is (MinX, MinY), 1 (MaxX, MinY), 2 (MaxX, MaxY), 3 (MinX, MaxY),
// and BuildPXFootPoints picks corners by these indexes. The final turn is applied to the list as a
// whole, so List should come in empty.
void AppendTurnedBack(TCaPointList& List, double MaxX, double MinX, double MaxY, double MinY, double RefX,
                      double RefY, double Angle)
{
    List.AddXYDirect(nullptr, MinX, MinY);
    List.AddXYDirect(nullptr, MaxX, MinY);
    List.AddXYDirect(nullptr, MaxX, MaxY);
    List.AddXYDirect(nullptr, MinX, MaxY);
    List.RotateAndOffset(RefX, RefY, -Radians(Angle), 0, 0);
}

} // namespace

void TCaShapeArea::GetSectionAxisRect(TCaPointList& List)
{
    double maxX = 0, minX = 0, maxY = 0, minY = 0, refX = 0, refY = 0, angle = 0;
    if (GetEccentricBounds(maxX, minX, maxY, minY, refX, refY, angle))
        AppendTurnedBack(List, maxX, minX, maxY, minY, refX, refY, angle);
}

void TCaShapeArea::GetOutlineAxisRect(TCaPointList& List)
{
    double maxX = 0, minX = 0, maxY = 0, minY = 0, refX = 0, refY = 0, angle = 0;
    if (GetOutlineEccentricBounds(maxX, minX, maxY, minY, refX, refY, angle))
        AppendTurnedBack(List, maxX, minX, maxY, minY, refX, refY, angle);
}

// Appends either the four corners of the outline's rectangle or four feet. Both have the same
// count, so FHasSectionFootPoints tells a reader of the list which it holds.
void TCaShapeArea::BuildPXFootPoints(TCaPointList& List)
{
    // Without section points the outline's axis rectangle gives the feet.
    FHasSectionFootPoints = false;
    if (GetSectionPointList().empty()) {
        GetOutlineAxisRect(List);
        return;
    }
    std::unique_ptr<TCaPointList> outline = NewPointList();
    std::unique_ptr<TCaPointList> section = NewPointList();
    GetOutlineAxisRect(*outline);
    GetSectionAxisRect(*section);
    // A rectangle stays empty when its bounds could not be found, and the corners are read up to
    // index 3.
    if (outline->GetCount() < 4 || section->GetCount() < 4)
        return;
    const auto corner = [](TCaPointList& Rect, int Index) {
        const TCaPoint* p = Rect.GetPoint(Index);
        return GPointF{p->GetX(), p->GetY()};
    };
    // Corners 0 and 3 span the left side, 3 and 2 the lower one. In the list the first and fourth
    // foot lie on the left side, the second and third on the lower.
    const GPointF o0 = corner(*outline, 0), o2 = corner(*outline, 2), o3 = corner(*outline, 3);
    const GPointF s0 = corner(*section, 0), s2 = corner(*section, 2);
    // The section's corners dropped onto the outline's left and lower sides.
    for (const GPointF& foot : {GetPerpendicularFoot(s0, {o0, o3}), GetPerpendicularFoot(s2, {o3, o2}),
                                GetPerpendicularFoot(s0, {o3, o2}), GetPerpendicularFoot(s2, {o0, o3})})
        List.AddXYDirect(nullptr, foot.X, foot.Y);
    FHasSectionFootPoints = true;
}

TObject* TCaShapeArea::FindAxisNetInside()
{
    auto* shape = dynamic_cast<TCaDigitizerShape*>(GetOwner());
    if (!shape)
        return nullptr;
    GPointF reference;
    double angle = 0;
    std::string kind;
    TObject* net = kvld::FindAxisNetAt(*shape, reference, angle, kind);
    if (!net)
        return nullptr;
    const std::vector<GPointF> outline = shape->GetOutlinePoints();
    // PointInPolygon answers 2 for a point outside, so a net whose crossing is not under the
    // outline counts as none.
    if (outline.empty() || PointInPolygon(outline.data(), static_cast<int>(outline.size()), reference) == 2)
        return nullptr;
    return net;
}
