/*
 * Finds the CAD drawing behind the view's proxy and resets its selection matrix when the command
 * finishes.
 */
#include "BusiModel/Commands/CadRecognition/unCaBaseCADCommand.h"

#include "BusiModel/BluePrint/unCaCadImage.h"
#include "BusiModel/Render/unCaImageProxy.h"

KVLD_DEFINE_CLASS(TCaBaseCADCommand, TCaBaseCommand, nullptr, {})

TCaCadGraphic* TCaBaseCADCommand::CadGraphic() const
{
    auto* image = FProxy ? dynamic_cast<TCaCadImage*>(FProxy->GetImage()) : nullptr;
    return image ? &image->GetCadGraphic() : nullptr;
}

bool TCaBaseCADCommand::DoFinish()
{
    const bool done = TCaBaseCommand::DoFinish();
    if (TCaCadGraphic* graphic = CadGraphic())
        graphic->ResetSelectionMatrix();
    // Called last, so an override finds the drawing's selection matrix already reset.
    AfterFinish();
    return done;
}
