#include "BusiModel/Commands/PillarConversion/kvldMatchLibrary.h"

#include "Platform/Core/kvldErrors.h"

#include <freexl.h>

#include <charconv>
#include <system_error>

namespace kvld {

namespace {

std::string ExactText(double Value)
{
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, Value);
    return std::string(buffer, written.ptr);
}

// A view on a library another owner keeps.
class TSharedMatchLibrary : public IMatchLibrary {
public:
    explicit TSharedMatchLibrary(std::shared_ptr<const IMatchLibrary> Library) : FLibrary(std::move(Library)) {}
    std::size_t RowCount() const override { return FLibrary->RowCount(); }
    std::string CellText(std::size_t Row, std::size_t Column) const override
    {
        return FLibrary->CellText(Row, Column);
    }

private:
    std::shared_ptr<const IMatchLibrary> FLibrary;
};

// Closes the workbook however the reading ends.
struct TXlsHandle {
    const void* Handle = nullptr;
    ~TXlsHandle()
    {
        if (Handle)
            freexl_close(Handle);
    }
};

std::string CellTextOf(const FreeXL_CellValue& Cell)
{
    switch (Cell.type) {
    case FREEXL_CELL_INT:
        return std::to_string(Cell.value.int_value);
    case FREEXL_CELL_DOUBLE:
        return ExactText(Cell.value.double_value);
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME:
        return Cell.value.text_value ? Cell.value.text_value : "";
    default:
        return {};
    }
}

} // namespace

void TMemoryMatchLibrary::AddSample(const std::vector<double>& Signature, int Label)
{
    std::vector<std::string> cells;
    cells.reserve(Signature.size() + 1);
    for (double v : Signature)
        cells.push_back(ExactText(v));
    cells.push_back(std::to_string(Label));
    FRows.push_back(std::move(cells));
}

std::string TMemoryMatchLibrary::CellText(std::size_t Row, std::size_t Column) const
{
    if (Row >= FRows.size() || Column >= FRows[Row].size())
        return {};
    return FRows[Row][Column];
}

TXlsMatchLibrary::TXlsMatchLibrary(const std::filesystem::path& File, unsigned short Sheet)
{
    TXlsHandle xls;
    unsigned int rows = 0;
    unsigned short columns = 0;
    if (freexl_open(File.string().c_str(), &xls.Handle) != FREEXL_OK ||
        freexl_select_active_worksheet(xls.Handle, Sheet) != FREEXL_OK ||
        freexl_worksheet_dimensions(xls.Handle, &rows, &columns) != FREEXL_OK)
        throw EReadError("匹配数据库打开失败！");
    for (unsigned int r = 0; r < rows; ++r) {
        std::vector<std::string> cells(columns);
        for (unsigned short c = 0; c < columns; ++c) {
            FreeXL_CellValue cell;
            if (freexl_get_cell_value(xls.Handle, r, c, &cell) != FREEXL_OK)
                throw EReadError("匹配数据库打开失败！");
            cells[c] = CellTextOf(cell);
        }
        FCells.AddRow(std::move(cells));
    }
}

std::string TXlsMatchLibrarySource::FileNameFor(std::size_t VertexCount)
{
    return "MatchLibrary_" + std::to_string(VertexCount) + ".xls";
}

bool TXlsMatchLibrarySource::HasLibrary(std::size_t VertexCount) const
{
    std::error_code error;
    return std::filesystem::is_regular_file(FFolder / FileNameFor(VertexCount), error);
}

std::unique_ptr<IMatchLibrary> TXlsMatchLibrarySource::OpenLibrary(std::size_t VertexCount) const
{
    return std::make_unique<TXlsMatchLibrary>(FFolder / FileNameFor(VertexCount));
}

std::unique_ptr<IMatchLibrary> TMemoryMatchLibrarySource::OpenLibrary(std::size_t VertexCount) const
{
    const auto found = FLibraries.find(VertexCount);
    if (found == FLibraries.end() || !found->second)
        throw EReadError("匹配数据库打开失败！");
    return std::make_unique<TSharedMatchLibrary>(found->second);
}

} // namespace kvld
