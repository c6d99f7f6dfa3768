#pragma once
// A reader of ".xls" workbooks (BIFF8 in a compound file) for the number and
// text cells of one sheet: the counterpart of kvldXlsWriter.h, for the match
// libraries, which are made by this program or by other spreadsheet programs.
// Every length and offset in the file is checked against the bytes that are
// really there, and a sheet is held only within the format's limits (65536
// rows, 256 columns), so a damaged or hostile file is refused, never trusted.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kvld {

struct TXlsSheetCells {
    // Rows as the sheet's dimensions give them; each row only as long as its
    // last cell, so that empty cells cost nothing. Numbers in their shortest
    // exact decimal form, integers without a point, texts in UTF-8.
    std::vector<std::vector<std::string>> FRows;
};

// A number as the reader gives it: its shortest exact decimal form.
std::string XlsNumberText(double Value);

// The cells of sheet Sheet (0-based, in the workbook's order) of the
// workbook's bytes. Raises EReadError when the bytes are no BIFF8 workbook,
// hold no such sheet, or break the format anywhere on the way to its cells.
TXlsSheetCells ReadXlsSheet(std::string_view Bytes, std::size_t Sheet);
// The same of a file.
TXlsSheetCells ReadXlsSheetFile(const std::filesystem::path& File, std::size_t Sheet);

} // namespace kvld
