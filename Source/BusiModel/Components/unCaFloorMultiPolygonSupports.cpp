// The span and support queries the beams ask of their per-floor polygons: one
// floor's item by its number, or the current floor's item.
#include "BusiModel/Components/unCaFloorMultiPolygonItem.h"
#include "BusiModel/Components/unCaFloorMultiPolygonList.h"
#include "BusiModel/Components/unCaPrjCompSpan.h"
#include "BusiModel/Components/unCaUpHoldSeat.h"
#include "BusiModel/Geometry/unCaDigitizerPoint.h"

#include <cmath>

namespace {

// How much farther than the tolerance a hit support may lie.
constexpr double kHitMargin = 0.01;

} // namespace

// The GetFloorSpan queries pass the floor text and the span index on unchanged, so what happens
// for an unknown floor or an index out of range is settled in the functions they call.
bool TCaFloorMultiPolygonList::GetFloorSpanEndSupportFlag(std::string_view Floor, int Index)
{
    return IsEndSupportAtGirderEnd(Floor, Index);
}

TObject* TCaFloorMultiPolygonList::GetFloorSpanStartComponent(std::string_view Floor, int Index)
{
    return GetStartSupportComponent(Floor, Index);
}

TObject* TCaFloorMultiPolygonList::GetFloorSpanEndComponent(std::string_view Floor, int Index)
{
    return GetEndSupportComponent(Floor, Index);
}

double TCaFloorMultiPolygonList::GetFloorSpanNetLength(std::string_view Floor, int Index)
{
    return GetNetLength(Floor, Index);
}

int TCaFloorMultiPolygonList::GetFloorSpanSupportKind(std::string_view Floor, int Index)
{
    return GetSupportKind(Floor, Index);
}

// Without spans for a current floor the answer is 0, so a caller can loop up to it without asking
// first whether there is a floor.
int TCaFloorMultiPolygonList::GetCurrentSpanCount()
{
    TCaPrjCompSpanList* spans = GetCurrentSpans();
    return spans ? spans->GetCount() : 0;
}

int TCaFloorMultiPolygonList::CountCurrentActiveSupports()
{
    TCaFloorMultiPolygonItem* item = GetCurrentItem();
    if (!item)
        return 0;
    TCaUpHoldSeatList* supports = item->GetUpHoldList();
    int count = 0;
    // Empty places in the list and seats whose IsSupport is false are left out, so the result can
    // be smaller than the list's own count.
    for (int i = 0; i < supports->GetCount(); ++i)
        if (TCaUpHoldSeat* seat = supports->GetSeat(i); seat && seat->IsSupport())
            ++count;
    return count;
}

// The first seat in list order within reach wins, even if a later one lies nearer. Select marks
// that seat only and leaves earlier selections standing; without Select this is a pure test.
bool TCaFloorMultiPolygonList::HitCurrentSupport(bool Select, double Tolerance, double X, double Y)
{
    TCaFloorMultiPolygonItem* item = GetCurrentItem();
    if (!item)
        return false;
    TCaUpHoldSeatList* supports = item->GetUpHoldList();
    for (int i = 0; i < supports->GetCount(); ++i) {
        TCaUpHoldSeat* seat = supports->GetSeat(i);
        if (!seat)
            continue;
        const TCaDigitizerPoint* p = seat->GetPoint();
        // The distance is a straight line from the seat's point, limit included: with Tolerance 5
        // the limit is 5.01, so a seat 3 across and 4 up, at distance 5, is hit.
        if (std::hypot(p->GetX() - X, p->GetY() - Y) <= Tolerance + kHitMargin) {
            if (Select)
                seat->SetSelected(true);
            return true;
        }
    }
    return false;
}

// Runs over every floor, not just the current one, so that clearing a selection leaves no seat
// marked on another floor.
void TCaFloorMultiPolygonList::SelectAllSupports(bool Value)
{
    for (int i = 0; i < GetCount(); ++i) {
        TCaUpHoldSeatList* supports = GetFloorItem(i)->GetUpHoldList();
        for (int j = 0; j < supports->GetCount(); ++j)
            if (TCaUpHoldSeat* seat = supports->GetSeat(j))
                seat->SetSelected(Value);
    }
}

void TCaFloorMultiPolygonList::RemoveRedundantSupports()
{
    for (int i = 0; i < GetCount(); ++i)
        GetFloorItem(i)->GetUpHoldList()->RemoveRedundantSupports();
}

void TCaFloorMultiPolygonList::AssignSupportsFrom(ICaFloorMultiPolygonList* Source)
{
    TCaFloorMultiPolygonList* source = Source ? Source->GetFloorList() : nullptr;
    if (!source || source == this)
        return;
    // Floors are paired by position, not by floor number, and the shorter list sets the end: from
    // five floors to three, the first three are copied. Surplus floors on either side stay as they
    // are.
    for (int i = 0; i < GetCount() && i < source->GetCount(); ++i)
        GetFloorItem(i)->GetUpHoldList()->Assign(source->GetFloorItem(i)->GetUpHoldList());
}
