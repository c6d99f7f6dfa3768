#pragma once
// The state of a project component (outside the undo pages) that an edit of
// its properties writes: parameters, rules and rule results, flags and paths.
// Kept at the edit's start beside the open step, it comes back with the step's
// undo and goes forward again with its redo.
class TCaComponent;

namespace kvld {

// Keeps Component's state and that of each of its sub-components, once per
// step; nothing outside a recording transaction or for a component in the
// pages. Sub-components the step adds or takes out are kept by their own
// records (KeepInsertedForUndo, RemoveForUndo).
void KeepStateForUndo(TCaComponent& Component);

} // namespace kvld
