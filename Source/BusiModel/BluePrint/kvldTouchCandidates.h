#pragma once
// The pairs of plan shapes that may touch, found through a grid over their
// boxes instead of by testing every pair: linking the shapes of a floor then
// grows with n log n, not n squared.
#include <cstddef>
#include <vector>

class TCaDigitizerShape;

namespace kvld {

// For each shape i, the shapes j > i that may touch it, ascending: those whose
// boxes (vertices and outlines, widened far beyond the touch tolerances) meet,
// and its host or the openings it hosts, wherever they lie. A shape whose box
// cannot be read may touch any other. Every pair that ShapesTouch accepts is
// among them.
std::vector<std::vector<std::size_t>> TouchCandidates(const std::vector<TCaDigitizerShape*>& Shapes);

} // namespace kvld
