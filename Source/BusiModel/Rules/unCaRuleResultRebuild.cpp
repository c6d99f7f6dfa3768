// A rule result list regenerates its own component's lines: the openings and
// ring beams among the shapes of its drawn shape's list and the holes cut out
// of it, for every quantity, with the user's selection and custom lines kept.
#include "BusiModel/Foundation/unCaBaseItem.h"
#include "BusiModel/Foundation/unCaUnits.h"
#include "BusiModel/Rules/kvldRuleBuildModelIntf.h"
#include "BusiModel/Rules/kvldRuleLineModelIntf.h"
#include "BusiModel/Rules/unCaRuleResultList.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "Library/BaseItem/unListIntf.h"

namespace {

// The elevation in mm, calculated first when stale; a missing one counts 0. Stale
// is set when it stays out of date.
double ElevationMM(kvld::IRuleLineComponent& Component, std::string_view Name, bool& Stale)
{
    kvld::TRuleLineParam param;
    if (!Component.GetParam(Name, param))
        return 0;
    if (param.FIsNumber && !param.FCalculable)
        Stale = true;
    return param.FPlain * UnitConversionFactor(param.FUnit, "mm");
}

} // namespace

int TCaBaseRuleResultList::Rebuild()
{
    TObject* owner = GetOwner();
    auto* line = AsIntf<kvld::IRuleLineComponent>(owner);
    auto* build = AsIntf<kvld::IRuleBuildComponent>(owner);
    if (!line || !build)
        return 0;
    SaveSelection();
    DeleteGenerated();
    TCaDigitizerShape* own = build->GetOwnDrawShape();
    auto* shapes = own ? dynamic_cast<IList*>(own->GetOwner()) : nullptr;
    if (!shapes || !own->GetBluePrint())
        return 0;
    bool stale = false;
    const double top = ElevationMM(*line, "顶标高", stale);
    const double bottom = ElevationMM(*line, "底标高", stale);
    if (!(top > bottom))
        return stale ? 1 : 0;
    for (const std::string& name : build->GetQuantityParamNames()) {
        for (int i = 0; i < shapes->GetCount(); ++i) {
            auto* shape = dynamic_cast<TCaDigitizerShape*>(shapes->GetItem(i));
            if (!shape || shape == own)
                continue;
            TObject* neighbour = shape->GetPrjComponent();
            AddOpeningLine(owner, neighbour, own, shape, name);
            AddRingBeamLines(owner, neighbour, name);
        }
        AddSlabHoleLines(name);
    }
    return 0;
}
