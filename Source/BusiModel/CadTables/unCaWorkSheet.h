#pragma once
// The editable form of a CAD table while the user confirms it: columns, and
// rows of one cell per column. Row 0 is the caption row, whose cells say what
// each column means ("柱号", "标高(m)", "空" for a column that is dropped); the
// data rows follow. A row answers property requests by the cells of its
// columns, so a grid field "Prop5" is the cell of the column named so. Lives
// only while the confirm grid is open; never stored.
#include "BusiModel/Foundation/unCaBaseItem.h"
#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "Platform/Core/kvldPageMemory.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TCaComponentSet;

class TCaWorkCol : public TCaBaseItem {
    KVLD_CLASS(TCaWorkCol, TCaBaseItem)

public:
    TCaWorkCol() = default;
    std::string GetFieldName() const { return FFieldName.str(); }
    void SetFieldName(std::string_view Value) { FFieldName = Value; }
    std::string GetPropName() const { return FPropName.str(); }
    void SetPropName(std::string_view Value) { FPropName = Value; }

private:
    kvld::PageString FFieldName;
    kvld::PageString FPropName;
};

class TCaWorkCell : public TCaBaseItem {
    KVLD_CLASS(TCaWorkCell, TCaBaseItem)

public:
    TCaWorkCell() = default;
    TCaWorkCol* GetCol() const { return FCol; }
    void SetCol(TCaWorkCol* Value) { FCol = Value; }
    std::string GetText() const { return FText.str(); }
    std::string_view TextView() const { return FText.view(); }
    void SetText(std::string_view Value) { FText = Value; }
    bool GetInvalid() const { return FInvalid; }
    void SetInvalid(bool Value) { FInvalid = Value; }
    // The PropName of its column; empty without a column.
    std::string GetPropName() const;

private:
    TCaWorkCol* FCol = nullptr;
    kvld::PageString FText;
    bool FInvalid = false;
};

class TCaWorkCellList : public TCaDefaultBaseItemList {
    KVLD_CLASS(TCaWorkCellList, TCaDefaultBaseItemList)

public:
    TCaWorkCellList() = default;
    TCaWorkCell* CellAt(int Index) const;
    // Empty for an index without a cell.
    std::string GetCellText(int Index) const;
    // Nothing for an index without a cell.
    void SetCellText(int Index, std::string_view Text);
    // The first cell whose column's PropName is Name (case counts); -1 when none.
    int IndexOfPropName(std::string_view Name) const;
    // The first cell holding exactly Text; -1 when none.
    int IndexOfText(std::string_view Text) const;
    // A new cell, without column, at Index; appended for an index outside the list.
    TCaWorkCell* AddCell(int Index);
};

class TCaWorkRow : public TCaBaseItem {
    KVLD_CLASS(TCaWorkRow, TCaBaseItem)

public:
    TCaWorkRow();
    ~TCaWorkRow() override;

    bool GetAllSelected() const { return GetSelected(); }
    void SetAllSelected(bool Value) { SetSelected(Value); }
    bool GetIsRelation() const { return FIsRelation; }
    void SetIsRelation(bool Value) { FIsRelation = Value; }
    std::string GetSubClass() const { return FSubClass.str(); }
    void SetSubClass(std::string_view Value) { FSubClass = Value; }
    TObject* GetCompSetObj() const { return FCompSetObj; }
    void SetCompSetObj(TObject* Value) { FCompSetObj = Value; }
    TCaComponentSet* GetNewCompSet() const { return FNewCompSet.get(); }
    TCaWorkCellList& Cells() const { return *FCells; }

    // A published property of the row answers as the base does; any other name
    // but "Index" reads the cell of the column of that PropName.
    int GetProp(std::string_view Name, kvld::TVariant& Value) override;
    // As GetProp, "Index" included.
    int ReadProp(std::string_view Name, kvld::TVariant& Value) override;
    // A name without a published property writes the text of its cell.
    int SetProp(std::string_view Name, const kvld::TVariant& Value) override;

    TCaWorkCell* FindCell(std::string_view PropName) const;
    std::string GetCellText(std::string_view PropName) const;
    TCaWorkCell* FindCellByText(std::string_view Text) const;
    std::string GetPropNameOfText(std::string_view Text) const;
    // 0 when the cell exists, -1 when not.
    int SelectCell(std::string_view PropName, bool Selected);
    bool IsCellSelected(std::string_view PropName) const;
    void ClearCellSelection();
    void GetSelectedPropNames(std::vector<std::string>* List) const;
    void RemoveCells(const std::vector<std::string>& PropNames);
    // Every cell's text empty (texts are not trimmed); true without cells.
    bool IsEmpty() const;

private:
    int ReadCell(std::string_view Name, kvld::TVariant& Value) const;

    bool FIsRelation = false;
    kvld::PageString FSubClass;
    TObject* FCompSetObj = nullptr;
    std::unique_ptr<TCaComponentSet> FNewCompSet;
    std::unique_ptr<TCaWorkCellList> FCells;
};

class TCaWorkColList : public TCaDefaultBaseItemList {
    KVLD_CLASS(TCaWorkColList, TCaDefaultBaseItemList)

public:
    TCaWorkColList() = default;
    TCaWorkCol* ColAt(int Index) const;
    // The number the next created column takes; never goes back.
    int GetNextNumber() const { return FNextNumber; }
    // Clears the list, then appends N new columns.
    void CreateColumns(int N);
    // A new column at Index (0 <= Index < count), else appended.
    TCaWorkCol* InsertColumn(int Index);
    // A column of the given names, at Index or appended, without counting.
    TCaWorkCol* InsertNamedColumn(int Index, std::string_view Name);
    // Removes every column whose FieldName is one of the names (case counts).
    void RemoveColumns(const std::vector<std::string>& FieldNames);
    int IndexOfFieldName(std::string_view FieldName) const;

private:
    TCaWorkCol* NewColumn();
    TCaWorkCol* NewNamedColumn(std::string_view Name);
    TCaWorkCol* Place(int Index, TCaWorkCol* Col);
    int FNextNumber = 2;
};

class TCaWorkRowList : public TCaDefaultBaseItemList {
    KVLD_CLASS(TCaWorkRowList, TCaDefaultBaseItemList)

public:
    TCaWorkRowList() = default;
    TCaWorkRow* RowAt(int Index) const;
    // Removes the cells of the columns from every row, the caption row
    // included; the rows' new definitions lose their names when a column
    // captioned "构件名称" went, their models when one captioned "规格型号" went.
    void RemoveColumns(const std::vector<std::string>& PropNames);
    // Whether the caption row's text in one of the columns is "构件名称",
    // respectively "规格型号" (ASCII case ignored).
    bool HasNameColumn(const std::vector<std::string>* PropNames) const;
    bool HasModelColumn(const std::vector<std::string>* PropNames) const;
    // The PropNames of the caption row's selected cells; -1 without a list or rows.
    int GetSelectedColumns(std::vector<std::string>* List) const;

private:
    bool HasCaptionIn(const std::vector<std::string>* PropNames, std::string_view Caption) const;
};

namespace kvld {
// The caption of a column that is dropped.
inline constexpr const char* kEmptyCaption = "空";
} // namespace kvld
