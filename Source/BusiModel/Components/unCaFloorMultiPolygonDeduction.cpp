// The per-floor polygons of a plan shape as the deduction calculators read
// them: each floor item is one floor of the shape.
#include "BusiModel/Components/unCaFloorMultiPolygonItem.h"
#include "BusiModel/Components/unCaFloorMultiPolygonList.h"

TCaMultiPolygonList* TCaFloorMultiPolygonItem::GetMPList() { return FMPList.get(); }

TCaMultiPolygonList* TCaFloorMultiPolygonItem::GetInMPList() { return FInMPList.get(); }

TCaMultiPolygonList* TCaFloorMultiPolygonItem::GetCutList() { return FExtraList.get(); }

int TCaFloorMultiPolygonList::GetDeductionFloorItemCount() { return GetCount(); }

kvld::IDeductionFloorItem* TCaFloorMultiPolygonList::GetDeductionFloorItem(int Index) { return GetFloorItem(Index); }
