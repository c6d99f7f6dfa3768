// How the data grid edits a cell: what the in-place editor shows, how the edited
// text travels back to the provider with the before- and after-change events,
// the ellipsis button, the input method of a cell and the check-box click.
#include "Platform/Graphics/kvldQtText.h"
#include "Platform/Ui/Grid/ThunderGrid.h"
#include "Platform/Ui/Grid/ThunderGridInplaceEdit.h"

#include <QGuiApplication>
#include <QInputMethod>

bool TThunderGrid::CanShowEditor() { return TThunderBaseGrid::CanShowEditor() && CanEditCell(Col(), Row()); }

void TThunderGrid::SetEditorMode(bool Value)
{
    TThunderBaseGrid::SetEditorMode(Value);
    if (Value && FInplaceEdit && FInplaceEdit->isVisible())
        FInplaceEdit->Deselect();
}

std::string TThunderGrid::GetEditText(int ACol, int ARow)
{
    std::string value;
    const TThunderColumn* column = FColumns->GetColumn(ACol);
    if (FDataProvider && column)
        FDataProvider->GetEditText(GridRowToDataRow(ARow), column->FieldName(), value);
    if (OnGetEditText)
        OnGetEditText(this, ACol, ARow, FieldNameOf(ACol), value);
    return value;
}

std::string TThunderGrid::GetEditMask(int ACol, int ARow)
{
    std::string mask;
    const TThunderColumn* column = FColumns->GetColumn(ACol);
    if (FDataProvider && column && FDataProvider->GetEditMask(GridRowToDataRow(ARow), column->FieldName(), mask) != 0)
        mask = column->EditMask();
    if (OnGetCellEditMask)
        OnGetCellEditMask(this, ACol, ARow, FieldNameOf(ACol), mask);
    return mask;
}

void TThunderGrid::SetEditText(int ACol, int ARow, const std::string& Value)
{
    const TThunderColumn* column = FColumns->GetColumn(ACol);
    if (!FDataProvider || !column) {
        std::string value = Value;
        if (OnSetEditText)
            OnSetEditText(this, ACol, ARow, FieldNameOf(ACol), value);
        return;
    }
    const std::string fieldName = column->FieldName();
    const int dataRow = GridRowToDataRow(ARow);
    std::string oldValue;
    FDataProvider->GetEditText(dataRow, fieldName, oldValue);
    std::string newValue = Value;
    if (newValue == oldValue)
        return;
    bool canChange = true;
    if (OnBeforeChanged)
        OnBeforeChanged(this, ACol, ARow, fieldName, oldValue, newValue, canChange);
    if (!canChange)
        return;
    if (OnSetEditText)
        OnSetEditText(this, ACol, ARow, fieldName, newValue);
    if (FDataProvider->SetEditText(dataRow, fieldName, newValue) != 0) {
        // A refused value: the editor shows the stored one again.
        if (FInplaceEdit) {
            FInplaceEdit->SetEditorText(oldValue);
            RefreshEditor();
        }
        return;
    }
    if (FInplaceEdit && ACol == FEditorCol && ARow == FEditorRow)
        FInplaceEdit->SetLoadedText(newValue);
    DoChange();
    if (OnAfterChanged)
        OnAfterChanged(this, ACol, ARow, fieldName, oldValue, newValue);
}

void TThunderGrid::RefreshEditor()
{
    if (!CanShowEditor())
        return;
    auto* editor = GetInplaceEditor();
    if (EditorCol() != Col() || EditorRow() != Row()) {
        if (EditorCol() != -1)
            CommitAndHideEditor();
        FEditorCol = Col();
        FEditorRow = Row();
        switch (GetCellButtonStyle(Col(), Row())) {
        case tgbsCheckBox: editor->SetEditStyle(TThunderGridInplaceEdit::esCheckBox); break;
        case tgbsEllipsis: editor->SetEditStyle(TThunderGridInplaceEdit::esEllipsis); break;
        case tgbsDropDown: editor->SetEditStyle(TThunderGridInplaceEdit::esDropDownList); break;
        case tgbsDateTime: editor->SetEditStyle(TThunderGridInplaceEdit::esDropDownCalendar); break;
        default: editor->SetEditStyle(TThunderGridInplaceEdit::esPlain); break;
        }
        ApplyCellIme(Col(), Row());
        editor->setReadOnly(GetCellIsReadOnly(Col(), Row()));
        editor->LoadCellText();
        FEditorRowObject = EditorRowObject();
        FEditAllowed = editor->MaxLength() != -1;
    }
    if (!CanShowEditor())
        return;
    QRect rect = CellRect(Col(), Row());
    if (CanDrawExpandCell(Col(), Row()) && FDataProvider) {
        const int dataRow = GridRowToDataRow(Row());
        if (dataRow >= 0 && dataRow < FDataProvider->GetRowCount())
            rect.setLeft(LevelLeft(rect.left(), FDataProvider->GetRowLayer(dataRow)) + IndentWidth() + 1);
    }
    editor->ShowAt(rect);
    switch (GetInplaceEditorCursor(Col(), Row())) {
    case ecHead:
        editor->setCursorPosition(0);
        editor->SetPositioned(true);
        break;
    case ecTail:
        editor->Deselect();
        editor->SetPositioned(true);
        break;
    case ecSelectAll: editor->selectAll(); break;
    case ecNone:
        if (!editor->Positioned())
            editor->selectAll();
        break;
    }
    if (MouseDownEnterEditorMode() && editor->HasPopup())
        editor->DropDown();
}

TObject* TThunderGrid::EditorRowObject()
{
    const int dataRow = GridRowToDataRow(Row());
    return FDataProvider && dataRow >= 0 && dataRow < FDataProvider->GetRowCount() ? FDataProvider->GetRowDataObj(dataRow)
                                                                                   : nullptr;
}

void TThunderGrid::ReloadKeptEditor()
{
    // An editor left on another cell is committed there when it moves on.
    if (!FInplaceEdit || FEditorCol == -1 || FEditorCol != Col() || FEditorRow != Row())
        return;
    if (EditorRowObject() == FEditorRowObject && GetEditText(FEditorCol, FEditorRow) == FInplaceEdit->LoadedText())
        return;
    // The editor's text was meant for what the cell showed before: it is
    // dropped, not stored into what the cell shows now.
    if (TThunderGridInplaceEdit* editor = GetInplaceEditor(); editor && editor->PopupVisible())
        editor->CloseUp(false);
    FEditorCol = FEditorRow = -1;
    if (CanShowEditor())
        RefreshEditor();
    else
        FInplaceEdit->Hide();
}

void TThunderGrid::EllipsisButtonClicked()
{
    if (!OnEditButtonClick || !FInplaceEdit)
        return;
    std::string value = FInplaceEdit->EditorText();
    bool setDataChanged = false;
    OnEditButtonClick(this, Col(), Row(), FieldNameOf(Col()), value, setDataChanged);
    if (FInplaceEdit->EditorText() != value)
        FInplaceEdit->SetEditorText(value);
    if (setDataChanged) {
        DoChange();
        InvalidateAll();
    }
}

void TThunderGrid::GetCellUserIme(int ACol, int ARow, std::string& Name, TThImeMode& Mode)
{
    Name = FImeSrc == thGridIme ? FImeName : kvld::FromQString(QGuiApplication::inputMethod()->locale().name());
    Mode = thimDontCare;
    if (const TThunderColumn* column = FColumns->GetColumn(ACol)) {
        Mode = column->ImeMode();
        Name = column->ImeName();
    }
    if (OnGetCellUserIme)
        OnGetCellUserIme(this, ACol, ARow, FieldNameOf(ACol), Mode, Name);
}

void TThunderGrid::ApplyCellIme(int ACol, int ARow)
{
    std::string name;
    TThImeMode mode = thimDontCare;
    GetCellUserIme(ACol, ARow, name, mode);
    if (mode == thimDontCare)
        return;
    // The toolkit chooses the input method itself; a cell can only switch it on or off.
    const bool open = mode == thimOpen;
    setAttribute(Qt::WA_InputMethodEnabled, open);
    if (FInplaceEdit)
        FInplaceEdit->setAttribute(Qt::WA_InputMethodEnabled, open);
    QGuiApplication::inputMethod()->update(Qt::ImEnabled);
}

void TThunderGrid::focusInEvent(QFocusEvent* Event)
{
    if (Col() >= 0 && Row() >= 0)
        ApplyCellIme(Col(), Row());
    TThunderBaseGrid::focusInEvent(Event);
}

void TThunderGrid::GridMouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y, bool Double)
{
    if (FDataProvider && Button == Qt::LeftButton && !Double && ProviderMouseDown(Shift, X, Y))
        return;
    TThunderBaseGrid::GridMouseDown(Button, Shift, X, Y, Double);
    if (Button == Qt::LeftButton && FMouseDownEnterEditorMode) {
        const TGridCoord cell = CellAtPoint(X, Y);
        if (cell.X >= 0 && CanEditCell(cell.X, cell.Y))
            ShowEditor();
    }
}

void TThunderGrid::GridMouseMove(Qt::KeyboardModifiers Shift, int X, int Y)
{
    setToolTip(QString());
    if (FCellAutoShowHint && FDataProvider) {
        const TGridCoord cell = CellAtPoint(X, Y);
        if (const TThunderColumn* column = FColumns->GetColumn(cell.X); column && cell.Y >= 0) {
            std::string text;
            if (FDataProvider->GetText(GridRowToDataRow(cell.Y), column->FieldName(), text) == 0)
                setToolTip(kvld::ToQString(text));
        }
    }
    TThunderBaseGrid::GridMouseMove(Shift, X, Y);
}
