#include "Platform/Ui/Grid/ThunderGridColumns.h"

#include "Platform/Core/kvldVersion.h"
#include "Platform/Ui/Grid/ThunderGrid.h"

#include <QApplication>
#include <QPalette>

#include <algorithm>

namespace {

TThunderFont GridFont(const TThunderGrid* Grid)
{
    if (!Grid)
        return {QApplication::font(), Qt::black};
    return {Grid->font(), Grid->palette().color(QPalette::Text)};
}

TThunderFont Bold(TThunderFont Font)
{
    Font.Font.setBold(true);
    return Font;
}

} // namespace

// ---------------------------------------------------------------------------
// Title

TThunderColumnTitle::TThunderColumnTitle(TThunderColumn* Column) : FColumn(Column)
{
    TThunderGrid* grid = Column->Grid();
    FFont = grid ? Bold(GridFont(grid)) : Bold(Column->Font());
    FColor = grid ? grid->FixedColor() : QApplication::palette().color(QPalette::Button);
}

void TThunderColumnTitle::SetCaption(const std::string& Value)
{
    if (Value == FCaption)
        return;
    FCaption = Value;
    FColumn->Changed(false);
}

void TThunderColumnTitle::SetFont(const TThunderFont& Value)
{
    FFont = Value;
    FColumn->Changed(true);
}

void TThunderColumnTitle::SetColor(const QColor& Value)
{
    if (Value == FColor)
        return;
    FColor = Value;
    FColumn->Changed(false);
}

void TThunderColumnTitle::SetAlignment(TAlignment Value)
{
    if (Value == FAlignment)
        return;
    FAlignment = Value;
    FColumn->Changed(false);
}

void TThunderColumnTitle::Assign(const TThunderColumnTitle& Source)
{
    FCaption = Source.FCaption;
    FFont = Source.FFont;
    FColor = Source.FColor;
    FAlignment = Source.FAlignment;
    FColumn->Changed(false);
}

// ---------------------------------------------------------------------------
// Column

TThunderColumn::TThunderColumn(TThunderGridColumns* Collection)
    : FCollection(Collection),
      FColor(Collection->Grid() ? Collection->Grid()->Color() : QApplication::palette().color(QPalette::Base)),
      FDropDownRows(Collection->Grid() ? Collection->Grid()->DefaultDropDownRows() : 5),
      FFont(GridFont(Collection->Grid())),
      FTitle(this)
{
}

TThunderGrid* TThunderColumn::Grid() const { return FCollection->Grid(); }
int TThunderColumn::Index() const { return FCollection->IndexOf(this); }

void TThunderColumn::Changed(bool All) { FCollection->Update(All ? nullptr : this); }

void TThunderColumn::SetButtonStyle(TThunderButtonStyle Value)
{
    FButtonStyle = Value;
    Changed(false);
}

void TThunderColumn::SetCanEdit(bool Value)
{
    FCanEdit = Value;
    Changed(false);
}

void TThunderColumn::SetFont(const TThunderFont& Value)
{
    FFont = Value;
    Changed(false);
}

void TThunderColumn::SetFieldName(const std::string& Value)
{
    FFieldName = Value;
    Changed(false);
}

TThImeMode TThunderColumn::ImeMode() const
{
    const TThunderGrid* grid = Grid();
    const std::string version = grid ? grid->StoredVersion() : std::string();
    if (version.empty() || kvld::CompareVersion(version, "1.0.0") <= 0)
        return FUserIme ? thimOpen : thimClose;
    return FImeMode;
}

void TThunderColumn::SetVisible(bool Value)
{
    if (Value == FVisible)
        return;
    FVisible = Value;
    Changed(true);
}

void TThunderColumn::SetWidth(int Value)
{
    if (Value != -1)
        FWidth = Value;
    Changed(false);
}

void TThunderColumn::Assign(const TThunderColumn& Source)
{
    FAlignment = Source.FAlignment;
    FButtonStyle = Source.FButtonStyle;
    FCanEdit = Source.FCanEdit;
    FColor = Source.FColor;
    FEditMask = Source.FEditMask;
    FDropDownRows = Source.FDropDownRows;
    FFont = Source.FFont;
    FFieldName = Source.FFieldName;
    FInplaceEditorCursor = Source.FInplaceEditorCursor;
    FReadOnly = Source.FReadOnly;
    FTitle.Assign(Source.FTitle);
    FUserIme = Source.FUserIme;
    FImeMode = Source.FImeMode;
    FVisible = Source.FVisible;
    FWidth = Source.FWidth;
    Changed(true);
}

// ---------------------------------------------------------------------------
// Collection

TThunderColumn* TThunderGridColumns::GetColumn(int Index) const
{
    return Index >= 0 && Index < Count() ? FItems[static_cast<std::size_t>(Index)].get() : nullptr;
}

int TThunderGridColumns::IndexOf(const TThunderColumn* Column) const
{
    const auto found =
        std::find_if(FItems.begin(), FItems.end(), [Column](const auto& item) { return item.get() == Column; });
    return found == FItems.end() ? -1 : static_cast<int>(found - FItems.begin());
}

TThunderColumn* TThunderGridColumns::Add()
{
    if (FGrid)
        FGrid->LockLayout();
    TThunderColumn* column = nullptr;
    try {
        column = FItems.emplace_back(FFactory ? FFactory(this) : std::make_unique<TThunderColumn>(this)).get();
    } catch (...) {
        if (FGrid)
            FGrid->UnlockLayout();
        throw;
    }
    if (FGrid)
        FGrid->UnlockLayout();
    else
        Update(nullptr);
    return column;
}

void TThunderGridColumns::Delete(int Index)
{
    if (Index < 0 || Index >= Count())
        return;
    FItems.erase(FItems.begin() + Index);
    Update(nullptr);
}

void TThunderGridColumns::Clear()
{
    BeginUpdate();
    FItems.clear();
    EndUpdate();
}

void TThunderGridColumns::Move(int FromIndex, int ToIndex)
{
    if (FromIndex == ToIndex || FromIndex < 0 || ToIndex < 0 || FromIndex >= Count() || ToIndex >= Count())
        return;
    auto item = std::move(FItems[static_cast<std::size_t>(FromIndex)]);
    FItems.erase(FItems.begin() + FromIndex);
    FItems.insert(FItems.begin() + ToIndex, std::move(item));
    Update(nullptr);
}

void TThunderGridColumns::EndUpdate()
{
    if (FUpdateCount > 0 && --FUpdateCount == 0)
        Update(nullptr);
}

void TThunderGridColumns::Update(TThunderColumn* Column)
{
    if (FUpdateCount > 0 || !FGrid)
        return;
    if (!Column) {
        FGrid->ColumnsChanged();
        return;
    }
    const int index = IndexOf(Column);
    if (index < 0 || index >= FGrid->ColCount())
        return;
    FGrid->InvalidateCol(index);
    FGrid->SetColWidthsValue(index, Column->Width());
}
