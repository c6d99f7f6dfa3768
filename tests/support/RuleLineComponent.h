#pragma once
// A component as the rule result lines read it: name, kind, the bill year of
// its project and calculable number parameters set in the test.
#include "BusiModel/Rules/kvldRuleLineModelIntf.h"
#include "BusiModel/Rules/unCaRuleResultList.h"
#include "Platform/Core/TObject.h"

#include <map>
#include <memory>
#include <string>
#include <utility>

namespace kvld::test {

class TLineComponent : public TObject, public kvld::IRuleLineComponent {
public:
    TLineComponent(std::string Name, std::string Category, std::string SubClass)
        : FName(std::move(Name)), FCategory(std::move(Category)), FSubClass(std::move(SubClass))
    {
    }
    std::string GetCompName() override { return FName; }
    std::string GetCompCategory() override { return FCategory; }
    std::string GetCompSubClass() override { return FSubClass; }
    std::string GetPositionText() override { return "A/1"; }
    std::string GetIDPath() override { return FIDPath; }
    std::string GetMasterIDPath() override { return FMasterIDPath; }
    std::string GetQDYear() override { return FYear; }
    bool GetParam(std::string_view Name, kvld::TRuleLineParam& Param) override
    {
        const auto it = FParams.find(std::string(Name));
        if (it == FParams.end())
            return false;
        Param = it->second;
        return true;
    }
    double GetShapeParamValue(std::string_view Name) override
    {
        const auto it = FShapeParams.find(std::string(Name));
        return it == FShapeParams.end() ? 0 : it->second;
    }
    // A calculable number parameter.
    void Set(const char* Name, double Value, const char* Unit)
    {
        FParams[Name] = kvld::TRuleLineParam{true, true, Value, Value, Unit};
    }

    std::string FName, FCategory, FSubClass;
    std::string FYear = "2008";
    std::string FIDPath = "7";
    std::string FMasterIDPath = "7";
    std::map<std::string, kvld::TRuleLineParam> FParams;
    std::map<std::string, double> FShapeParams;
};

// A component with its two rule result lists, its own and its project's
// calculation rules (none until the test gives them) and the project objects
// it can find by ID path.
class TResultComponent : public TLineComponent, public IRuleResultComponent {
public:
    using TLineComponent::TLineComponent;
    TCaBaseRuleResultList* GetQDRuleResultList() override { return FBill.get(); }
    TCaBaseRuleResultList* GetDERuleResultList() override { return FQuota.get(); }
    TObject* FindProjectObject(std::string_view IDPath) override
    {
        const auto it = FObjects.find(std::string(IDPath));
        return it == FObjects.end() ? nullptr : it->second;
    }
    TCaResvLenRuleListBase* GetCompRuleList(bool Quota) override { return Quota ? FOwnQuota : FOwnBill; }
    TCaResvLenRuleListBase* GetProjectRuleList(bool Quota) override { return Quota ? FProjectQuota : FProjectBill; }

    std::unique_ptr<TCaBaseRuleResultList> FBill = MakeObject<TCaQDRuleResultList>();
    std::unique_ptr<TCaBaseRuleResultList> FQuota = MakeObject<TCaDERuleResultList>();
    std::map<std::string, TObject*> FObjects;
    TCaResvLenRuleListBase* FOwnQuota = nullptr;
    TCaResvLenRuleListBase* FOwnBill = nullptr;
    TCaResvLenRuleListBase* FProjectQuota = nullptr;
    TCaResvLenRuleListBase* FProjectBill = nullptr;
};

} // namespace kvld::test
