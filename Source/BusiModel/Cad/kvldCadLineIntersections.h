#pragma once
// The crossings of a drawing's lines that snapping offers besides key points:
// lines are paired only within their layer, and a layer of kMaxLayerLines lines
// or more gives none, so that a crowded layer never costs a square of its size.
#include "BusiModel/Cad/kvldCadDocument.h"

#include <cstddef>
#include <functional>
#include <vector>

namespace kvld::cad {

inline constexpr std::size_t kMaxLayerLines = 1000;

// The crossing of the infinite lines through the ends of each pair of accepted
// model-space lines of one layer (each pair once; parallel lines give none).
std::vector<TCadPoint> LayerLineIntersections(const TCadDocument& Document,
                                              const std::function<bool(std::size_t Index)>& Accept);

} // namespace kvld::cad
