// The girder editing commands' boxes, as the board answers them.
#include "Forms/DrawingBoard/kvldImageBoard.h"

#include "Forms/Girders/fmApplySameNameGirder.h"
#include "Forms/BoardDialogs/fmDistance.h"

#include <QPushButton>

namespace kvld {

bool TImageBoard::ConfirmApplySameNameGirder()
{
    TfrmApplySameNameGirder dialog;
    return dialog.exec() == QDialog::Accepted;
}

bool TImageBoard::AskSpanOffSet(double& Value, double Maximum, int)
{
    TfrmDistance dialog;
    dialog.Logic().SetDistance(Value);
    dialog.ShowLimit(Maximum);
    dialog.BitBtn1->hide();
    if (dialog.exec() != QDialog::Accepted)
        return false;
    Value = dialog.Logic().GetDistance();
    return true;
}

} // namespace kvld
