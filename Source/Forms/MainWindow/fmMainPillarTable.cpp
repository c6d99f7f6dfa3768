// The main window's "柱表": the pillar table editor of the open project. Its
// edits are not recorded, and the undo history is emptied after it closed, so
// no earlier step can be undone over the edited table.
#include "Forms/MainWindow/fmMain.h"

#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "Forms/CadTables/fmPillarTable.h"

void TfrmMain::actPillarSheetExecute()
{
    EndCommandMessage();
    TfrmPillarTable dialog(this);
    if (!dialog.Init(GetProject()))
        return;
    TCaNonUndoableScope editing;
    if (RunPillarTable)
        RunPillarTable(dialog);
    else
        dialog.exec();
    TCaUndoRedoManager::GetInstance().ClearHistory();
}
