#pragma once
// What the renders that draw a component piece by piece (span by span, plan
// polygon by plan polygon, with its openings) read of the drawn plan.
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <string_view>

class TCa3DObjectBoolOper;
class TCaBase3DObjectRender;
class TCaBluePrint;
class TCaComponent;
class TCaDigitizerShape;
class TCaFloorMultiPolygonList;
class TCaMultiPolygon;
class TCaMultiPolygonList;
class TObject;

namespace kvld {

// Stores the storey, sheet and boolean operation in Render and answers the
// floor polygons of the component's drawn shape; nullptr for an object that
// is no component or has no drawn shape. Drawn receives the component.
TCaFloorMultiPolygonList* BeginPieceRender(TCaBase3DObjectRender& Render, TObject* Component,
                                           std::string_view FloorNumberText, TCa3DObjectBoolOper* BoolOper,
                                           TCaBluePrint* BluePrint, TCaComponent*& Drawn);

// The centre of the box around the polygons; false when there are none.
bool PolygonsCentre(const TCaMultiPolygonList* Polygons, GPointF& Centre);

// The centre of the box around a shape's polygons of the current floor; false
// when it has none.
bool CurrentBoxCentre(TCaDigitizerShape& Shape, GPointF& Centre);

TArrayGPointF OuterPoints(const TCaMultiPolygon& Polygon);

// A named value of the component's section (a parameter or result); 0
// without a section or without the name.
double SectionNumber(const TCaComponent& Component, std::string_view Name);

} // namespace kvld
