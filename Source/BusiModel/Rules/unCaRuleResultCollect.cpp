// The collection passes of the rule result lists: they find what a neighbour
// or the component's own section shapes take off its quantities and let the
// line builders fill one line for each.
#include "BusiModel/Foundation/unCaBaseItem.h"
#include "BusiModel/Foundation/unCaUnits.h"
#include "BusiModel/Rules/kvldRuleCollectModelIntf.h"
#include "BusiModel/Rules/kvldRuleLineModelIntf.h"
#include "BusiModel/Rules/unCaRuleItem.h"
#include "BusiModel/Rules/unCaRuleResultList.h"
#include "Platform/Core/kvldAsciiCase.h"

namespace {

// The value of the parameter as stored; 0 without it.
double StoredValue(kvld::IRuleLineComponent& Component, std::string_view Name)
{
    kvld::TRuleLineParam param;
    return Component.GetParam(Name, param) ? param.FPlain : 0;
}

} // namespace

int TCaBaseRuleResultList::AddRingBeamLines(TObject* Host, TObject* Neighbour, std::string_view ResultType)
{
    auto* host = AsIntf<kvld::IRuleLineComponent>(Host);
    auto* ring = AsIntf<kvld::IRuleLineComponent>(Neighbour);
    auto* related = AsIntf<kvld::IRuleCollectComponent>(Neighbour);
    if (!host || !ring || !related || !FilterNeighbourDeducts(Host, Neighbour, ResultType))
        return 0;
    if (!related->IsLineAreaShaped() || !kvld::SameText(ring->GetCompSubClass(), "圈梁"))
        return 0;
    if (StoredValue(*ring, "底标高") >= StoredValue(*host, "顶标高"))
        return 0;
    const std::string hostPath = host->GetIDPath();
    for (const std::string& path : related->GetRelatedComponentIDPaths()) {
        if (!kvld::SameText(path, hostPath))
            continue;
        if (AddGeneratedLine(ResultType, [&](TCaRuleItem& Item) {
                return Item.FillRingBeamLine(Neighbour, ResultType);
            }) != 0)
            return 1;
    }
    return 0;
}

bool TCaBaseRuleResultList::AddSlabHoleLines(std::string_view ResultType)
{
    TObject* slab = GetOwner();
    auto* holes = AsIntf<kvld::IRuleCollectComponent>(slab);
    auto* lines = AsIntf<kvld::IRuleLineComponent>(slab);
    if (!holes || !lines)
        return false;
    // The holes are measured in drawing units (mm²); the rules and the
    // threshold speak of square metres.
    const double toSquareMetres = UnitConversionFactor("mm2", "m2");
    const bool formwork = ResultType == "定额模板" || ResultType == "定额超高模板"
                          || (ResultType == "清单模板" && kvld::SameText(lines->GetQDYear(), "2013"));
    for (int i = 0; i < holes->GetSlabHoleCount(); ++i) {
        double holeArea = 0;
        double perimeter = 0;
        holes->GetSlabHole(i, holeArea, perimeter);
        const double squareMetres = holeArea * toSquareMetres;
        if (!FilterDeducts(slab, ResultType, squareMetres, "洞") || squareMetres <= 0.3)
            continue;
        if (AddGeneratedLine(ResultType, [&](TCaRuleItem& Item) {
                return Item.FillSlabHoleLine(slab, ResultType, 0, holeArea);
            }) != 0)
            return true;
        if (formwork && AddGeneratedLine(ResultType, [&](TCaRuleItem& Item) {
                            return Item.FillSlabHoleLine(slab, ResultType, perimeter, holeArea);
                        }) != 0)
            return true;
    }
    return false;
}
