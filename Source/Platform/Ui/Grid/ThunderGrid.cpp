#include "Platform/Ui/Grid/ThunderGrid.h"

#include "Platform/Graphics/kvldQtText.h"
#include "Platform/Ui/Grid/ThunderGridInplaceEdit.h"

#include <QPalette>
#include <QPixmap>

#include <algorithm>

TThunderGrid::TThunderGrid(QWidget* Parent) : TThunderBaseGrid(Parent)
{
    FIndentBGColor = palette().color(QPalette::Base);
    FColumns = std::make_unique<TThunderGridColumns>(this);
    // Until the first layout the grid has two blank columns; the row count in use
    // is always the one the provider gives.
    TThunderBaseGrid::SetColCount(2);
    TThunderBaseGrid::SetRowCount(2);
    FInplaceEdit = CreateEditor();
}

TThunderGrid::~TThunderGrid()
{
    if (FDataProvider)
        FDataProvider->SetComponentView(nullptr);
    FDataProvider = nullptr;
    delete FInplaceEdit;
    FInplaceEdit = nullptr;
    FColumns.reset();
}

TThunderInplaceEdit* TThunderGrid::CreateEditor() { return new TThunderGridInplaceEdit(this); }

TThunderGridInplaceEdit* TThunderGrid::GetInplaceEditor() const
{
    return static_cast<TThunderGridInplaceEdit*>(FInplaceEdit);
}

std::string TThunderGrid::FieldNameOf(int ACol) const
{
    const TThunderColumn* column = FColumns ? FColumns->GetColumn(ACol) : nullptr;
    return column ? column->FieldName() : std::string();
}

// ---------------------------------------------------------------------------
// Properties

void TThunderGrid::SetTitleRows(int Value)
{
    FTitleRows = Value;
    InvalidateAll();
    RecalcScrollBars();
}

void TThunderGrid::SetGridViewState(TGridViewState Value)
{
    FGridViewState = Value;
    InvalidateAll();
}

void TThunderGrid::SetIndentOptions(TThgIndentOptions Value)
{
    FIndentOptions = Value;
    InvalidateAll();
}

void TThunderGrid::SetIndentLineColor(const QColor& Value)
{
    FIndentLineColor = Value;
    InvalidateAll();
}

void TThunderGrid::SetIndentBGColor(const QColor& Value)
{
    FIndentBGColor = Value;
    InvalidateAll();
}

void TThunderGrid::SetIndentBoxLength(int Value)
{
    FIndentBoxLength = Value;
    InvalidateAll();
}

void TThunderGrid::SetIndentBoxMargin(int Value)
{
    FIndentBoxMargin = Value;
    InvalidateAll();
}

void TThunderGrid::SetDrawExpandCellCol(int Value)
{
    FDrawExpandCellCol = Value;
    InvalidateAll();
}

int TThunderGrid::GetColCount() { return TThunderBaseGrid::GetColCount(); }

int TThunderGrid::GetRowCount()
{
    const int rows = FDataProvider ? FDataProvider->GetRowCount() : 0;
    return rows > 0 ? rows + FTitleRows : FTitleRows + 2;
}

int TThunderGrid::GetRowHeights(int Index)
{
    int height = Index < FTitleRows ? TThunderBaseGrid::GetRowHeights(Index) : DefaultRowHeight();
    if (OnGetRowHeights)
        OnGetRowHeights(this, Index, height);
    return height;
}

void TThunderGrid::SetFixedCols(int Value)
{
    const std::string name = kvld::FromQString(objectName());
    if (Value < 0)
        throw EInvalidGridOperation("控件" + name + "属性出错,FidxedCols小于0");
    if (Value > ColCount())
        throw EInvalidGridOperation("控件" + name + "属性出错,FidxedCols大于ColCount");
    // A count equal to the column count is accepted here.
    ApplyFixedCols(Value);
}

void TThunderGrid::DoChange()
{
    if (OnChange)
        OnChange(this);
}

// ---------------------------------------------------------------------------
// Layout

void TThunderGrid::LockLayout()
{
    ++FUpdateLock;
    if (FLayoutLock == 0)
        FColumns->BeginUpdate();
    ++FLayoutLock;
}

void TThunderGrid::UnlockLayout()
{
    if (FLayoutLock == 0)
        return;
    struct TRelease {
        TThunderGrid* Grid;
        ~TRelease()
        {
            --Grid->FLayoutLock;
            --Grid->FUpdateLock;
        }
    } release{this};
    if (FLayoutLock == 1) {
        ApplyLayout();
        FColumns->EndUpdate();
    }
}

bool TThunderGrid::TryLockLayout()
{
    if (FLayoutLock != 0 || FUpdateLock != 0)
        return false;
    LockLayout();
    return true;
}

void TThunderGrid::ColumnsChanged()
{
    if (TryLockLayout())
        UnlockLayout();
}

void TThunderGrid::ApplyLayout()
{
    TThunderBaseGrid::SetColCount(FColumns->Count());
    ApplyColumnAttributes();
}

void TThunderGrid::ApplyColumnAttributes()
{
    const int count = std::min(FColumns->Count(), ColCount());
    for (int i = 0; i < count; ++i) {
        const TThunderColumn* column = FColumns->GetColumn(i);
        SetTabStops(i, column->Visible() && column->CanEdit());
        SetColWidths(i, column->Width());
    }
}

void TThunderGrid::ColumnMoved(int FromIndex, int ToIndex)
{
    TThunderBaseGrid::ColumnMoved(FromIndex, ToIndex);
    FColumns->Move(FromIndex, ToIndex);
}

void TThunderGrid::ColWidthsChanged()
{
    TThunderBaseGrid::ColWidthsChanged();
    if (LayoutUnderway() || !FColumns)
        return;
    const int count = std::min(FColumns->Count(), ColCount());
    for (int i = 0; i < count; ++i) {
        TThunderColumn* column = FColumns->GetColumn(i);
        if (column->Visible() && column->Width() != ColWidths(i))
            column->SetWidth(ColWidths(i));
    }
}

// ---------------------------------------------------------------------------
// Tree geometry

int TThunderGrid::LevelLeft(int X, int Level) const
{
    if (FGridViewState != gvTreeGrid)
        return X;
    return X + std::max(Level - FRootObjectLayer, 0) * IndentWidth();
}

bool TThunderGrid::CanDrawExpandCell(int ACol, int ARow)
{
    bool can = (FGridViewState == gvTreeGrid || FGridViewState == gvExpandGrid) && ACol == FDrawExpandCellCol &&
               ACol >= 0 && ACol < ColCount();
    if (OnCanDrawExpandCell)
        OnCanDrawExpandCell(this, ACol, ARow, can);
    return can;
}

bool TThunderGrid::GetExpandBoxRect(int ACol, int ARow, const QRect& CellRect, QRect& Box)
{
    if (!CanDrawExpandCell(ACol, ARow) || !FDataProvider)
        return false;
    const int level = FDataProvider->GetRowLayer(GridRowToDataRow(ARow));
    const int left = LevelLeft(CellRect.left(), level) + FIndentBoxMargin;
    const int right = std::min(CellRect.right() + 1, LevelLeft(CellRect.left(), level) + FIndentBoxMargin + FIndentBoxLength);
    const int top = CellRect.top() + FCellMargin;
    const int bottom = top + FIndentBoxLength;
    // Right and bottom exclusive, as the box is drawn.
    Box = QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
    return true;
}

// ---------------------------------------------------------------------------
// Provider link

int TThunderGrid::SetDataProvider(IThunderDataProvider* AProvider)
{
    FDataProvider = AProvider;
    FRootObjectLayer = 0;
    if (AProvider && AProvider->GetRowDataObj(0))
        FRootObjectLayer = AProvider->GetRowLayer(0);
    return 0;
}

int TThunderGrid::GetDataProvider(IThunderDataProvider*& AProvider)
{
    AProvider = FDataProvider;
    return 0;
}

int TThunderGrid::DataChanged()
{
    ReloadKeptEditor();
    DoChange();
    RecalcScrollBars();
    InvalidateAll();
    return 0;
}

int TThunderGrid::RefreshView()
{
    ReloadKeptEditor();
    RecalcScrollBars();
    InvalidateAll();
    return 0;
}

// ---------------------------------------------------------------------------
// Cell hooks

std::string TThunderGrid::GetTitleText(int ACol, int ARow)
{
    TThunderColumn* column = FColumns->GetColumn(ACol);
    if (!column)
        return {};
    std::string text = ARow < FTitleRows ? column->Title().Caption() : std::string();
    if (OnDrawTitleText)
        OnDrawTitleText(this, ACol, ARow, column->FieldName(), text);
    return text;
}

std::string TThunderGrid::GetCellText(int ACol, int ARow)
{
    TThunderColumn* column = FColumns->GetColumn(ACol);
    if (!column)
        return {};
    std::string text;
    if (ARow >= FTitleRows && FDataProvider)
        FDataProvider->GetText(GridRowToDataRow(ARow), column->FieldName(), text);
    if (OnDrawCellText)
        OnDrawCellText(this, ACol, ARow, column->FieldName(), text);
    return text;
}

int TThunderGrid::GetGridRowLayer(int ARow)
{
    int layer = FDataProvider ? FDataProvider->GetRowLayer(GridRowToDataRow(ARow)) : 0;
    if (OnGetGridRowLayer)
        OnGetGridRowLayer(this, ARow, layer);
    return layer;
}

bool TThunderGrid::GetGridRowSelected(int ARow)
{
    bool selected = FDataProvider ? FDataProvider->GetRowSelected(GridRowToDataRow(ARow)) : false;
    if (OnGetGridRowSelected)
        OnGetGridRowSelected(this, ARow, selected);
    return selected;
}

int TThunderGrid::GetGridRowExpanded(int ARow)
{
    int expanded = FDataProvider ? FDataProvider->GetRowExpanded(GridRowToDataRow(ARow)) : 0;
    if (OnGetGridRowExpanded)
        OnGetGridRowExpanded(this, ARow, expanded);
    return expanded;
}

TThunderButtonStyle TThunderGrid::GetCellButtonStyle(int ACol, int ARow)
{
    const TThunderColumn* column = FColumns->GetColumn(ACol);
    TThunderButtonStyle style = column ? column->ButtonStyle() : tgbsNone;
    if (OnGetCellButtonStyle)
        OnGetCellButtonStyle(this, ACol, ARow, FieldNameOf(ACol), style);
    return style;
}

void TThunderGrid::GetCellParams(int ACol, int ARow, TThunderFont& AFont, QColor& Background)
{
    static const QColor kNavy(0, 0, 128);
    if (const TThunderColumn* column = FColumns->GetColumn(ACol)) {
        if (ARow < FTitleRows) {
            AFont = column->Title().Font();
            Background = column->Title().Color();
        } else if (ARow < FixedRows() || ACol < FixedCols()) {
            AFont = column->Font();
            Background = FixedColor();
        } else if (ACol == Col() && ARow == Row()) {
            AFont = column->Font();
            AFont.Color = Qt::white;
            Background = kNavy;
        } else if (FDataProvider && FDataProvider->GetRowSelected(GridRowToDataRow(ARow))) {
            AFont = column->Font();
            AFont.Color = Qt::white;
            Background = kNavy;
        } else if (FDataProvider) {
            AFont = column->Font();
            Background = column->Color();
        }
    }
    if (OnGetCellParams)
        OnGetCellParams(this, ACol, ARow, FieldNameOf(ACol), AFont, Background);
}

QPixmap TThunderGrid::GetCellImage(int ACol, int ARow)
{
    QPixmap image;
    if (OnGetCellImage && ARow >= FTitleRows)
        OnGetCellImage(this, ACol, ARow, FieldNameOf(ACol), image);
    return image;
}

bool TThunderGrid::GetCellIsReadOnly(int ACol, int ARow)
{
    const TThunderColumn* column = FColumns->GetColumn(ACol);
    bool readOnly = column ? column->ReadOnly() : false;
    if (OnGetCellIsReadOnly)
        OnGetCellIsReadOnly(this, ACol, ARow, FieldNameOf(ACol), readOnly);
    return readOnly;
}

TEditorCursorState TThunderGrid::GetInplaceEditorCursor(int ACol, int ARow)
{
    const TThunderColumn* column = FColumns->GetColumn(ACol);
    TEditorCursorState state = column ? column->InplaceEditorCursor() : FInplaceEditorCursor;
    if (OnGetInplaceEditorCursor)
        OnGetInplaceEditorCursor(this, ACol, ARow, FieldNameOf(ACol), state);
    return state;
}

bool TThunderGrid::CanEditCell(int ACol, int ARow)
{
    const TThunderColumn* column = FColumns->GetColumn(ACol);
    bool canEdit = column ? column->CanEdit() : true;
    if (ACol < FixedCols() || ARow < FixedRows() || ARow < FTitleRows)
        canEdit = false;
    if (OnGetCellCanEdit)
        OnGetCellCanEdit(this, ACol, ARow, FieldNameOf(ACol), canEdit);
    return canEdit;
}

bool TThunderGrid::EditorAcceptsKey(QChar Key)
{
    bool accept = true;
    if (OnGetCanEditAcceptKey)
        OnGetCanEditAcceptKey(this, Col(), Row(), FieldNameOf(Col()), Key, accept);
    return accept;
}

bool TThunderGrid::GridAcceptsKey(int Key, Qt::KeyboardModifiers Shift)
{
    bool accept = true;
    if (OnGetCanGridAcceptKey)
        OnGetCanGridAcceptKey(this, Col(), Row(), FieldNameOf(Col()), Key, Shift, accept);
    return accept;
}

void TThunderGrid::FillDropDownList(QStringList& Items, unsigned& Rows)
{
    Rows = FDefaultDropDownRows;
    if (!OnPickListGetOption)
        return;
    if (const TThunderColumn* column = FColumns->GetColumn(Col()))
        Rows = column->DropDownRows();
    OnPickListGetOption(this, Col(), Row(), FieldNameOf(Col()), Items, Rows);
}
