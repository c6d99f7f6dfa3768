#pragma once
// The calculation results of the dynamic-column layout ("动态列展示"): one per
// summary condition of a row, found by name, and the rule by which such a row
// answers its columns: a condition's name gives its total with its units
// ("12.5m3"), the name followed by "表达式" its calculation expression.
#include "BusiModel/Expression/unCaCompRemarkExpr.h"
#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "BusiModel/Reports/kvldSubTotalScope.h"

#include <functional>
#include <string>
#include <string_view>

class TCaclResultItem : public TCaBaseItem {
    KVLD_CLASS(TCaclResultItem, TCaBaseItem)

public:
    TCaclResultItem() = default;

    std::string QtyName;
    kvld::TSubTotalScope Scope;

    std::string GetTotalQty() const { return Scope.TotalQty(QtyName); }
    std::string GetQty() const { return Scope.Qty(QtyName); }
    std::string GetUnits() const { return Scope.Units(QtyName); }
    std::string GetCalcExpr() const { return Scope.CalcExpr(QtyName, FRemark); }
    bool GetCalcCorrect() const { return FRemark.IsCalcCorrect(); }

private:
    mutable TCaCompRemarkExpr FRemark;
};

class TCaclResultItemList : public TCaDefaultBaseItemList {
    KVLD_CLASS(TCaclResultItemList, TCaDefaultBaseItemList)

public:
    TCaclResultItemList() = default;
    // The first result of that name, any case; nullptr when none.
    TCaBaseItem* FindResult(std::string_view Name) const;
};

namespace kvld {

// A result's total and units, or its expression when Expression is asked.
using TResultText = std::function<bool(TCaBaseItem& Result, bool Expression, std::string& Text)>;

// A published property of the row when it has one (and "Index" always);
// otherwise the result of the name, cut before a first "表达式": 1 (missing)
// when the row has none.
int ReadResultColumn(TCaBaseItem& Row, const TCaclResultItemList& Results, std::string_view Name, TVariant& Value,
                     const std::function<int(std::string_view, TVariant&)>& ReadPublished, const TResultText& Text);

} // namespace kvld
