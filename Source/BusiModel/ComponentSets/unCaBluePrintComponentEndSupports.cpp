// What a sheet component shows of itself when the ends of a neighbouring
// wall's or girder's bars look for their supports.
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"

#include "BusiModel/Floors/unCaBaseFloor.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/LineArea/unCaShapeLineArea.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"

std::string TCaBluePrintComponent::GetCandidateFloorNo()
{
    TCaBaseFloor* floor = GetFloor();
    return floor ? floor->GetFloorNo() : std::string();
}

// A component without a drawn shape contains no point.
bool TCaBluePrintComponent::CandidateContains(const GPointF& P)
{
    auto* shape = dynamic_cast<TCaDigitizerShape*>(GetAddedDigitizerShape());
    return shape && shape->ContainsPoint(P.X, P.Y);
}

// Gives the straight line from the first to the last mid point, whatever lies between them.
// Without both points it returns false and leaves Line and HalfWidth untouched.
bool TCaBluePrintComponent::GetCandidateMidLine(GLineSeg& Line, double& HalfWidth)
{
    auto* shape = dynamic_cast<TCaDigitizerShape*>(GetAddedDigitizerShape());
    TCaMultiPolygonList* polygons = shape ? shape->GetMultiPolygonList() : nullptr;
    const unCaMultiPolygon::TPoint2D* first = polygons ? polygons->GetFirstMidPoint() : nullptr;
    const unCaMultiPolygon::TPoint2D* last = polygons ? polygons->GetLastMidPoint() : nullptr;
    if (!first || !last)
        return false;
    Line = {{first->X, first->Y}, {last->X, last->Y}};
    auto* band = dynamic_cast<TCaShapeLineArea*>(shape->GetShapeGraphic());
    // A band 240 wide gives 120. A graphic that is no line area gives 0, and the call still
    // succeeds.
    HalfWidth = band ? band->GetLineWidth() / 2 : 0;
    return true;
}
