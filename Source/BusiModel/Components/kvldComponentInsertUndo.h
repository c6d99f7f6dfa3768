#pragma once
// A project component that a step put into the project's component list or
// under another project component (both outside the undo pages) leaves its
// place with the step's undo and takes it again with its redo; while it is
// out the history holds it, and frees it once the step is undone for good.
// A component a step deletes the same way comes back with the step's undo
// under its ID and filing, and is freed once the step leaves the history.
class TCaComponent;
class TCaComponentList;

namespace kvld {

// Component, in its owner now, was put there by the open transaction. Nothing
// outside a recording transaction or for a component in the pages.
void KeepInsertedForUndo(TCaComponent& Component);
// Takes Component out of the project's component list or the component that
// holds it, as one change of the open transaction, and lets the history hold
// it. False, with nothing done, where no recording transaction can keep it
// (the caller deletes it as before). A wall's related components, which
// leaving would free, are taken out first the same way and come back with it.
bool RemoveForUndo(TCaComponent& Component);
// Keeps the order of the project's component list beside the open step, once
// per step, before the step moves entries in it; nothing outside a recording
// transaction.
void KeepOrderForUndo(TCaComponentList& List);

} // namespace kvld
