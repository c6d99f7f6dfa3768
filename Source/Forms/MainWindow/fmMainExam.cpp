// The main window's exam-answer action.
#include "Forms/Project/fmAnswerSetAndExport.h"
#include "Forms/MainWindow/fmMain.h"

void TfrmMain::actAnswerSetAndExportExecute()
{
    // Made only when there is none yet, so a later call reuses the dialog.
    if (!frmAnswerSetAndExport)
        frmAnswerSetAndExport = new TfrmAnswerSetAndExport(this);
    frmAnswerSetAndExport->ShowModalFor();
}
