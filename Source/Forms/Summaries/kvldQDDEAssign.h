#pragma once
// The libraries and the edits of the bill and quota assignment window: the
// bill and quota library lists, the guide items of the current summary with
// the quotas suggested for a guide bill, and adding or deleting statistics of
// the current secondary summary. Each edit runs in a non-undoable bracket of
// the undo store (its history is cleared afterwards) and is followed by the
// window's refresh: change message 2026, recalculation, observers told.
#include "Forms/Summaries/kvldQDDELibraries.h"
#include "Forms/Summaries/kvldSearchFrame.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class TCaCompQtyStat;
class TCaCompQtyStatList;
class TCaFartherCompSummary;
class TCaGuidItem;
class TCaListing;
class TCaProject;
class TCaQuota;

namespace kvld {

class TFarCompSelQDDE;
class TPrjListing;

// A row of the statistics grid a code is typed on: the new-bill placeholder,
// the new-quota placeholder under a bill statistic (Stat), or a statistic.
struct TTypedCodeRow {
    enum TKind { NewBill, NewQuota, Statistic };
    TKind FKind = Statistic;
    TCaCompQtyStat* FStat = nullptr;
};

class TQDDEAssign {
public:
    explicit TQDDEAssign(TFarCompSelQDDE& Window) : FWindow(Window) {}

    // ---- libraries ----
    // When the window binds a project: the current-library name becomes the
    // window's quota library, the lists are filled, the libraries opened and
    // QuotaLibCode read (the guide items follow with the statistics).
    void Activate();
    // The bill libraries (filtered by the project's standard year) and the
    // quota libraries; the project's names are the selected ones when listed.
    void FillLibraryLists();
    const std::vector<std::string>& BillLibraries() const { return FBillLibraries; }
    const std::vector<std::string>& QuotaLibraries() const { return FQuotaLibraries; }
    const std::string& SelectedBillLibrary() const { return FSelectedBill; }
    const std::string& SelectedQuotaLibrary() const { return FSelectedQuota; }
    // The user picked a library (a trimmed name): it becomes the current-library
    // name and the project's library, and is opened again.
    void ChooseBillLibrary(std::string_view Name);
    void ChooseQuotaLibrary(std::string_view Name);
    // "不是有效的清单库" without "Default.INI", "打开清单库出错" without its
    // database; false then.
    bool OpenBillLibrary(std::string_view Name);
    // "打开定额库出错" without its database; false then.
    bool OpenQuotaLibrary(std::string_view Name);
    const std::filesystem::path& BillDatabase() const { return FBillDatabase; }
    const std::filesystem::path& QuotaDatabase() const { return FQuotaDatabase; }
    // The CODE of the current quota library, the specialty of new quota items.
    const std::string& GetQuotaLibCode() const { return FQuotaLibCode; }
    // The library the user worked with last (a quota library by default).
    const std::string& GetCurLibName() const { return FCurLibName; }

    // ---- searches ----
    // The bill search over "Listing" by type "ListType"; "打开清单库失败！" when
    // it cannot be set up. Without a bill library the frame is only reset.
    void SetupBillSearch();
    // The quota search over "Quato" or "Quota" (by the current-library name)
    // by type "Section"; "打开定额库失败！原因：" and the reason when it fails.
    void SetupQuotaSearch();
    TSearchFrame& BillSearch() { return FBillSearch; }
    TSearchFrame& QuotaSearch() { return FQuotaSearch; }
    // The results of the number's type (its first two characters for a bill,
    // characters 4 and 5 for a quota) and the record of that number in them;
    // -1 (results closed) without the library.
    int LocateBillInSearch(std::string_view BillNo);
    int LocateQuotaInSearch(std::string_view QuotaNo);

    // ---- guide items ----
    void FillGuideItems();
    const std::vector<TCaGuidItem*>& GuideItems() const { return FGuideItems; }
    // The guide quotas of a bill number: only for the quota libraries that
    // list work contents and a bill with one; empty otherwise. A failing query
    // warns "刷新该清单对应的指引定额数据，出现错误：" and the reason.
    void LoadGuideQuotasFor(std::string_view BillNo);
    const std::vector<TGuideQuota>& GuideQuotas() const { return FGuideQuotas; }

    // ---- edits ----
    // The bill statistic a quota goes under for the statistic of a row of the
    // statistics grid: the first top-level statistic up its owners.
    static TCaCompQtyStat* CurrentBillStat(TCaCompQtyStat* RowStat);
    // A bill of that number for the secondary summary: "该编码的清单已存在，请重新选择！"
    // when the summary has it; the project's item reused when the item rules
    // find one, else a new item read from the bill library. nullptr when
    // nothing was added.
    TCaCompQtyStat* AddBillToSummary(std::string_view Number, TCaFartherCompSummary* FarSummary);
    // A quota of that number (compared exactly) under the bill statistic:
    // "请先在当前构件统计项中添加清单" without one, "已经存在相同编号定额,无法添加!"
    // when it has it. The bill item's quota of the code is reused, else a new
    // one read from the quota library carries LibCode as specialty.
    TCaCompQtyStat* AddQuotaToBill(std::string_view Number, std::string_view LibCode, TCaCompQtyStat* BillStat);
    // A code typed on a row: 0 accepted, -1 refused (a quota the bill
    // statistic has, ignoring case; a bill row when the project prices by
    // quotas). Bills go through the related-bill window, which ShowPrjListing
    // shows when it offers project bills; quotas are read from the quota
    // library under the library name given.
    int ApplyTypedCode(const TTypedCodeRow& Row, std::string_view Number, std::string_view LibName);
    std::function<void(TPrjListing&)> ShowPrjListing;
    // After a cell of a statistic was written in the grid: a quantity formula
    // that differs (ignoring case) from the statistic's becomes its script;
    // then the statistics tell their owners (message 2026, kind 3), recalculate
    // and the window refreshes.
    void AfterCellEdit(TCaCompQtyStat* Stat, std::string_view FieldName, std::string_view Text);
    // The sum codes a row may take: the distinct names of the conditions of
    // group "清单工程量" (a bill row) or "定额工程量" (any other row) of the
    // summary picked in the tree, or of each member of a secondary summary.
    std::vector<std::string> SumCodeChoices(bool BillRow) const;
    // After a code button's window: the statistics tell their children
    // (message 2026, kind 3) and recalculate; the window rebuilds its rows.
    void AfterButtonEdit();
    std::string SumCodeForBill(std::string_view Number) const;
    std::string SumCodeForQuota(TCaCompQtyStat* BillStat) const;
    // After "确定删除当前统计项吗？": the statistic leaves its list, and its item
    // leaves the project when no statistic uses it any more.
    bool DeleteStatistic(TCaCompQtyStat* Stat);

    // Runs after every edit: the window's refresh.
    std::function<void()> OnChanged;

private:
    TCaProject* Project() const;
    std::optional<std::string> ProjectQuotaLibrary() const;
    // Change message 2026 to the statistics, recalculation, project dirty and
    // told, then the window's refresh.
    void RefreshAfterChange();
    void OpenLibraries();
    TCaListing* NewBillItem(std::string_view Number, TCaFartherCompSummary& FarSummary);
    // A new quota of the bill item read from the quota library (table by the
    // project's quota library), or the number alone when it has none.
    TCaQuota* LoadQuota(TCaQuota& Quota, std::string_view Number, std::string_view LibName) const;
    int TypedBill(TCaCompQtyStat* Stat, std::string_view Number);
    int TypedQuota(TCaCompQtyStat* Owner, std::string_view Number, std::string_view LibName);

    TFarCompSelQDDE& FWindow;
    std::vector<std::string> FBillLibraries;
    std::vector<std::string> FQuotaLibraries;
    std::string FSelectedBill;
    std::string FSelectedQuota;
    std::string FCurLibName;
    std::string FQuotaLibCode;
    std::filesystem::path FBillDatabase;
    std::filesystem::path FQuotaDatabase;
    std::vector<TCaGuidItem*> FGuideItems;
    std::vector<TGuideQuota> FGuideQuotas;
    TSearchFrame FBillSearch;
    TSearchFrame FQuotaSearch;
};

} // namespace kvld
