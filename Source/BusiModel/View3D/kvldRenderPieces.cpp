/*
 * Gathers what a piecewise render needs from a component: its floor polygons, box centres,
 * outlines and section values. Missing data comes back as nullptr, false or 0 rather than as an
 * exception.
 */
#include "BusiModel/View3D/kvldRenderPieces.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaFloorMultiPolygonList.h"
#include "BusiModel/Foundation/unCaScriptIntf.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/View3D/unCaBase3DObjectRender.h"
#include "Platform/Core/kvldNumText.h"

#include <limits>

namespace kvld {

TCaFloorMultiPolygonList* BeginPieceRender(TCaBase3DObjectRender& Render, TObject* Component,
                                           std::string_view FloorNumberText, TCa3DObjectBoolOper* BoolOper,
                                           TCaBluePrint* BluePrint, TCaComponent*& Drawn)
{
    // Set before any return, so a caller given nullptr can tell a component without a drawn shape
    // from an object that is no component. In the latter case Render stays untouched.
    Drawn = dynamic_cast<TCaComponent*>(Component);
    if (!Drawn)
        return nullptr;
    // Zeroed first, so that text which is no number can't leave the storey of an earlier component
    // behind.
    Render.FloorNumber = 0;
    TryStrToInt(FloorNumberText, Render.FloorNumber);
    Render.BluePrint = BluePrint;
    Render.BoolOper = BoolOper;
    TCaDigitizerShape* shape = Drawn->GetDrawnShape();
    return shape ? shape->GetFloorMultiPolygonList() : nullptr;
}

bool PolygonsCentre(const TCaMultiPolygonList* Polygons, GPointF& Centre)
{
    if (!Polygons || Polygons->GetCount() == 0)
        return false;
    // The box starts inside out, so the first polygon sets all four bounds. Polygons spanning x
    // 0..4 and 10..12 give the centre 6, the middle of the whole box and not the mean of their
    // centres.
    double minX = std::numeric_limits<double>::max(), minY = minX;
    double maxX = std::numeric_limits<double>::lowest(), maxY = maxX;
    // The bounds widen the box they are given.
    for (int i = 0; i < Polygons->GetCount(); ++i)
        Polygons->GetPolygon(i)->GetBounds(minX, minY, maxX, maxY);
    Centre = {(minX + maxX) / 2, (minY + maxY) / 2};
    return true;
}

bool CurrentBoxCentre(TCaDigitizerShape& Shape, GPointF& Centre)
{
    TCaFloorMultiPolygonList* floors = Shape.GetFloorMultiPolygonList();
    return PolygonsCentre(floors ? floors->GetCurrentPolygons() : nullptr, Centre);
}

TArrayGPointF OuterPoints(const TCaMultiPolygon& Polygon)
{
    return TCaBase3DObjectRender::LoopToPoints(Polygon.GetOuterLoop());
}

double SectionNumber(const TCaComponent& Component, std::string_view Name)
{
    auto* script = dynamic_cast<ICaScript*>(Component.GetParameterizeShape());
    double value = 0;
    // Read but not passed on; the caller has to know the unit of the value it names.
    std::string unit;
    return script && script->GetVarValue(Name, value, unit) ? value : 0;
}

} // namespace kvld
