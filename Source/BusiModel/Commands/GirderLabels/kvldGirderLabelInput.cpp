/*
 * Holds the editing state of one span field and moves text between the combo box, the grid rows,
 * the shared typed history and the field adapter. ShowFor loads a field and has the command supply
 * its rows through OnFillRows; cbbExprExit later checks the combo text and writes it back. The
 * field's history kind decides both which remembered texts are offered and which group a new one
 * joins. SetReadWrite has to come before a commit, because without an adapter the commits return
 * silently.
 */
#include "BusiModel/Commands/GirderLabels/kvldGirderLabelInput.h"

#include "BusiModel/Commands/GirderLabels/unCaComboBoxItems.h"
#include "BusiModel/Commands/GirderLabels/unCaGirderLabelInputItem.h"
#include "BusiModel/Commands/GirderLabels/unCaGirderLabelReadWrite.h"
#include "Library/Text/kvldUtf8.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

#include <array>

namespace kvld {

namespace {

struct TFieldRow {
    std::string_view Field;
    std::string_view Caption;
    int Kind;
};

// Six fields share kind 3, so a text typed for the hoops is also offered for the side bars, while
// the left and right supports keep groups of their own.
constexpr std::array<TFieldRow, 8> kFields{{{"LeftBearingSteel", "左支座钢筋", 0},
                                            {"RightBearingSteel", "右支座钢筋", 2},
                                            {"DownSteel", "下部钢筋", 3},
                                            {"HoopSteel", "箍筋", 3},
                                            {"TopSteelStr", "上部钢筋", 3},
                                            {"SteelLimbs", "肢数", 3},
                                            {"SideSteel", "侧面纵筋", 3},
                                            {"SectionSize", "截面尺寸", 3}}};
// Any other field: the mid-span bars.
constexpr TFieldRow kOtherField{"", "跨中钢筋", 1};

// An unknown or empty field falls through to kOtherField. The returned reference points at a
// constant and never dangles.
const TFieldRow& FieldRow(std::string_view Field)
{
    for (const TFieldRow& row : kFields)
        if (row.Field == Field)
            return row;
    return kOtherField;
}

constexpr int kEnter = 13;
constexpr char32_t kBackspace = 8;
// The grid's rows as the command makes them.
constexpr int kHoopRow = 1;
// These numbers must follow the order of the codes in the command's FillRows: bars 0, hoops 1,
// limbs 2, side bars 3. NextRowOnEnter relies on them, while RowOf searches by code.
constexpr int kLimbsRow = 2;
constexpr int kSideRow = 3;

// Each branch puts the length mark in the first byte and six bits in each following byte: U+8DE8
// becomes E8 B7 A8.
void AppendUtf8(std::string& Text, char32_t C)
{
    if (C < 0x80) {
        Text += static_cast<char>(C);
    } else if (C < 0x800) {
        Text += static_cast<char>(0xC0 | (C >> 6));
        Text += static_cast<char>(0x80 | (C & 0x3F));
    } else if (C < 0x10000) {
        Text += static_cast<char>(0xE0 | (C >> 12));
        Text += static_cast<char>(0x80 | ((C >> 6) & 0x3F));
        Text += static_cast<char>(0x80 | (C & 0x3F));
    } else {
        Text += static_cast<char>(0xF0 | (C >> 18));
        Text += static_cast<char>(0x80 | ((C >> 12) & 0x3F));
        Text += static_cast<char>(0x80 | ((C >> 6) & 0x3F));
        Text += static_cast<char>(0x80 | (C & 0x3F));
    }
}

} // namespace

std::string TGirderLabelInput::FieldCaption(std::string_view Field) { return std::string(FieldRow(Field).Caption); }

int TGirderLabelInput::HistoryKind(std::string_view Field) { return FieldRow(Field).Kind; }

void TGirderLabelInput::ShowFor(std::string_view Title, std::string_view SpanNo, bool IsBottomBars,
                                std::string_view Value, std::string_view Field)
{
    FKind = HistoryKind(Field);
    // Title "2" with field "HoopSteel" gives "2跨.箍筋".
    FTitle = std::string(Title) + "跨." + FieldCaption(Field);
    FField = Field;
    FSpanNo = SpanNo;
    FComboText = Value;
    FDropDownVisible = Field == "TopSteelStr" || IsBottomBars;
    if (FDropDownVisible)
        FDropDownImage = 1;
    // Each showing starts compact with image 1, so the first click on the button opens the grid.
    FMode = mdCompact;
    // The command's callback reads the field back through GetField, so FField must be set before
    // this call.
    if (OnFillRows)
        OnFillRows(FSpanNo, FField, FRows);
    RefillItems();
    FVisible = true;
}

// Only the pointers to the rows are dropped; the items belong to the command, which may destroy
// them afterwards. Field, span and history kind stay.
void TGirderLabelInput::HideAndClear()
{
    FVisible = false;
    FComboText.clear();
    FRows.clear();
}

void TGirderLabelInput::btnDropDownClick()
{
    // The image names the mode the click leads to: image 1 switches to the grid and becomes 0, and
    // the next click returns to the combo and restores 1.
    if (FDropDownImage == 0 || FDropDownImage == 1)
        FMode = static_cast<TMode>(FDropDownImage);
    FDropDownImage = 1 - FDropDownImage;
}

void TGirderLabelInput::RefillItems()
{
    // FillItems appends, so without this the old items would stay and repeat.
    FItems.clear();
    GetComboBoxItems().FillItems(FItems, FKind);
}

void TGirderLabelInput::cbbExprExit()
{
    if (!FReadWrite)
        return;
    // Validate gets a copy, so the combo text stays as typed while the checked text is what gets
    // written.
    std::string text = FComboText;
    const std::string_view field = FField == "TopSteelStr" ? std::string_view("DownSteel") : FField;
    if (!FReadWrite->Validate(FSpanNo, field, FShowMessages, text))
        return;
    // An accepted empty text is still written, which clears the value, but it never enters the
    // history.
    if (!FComboText.empty())
        cbbExprNotInList();
    FReadWrite->WriteValue(FSpanNo, FField, text);
}

void TGirderLabelInput::cbbExprNotInList()
{
    if (!FReadWrite)
        return;
    std::string text = FComboText;
    const std::string_view field = FField == "TopSteelStr" ? std::string_view("TopSteel") : FField;
    // This is a second, silent check under another alias than the commit's, so a text may be
    // written without being remembered.
    if (!FReadWrite->Validate(FSpanNo, field, false, text))
        return;
    GetComboBoxItems().AddText(UpperCase(FComboText), FKind);
    RefillItems();
}

void TGirderLabelInput::cbbExprKeyDown(int Key)
{
    if (Key == kEnter && OnKeyDown)
        OnKeyDown(Key);
}

void TGirderLabelInput::cbbExprKeyPress(std::string_view Sender, char32_t Key)
{
    if (Sender != "TCaGirderLabelInputCommand")
        return;
    if (Key == kBackspace) {
        // Utf8Prev finds where the last character starts, so one of several bytes is removed
        // whole.
        if (!FComboText.empty())
            FComboText.erase(Utf8Prev(FComboText, FComboText.size()));
        return;
    }
    AppendUtf8(FComboText, Key);
}

// ---- the grid ---------------------------------------------------------------------

int TGirderLabelInput::RowOf(std::string_view Code) const
{
    for (std::size_t i = 0; i < FRows.size(); ++i)
        if (FRows[i] && FRows[i]->GetCode() == Code)
            return static_cast<int>(i);
    return -1;
}

bool TGirderLabelInput::CanEditCell(int Row, int Column) const
{
    if (Column == colName || Row < 0 || Row >= static_cast<int>(FRows.size()) || !FRows[Row])
        return false;
    if (FRows[Row]->GetCode() != "SteelLimbs")
        return true;
    // Looked up by code, so a grid without a hoop row leaves the limbs locked.
    const int hoop = RowOf("HoopSteel");
    return hoop >= 0 && !FRows[hoop]->GetExpr().empty();
}

bool TGirderLabelInput::HasEditButton(int Row) const
{
    return Row >= 0 && Row < static_cast<int>(FRows.size()) && FRows[Row] && FRows[Row]->GetCode() == "SteelLimbs";
}

std::string TGirderLabelInput::CellText(int Row, int Column) const
{
    if (Row < 0 || Row >= static_cast<int>(FRows.size()) || !FRows[Row])
        return {};
    return Column == colName ? FieldCaption(FRows[Row]->GetCode()) : FRows[Row]->GetExpr();
}

// With four rows Enter goes 0, 1, 2, 3 and then -1; while the hoops are empty, row 1 skips the
// locked limbs and goes to 3.
int TGirderLabelInput::NextRowOnEnter(int Row) const
{
    if (Row >= static_cast<int>(FRows.size()) - 1)
        return -1;
    if (Row == kHoopRow)
        return CanEditCell(kLimbsRow, colExpr) ? kLimbsRow : kSideRow;
    return Row + 1;
}

void TGirderLabelInput::thgLabelEditButtonClick(int Row,
                                                const std::function<bool(std::string_view Limbs, int& Number)>& Choose)
{
    if (!HasEditButton(Row) || !FReadWrite || !Choose)
        return;
    const std::string limbs = FRows[static_cast<std::size_t>(Row)]->GetExpr();
    std::string layout;
    // A failed read and a text that is no number both start the choice at layout 1.
    int number = FReadWrite->ReadValue(FSpanNo, "HoopShapeNo", layout) ? kvld::StrToIntDef(layout, 1) : 1;
    if (!Choose(limbs, number))
        return;
    FReadWrite->WriteValue(FSpanNo, "HoopShapeNo", std::to_string(number));
    FReadWrite->WriteValue(FSpanNo, "SteelLimbs", limbs);
}

void TGirderLabelInput::thgLabelAfterChanged(int Row, int Column, std::string_view Value)
{
    if (Column != colExpr || Row < 0 || Row >= static_cast<int>(FRows.size()) || !FRows[Row] || !FReadWrite)
        return;
    const std::string code = FRows[Row]->GetCode();
    if (code != "DownSteel" && code != "TopSteelStr")
        return;
    // Top bars are checked as bottom bars too. Only the combo text changes here; the field itself
    // is not written.
    std::string text(Value);
    if (FReadWrite->Validate(FSpanNo, "DownSteel", false, text))
        FComboText = UpperCase(Value);
}

} // namespace kvld
