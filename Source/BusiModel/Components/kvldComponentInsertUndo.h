#pragma once
// A project component that a step put into the project's component list or
// under another project component (both outside the undo pages) leaves its
// place with the step's undo and takes it again with its redo; while it is
// out the history holds it, and frees it once the step is undone for good.
class TCaComponent;

namespace kvld {

// Component, in its owner now, was put there by the open transaction. Nothing
// outside a recording transaction or for a component in the pages.
void KeepInsertedForUndo(TCaComponent& Component);

} // namespace kvld
