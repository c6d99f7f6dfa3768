/*
 * Ties ranges of adjacent columns to groups by writing the group's position in the collection into
 * each column's GroupID. A group's setter stores its value and calls Changed, which goes through
 * the collection's Update to stamp the range again and repaint the viewport. Columns that leave a
 * range are set to -1 before the new bound is stored. Groups reach columns only through the owning
 * grid, so they must be destroyed before it.
 */
#include "Platform/Ui/Grid/EnhancedThunderGrid.h"

#include <algorithm>

void TThunderColumnEx::SetGroupID(int Value)
{
    // Every group setter stamps its whole range again; this test keeps unchanged columns from
    // notifying.
    if (FGroupID == Value)
        return;
    FGroupID = Value;
    Changed(false);
}

// ---------------------------------------------------------------------------
// Groups

TThunderColumnGroup::TThunderColumnGroup(TThunderGridColGroups* Collection) : FCollection(Collection)
{
    // Colour and font are copied once, so later changes to the grid's do not reach an existing
    // group.
    if (TEnhancedThunderGrid* grid = FCollection->GetOwner()) {
        FColor = grid->Color();
        FFont = {grid->font(), grid->palette().color(QPalette::Text)};
    }
}

TThunderColumnGroup::~TThunderColumnGroup()
{
    SetColumnsGroup(FStartColIndex, FEndColIndex, -1);
}

int TThunderColumnGroup::Index() const
{
    return FCollection->IndexOf(this);
}

void TThunderColumnGroup::SetColumnsGroup(int From, int To, int GroupID)
{
    TEnhancedThunderGrid* grid = FCollection->GetOwner();
    // A From of -1 is a start that was never set, so there is nothing to stamp or release.
    if (!grid || From < 0)
        return;
    for (int col = From; col <= To; ++col)
        if (TThunderColumnEx* column = grid->ColumnEx(col))
            column->SetGroupID(GroupID);
}

void TThunderColumnGroup::ApplyToColumns()
{
    if (FStartColIndex != -1 && FEndColIndex != -1 && FStartColIndex <= FEndColIndex)
        SetColumnsGroup(FStartColIndex, FEndColIndex, Index());
}

void TThunderColumnGroup::Changed()
{
    FCollection->Update(this);
}

void TThunderColumnGroup::SetAlignment(TAlignment Value)
{
    FAlignment = Value;
    Changed();
}

void TThunderColumnGroup::SetColor(const QColor& Value)
{
    FColor = Value;
    Changed();
}

void TThunderColumnGroup::SetFont(const TThunderFont& Value)
{
    FFont = Value;
    Changed();
}

void TThunderColumnGroup::SetStartColIndex(int Value)
{
    // Must run while FStartColIndex still holds the old start: going from 2 to 4 releases columns
    // 2 and 3. A lower start releases nothing, and Changed stamps the added columns.
    if (Value > FStartColIndex)
        SetColumnsGroup(FStartColIndex, Value - 1, -1);
    FStartColIndex = Value;
    Changed();
}

void TThunderColumnGroup::SetEndColIndex(int Value)
{
    // An end going from 6 to 4 releases 5 and 6. The clamp matters for values below -1, since
    // SetColumnsGroup ignores a negative From.
    if (Value < FEndColIndex)
        SetColumnsGroup(std::max(Value + 1, 0), FEndColIndex, -1);
    FEndColIndex = Value;
    Changed();
}

void TThunderColumnGroup::SetDisplayName(const std::string& Value)
{
    FDisplayName = Value;
    Changed();
}

TThunderColumnGroup* TThunderGridColGroups::Items(int Index) const
{
    return Index >= 0 && Index < Count() ? FItems[static_cast<std::size_t>(Index)].get() : nullptr;
}

TThunderColumnGroup* TThunderGridColGroups::Add()
{
    TThunderColumnGroup* group = FItems.emplace_back(std::make_unique<TThunderColumnGroup>(this)).get();
    // A new group has no range yet, so a repaint is enough.
    Update(nullptr);
    return group;
}

void TThunderGridColGroups::Delete(int Index)
{
    if (Index < 0 || Index >= Count())
        return;
    FItems.erase(FItems.begin() + Index);
    Update(nullptr);
}

void TThunderGridColGroups::Clear()
{
    // Each group releases its columns while it still knows its place.
    while (!FItems.empty())
        FItems.pop_back();
    Update(nullptr);
}

int TThunderGridColGroups::IndexOf(const TThunderColumnGroup* Group) const
{
    const auto found =
        std::find_if(FItems.begin(), FItems.end(), [Group](const auto& item) { return item.get() == Group; });
    return found == FItems.end() ? -1 : static_cast<int>(found - FItems.begin());
}

void TThunderGridColGroups::Update(TThunderColumnGroup* Group)
{
    // A null Group means that only the repaint is wanted.
    if (Group)
        Group->ApplyToColumns();
    if (FGrid)
        FGrid->viewport()->update();
}

// ---------------------------------------------------------------------------
// Grid

TEnhancedThunderGrid::TEnhancedThunderGrid(QWidget* Parent) : TThunderGrid(Parent)
{
    // Columns made before the factory is set are not TThunderColumnEx, and ColumnEx would answer
    // null for them, so the collection is emptied first.
    Columns().Clear();
    Columns().SetColumnFactory(
        [](TThunderGridColumns* Collection) { return std::make_unique<TThunderColumnEx>(Collection); });
    FGroups = std::make_unique<TThunderGridColGroups>(this);
}

TEnhancedThunderGrid::~TEnhancedThunderGrid()
{
    // Group destructors write to the columns and Clear repaints the viewport, so this has to
    // happen before the base class is torn down.
    FGroups.reset();
}

void TEnhancedThunderGrid::SetGroupHeight(int Value)
{
    FGroupHeight = Value;
    viewport()->update();
}

TThunderColumnEx* TEnhancedThunderGrid::ColumnEx(int Index)
{
    return dynamic_cast<TThunderColumnEx*>(Columns().GetColumn(Index));
}

int TEnhancedThunderGrid::GetRowHeights(int Index)
{
    const int height = TThunderGrid::GetRowHeights(Index);
    // FGroups is null while the constructor sets up the columns and while the destructor frees the
    // groups. With a base height of 20 and a band of 18, a title row is 38 high.
    return FGroups && FGroups->Count() > 0 && Index < TitleRows() ? height + FGroupHeight : height;
}
