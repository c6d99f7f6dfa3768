#pragma once
// What the window "修改工程清单编码" does without its widgets: it lists the
// project's bill items of one national code, and gives the ticked ones a new
// three-digit suffix, merging them into the bill item that already carries the
// new display code.
#include "BusiModel/Project/unCaPrjListingView.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TCaCompSummary;
class TCaListing;
class TCaProject;

namespace kvld {

class TPrjListingReplace {
public:
    TPrjListingReplace();

    TCaPrjListingView& View() { return *FView; }
    const std::string& GetBillCode() const { return FBillCode; }
    // The suffix the edit starts with: the bill's SubCode.
    const std::string& GetSubCode() const { return FSubCode; }

    // False without a project or when no bill item of the bill's code is
    // listed; otherwise the bill's row is ticked and current.
    bool PrepareForBill(TCaProject* Project, TCaListing* Bill);
    int GetCurrentRow() const { return FCurrentRow; }
    TCaListing* GetChosenBill() const { return FChosenBill; }
    // The row's bill becomes the chosen one.
    void SelectRow(int Row);
    // The member summaries of the secondary summaries whose statistics use the chosen bill.
    std::vector<TCaCompSummary*> RelatedSummaries() const;

    // The suffix edit takes digits and backspace only.
    static bool AcceptsKey(char Key) { return (Key >= '0' && Key <= '9') || Key == '\b'; }
    // "确定": the message that keeps the window open, or empty when the ticked
    // bills took the suffix (or were merged) and the project told its observers
    // with Sender.
    std::string Confirm(std::string_view SubCode, TObject* Sender);

    // The source's statistics (and those of its quotas that the target has by
    // code) move to the target, flagged when Flag; its other quotas move over;
    // then the source leaves its list, freed.
    static void MergeBill(TCaListing* Source, TCaListing* Target, bool Flag);

private:
    std::unique_ptr<TCaPrjListingView> FView;
    TCaProject* FProject = nullptr;
    std::string FBillCode;
    std::string FSubCode;
    int FCurrentRow = -1;
    TCaListing* FChosenBill = nullptr;
};

} // namespace kvld
