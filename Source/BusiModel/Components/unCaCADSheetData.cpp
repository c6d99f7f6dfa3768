/*
 * Holds the cell texts in one flat vector, row after row; the column count turns a row and column
 * into an index.
 */
#include "BusiModel/Components/unCaCADSheetData.h"

#include <cstdint>

void TCaCADSheetData::Clear()
{
    FRowCount = 0;
    FColCount = 0;
    FCells.clear();
}

std::string TCaCADSheetData::GetCell(int Row, int Col) const
{
    // Computed in 64 bits so that large arguments cannot overflow before the range check. With 4
    // columns, row 2 and column 1 give index 9.
    const std::int64_t index = static_cast<std::int64_t>(Row) * FColCount + Col;
    if (index < 0 || index >= static_cast<std::int64_t>(FCells.size()))
        return {};
    return FCells[static_cast<std::size_t>(index)];
}
