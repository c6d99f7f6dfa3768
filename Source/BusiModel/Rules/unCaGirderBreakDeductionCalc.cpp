/*
 * Breaks beams by their neighbours and hands the remaining pieces to the beam's spans. For each
 * floor item BindComponent copies the uncut polygons, ClearResult and SetDeducted do the
 * bookkeeping of single cuts, and neighbours left uncut are collected in FContacts until
 * FinishFloorItem turns them into formwork records. SetDeducted measures against the uncut copy
 * and records supports, partial heights and scaffolding. AfterFloors repeats the calculation if
 * spans may have moved, then distributes pieces and component IDs. The working lists live from
 * BeforeFloors to the end of AfterFloors.
 */
#include "BusiModel/Rules/unCaGirderBreakDeductionCalc.h"

#include "BusiModel/Geometry/kvldLineCutPolygon.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Rules/UnCaElevationCalc.h"
#include "BusiModel/Rules/kvldBreakModelIntf.h"
#include "BusiModel/Rules/kvldDeductionModelIntf.h"
#include "BusiModel/Rules/kvldGirderModelIntf.h"
#include "BusiModel/Shapes/kvldGirderShapeIntf.h"
#include "BusiModel/Rules/kvldMediatorModelIntf.h"
#include "BusiModel/Rules/kvldRuleLineModelIntf.h"
#include "BusiModel/Rules/unCaDeductionCalcFactory.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

KVLD_DEFINE_CLASS(TCaGirderBreakDeductionCalc, TCaBreakDeductionCalc, &kvld::NewOnHeap<TCaGirderBreakDeductionCalc>, {})

namespace {

constexpr std::string_view kLineWidth = "线宽";

// Matches exactly, byte for byte, and answers false for an empty list.
bool IsOneOf(std::string_view Text, std::initializer_list<std::string_view> Texts)
{
    for (std::string_view text : Texts)
        if (Text == text)
            return true;
    return false;
}

GPointF MidPoint(const GPointF& A, const GPointF& B)
{
    return {(A.X + B.X) / 2, (A.Y + B.Y) / 2};
}

// Points on the boundary count as inside.
bool IsOutside(const TArrayGPointF& Outline, const GPointF& P)
{
    return PointInPolygon(Outline.data(), static_cast<int>(Outline.size()), P) == 2;
}

} // namespace

TCaGirderBreakDeductionCalc::TCaGirderBreakDeductionCalc() = default;
TCaGirderBreakDeductionCalc::~TCaGirderBreakDeductionCalc() = default;

// Takes shapes, not floor components, and answers false as soon as an interface or an end point is
// missing, which leaves the neighbour able to break the beam.
bool TCaGirderBreakDeductionCalc::IsBeamAlongWall(TObject* Shape, TObject* Neighbour)
{
    auto* beam = AsIntf<kvld::IDeductionPrjComponent>(PrjComponentOfShape(Shape));
    auto* other = AsIntf<kvld::IDeductionPrjComponent>(PrjComponentOfShape(Neighbour));
    auto* beamLine = AsIntf<kvld::IBreakShape>(Shape);
    auto* otherLine = AsIntf<kvld::IBreakShape>(Neighbour);
    if (!beam || !other || !beamLine || !otherLine)
        return false;
    if (!IsOneOf(other->GetCompSubClass(), {"砼墙", "连梁", "暗梁"}) || beam->GetCompCategory() != "梁"
        || beam->GetCompSubClass() == "圈梁")
        return false;
    GLineSeg line;
    GPointF first;
    GPointF last;
    if (!beamLine->GetFirstLastPoints(line.P0, line.P1) || !otherLine->GetFirstLastPoints(first, last))
        return false;
    // Each end of the neighbour is measured to its perpendicular foot on the beam's line. Ends 100
    // and 100.6 away differ by 0.6 and count as running along; ends 100 and 350 away do not.
    const double d1 = GetPointDistance(first, GetPerpendicularFoot(first, line));
    const double d2 = GetPointDistance(last, GetPerpendicularFoot(last, line));
    return std::abs(d1 - d2) <= 1;
}

// Expects components, as SetDeducted passes them, whereas IsBeamAlongWall expects shapes.
bool TCaGirderBreakDeductionCalc::IsGirderScaffoldDeducted(TObject* Beam, TObject* Neighbour)
{
    auto* beam = AsIntf<kvld::IMediatorComponent>(Beam);
    auto* other = AsIntf<kvld::IMediatorComponent>(Neighbour);
    return beam && other && IsOneOf(beam->GetCompSubClass(), {"框架梁", "非框架梁", "独立梁", "屋面框架梁"})
           && kvld::SameText(beam->GetParamText("计算脚手架"), "是")
           && IsOneOf(other->GetCompSubClass(), {"砼柱", "暗柱"});
}

void TCaGirderBreakDeductionCalc::SplitSupportAreas(const GLineSeg& CutLine, const TCaMultiPolygonList& Pieces,
                                                    const GPointF& P, const GPointF& First, const GPointF& Last,
                                                    double& Left, double& Right)
{
    Left = 0;
    Right = 0;
    // The test segment runs along the beam inside the span that P bounds:
    // after P when P is the beam's first point, before it otherwise.
    const bool forward = std::abs(P.X - First.X) < 0.1 && std::abs(P.Y - First.Y) < 0.1;
    // With First (0,0) and Last (6000,0), P at (0,0) gives the test segment (0,0) to (3000,0),
    // while P at (4000,0) gives (2000,0) to (4000,0). P itself is always one end.
    const GLineSeg test = forward ? GLineSeg{P, MidPoint(P, Last)} : GLineSeg{MidPoint(P, First), P};
    // After P the entered side is Right, before P it is Left, and an area not entered goes to the
    // opposite side. Each area added lands on exactly one side, so Left plus Right equals the sum
    // of the areas added.
    const auto add = [&](double Area, bool Entered) { (Entered == forward ? Right : Left) += Area; };
    for (int i = 0; i < Pieces.GetCount(); ++i) {
        const TCaMultiPolygon& piece = *Pieces.GetPolygon(i);
        TCaMultiPolygonList parts;
        // A piece the line divides is counted by its parts alone; the continue below keeps its
        // whole area from being added again.
        if (kvld::CutPolygonAlongLine(piece, CutLine, parts)) {
            for (int j = 0; j < parts.GetCount(); ++j) {
                const TCaMultiPolygon& part = *parts.GetPolygon(j);
                add(part.GetArea(), IsSegmentEnterPolygon(test, part.GetOuterLoop().GetPointArray(), 1e-6, 1e-6));
            }
            continue;
        }
        const double area = piece.GetArea();
        if (area <= 0)
            continue;
        const TArrayGPointF outline = piece.GetOuterLoop().GetPointArray();
        // An undivided piece must also leave one end of the test segment outside. A piece that
        // holds the entire segment therefore counts as not entered and goes to the other side.
        add(area, IsSegmentEnterPolygon(test, outline)
                      && (IsOutside(outline, test.P0) || IsOutside(outline, test.P1)));
    }
}

// The lists must exist before the first cut, because SetDeducted leaves out supports and records
// when either is missing.
void TCaGirderBreakDeductionCalc::BeforeFloors()
{
    TCaBreakDeductionCalc::BeforeFloors();
    FBoundPolygons = std::make_unique<TCaMultiPolygonList>();
    FCoveredParts = std::make_unique<TCaMultiPolygonList>();
    if (auto* girder = AsIntf<kvld::IGirderShape>(FShape))
        girder->PurgeSupports();
}

void TCaGirderBreakDeductionCalc::AfterFloors()
{
    // A recalculation must come before the spans are assigned, since it rebuilds the polygons that
    // AssignSpans numbers.
    if (SpansMayHaveMoved())
        RecalcBySpans();
    AssignSpans();
    // The pieces are numbered by span only now.
    for (int i = 0; FShapeIntf && i < FShapeIntf->GetFloorItemCount(); ++i)
        if (kvld::IDeductionFloorItem* item = FShapeIntf->GetFloorItem(i))
            RefreshPieceLines(item->GetMPList());
    // Released last: RecalcBySpans runs through SetDeducted again and still needs FCoveredParts.
    FBoundPolygons.reset();
    FCoveredParts.reset();
}

int TCaGirderBreakDeductionCalc::ProcessNeighbour(TObject* Neighbour, bool& Processed)
{
    // Remembered before the base runs, because WantsUnprocessed takes no argument and reads the
    // neighbour from here.
    FCurrentNeighbour = Neighbour;
    return TCaBreakDeductionCalc::ProcessNeighbour(Neighbour, Processed);
}

bool TCaGirderBreakDeductionCalc::WantsUnprocessed()
{
    // The formwork owner is looked up only for a neighbour bound to the beam.
    return IsBoundToNeighbour(FCurrentNeighbour) && TakesContactFormwork(FormworkOwnerOf(FNeighbourComponent));
}

void TCaGirderBreakDeductionCalc::HandleUnprocessed()
{
    // The overlap is stored with the contact, as FinishFloorItem runs after other neighbours may
    // have changed FOverlap. When nothing is kept, no contact is added.
    if (auto kept = KeepUncutNeighbour())
        FContacts.push_back({FOverlap, std::move(kept), FormworkOwnerOf(FNeighbourComponent)});
}

void TCaGirderBreakDeductionCalc::FinishFloorItem()
{
    // Only the faces along the beam count: where the slab meets the beam's
    // end (at a pillar) nothing of the beam is covered.
    const TCaMultiPolygonList* faces = FBoundPolygons ? FBoundPolygons.get() : FPolygons;
    // Contacts are handled one by one, because each has its own overlap and owner.
    for (const TContact& contact : FContacts) {
        TCaMultiPolygonList loops;
        AddLoopsApart(*contact.FPolygons, loops);
        AddContactFormworkRecords(contact.FOwner, loops, contact.FOverlap, "定额模板", faces);
    }
    FContacts.clear();
}

// Answers false when the interfaces needed to tell are missing, so AfterFloors then goes straight
// to assigning spans.
bool TCaGirderBreakDeductionCalc::SpansMayHaveMoved()
{
    auto* prj = AsIntf<kvld::IGirderPrjComponent>(FPrjComponent);
    if (!prj || !FShapeIntf)
        return false;
    // The flags of the sheet component settle the matter without a walk over the floor items.
    if (prj->GetIfChangeChildParamShape() || prj->GetSpansEdited())
        return true;
    for (int i = 0; i < FShapeIntf->GetFloorItemCount(); ++i)
        if (auto* item = dynamic_cast<kvld::IGirderFloorItem*>(FShapeIntf->GetFloorItem(i)); item && item->HasOffsetSpan())
            return true;
    return false;
}

// Relies on SpansMayHaveMoved having found FShapeIntf non-null; it does not test it again.
void TCaGirderBreakDeductionCalc::RecalcBySpans()
{
    // All floor items get their spans and polygons rebuilt before any is calculated, so the second
    // pass starts from uncut shapes along the current spans.
    for (int i = 0; i < FShapeIntf->GetFloorItemCount(); ++i)
        if (auto* item = dynamic_cast<kvld::IGirderFloorItem*>(FShapeIntf->GetFloorItem(i))) {
            item->RebuildSpans();
            item->RebuildPolygonsFromSpans();
        }
    // Supports and scratch pads of the first pass go before the new cuts, which record them again.
    if (auto* girder = AsIntf<kvld::IGirderShape>(FShape))
        girder->PurgeSupports();
    if (auto* prj = AsIntf<kvld::IGirderPrjComponent>(FPrjComponent))
        prj->ClearDeductScratchpads();
    for (int i = 0; i < FShapeIntf->GetFloorItemCount(); ++i) {
        FFloorItem = FShapeIntf->GetFloorItem(i);
        // An answer of -1 abandons the remaining floor items; a missing item is merely skipped.
        if (FFloorItem && CalcFloorItem() == -1)
            break;
    }
}

// Works in two passes over the floor items: the first creates the sub-components and finds the
// largest span count, the second gives them polygons. Nothing is assigned unless there is exactly
// one floor component per floor item.
void TCaGirderBreakDeductionCalc::AssignSpans()
{
    if (!FShapeIntf || !FPrjComp)
        return;
    const int count = FShapeIntf->GetFloorItemCount();
    auto* sheetComp = AsIntf<kvld::IMediatorSheetComponent>(FPrjComponent);
    if (!sheetComp || sheetComp->GetFloorComponentCount() != count)
        return;
    // The floor item i with its floor instance; false when either is missing.
    const auto itemAndComponent = [&](int Index, kvld::IDeductionFloorItem*& Item, kvld::IGirderFloorItem*& Spans,
                                      TObject*& Component) {
        Item = FShapeIntf->GetFloorItem(Index);
        Spans = dynamic_cast<kvld::IGirderFloorItem*>(Item);
        Component = Item ? FPrjComp->FindFloorComponentByNo(Item->GetFloor()) : nullptr;
        // Both passes dereference these interfaces without further checks, so an item passes only
        // if all of them are present.
        return Spans && AsIntf<kvld::IGirderComponent>(Component) && AsIntf<ICaComponentDeductionCalc>(Component);
    };
    kvld::IDeductionFloorItem* item = nullptr;
    kvld::IGirderFloorItem* spans = nullptr;
    TObject* component = nullptr;
    int most = 0;
    for (int i = 0; i < count; ++i) {
        if (!itemAndComponent(i, item, spans, component))
            continue;
        spans->RebuildSpans();
        const int made = AssignSpanSubs(component, *spans);
        spans->LinkSpansToSupports();
        auto* subs = AsIntf<ICaComponentDeductionCalc>(component);
        subs->SetIsMultiPolygonMaster(subs->GetChildCount() > 1);
        // Items with 1, 3 and 2 spans contribute 0, 3 and 2, so most becomes 3; if no item has
        // more than one span it stays 0.
        most = std::max(most, made);
    }
    if (auto* sections = AsIntf<kvld::IBreakPrjComponent>(FPrjComponent))
        sections->SetSpanShapeCount(most, false);
    for (int i = 0; i < count; ++i) {
        if (!itemAndComponent(i, item, spans, component) || !item->GetMPList() || !item->GetInMPList())
            continue;
        TCaMultiPolygonList& polygons = *item->GetMPList();
        TCaMultiPolygonList& inner = *item->GetInMPList();
        auto* whole = AsIntf<kvld::IGirderComponent>(component);
        // A single span takes every polygon without a containment test, and the floor instance
        // itself stands in for a sub-component.
        if (spans->GetSpanCount() == 1) {
            kvld::IGirderSpan* span = spans->GetSpan(0);
            if (!span)
                continue;
            span->ClearPolygonIDs();
            const std::string id = whole->GetGirderID();
            for (int j = 0; j < polygons.GetCount(); ++j) {
                polygons.GetPolygon(j)->SetID(j);
                polygons.GetPolygon(j)->SetCompID(id);
                span->AddPolygonID(j);
            }
            // Must precede SetInPolygonsCompID, which reads the ID back from the span.
            span->SetCompID(id);
            whole->SetLengthByArea(polygons.GetArea());
            SetInPolygonsCompID(*span, inner);
            continue;
        }
        auto* subs = AsIntf<ICaComponentDeductionCalc>(component);
        // Child c belongs to span c; the double bound keeps the pairing valid if the two counts
        // differ.
        for (int c = 0; c < subs->GetChildCount() && c < spans->GetSpanCount(); ++c) {
            kvld::IGirderSpan* span = spans->GetSpan(c);
            auto* child = AsIntf<kvld::IGirderComponent>(subs->GetChild(c));
            if (!span || !child)
                continue;
            // Old polygon numbers are dropped first, because AssignSpanPolygons only adds to them.
            span->ClearPolygonIDs();
            AssignSpanPolygons(*span, *child, polygons);
            SetInPolygonsCompID(*span, inner);
        }
    }
}

// The caller must have checked both interfaces of FloorComponent, which are used here without a
// test.
int TCaGirderBreakDeductionCalc::AssignSpanSubs(TObject* FloorComponent, kvld::IGirderFloorItem& Item)
{
    auto* whole = AsIntf<kvld::IGirderComponent>(FloorComponent);
    auto* subs = AsIntf<ICaComponentDeductionCalc>(FloorComponent);
    const int count = Item.GetSpanCount();
    if (count <= 1) {
        // The span sub-components first, by the count, which lets the step's
        // undo give them back to the spans that name them again.
        subs->SetMultiPolygonSubCount(1);
        whole->ClearChildren();
        return 0;
    }
    // The children must exist before the loop pairs them with the spans by index.
    subs->SetMultiPolygonSubCount(count);
    for (int i = 0; i < count; ++i) {
        kvld::IGirderSpan* span = Item.GetSpan(i);
        auto* child = AsIntf<kvld::IGirderComponent>(subs->GetChild(i));
        if (!span || !child)
            continue;
        span->SetCompID(child->GetGirderID());
        span->SetLineWidth(child->GetGirderLineWidth());
        // The child's polygon ID and the span's ID below hold the same index, which ties the two
        // together.
        child->SetPolygonID(i);
        child->SetIsSpan(true);
        // A span's child is a part and never a master, even if it can have sub-components itself.
        if (auto* childSubs = AsIntf<ICaComponentDeductionCalc>(subs->GetChild(i)))
            childSubs->SetIsMultiPolygonMaster(false);
        child->SetIsMultiPolygonSub(true);
        span->SetID(i);
    }
    return count;
}

void TCaGirderBreakDeductionCalc::AssignSpanPolygons(kvld::IGirderSpan& Span, kvld::IGirderComponent& Component,
                                                     TCaMultiPolygonList& Polygons)
{
    const std::string id = Span.GetCompID();
    double area = 0;
    for (int j = 0; j < Polygons.GetCount(); ++j) {
        TCaMultiPolygon& polygon = *Polygons.GetPolygon(j);
        // The ID is the position in the list and is set even for polygons outside this span, so
        // repeating it for the next span changes nothing.
        polygon.SetID(j);
        if (!Span.ContainsPolygon(polygon))
            continue;
        Span.AddPolygonID(j);
        area += polygon.GetArea();
        polygon.SetCompID(id);
    }
    // The areas are summed before the length is set: contained pieces of 120000 and 80000 pass on
    // 200000, and a span without pieces passes on 0.
    Component.SetLengthByArea(area);
}

void TCaGirderBreakDeductionCalc::SetInPolygonsCompID(kvld::IGirderSpan& Span, TCaMultiPolygonList& InPolygons)
{
    const std::string id = Span.GetCompID();
    // A sole inner polygon is taken without asking whether the span contains it; with several,
    // containment decides.
    for (int j = 0; j < InPolygons.GetCount(); ++j)
        if (InPolygons.GetCount() == 1 || Span.ContainsPolygon(*InPolygons.GetPolygon(j)))
            InPolygons.GetPolygon(j)->SetCompID(id);
}

void TCaGirderBreakDeductionCalc::BindComponent()
{
    // The base binds the component first; then whatever the previous floor item left in the
    // contacts is dropped.
    TCaBreakDeductionCalc::BindComponent();
    FContacts.clear();
    FBoundPolygons = std::make_unique<TCaMultiPolygonList>();
    // Copies are needed because cutting changes FPolygons, while the covered areas and faces are
    // measured against the beam as it was before any cut.
    if (FPolygons)
        FBoundPolygons->AddCopies(FPolygons);
}

bool TCaGirderBreakDeductionCalc::CanDeduct(TObject* Shape, TObject* Neighbour)
{
    return TCaBreakDeductionCalc::CanDeduct(Shape, Neighbour) && !IsBeamAlongWall(Shape, Neighbour);
}

void TCaGirderBreakDeductionCalc::ClearResult()
{
    TCaBreakDeductionCalc::ClearResult();
    UpdatePartialHeight();
    // Kept so that MayMeetSupport can tell whether the cut split the beam: a count rising from 1
    // to 2 means that it did.
    FCountBefore = FPolygons ? FPolygons->GetCount() : 0;
}

void TCaGirderBreakDeductionCalc::SetDeducted()
{
    TCaBreakDeductionCalc::SetDeducted();
    if (!FBoundPolygons || !FCoveredParts || !FNeighbourPolygons)
        return;
    // The support is looked for while FCountBefore and FPolygons still describe this very cut.
    if (MayMeetSupport())
        UpdateSupport();
    if (FPartialHeight) {
        // FCoveredParts gathers over several cuts, so only the growth belongs to this neighbour:
        // from 50000 to 80000 records 30000.
        const double before = FCoveredParts->GetArea();
        IntersectInto(*FCoveredParts, *FBoundPolygons, *FNeighbourPolygons);
        AddPartialHeightRecords(FCoveredParts->GetArea() - before);
    }
    if (IsGirderScaffoldDeducted(FFloorComponent, FNeighbourComponent)) {
        // A fresh list holds just this neighbour's cover, and using FBoundPolygons keeps earlier
        // cuts from reducing it.
        TCaMultiPolygonList covered;
        IntersectInto(covered, *FBoundPolygons, *FNeighbourPolygons);
        AddGirderScaffoldRecords(covered);
    }
}

bool TCaGirderBreakDeductionCalc::MayMeetSupport()
{
    auto* beam = AsIntf<kvld::IGirderShape>(FShape);
    GPointF first;
    GPointF second;
    if (!beam || !FPolygons || !beam->GetFirstTwoPoints(first, second))
        return false;
    // Cheap signs come first: the cut added a piece, or the neighbour's footprint holds one of the
    // two points.
    if (FCountBefore < FPolygons->GetCount() || FNeighbourPolygons->ContainsPoint(0, first.X, first.Y)
        || FNeighbourPolygons->ContainsPoint(0, second.X, second.Y))
        return true;
    // A neighbour that neither splits the beam nor holds its ends counts
    // only where the beam already has a support.
    GPointF p;
    int arcIndex = -1;
    bool onArc = false;
    // HasSupportAt is asked only after GetSupportPoint has filled p, and accepts a support within
    // 100.
    return beam->GetSupportPoint(FNeighbour, {}, p, arcIndex, onArc) && beam->HasSupportAt(p, 100);
}

void TCaGirderBreakDeductionCalc::UpdateSupport()
{
    auto* beam = AsIntf<kvld::IGirderShape>(FShape);
    auto* other = AsIntf<kvld::IGirderShape>(FNeighbour);
    if (!beam || !other || !FPolygons || !FFloorItem || !FNeighbourPolygons)
        return;
    const auto subClassOf = [](TObject* Shape) {
        auto* comp = AsIntf<kvld::IDeductionPrjComponent>(PrjComponentOfShape(Shape));
        return comp ? comp->GetCompSubClass() : std::string();
    };
    // A raft carries no support of a foundation beam.
    if (subClassOf(FShape) == "基础梁" && subClassOf(FNeighbour) == "筏板")
        return;
    const std::string floor = FFloorItem->GetFloor();
    GPointF p;
    int arcIndex = -1;
    bool onArc = false;
    bool found = false;
    // Stops at the first remaining piece that shares an edge with the neighbour and for which the
    // beam yields a support point; p, arcIndex and onArc keep the values of that hit.
    for (int i = 0; i < FPolygons->GetCount() && !found; ++i) {
        kvld::PageVector<TCaScaffoldDeductLineSeg> segments;
        double shared = 0;
        found = CollectSharedEdges(FPolygons->GetPolygon(i), FNeighbourPolygons, segments, shared)
                && beam->GetSupportPoint(FNeighbour, floor, p, arcIndex, onArc);
    }
    TCaMultiPolygonList* own = beam->GetDrawnPolygons();
    TCaMultiPolygonList* carrier = other->GetDrawnPolygons();
    GPointF first;
    GPointF last;
    if (!found || !own || !carrier || !beam->GetFillUpEnds(first, last))
        return;
    // The drawn polygons of both shapes are intersected, not the remaining pieces, from which the
    // cut has already taken the shared area.
    TCaMultiPolygonList covered;
    IntersectInto(covered, *own, *carrier);
    TCaMultiPolygonList pieces;
    // Only the covered parts that hold the support point are divided between the two sides.
    for (int i = 0; i < covered.GetCount(); ++i)
        if (TCaMultiPolygon* polygon = covered.GetPolygon(i); polygon->ContainsPoint(0, p.X, p.Y))
            pieces.AddCopy(polygon);
    double left = 0;
    double right = 0;
    if (pieces.GetCount() > 0) {
        SplitSupportAreas(beam->GetPerpendicularAt(p), pieces, p, first, last, left, right);
    } else {
        // When no covered part holds the point, the entire covered area goes to one side: left if
        // the segment from the first end to the point enters a part, otherwise right.
        bool enters = false;
        for (int i = 0; i < covered.GetCount() && !enters; ++i)
            enters = IsSegmentEnterPolygon({first, p}, covered.GetPolygon(i)->GetOuterLoop().GetPointArray());
        (enters ? left : right) = covered.GetArea();
    }
    beam->RecordSupport(FNeighbour, floor, p, arcIndex, onArc, left, right);
}

void TCaGirderBreakDeductionCalc::AddPartialHeightRecords(double CoveredArea)
{
    // With FHeight 700 and FOverlap 500, both records carry the uncovered 200 along with the
    // covered area.
    for (const std::string_view name : {"清单实体", "定额实体"})
        AddParamRecord(FNeighbourComponent, name, FHeight - FOverlap, CoveredArea, 1);
}

void TCaGirderBreakDeductionCalc::AddGirderScaffoldRecords(const TCaMultiPolygonList& Covered)
{
    auto* comp = AsIntf<kvld::IMediatorComponent>(FFloorComponent);
    if (!comp || !FFloorComp)
        return;
    const double area = Covered.GetArea();
    // The presence of the parameter is tested before its value is read, and no record is made for
    // an empty cover or a width of zero or less.
    if (area <= 0 || !comp->HasParam(kLineWidth) || comp->GetParamValue(kLineWidth) <= 0)
        return;
    const double width = GetParamValueIn(FFloorComponent, "mm", kLineWidth);
    // The width fetched in mm is tested again, since it is the divisor below.
    if (width <= 0)
        return;
    // The area becomes a length along the beam: 240000 covered at a line width of 300 gives 800.
    const double depth = area / width;
    auto* lines = AsIntf<kvld::IRuleLineComponent>(FFloorComponent);
    // The bill record depends on the year, while the quota record below is added in either case.
    if (lines && kvld::SameText(lines->GetQDYear(), "2013"))
        AddParamRecord(FNeighbourComponent, "清单脚手架", -1, depth, 1);
    AddParamRecord(FNeighbourComponent, "定额脚手架", -1, depth, 1);
}

void kvld::RegisterGirderBreakDeductionCalc(TCaDeductionCalcFactory& Factory)
{
    // One class serves all these keys. "圈梁" is among them although IsBeamAlongWall exempts it, so
    // a wall running along such a beam can still break it.
    for (const std::string_view key : {"基础梁", "框架梁", "非框架梁", "屋面框架梁", "独立梁", "悬挑梁", "圈梁", "过梁"})
        Factory.RegisterClass(TCaGirderBreakDeductionCalc::StaticClassInfo(), key);
}
