#pragma once
// "图线选择方式", the small window of the CAD edit commands that pick by a
// selection mode: one entity, the entities of its class on its layer, or
// those of its colour on its layer. A click on a mode sets the command's.
class TCaCADEditBaseCommand;
class TfrmRadio;

namespace kvld {
// Gives the CAD edit commands their window; called once at start-up.
void InstallCADSelectionModeView();
// The window of a command once shown; nullptr before.
TfrmRadio* CADSelectionModeWindow(const TCaCADEditBaseCommand& Command);
} // namespace kvld
