#pragma once
// One row of an expression option list: a selectable expression or setting value
// under a code, with its default, its kind and whether the user changed it.
#include "BusiModel/Foundation/unCaPersistentBaseItem.h"

#include <string>
#include <string_view>

class TCaEditCalExprParam : public TCaPersistentBaseItem {
    KVLD_CLASS(TCaEditCalExprParam, TCaPersistentBaseItem)

public:
    TCaEditCalExprParam() = default;

    // The base item's values, then Value, DefValue, CalExprType and IsModified.
    void Assign(TObject* Source) override;

    std::string GetElementName() override { return ElementNameOr("CalExpr"); }
    // <CalExpr Code Value DefValue Type IMF></CalExpr>
    int SaveToStream(kvld::TStream* Stream) override;
    // Missing attributes read as empty texts and False.
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;

    std::string GetValue() const { return FValue.str(); }
    void SetValue(std::string_view Value) { FValue = Value; }
    std::string GetDefValue() const { return FDefValue.str(); }
    void SetDefValue(std::string_view Value) { FDefValue = Value; }
    std::string GetCalExprType() const { return FCalExprType.str(); }
    void SetCalExprType(std::string_view Value) { FCalExprType = Value; }
    bool GetIsModified() const { return FIsModified; }
    void SetIsModified(bool Value) { FIsModified = Value; }

private:
    kvld::PageString FValue;
    kvld::PageString FDefValue;
    kvld::PageString FCalExprType;
    bool FIsModified = false;
};
