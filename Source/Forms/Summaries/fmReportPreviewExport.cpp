// The print preview's export "导出报表(&E)": the export dialog chooses,
// starting in the project's folder, the export of the chosen kind runs, and
// the selected entry is shown again as it was (its row, zoom and page), since
// an export may have loaded other reports.
#include "Forms/Summaries/fmReportPreview.h"

#include "BusiModel/Project/kvldFiguresUpToDate.h"
#include "Forms/Summaries/fmExportRpt.h"
#include "Forms/Summaries/kvldReportFileExport.h"
#include "Forms/Summaries/kvldSpreadsheetExports.h"
#include "BusiModel/Project/unCaProject.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Ui/kvldReportPreviewWidget.h"

#include <QListWidget>
#include <QToolButton>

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
    const std::string projectFolder = FProject ? FProject->GetProjectDir().string() : std::string();
    if (!dialog.Init(entries, clbPrnList->currentRow(), projectFolder)) {
        Notifier().ShowMessage(TMessageKind::Error, "导出选项窗体初始化失败。", "错误");
        return;
    }
    if (dialog.exec() != QDialog::Accepted)
        return;
    // What the user looked at, given back once the export has gone through
    // the list.
    const int row = clbPrnList->currentRow();
    const double zoom = Preview->Zoom();
    const int page = Preview->CurrentPage();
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
    clbPrnList->setCurrentRow(row);
    LoadReportByPath(selected);
    if (Preview->Zoom() != zoom) {
        Preview->SetZoom(zoom);
        btnZoom->setText(QString::number(static_cast<int>(zoom * 100 + 0.5)) + "%");
    }
    Preview->GoTo(page);
}

void TfrmReportPreview::SaveReportFile(int, const std::string& Folder, bool, bool Overwrite,
                                       const std::string& Extension, const std::string& Name)
{
    // The dialog offers this format only for the report shown.
    kvld::SaveReportFile(Preview->Report(), Folder, Overwrite, Extension, Name);
}
