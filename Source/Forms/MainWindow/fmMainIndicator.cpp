// The main window's quantity indicators window "工程量指标": made for the
// open project, shown modally, and freed when it closes.
#include "Forms/MainWindow/fmMain.h"

#include "Forms/Summaries/fmPrjQtyIndicator.h"

void TfrmMain::actIndicatorListExecute()
{
    TfrmPrjQtyIndicator window(this);
    if (!window.ShowForProject(GetProject()))
        return;
    if (RunIndicatorWindow)
        RunIndicatorWindow(window);
    else
        window.exec();
}
