#pragma once
// The report-style spreadsheet export ("报表样式导出模式"): the report as the
// report engine laid it out, its prepared pages' texts as the cells of one
// sheet, page below page without page breaks, opened afterwards with the
// program the desktop has for spreadsheets.
#include "BusiModel/Reports/kvldXlsxBook.h"

#include <filesystem>
#include <functional>
#include <string>

namespace kvld {

struct TPreparedReport;

// One column per distinct left edge of the texts, one row per distinct top
// edge of each page; a text wider than its column is merged over the
// columns it covers.
TXlsxBook ReportStyleBook(const TPreparedReport& Report, const std::string& SheetName);

using TFileOpener = std::function<bool(const std::filesystem::path& File)>;

// Writes Folder + Name + ".xlsx" (asking before an existing file is replaced
// unless Overwrite; the old file is kept until the new one is complete),
// opens it with Open (the desktop's program by default) and says
// "报表已成功导出！"; a failure says "导出报表失败，请查看是否安装EXCEL！".
// False when nothing was written.
bool ExportReportStyle(const TPreparedReport& Report, const std::filesystem::path& Folder, bool Overwrite,
                       const std::string& Name, const TFileOpener& Open = {});

} // namespace kvld
