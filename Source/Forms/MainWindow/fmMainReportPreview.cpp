// The main window's print preview: "打印" and "汇总报表" show it modally for
// the open project; without a project nothing shows.
#include "Forms/MainWindow/fmMain.h"

#include "BusiModel/Project/unCaProject.h"
#include "Forms/Summaries/fmReportPreview.h"

void TfrmMain::actProjectPrintExecute()
{
    TCaProject* project = GetProject();
    if (ShowPrintPreview) {
        if (project)
            ShowPrintPreview(*project);
        return;
    }
    if (!project)
        return;
    TfrmReportPreview preview(this);
    preview.SetPrinter(ReportPrinter);
    preview.FPrintPause = ReportPrintPause;
    preview.OpenForProject(project);
    preview.exec();
}

void TfrmMain::actSummaryReportExecute() { actProjectPrintExecute(); }
