#pragma once
// The report data adapters of the quantity reports, each over one view of its
// own: "工程量" (the print tree), "构件工程量" (the components with their
// sub-components), the summary trees by bill and quota, bill, quota, floor,
// location and doors and windows, and the plain summary "汇总表". The summary
// trees share the grouping-level and expansion lists made at start-up.
#include "BusiModel/Reports/unCaBaseReportDataAdapter.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TCaComponentExpandItemList;
class TCaPrintPartsView;
class TCaPrintTreeView;
class TCaSummaryPlainView;
class TCaSummaryTreeBaseView;

// "ItemIndex": the record number from 1 (any case); other fields of a row of
// the print tree as in the base, unassigned for a row of another class.
class TCaEstimatingAdapter : public TCaBaseReportDataAdapter {
    KVLD_CLASS(TCaEstimatingAdapter, TCaBaseReportDataAdapter)

public:
    TCaEstimatingAdapter();
    ~TCaEstimatingAdapter() override;

    std::string GetCaption() const override { return "工程量"; }
    void GetFieldValue(std::string_view FieldName, kvld::TVariant& Value) override;
    TCaPrintTreeView* GetPrintView() const { return FView.get(); }

protected:
    void Prepare() override;
    std::string GetDataSetName() const override { return "dstEstimatingRow"; }
    IThunderDataView* CreateView() override;

private:
    std::unique_ptr<TCaPrintTreeView> FView;
};

// The same "ItemIndex" over the rows of the print parts view.
class TCaPartsAdapter : public TCaBaseReportDataAdapter {
    KVLD_CLASS(TCaPartsAdapter, TCaBaseReportDataAdapter)

public:
    TCaPartsAdapter();
    ~TCaPartsAdapter() override;

    std::string GetCaption() const override { return "构件工程量"; }
    void GetFieldValue(std::string_view FieldName, kvld::TVariant& Value) override;
    TCaPrintPartsView* GetPartsView() const { return FView.get(); }

protected:
    void Prepare() override;
    std::string GetDataSetName() const override { return "dstPartsRow"; }
    IThunderDataView* CreateView() override;

private:
    std::unique_ptr<TCaPrintPartsView> FView;
};

// A summary tree given, on each binding, the expansion list and a copy of the
// levels of its own number (1 to 6), then the project.
class TCaSummaryTreeAdapter : public TCaBaseReportDataAdapter {
    KVLD_CLASS(TCaSummaryTreeAdapter, TCaBaseReportDataAdapter)

public:
    ~TCaSummaryTreeAdapter() override;
    TCaSummaryTreeBaseView* GetTreeView() const { return FView.get(); }

protected:
    explicit TCaSummaryTreeAdapter(int GroupNumber);
    void Prepare() override;
    IThunderDataView* CreateView() override;
    virtual std::unique_ptr<TCaSummaryTreeBaseView> NewView() const = 0;

private:
    int FGroupNumber;
    std::unique_ptr<TCaSummaryTreeBaseView> FView;
};

#define KVLD_SUMMARY_TREE_ADAPTER(Cls, Caption, DataSet)                                                   \
    class Cls : public TCaSummaryTreeAdapter {                                                             \
        KVLD_CLASS(Cls, TCaSummaryTreeAdapter)                                                             \
                                                                                                           \
    public:                                                                                                \
        Cls();                                                                                             \
        std::string GetCaption() const override { return Caption; }                                        \
                                                                                                           \
    protected:                                                                                             \
        std::string GetDataSetName() const override { return DataSet; }                                    \
        std::unique_ptr<TCaSummaryTreeBaseView> NewView() const override;                                  \
    };

KVLD_SUMMARY_TREE_ADAPTER(TCaListingQuotaAdapter, "清单定额项目汇总表", "dstListingQuotaSummary")
KVLD_SUMMARY_TREE_ADAPTER(TCaListingAdapter, "清单项目汇总表", "dstListingSummary")
KVLD_SUMMARY_TREE_ADAPTER(TCaQuotaAdapter, "定额项目汇总表", "dstQuotaSummary")
KVLD_SUMMARY_TREE_ADAPTER(TCaFloorAdapter, "楼层汇总表", "dstFloorSummary")
KVLD_SUMMARY_TREE_ADAPTER(TCaPositonAdapter, "位置汇总表", "dstLocationSummary")
KVLD_SUMMARY_TREE_ADAPTER(TCaWinDoorAdapter, "门窗汇总表", "dstWinDoorSummary")

#undef KVLD_SUMMARY_TREE_ADAPTER

// "汇总表": the plain view over the project's component summary list.
class TCaSummaryAdapter : public TCaBaseReportDataAdapter {
    KVLD_CLASS(TCaSummaryAdapter, TCaBaseReportDataAdapter)

public:
    TCaSummaryAdapter();
    ~TCaSummaryAdapter() override;

    std::string GetCaption() const override { return "汇总表"; }
    TCaSummaryPlainView* GetPlainView() const { return FView.get(); }

protected:
    void Prepare() override;
    std::string GetDataSetName() const override { return "dstSummaryPlain"; }
    IThunderDataView* CreateView() override;

private:
    std::unique_ptr<TCaSummaryPlainView> FView;
};

namespace kvld {

// The grouping lists the report views share: list N (1 to 8) of levels,
// outermost first, and expansion list N (1 to 6) whose entries start expanded
// at every level of the summary trees.
struct TReportGroupLists {
    TReportGroupLists();
    ~TReportGroupLists();
    TReportGroupLists(const TReportGroupLists&) = delete;
    TReportGroupLists& operator=(const TReportGroupLists&) = delete;

    std::vector<std::vector<std::string>> FLevels;
    std::vector<std::unique_ptr<TCaComponentExpandItemList>> FExpands;
};

// The lists made by CreateReportGroupLists; nullptr before and after.
TReportGroupLists* ReportGroupLists();

} // namespace kvld

void CreateReportGroupLists();
void FreeReportGroupLists();

// Makes the group lists and registers the adapters with the report registry,
// in the order the reports are offered.
void RegisterReportDataAdapterClasses();
// Unregisters them in the same order and frees the group lists (at shut-down).
void UnregisterReportDataAdapterClasses();
