#pragma once
// The grids' spreadsheet export: the visible columns' titles and the rows'
// texts as one worksheet of an Excel XML workbook (SpreadsheetML), which the
// spreadsheet programs open as it is. Cells that read as numbers are numbers.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class TThunderGrid;

namespace kvld {

using TSheetRows = std::vector<std::vector<std::string>>;

// The workbook text of one worksheet named SheetName.
std::string SpreadsheetXml(const TSheetRows& Rows, const std::string& SheetName);
// The title row and every data row of the grid, visible columns only.
TSheetRows GridTable(TThunderGrid& Grid);

// Asks ChooseFile (given the suggested name) for the file; writes the grid's
// table there, then opens it when OpenAfterwards. False when no file was
// chosen; a file that cannot be written is named to the user.
using TChooseExcelFile = std::function<std::optional<std::filesystem::path>(const std::string& SuggestedName)>;
bool ExportGridToExcel(TThunderGrid& Grid, const std::string& SuggestedName, bool OpenAfterwards,
                       const TChooseExcelFile& ChooseFile);

} // namespace kvld
