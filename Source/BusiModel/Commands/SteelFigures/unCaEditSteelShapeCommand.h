#pragma once
// Moving and removing the selected elements of a bar figure: the drawing
// board drives both directly (a drag, the Delete key).
#include "BusiModel/Commands/Framework/unCaBaseCommand.h"

class TCaSteelImageMediator;

class TCaMoveSteelShapeCommand : public TCaBaseCommand {
    KVLD_CLASS(TCaMoveSteelShapeCommand, TCaBaseCommand)

public:
    TCaSteelImageMediator* SteelImageMediator = nullptr;
    // The mouse point and the reference the board computed.
    TCaImagePoint MousePoint;
    TCaImagePoint Reference;

    // One element with one picked vertex: the vertex lands on the mouse
    // point; one element without picked vertices, or several: moved by the
    // mouse point minus the reference.
    bool DoExecute() override;
};

class TCaRemoveSteelShapeCommand : public TCaBaseCommand {
    KVLD_CLASS(TCaRemoveSteelShapeCommand, TCaBaseCommand)

public:
    TCaSteelImageMediator* SteelImageMediator = nullptr;
    // The selected elements taken out of the canvas and freed.
    bool DoExecute() override;
};

namespace kvld {
// The figure editor's commands entered into the command factory, and taken
// out again.
void RegisterSteelFigureCommandClasses();
void UnregisterSteelFigureCommandClasses();
} // namespace kvld
