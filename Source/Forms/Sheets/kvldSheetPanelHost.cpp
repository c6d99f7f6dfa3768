/*
 * Passes the sheet panels' requests on to the drawing board. The board is held weakly and locked
 * anew in each call that needs it; once it is gone those calls do nothing, and ShowBluePrint
 * answers false.
 */
#include "Forms/Sheets/kvldSheetPanelHost.h"

#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "Forms/DrawingBoard/kvldImageBoard.h"
#include "Platform/Ui/fmMessageWindow.h"

namespace kvld {

bool TBoardSheetPanelHost::ShowBluePrint(TCaBluePrint* Sheet)
{
    const std::shared_ptr<TImageBoard> board = FBoard.lock();
    return board && board->ShowBluePrint(Sheet);
}

// A null sheet must not match: a board that shows nothing also reports a null sheet, and would be
// reset for no reason.
void TBoardSheetPanelHost::ForgetBluePrint(TCaBluePrint* Sheet)
{
    // Its drawing goes with it: the board closes the image and shows nothing.
    if (const std::shared_ptr<TImageBoard> board = FBoard.lock(); board && Sheet && board->GetMediator().GetBluePrint() == Sheet) {
        board->ResetView(false, true, true);
        board->ShowBluePrint(nullptr);
    }
}

void TBoardSheetPanelHost::SetFloorFilter(const std::string& FloorFilter)
{
    // Kept even when no board is left to take it.
    FloorFilterText = FloorFilter;
    if (const std::shared_ptr<TImageBoard> board = FBoard.lock())
        board->FloorFilterText = FloorFilter;
}

void TBoardSheetPanelHost::FillFloorBox()
{
    if (const std::shared_ptr<TImageBoard> board = FBoard.lock())
        board->FillFloorBox();
}

void TBoardSheetPanelHost::FinishDrawing()
{
    if (const std::shared_ptr<TImageBoard> board = FBoard.lock())
        board->FinishDrawing(false);
}

// Without the leading colons the method would call itself without end.
void TBoardSheetPanelHost::EnableForms(bool Enabled) { ::EnableForms(Enabled); }

} // namespace kvld
