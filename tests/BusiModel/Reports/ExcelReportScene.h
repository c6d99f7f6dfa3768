/*
 * Builds the inputs of a report run in memory: a workbook from plain texts, and a tree of rows for
 * a view to serve. A test fills the tree through Row and Child, and readers then reach it through
 * the view and list interfaces by index and property name. View and rows own what hangs below
 * them, so pointers and references handed out live only as long as the view or parent row. The
 * editing calls of the interfaces leave the tree as it was, apart from SetProp.
 */
#pragma once
// Fixtures of the spreadsheet report tests: layouts written from rows of cell
// texts (column A first), row objects that publish a few properties and list
// child items, and a data view over such rows.
#include "BusiModel/Reports/kvldXlsxBook.h"
#include "BusiModel/Reports/kvldXlsxFile.h"
#include "Library/BaseItem/unListIntf.h"
#include "Library/BaseItem/unObjOperateIntf.h"
#include "Library/Grid/unThunderDataViewIntf.h"
#include "Platform/Core/TObject.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace kvld::test {

using TLayoutRows = std::vector<std::vector<std::string>>;

// Indexes shift from zero-based vectors to one-based cells, so Rows[0][2] lands in At(1, 3), cell
// C1. Rows may differ in length, and an empty text leaves its cell unset, which is how a test
// makes a gap.
inline TXlsxBook LayoutBook(const TLayoutRows& Rows, const std::string& SheetName = "Sheet1")
{
    TXlsxBook book;
    TXlsxSheet& sheet = book.AddSheet(SheetName);
    for (std::size_t r = 0; r < Rows.size(); ++r)
        for (std::size_t c = 0; c < Rows[r].size(); ++c)
            if (!Rows[r][c].empty())
                sheet.At(static_cast<int>(r) + 1, static_cast<int>(c) + 1).Value = TVariant(Rows[r][c]);
    return book;
}

// Hands the path back so that a call can write the book and pass its location on in one
// expression.
inline std::filesystem::path WriteLayout(const TXlsxBook& Book, const std::filesystem::path& File)
{
    WriteXlsxBook(Book, File);
    return File;
}

class TFakeRow : public TObject, public IObjOperate, public IList {
public:
    explicit TFakeRow(std::map<std::string, TVariant> Props = {}) : FProps(std::move(Props)) {}

    // Returns the new child, not this row, so chained calls nest: Child(a).Child(b) puts b under
    // a. The reference survives later additions because the vector moves its pointers, not the
    // rows.
    TFakeRow& Child(std::map<std::string, TVariant> Props)
    {
        FChildren.push_back(std::make_unique<TFakeRow>(std::move(Props)));
        return *FChildren.back();
    }

    void GetPropInfo(std::string_view, TFieldInfo&) override {}
    bool HasProp(std::string_view Name) override { return FProps.contains(std::string(Name)); }
    int GetPropList(TEPropertyList&) override { return 0; }
    // Returns 0 when found; for an unknown name it returns 1 and leaves Value as the caller set
    // it.
    int GetProp(std::string_view Name, TVariant& Value) override
    {
        const auto found = FProps.find(std::string(Name));
        if (found == FProps.end())
            return 1;
        Value = found->second;
        return 0;
    }
    int ReadProp(std::string_view Name, TVariant& Value) override { return GetProp(Name, Value); }
    int SetProp(std::string_view Name, const TVariant& Value) override
    {
        // Adds the property if it is absent, so HasProp then finds it.
        FProps[std::string(Name)] = Value;
        return 0;
    }

    int Add(TObject*) override { return -1; }
    void Insert(int, TObject*) override {}
    void Delete(int) override {}
    int Remove(TObject*) override { return -1; }
    TObject* Extract(TObject*) override { return nullptr; }
    void Move(int, int) override {}
    void Clear() override {}
    int GetCount() const override { return static_cast<int>(FChildren.size()); }
    int IndexOf(TObject*) const override { return -1; }
    // Index must be within 0 to GetCount() - 1; the row keeps ownership of the child.
    TObject* GetItem(int Index) const override { return FChildren[static_cast<std::size_t>(Index)].get(); }
    void SortByProps(const std::vector<std::string>&, const std::vector<bool>&) override {}

private:
    std::map<std::string, TVariant> FProps;
    std::vector<std::unique_ptr<TFakeRow>> FChildren;
};

class TFakeView : public IThunderDataView {
public:
    TFakeRow& Row(std::map<std::string, TVariant> Props)
    {
        FRows.push_back(std::make_unique<TFakeRow>(std::move(Props)));
        return *FRows.back();
    }

    int GetViewName(std::string& Text) override
    {
        Text.clear();
        return 0;
    }
    TObject* GetOwnerObject() override { return nullptr; }
    void SetOwnerObject(TObject*) override {}
    TObject* GetRowObject(int Index) override { return FRows[static_cast<std::size_t>(Index)].get(); }
    int GetRowCount() override { return static_cast<int>(FRows.size()); }
    // Rows enter through Row alone; these calls change nothing.
    int InsertRowObject(int, TObject*) override { return -1; }
    int DeleteRow(int) override { return -1; }
    int RemoveRowObject(TObject*) override { return -1; }
    int MoveRow(int, int) override { return -1; }
    int IndexOfRowObject(TObject*) override { return -1; }
    int ClearRows() override { return 0; }
    int DataBind() override { return 0; }
    int GetViewText(std::string& Text) override
    {
        Text.clear();
        return 0;
    }
    int GetViewState() override { return 0; }

private:
    std::vector<std::unique_ptr<TFakeRow>> FRows;
};

} // namespace kvld::test
