/*
 * Switches the visibility of all layers in a single Execute, working through the shared FOper.
 * Hiding needs a loaded drawing and switches its layers as well as the sheet's list; showing
 * switches the list and empties the mediator's stack of hidden groups. On a CAD sheet both redraw
 * before they finish.
 */
#include "BusiModel/Commands/CadRecognition/unCaHideAllLayeCommand.h"

#include "BusiModel/Commands/PlanView/unCaImageMediator.h"

KVLD_DEFINE_CLASS(TCaHideAllLayeCommand, TCaBaseCommand, kvld::NewCommandObject<TCaHideAllLayeCommand>, {})
KVLD_DEFINE_CLASS(TCaDisplayAllLayeCommand, TCaBaseCommand, kvld::NewCommandObject<TCaDisplayAllLayeCommand>, {})

bool TCaHideAllLayeCommand::Execute()
{
    TCaBaseCommand::Execute();
    TCaCadGraphic* drawing = FOper.GetCadDrawing();
    if (!drawing || !drawing->IsLoaded())
        return false;
    FOper.SetAllDrawingLayersVisible(*drawing, false);
    if (FOper.IsCadSheet()) {
        FOper.SetAllListedLayersVisible(false);
        FOper.RefreshDrawing(GetImageForm());
    }
    Finish();
    return true;
}

bool TCaDisplayAllLayeCommand::Execute()
{
    TCaBaseCommand::Execute();
    if (FOper.IsCadSheet()) {
        FOper.SetAllListedLayersVisible(true);
        if (TCaImageMediator* mediator = FOper.GetMediator())
            mediator->GetHiddenLayerStack().clear();
        FOper.RefreshDrawing(GetImageForm());
    }
    Finish();
    return true;
}
