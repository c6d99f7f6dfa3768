// The board's starts of the editing commands that ask something of the board
// first: the offset dialog, and the mirror copy's confirm form.
#include "Forms/kvldBoardDialogsIntf.h"
#include "Forms/kvldDistance.h"
#include "Forms/kvldImageBoard.h"

#include "BusiModel/Commands/unCaCommandList.h"
#include "BusiModel/Commands/unCaDisposeCommandManager.h"
#include "BusiModel/Commands/unCaFlipCopyCommand.h"
#include "BusiModel/Commands/unCaOffsetDistanceCommand.h"

namespace kvld {

bool TImageBoard::StartOffsetDistance()
{
    auto* command = dynamic_cast<TCaOffsetDistanceCommand*>(GetCommandList().GetCommand("TCaOffsetDistanceCommand"));
    if (!command || !FBoardDialogs)
        return false;
    TDistance dialog;
    dialog.SetDistance(FOffsetDistance);
    if (!FBoardDialogs->ShowDistance(dialog))
        return false;
    FOffsetDistance = dialog.GetDistance();
    command->SetDistance(dialog.GetDistance());
    command->SetMode(dialog.GetMode());
    TCaDisposeCommandManager::TStartRow row{"TCaOffsetDistanceCommand"};
    row.Profile = TCaDisposeCommandManager::TProfile::TransactionKeepFinish;
    return FManager->Start(row);
}

bool TImageBoard::StartFlipCopy()
{
    if (auto* command = dynamic_cast<TCaFlipCopyCommand*>(GetCommandList().GetCommand("TCaFlipCopyCommand")))
        // The command outlives the board: the hook holds the board weakly.
        command->OnConfirmDeleteSources = [board = FSelf] {
            const std::shared_ptr<TImageBoard> self = board.lock();
            return self && self->FBoardDialogs && self->FBoardDialogs->ConfirmFlipCopyDelete();
        };
    return FManager->StartFlipCopy();
}

} // namespace kvld
