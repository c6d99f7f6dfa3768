/*
 * A sloped slab is built from one drawn shape of the component: its points, taken relative to the
 * node's position, form the top ring, and a prism of the slab's thickness is made from it. The
 * first polygon of the shape's current floor decides the route: without inner loops each point
 * keeps its own elevation, with them the top is laid on one plane and the loops become holes. A
 * slope arrow is added as a child node and stays hidden unless slope data turn it on.
 */
#include "BusiModel/View3D/unCaInclinedBoard3DRender.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaFloorMultiPolygonList.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaSlopeBoardData.h"
#include "BusiModel/View3D/unCaCustom3DHedraSolid.h"

#include <algorithm>

namespace {

// The only shape, else the first added one, else the last.
TCaDigitizerShape* PickShape(const std::vector<TCaDigitizerShape*>& Shapes)
{
    // Handles none and one together, so the search below, which falls back to the last shape, runs
    // on at least two.
    if (Shapes.size() < 2)
        return Shapes.empty() ? nullptr : Shapes.front();
    const auto added = std::find_if(Shapes.begin(), Shapes.end(), [](TCaDigitizerShape* s) { return s->GetIsAdded(); });
    return added != Shapes.end() ? *added : Shapes.back();
}

} // namespace

TCaInclinedConcreBoard::TCaInclinedConcreBoard() { ShapeKind = "斜板"; }

void TCaInclinedConcreBoard::BuildShape(kvld::TSceneNode& Obj)
{
    // The child is added before any early return, so the node has it even when no slab is built;
    // it starts hidden with no nodes set here.
    kvld::TSceneNode& arrow = Obj.AddChild(kvld::TSceneNodeKind::Lines);
    arrow.Diffuse = kvld::kSlopeArrowColour;
    arrow.LineWidth = 2;
    arrow.Segments = true;
    arrow.Visible = false;
    Obj.Mesh.Clear();
    std::vector<TCaDigitizerShape*> shapes;
    TCaDigitizerShape* shape = Component->GetDrawnShapes(shapes) ? PickShape(shapes) : nullptr;
    TCaPointList* points = shape ? shape->GetPointList() : nullptr;
    if (!points)
        return;
    TCaCustom3DHedraSolid solid;
    // The solid scales each coordinate as it enters the mesh, so the ring, holes and thickness
    // below stay in model units. Scaling them here as well would apply it twice.
    solid.LengthScale = &ToScene;
    solid.Colour = shape->GetSelected() ? kvld::kSelectedSlopeColour
                                        : kvld::ColourNumberToScene(Component->GetDigitizerColor());
    // The position is (plan x, elevation, plan y), so a point's y goes with at.Z and its z with
    // at.Y.
    const kvld::TPoint3D at = Obj.Position;
    TArrayPoint3D top;
    for (int i = 0; i < points->GetCount(); ++i)
        if (const auto* p = dynamic_cast<const TCaPoint*>(points->GetItem(i)))
            top.push_back({p->GetX() - at.X, p->GetY() - at.Z, p->GetZ() - at.Y});

    if (const TCaSlopeBoardData* slope = shape->GetSlopeBoardData()) {
        // The arrow's three strokes from its base point, a node pair each.
        const auto node = [&](const TSlopePoint3D& p) {
            // The 0.1 is added after scaling, in scene units, and lifts the arrow off the top
            // face.
            return kvld::TPoint3D{ToScene(p.X - at.X), ToScene(p.Z - at.Y) + 0.1, ToScene(p.Y - at.Z)};
        };
        arrow.Nodes = {node(slope->H), node(slope->T), node(slope->H), node(slope->L), node(slope->H), node(slope->R)};
        arrow.Visible = slope->DA;
    }

    TCaFloorMultiPolygonList* floors = shape->GetFloorMultiPolygonList();
    TCaMultiPolygonList* polygons = floors ? floors->GetCurrentPolygons() : nullptr;
    // Only the first polygon is consulted, and only for its holes; the outer ring comes from the
    // shape's points, which carry elevations.
    const TCaMultiPolygon* first = polygons && polygons->GetCount() > 0 ? polygons->GetPolygon(0) : nullptr;
    const double thickness = TopElevation - BottomElevation;
    if (!first || first->GetInnerLoopCount() == 0) {
        TArrayGPointF plan;
        for (const kvld::TPoint3D& p : top)
            plan.push_back({p.X, p.Y});
        // A clockwise ring is turned round before it is extruded. Whole points are reversed, so
        // every corner keeps its elevation.
        if (!IsPolygonCounterClockwise(plan.data(), static_cast<int>(plan.size())))
            std::reverse(top.begin(), top.end());
        solid.BuildPrism(top, Obj.Mesh, thickness);
        return;
    }
    std::vector<TArrayPoint3D> holes;
    for (int i = 0; i < first->GetInnerLoopCount(); ++i) {
        const unCaMultiPolygon::TBoLoop& loop = *first->GetInnerLoop(i);
        TArrayPoint3D hole;
        for (int k = 0; k < loop.Count(); ++k)
            hole.push_back({loop[k].X - at.X, loop[k].Y - at.Z, 0});
        holes.push_back(std::move(hole));
    }
    solid.BuildPrismWithHoles(top, holes, Obj.Mesh, thickness);
}
