// "CAD识别选项": the recognition options dialog, made, shown modally and freed.
#include "Forms/MainWindow/fmMain.h"

#include "Forms/Settings/fmCADSetting.h"

void TfrmMain::actCADDistinguishSettingExecute()
{
    TfrmCADSetting dialog(this);
    dialog.exec();
}
