// The ".xls" workbooks of the section recogniser's match libraries: any bytes
// are read or refused with the reader's message, within the format's limits,
// and a sheet that reads is read again to the same cells.
#include "FuzzTarget.h"

#include "BusiModel/Commands/PillarConversion/kvldXlsReader.h"
#include "Platform/Core/kvldErrors.h"

using namespace kvld;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    const std::string_view bytes = fuzz::AsText(Data, Size);
    for (std::size_t sheet = 0; sheet < 3; ++sheet) {
        try {
            const TXlsSheetCells cells = ReadXlsSheet(bytes, sheet);
            if (cells.FRows.size() > 65536)
                fuzz::Finding("a sheet reads more rows than the format holds");
            for (const auto& row : cells.FRows)
                if (row.size() > 256)
                    fuzz::Finding("a row reads more columns than the format holds");
            if (ReadXlsSheet(bytes, sheet).FRows != cells.FRows)
                fuzz::Finding("a sheet reads to other cells the second time");
        } catch (const EReadError& e) {
            if (std::string_view(e.what()) != "匹配数据库打开失败！")
                fuzz::Finding("a refused workbook gives another message", e.what());
        }
    }
    return 0;
}
