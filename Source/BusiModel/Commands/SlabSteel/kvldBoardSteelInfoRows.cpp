/*
 * Decides which rows of the name table a command gets to see and which edits they take. Bind comes
 * first: it filters the table into FShown, and the completeness and duplicate checks look at that
 * list alone. The remaining checks are static and work only from the code, value or key passed in.
 * Rows are held as plain pointers and not owned, so they must outlive the binding.
 */
#include "BusiModel/Commands/SlabSteel/kvldBoardSteelInfoRows.h"

#include "BusiModel/Statistics/unCaIndicatorConst.h"
#include "BusiModel/Steel/unCaBaseSteelAnalysis.h"
#include "BusiModel/Steel/unCaBoardSteelInfoSetting.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>

namespace kvld {

namespace {

void Warn(std::string_view Text) { Notifier().ShowMessage(TMessageKind::Warning, Text, "提示"); }

bool IsNotation(std::string_view SubClass, std::string_view SteelKind, std::string Value)
{
    // The message filled in here is dropped, because ValidateExpr shows its own text.
    std::string message;
    return CheckSteelNotation(SteelAnalysisList(), "板", SubClass, message, Value, SteelKind);
}

} // namespace

const std::vector<std::string>& TBoardSteelInfoRows::ReservedCodes()
{
    static const std::vector<std::string> codes{"负筋", kDistributionCode, kSpacingCode, "受力筋", "跨板受力筋",
                                                kBySettings};
    return codes;
}

bool TBoardSteelInfoRows::IsReservedCode(std::string_view Code)
{
    const std::vector<std::string>& codes = ReservedCodes();
    return std::find(codes.begin(), codes.end(), Code) != codes.end();
}

void TBoardSteelInfoRows::Bind(std::vector<TCaBoardSteelInfoItem*> Rows, std::string HiddenScope)
{
    FRows = std::move(Rows);
    FHiddenScope = std::move(HiddenScope);
    // An earlier verdict belongs to the former rows, so it falls back to false until IsComplete
    // runs again.
    FComplete = false;
    FShown.clear();
    // Null rows are left out here, which lets the later loops dereference FShown without a check.
    for (TCaBoardSteelInfoItem* row : FRows)
        if (row && (FHiddenScope.empty() || row->GetBLong() != FHiddenScope))
            FShown.push_back(row);
}

bool TBoardSteelInfoRows::IsComplete()
{
    // With no reserved row shown, an empty list included, the answer is true.
    FComplete = std::none_of(FShown.begin(), FShown.end(), [](const TCaBoardSteelInfoItem* Row) {
        return IsReservedCode(Row->GetCode()) && Row->GetExpr().empty();
    });
    return FComplete;
}

bool TBoardSteelInfoRows::IsCodeEditable(const TCaBoardSteelInfoItem& Row) { return !IsReservedCode(Row.GetCode()); }

bool TBoardSteelInfoRows::ValidateExpr(std::string_view Code, std::string_view Value)
{
    std::string value(Value);
    const bool filled = TrimIsNotEmpty(value);
    // A blank is accepted in an ordinary row; in a reserved row it goes on to the checks below.
    if (!filled && !IsReservedCode(Code))
        return false;
    if (Code == kSpacingCode) {
        std::string number = value;
        if (TrimIsInteger(number)) {
            // Text that does not convert gives 0, which the range refuses: 10000 passes, 0 and
            // 10001 warn.
            const int spacing = StrToIntDef(number, 0);
            if (spacing >= 1 && spacing <= 10000)
                return false;
        }
        Warn(kSpacingRange);
        return true;
    }
    if (Code == kDistributionCode && value == kBySettings)
        return false;
    const bool main = Code == "受力筋" || Code == "跨板受力筋";
    if (main ? IsNotation("板受力筋", "面筋", value) : IsNotation("板负筋", "纵筋", value))
        return false;
    Warn(kNotationFormat);
    return true;
}

bool TBoardSteelInfoRows::CheckDuplicateCode(int ShownIndex, std::string_view Value) const
{
    std::string code(Value);
    if (!TrimIsNotEmpty(code))
        return false;
    // ShownIndex counts in FShown, not in the table. That row is skipped so that its own unchanged
    // name is no duplicate.
    for (std::size_t i = 0; i < FShown.size(); ++i)
        if (static_cast<int>(i) != ShownIndex && FShown[i]->GetCode() == code) {
            Warn(kDuplicateCode);
            return true;
        }
    return false;
}

char TBoardSteelInfoRows::MapKey(std::string_view FieldName, char Key)
{
    // Typing c8-200 into "Expr" thus gives C8@200.
    if (Key == '-')
        return '@';
    if (FieldName == "Expr" && Key >= 'a' && Key <= 'z')
        return static_cast<char>(Key - 'a' + 'A');
    return Key;
}

} // namespace kvld
