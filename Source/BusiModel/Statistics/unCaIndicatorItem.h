#pragma once
// A quantity indicator (工程量指标): a named key figure of the project computed
// by a formula over the project's indicator parameters ("项目指标") and other
// indicators by their codes. Stored as the element "II".
#include "BusiModel/Expression/unCaExpr.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Foundation/unCaScriptIntf.h"
#include "Platform/Core/kvldPageMemory.h"
#include "Platform/Core/kvldVariant.h"

#include <cstdint>
#include <string>
#include <string_view>

enum TIndicatorType : std::uint8_t {
    itUndefine = 0,
};

class TCaIndicatorItem : public TCaBaseItemNotify, public ICaScript {
    KVLD_CLASS(TCaIndicatorItem, TCaBaseItemNotify)

public:
    TCaIndicatorItem();

    TObject* GetSelfObject() override { return this; }

    TCaExpr& GetExpr() { return FExpr; }
    std::string GetParamExpr() const { return FExpr.GetExpr(); }
    // A different text is stored and marks the formula as changed.
    void SetParamExpr(std::string_view Value);
    std::string GetUnits() const { return FUnits.str(); }
    // A different text is stored and marks the units as changed.
    void SetUnits(std::string_view Value);
    TIndicatorType GetIndicatorType() const { return FIndicatorType; }
    void SetIndicatorType(TIndicatorType Value) { FIndicatorType = Value; }
    bool GetIsParamChanged() const { return FIsParamChanged; }
    void SetIsParamChanged(bool Value) { FIsParamChanged = Value; }
    bool GetIsUnitsChanged() const { return FIsUnitsChanged; }
    void SetIsUnitsChanged(bool Value) { FIsUnitsChanged = Value; }
    // 0 no error, 1 the evaluation failed, 2 the value is no valid number.
    std::uint8_t GetErrorType() const { return FErrorType; }
    // "ParamExpr" after an error, else empty.
    std::string GetErrorProp() const { return FErrorProp.str(); }
    // The value rounded to 3 decimals.
    double GetParamValue() const;
    // The formula becomes the value's text.
    void SetParamValue(double Value);
    // "错误" after an error, else the value as a number text.
    std::string GetParamResult() const;

    // Evaluates the formula with the indicator as its context and the units
    // as the unit asked for; answers the evaluator's code.
    int Calculate();

    // ---- ICaScript: passed on to the owner when it is a resolver ----
    bool GetVarValue(std::string_view Name, double& Value, std::string& Unit) override;
    bool GetRuleText(std::string_view Name, std::string& Text) override;
    ICaScript* GetNamespaceObject(std::string_view Name) override;

    // The formula's text and rounded value, units, type, both flags and the
    // error type (not the error property).
    void Assign(TObject* Source) override;
    bool Equals(TObject* Other) override;

    std::string GetElementName() override { return "II"; }
    // <II CD UT IT IPC IUC ET EP> EXPR </II>
    int SaveToStream(kvld::TStream* Stream) override;
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;

private:
    friend class TCaIndicatorItemMemento;
    ICaScript* OwnerScript() const;

    TCaExpr FExpr;
    kvld::PageString FUnits;
    TIndicatorType FIndicatorType = itUndefine;
    bool FIsParamChanged = false;
    bool FIsUnitsChanged = false;
    std::uint8_t FErrorType = 0;
    kvld::PageString FErrorProp;
};
