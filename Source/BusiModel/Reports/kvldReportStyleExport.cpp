/*
 * Turns the texts of a prepared report into one worksheet and saves it as an xlsx file. Column
 * edges come from the texts of all pages together, row edges from each page separately, and the
 * pages are stacked downwards on the same sheet. Each text goes to the cell its top left corner
 * falls on and is merged across the columns it covers where they are free. Pictures and empty
 * texts are left out. ExportReportStyle wraps this with the overwrite question, the writing, the
 * opening and the messages.
 */
#include "BusiModel/Reports/kvldReportStyleExport.h"

#include "BusiModel/Reports/kvldXlsxFile.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldShell.h"
#include "Platform/Graphics/kvldReportPage.h"

#include <algorithm>
#include <cmath>
#include <system_error>

namespace kvld {

namespace {

// Edges closer than this share a row or a column.
constexpr double kEdgeTolerance = 1.0; // mm
// A character of the default font is 7 pixels at 96 pixels per inch.
constexpr double kMillimetresPerCharacter = 7 * 25.4 / 96;
constexpr double kPointsPerMillimetre = 72 / 25.4;

// The edges, sorted, with near ones folded into the first.
std::vector<double> Edges(std::vector<double> Values)
{
    // Each value is compared with the last edge kept, not with its neighbour, so a chain of close
    // values cannot fold into one: 10, 10.6 and 11.2 give the edges 10 and 11.2.
    std::sort(Values.begin(), Values.end());
    std::vector<double> edges;
    for (double value : Values)
        if (edges.empty() || value - edges.back() >= kEdgeTolerance)
            edges.push_back(value);
    return edges;
}

// The index of the edge a value falls on.
int EdgeIndex(const std::vector<double>& Edges, double Value)
{
    // Half the tolerance lets a value just short of an edge count as on it: with edges 0 and 10,
    // 9.6 belongs to 10. Values before the first edge get index 0.
    const auto after = std::upper_bound(Edges.begin(), Edges.end(), Value + kEdgeTolerance / 2);
    return std::max(0, static_cast<int>(after - Edges.begin()) - 1);
}

// The passes collecting edges and the one placing texts must use this same test, so that each
// placed text has had its edges collected.
bool IsText(const TReportPrimitive& Item)
{
    return Item.FKind == TReportPrimitive::TKind::Text && !Item.FText.empty();
}

} // namespace

TXlsxBook ReportStyleBook(const TPreparedReport& Report, const std::string& SheetName, bool PageBreaks)
{
    TXlsxBook book;
    TXlsxSheet& sheet = book.AddSheet(SheetName);
    sheet.Page.Gridlines = false;
    std::vector<double> lefts;
    double right = 0;
    for (const TReportPage& page : Report.FPages)
        for (const TReportPrimitive& item : page.FItems)
            if (IsText(item)) {
                lefts.push_back(item.FBounds.FLeft);
                right = std::max(right, item.FBounds.FLeft + item.FBounds.FWidth);
            }
    const std::vector<double> columns = Edges(lefts);
    for (std::size_t c = 0; c < columns.size(); ++c) {
        // The last column reaches to the rightmost text edge. A column of 20 mm becomes 10.8
        // characters; none is narrower than one character.
        const double end = c + 1 < columns.size() ? columns[c + 1] : right;
        sheet.ColumnWidths[static_cast<int>(c) + 1] =
            std::round(std::max(1.0, (end - columns[c]) / kMillimetresPerCharacter) * 100) / 100;
    }
    int firstRow = 1;
    for (const TReportPage& page : Report.FPages) {
        if (PageBreaks && firstRow > 1)
            sheet.RowBreaks.push_back(firstRow);
        std::vector<double> tops;
        double bottom = 0;
        for (const TReportPrimitive& item : page.FItems)
            if (IsText(item)) {
                tops.push_back(item.FBounds.FTop);
                bottom = std::max(bottom, item.FBounds.FTop + item.FBounds.FHeight);
            }
        const std::vector<double> rows = Edges(tops);
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const double end = r + 1 < rows.size() ? rows[r + 1] : bottom;
            // Heights are rounded to quarter points: 6 mm is 17.008 points and becomes 17. The
            // last row of a page ends at its lowest text.
            sheet.RowHeights[firstRow + static_cast<int>(r)] = std::round((end - rows[r]) * kPointsPerMillimetre * 4) / 4;
        }
        for (const TReportPrimitive& item : page.FItems) {
            if (!IsText(item))
                continue;
            const int row = firstRow + EdgeIndex(rows, item.FBounds.FTop);
            const int col = EdgeIndex(columns, item.FBounds.FLeft) + 1;
            TXlsxStyle style;
            style.FontSize = item.FFontSize;
            style.Bold = item.FBold;
            style.Border = item.FFrame;
            style.Wrap = true;
            style.VAlign = TXlsxStyle::Middle;
            style.HAlign = item.FAlign == TTextAlign::Center ? TXlsxStyle::Centre
                : item.FAlign == TTextAlign::Right           ? TXlsxStyle::Right
                                                             : TXlsxStyle::Left;
            TXlsxCell& cell = sheet.At(row, col);
            // Texts that share a cell are joined by a space in page order, and the style of the
            // last one stays.
            const std::string before = cell.Text();
            cell.Value = TVariant(before.empty() ? item.FText : before + " " + item.FText);
            cell.Style = book.StyleIndex(style);
            // The right edge is pulled in by the tolerance so that a text ending where a column
            // starts does not reach into it. With columns at 10, 30 and 50, a text from 10 to 30
            // stays in column 1, and one from 10 to 50 covers columns 1 and 2.
            const int last = EdgeIndex(columns, item.FBounds.FLeft + item.FBounds.FWidth - kEdgeTolerance) + 1;
            // The range between the two bounds holds the cells to the right in the same row, up to
            // the last covered column. Any text already there prevents the merge.
            if (last > col && !sheet.MergeAt(row, col)
                && std::none_of(sheet.Cells.upper_bound({row, col}), sheet.Cells.lower_bound({row, last + 1}),
                                [](const auto& Other) { return !Other.second.Text().empty(); }))
                sheet.Merge({row, col, row, last});
        }
        // A page without texts adds no rows, so the next one starts at the same row.
        firstRow += static_cast<int>(rows.size());
    }
    return book;
}

bool ExportReportStyle(const TPreparedReport& Report, const std::filesystem::path& Folder, bool Overwrite,
                       const std::string& Name, const TFileOpener& Open, TXlsExportFilter* Filter)
{
    TXlsExportFilter own;
    // A filter passed in is overwritten with these settings, and the caller can read them from it
    // afterwards.
    TXlsExportFilter& filter = Filter ? *Filter : own;
    filter.FileName = Folder / (Name + ".xlsx");
    filter.PageBreaks = false;
    filter.EmptyLines = false;
    filter.ShowDialog = false;
    filter.OverwritePrompt = Overwrite;
    filter.OpenAfterExport = true;
    const std::filesystem::path& file = filter.FileName;
    std::error_code error;
    // The error code form of exists does not throw; a failed check counts as no file. Declining
    // the question answers false without a further message.
    if (std::filesystem::exists(file, error) && !Overwrite
        && !Notifier().ShowMessage(TMessageKind::Confirmation, file.string() + "文件已存在，是否覆盖？", "询问"))
        return false;
    // Building the book and writing it are both covered, so a failure in either shows the message
    // and answers false. Opening the file comes after the try block and is not covered by it.
    try {
        WriteXlsxBook(ReportStyleBook(Report, Name.empty() ? "Sheet1" : Name, filter.PageBreaks), file);
    } catch (const std::exception&) {
        ShowInformation("导出报表失败，请查看是否安装EXCEL！");
        return false;
    }
    if (filter.OpenAfterExport) {
        if (Open)
            Open(file);
        else
            OpenWithDefaultProgram(file);
    }
    ShowInformation("报表已成功导出！");
    return true;
}

} // namespace kvld
