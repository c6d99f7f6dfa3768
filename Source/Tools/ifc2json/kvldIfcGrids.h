#pragma once
// One grid object of "GridList": its axes in world millimetres, each straight
// axis as a "Polyline" of its two ends, each arc with its "Radius" and centre
// "Position", and the extent of them all.
#include <nlohmann/json_fwd.hpp>

#include <array>
#include <functional>

class IfcGrid;

namespace kvld {

using TIfcPoint = std::array<double, 3>;
// A point of the grid's own coordinates (file units) in world millimetres.
using TIfcToWorld = std::function<TIfcPoint(const TIfcPoint&)>;

// Null when the grid has no axis that can be read.
nlohmann::json IfcGridJson(const IfcGrid& Grid, const TIfcToWorld& ToWorld, double LengthToMillimetre);

} // namespace kvld
