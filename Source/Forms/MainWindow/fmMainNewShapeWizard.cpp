// The board's new-shape operations: the sheet panels' and the ribbon's
// "增加点", "增加线", "增加线段" and "增加面积" reach the board by these names
// and open the new component wizard of their digitizer kind.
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
