#pragma once
// Owners for evaluation tests: a root with a precision and a calculation pool,
// and a component that answers the parameter services with fixed values.
#include "BusiModel/Foundation/unCaCalcPoolIntf.h"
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
    // Returned as the precision for any object and name, so a test sets it once for the whole
    // evaluation.
    int Digit = -2;
    // Holds plain pointers in the order they were added. They are not owned, and an object added
    // twice appears twice.
    std::vector<TObject*> Pool;

    using TCaBaseItemNotify::GetPrecision;
    // Declaring this overload would hide the base class's GetPrecision, which is why the using
    // declaration stands before it.
    int GetPrecision(TObject*, std::string_view, std::string_view) override { return Digit; }
    int AddToCalcPool(TObject* Object) override
    {
        Pool.push_back(Object);
        // The index of the object just added: 0 for the first, 1 for the second.
        return static_cast<int>(Pool.size()) - 1;
    }
};

class TEvalComponent : public TCaComponent {
    KVLD_CLASS(TEvalComponent, TCaComponent)

public:
    std::string Category;
    std::string SubClass;
    // Expressions by parameter code. The keys are compared exactly, so letter case matters here.
    std::map<std::string, std::string> Inherited;
    std::map<std::string, double> Sums;
    double Deduct = 0;
    std::vector<TRuleResult> Results;
    // Not owned; the test must keep the object alive while the component may hand it out.
    TObject* Floor = nullptr;

    double GetLineWidth() override { return 0; }
    double GetHalfWidth() override { return 0; }
    std::int32_t GetPolygonID() override { return 0; }
    double GetSpanValue(std::string_view) override { return 0; }
    bool IsSectionChanged() override { return false; }
    std::string GetCategory() override { return Category; }
    std::string GetCompSubClass() override { return SubClass; }
    std::string CompCategoryOf(TObject*) const override { return Category; }
    std::string CompSubClassOf(TObject*) override { return SubClass; }
    std::string GetInheritedParamExpr(std::string_view Code, std::string_view Current) override
    {
        const auto found = Inherited.find(std::string(Code));
        // A code without an entry keeps the expression passed in, so a test lists only the
        // parameters it wants overridden.
        return found == Inherited.end() ? std::string(Current) : found->second;
    }
    bool IsSumOverSubComponents(std::string_view Code) override { return Sums.contains(std::string(Code)); }
    // at() throws std::out_of_range for an unknown code, so IsSumOverSubComponents has to be asked
    // first. Both read the same map, so a yes there means a value here.
    double GetSumParamValue(std::string_view Code) override { return Sums.at(std::string(Code)); }
    // The same deduction is returned for each code, so a test cannot give two parameters different
    // ones.
    double GetDeductQty(std::string_view) override { return Deduct; }
    std::vector<TRuleResult> GetRuleResults(bool) override { return Results; }
    TObject* GetComponentFloor() override { return Floor; }
    // The rule texts of a component whose rules keep the plain wall thickness
    // and section height.
    bool GetVariableText(std::string_view Name, std::string& Text) override
    {
        // The list and quota rules for wall thickness resolve to the plain 墙厚, and those for the
        // column section height to 柱截面高. Other names go to the base class, whose answer is
        // returned unchanged.
        if (Name == "清单墙厚规则" || Name == "定额墙厚规则")
            Text = "墙厚";
        else if (Name == "清单构造柱截面高规则" || Name == "定额构造柱截面高规则")
            Text = "柱截面高";
        else
            return TCaComponent::GetVariableText(Name, Text);
        return true;
    }
};

} // namespace kvld::test
