#pragma once
// What a raft negative bar's formula reads of its supports: the width of the
// first support its component meets, and the length of the bar that lies over
// a support running beside it.
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <optional>

class TCaRaftBoardCompBearingSteel;

namespace kvld {

// The length of P1P2 over one support's outline: CrossingWidth when the
// segment crosses a second edge; from the end inside (tolerance 0.1) to the
// one edge crossed; the whole segment when both ends lie inside; to 2
// decimals. Nothing when the segment neither crosses nor lies inside.
std::optional<double> OverlapOverOutline(const TArrayGPointF& Outline, const GPointF& P1, const GPointF& P2,
                                         double CrossingWidth);

// The width of the first record of the bar's component that is a support
// (it has a width) and holds a project component; 0 when none or without a
// slab steel component.
double RaftSupportWidth(const TCaRaftBoardCompBearingSteel& Steel);
// The length of the drawn steel line's first segment over the first of the
// bar's named supports whose outline it meets: the support's "梁宽" less its
// "保护层" when it crosses two edges, the part inside from the one edge it
// crosses, or the whole segment when it lies inside; to 2 decimals. 0 when
// the component has no steel line or no support gives an answer.
double RaftOverlapLength(const TCaRaftBoardCompBearingSteel& Steel);

} // namespace kvld
