/*
 * Resolves the names in an expression to one conversion factor, worked out once at construction,
 * so a later change of units does not reach an existing scope.
 */
#include "BusiModel/Steel/unCaSteelParamUnitScope.h"

#include "BusiModel/Foundation/unCaProjectIntf.h"
#include "BusiModel/Foundation/unCaUnits.h"
#include "BusiModel/Steel/unCaSteelParam.h"

TCaSteelUnitFactorScope::TCaSteelUnitFactorScope(TCaSteelParam& Param) : FParam(Param)
{
    // A root that is no project leaves FFactor at 1, which converts nothing.
    if (const auto* project = AsIntf<ICaProject>(Param.GetRoot()))
        FFactor = UnitConversionFactor(Param.GetUnits(), project->GetUnit());
}

TObject* TCaSteelUnitFactorScope::GetSelfObject() { return &FParam; }

bool TCaSteelUnitFactorScope::GetVarValue(std::string_view, double& Value, std::string& Unit)
{
    Value = FFactor;
    Unit.clear();
    return true;
}

bool TCaSteelUnitFactorScope::GetRuleText(std::string_view, std::string&) { return false; }

ICaScript* TCaSteelUnitFactorScope::GetNamespaceObject(std::string_view) { return nullptr; }
