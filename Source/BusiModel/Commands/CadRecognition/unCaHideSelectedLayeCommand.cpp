/*
 * Turns a confirmed pick into hidden layers or hidden entities. The release of the right button
 * leads to the virtual HidePicked, which hides and pushes the picked positions as one group on the
 * mediator's stack; then the view is refreshed and the command finishes.
 */
#include "BusiModel/Commands/CadRecognition/unCaHideSelectedLayeCommand.h"

#include "BusiModel/Commands/PlanView/unCaImageMediator.h"

KVLD_DEFINE_CLASS(TCaHideSelectedLayeCommand, TCaBaseCommand, kvld::NewCommandObject<TCaHideSelectedLayeCommand>, {})
KVLD_DEFINE_CLASS(TCaHideSelectedEntityCommand, TCaHideSelectedLayeCommand,
                  kvld::NewCommandObject<TCaHideSelectedEntityCommand>, {})

void TCaHideSelectedLayeCommand::MouseUp(TCaMouseButton Button, int, int, int, TCaImagePoint)
{
    if (Button != TCaMouseButton::Right)
        return;
    TCaCadGraphic* drawing = FOper.GetCadDrawing();
    if (!drawing || !drawing->IsLoaded())
        return;
    // In state 2 an empty pick leaves the command running; in state 1 nothing is hidden, but it
    // still finishes.
    if (GetState() == 2 && FOper.Picked().empty())
        return;
    if (GetState() != 1)
        HidePicked(*drawing);
    FOper.RefreshDrawing(GetImageForm());
    Finish();
}

void TCaHideSelectedLayeCommand::HidePicked(TCaCadGraphic& Drawing)
{
    for (const TCaImageLayerCADOper::THandle& entity : FOper.Picked())
        FOper.SetEntityLayerVisible(Drawing, entity, false);
    if (TCaImageMediator* mediator = FOper.GetMediator(); mediator && !FOper.Picked().empty())
        mediator->GetHiddenLayerStack(Drawing.GetGeneration()).push_back(FOper.PickedIndexes());
}

void TCaHideSelectedEntityCommand::HidePicked(TCaCadGraphic& Drawing)
{
    // An entity already hidden, for instance because it was picked twice, is not switched again.
    for (const std::size_t entity : FOper.PickedIndexes())
        if (Drawing.IsEntityVisible(entity))
            Drawing.SetEntityVisible(entity, false);
    if (TCaImageMediator* mediator = FOper.GetMediator(); mediator && !FOper.Picked().empty())
        mediator->GetHiddenEntityStack(Drawing.GetGeneration()).push_back(FOper.PickedIndexes());
}
