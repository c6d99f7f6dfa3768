#pragma once
// Small pieces shared by the plan-shape graphic kinds: the expanded vertex
// array (arc vertices approximated), edge sums rounded edge by edge, and the
// colour forms of the drawing (alpha replaced, grey of a colour).
#include "BusiModel/Geometry/unCaGeometerTypes.h"
#include "Platform/Graphics/kvldColorConvert.h"

#include <vector>

class TCaPointList;

namespace kvld {

// The expanded vertices, in sheet-scaled coordinates when Scaled. RunEnds, when
// given, gets for each vertex the number of array entries after it.
::TArrayGPointF ExpandVertices(TCaPointList* Points, bool Scaled, std::vector<int>* RunEnds = nullptr);
// 0 for fewer than two points; else each edge length rounded to Digits, summed.
double SumEdgeLengths(const ::TArrayGPointF& Points, int Digits);
// The colour with its alpha replaced by Alpha clamped to 0..255.
TColor32 WithAlpha(TColor32 Color, int Alpha);
// R div 4 + R div 16 + G div 2 + G div 16 + B div 8 in all three channels; the
// alpha kept.
TColor32 GreyOf(TColor32 Color);

inline constexpr TColor32 kOpaqueRed = 0xFFFF0000;
inline constexpr TColor32 kOpaqueBlack = 0xFF000000;
inline constexpr TColor32 kOpaqueWhite = 0xFFFFFFFF;
inline constexpr TColor32 kOpaqueBlue = 0xFF0000FF;

} // namespace kvld
