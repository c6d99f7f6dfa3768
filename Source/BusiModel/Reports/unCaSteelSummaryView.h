#pragma once
// The rows of the steel summary list window: one per steel summary line of
// the project (a grade group and diameter band) with its display name, its
// weight in tonnes and the key its name column sorts by. Sorting the rows and
// writing their order back reorders the project's list itself.
#include "BusiModel/Foundation/unCaBaseItem.h"
#include "BusiModel/Reports/kvldPropOrder.h"
#include "BusiModel/Statistics/unCaFarCompSummaryDetailView.h"
#include "Library/DataView/unBaseDataView.h"

#include <memory>
#include <string>
#include <vector>

class TCaSteelSummary;

// Loads nothing, binds with 0, an empty name and text.
class TCaSteelSumBaseView : public TBaseDataView {
    KVLD_CLASS(TCaSteelSumBaseView, TBaseDataView)

public:
    virtual void Load() {}
    int DataBind() override { return 0; }
    int GetViewName(std::string& Text) override;
};

class TCaSteelSummaryBaseViewItem : public TCaBaseItem {
    KVLD_CLASS(TCaSteelSummaryBaseViewItem, TCaBaseItem)

public:
    TCaSteelSummary* Summary = nullptr;
};

class TCaSteelSummaryViewItem : public TCaSteelSummaryBaseViewItem {
    KVLD_CLASS(TCaSteelSummaryViewItem, TCaSteelSummaryBaseViewItem)

public:
    std::string GetDisplayName() const;
    // The line's weight in "t"; 0 when it reads as no number.
    double GetTotalWeight() const;
    // The grade group letter ("A", "B", "C", "D") and "01" for a band "以内",
    // "02" for one "以外".
    std::string GetSortName() const;
};

class TCaSteelSummaryView : public TCaSteelSumBaseView {
    KVLD_CLASS(TCaSteelSummaryView, TCaSteelSumBaseView)

public:
    TCaSteelSummaryView();
    ~TCaSteelSummaryView() override;

    // One row per summary line of the owner list that the row filter takes.
    void Load() override;
    // The rows as loaded.
    int DataBind() override;
    // Keeps the owner; the rows wait for the next Load.
    void SetOwnerObject(TObject* Object) override;
    int ClearRows() override;
    // Ordered by the properties; a row without one compares its TotalWeight.
    void SortBy(const std::vector<std::string>& PropNames, const std::vector<bool>& Descending);
    // Each row's summary line moves to the row's index in the owner list.
    void WriteBackOrder();
    TCaSteelSummaryViewItem* Row(int Index) const;
    // The row of the summary line, -1 when none.
    int IndexOfSummary(const TCaSteelSummary* Summary) const;

protected:
    void ReleaseRow(TObject*) override {}

private:
    std::vector<std::unique_ptr<TCaSteelSummaryViewItem>> FItems;
};

// The lower list of the window, which lists nothing.
class TCaSteelSumSubListView : public TCaCompSumSubListBaseView {
    KVLD_CLASS(TCaSteelSumSubListView, TCaCompSumSubListBaseView)

public:
    int DataBind() override;
};
