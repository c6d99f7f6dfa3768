/*
 * Supplies a formula editor with its starting formula and its list of economic figures, and turns
 * a formula into readable text. DisplayText resolves names against the list given to Prepare and
 * the figures loaded before it. Without either it still works and shows the bracketed text as it
 * stands.
 */
#include "Forms/Summaries/kvldModiIndicator.h"

#include "BusiModel/Foundation/unCaStbRecord.h"
#include "BusiModel/Statistics/unCaIndicatorItem.h"
#include "BusiModel/Statistics/unCaIndicatorList.h"
#include "Library/Text/kvldTextRoutines.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldVariant.h"

#include <system_error>

namespace kvld {

namespace {

std::string FieldText(TCaStbRecord& Record, std::string_view Name)
{
    // A nonzero result of GetProp gives an empty text, so a record lacking a field is still
    // listed.
    TVariant value;
    return Record.GetProp(Name, value) == 0 ? value.AsString() : std::string();
}

} // namespace

bool TModiIndicatorLogic::LoadEconomicFigures(const std::filesystem::path& File)
{
    FFigures.clear();
    std::error_code ec;
    TCaStbFile table;
    if (!std::filesystem::is_regular_file(File, ec) || table.LoadFromFile(File) != 0) {
        Notifier().ShowMessage(TMessageKind::Error, "找不到" + File.string() + "文件!", "错误");
        return false;
    }
    TCaStbRecordSet* set = table.FindRecordSet("经济指标");
    // A table without this record set gives no figures but still counts as loaded.
    for (int i = 0; set && i < set->GetRecordCount(); ++i)
        if (TCaStbRecord* record = set->GetRecord(i))
            FFigures.push_back({FieldText(*record, "名称"), FieldText(*record, "表达式")});
    return true;
}

bool TModiIndicatorLogic::Prepare(TCaIndicatorList* List, std::string_view CellText, std::string_view Expr)
{
    FList = List;
    if (!List)
        return false;
    FBaseExpression = std::string(CellText == "[自定义公式]" ? Expr : CellText);
    return true;
}

std::string TModiIndicatorLogic::DisplayText(std::string_view Expr) const
{
    std::string text;
    std::size_t at = 0;
    while (at < Expr.size()) {
        const std::size_t open = Expr.find('[', at);
        // An opening bracket without a closing one ends the scan, and the rest is taken over as it
        // is.
        const std::size_t close = open == std::string_view::npos ? open : Expr.find(']', open + 1);
        if (close == std::string_view::npos) {
            text.append(Expr.substr(at));
            break;
        }
        text.append(Expr.substr(at, open - at));
        const std::string_view inner = Expr.substr(open + 1, close - open - 1);
        std::string shown(inner);
        // An indicator takes precedence over a figure with the same text, and among figures the
        // first match wins. If neither matches, the inner text stays: with no match for "X",
        // "[X]*2" leaves "X*2" for the operator conversion.
        if (TCaIndicatorItem* item = FList ? FList->FindByCode(inner) : nullptr)
            shown = item->GetCode();
        else
            for (const TEconomicFigure& figure : FFigures)
                if (figure.FExpr == inner) {
                    shown = figure.FName;
                    break;
                }
        text += shown;
        at = close + 1;
    }
    // Brackets left unpaired are dropped as well.
    std::erase_if(text, [](char C) { return C == '[' || C == ']'; });
    return ExprToDisplayText(text);
}

} // namespace kvld
