#pragma once
// The segment steps of slab generation between the centre lines and the
// loops: the merge rule that keeps overlapping pieces once, the split of a
// segment at its junction points, and the clean-up of traced loops.
#include "BusiModel/Shapes/unCaLinesClassifier.h"

namespace kvld {

// Adds Segment to List unless it has no ID path or its ends lie within 1.
// A segment overlapping one of the list on a common line replaces it by the
// pieces between their sorted end points: pieces on the listed segment keep
// its ID path, the others take Segment's and are merged again. Answers
// whether anything was added.
bool AddMerged(TGCompLineSegList& List, const TGCompLineSeg& Segment);
// Segment cut at the junction points (merged into List): points within 1 of
// each other are one, a junction point winning over an end of Segment.
void SplitSegment(TGCompLineSegList& List, const TGCompLineSeg& Segment, TArrayGPointF Junctions);
// 0 for a level segment, 1.7e308 for an upright one, else dY / dX.
double SegmentSlope(const TGCompLineSeg& Segment);
// Removes the segments whose ends lie within 1.
void DropTinySegments(TGCompLineSegList& Loop);
// Neighbours whose slopes differ by at most 0.1 become one segment, the last
// and the first one included.
void MergeCollinear(TGCompLineSegList& Loop);

} // namespace kvld
