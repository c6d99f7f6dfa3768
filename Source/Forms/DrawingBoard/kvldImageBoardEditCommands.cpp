// The board's starts of the editing commands that ask something of the board
// first: the offset dialog, the mirror copy's confirm form, and the floating
// box of the slab-steel drag.
#include "Forms/DrawingBoard/kvldBoardDialogsIntf.h"
#include "Forms/BoardDialogs/kvldDistance.h"
#include "Forms/DrawingBoard/kvldImageBoard.h"

#include "BusiModel/Commands/Framework/unCaCommandList.h"
#include "BusiModel/Commands/Framework/unCaDisposeCommandManager.h"
#include "BusiModel/Commands/ShapeEdit/unCaDragShapeLineCommand.h"
#include "BusiModel/Commands/ShapeEdit/unCaFlipCopyCommand.h"
#include "BusiModel/Commands/ShapeEdit/unCaOffsetDistanceCommand.h"
#include "Platform/Core/kvldNotifier.h"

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

void TImageBoard::WireDragShapeLine(TCaDragShapeLineCommand& Command)
{
    // The command outlives the board: the hooks hold the board weakly.
    const std::weak_ptr<TImageBoard> board = FSelf;
    Command.OnShowBox = [board](double ImageX, double ImageY, const std::string& Text) {
        const std::shared_ptr<TImageBoard> self = board.lock();
        if (!self)
            return;
        self->FDragDistanceBox.Follow(Text);
        if (self->OnShowDragDistanceBox)
            self->OnShowDragDistanceBox(self->ImageToScreenX(ImageX), self->ImageToScreenY(ImageY),
                                        self->FDragDistanceBox.GetText());
    };
    Command.OnHideBox = [board] {
        const std::shared_ptr<TImageBoard> self = board.lock();
        if (!self)
            return;
        self->FDragDistanceBox.Clear();
        if (self->OnHideDragDistanceBox)
            self->OnHideDragDistanceBox();
    };
    Command.OnBoxKey = [board, command = &Command](char32_t Key) {
        if (const std::shared_ptr<TImageBoard> self = board.lock())
            self->DragDistanceBoxKey(*command, Key);
    };
}

void TImageBoard::DragDistanceBoxKey(TCaDragShapeLineCommand& Command, char32_t Key)
{
    switch (FDragDistanceBox.Key(Key)) {
    case TDragDistanceBox::TAnswer::Apply: {
        double distance = 0;
        if (!FDragDistanceBox.GetDistance(distance)) {
            ShowInformation("请输入[-999999,999999]之间的值！");
            // The user corrects the typed text where it stands.
            if (OnRefocusDragDistanceBox)
                OnRefocusDragDistanceBox();
            return;
        }
        Command.ApplyTypedDistance(distance);
        break;
    }
    case TDragDistanceBox::TAnswer::Cancel:
        Command.Finish();
        break;
    case TDragDistanceBox::TAnswer::Typed:
        Command.SetRefreshBox(false);
        if (OnDragDistanceBoxText)
            OnDragDistanceBoxText(FDragDistanceBox.GetText());
        break;
    }
}

} // namespace kvld
