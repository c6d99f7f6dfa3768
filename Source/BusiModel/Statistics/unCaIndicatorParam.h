#pragma once
// A parameter of a quantity indicator: a named number (code, units, value)
// stored as the element "IP" in the indicator's parameter list. As a resolver
// it answers nothing itself: every question goes to the list that holds it.
#include "BusiModel/Foundation/unCaScriptIntf.h"
#include "BusiModel/Foundation/unCaPersistentBaseItem.h"
#include "Platform/Core/kvldPageMemory.h"

class TCaIndicatorParam : public TCaPersistentBaseItem, public ICaScript {
    KVLD_CLASS(TCaIndicatorParam, TCaPersistentBaseItem)

public:
    TCaIndicatorParam() = default;

    TObject* GetSelfObject() override { return this; }

    std::string GetUnits() const { return FUnits.str(); }
    void SetUnits(std::string_view Value) { FUnits = Value; }
    double GetValue() const { return FValue; }
    void SetValue(double Value) { FValue = Value; }

    std::string GetElementName() override { return "IP"; }
    // "<IP CD=.. UT=.. PV=..></IP>": the code, the units and the value.
    int SaveToStream(kvld::TStream* Stream) override;
    // The code names the parameter as well; missing units read empty and a
    // missing value reads 0.
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;

    // ---- ICaScript: handed to the immediate owner's resolver ----
    virtual TCaIndicatorParam* ResolverNoOp() { return this; }
    // False when the owner is missing or resolves nothing.
    bool GetVarValue(std::string_view Name, double& Value, std::string& Unit) override;
    bool GetRuleText(std::string_view Name, std::string& Text) override;
    // nullptr when the owner is missing or resolves nothing.
    ICaScript* GetNamespaceObject(std::string_view Name) override;

private:
    // The resolver of the owner; owners further up are not asked.
    ICaScript* OwnerScript() const;

    kvld::PageString FUnits;
    double FValue = 0;
};
