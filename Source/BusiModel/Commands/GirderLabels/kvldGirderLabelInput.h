#pragma once
// What the girder label input window ("原位标注") decides without its
// widgets: the field it edits for one span, the caption and history kind of
// that field, its two modes (the compact combo box and the grid of the
// span's bottom bars, hoops, limbs and side bars), the commit of the combo
// text through the field adapter, the typed history and the moves of the
// grid's cursor.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class TCaGirderLabelInputItem;
class TCaGirderLabelReadWrite;

namespace kvld {

class TGirderLabelInput {
public:
    enum TMode { mdCompact = 0, mdGrid = 1 };
    // The grid's columns.
    enum TColumn { colName = 0, colExpr = 1 };

    // The field's caption ("左支座钢筋" ..., "跨中钢筋" for any other field)
    // and the history kind of its combo (0 to 3).
    static std::string FieldCaption(std::string_view Field);
    static int HistoryKind(std::string_view Field);

    void SetReadWrite(TCaGirderLabelReadWrite* ReadWrite) { FReadWrite = ReadWrite; }
    TCaGirderLabelReadWrite* GetReadWrite() const { return FReadWrite; }

    // The command's callbacks: the grid rows of a span and field (emptied
    // and refilled), and the keys the combo passes on.
    std::function<void(const std::string& SpanNo, const std::string& Field,
                       std::vector<TCaGirderLabelInputItem*>& Rows)>
        OnFillRows;
    std::function<void(int Key)> OnKeyDown;

    // Fills and shows the window for the field of the span.
    void ShowFor(std::string_view Title, std::string_view SpanNo, bool IsBottomBars, std::string_view Value,
                 std::string_view Field);
    // Hidden, the combo emptied, the rows dropped.
    void HideAndClear();

    void SetMode(TMode Mode) { FMode = Mode; }
    TMode GetMode() const { return FMode; }
    // With image 0 or 1 the mode of that number; then the image swaps.
    void btnDropDownClick();
    void btnHideClick() { FVisible = false; }

    // The combo text checked for the stored field ("TopSteelStr" as
    // "DownSteel"), with messages only while ShowMessages is set; an
    // accepted text goes into the history when not empty and is written.
    void cbbExprExit();
    // An accepted combo text ("TopSteelStr" as "TopSteel"), upper-cased,
    // joins the history of the field's kind, and the items are refilled.
    void cbbExprNotInList();
    // Enter goes to the command.
    void cbbExprKeyDown(int Key);
    // Keys the drawing passes on (Sender the command's class name):
    // Backspace removes the last character, any other is appended.
    void cbbExprKeyPress(std::string_view Sender, char32_t Key);

    // The grid: column 0 is never edited; the limbs row only while the
    // hoop row has a value.
    bool CanEditCell(int Row, int Column) const;
    bool HasEditButton(int Row) const;
    std::string CellText(int Row, int Column) const;
    // The row Enter moves to from Row; -1 closes the editor (on or past
    // the last row).
    int NextRowOnEnter(int Row) const;
    // The limbs row's button: the layouts of the row's limbs offered by
    // Choose with the label's layout number (1 when it is no number); on a
    // choice the label takes the number and the limbs are written.
    void thgLabelEditButtonClick(int Row, const std::function<bool(std::string_view Limbs, int& Number)>& Choose);
    // After a cell changed: a bottom or top bar value that is accepted as
    // bottom bars becomes the combo text, upper-cased.
    void thgLabelAfterChanged(int Row, int Column, std::string_view Value);

    const std::string& GetTitle() const { return FTitle; }
    const std::string& GetSpanNo() const { return FSpanNo; }
    const std::string& GetField() const { return FField; }
    int GetKind() const { return FKind; }
    const std::string& GetComboText() const { return FComboText; }
    void SetComboText(std::string_view Text) { FComboText = Text; }
    const std::vector<std::string>& GetItems() const { return FItems; }
    bool GetDropDownVisible() const { return FDropDownVisible; }
    int GetDropDownImage() const { return FDropDownImage; }
    bool GetVisible() const { return FVisible; }
    void SetVisible(bool Value) { FVisible = Value; }
    bool GetShowMessages() const { return FShowMessages; }
    void SetShowMessages(bool Value) { FShowMessages = Value; }
    const std::vector<TCaGirderLabelInputItem*>& GetRows() const { return FRows; }

private:
    int RowOf(std::string_view Code) const;
    void RefillItems();

    TCaGirderLabelReadWrite* FReadWrite = nullptr;
    std::string FTitle;
    std::string FSpanNo;
    std::string FField;
    int FKind = 1;
    std::string FComboText;
    std::vector<std::string> FItems;
    bool FDropDownVisible = false;
    int FDropDownImage = 1;
    TMode FMode = mdCompact;
    bool FVisible = false;
    bool FShowMessages = false;
    std::vector<TCaGirderLabelInputItem*> FRows;
};

} // namespace kvld
