/*
 * Serves labelled signature rows as cell texts, from memory or from a workbook. The workbook
 * library reads its sheet once into a memory library and answers from that, so both follow the
 * same bounds rule. The sources choose a library by vertex count and hand out an object the caller
 * owns.
 */
#include "BusiModel/Commands/PillarConversion/kvldMatchLibrary.h"

#include "BusiModel/Commands/PillarConversion/kvldXlsReader.h"
#include "Platform/Core/kvldErrors.h"

#include <system_error>

namespace kvld {

namespace {

// A view on a library another owner keeps.
class TSharedMatchLibrary : public IMatchLibrary {
public:
    // Shares ownership, so the library stays alive while this view exists, even if the source
    // drops its entry.
    explicit TSharedMatchLibrary(std::shared_ptr<const IMatchLibrary> Library) : FLibrary(std::move(Library)) {}
    std::size_t RowCount() const override { return FLibrary->RowCount(); }
    std::string CellText(std::size_t Row, std::size_t Column) const override
    {
        return FLibrary->CellText(Row, Column);
    }

private:
    std::shared_ptr<const IMatchLibrary> FLibrary;
};

} // namespace

void TMemoryMatchLibrary::AddSample(const std::vector<double>& Signature, int Label)
{
    std::vector<std::string> cells;
    cells.reserve(Signature.size() + 1);
    for (double v : Signature)
        cells.push_back(XlsNumberText(v));
    // The label follows the last value: after 100 signature values it has index 100, which is
    // column 101.
    cells.push_back(std::to_string(Label));
    FRows.push_back(std::move(cells));
}

std::string TMemoryMatchLibrary::CellText(std::size_t Row, std::size_t Column) const
{
    // The row is tested first because FRows[Row] needs it; the column is tested per row since rows
    // may differ in length.
    if (Row >= FRows.size() || Column >= FRows[Row].size())
        return {};
    return FRows[Row][Column];
}

TXlsMatchLibrary::TXlsMatchLibrary(const std::filesystem::path& File, unsigned short Sheet)
{
    for (std::vector<std::string>& row : ReadXlsSheetFile(File, Sheet).FRows)
        FCells.AddRow(std::move(row));
}

std::string TXlsMatchLibrarySource::FileNameFor(std::size_t VertexCount)
{
    return "MatchLibrary_" + std::to_string(VertexCount) + ".xls";
}

bool TXlsMatchLibrarySource::HasLibrary(std::size_t VertexCount) const
{
    std::error_code error;
    // With the error code a missing folder or file answers false and does not throw.
    return std::filesystem::is_regular_file(FFolder / FileNameFor(VertexCount), error);
}

std::unique_ptr<IMatchLibrary> TXlsMatchLibrarySource::OpenLibrary(std::size_t VertexCount) const
{
    return std::make_unique<TXlsMatchLibrary>(FFolder / FileNameFor(VertexCount));
}

std::unique_ptr<IMatchLibrary> TMemoryMatchLibrarySource::OpenLibrary(std::size_t VertexCount) const
{
    const auto found = FLibraries.find(VertexCount);
    // An unknown vertex count and an entry holding a null library raise the same error.
    if (found == FLibraries.end() || !found->second)
        throw EReadError("匹配数据库打开失败！");
    return std::make_unique<TSharedMatchLibrary>(found->second);
}

} // namespace kvld
