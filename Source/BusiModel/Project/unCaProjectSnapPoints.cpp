// The snap points of the drawing view kept per floor by the floor list: the
// sheets fill them for their floor, the placed-shape lists read those of the
// current floor while the cursor moves.
#include "BusiModel/Project/unCaProject.h"

#include "BusiModel/Floors/unCaBaseFloor.h"
#include "BusiModel/Project/unCaFloorList.h"

TCaSnapPointList* TCaProject::GetCompSnapPointsOf(TObject* Floor) { return &GetFloorList()->GetSnapPoints(Floor); }

TCaSnapPointList* TCaProject::GetNetSnapPointsOf(TObject* Floor)
{
    return &GetFloorList()->GetSecondSnapPoints(Floor);
}

TCaSnapPointList* TCaProject::GetCompSnapPoints() { return GetCompSnapPointsOf(GetCurFloor()); }

TCaSnapPointList* TCaProject::GetNetSnapPoints() { return GetNetSnapPointsOf(GetCurFloor()); }
