#include "BusiModel/Commands/CadRecognition/kvldSheetWalls.h"

#include "BusiModel/Commands/PlanView/kvldImageMediatorShapes.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "Platform/Core/kvldAsciiCase.h"

kvld::windoor::TSheetWalls::TSheetWalls(TCaBluePrint& Sheet) : FSheet(&Sheet)
{
    std::vector<GLineSeg> segments;
    for (TCaDigitizerShape* shape : kvld::PlacedShapesOf(Sheet)) {
        TCaBluePrintComponent* component = kvld::ComponentOf(shape);
        TCaPointList* points = shape->GetPointList();
        if (!component || !kvld::SameText(component->GetCompCategory(), "墙") || !points || points->GetCount() < 2)
            continue;
        FWalls.push_back({shape, {points->GetPoint(0)->GetGPointF(), points->GetPoint(1)->GetGPointF()}});
        segments.push_back(FWalls.back().First);
    }
    FIndex = TReachIndex::OfSegments(segments);
}

TCaDigitizerShape* kvld::windoor::TSheetWalls::Nearest(const GPointF& Point, double Reach, GPointF& Foot) const
{
    // A segment within Reach of the point has its box within Reach of it
    // too; the index is asked a little farther against rounding, and its
    // answer comes in the sheet's order.
    double best = Reach;
    TCaDigitizerShape* found = nullptr;
    for (const int i : FIndex.Within(Point, Reach + 1)) {
        const TWall& wall = FWalls[static_cast<std::size_t>(i)];
        GPointF foot;
        const double distance = GetPointSegmentDistance(Point, wall.First, foot);
        if (distance <= best) {
            best = distance;
            found = wall.Shape;
            Foot = foot;
        }
    }
    return found;
}
