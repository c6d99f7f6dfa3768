#pragma once
// A summary condition: one quantity (by its name, the sum code statistics refer
// to) that a component summary sums, with its unit and its parameter group.
// Stored as the element "CSC" unless its writer names it otherwise.
#include "BusiModel/Foundation/unCaPersistentBaseItem.h"
#include "Platform/Core/kvldPageMemory.h"

#include <string>
#include <string_view>

class TCaCompSumCond : public TCaPersistentBaseItem {
    KVLD_CLASS(TCaCompSumCond, TCaPersistentBaseItem)

public:
    TCaCompSumCond() = default;

    std::string GetUnits() const { return FUnits.str(); }
    void SetUnits(std::string_view Value) { FUnits = Value; }
    std::string GetGroup() const { return FGroup.str(); }
    void SetGroup(std::string_view Value) { FGroup = Value; }
    // The parameter's result text; kept in memory only.
    std::string GetParamResult() const { return FParamResult.str(); }
    void SetParamResult(std::string_view Value) { FParamResult = Value; }

    // The quantity's expression and result as the summary that owns the
    // condition's list computes them: a component summary gives both, a
    // secondary summary its quantity text as the result and no expression;
    // empty outside a summary.
    virtual std::string GetQtyExpr() const;
    virtual std::string GetCalResult() const;

    // The inherited copy, then Name and Units of another condition (Group and
    // ParamResult stay).
    void Assign(TObject* Source) override;
    // Another condition with the same Name and Units (exact comparison).
    bool Equals(TObject* Other) override;

    std::string GetElementName() override { return ElementNameOr("CSC"); }
    // "<CSC NM=.. Units=.. GP=..></CSC>".
    int SaveToStream(kvld::TStream* Stream) override;
    // NM and Units are required; a missing GP means "清单工程量".
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;

private:
    kvld::PageString FUnits;
    kvld::PageString FGroup;
    kvld::PageString FParamResult;
};
