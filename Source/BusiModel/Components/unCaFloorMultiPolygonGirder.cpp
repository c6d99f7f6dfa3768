// A beam's floor item as the girder break sees it: its spans rebuilt from the
// supports, the outline rebuilt span by span and the spans linked back to
// their supports.
#include "BusiModel/Components/unCaFloorMultiPolygonItem.h"
#include "BusiModel/Components/unCaPrjCompSpan.h"

void TCaFloorMultiPolygonItem::RebuildPolygonsFromSpans() { RebuildSpanPolygons(); }

void TCaFloorMultiPolygonItem::LinkSpansToSupports() { UpdateSupportLinks(); }

bool TCaFloorMultiPolygonItem::HasOffsetSpan() { return HasSpanOffset(); }

int TCaFloorMultiPolygonItem::GetSpanCount() { return FSpanList->GetCount(); }

kvld::IGirderSpan* TCaFloorMultiPolygonItem::GetSpan(int Index) { return FSpanList->GetSpan(Index); }
