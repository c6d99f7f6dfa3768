#pragma once
// The rows of the quantity indicators window: one per indicator of a list,
// with its code, formula, result, units and its value per building area.
#include "BusiModel/Foundation/unCaBaseItem.h"
#include "Library/DataView/unBaseDataView.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TCaIndicatorItem;

class TCaIndicatorDataViewItem : public TCaBaseItem {
    KVLD_CLASS(TCaIndicatorDataViewItem, TCaBaseItem)

public:
    // Not owned.
    TCaIndicatorItem* DataObject = nullptr;

    std::string GetDispCode() const override;
    // The formula; writing it marks a changed text as changed.
    std::string GetPrjQty() const;
    void SetPrjQty(std::string_view Value);
    // The result as text, "错误" after a failed calculation.
    std::string GetPrjQtyResult() const;
    std::string GetUnits() const;
    void SetUnits(std::string_view Value);
    // The value over the list's building area to three decimals; 0 without an
    // indicator or without a positive area.
    double GetPrjQtyIndicator() const;
};

class TCaIndicatorDataView : public TBaseDataView {
    KVLD_CLASS(TCaIndicatorDataView, TBaseDataView)

public:
    TCaIndicatorDataView();
    ~TCaIndicatorDataView() override;

    // Keeps the list and makes one row per indicator of it (other entries skipped).
    void SetOwnerObject(TObject* Object) override;
    // The rows the row filter takes.
    int DataBind() override;
    TCaIndicatorDataViewItem* Row(int Index) const;

protected:
    void ReleaseRow(TObject*) override {}

private:
    std::vector<std::unique_ptr<TCaIndicatorDataViewItem>> FItems;
};
