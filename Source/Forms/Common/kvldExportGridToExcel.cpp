#include "Forms/Common/kvldExportGridToExcel.h"

#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Core/kvldProgressDisplay.h"
#include "Platform/Core/kvldShell.h"
#include "Platform/Ui/Grid/ThunderGrid.h"

#include <QApplication>
#include <QFileDialog>

#include <xlsxwriter.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>
#include <system_error>
#include <tuple>

namespace {

constexpr const char* kProgressText = "正在导出到EXCEl,请等待！";
constexpr const char* kInUse = "已经被打开，无法被覆盖。";
constexpr const char* kInterrupted = "对不起，导出EXCEl过程被意外中断！请重试";
constexpr double kRowHeight = 14.25;

kvld::TExcelFileChooser& Chooser()
{
    static kvld::TExcelFileChooser chooser;
    return chooser;
}

std::optional<std::filesystem::path> AskFile(const std::string& Title)
{
    if (Chooser())
        return Chooser()(Title);
    const QString chosen = QFileDialog::getSaveFileName(QApplication::activeWindow(), QString(),
                                                        QString::fromStdString(Title + ".xlsx"), "Excel Files (*.xlsx)");
    if (chosen.isEmpty())
        return std::nullopt;
    std::filesystem::path path(chosen.toStdString());
    if (path.extension().empty())
        path += ".xlsx";
    return path;
}

// The exported columns' grid indexes, in grid order.
std::vector<int> ExportColumns(TThunderGrid& Grid, const std::vector<std::string>* FieldNames)
{
    std::vector<int> columns;
    const TThunderGridColumns& all = Grid.Columns();
    for (int i = 0; i < all.Count(); ++i) {
        const TThunderColumn* column = all.GetColumn(i);
        if (!column || !column->Visible())
            continue;
        if (FieldNames && std::find(FieldNames->begin(), FieldNames->end(), column->FieldName()) == FieldNames->end())
            continue;
        columns.push_back(i);
    }
    return columns;
}

void ShowInUse(const std::filesystem::path& Path) { kvld::ShowInformation(Path.string() + "\r\n" + kInUse); }

// The chosen file, asked again while an existing one is not to be replaced or
// is in use; nullopt on cancel.
std::optional<std::filesystem::path> ChooseTarget(const std::string& Title)
{
    for (;;) {
        std::optional<std::filesystem::path> path = AskFile(Title);
        if (!path)
            return std::nullopt;
        std::error_code error;
        if (!std::filesystem::exists(*path, error))
            return path;
        if (!kvld::Notifier().ShowMessage(kvld::TMessageKind::Confirmation, "当前文件已存在，是否覆盖？", "提示"))
            continue;
        if (!IsFileLocked(*path))
            return path;
        ShowInUse(*path);
    }
}

// The formats of one workbook, made once per kind of cell.
class TFormats {
public:
    explicit TFormats(lxw_workbook* Workbook) : FWorkbook(Workbook) {}

    lxw_format* Title()
    {
        lxw_format* format = Base(20, true);
        format_set_align(format, LXW_ALIGN_CENTER);
        return format;
    }
    lxw_format* Cell(bool Bold, bool Centred, bool Wrap, const std::string& NumberFormat)
    {
        lxw_format*& format = FCells[{Bold, Centred, Wrap, NumberFormat}];
        if (!format) {
            format = Base(9, Bold);
            format_set_align(format, Centred ? LXW_ALIGN_CENTER : LXW_ALIGN_LEFT);
            if (Wrap)
                format_set_text_wrap(format);
            format_set_num_format(format, NumberFormat.empty() ? "General" : NumberFormat.c_str());
        }
        return format;
    }

private:
    lxw_format* Base(double Size, bool Bold)
    {
        lxw_format* format = workbook_add_format(FWorkbook);
        format_set_font_name(format, "宋体");
        format_set_font_size(format, Size);
        format_set_align(format, LXW_ALIGN_VERTICAL_CENTER);
        format_set_border(format, LXW_BORDER_THIN);
        if (Bold)
            format_set_bold(format);
        return format;
    }

    lxw_workbook* FWorkbook;
    std::map<std::tuple<bool, bool, bool, std::string>, lxw_format*> FCells;
};

struct TExportOptions {
    bool IndentTree;
    bool WrapText;
    bool NumbersAsNumbers;
};

void Check(lxw_error Error)
{
    if (Error != LXW_NO_ERROR)
        throw std::runtime_error(lxw_strerror(Error));
}

// Writes the sheet into the workbook at File (a temporary name).
void WriteWorkbook(TThunderGrid& Grid, const std::vector<int>& Columns, int WidthSum, const std::string& Title,
                   const TExportOptions& Options, const std::filesystem::path& File)
{
    struct TClose {
        void operator()(lxw_workbook* Workbook) const { workbook_close(Workbook); }
    };
    std::unique_ptr<lxw_workbook, TClose> workbook(workbook_new(File.string().c_str()));
    if (!workbook)
        throw std::runtime_error("workbook");
    const bool named = workbook_validate_sheet_name(workbook.get(), Title.c_str()) == LXW_NO_ERROR;
    lxw_worksheet* sheet = workbook_add_worksheet(workbook.get(), named ? Title.c_str() : nullptr);
    if (!sheet)
        throw std::runtime_error("worksheet");
    TFormats formats(workbook.get());
    worksheet_gridlines(sheet, LXW_SHOW_SCREEN_GRIDLINES);
    WidthSum >= 590 ? worksheet_set_landscape(sheet) : worksheet_set_portrait(sheet);

    const auto lastColumn = static_cast<lxw_col_t>(Columns.size() - 1);
    if (lastColumn == 0)
        Check(worksheet_write_string(sheet, 0, 0, Title.c_str(), formats.Title()));
    else
        Check(worksheet_merge_range(sheet, 0, 0, 0, lastColumn, Title.c_str(), formats.Title()));
    Check(worksheet_set_row(sheet, 1, kRowHeight, nullptr));
    int head = 1;
    for (std::size_t k = 0; k < Columns.size(); ++k)
        if (!Grid.Columns().GetColumn(Columns[k])->Title().Caption().empty())
            head = 2;
    const auto column = [](std::size_t K) { return static_cast<lxw_col_t>(K); };
    for (std::size_t k = 0; k < Columns.size(); ++k) {
        const TThunderColumn& gridColumn = *Grid.Columns().GetColumn(Columns[k]);
        const std::string& caption = gridColumn.Title().Caption();
        Check(worksheet_set_column(sheet, column(k), column(k),
                                   kvld::SpreadsheetColumnWidth(gridColumn.Width(), WidthSum), nullptr));
        if (head == 2)
            Check(caption.empty() ? worksheet_write_blank(sheet, 1, column(k), formats.Cell(true, false, false, {}))
                                  : worksheet_write_string(sheet, 1, column(k), caption.c_str(),
                                                           formats.Cell(true, true, false, {})));
    }

    bool topLevelMet = false;
    const int rows = Grid.RowCount();
    for (int r = 1; r < rows; ++r) {
        StepProgressText(kProgressText, r);
        const auto row = static_cast<lxw_row_t>(r + head - 1);
        // A first data row in the caption row keeps the captions' bold font.
        const bool bold = row == 1;
        Check(worksheet_set_row(sheet, row, kRowHeight, nullptr));
        for (std::size_t k = 0; k < Columns.size(); ++k) {
            const int c = Columns[k];
            std::string indent;
            if (Options.IndentTree && c == Grid.DrawExpandCellCol()) {
                const int level = Grid.GetGridRowLayer(r);
                topLevelMet = topLevelMet || level == 0;
                indent.assign(static_cast<std::size_t>(std::max(0, 2 * (topLevelMet ? level : level - 1))), ' ');
            }
            const std::string text = Grid.GetCellText(c, r);
            double number = 0;
            if (indent.empty() && Options.NumbersAsNumbers && TryTextToFloat(text, number)) {
                Check(worksheet_write_number(sheet, row, column(k), number,
                                             formats.Cell(bold, false, Options.WrapText, DecimalNumberFormat(text))));
            } else {
                const std::string shown = indent + text;
                lxw_format* format = formats.Cell(bold, false, Options.WrapText, {});
                Check(shown.empty() ? worksheet_write_blank(sheet, row, column(k), format)
                                    : worksheet_write_string(sheet, row, column(k), shown.c_str(), format));
            }
        }
    }
    worksheet_activate(sheet);
    const lxw_error closed = workbook_close(workbook.release());
    Check(closed);
}

} // namespace

int ExportThunderGridToExcel(TThunderGrid& Grid, const std::string& Title, bool OpenAfterExport, bool IndentTree,
                             bool WrapText, bool NumbersAsNumbers, const std::vector<std::string>* FieldNames)
{
    const std::vector<int> columns = ExportColumns(Grid, FieldNames);
    int widthSum = 0;
    for (int c : columns)
        widthSum += std::max(0, Grid.Columns().GetColumn(c)->Width());
    // Nothing to write is said before a file is asked for.
    if (columns.empty() || widthSum == 0) {
        kvld::ShowInformation("没有可以导出的列！");
        return -1;
    }
    const std::optional<std::filesystem::path> target = ChooseTarget(Title);
    if (!target)
        return -1;
    std::filesystem::path temporary = *target;
    temporary.replace_filename("." + target->filename().string() + ".kvldtmp");
    int result = -1;
    ShowProgress(kProgressText, false, false);
    QApplication::processEvents();
    try {
        WriteWorkbook(Grid, columns, widthSum, Title, {IndentTree, WrapText, NumbersAsNumbers}, temporary);
        if (IsFileLocked(*target)) {
            ShowInUse(*target);
        } else {
            std::filesystem::rename(temporary, *target);
            result = 0;
        }
    } catch (const std::exception&) {
        HideProgress(true);
        kvld::ShowInformation(kInterrupted);
    }
    std::error_code error;
    std::filesystem::remove(temporary, error);
    HideProgress(true);
    if (result == 0 && OpenAfterExport)
        kvld::OpenWithDefaultProgram(*target);
    return result;
}

int CountExportColumns(TThunderGrid& Grid, const std::vector<std::string>* FieldNames)
{
    return static_cast<int>(ExportColumns(Grid, FieldNames).size());
}

int FindColumnByFieldName(const TThunderGridColumns& Columns, std::string_view FieldName)
{
    for (int i = 0; i < Columns.Count(); ++i)
        if (const TThunderColumn* column = Columns.GetColumn(i); column && column->FieldName() == FieldName)
            return i;
    return -1;
}

bool TryTextToFloat(std::string_view Text, double& Value) { return kvld::TryStrToFloat(Text, Value); }

std::string DecimalNumberFormat(std::string_view Text)
{
    const std::size_t dot = Text.find('.');
    if (dot == std::string_view::npos)
        return {};
    return "0." + std::string(Text.size() - dot - 1, '0');
}

bool IsFileLocked(const std::filesystem::path& Path)
{
    std::error_code error;
    if (!std::filesystem::exists(Path, error))
        return false;
    std::filesystem::path lock = Path;
    lock.replace_filename(".~lock." + Path.filename().string() + "#");
    if (std::filesystem::exists(lock, error))
        return true;
    const int handle = ::open(Path.c_str(), O_RDWR | O_CLOEXEC);
    if (handle < 0)
        return true;
    ::close(handle);
    return false;
}

namespace kvld {

TExcelFileChooser SetExcelFileChooser(TExcelFileChooser Chooser)
{
    TExcelFileChooser previous = std::move(::Chooser());
    ::Chooser() = std::move(Chooser);
    return previous;
}

double SpreadsheetColumnWidth(int Pixels, int WidthSum)
{
    const double divisor = WidthSum > 850 ? WidthSum / 850.0 * 8 : 8;
    return Pixels * 1.145 / divisor;
}

} // namespace kvld
