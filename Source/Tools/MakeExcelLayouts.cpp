// Build step: writes the shipped spreadsheet report layouts (".xlsx") and the
// SQL script that loads them, each whole, as blobs into the layout store's
// table "ReportFormsInf" (MakeSystemDatabase then runs it).
//
//   MakeExcelLayouts <script.sql> <layout folder>
//
// A layout names its bands in column A ("Title", "GroupHead", "Data",
// "GroupFoot<n>", "Summary") and its fields as "[!" tokens.
#include "BusiModel/Reports/kvldXlsxFile.h"
#include "kvldSqlHex.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using kvld::TXlsxBook;
using kvld::TXlsxSheet;
using kvld::TXlsxStyle;

// Blob bytes per statement: each statement stays far below the engine's
// limits on literals and statement length.
constexpr std::size_t kChunk = 12000;

struct TStyles {
    int Title, Caption, Header, Cell, Number, Plain;

    explicit TStyles(TXlsxBook& Book)
    {
        TXlsxStyle title;
        title.FontSize = 16;
        title.Bold = true;
        title.HAlign = TXlsxStyle::Centre;
        title.VAlign = TXlsxStyle::Middle;
        Title = Book.StyleIndex(title);
        TXlsxStyle caption;
        caption.FontSize = 9;
        caption.VAlign = TXlsxStyle::Middle;
        Plain = Book.StyleIndex(caption);
        caption.HAlign = TXlsxStyle::Left;
        Caption = Book.StyleIndex(caption);
        TXlsxStyle header = caption;
        header.Bold = true;
        header.Border = true;
        header.Wrap = true;
        header.HAlign = TXlsxStyle::Centre;
        Header = Book.StyleIndex(header);
        TXlsxStyle cell = caption;
        cell.Border = true;
        cell.Wrap = true;
        Cell = Book.StyleIndex(cell);
        cell.HAlign = TXlsxStyle::Right;
        Number = Book.StyleIndex(cell);
    }
};

void Put(TXlsxSheet& Sheet, int Row, int Col, const std::string& Text, int Style)
{
    auto& cell = Sheet.At(Row, Col);
    if (!Text.empty())
        cell.Value = kvld::TVariant(Text);
    cell.Style = Style;
}

// A band row: its name in column A, then the cells from column B on.
void BandRow(TXlsxSheet& Sheet, int Row, const std::string& Band, const std::vector<std::string>& Cells, int Style,
             double Height = 0)
{
    Put(Sheet, Row, 1, Band, 0);
    for (std::size_t i = 0; i < Cells.size(); ++i)
        Put(Sheet, Row, static_cast<int>(i) + 2, Cells[i], Style);
    if (Height > 0)
        Sheet.RowHeights[Row] = Height;
}

void TitleRows(TXlsxSheet& Sheet, const TStyles& Styles, const std::string& Title, int LastColumn)
{
    BandRow(Sheet, 1, "Title", {Title}, Styles.Title, 30);
    Sheet.Merge({1, 2, 1, LastColumn});
    BandRow(Sheet, 2, "Title", {"工程名称：", "[!ProjectName"}, Styles.Caption);
    Sheet.Merge({2, 3, 2, LastColumn});
}

void Widths(TXlsxSheet& Sheet, const std::vector<double>& Widths)
{
    Sheet.ColumnWidths[1] = 6;
    for (std::size_t i = 0; i < Widths.size(); ++i)
        Sheet.ColumnWidths[static_cast<int>(i) + 2] = Widths[i];
}

// A steel report under its title and project: the header row, the data row
// (right-aligned but for the text columns), the date row and the widths.
TXlsxBook SteelGrid(const std::string& Title, const std::vector<std::string>& Headers,
                    const std::vector<std::string>& Fields, std::initializer_list<int> TextColumns,
                    const std::vector<double>& ColumnWidths)
{
    TXlsxBook book;
    const TStyles styles(book);
    TXlsxSheet& sheet = book.AddSheet("Sheet1");
    TitleRows(sheet, styles, Title, static_cast<int>(Headers.size()) + 1);
    BandRow(sheet, 3, "Title", Headers, styles.Header, 24);
    BandRow(sheet, 4, "Data", Fields, styles.Number);
    for (int col : TextColumns)
        sheet.At(4, col).Style = styles.Cell;
    BandRow(sheet, 5, "Summary", {"制表日期： [!SysDate"}, styles.Plain);
    Widths(sheet, ColumnWidths);
    return book;
}

// The steel summary by grade and diameter: one weight column per diameter.
TXlsxBook SteelSummary(const char* /*Name*/)
{
    return SteelGrid("钢筋统计汇总表", {"构件类型", "级别", "合计(t)", "[!Diameter_Dyn"},
                     {"[!CompDispName", "[!SteelLevel", "[!SumWeight", "[!SteelWeight_Dyn"}, {2, 3}, {22, 8, 12, 10});
}

// The steel list: every bar of every component, floor by floor, with the
// bar's stored figure drawn into its "钢筋图形" cell.
TXlsxBook SteelList(const char* /*Name*/)
{
    return SteelGrid("钢筋明细表",
                     {"序号", "楼层", "构件名称", "筋号", "级别", "直径", "图号", "钢筋图形", "计算公式", "根数",
                      "单长(m)", "总长(m)", "总重(kg)"},
                     {"[!LINE", "[!FloorName", "[!CompDispName", "[!SteelNo", "[!Level", "[!Diameter", "[!SteelPic",
                      "[!Steel_Pic", "[!CalFormula", "[!TotalNum", "[!SingleLength", "[!TotalLength", "[!TotalWeight"},
                     {3, 4, 5, 9, 10}, {6, 10, 14, 8, 5, 5, 6, 16, 26, 6, 8, 9, 10});
}

// The steel shape statistics: bars of equal grade, diameter, figure and
// length, each with its figure.
TXlsxBook SteelShapeStatList(const char* /*Name*/)
{
    TXlsxBook book;
    const TStyles styles(book);
    TXlsxSheet& sheet = book.AddSheet("Sheet1");
    TitleRows(sheet, styles, "钢筋形状统计明细表", 10);
    BandRow(sheet, 3, "Title",
            {"序号", "级别", "直径", "图号", "钢筋图形", "单长(m)", "根数", "总长(m)", "总重(kg)"}, styles.Header, 24);
    BandRow(sheet, 4, "Data",
            {"[!LINE", "[!Level", "[!Diameter", "[!SteelPic", "[!Steel_Pic", "[!SingleLength", "[!TotalNum",
             "[!TotalLength", "[!TotalWeight"},
            styles.Number);
    sheet.At(4, 6).Style = styles.Cell;
    BandRow(sheet, 5, "Summary", {"合计(t)：", "", "", "", "", "", "", "", "[!PRJTOTALWEIGHT"}, styles.Number);
    sheet.At(5, 2).Style = styles.Cell;
    Widths(sheet, {6, 6, 6, 6, 20, 9, 8, 10, 11});
    return book;
}

// The joints by joint type, floor and component kind: one count column per
// diameter.
TXlsxBook JointSummary(const char* /*Name*/)
{
    return SteelGrid("钢筋接头汇总表", {"接头类型", "楼层", "构件类型", "[!Diameter_Dyn"},
                     {"[!JointType", "[!FloorName", "[!CompSubClass", "[!SteelJointCount_Dyn"}, {2, 3, 4},
                     {14, 10, 14, 8});
}

// The mechanical anchorages by joint type, floor, component kind, grade and
// diameter: one column per anchorage kind.
TXlsxBook AnchorSummary(const char* /*Name*/)
{
    return SteelGrid("机械锚固汇总表", {"锚固类型", "楼层", "构件类型", "级别", "直径", "[!ColumnName_Dyn"},
                     {"[!JointType", "[!FloorName", "[!CompCategory", "[!SteelLevel", "[!SteelDiameter", "[!Value_Dyn"},
                     {2, 3, 4, 5}, {14, 10, 12, 6, 6, 10});
}

// The embedded parts by floor and component.
TXlsxBook EmbeddedParts(const char* /*Name*/)
{
    return SteelGrid("预埋件楼层构件类型统计表", {"楼层", "构件名称", "数量"}, {"[!FloorName", "[!CompName", "[!Count"},
                     {2, 3}, {12, 24, 10});
}

// The planted bars by floor and component kind: one count column per grade
// and diameter, the grade spanning its diameters.
TXlsxBook PlantingBars(const char* /*Name*/)
{
    TXlsxBook book;
    const TStyles styles(book);
    TXlsxSheet& sheet = book.AddSheet("Sheet1");
    TitleRows(sheet, styles, "植筋楼层构件类型级别直径汇总表", 4);
    BandRow(sheet, 3, "Title", {"楼层", "构件类型", "[!AntiLevel_Dyn_CAML"}, styles.Header, 20);
    BandRow(sheet, 4, "Title", {"", "", "[!AntiLevel_Dyn"}, styles.Header, 20);
    sheet.Merge({3, 2, 4, 2});
    sheet.Merge({3, 3, 4, 3});
    BandRow(sheet, 5, "Data", {"[!FloorName", "[!CompSubClass", "[!PlantSteelCnt_Dyn"}, styles.Number);
    for (int col : {2, 3})
        sheet.At(5, col).Style = styles.Cell;
    BandRow(sheet, 6, "Summary", {"制表日期： [!SysDate"}, styles.Plain);
    Widths(sheet, {12, 14, 8});
    return book;
}

// A report of rows under its title, one cell per field.
TXlsxBook PlainList(const std::string& Title, const std::vector<std::string>& Headers,
                    const std::vector<std::string>& Fields, const std::vector<double>& ColumnWidths)
{
    TXlsxBook book;
    const TStyles styles(book);
    TXlsxSheet& sheet = book.AddSheet("Sheet1");
    const int last = static_cast<int>(Headers.size()) + 1;
    BandRow(sheet, 1, "Title", {Title}, styles.Title, 30);
    sheet.Merge({1, 2, 1, last});
    BandRow(sheet, 2, "Title", Headers, styles.Header, 24);
    BandRow(sheet, 3, "Data", Fields, styles.Cell);
    BandRow(sheet, 4, "Summary", {"制表日期： [!SysDate"}, styles.Plain);
    Widths(sheet, ColumnWidths);
    return book;
}

// The components with their quantities, as the quantity report prints them.
TXlsxBook QuantityList(const char* /*Name*/)
{
    return PlainList("工程量表", {"序号", "类别", "名称", "类型", "工程量", "单位", "备注"},
                     {"[!LINE", "[!Code", "[!Name", "[!DigitizerType", "[!Qty", "[!Units", "[!Notes"},
                     {6, 12, 22, 8, 40, 6, 14});
}

// The components and their child components with their quantities.
TXlsxBook PartsList(const char* /*Name*/)
{
    return PlainList("构件工程量表", {"序号", "名称", "类型", "工程量", "单位", "计算结果", "备注"},
                     {"[!LINE", "[!Name", "[!DigitizerType", "[!Qty", "[!Units", "[!DigitalResult", "[!Notes"},
                     {6, 18, 8, 12, 6, 40, 14});
}

// Every summary condition of every component summary.
TXlsxBook SummaryPlainList(const char* /*Name*/)
{
    return PlainList("汇总表", {"名称", "工程量", "单位", "计算式"}, {"[!Name", "[!TotalQty", "[!Units", "[!CalcExpr"},
                     {20, 24, 6, 44});
}

// The summaries by bill and quota, floor, location, door and window: each
// node's number, value, name or expression, units and total.
TXlsxBook SummaryTree(const char* Title)
{
    return PlainList(Title, {"序号", "项目", "项目名称/计算式", "单位", "工程量"},
                     {"[!Sno", "[!Name", "[!CalcExpr", "[!Units", "[!TotalQty"}, {8, 18, 40, 6, 12});
}

// A layout's name and its maker, which is given the name.
struct TLayout {
    const char* Name;
    TXlsxBook (*Make)(const char* Name);
};

const TLayout kLayouts[] = {
    {"01.钢筋统计汇总表", SteelSummary},
    {"02.钢筋接头汇总表", JointSummary},
    {"03.机械锚固汇总表", AnchorSummary},
    {"04.预埋件楼层构件类型统计表", EmbeddedParts},
    {"05.植筋楼层构件类型级别直径汇总表", PlantingBars},
    {"钢筋明细表", SteelList},
    {"钢筋形状统计明细表", SteelShapeStatList},
    {"工程量", QuantityList},
    {"构件工程量", PartsList},
    {"汇总表", SummaryPlainList},
    {"清单定额项目汇总表", SummaryTree},
    {"清单项目汇总表", SummaryTree},
    {"定额项目汇总表", SummaryTree},
    {"楼层汇总表", SummaryTree},
    {"位置汇总表", SummaryTree},
    {"门窗汇总表", SummaryTree},
};

std::string Key(std::string Name)
{
    for (char& c : Name)
        if (c == '.')
            c = '\\';
    return Name + "\\xls";
}

std::string ReadFile(const fs::path& Path)
{
    std::ifstream in(Path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: MakeExcelLayouts <script.sql> <layout folder>\n";
        return 2;
    }
    try {
        const fs::path folder = argv[2];
        fs::create_directories(folder);
        std::string sql = "CREATE TABLE \"ReportFormsInf\" (\"FileName\" VARCHAR(255) NOT NULL, "
                          "\"File\" BLOB SUB_TYPE BINARY);\n";
        for (const TLayout& layout : kLayouts) {
            const fs::path file = folder / (std::string(layout.Name) + ".xlsx");
            kvld::WriteXlsxBook(layout.Make(layout.Name), file);
            const std::string bytes = ReadFile(file), key = Key(layout.Name);
            for (std::size_t at = 0; at < bytes.size(); at += kChunk) {
                const std::string chunk = "x'" + kvld::SqlHex(std::string_view(bytes).substr(at, kChunk)) + "'";
                sql += at == 0 ? "INSERT INTO \"ReportFormsInf\" (\"FileName\", \"File\") VALUES ('" + key + "', "
                        + chunk + ");\n"
                               : "UPDATE \"ReportFormsInf\" SET \"File\" = \"File\" || " + chunk
                        + " WHERE \"FileName\" = '" + key + "';\n";
            }
        }
        const fs::path script = argv[1];
        const fs::path temporary = script.string() + ".tmp";
        std::ofstream(temporary, std::ios::binary) << sql;
        fs::rename(temporary, script);
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "MakeExcelLayouts: " << e.what() << "\n";
        return 1;
    }
}
