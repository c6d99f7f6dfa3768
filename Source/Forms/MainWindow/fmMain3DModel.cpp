// The main window's 3D view "三维模型": the render manager, made on first use,
// shows the open project in its viewer "三维展示".
#include "Forms/MainWindow/fmMain.h"

#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "Forms/DrawingBoard/fmImage.h"
#include "Forms/DrawingBoard/kvldImageBoard.h"
#include "Forms/View3D/fm3DViewer.h"
#include "Forms/View3D/unCa3DObjectRenderManager.h"

void TfrmMain::T3DRenderManagerDelete::operator()(TCa3DObjectRenderManager* Manager) const { delete Manager; }

void TfrmMain::actShow3DModelExecute()
{
    // A drawing command in progress ends before the model is shown.
    if (TfrmImage* board = GetBoardForm(); board && board->Board().GetMediator().GetCurrentCommand())
        board->Board().ExecuteAction("actStop");
    const bool first = !F3DRenderManager;
    if (first)
        F3DRenderManager.reset(new TCa3DObjectRenderManager());
    F3DRenderManager->ShowProject(GetProject(), first ? 1 : F3DRenderManager->GetDisplayScope());
}

void TfrmMain::Detach3DRenderManager()
{
    if (F3DRenderManager)
        F3DRenderManager->DetachProject();
}
