#pragma once
// How the print preview reaches its two spreadsheet exports (the fast one into
// the spreadsheet layouts and the report-style one of the shown pages): the
// export dialog's choice goes to the functions registered here, so the preview
// does not depend on the spreadsheet code, and tests can stand in for it.
#include <functional>
#include <string>

class TfrmReportPreview;

namespace kvld {

// The export dialog's answer. Folder is an existing folder; AutoName is
// always off; SameWorkbookFlag is 1 for one workbook, 2 for one per report
// (the fast export's first builder options).
struct TSpreadsheetExportRequest {
    int Scope = 0;
    std::string Folder;
    bool AutoName = false;
    bool Overwrite = false;
    int SameWorkbookFlag = 2;
    std::string Name;
};

using TSpreadsheetExport = std::function<void(TfrmReportPreview& Preview, const TSpreadsheetExportRequest& Request)>;

struct TSpreadsheetExports {
    TSpreadsheetExport FFast;        // "快速精细导出Excel(*.xlsx)"
    TSpreadsheetExport FReportStyle; // "报表样式导出模式(*.xlsx)"
};

// The exports the preview runs, the program's own unless replaced; an empty
// one makes its format report "导出失败！".
TSpreadsheetExports& SpreadsheetExports();
// The program's exports into the spreadsheet layouts and of the shown pages;
// the report-style export opens its workbook with Open, the desktop's
// program when empty.
TSpreadsheetExports ProgramSpreadsheetExports(std::function<bool(const std::string& File)> Open = {});

} // namespace kvld
