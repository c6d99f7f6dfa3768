#pragma once
// The project's pillar table lives outside the undo pages while its pillars
// live inside them: which pillars the table holds, in which order, is kept at
// an edit's start beside the open step, and comes back with the step's undo
// and forward again with its redo. The pillars themselves the pages restore.
class TCaPillarItemList;

namespace kvld {

// Keeps Table's entries once per step; nothing outside a recording
// transaction or for a table in the pages.
void KeepPillarTableForUndo(TCaPillarItemList& Table);

} // namespace kvld
