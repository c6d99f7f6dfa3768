#include "BusiModel/Reports/kvldXlsxBook.h"

#include <algorithm>

namespace kvld {

const TXlsxCell* TXlsxSheet::Cell(int Row, int Col) const
{
    const auto found = Cells.find({Row, Col});
    return found == Cells.end() ? nullptr : &found->second;
}

std::string TXlsxSheet::Text(int Row, int Col) const
{
    const TXlsxCell* cell = Cell(Row, Col);
    return cell ? cell->Text() : std::string();
}

void TXlsxSheet::ClearValue(int Row, int Col)
{
    if (const auto found = Cells.find({Row, Col}); found != Cells.end())
        found->second.Value = TVariant();
}

double TXlsxSheet::RowHeight(int Row) const
{
    const auto found = RowHeights.find(Row);
    return found == RowHeights.end() ? DefaultRowHeight : found->second;
}

double TXlsxSheet::ColumnWidth(int Col) const
{
    const auto found = ColumnWidths.find(Col);
    return found == ColumnWidths.end() ? kDefaultColumnWidth : found->second;
}

bool TXlsxSheet::ColumnHidden(int Col) const
{
    return std::find(HiddenColumns.begin(), HiddenColumns.end(), Col) != HiddenColumns.end();
}

void TXlsxSheet::HideColumn(int Col)
{
    if (!ColumnHidden(Col))
        HiddenColumns.push_back(Col);
}

const TXlsxRange* TXlsxSheet::MergeAt(int Row, int Col) const
{
    const auto found = std::find_if(Merges.begin(), Merges.end(),
                                    [&](const TXlsxRange& Range) { return Range.Contains(Row, Col); });
    return found == Merges.end() ? nullptr : &*found;
}

void TXlsxSheet::Merge(const TXlsxRange& Range)
{
    std::erase_if(Merges, [&](const TXlsxRange& Other) {
        return Other.Row1 <= Range.Row2 && Other.Row2 >= Range.Row1 && Other.Col1 <= Range.Col2
            && Other.Col2 >= Range.Col1;
    });
    Merges.push_back(Range);
}

int TXlsxSheet::LastRow() const
{
    int last = Cells.empty() ? 0 : Cells.rbegin()->first.first;
    for (const TXlsxRange& range : Merges)
        last = std::max(last, range.Row2);
    if (!RowHeights.empty())
        last = std::max(last, RowHeights.rbegin()->first);
    return last;
}

int TXlsxSheet::LastColumn() const
{
    int last = 0;
    for (const auto& [at, cell] : Cells)
        last = std::max(last, at.second);
    for (const TXlsxRange& range : Merges)
        last = std::max(last, range.Col2);
    return last;
}

TXlsxBook::TXlsxBook() : Styles(1) {}

int TXlsxBook::StyleIndex(const TXlsxStyle& Style)
{
    const auto found = std::find(Styles.begin(), Styles.end(), Style);
    if (found != Styles.end())
        return static_cast<int>(found - Styles.begin());
    Styles.push_back(Style);
    return static_cast<int>(Styles.size()) - 1;
}

TXlsxSheet& TXlsxBook::AddSheet(std::string Name)
{
    Sheets.emplace_back().Name = std::move(Name);
    return Sheets.back();
}

TXlsxSheet* TXlsxBook::FindSheet(std::string_view Name)
{
    const auto found = std::find_if(Sheets.begin(), Sheets.end(), [&](const TXlsxSheet& S) { return S.Name == Name; });
    return found == Sheets.end() ? nullptr : &*found;
}

std::string ColumnLetters(int Col)
{
    std::string letters;
    for (; Col > 0; Col = (Col - 1) / 26)
        letters.insert(letters.begin(), static_cast<char>('A' + (Col - 1) % 26));
    return letters;
}

bool ParseCellRef(std::string_view Ref, int& Row, int& Col)
{
    std::size_t i = 0;
    const auto skipDollar = [&] {
        if (i < Ref.size() && Ref[i] == '$')
            ++i;
    };
    skipDollar();
    int col = 0, row = 0;
    const std::size_t letters = i;
    for (; i < Ref.size() && Ref[i] >= 'A' && Ref[i] <= 'Z' && col < 100000; ++i)
        col = col * 26 + (Ref[i] - 'A' + 1);
    if (i == letters)
        return false;
    skipDollar();
    const std::size_t digits = i;
    for (; i < Ref.size() && Ref[i] >= '0' && Ref[i] <= '9' && row < 10000000; ++i)
        row = row * 10 + (Ref[i] - '0');
    if (i == digits || i != Ref.size() || row == 0)
        return false;
    Row = row;
    Col = col;
    return true;
}

} // namespace kvld
