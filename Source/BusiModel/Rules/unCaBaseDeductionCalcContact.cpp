// Where a neighbour that was not cut runs along the component: the part of it
// kept beside the component's polygons, and the formwork records of the
// length along which they touch.
#include "BusiModel/Foundation/unCaUnits.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Rules/kvldBreakModelIntf.h"
#include "BusiModel/Rules/kvldMediatorModelIntf.h"
#include "BusiModel/Rules/kvldRuleLineModelIntf.h"
#include "BusiModel/Rules/unCaBaseDeductionCalc.h"
#include "BusiModel/Rules/unCaRuleResultList.h"
#include "BusiModel/Rules/unCaScaffoldDeductData.h"

#include <cmath>

namespace {

constexpr std::string_view kBillFormwork = "清单模板";
constexpr std::string_view kExtraHighFormwork = "定额超高模板";
// Degrees within which a shared piece runs along a centre line.
constexpr double kAlongTolerance = 0.01;

// The length of the pieces that run along some centre-line segment of the polygons.
double LengthAlongCentreLines(const kvld::PageVector<TCaScaffoldDeductLineSeg>& Pieces,
                              const TCaMultiPolygonList& Polygons)
{
    // `along` ends both loops at the first match, so a piece counts once at full length even when
    // several centre lines fit it. With pieces of 3000 and 200 where just the 3000 one matches,
    // the result is 3000.
    double length = 0;
    for (const TCaScaffoldDeductLineSeg& piece : Pieces) {
        const GLineSeg segment{{piece.FStartX, piece.FStartY}, {piece.FEndX, piece.FEndY}};
        bool along = false;
        for (int i = 0; i < Polygons.GetCount() && !along; ++i) {
            const unCaMultiPolygon::TBoLoop& mid = Polygons.GetPolygon(i)->GetMidLoop();
            // Starts at the second point, so the mid loop is read as an open line: no segment from
            // its last point back to its first is tested.
            for (int k = 1; k < mid.Count() && !along; ++k) {
                const GLineSeg centre{{mid.GetPoint(k - 1)->X, mid.GetPoint(k - 1)->Y},
                                      {mid.GetPoint(k)->X, mid.GetPoint(k)->Y}};
                along = IsSegmentsParallel(segment, centre, kAlongTolerance);
            }
        }
        if (along)
            length += std::hypot(segment.P1.X - segment.P0.X, segment.P1.Y - segment.P0.Y);
    }
    return length;
}

} // namespace

// Reads the parameter in the unit asked for. A parameter without a unit counts as millimetres, so
// 4500 with a blank unit gives 4.5 for "m".
double TCaBaseDeductionCalc::ParamValueIn(kvld::IMediatorComponent& Component, std::string_view Name,
                                          std::string_view Unit)
{
    std::string from = Component.GetParamUnit(Name);
    if (from.empty())
        from = "mm";
    return Component.GetParamValue(Name) * UnitConversionFactor(from, Unit);
}

// Guards use of the cached neighbour fields. Pointer equality is not enough: the neighbour's
// component is looked up again under the current blueprint and must still be the cached one.
bool TCaBaseDeductionCalc::IsBoundToNeighbour(TObject* Neighbour)
{
    return Neighbour && Neighbour == FNeighbour && FFloorComp && FNeighbourComp && FNeighbourBluePrint
           && FindNeighbourComponent(FNeighbour, FNeighbourBluePrint) == FNeighbourComponent;
}

// nullptr means there is no contact to look at, while an empty list means contact in height and
// bounds but no polygons left or none on that floor. Callers must tell the two apart. On the way
// FOverlap receives the shared height.
std::unique_ptr<TCaMultiPolygonList> TCaBaseDeductionCalc::KeepUncutNeighbour()
{
    if (!FNeighbour || FNeighbour == FShape || !FNeighbourComp || !FPolygons)
        return nullptr;
    double top = 0;
    double bottom = 0;
    bool stale = false;
    if (!GetElevationRange(FNeighbourComponent, top, stale, bottom)
        || !GetOverlapHeight(FOverlap, bottom, top, FBottom, FTop) || !BoundsMeet(FNeighbour))
        return nullptr;
    auto* neighbour = AsIntf<kvld::IDeductionShape>(FNeighbour);
    if (!neighbour)
        return nullptr;
    auto kept = std::make_unique<TCaMultiPolygonList>();
    // The component's polygons are subtracted from the neighbour's on the same floor, so `kept`
    // holds what lies outside them.
    if (const TCaMultiPolygonList* polygons = neighbour->GetFloorInPolygons(FNeighbourComp->GetFloorNo()))
        DeductDifference(*polygons, *kept, *FPolygons);
    return kept;
}

// Bill and quota records follow separate rule lists and may measure different lengths. If a part
// shares 3200 with the component and 3000 of it runs along the centre lines in Faces, the bill
// record gets 3000 and the quota records 3200. Without Faces both get 3200.
void TCaBaseDeductionCalc::AddContactFormworkRecords(TObject* Owner, const TCaMultiPolygonList& Parts,
                                                     double Overlap, std::string_view QuotaFormwork,
                                                     const TCaMultiPolygonList* Faces)
{
    const bool bill = IsBill2013() && TCaQDRuleResultList::IsNeighbourRuleDeduct(FFloorComponent, Owner, kBillFormwork);
    const bool quota = TCaDERuleResultList::IsNeighbourRuleDeduct(FFloorComponent, Owner, "定额模板");
    // Extra-high formwork is tied to the quota rule; with that rule off the support height is not
    // looked at.
    const bool extraHigh = quota && NeedsExtraHighFormwork(FFloorComponent);
    kvld::PageVector<TCaScaffoldDeductLineSeg> segments;
    for (int i = 0; i < Parts.GetCount(); ++i) {
        TCaMultiPolygon* part = Parts.GetPolygon(i);
        double shared = 0;
        if (part->GetPerimeter() <= 0 || !CollectSharedEdges(part, FPolygons, segments, shared) || shared <= 0)
            continue;
        const double faces = Faces ? LengthAlongCentreLines(segments, *Faces) : shared;
        if (bill && faces > 0)
            AddParamRecord(Owner, kBillFormwork, Overlap, faces, 0);
        if (quota) {
            AddParamRecord(Owner, QuotaFormwork, Overlap, shared, 0);
            if (extraHigh)
                AddParamRecord(Owner, kExtraHighFormwork, Overlap, shared, 0);
        }
    }
}

// A sub-component's records belong to its master; one without a master owns its own. An object
// without the deduction interface has no owner.
TObject* TCaBaseDeductionCalc::FormworkOwnerOf(TObject* Component)
{
    auto* subs = AsIntf<ICaComponentDeductionCalc>(Component);
    if (!subs)
        return nullptr;
    TObject* master = subs->GetMultiPolygonMaster();
    return master ? master : Component;
}

// Asks the same two rules that AddContactFormworkRecords uses, so a change to either test has to
// be made in both places.
bool TCaBaseDeductionCalc::TakesContactFormwork(TObject* Owner)
{
    return Owner
           && ((IsBill2013() && TCaQDRuleResultList::IsNeighbourRuleDeduct(FFloorComponent, Owner, kBillFormwork))
               || TCaDERuleResultList::IsNeighbourRuleDeduct(FFloorComponent, Owner, "定额模板"));
}

// Turns each hole into a polygon of its own next to the outer loop, so a part with two holes adds
// three entries. Loops is appended to, not cleared.
void TCaBaseDeductionCalc::AddLoopsApart(const TCaMultiPolygonList& Parts, TCaMultiPolygonList& Loops)
{
    for (int i = 0; i < Parts.GetCount(); ++i) {
        const TCaMultiPolygon& part = *Parts.GetPolygon(i);
        Loops.AddNew().GetOuterLoop().Assign(&part.GetOuterLoop());
        for (int h = 0; h < part.GetInnerLoopCount(); ++h)
            Loops.AddNew().GetOuterLoop().Assign(part.GetInnerLoop(h));
    }
}

// A component without rule lines counts as not 2013, which switches off the bill records.
bool TCaBaseDeductionCalc::IsBill2013() const
{
    auto* lines = AsIntf<kvld::IRuleLineComponent>(FFloorComponent);
    return lines && lines->GetQDYear() == "2013";
}

bool TCaBaseDeductionCalc::NeedsExtraHighFormwork(TObject* Component)
{
    auto* comp = AsIntf<kvld::IMediatorComponent>(Component);
    if (!comp || !comp->HasParam("模板支撑高度") || !comp->HasParam("超高模板起算高度"))
        return false;
    // Both heights are brought to metres first, since their parameters may carry different units:
    // 4500 mm against 3.6 m compares 4.5 with 3.6 and is true. A height equal to the limit does
    // not count.
    return ParamValueIn(*comp, "模板支撑高度", "m") > ParamValueIn(*comp, "超高模板起算高度", "m");
}
