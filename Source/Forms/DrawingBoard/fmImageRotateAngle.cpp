// The rotation window of "连续复制": the main window's, or made on the first
// start; bound to the command and shown while it runs, hidden when it ends.
#include "Forms/DrawingBoard/fmImage.h"

#include "BusiModel/Commands/Framework/unCaDisposeCommandManager.h"
#include "Forms/DrawingBoard/fmRotateAngleSet.h"

void TfrmImage::WireRotateAngleWindow()
{
    FBoard->GetDisposeCommandManager().OnRotateAngleCommand = [this](TCaCopyContinuouslyCommand* Command) {
        if (!Command) {
            if (FRotateAngle) {
                FRotateAngle->BindCommand(this, nullptr);
                FRotateAngle->hide();
            }
            return;
        }
        if (!FRotateAngle)
            FRotateAngle = new TfrmRotateAngleSet(this);
        FRotateAngle->BindCommand(this, Command);
        FRotateAngle->show();
    };
}

TfrmRotateAngleSet* TfrmImage::RotateAngleWindow() const { return FRotateAngle.data(); }

void TfrmImage::SetRotateAngleForm(TfrmRotateAngleSet* Form)
{
    if (FRotateAngle && FRotateAngle != Form) {
        // It may outlive the board: it keeps no link to it.
        FRotateAngle->BindCommand(nullptr, nullptr);
        FRotateAngle->hide();
    }
    FRotateAngle = Form;
}
