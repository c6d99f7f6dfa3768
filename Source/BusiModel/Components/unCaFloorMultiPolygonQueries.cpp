// The span questions a plan shape asks of its floors as a whole: the largest
// span list, offset spans, whether the floors agree, and the segment marking of
// the current floor.
#include "BusiModel/Components/unCaFloorMultiPolygonItem.h"
#include "BusiModel/Components/unCaFloorMultiPolygonList.h"
#include "BusiModel/Components/unCaPrjCompSpan.h"
#include "BusiModel/Components/unCaUpHoldSeat.h"
#include "BusiModel/Geometry/unCaDigitizerPoint.h"
#include "BusiModel/ParamShapes/unCaSpanPoint.h"

#include <cmath>
#include <string>

namespace {

// Inclusive and applied to lengths and to each coordinate on its own, so two points up to about
// 0.0014 apart can still agree.
constexpr double kSameSpan = 0.001;

bool Near(double A, double B) { return std::fabs(A - B) <= kSameSpan; }

bool SamePoint(const TCaPoint* A, const TCaPoint* B)
{
    // At least one pointer is null here, so the comparison is true only when both are missing.
    // SameSupport and SameSpan use the same rule.
    if (!A || !B)
        return A == B;
    return Near(A->GetX(), B->GetX()) && Near(A->GetY(), B->GetY());
}

// Position alone decides: supports of different kinds at the same point agree.
bool SameSupport(TCaUpHoldSeat* A, TCaUpHoldSeat* B)
{
    if (!A || !B)
        return A == B;
    return SamePoint(A->GetPoint(), B->GetPoint());
}

bool SameSpan(TCaPrjCompSpan* A, TCaPrjCompSpan* B)
{
    if (!A || !B)
        return A == B;
    // Direction counts: a span from (0,0) to (100,0) does not agree with one from (100,0) to
    // (0,0), though their lengths are equal.
    return Near(A->GetSpanLength(), B->GetSpanLength()) && SamePoint(A->GetStartPoint(), B->GetStartPoint()) &&
           SamePoint(A->GetEndPoint(), B->GetEndPoint()) &&
           SameSupport(A->GetStartUpHoldSeat(), B->GetStartUpHoldSeat()) &&
           SameSupport(A->GetEndUpHoldSeat(), B->GetEndUpHoldSeat());
}

bool SameSpans(TCaPrjCompSpanList* A, TCaPrjCompSpanList* B)
{
    // Checked first because the loop indexes B by A's count. Spans are paired by index, not
    // searched for.
    if (A->GetCount() != B->GetCount())
        return false;
    for (int i = 0; i < A->GetCount(); ++i)
        if (!SameSpan(A->GetSpan(i), B->GetSpan(i)))
            return false;
    return true;
}

} // namespace

TCaPrjCompSpanList* TCaFloorMultiPolygonList::GetLargestSpanList()
{
    // A strict comparison keeps the earliest list on a tie: counts of 3, 5 and 5 give the second
    // item's list. Without items the result is nullptr.
    TCaPrjCompSpanList* largest = nullptr;
    for (int i = 0; i < GetCount(); ++i)
        if (TCaPrjCompSpanList* spans = GetFloorItem(i)->GetSpanList();
            !largest || spans->GetCount() > largest->GetCount())
            largest = spans;
    return largest;
}

// A span is centred when its offset value is half its width. At width 300, an offset of 150.005 is
// still centred, while 160 counts as offset.
bool TCaFloorMultiPolygonList::HasOffsetSpans()
{
    for (int i = 0; i < GetCount(); ++i) {
        TCaPrjCompSpanList* spans = GetFloorItem(i)->GetSpanList();
        for (int s = 0; s < spans->GetCount(); ++s) {
            TCaPrjCompSpan* span = spans->GetSpan(s);
            // The stored width: reading the component's would re-centre the span.
            if (span && std::fabs(span->GetSpanOffSetValue() - span->TCaCompSpan::GetLineWidth() / 2) > 0.01)
                return true;
        }
    }
    return false;
}

bool TCaFloorMultiPolygonList::SpanListsAgreeOnAllFloors()
{
    // Every pair is compared, because agreement within a tolerance does not carry over: 0 agrees
    // with 0.0008 and that with 0.0016, but 0 does not agree with 0.0016. No items or a single one
    // give true.
    for (int i = 1; i < GetCount(); ++i)
        for (int j = 0; j < i; ++j)
            if (!SameSpans(GetFloorItem(i)->GetSpanList(), GetFloorItem(j)->GetSpanList()))
                return false;
    return true;
}

bool TCaFloorMultiPolygonList::GetFloorOffsetSpanLines(std::string_view Floor, TArrayGLineSeg& Lines)
{
    TCaFloorMultiPolygonItem* item = FindByFloor(Floor);
    // An unknown floor leaves Lines untouched. A known floor without spans still returns true, and
    // found lines are appended to what Lines already holds.
    if (!item)
        return false;
    TCaPrjCompSpanList* spans = item->GetSpanList();
    for (int i = 0; i < spans->GetCount(); ++i) {
        TCaPrjCompSpan* span = spans->GetSpan(i);
        // Seeded with the span's own ends, so that the offset call has a line to work from.
        GLineSeg line{{span->GetStartPoint()->GetX(), span->GetStartPoint()->GetY()},
                      {span->GetEndPoint()->GetX(), span->GetEndPoint()->GetY()}};
        span->GetOffsetSpanLine(line);
        Lines.push_back(line);
    }
    return true;
}

TObject* TCaFloorMultiPolygonList::FindCurrentSpanOfPolygon(std::int32_t PolygonID)
{
    TCaPrjCompSpanList* spans = GetCurrentSpans();
    // HasPolygonID takes text, so the number is converted once, before the loop.
    const std::string id = std::to_string(PolygonID);
    for (int i = 0; spans && i < spans->GetCount(); ++i)
        if (TCaPrjCompSpan* span = spans->GetSpan(i); span && span->HasPolygonID(id))
            return span;
    return nullptr;
}

bool TCaFloorMultiPolygonList::MarkCurrentPolygonsCrossedBy(const GPointF& P1, const GPointF& P2)
{
    TCaFloorMultiPolygonItem* item = GetCurrentItem();
    return item && item->MarkPolygonsCrossedBy(P1, P2);
}
