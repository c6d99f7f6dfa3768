#pragma once
// The scope of a steel parameter's own expression. The parameter
// "单位换算系数" is the conversion factor from its units into the project's
// unit: whatever its expression names is that factor. Every other parameter
// resolves its references through its list.
#include "BusiModel/Foundation/unCaScriptIntf.h"

#include <string>
#include <string_view>

class TCaSteelParam;

class TCaSteelUnitFactorScope final : public ICaScript {
public:
    // 1 when the parameter belongs to no project.
    explicit TCaSteelUnitFactorScope(TCaSteelParam& Param);

    TObject* GetSelfObject() override;
    bool GetVarValue(std::string_view Name, double& Value, std::string& Unit) override;
    bool GetRuleText(std::string_view Name, std::string& Text) override;
    ICaScript* GetNamespaceObject(std::string_view Name) override;

    double GetFactor() const { return FFactor; }

private:
    TCaSteelParam& FParam;
    double FFactor = 1;
};

// The name of the parameter whose expression is the unit conversion factor.
inline constexpr std::string_view kUnitFactorParamName = "单位换算系数";
