/*
 * Draws a slab as one downward extrusion per plan piece. Render walks the added shapes, makes each
 * of their pieces on the current storey the current Polygon, gathers the touching pieces of the
 * not-added shapes as holes and passes a new scene object to BuildObject. SetPosition and
 * BuildShape take no polygon as a parameter: they read Polygon and HolePolygons, so both must be
 * set for a piece before its object is built.
 */
#include "BusiModel/View3D/unCaBoard3DRender.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaFloorMultiPolygonList.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/View3D/kvldRenderPieces.h"
#include "BusiModel/View3D/kvldExtrusionSolid.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>

namespace {

using kvld::OuterPoints;

// The pieces of a shape on the current storey.
std::vector<TCaMultiPolygon*> CurrentPieces(TCaDigitizerShape& Shape)
{
    std::vector<TCaMultiPolygon*> pieces;
    TCaFloorMultiPolygonList* floors = Shape.GetFloorMultiPolygonList();
    TCaMultiPolygonList* polygons = floors ? floors->GetCurrentPolygons() : nullptr;
    for (int i = 0; polygons && i < polygons->GetCount(); ++i)
        pieces.push_back(polygons->GetPolygon(i));
    return pieces;
}

// PointInPolygon gives 2 for a point outside, so a point on the boundary counts as a hit here.
bool VertexInsideOrOn(const TArrayGPointF& Of, const TArrayGPointF& Ring)
{
    return std::any_of(Of.begin(), Of.end(), [&](const GPointF& p) {
        return PointInPolygon(Ring.data(), static_cast<int>(Ring.size()), p) != 2;
    });
}

} // namespace

TCaConcretBoard::TCaConcretBoard()
{
    Category = "板";
    SubClass = "现浇板";
}

bool TCaConcretBoard::RingsTouch(const TArrayGPointF& A, const TArrayGPointF& B)
{
    if (A.size() < 2 || B.size() < 2)
        return false;
    // The vertex test is what finds a hole lying wholly within the slab, where no edges cross. The
    // edge test below finds the opposite case, such as two bars forming a plus sign, where neither
    // has a vertex in the other.
    if (VertexInsideOrOn(A, B) || VertexInsideOrOn(B, A))
        return true;
    for (std::size_t i = 0; i < A.size(); ++i) {
        const GLineSeg a{A[i], A[(i + 1) % A.size()]};
        for (std::size_t j = 0; j < B.size(); ++j) {
            GPointF cross;
            if (GetSegmentsCrossPoint(a, {B[j], B[(j + 1) % B.size()]}, cross))
                return true;
        }
    }
    return false;
}

void TCaConcretBoard::Render(TObject* Component_, kvld::TSceneNode& Parent, std::string_view FloorNumberText,
                             TCa3DObjectBoolOper* BoolOper_, TCaBluePrint* BluePrint_)
{
    Component = dynamic_cast<TCaComponent*>(Component_);
    if (!Component)
        return;
    // The fields outlive one call, so the storey number goes back to 0 before the text is parsed.
    FloorNumber = 0;
    kvld::TryStrToInt(FloorNumberText, FloorNumber);
    BluePrint = BluePrint_;
    BoolOper = BoolOper_;
    std::vector<TCaDigitizerShape*> shapes;
    if (!Component->GetDrawnShapes(shapes))
        return;
    for (TCaDigitizerShape* shape : shapes) {
        if (!shape->GetIsAdded())
            continue;
        for (TCaMultiPolygon* piece : CurrentPieces(*shape)) {
            Polygon = piece;
            // Reads Polygon, so it must come after the assignment above; the list is rebuilt for
            // each piece because two pieces of one slab can touch different holes.
            CollectHoles(shapes);
            NeedsBoolean = NeedsBooleanOperation();
            if (kvld::TSceneNode* obj = CreateSceneObject(Parent))
                BuildObject(Parent, *obj);
        }
    }
}

void TCaConcretBoard::CollectHoles(const std::vector<TCaDigitizerShape*>& Shapes)
{
    HolePolygons.clear();
    const TArrayGPointF outline = OuterPoints(*Polygon);
    for (TCaDigitizerShape* shape : Shapes) {
        if (shape->GetIsAdded())
            continue;
        for (TCaMultiPolygon* piece : CurrentPieces(*shape))
            if (RingsTouch(outline, OuterPoints(*piece)))
                HolePolygons.push_back(piece);
    }
}

kvld::TSceneNode* TCaConcretBoard::CreateSceneObject(kvld::TSceneNode& Parent) { return CreateExtrusion(Parent); }

void TCaConcretBoard::SetPosition(kvld::TPoint3D& Position)
{
    if (!Component->GetDrawnShape())
        return;
    const GPointF centre = OutlineCentre(OuterPoints(*Polygon));
    // Scene y is the elevation and plan y becomes scene z. A slab from 2880 to 3000 is centred at
    // 2940.
    Position = {centre.X, (TopElevation + BottomElevation) / 2, centre.Y};
}

void TCaConcretBoard::BuildShape(kvld::TSceneNode& Obj)
{
    // Down from 4 mm below the top (the direction points down) to the bottom.
    Obj.Position.Y = TopElevation - 4;
    // Cleared before the size check, so an outline of fewer than three points leaves an empty
    // mesh.
    Obj.Mesh.Clear();
    const TArrayGPointF outline = OuterPoints(*Polygon);
    if (outline.size() < 3)
        return;
    // Points are taken relative to the object's x and z, so Obj.Position must be final before a
    // ring is converted.
    const auto contour = [&](const TArrayGPointF& Ring) {
        TArrayGPointF points;
        for (const kvld::TPoint3D& p : CounterClockwiseContour(Ring, Obj.Position.X, Obj.Position.Z))
            points.push_back({ToScene(p.X), ToScene(p.Y)});
        return points;
    };
    std::vector<TArrayGPointF> contours{contour(outline)};
    for (const TCaMultiPolygon* hole : HolePolygons)
        contours.push_back(contour(OuterPoints(*hole)));
    // The depth loses the same 4 mm as the start, which keeps the bottom in place: from 3000 to
    // 2880 the extrusion starts at 2996 and runs 116 down to 2880.
    kvld::BuildExtrusion(contours, ToScene(TopElevation - BottomElevation - 4), Obj.Direction, Obj.Mesh);
}
