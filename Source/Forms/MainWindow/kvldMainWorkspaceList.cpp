/*
 * Creates the workspace list window once per owner and connects it with the board in both
 * directions. The window's OnLocate zooms the board to a region, and the board's hook binds a
 * recognition command to the window and shows it. Both callbacks hold guarded pointers, since
 * either form may be destroyed first.
 */
#include "Forms/MainWindow/kvldMainWorkspaceList.h"

#include "BusiModel/Cad/kvldCadDocument.h"
#include "BusiModel/Commands/CadRecognition/unCaWorkspaceDistinguishCommand.h"
#include "Forms/BoardDialogs/fmWorkSpaceList.h"
#include "Forms/DrawingBoard/fmImage.h"
#include "Forms/DrawingBoard/kvldImageBoard.h"

#include <QPointer>

#include <algorithm>

namespace kvld {

TfrmWorkSpaceList* CreateWorkspaceListForm(QWidget& Owner, TfrmImage& Image)
{
    if (auto* made = Owner.findChild<TfrmWorkSpaceList*>())
        return made;
    auto* form = new TfrmWorkSpaceList(&Owner);
    form->hide();
    QPointer<TfrmWorkSpaceList> window(form);
    QPointer<TfrmImage> shown(&Image);
    form->OnLocate = [shown](double X1, double Y1, double X2, double Y2, int) {
        if (!shown)
            return;
        // The two corners may come in any order: X1 = 50 and X2 = 10 give Left 10 and Right 50.
        cad::TCadBox box;
        box.Left = std::min(X1, X2);
        box.Right = std::max(X1, X2);
        box.Bottom = std::min(Y1, Y2);
        box.Top = std::max(Y1, Y2);
        shown->Board().ZoomToWorkRegion(box, false);
    };
    Image.Board().CadFloorHooks.ShowWorkspaceList = [window, shown](TCaBaseCommand& Recognition) {
        auto* command = dynamic_cast<TCaWorkspaceDistinguishCommand*>(&Recognition);
        // Bind comes last, so it runs only with both forms alive and a command of the right type;
        // false tells the board that no list was shown.
        if (!window || !shown || !command || !window->Bind(&shown->Board().GetMediator(), command))
            return false;
        window->show();
        window->raise();
        return true;
    };
    return form;
}

void CloseWorkspaceListForm(QWidget& Owner)
{
    if (auto* form = Owner.findChild<TfrmWorkSpaceList*>()) {
        // The window is unbound and hidden but not destroyed, so the hook can bind and show it
        // again.
        form->Unbind();
        form->hide();
    }
}

} // namespace kvld
