#pragma once
// What the pipe-merge dialog ("合并管线") decides without its widgets: one
// row per pipe of the two lists (name and quantity of its plan shape) and
// the row of the pipe to keep.
#include <string>
#include <vector>

class TCaDigitizerShape;

namespace kvld {

// One pipe as the grid shows it.
struct TMergePipeItem {
    std::string DigitizerName;
    double DigitizerValue = 0;
};

class TMergePipe {
public:
    enum class TResult { None, Ok, Cancel };

    // The rows of the first list's shapes, then the second's; true only for
    // exactly two rows (the board shows the dialog only then).
    bool Setup(const std::vector<TCaDigitizerShape*>& FirstShapes, const std::vector<TCaDigitizerShape*>& SecondShapes);
    const std::vector<TMergePipeItem>& GetItems() const { return FItems; }
    // The grid's "Index" column: the row number from 1.
    static std::string IndexText(int Row) { return std::to_string(Row + 1); }

    // The grid's current data row; -1 for none.
    void SetSelectedIndex(int Row) { FSelected = Row; }
    int GetSelectedIndex() const { return FSelected; }
    // Also a double click on the grid.
    void btnOKClick();
    void btnCancelClick() { FResult = TResult::Cancel; }
    TResult GetResult() const { return FResult; }

private:
    std::vector<TMergePipeItem> FItems;
    int FSelected = -1;
    TResult FResult = TResult::None;
};

} // namespace kvld
