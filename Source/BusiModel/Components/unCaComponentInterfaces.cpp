// What a project component answers through the interfaces by which the
// parameters, the rule lines, the calculation mediators and the storage reach
// it without knowing its class.
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Rules/kvldRuleBuildModelIntf.h"
#include "BusiModel/Rules/unCaDeductItemScratchpad.h"
#include "BusiModel/Floors/unCaBaseFloor.h"
#include "BusiModel/Foundation/kvldKeptPaths.h"
#include "BusiModel/Foundation/unCaBaseItemIntf.h"
#include "BusiModel/Foundation/unCaProjectIntf.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "BusiModel/Rules/unCaResvLenQDRuleList.h"
#include "BusiModel/Rules/unCaResvLenRuleList.h"
#include "Platform/Core/kvldFastCast.h"
#include "BusiModel/Rules/unCaRuleResultList.h"

// ---- ICaComponent ------------------------------------------------------------------

ICaComponentParameterizeShape* TCaComponent::GetParameterizeShapeIntf()
{
    return kvld::FastCast<ICaComponentParameterizeShape>(GetParameterizeShape());
}

ICaComponentParameterizeShape* TCaComponent::ParameterizeShapeIntfOf(TObject* Sheet)
{
    return kvld::FastCast<ICaComponentParameterizeShape>(ParameterizeShapeOf(Sheet));
}

TObject* TCaComponent::GetComponentFloor() { return GetFloor(); }

// ---- kvld::IRuleLineComponent --------------------------------------------------------

std::string TCaComponent::GetMasterIDPath()
{
    // A sub-component flagged FIsMultiPolygonSub answers with its owner's path, so the parts of
    // one multi-polygon component share one path. If the owner is not a TCaComponent, it falls
    // back to its own. The qualified calls bypass any override of GetIDPath.
    if (auto* master = dynamic_cast<TCaComponent*>(GetOwner()); master && FIsMultiPolygonSub)
        return master->TCaBasePrjComp::GetIDPath();
    return TCaBasePrjComp::GetIDPath();
}

std::string TCaComponent::GetQDYear()
{
    auto* project = AsIntf<ICaProject>(GetRoot());
    // A root that does not offer ICaProject gives "2008".
    return project ? project->GetQDYear() : "2008";
}

// On false Param is left as the caller passed it, so its fields must not be read then.
bool TCaComponent::GetParam(std::string_view Name, kvld::TRuleLineParam& Param)
{
    const TParamState state = ParamStateOf(Name);
    if (!state.FExists)
        return false;
    // A number still being calculated, or still stale after the read, keeps FIsNumber true but
    // gets FCalculable false.
    Param.FIsNumber = state.FIsNumber;
    // The state's read brings a stale value up to date where it can.
    Param.FCalculable = state.FIsNumber && !state.FInCalc && !state.FIsStale;
    Param.FTotal = state.FValue;
    // FPlain is the FOriginal part of the quantity. Without FParamAccess it equals FTotal, so the
    // two then show no difference.
    Param.FPlain = FParamAccess ? FParamAccess->GetQtyParts(Name, false).FOriginal : state.FValue;
    Param.FUnit = state.FUnits;
    return true;
}

// A missing shape or variable gives 0, which the caller cannot tell from a real 0. The unit is
// dropped, so the number stays in whatever unit the shape reports.
double TCaComponent::GetShapeParamValue(std::string_view Name)
{
    double value = 0;
    std::string unit;
    ICaScript* shape = ShapeScript();
    return shape && shape->GetVarValue(Name, value, unit) ? value : 0;
}

// ---- kvld::IRuleResultComponent ------------------------------------------------------

TCaBaseRuleResultList* TCaComponent::GetQDRuleResultList() { return GetCaQDRuleResult(); }

TCaBaseRuleResultList* TCaComponent::GetDERuleResultList() { return GetCaDERuleResult(); }

TObject* TCaComponent::FindProjectObject(std::string_view IDPath)
{
    TObject* root = GetRoot();
    // A component that is its own root has no project above it to search.
    return root != this ? kvld::FindByIDPathKept(root, IDPath) : nullptr;
}

// An empty list is answered as nullptr, so callers need only test the pointer. The component keeps
// ownership.
TCaResvLenRuleListBase* TCaComponent::GetCompRuleList(bool Quota)
{
    TCaResvLenRuleListBase* list = Quota ? static_cast<TCaResvLenRuleListBase*>(FCompDERule.get())
                                         : static_cast<TCaResvLenRuleListBase*>(FCompQDRule.get());
    return list && list->Count() > 0 ? list : nullptr;
}

// The rules of the project the component belongs to.
TCaResvLenRuleListBase* TCaComponent::GetProjectRuleList(bool Quota)
{
    auto* project = AsIntf<kvld::IRuleSettingsProject>(GetRoot());
    return project ? project->GetCalcRuleList(Quota) : nullptr;
}

// ---- kvld::IMediatorComponent --------------------------------------------------------

int TCaComponent::GetParamPrecision(std::string_view Name)
{
    // The precision follows the parameter's unit. Reading the state for it can also refresh a
    // stale value.
    return GetPrecision("ParamValue", ParamStateOf(Name).FUnits);
}

// Returns nothing: the new value is read afterwards through GetParam. Without FParamAccess the
// call has no effect.
void TCaComponent::CalcParam(std::string_view Name)
{
    if (FParamAccess)
        FParamAccess->CalcParamOfCode(Name);
}

std::string TCaComponent::GetParamGroup(std::string_view Name)
{
    return FParamAccess ? FParamAccess->GetQtyParts(Name, false).FGroup : std::string();
}
