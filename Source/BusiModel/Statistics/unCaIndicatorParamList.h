#pragma once
// The parameters of a quantity indicator. As a resolver it answers its
// parameters' values by code and is the scope "项目指标".
#include "BusiModel/Foundation/unCaScriptIntf.h"
#include "BusiModel/Foundation/unCaBaseItemList.h"

class TCaFartherCompSummaryList;
class TCaIndicatorParam;
class TCaSteelSummaryList;
class TCaUnitExchanger;

class TCaIndicatorParamList : public TCaDefaultBaseItemList, public ICaScript {
    KVLD_CLASS(TCaIndicatorParamList, TCaDefaultBaseItemList)

public:
    TCaIndicatorParamList() = default;

    TObject* GetSelfObject() override { return this; }

    // nullptr out of range or for an entry of another class.
    TCaIndicatorParam* GetParam(int Index) const;
    // The first parameter whose code equals Code in any ASCII case; nullptr when none.
    TCaIndicatorParam* FindByCode(std::string_view Code) const;

    // Every parameter from 0: "门窗" adds each secondary summary's door count
    // (its window count when it has no door condition), "模板" its formwork
    // quantities, "商品砼" its concrete quantities when it has the condition
    // "砼强度等级", "钢筋" each steel summary's weight in the parameter's units.
    // Nothing without both lists (the caller passes the open project's).
    int CalculateFrom(TCaFartherCompSummaryList* FarSummaries, TCaSteelSummaryList* SteelSummaries,
                      const TCaUnitExchanger* UnitTable);

    // ---- ICaScript ----
    // The value of the parameter FindByCode finds; Unit is left as it is.
    bool GetVarValue(std::string_view Name, double& Value, std::string& Unit) override;
    // The same value as FloatToStr text.
    bool GetRuleText(std::string_view Name, std::string& Text) override;
    // The list itself for "项目指标" (exactly); nullptr for any other name.
    ICaScript* GetNamespaceObject(std::string_view Name) override;

    std::string GetElementName() override { return "INDICATORPARAMLIST"; }
    // <INDICATORPARAMLIST> one IP per parameter </INDICATORPARAMLIST>
    int SaveToStream(kvld::TStream* Stream) override;
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;
};
