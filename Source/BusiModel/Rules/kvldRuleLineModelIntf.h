#pragma once
// What the line builders of the rule result lines read of a component: its
// identity, the bill standard year of its project and its quantity parameters.
// The components implement it, as their classes lie above the rules.
#include <string>
#include <string_view>

class TObject;
class TCaBaseRuleResultList;
class TCaResvLenRuleListBase;

namespace kvld {

// One quantity parameter as a line reads it.
struct TRuleLineParam {
    bool FIsNumber = false;
    // A number parameter that is up to date (calculated first when stale).
    bool FCalculable = false;
    // The value with its adjustment and deduction values added.
    double FTotal = 0;
    // The parameter's own value.
    double FPlain = 0;
    std::string FUnit;
};

class IRuleLineComponent {
public:
    virtual std::string GetCompName() = 0;
    virtual std::string GetCompCategory() = 0;
    virtual std::string GetCompSubClass() = 0;
    virtual std::string GetPositionText() = 0;
    virtual std::string GetIDPath() = 0;
    // The ID path of the component whose part it is when it is a polygon
    // sub-component, else its own.
    virtual std::string GetMasterIDPath() = 0;
    // The bill standard year of the component's project; "2008" without one.
    virtual std::string GetQDYear() = 0;
    // False when the component has no parameter of that name.
    virtual bool GetParam(std::string_view Name, TRuleLineParam& Param) = 0;
    // A parameter of its parameterized shape ("h", "b"); 0 without a shape.
    virtual double GetShapeParamValue(std::string_view Name) = 0;

protected:
    ~IRuleLineComponent() = default;
};

// A component that holds rule result lines.
class IRuleResultComponent {
public:
    // Its bill (QD) and quota (DE) rule result lists.
    virtual TCaBaseRuleResultList* GetQDRuleResultList() = 0;
    virtual TCaBaseRuleResultList* GetDERuleResultList() = 0;
    // The object of its project with that ID path; nullptr when none.
    virtual TObject* FindProjectObject(std::string_view IDPath) = 0;
    // Its own quota (Quota) or bill calculation rules ("CaCompDERule",
    // "CaCompQDRule"), and those of its project; nullptr when it has none.
    virtual TCaResvLenRuleListBase* GetCompRuleList(bool Quota) = 0;
    virtual TCaResvLenRuleListBase* GetProjectRuleList(bool Quota) = 0;

protected:
    ~IRuleResultComponent() = default;
};

} // namespace kvld
