#pragma once
// One row of an expression option list: the key it applies to (a whole number
// or a range "lo~hi"), the expression or value it yields, its default, its kind
// and whether the user changed it. Stored as the element "CalExpr".
#include "BusiModel/Foundation/unCaPersistentBaseItem.h"

#include <string>
#include <string_view>

class TCaEditCalExprParam : public TCaPersistentBaseItem {
    KVLD_CLASS(TCaEditCalExprParam, TCaPersistentBaseItem)

public:
    // The key is the item's Code.
    std::string GetValue() const { return FValue.str(); }
    void SetValue(std::string_view Text) { FValue = Text; }
    std::string GetDefValue() const { return FDefValue.str(); }
    void SetDefValue(std::string_view Text) { FDefValue = Text; }
    std::string GetCalExprType() const { return FCalExprType.str(); }
    void SetCalExprType(std::string_view Text) { FCalExprType = Text; }
    bool GetIsModified() const { return FIsModified; }
    void SetIsModified(bool Flag) { FIsModified = Flag; }

    // The base item's values, then the five row values.
    void Assign(TObject* Source) override;

    std::string GetElementName() override { return "CalExpr"; }
    // Code, Value, DefValue, Type and IMF, each required.
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;
    int SaveToStream(kvld::TStream* Stream) override;

private:
    kvld::PageString FValue;
    kvld::PageString FDefValue;
    kvld::PageString FCalExprType;
    bool FIsModified = false;
};
