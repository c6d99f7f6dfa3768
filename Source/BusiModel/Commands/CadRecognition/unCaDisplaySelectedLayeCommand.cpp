/*
 * Reduces the visible layers to those of the picked entities: a right click in MouseUp either
 * finishes at once or executes, and DoExecute switches the layers, redraws and finishes.
 */
#include "BusiModel/Commands/CadRecognition/unCaDisplaySelectedLayeCommand.h"

KVLD_DEFINE_CLASS(TCaDisplaySelectedLayeCommand, TCaBaseCommand, kvld::NewCommandObject<TCaDisplaySelectedLayeCommand>,
                  {})

bool TCaDisplaySelectedLayeCommand::DoExecute()
{
    TCaCadGraphic* drawing = FOper.GetCadDrawing();
    if (!drawing)
        return false;
    // Hiding must come before the loop, which only shows layers: with picks on layers A and B,
    // those two end visible. Several picks on one layer do no harm.
    FOper.SetAllDrawingLayersVisible(*drawing, false);
    FOper.SetAllListedLayersVisible(false);
    for (const TCaImageLayerCADOper::THandle& entity : FOper.Picked())
        FOper.SetEntityLayerVisible(*drawing, entity, true);
    FOper.RefreshDrawing(GetImageForm());
    Finish();
    return true;
}

void TCaDisplaySelectedLayeCommand::MouseUp(TCaMouseButton Button, int, int, int, TCaImagePoint)
{
    if (Button != TCaMouseButton::Right)
        return;
    const TCaCadGraphic* drawing = FOper.GetCadDrawing();
    if (!drawing || !drawing->IsLoaded())
        return;
    // Nothing picked yet: the command just ends.
    if (GetState() == 1)
        Finish();
    else if (!FOper.Picked().empty())
        Execute();
}
