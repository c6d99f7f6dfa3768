/*
 * Edits the distribution bar notations kept in one conditional-value list: row 0 holds the common
 * notation, and the later rows pair a thickness or thickness range with a notation of their own.
 * Configure binds that list to the frame's grid, where a hook checks and normalises each cell
 * before it is stored. Accept writes the common notation and drops blank rows, while Cancel goes
 * back to the copy taken at binding.
 */
#include "Forms/Settings/kvldDistributeSteelConfig.h"

#include "BusiModel/Expression/unCaEditCalExprList.h"
#include "BusiModel/Steel/unCaSteelCalcSettingParam.h"
#include "BusiModel/Project/unCaParamValidCheck.h"
#include "BusiModel/Statistics/unCaIndicatorConst.h"
#include "Forms/Settings/kvldSteelCalcSettingChecks.h"
#include "Library/DataView/unPlainDataView.h"
#include "Library/Grid/unThunderDataProvider.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>
#include <utility>

namespace kvld {

namespace {

constexpr std::string_view kSameByThickness = "同一板厚的分布筋相同";
constexpr std::string_view kNotationMessage = "信息格式输入有误，正确格式如A10@200";

void Inform(std::string_view Text) { Notifier().ShowMessage(TMessageKind::Information, Text, "提示"); }

// The ends of a thickness or "a~b" range, smaller first; false when unreadable.
bool Ends(std::string_view Text, std::int32_t& Low, std::int32_t& High)
{
    // Without a tilde the whole text is read and both ends are equal: "120" gives 120 and 120,
    // while "200~100" is swapped to 100 and 200.
    const std::size_t tilde = Text.find('~');
    if (!TryStrToInt(Text.substr(0, tilde), Low))
        return false;
    High = Low;
    if (tilde != std::string_view::npos && !TryStrToInt(Text.substr(tilde + 1), High))
        return false;
    if (Low > High)
        std::swap(Low, High);
    return true;
}

// The caller owns the new row until it passes it to a list with release().
std::unique_ptr<TCaEditCalExprParam> NewRow(std::string_view Value, std::string_view Kind)
{
    auto row = MakeObject<TCaEditCalExprParam>();
    row->SetValue(Value);
    row->SetCalExprType(Kind);
    return row;
}

} // namespace

TDisSteelConfFrame::TDisSteelConfFrame()
    : TCalExprListPage(std::make_unique<TPlainDataView>(), {"Code", "Value"})
{
    View().OnFilterRow = [](TObject* Object, bool& Accept) {
        const auto* row = dynamic_cast<const TCaEditCalExprParam*>(Object);
        // The common row lives in the same list but is not edited in the table, so it is hidden
        // here; an object of another class is let through.
        Accept = !row || row->GetCalExprType() != "All";
    };
    Provider().OnBeforeSetProviderEidtText = [this](TThunderDataProvider*, int ARow, const std::string& FieldName,
                                                    TVariant& Value, int& HRValue) {
        // Remembered for the overlap check, where a row must not clash with its own old thickness.
        FEditedRow = ARow;
        HRValue = 0;
        std::string text = Value.AsString();
        if (FieldName == "Code") {
            if (text.find('-') != std::string::npos || text.find('~') != std::string::npos)
                text = ReplaceChar(text, "-", "~");
            if (!CheckThickness(text)) {
                HRValue = 1;
                return;
            }
        } else if (FieldName == "Value") {
            std::string message;
            const bool slash = text.find('/') != std::string::npos;
            if (!CheckDistributionNotation(text, message)) {
                // The box shows the fixed format hint, not the text the check returned; message
                // merely helps decide whether a box appears. A refusal with neither slash nor
                // message is silent.
                if (slash || !message.empty())
                    Inform(kNotationMessage);
                HRValue = 1;
                return;
            }
        }
        // Hands back the normalised text, so a range is stored with "~" however it was typed.
        Value = text;
    };
    Provider().OnAfterSetProviderEidtText = [this](TThunderDataProvider*, int, const std::string&, TVariant&, int&) {
        FModified = true;
    };
}

void TDisSteelConfFrame::BindList(TCaEditCalExprList* List)
{
    if (!List || List->GetCount() == 0)
        KeepOnly(List);
    else
        Keep(List);
}

void TDisSteelConfFrame::AddRow()
{
    TCaEditCalExprList* list = List();
    if (!list)
        return;
    list->Add(NewRow("", "").release());
    // A list that was empty when bound has not been given to the view yet, so this happens with
    // its first row.
    if (!View().GetOwnerObject())
        View().SetOwnerObject(list);
    RefreshGrid();
}

void TDisSteelConfFrame::EnsureRow(int Row)
{
    // Only the one empty line of an empty table: the grid asks about every
    // visible cell, and rows past the end must not grow the list.
    if (Row == 0 && View().GetRowCount() == 0)
        AddRow();
}

bool TDisSteelConfFrame::DeleteRow(int Row)
{
    TCaEditCalExprParam* row = GetRowItem(Row);
    TCaEditCalExprList* list = List();
    if (!row || !list || !Confirm("是否刪除该配置信息?"))
        return false;
    // Remove frees the row object, so the view lets go of its rows first and RefreshGrid builds
    // them again.
    View().ClearRows();
    list->Remove(row);
    RefreshGrid();
    return true;
}

bool TDisSteelConfFrame::CheckThicknessValue(std::string_view Text)
{
    std::int32_t value = 0;
    // The limits are inclusive: 1 and 5000 pass, 0 and 5001 are refused, as is text that is no
    // integer.
    if (TryStrToInt(Text, value) && value >= 1 && value <= 5000)
        return true;
    Inform("请输入(0,5000]之间的整数!");
    return false;
}

bool TDisSteelConfFrame::CheckThicknessOverlap(std::string_view Text) const
{
    std::int32_t low = 0;
    std::int32_t high = 0;
    const TCaEditCalExprList* list = List();
    // Unreadable text counts as no overlap; CheckThickness has refused it before it gets here.
    if (!list || !Ends(Text, low, high))
        return true;
    const TObject* edited = RowObject(FEditedRow);
    // Every thickness row is compared: a blank row in between hides none below it.
    for (int i = 1; i < list->GetCount(); ++i) {
        const TCaEditCalExprParam* row = list->GetItem(i);
        // The loop starts at 1 to leave out the common row. The edited row and rows without a
        // thickness cannot clash either.
        if (!row || row == edited || row->GetCode().empty())
            continue;
        std::int32_t a = 0;
        std::int32_t b = 0;
        // Two closed ranges meet when each starts no later than the other ends: 100~150 and
        // 150~200 clash at 150, 100~149 and 150~200 do not.
        if (Ends(row->GetCode(), a, b) && a <= high && low <= b) {
            Inform("输入的板厚不合理，有重复的板厚!");
            return false;
        }
    }
    return true;
}

bool TDisSteelConfFrame::CheckThickness(std::string_view Text) const
{
    // The split is at the first tilde, so in "100~200~300" the second part "200~300" fails as an
    // integer. The && chains stop at the first failure, which gives one message box per refusal.
    const std::size_t tilde = Text.find('~');
    if (tilde == std::string_view::npos)
        return CheckThicknessValue(Text) && CheckThicknessOverlap(Text);
    return CheckThicknessValue(Text.substr(0, tilde)) && CheckThicknessValue(Text.substr(tilde + 1)) &&
           CheckThicknessOverlap(Text);
}

void TDistributeSteelConfig::Configure(TCaSteelCalcSettingParam* Setting, std::string_view Value)
{
    TCaEditCalExprList* list = Setting ? Setting->GetEditCalExprList() : nullptr;
    if (!list)
        return;
    // An empty list first gets its common row, because FCommon is taken from index 0 right after.
    if (list->GetCount() == 0)
        list->Add(NewRow("A6@250", "All").release());
    FCommon = list->GetItem(0);
    const std::string common = FCommon->GetValue();
    // The choice text is no notation, so the common one stands in for it. With "A6@250" in the
    // common row, that choice shows "A6@250", while a Value of "A8@200" is shown as it is.
    FNotation = Value == kSameByThickness || Value == common ? common : std::string(Value);
    FSameByThickness = Value == kSameByThickness;
    // Bound last, when the list has at least the common row; the copy for Cancel therefore
    // includes a default row made above.
    FFrame.BindList(list);
}

bool TDistributeSteelConfig::Accept(std::string_view Notation)
{
    std::string text(Notation);
    std::string message;
    if (!CheckDistributionNotation(text, message)) {
        if (!message.empty() || text.find('/') != std::string::npos)
            Inform(kNotationMessage);
        // A refused notation leaves the common row, the table and FNotation untouched.
        return false;
    }
    FNotation = text;
    TCaEditCalExprList* list = FFrame.List();
    if (FCommon)
        FCommon->SetValue(text);
    if (list) {
        FFrame.View().ClearRows();
        // Runs backwards so that a removal does not shift the rows still to be visited. A row goes
        // when both its columns are blank; a thickness still lacking its notation stays.
        for (int i = list->GetCount() - 1; i >= 0; --i)
            if (TCaEditCalExprParam* row = list->GetItem(i); row && row->GetCode().empty() && row->GetValue().empty())
                list->Remove(row);
        FFrame.RefreshGrid();
    }
    return true;
}

} // namespace kvld
