#pragma once
// The parameter list of a component: the ordered, owning list of its
// parameters. It is the resolver and translation handler of their expressions
// and calculates them in dependency order; what cannot finish yet waits in the
// component's calculation pool. Lists are created with undo recording
// suspended, like their parameters, and are undone through mementos.
#include "BusiModel/Expression/unCaExprTransHandlerIntf.h"
#include "BusiModel/Expression/unCaScriptIntf.h"
#include "BusiModel/Foundation/unCaCalculateIntf.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Params/unCaCompParam.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TCaCompParamList : public TCaBaseItemNotify,
                         public kvld::ICompParamOwnerList,
                         public ICaScript,
                         public ICaExprTransHandler,
                         public ICaCalculate {
    KVLD_CLASS(TCaCompParamList, TCaBaseItemNotify)

public:
    TCaCompParamList() = default;
    ~TCaCompParamList() override;

    TObject* GetSelfObject() override { return this; }

    // Takes ownership of a parameter whose owner is already this list and
    // whose code and name the list does not have yet; -1 for nil.
    virtual int Add(TCaCompParam* Param);
    virtual int Count() const { return static_cast<int>(FParams.size()); }
    // nullptr outside 0..Count-1.
    virtual TCaCompParam* Items(int Index) const;
    int IndexOfName(std::string_view Name) const;
    // The parameter whose code equals Code exactly; nullptr when none.
    TCaCompParam* FindParamByCode(std::string_view Code) const;

    // ---- ICompParamOwnerList ----
    int IndexOfCode(std::string_view Code) const override;
    void ParamCodeChanged(TCaCompParam*, std::string_view) override {}
    // The owner when it is a component.
    TCaBaseComponent* GetOwnerComponent() const override;

    // ---- ICaScript ----
    // "DIA", the converted wall thickness and pillar section height, then the
    // calculated number parameters of the list; an unknown name listed for the
    // component's kind in the old shape table answers 0.
    bool GetVarValue(std::string_view Name, double& Value, std::string& Unit) override;
    // The project's and the component's rules, then result texts of parameters.
    bool GetRuleText(std::string_view Name, std::string& Text) override;
    // The owner component's scopes.
    ICaScript* GetNamespaceObject(std::string_view Name) override;

    // ---- ICaExprTransHandler ----
    void TranslateVar(std::string_view Name, std::uint8_t Kind, std::string& Text, std::string& ValueText,
                      bool WithValue, std::string_view Unit, bool Expand) override;

    // ---- ICaCalculate ----
    bool GetIsCalculated() override { return FCalculated; }
    void SetIsCalculated(bool Value) override { FCalculated = Value; }
    int Calculate() override { return CalculateAll(); }
    virtual bool GetCalculated() { return FCalculated; }
    // Calculates every parameter in dependency order; the ones that stay
    // uncalculated go to the component's calculation pool. Answers 0.
    virtual int CalculateAll();

    // The parameters in dependency order: each after the parameters of the list
    // its expression refers to in square brackets; a cycle is cut where it
    // closes. Sets every CalcIndex (1-based). Order must hold at least Count
    // entries.
    void ComputeCalcOrder(std::vector<TCaCompParam*>& Order);
    // Recalculates only the parameters the deduction calculation of the
    // component's kind needs (and a beam's "梁高"); the calculated flag stays.
    void RecalcDeductionParams();
    bool GetConvertedWallThickness(double& Value);
    bool GetConvertedPillarHeight(double& Value);

private:
    // The dependency order of the whole list.
    std::vector<TCaCompParam*> CalcOrder();
    void CalculateOrPool(TCaCompParam* Param);

    std::vector<std::unique_ptr<TCaCompParam>> FParams;
    bool FCalculated = false;
};
