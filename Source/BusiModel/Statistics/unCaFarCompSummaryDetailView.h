#pragma once
// The components that make up one summary, one row per component with its
// floor, location, drawing sheets, direction and the quantities of the summary
// conditions that apply to it; each component is followed by its
// sub-components, depth first. The base classes serve every component list
// under a summary.
#include "BusiModel/Foundation/unCaBaseItem.h"
#include "BusiModel/Statistics/unCaFarCompCaclResultItem.h"
#include "Library/DataView/unBaseDataView.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TCaBaseComponent;

class TCaCompSumSubListBaseViewItem : public TCaBaseItem {
    KVLD_CLASS(TCaCompSumSubListBaseViewItem, TCaBaseItem)

public:
    // The row's component (not owned).
    TCaBaseComponent* GetComponent() const { return FComponent; }
    void SetComponent(TCaBaseComponent* Value) { FComponent = Value; }

private:
    TCaBaseComponent* FComponent = nullptr;
};

// An owner and no rows.
class TCaCompSumSubListBaseView : public TBaseDataView {
    KVLD_CLASS(TCaCompSumSubListBaseView, TBaseDataView)

public:
    int DataBind() override { return 0; }
    int GetViewName(std::string& Text) override;
    int GetViewText(std::string& Text) override;
};

class TCaFarCompSummaryDetailViewItem : public TCaCompSumSubListBaseViewItem {
    KVLD_CLASS(TCaFarCompSummaryDetailViewItem, TCaCompSumSubListBaseViewItem)

public:
    // Copies what the row shows of the component and makes one result per
    // condition of its component summary (its owner's when it has none).
    void FillFromComponent(TCaBaseComponent* Component);

    std::string GetFloor() const { return FFloor; }
    void SetFloor(std::string_view Value) { FFloor = Value; }
    std::string GetLoop() const { return FLoop; }
    void SetLoop(std::string_view Value) { FLoop = Value; }
    std::string GetLocation() const { return FLocation; }
    void SetLocation(std::string_view Value) { FLocation = Value; }
    std::string GetBluePrintNameStr() const { return FBluePrintNameStr; }
    void SetBluePrintNameStr(std::string_view Value) { FBluePrintNameStr = Value; }
    std::string GetTotalQty() const { return FTotalQty; }
    void SetTotalQty(std::string_view Value) { FTotalQty = Value; }
    std::string GetUnits() const { return FUnits; }
    void SetUnits(std::string_view Value) { FUnits = Value; }
    std::string GetQty() const { return FQty; }
    void SetQty(std::string_view Value) { FQty = Value; }
    std::string GetDisPlayQty() const { return {}; }
    // "name:TotalQtyUnits" per condition in condition order, joined by " / ".
    std::string GetDisPlayTotalQty() const { return FDisPlayTotalQty; }
    std::string GetDirection() const { return FDirection; }
    void SetDirection(std::string_view Value) { FDirection = Value; }
    std::string GetDisplayName() const;
    std::string GetCompSpec() const;
    std::string GetResvLen() const { return FResvLen; }
    const TCaFarCompCaclResultList& GetResults() const { return FResults; }

    // The published properties first; any other name is a condition column.
    int GetProp(std::string_view Name, kvld::TVariant& Value) override;

private:
    std::string FFloor, FLoop, FLocation, FBluePrintNameStr, FTotalQty, FUnits, FQty, FDisPlayTotalQty, FDirection,
        FResvLen;
    TCaFarCompCaclResultList FResults;
};

class TCaFarCompSummaryDetailView : public TCaCompSumSubListBaseView {
    KVLD_CLASS(TCaFarCompSummaryDetailView, TCaCompSumSubListBaseView)

public:
    TCaFarCompSummaryDetailView();
    ~TCaFarCompSummaryDetailView() override;

    // The related components of a component summary, or those of every member
    // of a secondary summary; another owner lists nothing.
    int DataBind() override;
    // The component's row, when the filter takes it, then its sub-components'.
    void AddComponentRows(TCaBaseComponent* Component);
    TCaFarCompSummaryDetailViewItem* RowItem(int Row);

private:
    // The items of the last bind; the rows are those the filter took.
    std::vector<std::unique_ptr<TCaFarCompSummaryDetailViewItem>> FItems;
};
