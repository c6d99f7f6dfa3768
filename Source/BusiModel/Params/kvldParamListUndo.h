#pragma once
// A parameter list lives outside the undo pages, also when the definition's
// template that holds it lives inside them: the pages cannot give a typed
// value back. The list's state is kept at the edit's start beside the open
// step and comes back with the step's undo, going forward again with its redo.
class TCaCompParamList;
class TCaParameterizeShapeParamList;

namespace kvld {

// Keeps List's state once per step; nothing outside a recording transaction
// or for a list in the pages. Only for a list whose holder existed before the
// step (see kvldKeptParamList.h).
void KeepParamListForUndo(TCaCompParamList& List);
// The same for the parameters of a section shape (its sizes).
void KeepParamListForUndo(TCaParameterizeShapeParamList& List);

} // namespace kvld
