// The form's part in the board's shape operations: the dialogs they open and
// the checked states of their actions.
#include "Forms/DrawingBoard/fmImage.h"
#include "Forms/BoardDialogs/fmContinueWith.h"

#include "BusiModel/Project/unCaProject.h"

#include <QAction>

void TfrmImage::WireShapeOperations()
{
    kvld::TImageBoard& board = *FBoard;
    board.OnChooseContinueComponent = [this]() -> TCaBaseComponent* {
        TfrmContinueWith dialog(this);
        if (!dialog.FillTree(kvld::TImageBoard::CurrentProject()) || dialog.exec() != QDialog::Accepted)
            return nullptr;
        return dialog.GetComponent();
    };
    board.IsActionChecked = [this](std::string_view Name) {
        const QAction* action = FActions->Find(Name);
        return action && action->isChecked();
    };
    board.SetActionChecked = [this](std::string_view Name, bool Checked) { FActions->SetChecked(Name, Checked); };
}
