#pragma once
// Peeling outer boundaries off a set of segments, round after round: each
// round traces the outer boundary of every connected group of what is left
// (dangling segments pruned, groups of at most two left out), keeps the
// traced loops and takes their segments away, while the rest shrinks and
// holds more than two segments. No segment may lie on another.
#include "BusiModel/Shapes/unCaLinesClassifier.h"

namespace kvld {
// Appends the loops of every round to Loops, groups in the order of their
// first segment.
void PeelOuterLoops(const TGCompLineSegList& Segments, TGCompLoopList& Loops);
} // namespace kvld
