#pragma once
// What the window "相关工程清单" decides without its widgets: when a bill is
// assigned to a secondary summary, the project's bill items of that code are
// offered for reuse; with none the bill is made and assigned at once. The
// related rows are the member summaries of the secondary summaries whose
// statistics use the chosen bill; a reused bill copies the statistic that owns
// the chosen related row.
#include <string>
#include <string_view>
#include <vector>

class TCaCompQtyStat;
class TCaCompQtyStatList;
class TCaCompSummary;
class TCaFartherCompSummary;
class TCaListing;
class TCaProject;

namespace kvld {

class TPrjListing {
public:
    // True when the list's root is a project and its owner a secondary summary.
    bool BindStatList(TCaCompQtyStatList* StatList);
    // Mode 0: the project's bill items of exactly that code are the rows; with
    // none the bill is added for the number and the answer is false (nothing
    // to show).
    bool PrepareForCode(std::string_view Number, TCaCompQtyStatList* StatList);
    // Mode 1 for a top-level statistic: with no bill item of the code a new
    // bill is made and bound to the statistic, false.
    bool PrepareForReplace(std::string_view Number, TCaCompQtyStat* Stat);
    // Every bill item of the project; true with at least one.
    bool PrepareForBrowse(TCaCompQtyStat* Stat, TCaCompQtyStatList* StatList, int Mode);

    const std::vector<TCaListing*>& Rows() const { return FRows; }
    int GetMode() const { return FMode; }
    const std::string& GetTypedCode() const { return FTypedCode; }
    TCaListing* GetChosenBill() const { return FChosenBill; }
    // The row's bill becomes the chosen one (row from 0).
    void SelectRow(int Row);
    // The member summaries of the chosen bill's using statistics, in their order.
    std::vector<TCaCompSummary*> RelatedRows() const;
    int GetRelatedRow() const { return FRelatedRow; }
    void SetRelatedRow(int Row) { FRelatedRow = Row; }
    // "带定额" (true, the default) or "不带定额".
    bool GetWithQuotas() const { return FWithQuotas; }
    void SetWithQuotas(bool Value) { FWithQuotas = Value; }

    // "引用工程清单": true when the window is to close (the bill was used).
    bool UsePrjListing();
    // "新建清单": a new bill of the current row's code; true when the window is
    // to close.
    bool CreateListing();

    // The statistic that owns the related row's member summary; nullptr when
    // the row names none.
    static TCaCompQtyStat* StatOfRelatedRow(TCaListing* Bill, int Row);

private:
    void ListBills(bool SameCode);
    TCaListing* NewBill();
    void AddNewBillForCode();
    void CreateBillForStatistic();
    void RebindStatistic(TCaListing* Bill);
    void AddStatisticForBill(TCaListing* Bill);
    std::string BillSumCode() const;

    TCaProject* FProject = nullptr;
    TCaFartherCompSummary* FFarSummary = nullptr;
    TCaCompQtyStatList* FStatList = nullptr;
    TCaCompQtyStat* FTargetStat = nullptr;
    std::string FTypedCode;
    int FMode = 0;
    TCaListing* FChosenBill = nullptr;
    std::vector<TCaListing*> FRows;
    int FRelatedRow = -1;
    bool FWithQuotas = true;
};

} // namespace kvld
