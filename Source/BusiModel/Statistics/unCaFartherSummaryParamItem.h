#pragma once
// One parameter a secondary summary considers for a component: the code it
// concerns, the operator type that turns the component's input text into the
// condition's value, and the texts that operator reads. In the parameter file
// it is a "Param" element with the attributes Code, OperateType, IsBranchCond,
// Value, ResultExpr and OppsiteResultExpr and no content.
#include "BusiModel/Foundation/unCaPersistentBaseItem.h"
#include "Platform/Core/kvldPageMemory.h"

#include <string>
#include <string_view>

class TCaFartherSummaryParamItem : public TCaPersistentBaseItem {
    KVLD_CLASS(TCaFartherSummaryParamItem, TCaPersistentBaseItem)

public:
    TCaFartherSummaryParamItem() = default;

    std::string GetOperateType() const { return FOperateType.str(); }
    void SetOperateType(std::string_view Value) { FOperateType = Value; }
    bool GetIsBranchCond() const { return FIsBranchCond; }
    void SetIsBranchCond(bool Value) { FIsBranchCond = Value; }
    // The threshold of "≤", a decimal number.
    std::string GetValue() const { return FValue.str(); }
    void SetValue(std::string_view Value) { FValue = Value; }
    std::string GetResultExpr() const { return FResultExpr.str(); }
    void SetResultExpr(std::string_view Value) { FResultExpr = Value; }
    std::string GetOppsiteResultExpr() const { return FOppsiteResultExpr.str(); }
    void SetOppsiteResultExpr(std::string_view Value) { FOppsiteResultExpr = Value; }

    std::string GetElementName() override { return "Param"; }
    int SaveToStream(kvld::TStream* Stream) override;
    // A missing Code, OperateType, Value, ResultExpr or OppsiteResultExpr
    // raises ECaMissingAttribute; IsBranchCond is "T" or "TRUE" in any case for
    // True, False when missing.
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;

private:
    kvld::PageString FOperateType;
    bool FIsBranchCond = false;
    kvld::PageString FValue;
    kvld::PageString FResultExpr;
    kvld::PageString FOppsiteResultExpr;
};
