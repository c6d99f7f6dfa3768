#pragma once
// The grids' spreadsheet export: what a grid shows, its visible columns in
// their order, as one worksheet of a new ".xlsx" workbook: the title merged
// over the first row in bold 20 points, the column captions below it, one row
// per grid row, thin borders, column widths scaled from the grid's pixels, in
// landscape from 590 pixels on. Every list and summary window exports through
// it with its own title and options.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TThunderGrid;
class TThunderGridColumns;

// Asks for the file (the save dialog, or the test's chooser) and writes it.
// OpenAfterExport opens the saved file in the spreadsheet program; IndentTree
// indents the tree column's texts by their level; WrapText wraps the data
// cells; NumbersAsNumbers writes texts that read as numbers as numbers;
// FieldNames, when given, limits the exported columns. 0 when saved; -1 when
// cancelled, nothing was exported, the file was in use or the export failed
// (each named to the user).
int ExportThunderGridToExcel(TThunderGrid& Grid, const std::string& Title, bool OpenAfterExport, bool IndentTree,
                             bool WrapText, bool NumbersAsNumbers, const std::vector<std::string>* FieldNames);
// The number of columns an export writes.
int CountExportColumns(TThunderGrid& Grid, const std::vector<std::string>* FieldNames);
// The index of the first column of exactly that field name; -1 when none.
int FindColumnByFieldName(const TThunderGridColumns& Columns, std::string_view FieldName);
// The text reads as a number (strictly, without the locale).
bool TryTextToFloat(std::string_view Text, double& Value);
// "0." and one "0" per character after the first "." ("12.50" gives "0.00");
// empty for a text without ".".
std::string DecimalNumberFormat(std::string_view Text);
// The file exists and is held: an office lock file ".~lock.<name>#" lies beside
// it, or it does not open for reading and writing.
bool IsFileLocked(const std::filesystem::path& Path);

namespace kvld {

// The file dialog of the export, given the suggested name; nullopt on cancel.
using TExcelFileChooser = std::function<std::optional<std::filesystem::path>(const std::string& SuggestedName)>;
// Replaces the save dialog (nullptr brings it back); answers the previous one.
TExcelFileChooser SetExcelFileChooser(TExcelFileChooser Chooser);

// A column's width in character units: pixels × 1.145 / 8, the divisor
// growing with the width sum beyond 850 pixels (W / 850 × 8).
double SpreadsheetColumnWidth(int Pixels, int WidthSum);

} // namespace kvld
