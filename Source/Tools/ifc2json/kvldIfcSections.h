#pragma once
// The section of a beam swept from an I-shaped profile, which its plan face and
// depth alone cannot tell from a rectangle: "ISection" of the exchange file,
// in millimetres ("Width" of the wider flange, "Depth", "WebThickness",
// "TopFlangeThickness", "BottomFlangeThickness").
#include "kvldIfcUnits.h"

#include <nlohmann/json_fwd.hpp>

class IfcProduct;

namespace kvld {

// The first I-shaped profile (symmetric or not) that one of the product's
// representations sweeps, also through mapped items; null when there is none.
nlohmann::json IfcISectionOf(const IfcProduct& Product, const TIfcUnits& Units);

} // namespace kvld
