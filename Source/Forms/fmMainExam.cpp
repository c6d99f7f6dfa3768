// The main window's exam-answer action.
#include "Forms/fmAnswerSetAndExport.h"
#include "Forms/fmMain.h"

void TfrmMain::actAnswerSetAndExportExecute()
{
    if (!frmAnswerSetAndExport)
        frmAnswerSetAndExport = new TfrmAnswerSetAndExport(this);
    frmAnswerSetAndExport->ShowModalFor();
}
