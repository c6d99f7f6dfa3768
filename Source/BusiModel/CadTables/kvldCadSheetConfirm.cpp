/*
 * Turns the cells read from a CAD table into an editable work sheet, checks them under their
 * column captions, and on confirmation passes the rows to callbacks. Row 0 holds the captions, so
 * data loops start at row 1. A cell's meaning depends on the caption above it, so a caption change
 * has to be followed by a recheck of the column. Checks leave their verdict as an invalid mark on
 * the cell, and the elevation check relies on those marks. Confirmation runs in a fixed order:
 * column check, validation, reading into records, questions to the user, and applying last.
 */
#include "BusiModel/CadTables/kvldCadSheetConfirm.h"

#include "BusiModel/CadTables/unCaCADSheetConfirmFormValidCheck.h"
#include "BusiModel/CadTables/unCaChsWordSeg.h"
#include "BusiModel/Components/unCaCADSheetData.h"
#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Project/unCaParamValidCheck.h"
#include "BusiModel/Statistics/unCaIndicatorConst.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>

namespace kvld {

namespace {

constexpr const char* kSplitField = "Prop_Split";

// The names are separated by the Chinese enumeration comma: KZ1 and KZ2 give "KZ1、KZ2", and an
// empty list gives an empty text.
std::string Joined(const std::vector<std::string>& Names)
{
    std::string text;
    for (const std::string& name : Names)
        text += (text.empty() ? "" : "、") + name;
    return text;
}

bool Ask(std::string_view Text) { return Notifier().ShowMessage(TMessageKind::Confirmation, Text, "提示"); }

// TrimIsNotEmpty changes its argument in place, so the text is taken by value and the caller's
// cell text stays as it was.
std::string TrimmedText(std::string Text)
{
    TrimIsNotEmpty(Text);
    return Text;
}

} // namespace

TCadSheetConfirm::TCadSheetConfirm() : FRows(MakeObject<TCaWorkRowList>()), FCols(MakeObject<TCaWorkColList>())
{
    FCaptions.SetWordsDict(&GetChsWordSeg().GetWordsDict());
    // This default is built on a two-way question, so it answers only yes or cancel. The "no" that
    // ConfirmPillars treats as "append" needs another function assigned here.
    AskYesNoCancel = [](std::string_view Text) { return Ask(Text) ? kAnswerYes : kAnswerCancel; };
}

TCadSheetConfirm::~TCadSheetConfirm() = default;

std::string TCadSheetConfirm::CaptionOf(std::string_view PropName) const
{
    const TCaWorkRow* captions = CaptionRow();
    return captions ? captions->GetCellText(PropName) : std::string();
}

void TCadSheetConfirm::Init(int Kind, bool Split, const TCaCADSheetData* Sheet)
{
    // Without a sheet only the kind is taken over; the earlier sheet, split flag and rows stay.
    FKind = Kind;
    if (!Sheet)
        return;
    FSheet = Sheet;
    FSplit = Split;
    // The order matters from here on: rows get one cell per existing column, blank rows must be
    // gone before the first data row is read as the heading, and the caption list must be loaded
    // before it is matched.
    FCols->CreateColumns(Sheet->GetColCount());
    FillRows(*Sheet);
    DropEmptyRowsAndColumns();
    LoadCaptionList();
    MatchCaptions();
}

// Builds a row with one cell per current column, each tied to its column object. The row is not in
// FRows yet, so the caller must add or insert it.
TCaWorkRow* TCadSheetConfirm::NewRow()
{
    auto* row = NewObject<TCaWorkRow>();
    row->SetOwner(FRows.get());
    for (int c = 0; c < FCols->GetCount(); ++c)
        row->Cells().AddCell(-1)->SetCol(FCols->ColAt(c));
    return row;
}

// Rebuilds the rows from the sheet, which therefore moves down by one: sheet row 0 becomes work
// row 1. With the split flag set, the first column found to contain '*', scanning row by row, is
// divided into two.
void TCadSheetConfirm::FillRows(const TCaCADSheetData& Sheet)
{
    FRows->Clear();
    TCaWorkRow* captions = NewRow();
    for (int c = 0; c < captions->Cells().GetCount(); ++c)
        captions->Cells().SetCellText(c, kEmptyCaption);
    FRows->Add(captions);
    int split = -1;
    for (int r = 0; r < Sheet.GetRowCount(); ++r) {
        TCaWorkRow* row = NewRow();
        for (int c = 0; c < FCols->GetCount(); ++c) {
            // Upper-casing first lets one replacement catch both letters: "400x500" and "400X500"
            // both become "400*500". This is done to every cell, whether or not a column is split.
            std::string text = AsciiUpperCase(Sheet.GetCell(r, c));
            std::replace(text.begin(), text.end(), 'X', '*');
            if (FSplit && split < 0 && text.find('*') != std::string::npos)
                split = c;
            row->Cells().SetCellText(c, text);
        }
        FRows->Add(row);
    }
    if (split < 0)
        return;
    // The size column "b*h" is shown as two columns, b and h.
    TCaWorkCol* col = FCols->InsertNamedColumn(split + 1, kSplitField);
    // Every row, captions included, gets a cell at the same index as the new column, which keeps
    // cell positions in step with the column list.
    for (int r = 0; r < FRows->GetCount(); ++r) {
        TCaWorkCellList& cells = FRows->RowAt(r)->Cells();
        TCaWorkCell* cell = cells.AddCell(split + 1);
        cell->SetCol(col);
        if (r == 0) {
            cell->SetText(kEmptyCaption);
            continue;
        }
        // Only the first star divides: "400*500" leaves "400" on the left and puts "500" on the
        // right. A text without a star, such as a heading, is copied so that both columns show it.
        const std::string text = cells.GetCellText(split);
        const std::size_t star = text.find('*');
        if (star == std::string::npos) {
            cell->SetText(text);
            continue;
        }
        cells.SetCellText(split, text.substr(0, star));
        cell->SetText(text.substr(star + 1));
    }
}

void TCadSheetConfirm::DropEmptyRowsAndColumns()
{
    // Runs from the bottom so that a deletion doesn't shift rows still to be visited. Row 0 is
    // left out because it must survive as the caption row.
    for (int r = FRows->GetCount() - 1; r >= 1; --r)
        if (FRows->RowAt(r)->IsEmpty())
            FRows->Delete(r);
    std::vector<std::string> empty;
    for (int c = 0; c < FCols->GetCount(); ++c) {
        const std::string name = FCols->ColAt(c)->GetPropName();
        bool blank = true;
        // The caption row is skipped because its placeholder text would make every column look
        // filled. When no data row is left, every column counts as blank and is removed.
        for (int r = 1; r < FRows->GetCount() && blank; ++r)
            blank = FRows->RowAt(r)->GetCellText(name).empty();
        if (blank)
            empty.push_back(name);
    }
    // Cells point to their column objects, so they are removed before the columns themselves.
    FRows->RemoveColumns(empty);
    FCols->RemoveColumns(empty);
}

// The old captions are dropped first, so without a bound callback the matcher is loaded with an
// empty list.
void TCadSheetConfirm::LoadCaptionList()
{
    FCaptionList.clear();
    if (OnGetColumnCaptions)
        OnGetColumnCaptions(FCaptionList);
    FCaptions.LoadCaptions(&FCaptionList);
}

// Removes plain spaces used to stretch headings, so "全部 纵筋" becomes "全部纵筋". The stirrup type
// heading is replaced by the caption for the number of legs, so that it is matched as that one.
std::string TCadSheetConfirm::NormalizeCaptionText(std::string_view Text)
{
    std::string text(Text);
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    return text == "箍筋类型号" ? std::string("肢数") : text;
}

// Proposes a caption for each column from the table's own heading, which stays in the sheet as a
// data row.
void TCadSheetConfirm::MatchCaptions()
{
    if (DataRowCount() < 1)
        return;
    TCaWorkRow* captions = CaptionRow();
    for (int c = 0; c < captions->Cells().GetCount(); ++c) {
        TCaWorkCell* cell = captions->Cells().CellAt(c);
        const std::string name = cell->GetPropName();
        std::string caption = FCaptions.MatchCaption(NormalizeCaptionText(FRows->RowAt(1)->GetCellText(name)));
        // Headings may take two rows, so the second data row is tried when the first gives no
        // match.
        if (caption.empty() && DataRowCount() >= 2)
            caption = FCaptions.MatchCaption(NormalizeCaptionText(FRows->RowAt(2)->GetCellText(name)));
        if (caption.empty())
            caption = kEmptyCaption;
        std::string message;
        // Columns are handled from left to right and each accepted caption is written at once.
        // When two columns match the same caption, the first takes it and the later one keeps what
        // it had; no message is shown.
        if (CanUseCaption(cell->GetCol() ? cell->GetCol()->GetFieldName() : std::string(), caption, message))
            cell->SetText(caption);
    }
    ValidateAllRows();
}

void TCadSheetConfirm::ClearCaptions()
{
    if (TCaWorkRow* captions = CaptionRow())
        for (int c = 0; c < captions->Cells().GetCount(); ++c)
            captions->Cells().SetCellText(c, kEmptyCaption);
    ValidateAllRows();
}

bool TCadSheetConfirm::CanUseCaption(std::string_view FieldName, std::string_view Caption, std::string& Message) const
{
    // The placeholder may stand over any number of columns; other captions must be unique,
    // compared with SameText.
    if (FieldName.empty() || SameText(Caption, kEmptyCaption))
        return true;
    const TCaWorkRow* captions = CaptionRow();
    for (int c = 0; captions && c < captions->Cells().GetCount(); ++c)
        if (SameText(captions->Cells().CellAt(c)->TextView(), Caption)) {
            Message = std::string(Caption) + "只能有一列！";
            return false;
        }
    return true;
}

void TCadSheetConfirm::Recheck(TCaWorkRow& Row, std::string_view PropName, bool TakeValue)
{
    TCaWorkCell* cell = Row.FindCell(PropName);
    if (!cell)
        return;
    std::string message;
    // The check may rewrite the value, so it works on a copy. The cell takes the rewritten text
    // only when it is valid and the caller wants it; a rejected text stays visible under its
    // invalid mark.
    std::string value = cell->GetText();
    const bool valid = CheckDataCell(Row, PropName, value, message);
    cell->SetInvalid(!valid);
    if (valid && TakeValue)
        cell->SetText(value);
}

bool TCadSheetConfirm::IsParamCaption(std::string_view Caption) const
{
    return std::any_of(ParamNames.begin(), ParamNames.end(),
                       [Caption](const std::string& Name) { return SameText(Name, Caption); });
}

// Picks the rule by the column's caption. Under a picture parameter a blank is accepted and
// anything else must pass the range check from 0 to 200000; other captions go to the shared cell
// check, which also gets the kind and the whole row list.
bool TCadSheetConfirm::CheckDataCell(TCaWorkRow& Row, std::string_view PropName, std::string& Value,
                                     std::string& Message)
{
    const std::string caption = CaptionOf(PropName);
    if (!IsParamCaption(caption))
        return TCaCADSheetConfirmFormValidCheck::CheckCell(FRows.get(), &Row, FKind, Message, Value, caption,
                                                           PropName);
    TrimIsNotEmpty(Value);
    return Value.empty() || GetParamValidCheck().CheckRange(Value, true, 0, 200000, false, false, Message);
}

void TCadSheetConfirm::ValidateRow(TCaWorkRow& Row)
{
    if (DataRowCount() < 1)
        return;
    for (int c = 0; c < Row.Cells().GetCount(); ++c)
        Recheck(Row, Row.Cells().CellAt(c)->GetPropName(), true);
}

void TCadSheetConfirm::ValidateAllRows()
{
    for (int r = 1; r < FRows->GetCount(); ++r)
        ValidateRow(*FRows->RowAt(r));
}

// Filters an edit before it is stored. An edit aimed at a row or column that isn't found passes
// unchanged.
bool TCadSheetConfirm::BeforeSetText(int Row, std::string_view FieldName, std::string& Value)
{
    TrimIsNotEmpty(Value);
    TCaWorkRow* row = FRows->RowAt(Row);
    if (!row || !row->FindCell(FieldName))
        return true;
    std::string message;
    if (Row == 0) {
        // A caption already in use doesn't refuse the edit: the user is told, and the placeholder
        // is stored instead.
        if (FieldName.find("Prop") != std::string_view::npos && !CanUseCaption(FieldName, Value, message)) {
            ShowInformation(message);
            Value = kEmptyCaption;
        }
        return true;
    }
    if (!CheckDataCell(*row, FieldName, Value, message)) {
        if (!message.empty())
            ShowInformation(message);
        return false;
    }
    return true;
}

void TCadSheetConfirm::AfterSetText(int Row, std::string_view FieldName)
{
    TCaWorkRow* row = FRows->RowAt(Row);
    if (!row || !row->FindCell(FieldName))
        return;
    // An edited data cell is rechecked without rewriting its text. The other rows need a recheck
    // only under the two number captions, where one row's entry can affect the verdict on another;
    // a caption edit in row 0 always continues to the loop, since it changes the rule for the
    // whole column.
    if (Row > 0) {
        Recheck(*row, FieldName, false);
        const std::string caption = CaptionOf(FieldName);
        if (caption != "编号" && caption != "门窗编号")
            return;
    }
    for (int r = 1; r < FRows->GetCount(); ++r)
        if (r != Row)
            Recheck(*FRows->RowAt(r), FieldName, true);
}

// Filters single characters only, so "4**" can still be typed under the size caption; the complete
// text is judged in BeforeSetText. The caption row and control characters such as backspace always
// pass.
bool TCadSheetConfirm::AcceptsKey(int Row, std::string_view FieldName, char32_t Key) const
{
    if (Row < 1 || Key < U' ')
        return true;
    const std::string caption = CaptionOf(FieldName);
    const bool digit = Key >= U'0' && Key <= U'9';
    if (caption == "b*h(mm)/直径(mm)")
        return digit || Key == U'*';
    if (caption == "标高(m)")
        return digit || Key == U'-' || Key == U'.' || Key == U'~';
    if (caption == "全部纵筋")
        return Key != U'*';
    return true;
}

void TCadSheetConfirm::SelectColumn(std::string_view FieldName, bool Add)
{
    if (!Add)
        ClearColumnSelection();
    for (int r = 0; r < FRows->GetCount(); ++r)
        FRows->RowAt(r)->SelectCell(FieldName, true);
}

void TCadSheetConfirm::ClearColumnSelection()
{
    for (int r = 0; r < FRows->GetCount(); ++r)
        FRows->RowAt(r)->ClearCellSelection();
}

void TCadSheetConfirm::ClearRowFlags()
{
    for (int r = 0; r < FRows->GetCount(); ++r)
        FRows->RowAt(r)->SetAllSelected(false);
}

bool TCadSheetConfirm::CanDeleteColumns() const
{
    std::vector<std::string> selected;
    return FRows->GetSelectedColumns(&selected) == 0 && !selected.empty();
}

bool TCadSheetConfirm::CanInsertColumn() const { return SelectedColumnIndex() >= 0; }

// Several selected columns give -1 just as none does, so an insertion never has to choose between
// them.
int TCadSheetConfirm::SelectedColumnIndex() const
{
    std::vector<std::string> selected;
    if (FRows->GetSelectedColumns(&selected) != 0 || selected.size() != 1)
        return -1;
    return FCols->IndexOfFieldName(selected.front());
}

int TCadSheetConfirm::InsertRow(int Before)
{
    TCaWorkRow* row = NewRow();
    int index = FRows->GetCount();
    // Position 0 belongs to the captions, so it appends, as do negative and too large positions.
    // With five rows in all, 2 inserts at 2, while 0 or 9 appends at 5.
    if (Before >= 1 && Before < FRows->GetCount()) {
        FRows->Insert(Before, row);
        index = Before;
    } else {
        FRows->Add(row);
    }
    // Validation comes after the insertion because ValidateRow does nothing while the list has no
    // data row, and the cell check looks at the list.
    ValidateRow(*row);
    return index;
}

// A row counts as chosen through its own flag or through the index set; a flag on the caption row
// is ignored.
bool TCadSheetConfirm::HasFlaggedRow(const std::set<int>& Selected) const
{
    for (int r = 1; r < FRows->GetCount(); ++r)
        if (FRows->RowAt(r)->GetAllSelected() || Selected.count(r))
            return true;
    return false;
}

void TCadSheetConfirm::DeleteRows(const std::set<int>& Selected)
{
    // The indexes in Selected refer to the list before any deletion, so rows go from the bottom:
    // for 2 and 3, deleting 2 first would move the old row 3 out of reach.
    for (int r = FRows->GetCount() - 1; r >= 1; --r)
        if (FRows->RowAt(r)->GetAllSelected() || Selected.count(r))
            FRows->Delete(r);
}

// The same index is used for the column list and for each row's cells, so both stay aligned; -1
// appends in both. Only the caption cell gets a text, the placeholder.
TCaWorkCol* TCadSheetConfirm::InsertColumn(int& Index)
{
    Index = SelectedColumnIndex();
    TCaWorkCol* col = FCols->InsertColumn(Index);
    for (int r = 0; r < FRows->GetCount(); ++r) {
        TCaWorkCell* cell = FRows->RowAt(r)->Cells().AddCell(Index);
        cell->SetCol(col);
        if (r == 0)
            cell->SetText(kEmptyCaption);
    }
    return col;
}

std::vector<std::string> TCadSheetConfirm::DeleteColumns()
{
    std::vector<std::string> names;
    FRows->GetSelectedColumns(&names);
    FRows->RemoveColumns(names);
    FCols->RemoveColumns(names);
    return names;
}

// Looks for a data row that fills both the all-bars column and one of the columns that list bars
// by position. Columns are found through their captions, and one without a column can't conflict.
// For kind 4, a row with entries under both "全部纵筋" and "角筋" is enough.
bool TCadSheetConfirm::HasMixedLongSteel() const
{
    const TCaWorkRow* captions = CaptionRow();
    if (!captions)
        return false;
    const std::string all = captions->GetPropNameOfText("全部纵筋");
    const std::vector<std::string> others =
        FKind == 4 ? std::vector<std::string>{"角筋", "b边一侧中部筋", "h边一侧中部筋"}
                   : std::vector<std::string>{"上部纵筋", "下部纵筋"};
    for (int r = 1; r < FRows->GetCount(); ++r) {
        const TCaWorkRow* row = FRows->RowAt(r);
        if (all.empty() || TrimmedText(row->GetCellText(all)).empty())
            continue;
        for (const std::string& other : others)
            if (const std::string name = captions->GetPropNameOfText(other);
                !name.empty() && !TrimmedText(row->GetCellText(name)).empty())
                return true;
    }
    return false;
}

// Checks that each storey of a column starts no lower than the storey in the row directly above
// ends, and marks the cells that break this. If the row above ends at 3.6, a start of 3.6 passes
// and 3.5 is marked.
bool TCadSheetConfirm::CheckElevationSequence()
{
    bool result = true;
    const TCaWorkRow* captions = CaptionRow();
    // This guard also makes the caption row certain to exist before it is used below.
    if (DataRowCount() < 1)
        return result;
    const std::string elevation = captions->GetPropNameOfText("标高(m)");
    const std::string number = captions->GetPropNameOfText("柱号");
    for (int r = 2; r < FRows->GetCount(); ++r) {
        TCaWorkRow* row = FRows->RowAt(r);
        const TCaWorkRow* previous = FRows->RowAt(r - 1);
        TCaWorkCell* cell = row->FindCell(elevation);
        if (!cell)
            break;
        if (cell->GetInvalid()) {
            result = false;
            continue;
        }
        const std::string name = TrimmedText(row->GetCellText(number));
        // A different, non-blank number starts a new column, so its first storey isn't compared. A
        // blank number continues the column above.
        if (!name.empty() && !SameText(name, TrimmedText(previous->GetCellText(number))))
            continue;
        const TCaWorkCell* before = previous->FindCell(elevation);
        std::string start, end, lastStart, lastEnd;
        double from = 0;
        double lastTo = 0;
        const bool readable = before && SplitElevation(cell->TextView(), start, end) &&
                              SplitElevation(before->TextView(), lastStart, lastEnd) && TryStrToFloat(start, from) &&
                              TryStrToFloat(lastEnd, lastTo);
        // A marked cell also fails the next row of the same column, since there is no reliable end
        // to compare with; one error can therefore mark several rows below it.
        if (!before || before->GetInvalid() || !readable || from < lastTo) {
            result = false;
            cell->SetInvalid(true);
        }
    }
    return result;
}

// Reads the rows first, but the records are applied only after every check and question has
// passed. Invalid cells, blank numbers and elevation errors stop the run without a choice to
// continue.
bool TCadSheetConfirm::ConfirmPillars(TCaDefaultBaseItemList& Records)
{
    bool emptyNumber = false;
    bool invalid = false;
    std::vector<std::string> existing;
    std::vector<std::string> second;
    OnReadPillarRows(*FRows, *FCols, emptyNumber, invalid, existing, second, Records);
    if (invalid) {
        ShowInformation("表中存在不符合要求的数据，这些单元格以红色标出，请修改后继续！");
        return false;
    }
    if (emptyNumber) {
        ShowInformation("柱号不能为空，请修改！");
        return false;
    }
    if (!CheckElevationSequence()) {
        ShowInformation("标高有误，错误单元格以红色标出，请修改后继续！\r"
                        "标高不能为空，且下一个柱层的起始标高不能低于上一个柱层的终止标高！");
        return false;
    }
    bool overwrite = false;
    if (!existing.empty()) {
        const int answer = AskYesNoCancel("表中" + Joined(existing) +
                                          "在柱表中已经存在，是否覆盖柱表中已有构件？\r"
                                          "选“是”覆盖同名构件，选“否”往后追加，选“取消”返回修改！");
        // Any answer other than yes or no counts as cancel. Yes overwrites, while no continues
        // with overwrite false and appends.
        if (answer != kAnswerYes && answer != kAnswerNo)
            return false;
        overwrite = answer == kAnswerYes;
    }
    if (!OnApplyPillarRows)
        return false;
    OnApplyPillarRows(Records, overwrite);
    return true;
}

// Unlike for kind 4, invalid cells lead to a question, since the affected components can be left
// out. Duplicate numbers still stop the run.
bool TCadSheetConfirm::ConfirmOthers(TCaDefaultBaseItemList& Records)
{
    bool invalid = false;
    std::vector<std::string> existing;
    std::vector<std::string> duplicates;
    OnReadRows(*FRows, *FCols, invalid, existing, duplicates, Records);
    if (invalid && !Ask("含有红色单元格的构件将不被生成，是否继续？"))
        return false;
    if (!duplicates.empty()) {
        ShowInformation("表中存在相同的编号，请修改！");
        return false;
    }
    if (!existing.empty() &&
        !Ask("构件类" + Joined(existing) + "在工程中已经存在，\r是否继续（" +
             (FKind == 6 ? "没有构件时,原有同名构件类将被覆盖否则追加一个新构件类）" : "原有同名构件类将被覆盖）")))
        return false;
    if (OnApplyRows)
        OnApplyRows(Records);
    return true;
}

bool TCadSheetConfirm::Confirm()
{
    if (OnCheckColumns && !OnCheckColumns(*FRows, *FCols))
        return false;
    if (HasMixedLongSteel()) {
        ShowInformation(FKind == 4 ? "表中有全部纵筋与角筋、b(h)边中部筋同时存在的构件，请修改！"
                                   : "表中有全部纵筋与上部(或下部)纵筋同时存在的构件，请修改！");
        return false;
    }
    if (FRows->GetCount() == 0)
        return false;
    TCaDefaultBaseItemList records;
    // Renews every mark before reading, which also clears marks an earlier elevation check left on
    // cells that are valid by themselves.
    ValidateAllRows();
    // The reading callback is tested first because calling an empty std::function throws.
    if (FKind == 4)
        return OnReadPillarRows && ConfirmPillars(records);
    return OnReadRows && ConfirmOthers(records);
}

TCadSheetConfirm::TParamShapeConfirm TCadSheetConfirm::ConfirmWithParamShape(bool HasParamShape,
                                                                             std::string_view UndoCaption)
{
    if (!HasParamShape) {
        ShowInformation("参数图不能为空，请修改！");
        return TParamShapeConfirm::Stay;
    }
    // A single row means that only the captions are left, so there is nothing to confirm.
    if ((OnCheckColumns && !OnCheckColumns(*FRows, *FCols)) || FRows->GetCount() <= 1)
        return TParamShapeConfirm::Stay;
    TCaDefaultBaseItemList records;
    ValidateAllRows();
    // Only kind 6 is read and applied here; for other kinds the form is told to hide after
    // validation, with no records made.
    if (FKind != 6 || !OnReadRows)
        return TParamShapeConfirm::Hide;
    bool invalid = false;
    std::vector<std::string> existing;
    std::vector<std::string> duplicates;
    OnReadRows(*FRows, *FCols, invalid, existing, duplicates, records);
    if (invalid && !Ask("含有红色单元格的构件将不被生成，是否继续？"))
        return TParamShapeConfirm::Stay;
    if (!duplicates.empty()) {
        ShowInformation("表中存在相同的编号，请修改！");
        return TParamShapeConfirm::Stay;
    }
    // Being constexpr, the value can be used inside the local struct, which can't use ordinary
    // local variables of the function.
    constexpr std::uint32_t kSpace = 1;
    TCaUndoRedoManager& undo = TCaUndoRedoManager::GetInstance();
    undo.BeginTransaction(UndoCaption, kSpace);
    // Whatever leaves before the commit, a refusal or a failure, takes the
    // half-applied rows back with it.
    struct TRollback {
        TCaUndoRedoManager& FUndo;
        bool FCommitted = false;
        ~TRollback()
        {
            if (!FCommitted)
                FUndo.RollbackTransaction(kSpace);
        }
    } rollback{undo};
    // The question is asked with the transaction already open, so a refusal leaves through the
    // rollback.
    if (!existing.empty() && !Ask("构件类" + Joined(existing) + "在工程中已经存在，\r是否继续（" +
                                  "存在构件或参数图不同时，原有同名构件类将被追加否则覆盖原有构件类）"))
        return TParamShapeConfirm::Stay;
    if (OnApplyRows)
        OnApplyRows(records);
    undo.CommitTransaction(kSpace);
    // Set only after the commit has returned, so an exception from the commit still leads to the
    // rollback.
    rollback.FCommitted = true;
    return TParamShapeConfirm::Applied;
}

} // namespace kvld
