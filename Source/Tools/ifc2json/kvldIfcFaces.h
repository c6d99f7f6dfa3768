#pragma once
// The plan faces of one element: the upward-facing triangles of its tessellated
// body that are seen from above, in metres and world coordinates. The flat face
// of the largest plan area comes first as one polygon when its triangles join
// to a single outline; every other face follows as a triangle, so that the
// workbench can join them to an outline edge by edge.
#include <nlohmann/json_fwd.hpp>

#include <optional>

class ProductShapeData;

namespace kvld {

// An array of faces; each face an array of {"x","y","z"} points.
nlohmann::json IfcUpwardFaces(ProductShapeData& Shape);
// How far the body reaches from its lowest to its highest corner (metres);
// none when it has no faces.
std::optional<double> IfcBodyHeight(ProductShapeData& Shape);

} // namespace kvld
