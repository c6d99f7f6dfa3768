#include "BusiModel/View3D/unCaPillar3DRender.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaFloorMultiPolygonList.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/LineArea/kvldOutlineMeasures.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/View3D/unCaCustom3DHedraSolid.h"

#include <limits>

namespace {

// The centre of the box around a shape's polygons of the current floor; false
// when it has none.
bool CurrentPolygonsCentre(TCaDigitizerShape& Shape, GPointF& Centre)
{
    TCaFloorMultiPolygonList* floors = Shape.GetFloorMultiPolygonList();
    TCaMultiPolygonList* polygons = floors ? floors->GetCurrentPolygons() : nullptr;
    if (!polygons || polygons->GetCount() == 0)
        return false;
    double minX = std::numeric_limits<double>::max(), minY = minX;
    double maxX = std::numeric_limits<double>::lowest(), maxY = maxX;
    // The bounds widen the box they are given.
    for (int i = 0; i < polygons->GetCount(); ++i)
        polygons->GetPolygon(i)->GetBounds(minX, minY, maxX, maxY);
    Centre = {(minX + maxX) / 2, (minY + maxY) / 2};
    return true;
}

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
    if (SubClass != "砼柱" || !CurrentPolygonsCentre(*shape, centre))
        centre = OutlineCentre(shape->GetOutlinePoints());
    Position = {centre.X, (TopElevation + BottomElevation) / 2, centre.Y};
}

void TCaConcretPillar_Rectangle::BuildShape(kvld::TSceneNode& Obj)
{
    Obj.Position.Y = TopElevation + 5;
    Obj.Mesh.Clear();
    TCaDigitizerShape* shape = Component->GetDrawnShape();
    if (!shape)
        return;
    const TArrayGPointF ring = kvld::OffsetOutline(shape->GetOutlinePoints(), 2);
    if (ring.size() < 3)
        return;
    TCaCustom3DHedraSolid solid;
    solid.LengthScale = &ToScene;
    solid.BuildPrism(CounterClockwiseContour(ring, Obj.Position.X, Obj.Position.Z), Obj.Mesh,
                     TopElevation - BottomElevation + 10);
}
