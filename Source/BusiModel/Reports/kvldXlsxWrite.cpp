// Writing the in-memory workbook with libxlsxwriter.
#include "BusiModel/Reports/kvldXlsxFile.h"

#include "Platform/Core/kvldErrors.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <memory>
#include <random>
#include <system_error>

namespace kvld {

namespace {

// The sheet format's limit on horizontal breaks.
constexpr std::size_t kMaxRowBreaks = 1023;

class TFormats {
public:
    TFormats(lxw_workbook* Workbook, const std::vector<TXlsxStyle>& Styles)
        : FWorkbook(Workbook), FStyles(Styles), FFormats(Styles.size(), nullptr)
    {
    }

    lxw_format* Get(int Index)
    {
        if (Index <= 0 || static_cast<std::size_t>(Index) >= FStyles.size())
            return nullptr;
        lxw_format*& format = FFormats[static_cast<std::size_t>(Index)];
        if (!format)
            format = Make(FStyles[static_cast<std::size_t>(Index)]);
        return format;
    }

private:
    lxw_format* Make(const TXlsxStyle& Style)
    {
        lxw_format* format = workbook_add_format(FWorkbook);
        format_set_font_name(format, Style.FontName.c_str());
        format_set_font_size(format, Style.FontSize);
        if (Style.Bold)
            format_set_bold(format);
        if (Style.Italic)
            format_set_italic(format);
        static constexpr std::uint8_t kHorizontal[] = {LXW_ALIGN_NONE, LXW_ALIGN_LEFT, LXW_ALIGN_CENTER,
                                                       LXW_ALIGN_RIGHT};
        static constexpr std::uint8_t kVertical[] = {LXW_ALIGN_VERTICAL_BOTTOM, LXW_ALIGN_VERTICAL_TOP,
                                                     LXW_ALIGN_VERTICAL_CENTER};
        if (Style.HAlign != TXlsxStyle::General)
            format_set_align(format, kHorizontal[Style.HAlign]);
        if (Style.VAlign != TXlsxStyle::Bottom)
            format_set_align(format, kVertical[Style.VAlign]);
        if (Style.Wrap)
            format_set_text_wrap(format);
        if (Style.Border)
            format_set_border(format, LXW_BORDER_THIN);
        if (!Style.NumberFormat.empty())
            format_set_num_format(format, Style.NumberFormat.c_str());
        return format;
    }

    lxw_workbook* FWorkbook;
    const std::vector<TXlsxStyle>& FStyles;
    std::vector<lxw_format*> FFormats;
};

void Check(lxw_error Error, const char* What)
{
    if (Error != LXW_NO_ERROR)
        throw std::runtime_error(std::string(What) + ": " + lxw_strerror(Error));
}

void WriteCell(lxw_worksheet* Sheet, int Row, int Col, const TXlsxCell& Cell, lxw_format* Format)
{
    const auto r = static_cast<lxw_row_t>(Row - 1);
    const auto c = static_cast<lxw_col_t>(Col - 1);
    if (Cell.Value.IsNumeric())
        Check(worksheet_write_number(Sheet, r, c, Cell.Value.AsDouble(), Format), "cell");
    else if (const std::string text = Cell.Text(); !text.empty())
        Check(worksheet_write_string(Sheet, r, c, text.c_str(), Format), "cell");
    else if (Format)
        Check(worksheet_write_blank(Sheet, r, c, Format), "cell");
}

bool ParseArea(const std::string& Text, TXlsxRange& Range)
{
    const std::size_t colon = Text.find(':');
    return colon != std::string::npos && ParseCellRef(Text.substr(0, colon), Range.Row1, Range.Col1)
        && ParseCellRef(Text.substr(colon + 1), Range.Row2, Range.Col2);
}

// "$1:$3" as its first and last row.
bool ParseRowSpan(const std::string& Text, int& First, int& Last)
{
    std::string digits = Text;
    std::erase(digits, '$');
    const std::size_t colon = digits.find(':');
    if (colon == std::string::npos)
        return false;
    First = std::atoi(digits.substr(0, colon).c_str());
    Last = std::atoi(digits.substr(colon + 1).c_str());
    return First >= 1 && Last >= First;
}

void WriteSheet(lxw_workbook* Workbook, const TXlsxSheet& Sheet, TFormats& Formats)
{
    lxw_worksheet* sheet = workbook_add_worksheet(Workbook, Sheet.Name.empty() ? nullptr : Sheet.Name.c_str());
    if (!sheet)
        throw std::runtime_error("sheet name " + Sheet.Name);
    worksheet_set_default_row(sheet, Sheet.DefaultRowHeight, LXW_FALSE);
    int lastColumn = Sheet.LastColumn();
    for (const auto& [col, width] : Sheet.ColumnWidths)
        lastColumn = std::max(lastColumn, col);
    for (int col : Sheet.HiddenColumns)
        lastColumn = std::max(lastColumn, col);
    for (int col = 1; col <= lastColumn; ++col) {
        const bool hidden = Sheet.ColumnHidden(col);
        if (!hidden && !Sheet.ColumnWidths.contains(col))
            continue;
        lxw_row_col_options options{};
        options.hidden = hidden ? LXW_TRUE : LXW_FALSE;
        Check(worksheet_set_column_opt(sheet, static_cast<lxw_col_t>(col - 1), static_cast<lxw_col_t>(col - 1),
                                       Sheet.ColumnWidth(col), nullptr, &options),
              "column");
    }
    for (const auto& [row, height] : Sheet.RowHeights)
        Check(worksheet_set_row(sheet, static_cast<lxw_row_t>(row - 1), height, nullptr), "row");
    // Merged ranges first: merging blanks the range, the cells then take
    // their own values and formats.
    for (const TXlsxRange& range : Sheet.Merges) {
        if (range.Row1 == range.Row2 && range.Col1 == range.Col2)
            continue;
        const TXlsxCell* first = Sheet.Cell(range.Row1, range.Col1);
        Check(worksheet_merge_range(sheet, static_cast<lxw_row_t>(range.Row1 - 1),
                                    static_cast<lxw_col_t>(range.Col1 - 1), static_cast<lxw_row_t>(range.Row2 - 1),
                                    static_cast<lxw_col_t>(range.Col2 - 1), "",
                                    Formats.Get(first ? first->Style : 0)),
              "merge");
    }
    for (const auto& [at, cell] : Sheet.Cells)
        WriteCell(sheet, at.first, at.second, cell, Formats.Get(cell.Style));
    for (const TXlsxPicture& picture : Sheet.Pictures) {
        lxw_image_options options{};
        Check(worksheet_insert_image_buffer_opt(sheet, static_cast<lxw_row_t>(picture.Row - 1),
                                                static_cast<lxw_col_t>(picture.Col - 1),
                                                reinterpret_cast<const unsigned char*>(picture.Png.data()),
                                                picture.Png.size(), &options),
              "picture");
    }
    std::vector<lxw_row_t> breaks;
    for (int row : Sheet.RowBreaks)
        if (row > 1 && breaks.size() < kMaxRowBreaks)
            breaks.push_back(static_cast<lxw_row_t>(row - 1));
    std::sort(breaks.begin(), breaks.end());
    breaks.erase(std::unique(breaks.begin(), breaks.end()), breaks.end());
    if (!breaks.empty()) {
        breaks.push_back(0);
        Check(worksheet_set_h_pagebreaks(sheet, breaks.data()), "page breaks");
    }
    const TXlsxPageSetup& page = Sheet.Page;
    worksheet_set_paper(sheet, static_cast<std::uint8_t>(page.Paper));
    if (page.Landscape)
        worksheet_set_landscape(sheet);
    else
        worksheet_set_portrait(sheet);
    worksheet_set_margins(sheet, page.LeftMargin, page.RightMargin, page.TopMargin, page.BottomMargin);
    lxw_header_footer_options header{}, footer{};
    header.margin = page.HeaderMargin;
    footer.margin = page.FooterMargin;
    Check(worksheet_set_header_opt(sheet, page.Header.c_str(), &header), "header");
    Check(worksheet_set_footer_opt(sheet, page.Footer.c_str(), &footer), "footer");
    if (TXlsxRange area; ParseArea(page.PrintArea, area))
        Check(worksheet_print_area(sheet, static_cast<lxw_row_t>(area.Row1 - 1), static_cast<lxw_col_t>(area.Col1 - 1),
                                   static_cast<lxw_row_t>(area.Row2 - 1), static_cast<lxw_col_t>(area.Col2 - 1)),
              "print area");
    if (int first = 0, last = 0; ParseRowSpan(page.PrintTitleRows, first, last))
        Check(worksheet_repeat_rows(sheet, static_cast<lxw_row_t>(first - 1), static_cast<lxw_row_t>(last - 1)),
              "print titles");
    worksheet_gridlines(sheet, page.Gridlines ? LXW_SHOW_PRINT_GRIDLINES : LXW_HIDE_ALL_GRIDLINES);
}

} // namespace

std::filesystem::path UniqueTemporaryBeside(const std::filesystem::path& Target)
{
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device seed;
    std::mt19937 random(seed());
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
    for (;;) {
        std::string name = "." + Target.filename().string() + ".";
        for (int i = 0; i < 6; ++i)
            name += kLetters[pick(random)];
        std::filesystem::path candidate = Target.parent_path() / (name + ".kvldtmp");
        std::error_code error;
        if (!std::filesystem::exists(candidate, error))
            return candidate;
    }
}

void WriteXlsxBook(const TXlsxBook& Book, const std::filesystem::path& File)
{
    const std::filesystem::path temporary = UniqueTemporaryBeside(File);
    try {
        struct TClose {
            void operator()(lxw_workbook* Workbook) const { workbook_close(Workbook); }
        };
        std::unique_ptr<lxw_workbook, TClose> workbook(workbook_new(temporary.c_str()));
        if (!workbook)
            throw std::runtime_error("workbook");
        TFormats formats(workbook.get(), Book.Styles);
        for (const TXlsxSheet& sheet : Book.Sheets)
            WriteSheet(workbook.get(), sheet, formats);
        Check(workbook_close(workbook.release()), "close");
        std::filesystem::rename(temporary, File);
    } catch (const std::exception&) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        throw EWriteError("无法保存Excel文件:" + File.string());
    }
}

} // namespace kvld
