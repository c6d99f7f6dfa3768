#pragma once
// The bill and quota items assigned to one summary, as a two-level list: each
// statistic of the summary's statistic list is a top row, the quota statistics
// it holds are its child rows. Rows forward every read and write to their
// statistic, so an edit in the grid changes the model.
#include "BusiModel/Foundation/kvldEntryList.h"
#include "BusiModel/Foundation/unCaBaseItem.h"
#include "Library/DataView/unCompDataView.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TCaCompQtyStat;
class TCaItemCreator;

class TCaFarCompQtyStatViewItem : public TCaBaseItem, public kvld::TEntryList<TCaFarCompQtyStatViewItem> {
    KVLD_CLASS(TCaFarCompQtyStatViewItem, TCaBaseItem)

public:
    TCaFarCompQtyStatViewItem() = default;
    ~TCaFarCompQtyStatViewItem() override;
    using kvld::TEntryList<TCaFarCompQtyStatViewItem>::GetItem;

    TCaCompQtyStat* GetStat() const { return FStat; }
    void SetStat(TCaCompQtyStat* Value) { FStat = Value; }
    TCaFarCompQtyStatViewItem* Child(int Index) const { return EntryAt(Index); }

    // The statistic's; empty (AdjCoefExpr "1") without one.
    std::string GetName() const override;
    void SetName(std::string_view Value) override;
    std::string GetDispCode() const override;
    void SetDispCode(std::string_view Value) override;
    std::string GetAdjCoefExpr() const;
    void SetAdjCoefExpr(std::string_view Value);
    std::string GetDisplayName() const;
    void SetDisplayName(std::string_view Value);
    std::string GetUnits() const;
    void SetUnits(std::string_view Value);
    std::string GetSumCode() const;
    void SetSumCode(std::string_view Value);
    // "0" without a summary in the view; for a component summary the
    // statistic's expression over that summary; else its own.
    std::string GetDisPlayMathExpr();
    int ReadProp(std::string_view Name, kvld::TVariant& Value) override;

private:
    TCaCompQtyStat* FStat = nullptr;
};

class TCaFarCompQtyStatView : public TCaPlCompDataView {
    KVLD_CLASS(TCaFarCompQtyStatView, TCaPlCompDataView)

public:
    TCaFarCompQtyStatView() = default;
    ~TCaFarCompQtyStatView() override;

    // The summary whose statistics are listed (a component or a secondary
    // summary); it decides DisPlayMathExpr.
    TObject* GetSummary() const { return FSummary; }
    void SetSummary(TObject* Summary) { FSummary = Summary; }
    // Where the model's statistics offer no creator, the view lists its own
    // placeholders for new items: one after the quota rows of each bill
    // statistic (owner: that statistic) and, with NewBillRow, one after all
    // rows (owner: the statistic list). They live until the next BuildItems.
    bool NewQuotaRows = false;
    bool NewBillRow = false;
    // The top items from the owner's statistics (and their quota statistics),
    // each asked of OnFilterItem; another owner gives none.
    void BuildItems();
    // Each top item, then, while it is expanded, its children and its
    // statistic's creator; last the owner list's creator. -1 when it failed.
    int DataBind() override;
    // A creator's row, or the first item row of that statistic; -1 when none.
    int IndexOfRowObject(TObject* Object) override;
    int TopCount() const { return static_cast<int>(FTopItems.size()); }
    // False for a quota row and a new-quota row, which stand under a bill row.
    bool IsTopRow(int Row);
    TCaFarCompQtyStatViewItem* TopItem(int Index) const;

private:
    void AddStatItem(TCaCompQtyStat* Stat);
    // The model's creator of Object, else the view's placeholder for it.
    TObject* CreatorRowOf(TObject* Object) const;
    TCaItemCreator* AddPlaceholder(TObject* Owner);

    TObject* FSummary = nullptr;
    std::vector<std::unique_ptr<TCaFarCompQtyStatViewItem>> FTopItems;
    std::vector<std::unique_ptr<TCaItemCreator>> FPlaceholders;
};
