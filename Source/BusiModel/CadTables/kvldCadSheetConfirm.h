#pragma once
// What the CAD table confirm grid does, without its widgets: it turns the
// sheet data the reader made into a work sheet (caption row first), proposes
// the captions, checks every cell, edits rows and columns, and on OK asks the
// table command, through the events the command binds, to check the columns,
// read the rows into row records and apply them. Messages go to the user
// through the notifier; the grid keeps only its own selection and cursor.
#include "BusiModel/CadTables/unCaCompColCapList.h"
#include "BusiModel/CadTables/unCaWorkSheet.h"

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

class TCaCADSheetData;
class TCaDefaultBaseItemList;
class IWordsDict;

namespace kvld {

// The modal results the Yes/No/Cancel question answers.
constexpr int kAnswerYes = 6;
constexpr int kAnswerNo = 7;
constexpr int kAnswerCancel = 2;

using TGetColumnCaptionsEvent = std::function<void(std::vector<std::string>& Captions)>;
using TCheckColumnsEvent = std::function<bool(TCaWorkRowList& Rows, TCaWorkColList& Cols)>;
using TReadRowsEvent =
    std::function<void(TCaWorkRowList& Rows, TCaWorkColList& Cols, bool& Invalid, std::vector<std::string>& Existing,
                       std::vector<std::string>& Duplicates, TCaDefaultBaseItemList& Records)>;
using TApplyRowsEvent = std::function<void(TCaDefaultBaseItemList& Records)>;
using TReadPillarRowsEvent = std::function<void(TCaWorkRowList& Rows, TCaWorkColList& Cols, bool& EmptyNumber,
                                                bool& Invalid, std::vector<std::string>& Existing,
                                                std::vector<std::string>& Second, TCaDefaultBaseItemList& Records)>;
using TApplyPillarRowsEvent = std::function<void(TCaDefaultBaseItemList& Records, bool Overwrite)>;

class TCadSheetConfirm {
public:
    TCadSheetConfirm();
    ~TCadSheetConfirm();
    TCadSheetConfirm(const TCadSheetConfirm&) = delete;
    TCadSheetConfirm& operator=(const TCadSheetConfirm&) = delete;

    // The dictionary of the caption matcher; the program's segmentation at creation.
    void SetWordsDict(IWordsDict* Dict) { FCaptions.SetWordsDict(Dict); }

    // Fills the work sheet from the sheet data (kept, not owned) and proposes
    // the captions; the kind and split flag are kept also without data.
    void Init(int Kind, bool Split, const TCaCADSheetData* Sheet);
    int GetKind() const { return FKind; }
    bool GetSplitSizeColumn() const { return FSplit; }
    const TCaCADSheetData* GetSheet() const { return FSheet; }
    TCaWorkRowList& Rows() const { return *FRows; }
    TCaWorkColList& Cols() const { return *FCols; }
    TCaWorkRow* CaptionRow() const { return FRows->RowAt(0); }
    int DataRowCount() const { return FRows->GetCount() > 0 ? FRows->GetCount() - 1 : 0; }
    // The captions the command gave for the kind, for the drop-down lists.
    const std::vector<std::string>& GetCaptionList() const { return FCaptionList; }
    // The caption of a column; empty without the column.
    std::string CaptionOf(std::string_view PropName) const;

    void FillRows(const TCaCADSheetData& Sheet);
    void DropEmptyRowsAndColumns();
    void LoadCaptionList();
    void MatchCaptions();
    void ClearCaptions();
    // True when the column may take the caption; else the message says why.
    bool CanUseCaption(std::string_view FieldName, std::string_view Caption, std::string& Message) const;
    static std::string NormalizeCaptionText(std::string_view Text);
    void ValidateRow(TCaWorkRow& Row);
    void ValidateAllRows();

    // Edits of a cell through the grid: row 0 is the caption row. Before: the
    // value may be rewritten; false refuses the edit (after its message).
    bool BeforeSetText(int Row, std::string_view FieldName, std::string& Value);
    void AfterSetText(int Row, std::string_view FieldName);
    // Whether a typed character is taken in a data row's cell.
    bool AcceptsKey(int Row, std::string_view FieldName, char32_t Key) const;

    // Selection of columns by their caption cells.
    void SelectColumn(std::string_view FieldName, bool Add);
    void ClearColumnSelection();
    void ClearRowFlags();
    bool CanDeleteColumns() const;
    bool CanInsertColumn() const;
    // The column list index of the single selected column; -1 otherwise.
    int SelectedColumnIndex() const;

    // A new empty row before the data row Before (appended when it is none);
    // answers its index.
    int InsertRow(int Before);
    // Whether some data row is flagged or in Selected (rows of the grid's own selection).
    bool HasFlaggedRow(const std::set<int>& Selected) const;
    void DeleteRows(const std::set<int>& Selected);
    // A new column at the selected column (appended without one); answers it.
    TCaWorkCol* InsertColumn(int& Index);
    // Removes the selected columns from the rows, then from the list; answers their names.
    std::vector<std::string> DeleteColumns();

    bool HasMixedLongSteel() const;
    bool CheckElevationSequence();
    // The OK button: true when the command applied the rows and the form closes.
    bool Confirm();

    // The grid of a table whose columns are a parameter picture's: its OK
    // button answers what the form does next. The rows are applied inside one
    // undo transaction of that caption, rolled back when the user declines.
    enum class TParamShapeConfirm { Stay, Hide, Applied };
    TParamShapeConfirm ConfirmWithParamShape(bool HasParamShape, std::string_view UndoCaption);
    // Whether the caption is one of the chosen picture's parameters.
    bool IsParamCaption(std::string_view Caption) const;

    TGetColumnCaptionsEvent OnGetColumnCaptions;
    TCheckColumnsEvent OnCheckColumns;
    TReadRowsEvent OnReadRows;
    TApplyRowsEvent OnApplyRows;
    TReadPillarRowsEvent OnReadPillarRows;
    TApplyPillarRowsEvent OnApplyPillarRows;
    // The warning under the grid the command asks for; the form's own when empty.
    std::string Note;
    // The captions that are parameters of the chosen picture: a cell under one
    // may stay empty (the picture's default is kept), else it is a length.
    std::vector<std::string> ParamNames;
    // The Yes/No/Cancel question; answers kAnswerYes, kAnswerNo or kAnswerCancel.
    std::function<int(std::string_view Text)> AskYesNoCancel;

private:
    TCaWorkRow* NewRow();
    void Recheck(TCaWorkRow& Row, std::string_view PropName, bool TakeValue);
    // The check of a data cell under its caption; Value may be rewritten.
    bool CheckDataCell(TCaWorkRow& Row, std::string_view PropName, std::string& Value, std::string& Message);
    bool ConfirmPillars(TCaDefaultBaseItemList& Records);
    bool ConfirmOthers(TCaDefaultBaseItemList& Records);

    std::unique_ptr<TCaWorkRowList> FRows;
    std::unique_ptr<TCaWorkColList> FCols;
    TCaCompColCapList FCaptions;
    std::vector<std::string> FCaptionList;
    const TCaCADSheetData* FSheet = nullptr;
    int FKind = 0;
    bool FSplit = false;
};

} // namespace kvld
