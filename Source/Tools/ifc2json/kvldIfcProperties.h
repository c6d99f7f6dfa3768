#pragma once
// The "PropertySet" of one element: its properties and quantities flattened in
// file order, those the element states before those of its type. Lengths go
// out in millimetres, areas in m2 and volumes in m3, each with its "Unit".
#include "kvldIfcUnits.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>

class IfcObject;
class BuildingObject;

namespace kvld {

nlohmann::json IfcPropertySetOf(const IfcObject& Object, const TIfcUnits& Units);
// A value of the model as the exchange file writes it: numbers as numbers
// (lengths in millimetres, areas in m2, volumes in m3), texts as IfcStepEncoded texts; null when unset.
nlohmann::json IfcValueOf(const std::shared_ptr<BuildingObject>& Value, const TIfcUnits& Units);

} // namespace kvld
