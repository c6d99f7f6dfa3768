#pragma once
// A section's bar values and hoops live outside the undo pages, as its sizes
// do: an edit that overwrites them keeps their state beside the open step, so
// that the step's undo gives them back and its redo takes them forward again.
class TCaCompHoopSteelParamList;
class TCaCompSteelParamList;

namespace kvld {

// Keeps List's state once per step; nothing outside a recording transaction
// or for a list in the pages. Only for a list whose holder existed before the
// step (see kvldKeptParamList.h).
void KeepParamListForUndo(TCaCompSteelParamList& List);
void KeepParamListForUndo(TCaCompHoopSteelParamList& List);

} // namespace kvld
