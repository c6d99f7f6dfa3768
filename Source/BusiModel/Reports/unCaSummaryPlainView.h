#pragma once
// The rows of the report "汇总表": one row per summary condition of each
// component summary of the owner list, in list and condition order, with the
// summary's name, the condition's result, units and expression over all the
// summary's components. Rows are owned.
#include "BusiModel/Foundation/unCaBaseItem.h"
#include "Library/DataView/unBaseDataView.h"

#include <string>
#include <string_view>

class TCaSummaryPlainViewItem : public TCaBaseItem {
    KVLD_CLASS(TCaSummaryPlainViewItem, TCaBaseItem)
    KVLD_NEED_UNDO_REDO(false)

public:
    TCaSummaryPlainViewItem() = default;

    std::string GetTotalQty() const { return FTotalQty; }
    void SetTotalQty(std::string_view Value) { FTotalQty = Value; }
    std::string GetUnits() const { return FUnits; }
    void SetUnits(std::string_view Value) { FUnits = Value; }
    std::string GetCalcExpr() const { return FCalcExpr; }
    void SetCalcExpr(std::string_view Value) { FCalcExpr = Value; }

private:
    std::string FTotalQty;
    std::string FUnits;
    std::string FCalcExpr;
};

class TCaSummaryPlainView : public TBaseDataView {
    KVLD_CLASS(TCaSummaryPlainView, TBaseDataView)

public:
    TCaSummaryPlainView() = default;
    ~TCaSummaryPlainView() override;

    // 0 once the rows are made; -1, with no rows, for an owner without the
    // list interface or when making them failed.
    int DataBind() override;
    int GetViewName(std::string& Text) override;

protected:
    void ReleaseRow(TObject* Object) override;
};
