// The spans and supports of a floor item: the span list rebuilt from the centre
// line's ends and the supports, the links between spans and supports, and the
// floor's outline built span by span.
#include "BusiModel/Components/unCaComponentIntf.h"
#include "BusiModel/Components/unCaPrjCompSpan.h"
#include "BusiModel/Components/unCaSpanParameterizeShapeList.h"
#include "BusiModel/Components/unCaUpHoldSeat.h"
#include "BusiModel/Geometry/unCa2DBoolOperManage.h"
#include "BusiModel/Geometry/unCaBaseShapeIntf.h"
#include "BusiModel/Geometry/unCaDigitizerPoint.h"
#include "BusiModel/Components/unCaFloorMultiPolygonItem.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Geometry/unCaShapeLineAreaIntf.h"
#include "BusiModel/ParamShapes/unCaSpanPoint.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Core/kvldStableSort.h"

#include <cmath>
#include <memory>
#include <vector>

using unCaMultiPolygon::TBoLoop;
using unCaMultiPolygon::TPoint2D;

namespace {

// A support of this end type may stay in the list but bounds no span: RebuildSpans takes no point
// from it, and keeps the centre-line end when the support found there is of this type.
constexpr std::uint8_t kKindDeleted = 3;
// A centre-line end counts as supported by a support this near.
constexpr double kEndSupportReach = 400;
// Tested on each axis. RebuildSpans makes no new span between neighbouring points this close,
// which avoids spans of almost no length.
constexpr double kSamePoint = 0.1;
// Far tighter than kEndSupportReach, because span ends are themselves taken from support points
// and need only be matched back to them.
constexpr double kSupportReach = 10;

// Segment index ascending (points not located first), then X ascending and Y
// descending.
int CompareSpanPoints(const std::unique_ptr<TCaSpanPoint>& A, const std::unique_ptr<TCaSpanPoint>& B)
{
    // On a straight shape LocateSpanPoint is not run, so the points share their initial index and
    // X and Y alone decide the order.
    if (A->GetEdgeIndex() != B->GetEdgeIndex())
        return A->GetEdgeIndex() < B->GetEdgeIndex() ? -1 : 1;
    return ComparePointsXAscYDesc(A->GetX(), A->GetY(), B->GetX(), B->GetY());
}

void FillLoop(TBoLoop& Loop, const TArrayGPointF& Points)
{
    for (const GPointF& p : Points)
        Loop.AddPoint(p.X, p.Y);
}

// RebuildSpanPolygons may unite the outlines of neighbouring spans only when both pass this test.
bool IsSpanPlain(TCaPrjCompSpan* Span) { return !Span->IsOffset() && !Span->IsSectionChanged(); }

} // namespace

TCaUpHoldSeat* TCaFloorMultiPolygonItem::GetSupportAt(TCaSpanPoint* Point)
{
    return Point ? FUpHoldList->FindAtPoint(Point->GetX(), Point->GetY(), kSupportReach) : nullptr;
}

bool TCaFloorMultiPolygonItem::IsSupportAtEnd(TCaUpHoldSeat* Support)
{
    // A support between two spans ends one and starts the next, so a support used once stands at
    // an outer end.
    return FSpanList->IsSupportUsedOnce(Support);
}

void TCaFloorMultiPolygonItem::GetSpanIndexesOfSupport(TObject* Support, int& First, int& Second)
{
    First = Second = -1;
    auto* seat = dynamic_cast<TCaUpHoldSeat*>(Support);
    if (!seat)
        return;
    // A support between spans 1 and 2 gives First 1 and Second 2; one used only by span 0 gives 0
    // and -1. The search stops at the second hit.
    for (int i = 0; i < FSpanList->GetCount() && Second < 0; ++i) {
        TCaPrjCompSpan* span = FSpanList->GetSpan(i);
        if (span->GetStartUpHoldSeat() != seat && span->GetEndUpHoldSeat() != seat)
            continue;
        (First < 0 ? First : Second) = i;
    }
}

// For a shared support the span with the lower index is returned. A null Support would match a
// span that lacks one, so check it before the call, as FindJoint does.
TCaPrjCompSpan* TCaFloorMultiPolygonItem::FindSpanOfSupport(TCaUpHoldSeat* Support)
{
    for (int i = 0; i < FSpanList->GetCount(); ++i) {
        TCaPrjCompSpan* span = FSpanList->GetSpan(i);
        if (span->GetEndUpHoldSeat() == Support || span->GetStartUpHoldSeat() == Support)
            return span;
    }
    return nullptr;
}

void TCaFloorMultiPolygonItem::AddSpan(TCaPrjCompSpan* Span)
{
    // Links are stored as ID paths and found by position, so the span's end points must be set
    // before it is added.
    if (TCaUpHoldSeat* start = GetSupportAt(Span->GetStartPoint()))
        Span->SetStartUpHoldSeatIdpath(start->GetIDPath());
    if (TCaUpHoldSeat* end = GetSupportAt(Span->GetEndPoint()))
        Span->SetEndUpHoldSeatIdpath(end->GetIDPath());
    // The list takes the span over: RebuildSpans hands in a released pointer.
    Span->SetOwner(FSpanList.get());
    FSpanList->Add(Span);
}

TCaUpHoldSeat* TCaFloorMultiPolygonItem::FindSupportInPolygon(TCaMultiPolygon* Polygon, TCaUpHoldSeatList* Supports)
{
    if (!Polygon || !Supports)
        return nullptr;
    for (int i = 0; i < Supports->GetCount(); ++i) {
        TCaUpHoldSeat* seat = Supports->GetSeat(i);
        if (Polygon->GetOuterLoop().ContainsPoint(seat->GetPoint()->GetX(), seat->GetPoint()->GetY()))
            return seat;
    }
    return nullptr;
}

bool TCaFloorMultiPolygonItem::MoveSupportsAndSpans(double DX, double DY)
{
    // Supports and spans move by the same amount, since GetSupportAt matches them by position. The
    // item's polygons are not moved here.
    FUpHoldList->MoveBy(DX, DY);
    FSpanList->MoveBy(DX, DY);
    return true;
}

TCaPrjCompSpan* TCaFloorMultiPolygonItem::FindSpanByPolygonID(std::string_view ID)
{
    for (int i = 0; i < FSpanList->GetCount(); ++i)
        if (FSpanList->GetSpan(i)->HasPolygonID(ID))
            return FSpanList->GetSpan(i);
    return nullptr;
}

bool TCaFloorMultiPolygonItem::FindJoint(TCaFloorMultiPolygonItem* Other, std::int32_t& PolygonID, double& Value,
                                         int& SpanID)
{
    if (!Other)
        return false;
    // This item's polygons are tested against the supports of Other. The first polygon that yields
    // both a support and a span wins, and the output arguments are written only then.
    for (int i = 0; i < FMPList->GetCount(); ++i) {
        TCaMultiPolygon* polygon = FMPList->GetPolygon(i);
        TCaUpHoldSeat* seat = FindSupportInPolygon(polygon, Other->FUpHoldList.get());
        TCaPrjCompSpan* span = seat ? Other->FindSpanOfSupport(seat) : nullptr;
        if (!span)
            continue;
        Value = Other->GetSpanComponentValue(span);
        PolygonID = GetSubComponentPolygonID(polygon->GetCompID());
        // A beam drawn without span components keeps its spans in its own
        // list only: the span under the support, and the other beam's own
        // width, else the hanging bars of a crossing found no span label.
        if (PolygonID < 0)
            PolygonID = SpanIndexAt(*seat);
        if (Value <= 0)
            Value = Other->GetSubComponentLineWidth(span->GetCompID());
        SpanID = static_cast<int>(span->GetIDValue());
        return true;
    }
    return false;
}

// Returns the first span in list order whose ends enclose the support's point, or -1 when there is
// none or the support has no point.
std::int32_t TCaFloorMultiPolygonItem::SpanIndexAt(const TCaUpHoldSeat& Seat)
{
    const TCaDigitizerPoint* point = Seat.GetPoint();
    for (int i = 0; point && i < FSpanList->GetCount(); ++i)
        if (const TCaPrjCompSpan* span = FSpanList->GetSpan(i); span && span->IsPointBetweenEnds(point->GetX(), point->GetY()))
            return i;
    return -1;
}

// ---- Span outlines -----------------------------------------------------------------

void TCaFloorMultiPolygonItem::AddSpanPolygon(std::unique_ptr<TCaMultiPolygon> Polygon)
{
    // Taken before the polygon is added, so the first polygon gets ID 0 and the ID equals its
    // index at that moment.
    Polygon->SetID(FMPList->GetCount());
    // The list may keep a copy (a polygon from another heap than its own).
    TCaMultiPolygon* polygon = FMPList->GetPolygon(FMPList->Add(std::move(Polygon)));
    ICaDigitizerShape* shape = GetShape();
    auto* graphic = shape ? AsIntf<ICaShapeLineArea>(shape->GetShapeGraphic()) : nullptr;
    // Without a graphic the polygon stays in the list with just its outer loop filled.
    if (!graphic)
        return;
    TArrayGPointF centre;
    TArrayGPointF side1;
    TArrayGPointF side2;
    // Each polygon receives the centre line and side lines of the whole shape, not of its span.
    // RebuildSpans relies on this when it reads both beam ends from the first polygon.
    graphic->GetCentreLine(centre);
    graphic->GetSideLines(side1, side2);
    FillLoop(polygon->GetMidLoop(), centre);
    FillLoop(polygon->GetSideLoop1(), side1);
    FillLoop(polygon->GetSideLoop2(), side2);
}

void TCaFloorMultiPolygonItem::RebuildSpanPolygons()
{
    ICaDigitizerShape* shape = GetShape();
    auto* graphic = shape ? AsIntf<ICaShapeLineArea>(shape->GetShapeGraphic()) : nullptr;
    // Leaving before the Clear keeps the existing polygons when there is no graphic to rebuild
    // them from.
    if (!graphic)
        return;
    FMPList->Clear();
    bool previousPlain = false;
    for (int i = 0; i < FSpanList->GetCount(); ++i) {
        TCaPrjCompSpan* span = FSpanList->GetSpan(i);
        auto polygon = kvld::NewBeside<TCaMultiPolygon>(FMPList.get());
        TArrayGPointF outline;
        graphic->GetSpanOutline(span, outline);
        FillLoop(polygon->GetOuterLoop(), outline);
        const bool plain = IsSpanPlain(span);
        TCaMultiPolygon* last = FMPList->GetCount() > 0 ? FMPList->GetPolygon(FMPList->GetCount() - 1) : nullptr;
        bool united = false;
        // Spans that are plain, plain, offset, plain give three polygons if the first two unite. A
        // polygon's index is therefore not its span's index.
        if (i > 0 && previousPlain && plain && last) {
            // Runs of plain spans make one outline.
            TCa2DBoolOperManage& booleans = Get2DBoolOperManage();
            booleans.Execute(TCa2DBoolOperManage::opUnion, polygon.get(), last);
            // More than one piece means the outlines do not join, so the new polygon is then added
            // on its own.
            if (booleans.GetResult()->GetCount() == 1) {
                last->AssignLoops(booleans.GetResult()->GetPolygon(0));
                united = true;
            }
        }
        if (!united)
            AddSpanPolygon(std::move(polygon));
        // Set even when no union came about, so the next plain span is still tried against the
        // last polygon.
        previousPlain = plain;
    }
    // Copied only once all outlines are finished. RebuildSpans takes the centre line's ends from
    // this copy.
    FInMPList->Assign(FMPList.get());
}

// ---- Spans from the centre line and the supports ---------------------------------

bool TCaFloorMultiPolygonItem::UpdateSupportLinks()
{
    ICaFloorMultiPolygonList* list = OwnerList();
    TPoint2D* first = list ? list->GetFirstMidPoint() : nullptr;
    TPoint2D* last = list ? list->GetLastMidPoint() : nullptr;
    // Items with span shapes keep their links and lengths as they are.
    if (HasSpanShapes())
        return true;
    const int count = FSpanList->GetCount();
    for (int j = 0; j < count; ++j) {
        TCaPrjCompSpan* span = FSpanList->GetSpan(j);
        TCaSpanPoint* start = span->GetStartPoint();
        TCaSpanPoint* end = span->GetEndPoint();
        // An end with no support in reach keeps the link it had.
        if (TCaUpHoldSeat* seat = GetSupportAt(start)) {
            span->SetStartUpHoldSeatIdpath(seat->GetIDPath());
            if (j == 0)
                seat->SetRightLength(first && span->IsPointBetweenEnds(first->X, first->Y)
                                         ? GetDistanceXY(start->GetX(), start->GetY(), first->X, first->Y)
                                         : 0.0);
        }
        if (TCaUpHoldSeat* seat = GetSupportAt(end)) {
            span->SetEndUpHoldSeatIdpath(seat->GetIDPath());
            // The mirror case at the other end. With a single span both cases apply to that same
            // span.
            if (j == count - 1)
                seat->SetLeftLength(last && span->IsPointBetweenEnds(last->X, last->Y)
                                        ? GetDistanceXY(end->GetX(), end->GetY(), last->X, last->Y)
                                        : 0.0);
        }
    }
    return true;
}

bool TCaFloorMultiPolygonItem::LocateSpanPoint(TCaPointList* Line, TCaSpanPoint* Point)
{
    if (!Line || !Point || Line->GetCount() < 2)
        return false;
    const GPointF p = Point->GetGPointF();
    // The first matching segment wins. On the line (0,0), (100,0), (100,50), the corner (100,0)
    // gets index 0 and (100,20) gets index 1. A point on no segment keeps its old index and
    // direction.
    for (int k = 0; k + 1 < Line->GetCount(); ++k) {
        const GPointF a = Line->GetPoint(k)->GetGPointF();
        const GPointF b = Line->GetPoint(k + 1)->GetGPointF();
        if (!IsPointOnSegment(GLineSeg{a, b}, p, 1e-6, 1e-6))
            continue;
        Point->SetEdgeIndex(k);
        Point->SetDirection(static_cast<std::uint8_t>(GetSegmentDirection(a.X, a.Y, b.X, b.Y)));
        return true;
    }
    return false;
}

bool TCaFloorMultiPolygonItem::RebuildSpans()
{
    ICaDigitizerShape* shape = GetShape();
    if (!shape)
        return true;
    auto line = kvld::MakeObject<TCaPointList>();
    shape->GetExpandedPoints(line.get());
    const bool arc = shape->HasArc();

    std::vector<std::unique_ptr<TCaSpanPoint>> points;
    const auto addPoint = [&points](double X, double Y) {
        auto point = kvld::MakeObject<TCaSpanPoint>();
        point->SetXY(X, Y);
        points.push_back(std::move(point));
    };
    // The centre line's ends bound the beam unless a support stands there.
    if (TCaMultiPolygon* first = FInMPList->GetCount() > 0 ? FInMPList->GetPolygon(0) : nullptr) {
        TBoLoop& mid = first->GetMidLoop();
        if (mid.Count() > 0)
            for (const TPoint2D* end : {&mid[0], &mid[mid.Count() - 1]}) {
                // A support 250 from the end replaces it as the outer point, while with the
                // nearest one 500 away the end itself is added too.
                TCaUpHoldSeat* seat = FUpHoldList->FindAt(end->X, end->Y, kEndSupportReach);
                if (!seat || seat->GetEndType() == kKindDeleted)
                    addPoint(end->X, end->Y);
            }
    }
    for (int i = 0; i < FUpHoldList->GetCount(); ++i)
        if (TCaUpHoldSeat* seat = FUpHoldList->GetSeat(i); seat->GetEndType() != kKindDeleted)
            addPoint(seat->GetPoint()->GetX(), seat->GetPoint()->GetY());
    // Must come before the sort: on an arc the order along the line counts, and X alone could put
    // points out of sequence.
    if (arc)
        for (auto& point : points)
            LocateSpanPoint(line.get(), point.get());
    kvld::StableSortCompare(points.begin(), points.end(), CompareSpanPoints);

    auto* component = AsIntf<ICaBluePrintComponent>(shape->GetComponent());
    // Fixed before the loop, because AddSpan makes the list grow while the loop still asks which
    // spans already existed.
    const int before = FSpanList->GetCount();
    const int pointCount = static_cast<int>(points.size());
    for (int j = 0; j + 1 < pointCount; ++j) {
        TCaSpanPoint* p = points[static_cast<std::size_t>(j)].get();
        TCaSpanPoint* q = points[static_cast<std::size_t>(j) + 1].get();
        if (std::fabs(p->GetX() - q->GetX()) <= kSamePoint && std::fabs(p->GetY() - q->GetY()) <= kSamePoint)
            continue;
        // Existing spans are reused by index, so what is not rewritten below, such as their line
        // width, survives the rebuild.
        TCaPrjCompSpan* span = j < before ? FSpanList->GetSpan(j) : nullptr;
        std::unique_ptr<TCaPrjCompSpan> fresh;
        if (!span) {
            fresh = kvld::MakeObject<TCaPrjCompSpan>();
            // A new span takes the beam's width, centred on the line.
            fresh->SetLineWidth(component ? component->GetLineWidth() : 0.0);
            span = fresh.get();
        }
        span->GetStartPoint()->Assign(p);
        span->GetEndPoint()->Assign(q);
        // Needs both end points in place, so it follows the two assignments.
        span->UpdateLength();
        if (arc) {
            TCaSpanPoint* middle = span->GetArcPoint();
            // Two points on one segment take their midpoint. Otherwise a vertex between them is
            // used: segments 2 and 5 give 3.5, rounded up to vertex 4. Rounding down would fail
            // for segments 0 and 1, giving vertex 0, which does not lie between the points.
            if (p->GetEdgeIndex() == q->GetEdgeIndex()) {
                middle->SetXY((p->GetX() + q->GetX()) / 2, (p->GetY() + q->GetY()) / 2);
            } else {
                const int index = static_cast<int>(
                    std::ceil((p->GetEdgeIndex() + q->GetEdgeIndex()) / 2.0));
                if (TCaPoint* linePoint = line->GetPoint(index))
                    middle->SetXY(linePoint->GetX(), linePoint->GetY());
            }
            middle->SetDPP(5);
        }
        span->SetIsArc(arc ? 1 : 0);
        // Only new spans are added and linked here; UpdateSupportLinks renews the links of reused
        // ones.
        if (fresh)
            AddSpan(fresh.release());
    }
    // Four points need at most three spans, so of five old ones indexes 4 and 3 go, from the back
    // so that lower indexes stay valid. The lower bound of 0 covers an empty point list.
    for (int i = before - 1; i >= std::max(pointCount - 1, 0); --i)
        FSpanList->Delete(i);
    // A girder keeps one section shape per span.
    if (auto* owner = dynamic_cast<ICaSpanShapeListOwner*>(shape->GetComponent()))
        owner->SetSpanShapeCount(FSpanList->GetCount(), true);
    return true;
}
