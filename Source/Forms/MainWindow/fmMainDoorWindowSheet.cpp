// The main window's "门窗表": the door and window editor of the open project,
// shown by the drawing board. The editor changes the definitions directly,
// outside the undo history, which is emptied after it closed, so that no
// earlier step can be undone over the edited definitions.
#include "Forms/MainWindow/fmMain.h"

#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "Forms/CadTables/fmDoorWindowSheet.h"
#include "Forms/DrawingBoard/fmImage.h"
#include "Forms/DrawingBoard/kvldImageBoard.h"

void TfrmMain::actDoorWindowSheetExecute()
{
    TfrmImage* image = GetImageForm();
    if (!image || !GetProject())
        return;
    image->FinishDrawing(true);
    image->Board().ShowDoorWindowSheet();
}

bool TfrmMain::ShowDoorWindowSheet(TCaProject& Project)
{
    TfrmDoorWindowSheet dialog(this);
    if (!dialog.Init(&Project))
        return false;
    {
        TCaNonUndoableScope editing;
        if (RunDoorWindowSheet)
            RunDoorWindowSheet(dialog);
        else
            dialog.exec();
    }
    TCaUndoRedoManager::GetInstance().ClearHistory();
    return true;
}
