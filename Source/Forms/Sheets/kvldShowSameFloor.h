#pragma once
// What the dialog "显示同楼层其他图纸图元" decides without its widgets: one row
// per other sheet of the sheet's floor, enabled ("是") unless the sheet's
// same-floor list leaves it out ("否"); OK writes the rows back into that list.
#include <string>
#include <vector>

class TCaBluePrint;

namespace kvld {

struct TSameFloorRow {
    std::string IDPath;
    std::string Name;
    // "是" or "否".
    std::string IsCheck = "是";
};

class TShowSameFloor {
public:
    // The rows of the other sheets of Sheet's list sharing its floor, in list
    // order; false without a sheet.
    bool Setup(TCaBluePrint* Sheet);
    const std::vector<TSameFloorRow>& GetRows() const { return FRows; }
    // A click on a row's check-box cell.
    void Toggle(int Row);
    // "全选", "全不选", "反选".
    void SelectAll() { SetAll("是"); }
    void SelectNone() { SetAll("否"); }
    void Invert();
    // "确定": rows "否" join the sheet's list once, rows "是" leave it.
    void Save();

private:
    void SetAll(const char* Value);

    TCaBluePrint* FSheet = nullptr;
    std::vector<TSameFloorRow> FRows;
};

} // namespace kvld
