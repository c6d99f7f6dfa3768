#pragma once
// The report-style spreadsheet export ("报表样式导出模式"): the report as the
// report engine laid it out, its prepared pages' texts as the cells of one
// sheet, page below page, written through the report manager's spreadsheet
// filter: without page breaks and opened afterwards with the program the
// desktop has for spreadsheets.
#include "BusiModel/Reports/kvldXlsxBook.h"

#include <filesystem>
#include <functional>
#include <string>

namespace kvld {

struct TPreparedReport;

// The report manager's spreadsheet export filter: its settings as the manager
// makes it (fast export off, no overwrite prompt, page breaks, progress shown,
// page headers and footers kept, file cache on); each report-style export
// sets the file, page breaks and empty lines off, its own dialog off, the
// overwrite prompt as asked and opening the file afterwards on.
struct TXlsExportFilter {
    std::filesystem::path FileName;
    bool FastExport = false;
    bool OverwritePrompt = false;
    bool PageBreaks = true;
    bool EmptyLines = true;
    bool ShowDialog = true;
    bool ShowProgress = true;
    bool KeepPageHeadersFooters = true;
    bool UseFileCache = true;
    bool OpenAfterExport = false;
};

// One column per distinct left edge of the texts, one row per distinct top
// edge of each page; a text wider than its column is merged over the
// columns it covers. With PageBreaks each page after the first starts on a
// new printed page.
TXlsxBook ReportStyleBook(const TPreparedReport& Report, const std::string& SheetName, bool PageBreaks = false);

using TFileOpener = std::function<bool(const std::filesystem::path& File)>;

// Writes Folder + Name + ".xlsx" (asking before an existing file is replaced
// unless Overwrite; the old file is kept until the new one is complete)
// through Filter, set for the export (a filter of the export's own when
// none), opens it with Open (the desktop's program by default) and says
// "报表已成功导出！"; a failure says "导出报表失败，请查看是否安装EXCEL！".
// False when nothing was written.
bool ExportReportStyle(const TPreparedReport& Report, const std::filesystem::path& Folder, bool Overwrite,
                       const std::string& Name, const TFileOpener& Open = {}, TXlsExportFilter* Filter = nullptr);

} // namespace kvld
