#pragma once
// A spreadsheet workbook held in memory, as the spreadsheet reports read their
// layouts and write their results: cells with their styles, merged ranges, row
// heights, column widths and hidden columns, pictures, the page set-up with
// print titles and print area, and horizontal page breaks. Rows and columns
// are 1-based, as a spreadsheet counts them.
#include "Platform/Core/kvldVariant.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kvld {

struct TXlsxStyle {
    std::string FontName = "宋体";
    double FontSize = 11;
    bool Bold = false;
    bool Italic = false;
    enum THAlign : std::uint8_t { General, Left, Centre, Right } HAlign = General;
    enum TVAlign : std::uint8_t { Bottom, Top, Middle } VAlign = Bottom;
    bool Wrap = false;
    bool Border = false; // thin on all four sides
    std::string NumberFormat; // empty: general

    bool operator==(const TXlsxStyle&) const = default;
};

struct TXlsxCell {
    TVariant Value; // empty, a text or a number
    int Style = 0;  // index into the book's styles

    // The value as the cell shows it: a text as it is, a number in its
    // shortest form, "" for an empty cell.
    std::string Text() const { return Value.AsString(); }
};

struct TXlsxRange {
    int Row1 = 0, Col1 = 0, Row2 = 0, Col2 = 0;

    bool Contains(int Row, int Col) const { return Row >= Row1 && Row <= Row2 && Col >= Col1 && Col <= Col2; }
    bool operator==(const TXlsxRange&) const = default;
};

// A picture anchored at a cell's top left corner, as PNG bytes with its size
// in pixels.
struct TXlsxPicture {
    int Row = 0, Col = 0;
    std::string Png;
    int Width = 0, Height = 0;
};

struct TXlsxPageSetup {
    int Paper = 9;        // A4
    bool Landscape = false;
    double LeftMargin = 0.7, RightMargin = 0.7, TopMargin = 0.75, BottomMargin = 0.75; // inches
    double HeaderMargin = 0.3, FooterMargin = 0.3;
    std::string Header, Footer; // in the spreadsheet's "&L&C&R" codes
    std::string PrintArea;      // "B1:H40", empty for the whole sheet
    std::string PrintTitleRows; // "$1:$3", empty for none
    bool Gridlines = false;
};

class TXlsxSheet {
public:
    static constexpr double kDefaultColumnWidth = 8.43;

    std::string Name;
    double DefaultRowHeight = 14.25;
    std::map<std::pair<int, int>, TXlsxCell> Cells; // by (row, column)
    std::vector<TXlsxRange> Merges;
    std::map<int, double> RowHeights;   // rows of their own height
    std::map<int, double> ColumnWidths; // in character units
    std::vector<int> HiddenColumns;
    std::vector<int> RowBreaks; // a break before each of these rows
    std::vector<TXlsxPicture> Pictures;
    TXlsxPageSetup Page;

    const TXlsxCell* Cell(int Row, int Col) const;
    TXlsxCell& At(int Row, int Col) { return Cells[{Row, Col}]; }
    std::string Text(int Row, int Col) const;
    // Removes the cell's value, keeps its style.
    void ClearValue(int Row, int Col);

    double RowHeight(int Row) const;
    double ColumnWidth(int Col) const;
    bool ColumnHidden(int Col) const;
    void HideColumn(int Col);

    // The merged range that holds the cell; nullptr when none.
    const TXlsxRange* MergeAt(int Row, int Col) const;
    // Adds the range, taking the place of the ranges it overlaps.
    void Merge(const TXlsxRange& Range);

    // The last row and column holding a cell, a merge or a height; 0 when the
    // sheet is empty.
    int LastRow() const;
    int LastColumn() const;
};

class TXlsxBook {
public:
    TXlsxBook();

    std::vector<TXlsxStyle> Styles; // index 0 is the default
    std::vector<TXlsxSheet> Sheets;

    // The index of an equal style, added when there is none.
    int StyleIndex(const TXlsxStyle& Style);
    TXlsxSheet& AddSheet(std::string Name);
    // nullptr when there is no such sheet.
    TXlsxSheet* FindSheet(std::string_view Name);
};

// "A", "B", ..., "Z", "AA", ... for 1, 2, ...
std::string ColumnLetters(int Col);
// Reads a reference such as "B12" or "$B$12"; false when it is not one.
bool ParseCellRef(std::string_view Ref, int& Row, int& Col);

} // namespace kvld
