#pragma once
// A definition's section shape lives outside the undo pages: where its outline
// sits about the base point (the eccentric offset), its turn and whether it
// follows the wall's width are kept at an edit's start beside the open step,
// and come back with the step's undo and forward again with its redo.
class TCaListParameterizeShape;

namespace kvld {

// Keeps Section's offset, angle and wall-width flag once per step; nothing
// outside a recording transaction or for a section in the pages.
void KeepSectionPlaceForUndo(TCaListParameterizeShape& Section);

} // namespace kvld
