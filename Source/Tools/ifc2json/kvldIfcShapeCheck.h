#pragma once
// What the geometry converter takes on trust: the references of a product's
// shape that it follows without looking (its representations and their items,
// the points and segments of the curves their items reach, the names of the
// simple properties of its property sets, and the placement and
// representations of each opening in it). A file that leaves one of them
// empty, or names an entity of the wrong kind there (or a curve that holds
// itself), would crash the conversion; such a product's shape is skipped instead.
#include <optional>
#include <string>

class IfcProduct;

namespace kvld {

// Why the product's shape cannot be given to the converter; none when it can.
std::optional<std::string> IfcShapeFault(const IfcProduct& Product);

} // namespace kvld
