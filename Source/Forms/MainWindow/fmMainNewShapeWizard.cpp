// The board's new-shape operations "NewDigitizerShape" + kind (1 point,
// 2 line, 3 segment, 4 area), by which the main window's segment action
// reaches the board: each opens the new component wizard of its kind.
#include "Forms/MainWindow/fmMain.h"

#include "Forms/DrawingBoard/fmImage.h"
#include "Forms/DrawingBoard/kvldImageBoard.h"

#include <string>

void TfrmMain::CreateNewShapeWizardActions()
{
    TfrmImage* form = GetBoardForm();
    if (!form)
        return;
    kvld::TImageBoard& board = form->Board();
    for (const int kind : {1, 2, 3, 4})
        board.SetActionHandler("NewDigitizerShape" + std::to_string(kind), [&board, kind] { board.NewShapeWizard(kind); });
}
