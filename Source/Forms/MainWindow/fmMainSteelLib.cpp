// The main window's "钢筋库": the figure management window of the standard
// steel store, made for one modal showing and freed when it closes.
#include "Forms/MainWindow/fmMain.h"

#include "Forms/SteelFigures/fmSteelDiagram.h"

void TfrmMain::actSteelLibExecute()
{
    TFrmSteelDiagram dialog(this);
    if (RunSteelDiagram)
        RunSteelDiagram(dialog);
    else
        dialog.exec();
}
