#pragma once
// The segment list the inner/outer test of walls hands to the lines
// classifier: no two segments overlap and no segment is crossed inside.
#include "BusiModel/Shapes/unCaLinesClassifier.h"

#include <vector>

namespace kvld {
// The walls' centre lines offered in their order to the segment list (a
// degenerate line, ends within 1 on both axes, is refused, an overlap is cut
// into the pieces between the distinct ends, a crossing splits both), and
// whether each wall's point (its centre line's middle) lies inside an outline
// the classifier traces round the segments.
struct TClassifiedWalls {
    TGCompLineSegList Segments;
    std::vector<char> Inside;
};
TClassifiedWalls ClassifyWalls(const TGCompLineSegList& CentreLines, const std::vector<GPointF>& Points);
} // namespace kvld
