#pragma once
// The lintel height table as the lintel settings form edits it: rows of an
// opening width (m) and a lintel height (m), sorted by width, the last row the
// catch-all row ("其他") whose width cannot be edited and which cannot be
// deleted. The form shows the texts and the messages this class gives.
#include <string>
#include <string_view>

class TLintelHeightCalcSettingList;

namespace kvld {

class TLintelHeightTable {
public:
    explicit TLintelHeightTable(TLintelHeightCalcSettingList& List) : FList(List) {}

    int GetRowCount() const;
    static bool IsCatchAllWidth(std::string_view Width);
    bool IsCatchAllRow(int Row) const;
    // The texts of the columns "序号", "洞口宽（m）" and "过梁高（m）".
    std::string IndexText(int Row) const { return std::to_string(Row + 1); }
    std::string WidthText(int Row) const;
    std::string HeightText(int Row) const;
    bool IsWidthEditable(int Row) const { return !IsCatchAllRow(Row); }

    // "新增行": the row to select afterwards (the one before the catch-all row).
    int AddRow();
    // "删除行" is offered for a row that is not the last of at least two.
    bool CanDelete(int Row) const;
    void DeleteRow(int Row);

    // An accepted width or height is stored and the rows sorted again; a
    // refused one leaves the row as it was and gives the message.
    bool SetWidth(int Row, std::string_view Text, std::string& Message);
    bool SetHeight(int Row, std::string_view Text, std::string& Message);

private:
    TLintelHeightCalcSettingList& FList;
};

} // namespace kvld
