#pragma once
// The bends of slab and raft bars in a project saved while the shipped bar
// sections still marked every bend as chosen.
class TCaProject;

namespace kvld {

// Such a project carries the mark into its definitions and drawn bars, so the
// project's bend setting never reaches a bar's free end. A bend that still
// holds its section's own text was chosen by no one (writing the text a
// parameter holds marks nothing), so its mark goes; a bend given another text
// keeps its mark.
void ClearUnchosenBendMarks(TCaProject& Project);

} // namespace kvld
