/*
 * Lintels are drawn one per polygon of their floor. Render stores the current polygon and its
 * component in members, which the position, direction and shape overrides then read. The
 * rectangular kind hangs the polygon's outline down from the top elevation as a prism. The other
 * kind extrudes the component's section along the polygon's middle line, and falls back to the
 * rectangular behaviour in all three overrides when that line is unusable, so that position,
 * direction and mesh stay in step.
 */
#include "BusiModel/View3D/unCaLintel3DRender.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaFloorMultiPolygonList.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/View3D/unCaCustom3DHedraSolid.h"
#include "BusiModel/View3D/kvldRenderPieces.h"
#include "BusiModel/View3D/unCaGirder3DRender.h"

#include <cmath>
#include <string>

namespace {

// The component itself, or its sub-component of the polygon's ID.
TCaComponent* ComponentOfPolygon(TCaComponent& Component, const TCaMultiPolygon& Polygon)
{
    // Component IDs are text, so the polygon's number is compared in decimal form: 12 matches only
    // a child whose ID is "12".
    const std::string id = std::to_string(Polygon.GetID());
    for (int i = 0; i < Component.GetChildCount(); ++i)
        if (auto* child = dynamic_cast<TCaComponent*>(Component.GetChild(i)); child && child->GetID() == id)
            return child;
    return &Component;
}

} // namespace

TCaGuoGirder_Rectangle::TCaGuoGirder_Rectangle()
{
    Category = "梁";
    SubClass = "过梁";
    ShapeKind = "矩形";
}

void TCaGuoGirder_Rectangle::Render(TObject* Component_, kvld::TSceneNode& Parent, std::string_view FloorNumberText,
                                    TCa3DObjectBoolOper* BoolOper_, TCaBluePrint* BluePrint_)
{
    TCaComponent* lintel = nullptr;
    TCaFloorMultiPolygonList* floors =
        kvld::BeginPieceRender(*this, Component_, FloorNumberText, BoolOper_, BluePrint_, lintel);
    // The lintel's floor is read only when floors is non-null; a null polygon list ends the loop
    // before its first pass.
    TCaMultiPolygonList* polygons = floors ? floors->GetFloorPolygons(lintel->GetFloorNo()) : nullptr;
    for (int i = 0; polygons && i < polygons->GetCount(); ++i) {
        Polygon = polygons->GetPolygon(i);
        // Both members have to be set before BuildObject, since the overrides take no polygon or
        // component of their own.
        Component = ComponentOfPolygon(*lintel, *Polygon);
        ParamShape = Component->GetParameterizeShapeIntf();
        if (!ParamShape)
            continue;
        NeedsBoolean = NeedsBooleanOperation();
        if (kvld::TSceneNode* obj = CreateSceneObject(Parent))
            BuildObject(Parent, *obj);
    }
}

kvld::TSceneNode* TCaGuoGirder_Rectangle::CreateSceneObject(kvld::TSceneNode& Parent)
{
    return &Parent.AddChild(kvld::TSceneNodeKind::Mesh);
}

void TCaGuoGirder_Rectangle::SetPosition(kvld::TPoint3D& Position)
{
    const GPointF centre = Polygon->GetCenter();
    Position = {centre.X, (TopElevation + BottomElevation) / 2, centre.Y};
}

// Straight down, the way the prism hangs from its top face.
void TCaGuoGirder_Rectangle::SetDirection(kvld::TPoint3D& Direction) { Direction = {0, -1, 0}; }

void TCaGuoGirder_Rectangle::BuildShape(kvld::TSceneNode& Obj)
{
    Obj.Mesh.Clear();
    // Replaces the mid height given by SetPosition, because the prism is measured down from its
    // top. For a lintel from 2100 to 2400 the origin moves from 2250 to 2400; left at 2250, the
    // solid would sit 150 too low.
    Obj.Position.Y = TopElevation;
    const TArrayGPointF ring = kvld::OuterPoints(*Polygon);
    // Fewer than three points enclose no area; the node stays, with an empty mesh.
    if (ring.size() < 3)
        return;
    TCaCustom3DHedraSolid solid;
    solid.LengthScale = &ToScene;
    solid.BuildPrism(CounterClockwiseContour(ring, Obj.Position.X, Obj.Position.Z), Obj.Mesh,
                     TopElevation - BottomElevation);
}

// Joins the first and last points of the middle loop and ignores those between. A true result
// guarantees a length above zero, which the divisions in SetDirection and BuildShape rely on; Line
// may have been written even when the result is false.
bool TCaGuoGirder_NotRect::CentreLine(GLineSeg& Line) const
{
    unCaMultiPolygon::TBoLoop& mid = Polygon->GetMidLoop();
    if (mid.Count() < 2)
        return false;
    Line = {{mid[0].X, mid[0].Y}, {mid[mid.Count() - 1].X, mid[mid.Count() - 1].Y}};
    return std::hypot(Line.P1.X - Line.P0.X, Line.P1.Y - Line.P0.Y) > 0;
}

void TCaGuoGirder_NotRect::SetPosition(kvld::TPoint3D& Position)
{
    GLineSeg line;
    if (!CentreLine(line))
        return TCaGuoGirder_Rectangle::SetPosition(Position);
    // The start of the line, since the section is extruded from here. Unlike the prism, this kind
    // keeps the mid height, because its outline is centred on its middle.
    Position = {line.P0.X, (TopElevation + BottomElevation) / 2, line.P0.Y};
}

void TCaGuoGirder_NotRect::SetDirection(kvld::TPoint3D& Direction)
{
    GLineSeg line;
    if (!CentreLine(line))
        return TCaGuoGirder_Rectangle::SetDirection(Direction);
    const double length = std::hypot(line.P1.X - line.P0.X, line.P1.Y - line.P0.Y);
    // Plan y goes into the third component: a line from (0, 0) to (300, 400) gives (0.6, 0, 0.8).
    Direction = {(line.P1.X - line.P0.X) / length, 0, (line.P1.Y - line.P0.Y) / length};
}

void TCaGuoGirder_NotRect::BuildShape(kvld::TSceneNode& Obj)
{
    // The section runs along the centre line (the length of a lintel's span
    // is never set); a polygon without centre line hangs as a prism.
    GLineSeg line;
    // The base version also moves the object up to the top elevation, which suits the centre
    // position that SetPosition chose under the same test.
    if (!CentreLine(line))
        return TCaGuoGirder_Rectangle::BuildShape(Obj);
    Obj.Mesh.Clear();
    const double length = std::hypot(line.P1.X - line.P0.X, line.P1.Y - line.P0.Y);
    // The direction is passed in plan form, x and y, not as the scene vector of SetDirection.
    kvld::ExtrudeSectionAlong(Component->GetParameterizeShapeObj(),
                              {(line.P1.X - line.P0.X) / length, (line.P1.Y - line.P0.Y) / length}, length,
                              VertCoord, Obj.Mesh);
}
