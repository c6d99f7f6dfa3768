#pragma once
// What the indicator formula editor decides: the formula it starts from, the
// economic figures of "系统数据\SysData.stb" it offers, and the readable form
// of a formula shown below it.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

class TCaIndicatorList;

namespace kvld {

struct TEconomicFigure {
    std::string FName;
    std::string FExpr;
};

class TModiIndicatorLogic {
public:
    // The record set "经济指标" of the table file; a missing file shows
    // "找不到" + path + "文件!" and leaves no figures (false).
    bool LoadEconomicFigures(const std::filesystem::path& File);
    // False without a list. The formula to start from is Expr when the cell
    // shows "[自定义公式]", else the cell's text.
    bool Prepare(TCaIndicatorList* List, std::string_view CellText, std::string_view Expr);
    const std::string& BaseExpression() const { return FBaseExpression; }
    TCaIndicatorList* GetIndicatorList() const { return FList; }
    const std::vector<TEconomicFigure>& Figures() const { return FFigures; }
    // "[code]" of an indicator becomes the code, "[expr]" of a figure its name,
    // other brackets go, and the operators read × ÷ ＋ －.
    std::string DisplayText(std::string_view Expr) const;
    // The text a double click inserts.
    static std::string Bracketed(std::string_view Text) { return "[" + std::string(Text) + "]"; }

private:
    TCaIndicatorList* FList = nullptr;
    std::string FBaseExpression;
    std::vector<TEconomicFigure> FFigures;
};

} // namespace kvld
