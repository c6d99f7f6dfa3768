#include "Forms/Common/kvldExportGridToExcel.h"

#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Core/kvldSafeFile.h"
#include "Platform/Core/kvldShell.h"
#include "Platform/Ui/Grid/ThunderGrid.h"

namespace kvld {

namespace {

// Codes such as "010101001" keep their leading zeros as texts.
bool IsNumberCell(const std::string& Value)
{
    double number = 0;
    const bool leadingZero = Value.size() > 1 && Value[0] == '0' && Value[1] >= '0' && Value[1] <= '9';
    return !Value.empty() && !leadingZero && TryStrToFloat(Value, number);
}

void AppendCell(std::string& Text, const std::string& Value)
{
    const bool isNumber = IsNumberCell(Value);
    Text += isNumber ? R"(<Cell><Data ss:Type="Number">)" : R"(<Cell><Data ss:Type="String">)";
    Text += XmlEscape(Value);
    Text += "</Data></Cell>";
}

} // namespace

std::string SpreadsheetXml(const TSheetRows& Rows, const std::string& SheetName)
{
    std::string text = R"(<?xml version="1.0" encoding="UTF-8"?>)"
                       "\n"
                       R"(<?mso-application progid="Excel.Sheet"?>)"
                       "\n"
                       R"(<Workbook xmlns="urn:schemas-microsoft-com:office:spreadsheet")"
                       R"( xmlns:ss="urn:schemas-microsoft-com:office:spreadsheet">)";
    text += R"(<Worksheet ss:Name=")" + XmlEscape(SheetName) + R"("><Table>)";
    for (const auto& row : Rows) {
        text += "<Row>";
        for (const std::string& cell : row)
            AppendCell(text, cell);
        text += "</Row>";
    }
    return text + "</Table></Worksheet></Workbook>\n";
}

TSheetRows GridTable(TThunderGrid& Grid)
{
    std::vector<int> columns;
    for (int col = 0; col < Grid.ColCount(); ++col)
        if (const TThunderColumn* column = Grid.Columns().GetColumn(col); column && column->Visible())
            columns.push_back(col);
    TSheetRows rows;
    for (int row = 0; row < Grid.RowCount(); ++row) {
        const bool title = row < Grid.TitleRows();
        std::vector<std::string> cells;
        for (int col : columns)
            cells.push_back(title ? Grid.GetTitleText(col, row) : Grid.GetCellText(col, row));
        rows.push_back(std::move(cells));
    }
    return rows;
}

bool ExportGridToExcel(TThunderGrid& Grid, const std::string& SuggestedName, bool OpenAfterwards,
                       const TChooseExcelFile& ChooseFile)
{
    const std::optional<std::filesystem::path> file = ChooseFile(SuggestedName);
    if (!file)
        return false;
    try {
        ReplaceFileContent(*file, SpreadsheetXml(GridTable(Grid), SuggestedName), TFileJoin::Alone);
    } catch (const EWriteError& error) {
        Notifier().ShowMessage(TMessageKind::Error, std::string("导出Excel文件失败：") + error.what(), "提示");
        return false;
    }
    if (OpenAfterwards)
        OpenWithDefaultProgram(*file);
    return true;
}

} // namespace kvld
