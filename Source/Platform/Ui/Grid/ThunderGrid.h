#pragma once
// The data grid the program's windows place on their forms: a view of a data
// provider. Its columns come from a column collection, its rows from the provider
// plus a number of title rows, and its cells from the provider's texts addressed
// by row number and field name. Every cell hook asks the provider first and then
// lets the form's event change the answer.
#include "Platform/Grid/unThunderProviderIntf.h"
#include "Platform/Ui/Grid/ThunderBaseGrid.h"
#include "Platform/Ui/Grid/ThunderGridColumns.h"

#include <QStringList>

#include <memory>
#include <string>

class QPixmap;
class TThunderGridInplaceEdit;

enum TThGridImeSrc { thCurrentIme, thGridIme };
enum TGridViewState { gvNormal, gvTreeGrid, gvExpandGrid };
enum TThgIndentOption { tgiShowVerLine };
using TThgIndentOptions = TEnumSet<TThgIndentOption>;

class TThunderGrid : public TThunderBaseGrid, public IThunderComponentView {
public:
    using TCellRectEvent = std::function<void(TThunderGrid*, int ACol, int ARow, const QRect& Rect, TGridDrawState State)>;
    using TCellTextEvent = std::function<void(TThunderGrid*, int ACol, int ARow, const std::string& FieldName, std::string& Text)>;
    using TCursorEvent = std::function<void(TThunderGrid*, int ACol, int ARow, const std::string& FieldName, TEditorCursorState& State)>;
    using TGridNotify = std::function<void(TThunderGrid*)>;
    using TBeforeChangedEvent = std::function<void(TThunderGrid*, int ACol, int ARow, const std::string& FieldName,
                                                   const std::string& OldValue, std::string& NewValue, bool& CanChange)>;
    using TAfterChangedEvent = std::function<void(TThunderGrid*, int ACol, int ARow, const std::string& FieldName,
                                                  const std::string& OldValue, const std::string& NewValue)>;
    using TPickListEvent = std::function<void(TThunderGrid*, int ACol, int ARow, const std::string& FieldName,
                                              QStringList& APickList, unsigned& ADropDownRow)>;
    using TButtonStyleEvent = std::function<void(TThunderGrid*, int ACol, int ARow, const std::string& FieldName, TThunderButtonStyle& Style)>;
    using TUserImeEvent = std::function<void(TThunderGrid*, int ACol, int ARow, const std::string& FieldName,
                                             TThImeMode& NewImeMode, std::string& NewImeName)>;
    using TCellParamsEvent = std::function<void(TThunderGrid*, int ACol, int ARow, const std::string& FieldName,
                                                TThunderFont& AFont, QColor& Background)>;
    using TCellFlagEvent = std::function<void(TThunderGrid*, int ACol, int ARow, const std::string& FieldName, bool& Value)>;
    using TCellImageEvent = std::function<void(TThunderGrid*, int ACol, int ARow, const std::string& FieldName, QPixmap& Image)>;
    using TEditButtonEvent = std::function<void(TThunderGrid*, int ACol, int ARow, const std::string& FieldName,
                                                std::string& Value, bool& SetDataChanged)>;
    using TEditKeyEvent = std::function<void(TThunderGrid*, int ACol, int ARow, const std::string& FieldName, QChar Key, bool& CanAccept)>;
    using TGridKeyEvent = std::function<void(TThunderGrid*, int ACol, int ARow, const std::string& FieldName, int Key,
                                             Qt::KeyboardModifiers Shift, bool& CanAccept)>;
    using TRowIntEvent = std::function<void(TThunderGrid*, int ARow, int& Value)>;
    using TRowBoolEvent = std::function<void(TThunderGrid*, int ARow, bool& Value)>;
    using TExpandCellEvent = std::function<void(TThunderGrid*, int ACol, int ARow, bool& CanDrawExpandBox)>;
    using TGridSelectCellEvent = std::function<void(TThunderGrid*, int ACol, int ARow, bool& CanSelect)>;
    using TSelectNextCellEvent = std::function<void(TThunderGrid*, int ACurCol, int ACurRow, int& ANextCol, int& ANextRow)>;
    using TAfterSelectCellEvent = std::function<void(TThunderGrid*, int AOldCol, int AOldRow, int ANewCol, int ANewRow)>;

    explicit TThunderGrid(QWidget* Parent = nullptr);
    // Tells the provider to forget the grid first.
    ~TThunderGrid() override;

    TThunderGridColumns& Columns() { return *FColumns; }
    std::string Version() const { return "1.0.1"; }
    const std::string& StoredVersion() const { return FVersion; }
    void SetVersion(const std::string& Value) { FVersion = Value; }
    TThGridImeSrc ImeSrc() const { return FImeSrc; }
    void SetImeSrc(TThGridImeSrc Value) { FImeSrc = Value; }
    const std::string& ImeName() const { return FImeName; }
    void SetImeName(const std::string& Value) { FImeName = Value; }
    int TitleRows() const { return FTitleRows; }
    void SetTitleRows(int Value);
    unsigned CellMargin() const { return FCellMargin; }
    void SetCellMargin(unsigned Value) { FCellMargin = Value == 0 ? 2 : static_cast<std::uint16_t>(Value); }
    unsigned DefaultDropDownRows() const { return FDefaultDropDownRows; }
    void SetDefaultDropDownRows(unsigned Value) { FDefaultDropDownRows = Value; }
    unsigned Space() const { return FSpace; }
    void SetSpace(unsigned Value) { FSpace = Value == 0 ? 2 : static_cast<std::uint16_t>(Value); }
    TGridViewState GridViewState() const { return FGridViewState; }
    void SetGridViewState(TGridViewState Value);
    bool CellAutoShowHint() const { return FCellAutoShowHint; }
    void SetCellAutoShowHint(bool Value) { FCellAutoShowHint = Value; }
    bool MouseDownEnterEditorMode() const { return FMouseDownEnterEditorMode; }
    void SetMouseDownEnterEditorMode(bool Value) { FMouseDownEnterEditorMode = Value; }
    TEditorCursorState InplaceEditorCursor() const { return FInplaceEditorCursor; }
    void SetInplaceEditorCursor(TEditorCursorState Value) { FInplaceEditorCursor = Value; }
    TThgIndentOptions IndentOptions() const { return FIndentOptions; }
    void SetIndentOptions(TThgIndentOptions Value);
    QColor IndentLineColor() const { return FIndentLineColor; }
    void SetIndentLineColor(const QColor& Value);
    QColor IndentBGColor() const { return FIndentBGColor; }
    void SetIndentBGColor(const QColor& Value);
    int IndentBoxLength() const { return FIndentBoxLength; }
    void SetIndentBoxLength(int Value);
    int IndentBoxMargin() const { return FIndentBoxMargin; }
    void SetIndentBoxMargin(int Value);
    int RootObjectLayer() const { return FRootObjectLayer; }
    void SetRootObjectLayer(int Value) { FRootObjectLayer = Value; }
    int DrawExpandCellCol() const { return FDrawExpandCellCol; }
    void SetDrawExpandCellCol(int Value);
    // The published provider reference: stored without side effects.
    IThunderDataProvider* DataProvider() const { return FDataProvider; }
    void SetDataProviderRef(IThunderDataProvider* Value) { FDataProvider = Value; }
    TThunderGridInplaceEdit* GetInplaceEditor() const;

    int GridRowToDataRow(int ARow) const { return ARow - FTitleRows; }
    int DataRowToGridRow(int ARow) const { return ARow + FTitleRows; }

    // Layout bookkeeping.
    void LockLayout();
    void UnlockLayout();
    bool TryLockLayout();
    bool LayoutUnderway() const { return FLayoutLock > 0; }

    // Tree geometry.
    int IndentWidth() const { return 2 * FIndentBoxMargin + FIndentBoxLength; }
    int LevelLeft(int X, int Level) const;
    bool CanDrawExpandCell(int ACol, int ARow);
    // False when the cell has no expand box or no provider is set.
    bool GetExpandBoxRect(int ACol, int ARow, const QRect& CellRect, QRect& Box);

    // IThunderComponentView
    int SetDataProvider(IThunderDataProvider* AProvider) override;
    int GetDataProvider(IThunderDataProvider*& AProvider) override;
    int DataChanged() override;
    int RefreshView() override;

    // Virtual operations of the data grid.
    virtual void EllipsisButtonClicked();
    virtual void ColumnsChanged();
    virtual void ApplyColumnAttributes();
    virtual void DoChange();
    virtual std::string GetTitleText(int ACol, int ARow);
    virtual std::string GetCellText(int ACol, int ARow);
    virtual int GetGridRowLayer(int ARow);
    virtual bool GetGridRowSelected(int ARow);
    virtual int GetGridRowExpanded(int ARow);
    virtual TThunderButtonStyle GetCellButtonStyle(int ACol, int ARow);
    virtual void GetCellUserIme(int ACol, int ARow, std::string& Name, TThImeMode& Mode);
    virtual void GetCellParams(int ACol, int ARow, TThunderFont& AFont, QColor& Background);
    // The image a data cell shows, centred, instead of its text; null for none.
    QPixmap GetCellImage(int ACol, int ARow);
    virtual bool GetCellIsReadOnly(int ACol, int ARow);
    virtual TEditorCursorState GetInplaceEditorCursor(int ACol, int ARow);
    // The items of the drop-down list of the current cell and the rows to show.
    void FillDropDownList(QStringList& Items, unsigned& Rows);
    // Applies the input method of a cell to the grid and its editor.
    void ApplyCellIme(int ACol, int ARow);

    // The layout text: the grid's display settings in the component text form;
    // empty when writing fails.
    std::string GetLayoutText();
    // 0 read into this grid (its own name kept), -1 malformed or failed, -2 the
    // text names another grid class.
    int LoadLayoutFromText(const std::string& Text);
    // The class name layout texts carry.
    virtual const char* LayoutClassName() const { return "TThunderGrid"; }

    // Navigation: the next visible editable cell after (ACol, ARow), row by row,
    // or the starting cell when the rows run out; and the move to it.
    TGridCoord FindNextCell(int ACol, int ARow);
    void MoveToNextCell();

    // Overrides of the base grid.
    bool SelectCell(int ACol, int ARow) override;
    void MoveCurrentCell(int ACol, int ARow, bool ResetAnchor, bool Show) override;
    // Ctrl+A, Ctrl+Z and Ctrl+I select, deselect and invert provider rows.
    void KeyDown(int Key, Qt::KeyboardModifiers Shift) override;
    // Enter alternates between opening the editor and committing with a move on.
    void KeyPress(QChar& Key) override;
    int GetColCount() override;
    int GetRowCount() override;
    int GetRowHeights(int Index) override;
    void SetFixedCols(int Value) override;
    bool CanEditCell(int ACol, int ARow) override;
    bool CanShowEditor() override;
    // Writing true also deselects the editor's text.
    void SetEditorMode(bool Value) override;
    void RefreshEditor() override;
    // An editor kept on the current cell loads the cell's text again when
    // the provider bound its row to another object or the text changed under
    // it: what the editor holds always belongs to what the cell shows.
    void ReloadKeptEditor();
    // The provider's object of the current row; null without one.
    TObject* EditorRowObject();
    std::string GetEditText(int ACol, int ARow) override;
    void SetEditText(int ACol, int ARow, const std::string& Value) override;
    std::string GetEditMask(int ACol, int ARow) override;
    int GetEditLimit() override { return 0; }
    bool EditorAcceptsKey(QChar Key) override;
    bool GridAcceptsKey(int Key, Qt::KeyboardModifiers Shift) override;
    TThunderInplaceEdit* CreateEditor() override;
    void DrawCell(int ACol, int ARow, const QRect& ARect, TGridDrawState AState) override;

    // Events.
    TCellRectEvent OnDrawCell;
    TCellTextEvent OnDrawTitleText;
    TCellTextEvent OnDrawCellText;
    TCellTextEvent OnGetEditText;
    TCellTextEvent OnSetEditText;
    TCursorEvent OnGetInplaceEditorCursor;
    TGridNotify OnChange;
    TBeforeChangedEvent OnBeforeChanged;
    TAfterChangedEvent OnAfterChanged;
    TPickListEvent OnPickListGetOption;
    TButtonStyleEvent OnGetCellButtonStyle;
    TUserImeEvent OnGetCellUserIme;
    TCellParamsEvent OnGetCellParams;
    TCellImageEvent OnGetCellImage;
    TCellFlagEvent OnGetCellIsReadOnly;
    TCellFlagEvent OnGetCellCanEdit;
    TCellTextEvent OnGetCellEditMask;
    TEditButtonEvent OnEditButtonClick;
    TEditKeyEvent OnGetCanEditAcceptKey;
    TGridKeyEvent OnGetCanGridAcceptKey;
    TRowIntEvent OnGetGridRowLayer;
    TRowBoolEvent OnGetGridRowSelected;
    TRowIntEvent OnGetGridRowExpanded;
    TRowIntEvent OnGetRowHeights;
    TExpandCellEvent OnCanDrawExpandCell;
    TGridSelectCellEvent OnSelectCell;
    TSelectNextCellEvent OnSelectNextCell;
    TAfterSelectCellEvent OnAfterSelectCell;

    // What a cell's text is drawn with, shared with forms that draw their own cells.
    static void DrawCellText(QPainter& Canvas, const QRect& Rect, int Dx, int Dy, TAlignment Alignment,
                             const std::string& Text);

protected:
    // What a grid class stores after the data grid's own layout properties, and
    // its reading back (false for a name it does not know).
    virtual void WriteLayoutExtras(kvld::TTextProps&) {}
    virtual bool ReadLayoutExtra(const std::string&, const kvld::TTextValue&) { return false; }
    // Fills a cell with the colours GetCellParams gives and sets the canvas font;
    // answers the font and the background.
    TThunderFont FillCell(int ACol, int ARow, const QRect& ARect, QColor& Background);
    void ColumnMoved(int FromIndex, int ToIndex) override;
    void ColWidthsChanged() override;
    void GridMouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y, bool Double) override;
    void GridMouseMove(Qt::KeyboardModifiers Shift, int X, int Y) override;
    void focusInEvent(QFocusEvent* Event) override;

private:
    void ApplyLayout();
    // The indent of a tree cell; false when the cell has no expand box.
    bool DrawTreeIndent(QPainter& Canvas, int ACol, int ARow, const QRect& CellRect, QRect& IndentRect);
    std::string FieldNameOf(int ACol) const;
    // The provider-row parts of a mouse press; true when the press was handled.
    bool ProviderMouseDown(Qt::KeyboardModifiers Shift, int X, int Y);
    void SelectAllRows(bool Selected);

    std::unique_ptr<TThunderGridColumns> FColumns;
    std::string FVersion;
    TThGridImeSrc FImeSrc = thCurrentIme;
    std::string FImeName;
    int FTitleRows = 1;
    std::uint16_t FCellMargin = 2;
    unsigned FDefaultDropDownRows = 5;
    std::uint16_t FSpace = 2;
    TGridViewState FGridViewState = gvNormal;
    bool FCellAutoShowHint = true;
    bool FMouseDownEnterEditorMode = false;
    TEditorCursorState FInplaceEditorCursor = ecNone;
    TThgIndentOptions FIndentOptions{tgiShowVerLine};
    QColor FIndentLineColor{192, 192, 192};
    QColor FIndentBGColor;
    int FIndentBoxLength = 8;
    int FIndentBoxMargin = 3;
    int FRootObjectLayer = 0;
    int FDrawExpandCellCol = 0;
    IThunderDataProvider* FDataProvider = nullptr;
    // The provider's object of the row the editor was loaded on.
    TObject* FEditorRowObject = nullptr;
    std::uint8_t FLayoutLock = 0;
    std::uint8_t FUpdateLock = 0;
};
