// The pillar recognition commands by name and by point show the form "识别柱",
// the pile-cap recognition by point the form "点选识别桩承台",
// beside the drawing board: a tool window of the main window that exists when
// the command first needs it.
#include "Forms/MainWindow/fmMain.h"

#include "Forms/DrawingBoard/fmAbnormityPillarSteelInfoLink.h"
#include "Forms/DrawingBoard/fmDistinguishZCTSteelInfoLink.h"

void TfrmMain::CreatePillarRecognitionForms()
{
    kvld::InstallPillarAttributeForm([]() -> QWidget* { return GetMainForm(); });
    kvld::InstallZCTSteelInfoForm([]() -> QWidget* { return GetMainForm(); });
}
