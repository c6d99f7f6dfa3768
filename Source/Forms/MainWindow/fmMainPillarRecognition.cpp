// The pillar recognition commands by name and by point show the form "识别柱"
// beside the drawing board: a tool window of the main window that exists when
// the command first needs it.
#include "Forms/MainWindow/fmMain.h"

#include "Forms/DrawingBoard/fmAbnormityPillarSteelInfoLink.h"

void TfrmMain::CreatePillarRecognitionForms()
{
    kvld::InstallPillarAttributeForm([]() -> QWidget* { return GetMainForm(); });
}
