// What the fill-up point calculators ask of a placed wall: its fill-up points
// and the walls and pillars it meets, found through its intersecting shapes.
#include "BusiModel/Floors/unCaBaseFloor.h"
#include "BusiModel/Geometry/unCaBluePrintIntf.h"
#include "BusiModel/Geometry/unCaFillUpPoint.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "Platform/Core/kvldAsciiCase.h"

TCaFillUpPointList* TCaDigitizerShape::GetFillUpPoints() { return dynamic_cast<TCaFillUpPointList*>(FillUpPoints()); }

std::vector<TObject*> TCaDigitizerShape::CollectMeetingWalls()
{
    std::vector<TCaDigitizerShape*> walls;
    CollectConnectedWalls(walls);
    return {walls.begin(), walls.end()};
}

bool TCaDigitizerShape::FindSharedPillarReach(TObject* Other, double& Reach)
{
    double width = 0;
    if (!FindSharedPillar(dynamic_cast<TCaDigitizerShape*>(Other), width))
        return false;
    Reach = width / 2;
    return true;
}

bool TCaDigitizerShape::IsOnIntersectingPillar(double X, double Y)
{
    // The pillar's floor polygons, as the walls' ends are fitted before their
    // own outlines are built.
    for (TCaDigitizerShape* other : LiveIntersecting())
        if (kvld::SameText(other->GetCompCategory(), "柱") && other->FloorPolygonsContain(X, Y))
            return true;
    return false;
}

std::string TCaDigitizerShape::GetSheetFloorNo()
{
    ICaBluePrint* sheet = GetBluePrint();
    TCaBaseFloor* floor = sheet ? sheet->GetFloor() : nullptr;
    return floor ? floor->GetFloorNo() : std::string();
}

bool TCaDigitizerShape::GetPathEnds(GPointF& /*First*/, GPointF& /*Last*/) { return false; }

std::vector<GPointF> TCaDigitizerShape::GetOutlineAt(const GPointF& /*Point*/, double& Width)
{
    Width = 0;
    return {};
}
