/*
 * Passes the panel's requests on to the board, held through a weak reference: once the board is
 * gone, showing a sheet answers false and finishing does nothing.
 */
#include "Forms/kvldSheetPanelHost.h"

#include "Forms/kvldImageBoard.h"
#include "Platform/Ui/fmMessageWindow.h"

namespace kvld {

bool TBoardSheetPanelHost::ShowBluePrint(TCaBluePrint* Sheet)
{
    const std::shared_ptr<TImageBoard> board = FBoard.lock();
    return board && board->ShowBluePrint(Sheet);
}

void TBoardSheetPanelHost::FinishDrawing()
{
    if (const std::shared_ptr<TImageBoard> board = FBoard.lock())
        board->FinishDrawing(false);
}

void TBoardSheetPanelHost::EnableForms(bool Enabled) { ::EnableForms(Enabled); }

} // namespace kvld
