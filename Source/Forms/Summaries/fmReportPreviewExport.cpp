// The print preview's export "导出报表(&E)": the export dialog chooses, the
// export of the chosen kind runs, and the selected entry is shown again,
// since an export may have loaded other reports.
#include "Forms/Summaries/fmReportPreview.h"

#include "BusiModel/Project/kvldFiguresUpToDate.h"
#include "Forms/Summaries/fmExportRpt.h"
#include "Forms/Summaries/kvldReportFileExport.h"
#include "Forms/Summaries/kvldSpreadsheetExports.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Ui/kvldReportPreviewWidget.h"

#include <QListWidget>

using kvld::Notifier;
using kvld::TMessageKind;

void TfrmReportPreview::actExportExecute()
{
    // An export loads its reports into the preview the run prints from.
    if (RefusedWhilePrinting())
        return;
    const std::string selected = SelectedEntry();
    if (selected.empty()) {
        Notifier().ShowMessage(TMessageKind::Warning, "导出报表前，请先选中一张报表。", "警告");
        return;
    }
    if (!kvld::GoesOnWithFiguresAsTheyAre(FProject, kvld::kExportOutOfDateQuestion))
        return;
    std::vector<kvld::TExportEntry> entries;
    for (int i = 0; i < clbPrnList->count(); ++i)
        entries.push_back({clbPrnList->item(i)->text().toStdString(), clbPrnList->item(i)->checkState() == Qt::Checked});
    TfrmExportRpt dialog(this);
    if (!dialog.Init(entries, clbPrnList->currentRow())) {
        Notifier().ShowMessage(TMessageKind::Error, "导出选项窗体初始化失败。", "错误");
        return;
    }
    if (dialog.exec() != QDialog::Accepted)
        return;
    const kvld::TExportRpt& choice = dialog.Logic();
    const kvld::TSpreadsheetExportRequest request{choice.Scope(),     choice.Folder(),           choice.AutoName(),
                                                  choice.Overwrite(), choice.SameWorkbookFlag(), choice.Name()};
    const auto runSpreadsheet = [this, &request](const kvld::TSpreadsheetExport& Export) {
        if (Export)
            Export(*this, request);
        else
            kvld::ShowInformation("导出失败！");
    };
    switch (choice.Kind()) {
    case kvld::kExportFast:
        runSpreadsheet(kvld::SpreadsheetExports().FFast);
        break;
    case kvld::kExportReportStyle:
        runSpreadsheet(kvld::SpreadsheetExports().FReportStyle);
        break;
    case kvld::kExportReportFile:
        SaveReportFile(choice.Scope(), choice.Folder(), choice.AutoName(), choice.Overwrite(), choice.Extension(),
                       choice.Name());
        break;
    default:
        break;
    }
    LoadReportByPath(selected);
}

void TfrmReportPreview::SaveReportFile(int, const std::string& Folder, bool, bool Overwrite,
                                       const std::string& Extension, const std::string& Name)
{
    // The dialog offers this format only for the report shown.
    kvld::SaveReportFile(Preview->Report(), Folder, Overwrite, Extension, Name);
}
