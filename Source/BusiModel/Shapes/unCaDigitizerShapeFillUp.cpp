// What the fill-up point calculators ask of a placed wall or beam: its
// fill-up points, the walls and pillars it meets, found through its
// intersecting shapes, and its path and outline.
#include "BusiModel/Floors/unCaBaseFloor.h"
#include "BusiModel/Geometry/unCaBluePrintIntf.h"
#include "BusiModel/Geometry/unCaFillUpPoint.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaShapeLineAreaIntf.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaShapeComponentIntf.h"
#include "BusiModel/Shapes/unCaShapeGraphic.h"
#include "Platform/Core/kvldAsciiCase.h"

TCaFillUpPointList* TCaDigitizerShape::GetFillUpPoints() { return dynamic_cast<TCaFillUpPointList*>(FillUpPoints()); }

std::vector<TObject*> TCaDigitizerShape::CollectMeetingWalls()
{
    std::vector<TCaDigitizerShape*> walls;
    CollectConnectedWalls(walls);
    return {walls.begin(), walls.end()};
}

std::vector<TObject*> TCaDigitizerShape::CollectMeetingBeams()
{
    std::vector<TCaDigitizerShape*> beams;
    CollectIntersectingBeams(beams);
    return {beams.begin(), beams.end()};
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

bool TCaDigitizerShape::GetPathEnds(GPointF& First, GPointF& Last)
{
    auto* band = AsIntf<ICaShapeLineArea>(GetShapeGraphic());
    TArrayGPointF path;
    if (band)
        band->GetCentreLine(path);
    if (path.size() < 2)
        return false;
    First = path.front();
    Last = path.back();
    return true;
}

std::vector<GPointF> TCaDigitizerShape::GetOutlineAt(const GPointF& Point, double& Width)
{
    Width = GetLineWidth();
    auto* band = AsIntf<ICaShapeLineArea>(GetShapeGraphic());
    if (!band)
        return {};
    ICaComponentDrawing* component = GetComponentDrawing();
    if (!component || !component->GetSpansHaveOwnOutlines())
        return GetOutlinePolygon();
    TObject* span = band->FindSpanAt(Point);
    TArrayGPointF outline;
    band->GetSpanOutline(span, outline);
    // A span's band starts with its two corners across the start: their
    // distance is the span's own width.
    if (span && outline.size() >= 2)
        Width = GetPointDistance(outline[0], outline[1]);
    return outline;
}
