/*
 * Draws a cushion as a slab without holes, using the slab code with another outline, other
 * elevations and another colour. Render copies the drawn shape's outline into FOutline and points
 * Polygon at it, after which the inherited building steps work as they do for a slab.
 */
#include "BusiModel/View3D/unCaCushion3DRender.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/LineArea/unCaShapeArea.h"
#include "BusiModel/LineArea/unCaShapeLineArea.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "Platform/Core/kvldNumText.h"

TCaCushion::TCaCushion()
{
    Category = "基础工程";
    SubClass = "垫层";
}

void TCaCushion::Render(TObject* Component_, kvld::TSceneNode& Parent, std::string_view FloorNumberText,
                        TCa3DObjectBoolOper* BoolOper_, TCaBluePrint* BluePrint_)
{
    Component = dynamic_cast<TCaComponent*>(Component_);
    FloorNumber = 0;
    kvld::TryStrToInt(FloorNumberText, FloorNumber);
    BluePrint = BluePrint_;
    BoolOper = BoolOper_;
    TCaDigitizerShape* drawn = Component ? Component->GetDrawnShape() : nullptr;
    if (!drawn)
        return;
    TArrayGPointF outline;
    TCaShapeGraphic* graphic = drawn->GetShapeGraphic();
    // Area and line-area graphics can supply an outline; with another kind nothing is drawn.
    if (auto* area = dynamic_cast<TCaShapeArea*>(graphic))
        outline = area->GetOutlinePoints(false);
    else if (auto* lineArea = dynamic_cast<TCaShapeLineArea*>(graphic))
        outline = lineArea->GetOutlinePoints();
    else
        return;
    // Kept in a member because Polygon points at it while the object is built.
    FOutline.GetOuterLoop().SetPoints(outline.data(), static_cast<int>(outline.size()));
    Polygon = &FOutline;
    NeedsBoolean = false;
    if (kvld::TSceneNode* obj = CreateSceneObject(Parent))
        BuildObject(Parent, *obj);
}

void TCaCushion::CalcElevations()
{
    // Must run first, since it supplies the component's bottom. With a bottom of -1500 and a
    // thickness of 100 the cushion runs from -1500 to -1600.
    TCaConcretBoard::CalcElevations();
    // The cushion lies under the component.
    TopElevation = BottomElevation;
    BottomElevation = TopElevation - Component->GetCushionThickness();
}

void TCaCushion::ApplyMaterial(kvld::TSceneNode& Obj)
{
    TCaConcretBoard::ApplyMaterial(Obj);
    // Set after the inherited material, which would otherwise decide the colour.
    Obj.Diffuse = kvld::kCushionColour;
}
