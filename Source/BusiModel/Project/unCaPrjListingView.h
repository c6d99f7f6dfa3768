#pragma once
// The list of the code-suffix window: one row per accepted bill item of the
// owner's list, each wrapped in a row item that carries the row's tick.
#include "BusiModel/Foundation/unCaBaseItem.h"
#include "Library/DataView/unPlainDataView.h"

#include <memory>
#include <string>
#include <vector>

class TCaListing;

class TCaListingViewItem : public TCaBaseItem {
    KVLD_CLASS(TCaListingViewItem, TCaBaseItem)

public:
    TCaListing* GetListing() const { return FListing; }
    // Set once; nullptr never replaces a bill item.
    void SetListing(TCaListing* Listing);
    // Of the bill item; empty without one.
    std::string GetDispCode() const override;
    std::string GetListingName() const;
    std::string GetUnits() const;
    bool GetChecked() const { return FChecked; }
    void SetChecked(bool Value) { FChecked = Value; }

private:
    TCaListing* FListing = nullptr;
    bool FChecked = false;
};

class TCaPrjListingView : public TPlainDataView {
    KVLD_CLASS(TCaPrjListingView, TPlainDataView)

public:
    ~TCaPrjListingView() override;
    // Every accepted child of the owner's list, wrapped; an exception during
    // the walk clears the rows. -1 when the owner offers no list.
    int DataBind() override;
    TCaListingViewItem* RowItem(int Row) { return dynamic_cast<TCaListingViewItem*>(GetRowObject(Row)); }

private:
    std::vector<std::unique_ptr<TCaListingViewItem>> FWrappers;
};
