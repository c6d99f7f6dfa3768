/*
 * Builds pillar solids as closed prisms in the mesh of a scene node. SetPosition supplies the plan
 * centre and the mid elevation, and BuildShape then fills the mesh around that point, so the
 * position has to be in place first. Outline sections replace the mid elevation with a hanging
 * height, while round ones keep it and straddle it.
 */
#include "BusiModel/View3D/unCaPillar3DRender.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaFloorMultiPolygonList.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/LineArea/kvldOutlineMeasures.h"
#include "BusiModel/SectionShapes/unCaRoundParameterizeShape.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/View3D/kvldRenderPieces.h"
#include "BusiModel/View3D/unCaCustom3DHedraSolid.h"

#include <cmath>
#include <numbers>

namespace {

// The slices of the 3D kit's default cylinder.
constexpr int kCylinderSlices = 16;

} // namespace

TCaConcretPillar_Rectangle::TCaConcretPillar_Rectangle()
{
    Category = "柱";
    SubClass = "砼柱";
    ShapeKind = "矩形";
}

kvld::TSceneNode* TCaConcretPillar_Rectangle::CreateSceneObject(kvld::TSceneNode& Parent)
{
    return &Parent.AddChild(kvld::TSceneNodeKind::Mesh);
}

void TCaConcretPillar_Rectangle::SetPosition(kvld::TPoint3D& Position)
{
    TCaDigitizerShape* shape = Component->GetDrawnShape();
    if (!shape)
        return;
    GPointF centre;
    TCaFloorMultiPolygonList* floors = shape->GetFloorMultiPolygonList();
    // Only a renderer whose SubClass is still 砼柱 takes the centre of the current polygons; another
    // subclass, or polygons that yield no centre, falls back to the drawn outline.
    if (SubClass != "砼柱" || !kvld::PolygonsCentre(floors ? floors->GetCurrentPolygons() : nullptr, centre))
        centre = OutlineCentre(shape->GetOutlinePoints());
    Position = {centre.X, (TopElevation + BottomElevation) / 2, centre.Y};
}

void TCaConcretPillar_Rectangle::BuildOutlinePrism(kvld::TSceneNode& Obj, double Lift)
{
    // The prism hangs from its origin, so the mid elevation is overwritten here. With top 3000,
    // bottom 0 and Lift 5 it starts at 3005 and, being 3010 high, ends at -5.
    Obj.Position.Y = TopElevation + Lift;
    Obj.Mesh.Clear();
    TCaDigitizerShape* shape = Component->GetDrawnShape();
    if (!shape)
        return;
    const TArrayGPointF ring = kvld::OffsetOutline(shape->GetOutlinePoints(), 2);
    // The mesh is already cleared, so an outline of fewer than three points leaves the node empty.
    if (ring.size() < 3)
        return;
    TCaCustom3DHedraSolid solid;
    solid.LengthScale = &ToScene;
    solid.BuildPrism(CounterClockwiseContour(ring, Obj.Position.X, Obj.Position.Z), Obj.Mesh,
                     TopElevation - BottomElevation + 10);
}

void TCaConcretPillar_Rectangle::BuildShape(kvld::TSceneNode& Obj) { BuildOutlinePrism(Obj, 5); }

TCaConcretPillar_Round::TCaConcretPillar_Round() { ShapeKind = "圆形"; }

void TCaConcretPillar_Round::BuildShape(kvld::TSceneNode& Obj)
{
    // In model units until the solid scales them: the kit's default cylinder
    // is 1 high with radius 0.5 in scene units.
    double height = 100, radius = 50;
    if (auto* round = dynamic_cast<TCaRoundParameterizeShape*>(Component->GetParameterizeShape())) {
        // A pillar from 0 to 3000 gets height 3004 and its ring at 1502, so the cylinder reaches 2
        // mm past each end around the mid elevation.
        height = TopElevation - BottomElevation + 4;
        radius = round->GetA() / 2;
    }
    Obj.Mesh.Clear();
    TArrayPoint3D ring;
    for (int i = 0; i < kCylinderSlices; ++i) {
        const double angle = 2 * std::numbers::pi * i / kCylinderSlices;
        ring.push_back({radius * std::cos(angle), radius * std::sin(angle), height / 2});
    }
    TCaCustom3DHedraSolid solid;
    solid.LengthScale = &ToScene;
    solid.BuildPrism(ring, Obj.Mesh, height);
}

TCaConcretPillar_NonRect::TCaConcretPillar_NonRect() { ShapeKind = "异形"; }

void TCaConcretPillar_NonRect::BuildShape(kvld::TSceneNode& Obj)
{
    BuildOutlinePrism(Obj, Component->GetCompSubClass() == "桩承台" ? 0 : 5);
}
