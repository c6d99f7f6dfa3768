#pragma once
// The parameters of a quantity indicator. As a resolver it answers its
// parameters' values by code and is the scope "项目指标".
#include "BusiModel/Foundation/unCaScriptIntf.h"
#include "BusiModel/Foundation/unCaBaseItemList.h"

class TCaIndicatorParam;

class TCaIndicatorParamList : public TCaDefaultBaseItemList, public ICaScript {
    KVLD_CLASS(TCaIndicatorParamList, TCaDefaultBaseItemList)

public:
    TCaIndicatorParamList() = default;

    TObject* GetSelfObject() override { return this; }

    // nullptr out of range or for an entry of another class.
    TCaIndicatorParam* GetParam(int Index) const;
    // The first parameter whose code equals Code in any ASCII case; nullptr when none.
    TCaIndicatorParam* FindByCode(std::string_view Code) const;

    // ---- ICaScript ----
    // The value of the parameter FindByCode finds; Unit is left as it is.
    bool GetVarValue(std::string_view Name, double& Value, std::string& Unit) override;
    // The same value as FloatToStr text.
    bool GetRuleText(std::string_view Name, std::string& Text) override;
    // The list itself for "项目指标" (exactly); nullptr for any other name.
    ICaScript* GetNamespaceObject(std::string_view Name) override;
};
