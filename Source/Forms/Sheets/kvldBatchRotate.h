#pragma once
// What the batch rotation window does, without its widgets: the sheets of the
// sheet panel's rows (from the first or from the current one) each turn with
// their drawing file and their shapes, and the project is saved.
#include <functional>
#include <string>
#include <vector>

class TCaBluePrint;
namespace unCaBluePrintPageView {
class TCaBluePrintPageView;
}
using unCaBluePrintPageView::TCaBluePrintPageView;

namespace kvld {

class TBatchRotate {
public:
    static constexpr int kProgressMaximum = 100;

    // Taken only when the view's rows come from a sheet list.
    bool SetPageView(TCaBluePrintPageView* View);
    // 0 "从第一页开始", 1 "从当前页开始".
    int StartPage = 0;
    // 0 "向左旋转", 1 "向右旋转", 2 "180度旋转".
    int RotateType = 0;

    // The sheets that take part, in row order.
    std::vector<TCaBluePrint*> CollectSheets() const;
    // Every sheet turned, then the project saved (a failed save raises);
    // OnSheet is told each sheet's name and the bar's position first. An
    // unrecorded change: the undo history is cleared.
    void Start();
    std::function<void(const std::string& Label, int Position)> OnSheet;
    int GetModalResult() const { return FModalResult; }
    const std::string& GetLabel() const { return FLabel; }

private:
    void RotateSheet(TCaBluePrint& Sheet);

    TCaBluePrintPageView* FView = nullptr;
    std::string FLabel;
    int FModalResult = 0;
};

} // namespace kvld
