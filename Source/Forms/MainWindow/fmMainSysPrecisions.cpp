// The main window's system precision dialog "系统精度": made with the system
// precision file for one modal showing, freed when it closes.
#include "Forms/MainWindow/fmMain.h"

#include "Forms/Settings/fmSysPrecisions.h"
#include "Forms/Settings/kvldPrecisionPages.h"

void TfrmMain::actSysPrecisionExecute()
{
    TfrmSysPrecisions dialog(this);
    dialog.LoadPrecisionFile(kvld::SystemPrecisionFile());
    if (RunSysPrecisions)
        RunSysPrecisions(dialog);
    else
        dialog.exec();
}
