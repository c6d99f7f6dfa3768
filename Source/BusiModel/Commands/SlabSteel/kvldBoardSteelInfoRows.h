#pragma once
// What the dialog "板筋信息设置" decides, without widgets: which rows of the
// project's slab steel name table it shows to a recognition command, which of
// its cells may be edited, which values it takes, and whether the reserved
// rows are filled in. The rows are the project table's own objects.
#include <string>
#include <string_view>
#include <vector>

class TCaBoardSteelInfoItem;

namespace kvld {

class TBoardSteelInfoRows {
public:
    static constexpr const char* kSpacingCode = "梁边至钢筋端尺寸(mm)";
    static constexpr const char* kDistributionCode = "分布筋";
    static constexpr const char* kBySettings = "依据计算设置";
    static constexpr const char* kSpacingRange = "请输入整数，范围(0,10000]！";
    static constexpr const char* kNotationFormat = "表达式有误，输入格式：级别+直径@间距！";
    static constexpr const char* kDuplicateCode = "名称重复，请重新输入！";

    // "负筋", "分布筋", "梁边至钢筋端尺寸(mm)", "受力筋", "跨板受力筋", "依据计算设置".
    static const std::vector<std::string>& ReservedCodes();
    static bool IsReservedCode(std::string_view Code);

    // The rows in table order; rows of the scope HiddenScope ("S" or "F",
    // the other command's) are not shown.
    void Bind(std::vector<TCaBoardSteelInfoItem*> Rows, std::string HiddenScope);
    void Clear() { Bind({}, {}); }
    const std::vector<TCaBoardSteelInfoItem*>& GetRows() const { return FRows; }
    // The shown rows, in table order.
    const std::vector<TCaBoardSteelInfoItem*>& GetShown() const { return FShown; }

    // False when a shown reserved row has an empty notation; kept in GetComplete.
    bool IsComplete();
    bool GetComplete() const { return FComplete; }
    // "名称" may be edited only in rows whose code is not reserved.
    static bool IsCodeEditable(const TCaBoardSteelInfoItem& Row);

    // True (an error, its warning shown) when Value may not be the notation
    // of the row of Code.
    static bool ValidateExpr(std::string_view Code, std::string_view Value);
    // True (an error, its warning shown) when another shown row than the
    // one at ShownIndex has the code Value (trimmed; letter case counts).
    bool CheckDuplicateCode(int ShownIndex, std::string_view Value) const;
    // What a key typed into a cell of the field becomes: in "Expr" a to z
    // become capitals, everywhere "-" becomes "@".
    static char MapKey(std::string_view FieldName, char Key);

private:
    std::vector<TCaBoardSteelInfoItem*> FRows;
    std::vector<TCaBoardSteelInfoItem*> FShown;
    std::string FHiddenScope;
    bool FComplete = false;
};

} // namespace kvld
