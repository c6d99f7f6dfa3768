#pragma once
// The data grid with column groups: a band in the title rows that spans several
// adjacent columns under one caption. Provider, cells, editing and navigation are
// the data grid's; the paint pass is its own.
#include "Platform/Ui/Grid/ThunderGrid.h"

#include <memory>
#include <string>
#include <vector>

class TThunderGridColGroups;

// A column that knows the group it belongs to (-1 for none).
class TThunderColumnEx : public TThunderColumn {
public:
    using TThunderColumn::TThunderColumn;
    int GroupID() const { return FGroupID; }
    void SetGroupID(int Value);
    void WriteLayoutExtras(kvld::TTextProps& Props) const override;
    bool ReadLayoutExtra(const std::string& Name, const kvld::TTextValue& Value) override;

private:
    int FGroupID = -1;
};

class TThunderColumnGroup {
public:
    explicit TThunderColumnGroup(TThunderGridColGroups* Collection);
    // Gives the columns of its range back the GroupID -1.
    ~TThunderColumnGroup();
    TThunderColumnGroup(const TThunderColumnGroup&) = delete;
    TThunderColumnGroup& operator=(const TThunderColumnGroup&) = delete;

    int Index() const;
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value);
    QColor Color() const { return FColor; }
    void SetColor(const QColor& Value);
    const TThunderFont& Font() const { return FFont; }
    void SetFont(const TThunderFont& Value);
    int StartColIndex() const { return FStartColIndex; }
    // A start above the old one first releases the columns it leaves.
    void SetStartColIndex(int Value);
    int EndColIndex() const { return FEndColIndex; }
    // An end below the old one first releases the columns it leaves.
    void SetEndColIndex(int Value);
    const std::string& DisplayName() const { return FDisplayName; }
    void SetDisplayName(const std::string& Value);

    // Gives every column from start to end this group's index, when both are set
    // and start does not exceed end.
    void ApplyToColumns();

private:
    void SetColumnsGroup(int From, int To, int GroupID);
    void Changed();

    TThunderGridColGroups* FCollection;
    TAlignment FAlignment = taCenter;
    QColor FColor;
    TThunderFont FFont;
    int FStartColIndex = -1;
    int FEndColIndex = -1;
    std::string FDisplayName;
};

class TEnhancedThunderGrid;

class TThunderGridColGroups {
public:
    explicit TThunderGridColGroups(TEnhancedThunderGrid* Grid) : FGrid(Grid) {}
    TThunderGridColGroups(const TThunderGridColGroups&) = delete;
    TThunderGridColGroups& operator=(const TThunderGridColGroups&) = delete;
    ~TThunderGridColGroups() { Clear(); }

    TEnhancedThunderGrid* GetOwner() const { return FGrid; }
    int Count() const { return static_cast<int>(FItems.size()); }
    // None for an index outside the collection.
    TThunderColumnGroup* Items(int Index) const;
    TThunderColumnGroup* Add();
    void Delete(int Index);
    void Clear();
    int IndexOf(const TThunderColumnGroup* Group) const;
    // The update notification: re-applies the group to the columns and repaints.
    void Update(TThunderColumnGroup* Group);

private:
    TEnhancedThunderGrid* FGrid;
    std::vector<std::unique_ptr<TThunderColumnGroup>> FItems;
};

class TEnhancedThunderGrid : public TThunderGrid {
public:
    explicit TEnhancedThunderGrid(QWidget* Parent = nullptr);
    ~TEnhancedThunderGrid() override;

    TThunderGridColGroups& Groups() { return *FGroups; }
    int GroupHeight() const { return FGroupHeight; }
    void SetGroupHeight(int Value);
    // None for a column that is not a TThunderColumnEx or outside the collection.
    TThunderColumnEx* ColumnEx(int Index);

    const char* LayoutClassName() const override { return "TEnhancedThunderGrid"; }
    // Title rows are GroupHeight higher while the grid has groups.
    int GetRowHeights(int Index) override;

protected:
    void PaintContent(QPainter& Painter, const kvld::TGridAxis& Horz, const kvld::TGridAxis& Vert,
                      const QRect& Clip) override;
    void DrawCell(int ACol, int ARow, const QRect& ARect, TGridDrawState AState) override;
    void WriteLayoutExtras(kvld::TTextProps& Props) override;
    bool ReadLayoutExtra(const std::string& Name, const kvld::TTextValue& Value) override;

private:
    void DrawTitleCell(int ACol, int ARow, const QRect& ARect);

    std::unique_ptr<TThunderGridColGroups> FGroups;
    int FGroupHeight = 18;
    // While the title band is painted: cells go through DrawTitleCell.
    bool FPaintingTitles = false;
};
