#pragma once
// The cursor numbers the drawing views register and their commands ask for:
// the views' own three and "none" (the painter then draws the cross-hair
// itself).

namespace kvld {

constexpr int kCrossHairCursor = 2;
constexpr int kHandCursor = 3;
constexpr int kGrabCursor = 4;
constexpr int kNoCursor = -1;

} // namespace kvld
