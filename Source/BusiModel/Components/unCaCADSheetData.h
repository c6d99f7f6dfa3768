#pragma once
// What a CAD table recognition reads from a drawn table: its texts with their
// boxes and the grid of cell texts. Lives while a recognition command runs;
// never stored.
#include <string>
#include <string_view>
#include <vector>

// One text of the table with its box in drawing units.
class TCaCADSheetBaseText {
public:
    TCaCADSheetBaseText() = default;

    double GetRight() const { return FRight; }
    void SetRight(double Value) { FRight = Value; }
    double GetBottom() const { return FBottom; }
    void SetBottom(double Value) { FBottom = Value; }
    double GetTop() const { return FTop; }
    void SetTop(double Value) { FTop = Value; }
    double GetLeft() const { return FLeft; }
    void SetLeft(double Value) { FLeft = Value; }
    const std::string& GetText() const { return FText; }
    void SetText(std::string_view Value) { FText = Value; }

private:
    double FRight = 0;
    double FBottom = 0;
    double FTop = 0;
    double FLeft = 0;
    std::string FText;
};

// The cell texts of a table, row by row.
class TCaCADSheetData {
public:
    TCaCADSheetData() = default;

    void AddCell(std::string_view Text) { FCells.emplace_back(Text); }
    void Clear();
    // The cell at Row * ColCount + Col; empty outside the cells.
    std::string GetCell(int Row, int Col) const;

    int GetRowCount() const { return FRowCount; }
    void SetRowCount(int Value) { FRowCount = Value; }
    int GetColCount() const { return FColCount; }
    void SetColCount(int Value) { FColCount = Value; }

private:
    std::vector<std::string> FCells;
    int FRowCount = 0;
    int FColCount = 0;
};
