/*
 * Drives a component from model data to a placed scene node. Render resets the per-call state,
 * checks the component and picks the parent node; BuildObject then runs the virtual steps in a
 * fixed order. When a boolean operation is needed, the object becomes an operand in the master
 * group and the node returned by Execute is coloured and placed instead. CentreX and CentreY are
 * not set by Render, so the caller must set them beforehand.
 */
#include "BusiModel/View3D/unCaBase3DObjectRender.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Floors/unCaBaseFloor.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/View3D/unCa3DObjectBoolOper.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>
#include <limits>

namespace kvld {

TSceneColour ColourNumberToScene(std::int32_t Colour)
{
    // The top byte is ignored. For example, 0x00804020 gives red 32/255, green 64/255 and blue
    // 128/255.
    const auto c = static_cast<std::uint32_t>(Colour);
    return {static_cast<float>(c & 0xFFU) / 255.0F, static_cast<float>((c >> 8U) & 0xFFU) / 255.0F,
            static_cast<float>((c >> 16U) & 0xFFU) / 255.0F, 1.0F};
}

} // namespace kvld

namespace {

// The integer of a text; 0 for a text that is none.
std::int32_t TextToInt(std::string_view Text)
{
    std::int32_t value = 0;
    return kvld::TryStrToInt(Text, value) ? value : 0;
}

} // namespace

double TCaBase3DObjectRender::FloorOffset(std::string_view FloorNoText, std::int32_t FloorNumber, bool HasFloor,
                                          double Height)
{
    // The dash is located before 'B' becomes a minus sign, since that adds dashes of its own; the
    // replacement keeps the length, so the position still holds. "B2-B1" turns into "-2--1" and
    // its first two characters read as -2. For "3-6" on storey 5 with height 3000 the result is
    // 3000 * (5 - 3) = 6000.
    const std::size_t dash = FloorNoText.find('-');
    if (!HasFloor || dash == std::string_view::npos)
        return 0;
    std::string text(FloorNoText);
    std::replace(text.begin(), text.end(), 'B', '-');
    const std::int32_t first = TextToInt(std::string_view(text).substr(0, dash));
    return Height * (FloorNumber - first);
}

double TCaBase3DObjectRender::FloorOffset(std::string_view FloorNoText) const
{
    TCaBaseFloor* floor = BluePrint ? BluePrint->GetFloor() : nullptr;
    return FloorOffset(FloorNoText, FloorNumber, floor != nullptr, floor ? floor->GetHeight() : 0);
}

GPointF TCaBase3DObjectRender::OutlineCentre(const TArrayGPointF& Points)
{
    if (Points.size() < 2)
        return {0, 0};
    if (Points.size() == 2)
        return {(Points[0].X + Points[1].X) / 2, (Points[0].Y + Points[1].Y) / 2};
    // The starting extremes lie beyond any real coordinate, so the first point replaces them. For
    // (0, 0), (100, 0), (0, 300) the centre is (50, 150), not the average of the corners.
    double minX = 1.7e308, minY = 1.7e308, maxX = -1.7e308, maxY = -1.7e308;
    for (const GPointF& p : Points) {
        minX = std::min(minX, p.X);
        minY = std::min(minY, p.Y);
        maxX = std::max(maxX, p.X);
        maxY = std::max(maxY, p.Y);
    }
    return {(minX + maxX) / 2, (minY + maxY) / 2};
}

TArrayGPointF TCaBase3DObjectRender::LoopToPoints(const unCaMultiPolygon::TBoLoop& Loop)
{
    TArrayGPointF points;
    points.reserve(static_cast<std::size_t>(Loop.Count()));
    for (int i = 0; i < Loop.Count(); ++i)
        points.push_back({Loop[i].X, Loop[i].Y});
    return points;
}

kvld::TSceneNode* TCaBase3DObjectRender::CreateExtrusion(kvld::TSceneNode& Parent)
{
    return &Parent.AddChild(kvld::TSceneNodeKind::Mesh);
}

std::vector<kvld::TPoint3D> TCaBase3DObjectRender::CounterClockwiseContour(TArrayGPointF Ring, double X, double Y)
{
    // Ring is a copy, so reversing it leaves the caller's points in their order.
    if (!IsPolygonCounterClockwise(Ring.data(), static_cast<int>(Ring.size())))
        std::reverse(Ring.begin(), Ring.end());
    std::vector<kvld::TPoint3D> contour;
    contour.reserve(Ring.size());
    for (const GPointF& p : Ring)
        contour.push_back({p.X - X, p.Y - Y, 0});
    return contour;
}

ICaComponentParameterizeShape* TCaBase3DObjectRender::GetParamShapeIntf(TObject* Component)
{
    auto* component = dynamic_cast<TCaComponent*>(Component);
    return component ? component->GetParameterizeShapeIntf() : nullptr;
}

std::int32_t TCaBase3DObjectRender::GetObjectTag()
{
    if (!Component)
        return -1;
    // The own component's ID is used only when the flag is set and the pointer is there.
    const TCaComponent* tagged = UseOwnComponent && OwnComponent ? OwnComponent : Component;
    return static_cast<std::int32_t>(tagged->GetIDValue());
}

void TCaBase3DObjectRender::CalcElevations()
{
    double top = 0, bottom = 0;
    bool stale = false;
    Component->GetTopBottomElevation(top, bottom, stale);
    // One offset lifts both elevations, so the component keeps its height.
    const double offset = FloorOffset(Component->GetFloorNo());
    TopElevation = top + offset;
    BottomElevation = bottom + offset;
}

std::string TCaBase3DObjectRender::GetMaterialName()
{
    return Component->GetFloorName() + ";" + Component->GetCompCategory() + ";" + Component->GetCompSubClass() + ";" +
           Component->GetName();
}

void TCaBase3DObjectRender::ApplyMaterial(kvld::TSceneNode& Obj)
{
    Obj.MaterialName = GetMaterialName();
    Obj.Diffuse = kvld::ColourNumberToScene(Component->GetDigitizerColor());
    // Emission is written only for a selected shape; an unselected one relies on the black default
    // of a new node.
    const TCaDigitizerShape* drawn = Component->GetDrawnShape();
    if (drawn && drawn->GetSelected())
        Obj.Emission = kvld::kSelectedEmission;
}

void TCaBase3DObjectRender::Render(TObject* Component_, kvld::TSceneNode& Parent, std::string_view FloorNumberText,
                                   TCa3DObjectBoolOper* BoolOper_, TCaBluePrint* BluePrint_)
{
    FloorNumber = TextToInt(FloorNumberText);
    // Cleared first, so a call that stops early does not leave the previous component behind.
    Component = nullptr;
    ParamShape = nullptr;
    BoolOper = BoolOper_;
    ParamShape = GetParamShapeIntf(Component_);
    auto* component = dynamic_cast<TCaComponent*>(Component_);
    if (!component || !ParamShape)
        return;
    // Set before NeedsBooleanOperation, so that an override can look at the component.
    Component = component;
    BluePrint = BluePrint_;
    NeedsBoolean = NeedsBooleanOperation();
    kvld::TSceneNode* master = BoolOper ? BoolOper->GetMasterGroup() : nullptr;
    // Without a master group nothing is drawn, and no node is created.
    if (NeedsBoolean && !master)
        return;
    kvld::TSceneNode* obj = CreateSceneObject(NeedsBoolean ? *master : Parent);
    if (obj)
        BuildObject(Parent, *obj);
}

void TCaBase3DObjectRender::BuildObject(kvld::TSceneNode& Parent, kvld::TSceneNode& Obj)
{
    // Elevations come first because the position and shape steps may read them.
    CalcElevations();
    Obj.Tag = GetObjectTag();
    SetPosition(Obj.Position);
    SetDirection(Obj.Direction);
    BuildShape(Obj);
    kvld::TSceneNode* placed = &Obj;
    if (NeedsBoolean) {
        BuildBooleanOperand(Parent, Obj);
        // Execute takes operand positions in model units, so it must run before the conversion at
        // the end. Its result is a new node, also still in model units, while Obj stays behind in
        // the hidden master group.
        placed = BoolOper->Execute(GetBooleanOperation());
        if (!placed)
            return;
        // The result node starts with tag -1, so it takes over the component's tag.
        placed->Tag = Obj.Tag;
    }
    ApplyMaterial(*placed);
    // Only plan coordinates are taken relative to the centre. X = 12500 with CentreX = 10000 gives
    // 25, and elevation 3000 gives 30.
    placed->Position = {ToScene(placed->Position.X - CentreX), ToScene(placed->Position.Y),
                        ToScene(placed->Position.Z - CentreY)};
}
