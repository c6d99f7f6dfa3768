// Where a neighbour that was not cut runs along the component: the part of it
// kept beside the component's polygons, and the formwork records of the
// length along which they touch.
#include "BusiModel/Foundation/unCaUnits.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Rules/kvldMediatorModelIntf.h"
#include "BusiModel/Rules/kvldRuleLineModelIntf.h"
#include "BusiModel/Rules/unCaBaseDeductionCalc.h"
#include "BusiModel/Rules/unCaRuleResultList.h"

namespace {

constexpr std::string_view kBillFormwork = "清单模板";
constexpr std::string_view kExtraHighFormwork = "定额超高模板";

} // namespace

double TCaBaseDeductionCalc::ParamValueIn(kvld::IMediatorComponent& Component, std::string_view Name,
                                          std::string_view Unit)
{
    std::string from = Component.GetParamUnit(Name);
    if (from.empty())
        from = "mm";
    return Component.GetParamValue(Name) * UnitConversionFactor(from, Unit);
}

bool TCaBaseDeductionCalc::IsBoundToNeighbour(TObject* Neighbour)
{
    return Neighbour && Neighbour == FNeighbour && FFloorComp && FNeighbourComp && FNeighbourBluePrint
           && FindNeighbourComponent(FNeighbour, FNeighbourBluePrint) == FNeighbourComponent;
}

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
    if (const TCaMultiPolygonList* polygons = neighbour->GetFloorInPolygons(FNeighbourComp->GetFloorNo()))
        kept->AddCopies(polygons);
    DeductDifference(*kept, *FPolygons);
    return kept;
}

void TCaBaseDeductionCalc::AddContactFormworkRecords(TObject* Owner, const TCaMultiPolygonList& Parts,
                                                     double Overlap, std::string_view QuotaFormwork)
{
    const bool bill = IsBill2013() && TCaQDRuleResultList::IsNeighbourRuleDeduct(FFloorComponent, Owner, kBillFormwork);
    const bool quota = TCaDERuleResultList::IsNeighbourRuleDeduct(FFloorComponent, Owner, "定额模板");
    const bool extraHigh = quota && NeedsExtraHighFormwork(FFloorComponent);
    kvld::PageVector<TCaScaffoldDeductLineSeg> segments;
    for (int i = 0; i < Parts.GetCount(); ++i) {
        TCaMultiPolygon* part = Parts.GetPolygon(i);
        double shared = 0;
        if (part->GetPerimeter() <= 0 || !CollectSharedEdges(part, FPolygons, segments, shared) || shared <= 0)
            continue;
        if (bill)
            AddParamRecord(Owner, kBillFormwork, Overlap, shared, 0);
        if (quota) {
            AddParamRecord(Owner, QuotaFormwork, Overlap, shared, 0);
            if (extraHigh)
                AddParamRecord(Owner, kExtraHighFormwork, Overlap, shared, 0);
        }
    }
}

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
    return ParamValueIn(*comp, "模板支撑高度", "m") > ParamValueIn(*comp, "超高模板起算高度", "m");
}
