#pragma once
// Owners for evaluation tests: a root with a precision and a calculation pool,
// and a component that answers the parameter services with fixed values.
#include "BusiModel/Components/unCaCalcPoolIntf.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaComponentIntf.h"
#include "BusiModel/Components/unCaInheritedParamSourceIntf.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Foundation/unCaProjectIntf.h"

#include <map>
#include <string>
#include <vector>

namespace kvld::test {

class TEvalRoot : public TCaBaseItemNotify, public ICaPrecisionCtrl, public ICaCalcPool {
    KVLD_CLASS(TEvalRoot, TCaBaseItemNotify)

public:
    int FDigit = -2;
    std::vector<TObject*> FPool;

    using TCaBaseItemNotify::GetPrecision;
    int GetPrecision(TObject*, std::string_view, std::string_view) override { return FDigit; }
    int AddToCalcPool(TObject* Object) override
    {
        FPool.push_back(Object);
        return static_cast<int>(FPool.size()) - 1;
    }
};

class TEvalComponent : public TCaComponent,
                       public ICaComponent,
                       public ICaInheritedParamSource,
                       public ICaComponentFloor {
    KVLD_CLASS(TEvalComponent, TCaComponent)

public:
    std::string FCategory;
    std::string FSubClass;
    std::map<std::string, std::string> FInherited;
    std::map<std::string, double> FSums;
    double FDeduct = 0;
    std::vector<TRuleResult> FResults;
    TObject* FFloor = nullptr;

    double GetLineWidth() override { return 0; }
    double GetHalfWidth() override { return 0; }
    std::int32_t GetPolygonID() override { return 0; }
    double GetSpanValue(std::string_view) override { return 0; }
    bool IsSectionChanged() override { return false; }
    std::string GetCategory() override { return FCategory; }
    std::string GetCompSubClass() override { return FSubClass; }
    std::string GetInheritedParamExpr(std::string_view Code, std::string_view Current) override
    {
        const auto found = FInherited.find(std::string(Code));
        return found == FInherited.end() ? std::string(Current) : found->second;
    }
    bool IsSumOverSubComponents(std::string_view Code) override { return FSums.contains(std::string(Code)); }
    double GetSumParamValue(std::string_view Code) override { return FSums.at(std::string(Code)); }
    double GetDeductQty(std::string_view) override { return FDeduct; }
    std::vector<TRuleResult> GetRuleResults(bool) override { return FResults; }
    TObject* GetComponentFloor() override { return FFloor; }
};

} // namespace kvld::test
