#pragma once
// A writer of ".xls" workbooks (BIFF8 in a compound file) for number and text
// cells: the format the recogniser's match libraries are kept in, so that its
// work tables can be looked at beside them in any spreadsheet program.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace kvld {

class TXlsSheet {
public:
    // The format's limits: 65536 rows, 256 columns, 255 characters a text.
    static constexpr std::size_t kMaxRows = 65536;
    static constexpr std::size_t kMaxColumns = 256;
    static constexpr std::size_t kMaxTextLength = 255;

    explicit TXlsSheet(std::string Name) : FName(std::move(Name)) {}
    // Raises EWriteError for a cell outside the limits or a longer text.
    void SetNumber(std::size_t Row, std::size_t Column, double Value);
    void SetText(std::size_t Row, std::size_t Column, std::string_view Text);

    const std::string& GetName() const { return FName; }
    using TCellValue = std::variant<double, std::u16string>;
    // By row, then column.
    const std::map<std::pair<std::uint16_t, std::uint16_t>, TCellValue>& GetCells() const { return FCells; }

private:
    std::string FName;
    std::map<std::pair<std::uint16_t, std::uint16_t>, TCellValue> FCells;
};

// The file's bytes; raises EWriteError when the sheets do not fit the format.
std::string XlsWorkbookBytes(const std::vector<TXlsSheet>& Sheets);
// Writes them through a temporary file beside File, which stays as it was when
// anything fails (EWriteError).
void WriteXlsWorkbook(const std::vector<TXlsSheet>& Sheets, const std::filesystem::path& File);

} // namespace kvld
