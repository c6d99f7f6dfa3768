#pragma once
// Solids pushed from a flat set of contours through a height: the slabs and
// cushions. The contours lie in the object's plane (local x to plan x, local
// y to plan y, in scene units); nested contours are holes (odd winding). The
// start and stop caps are tessellated by GLU, so that holes of any shape and
// touching contours close without seams; the sides are one quadrilateral per
// contour edge. Vertices are relative to the object's position, the faces
// point outwards.
#include "BusiModel/Geometry/unCaGeometerTypes.h"
#include "BusiModel/Geometry/unCaSolidGeometry.h"

#include <array>
#include <cstdint>
#include <vector>

namespace kvld {

struct TSceneMesh;

// The triangles of the region the contours enclose under the odd winding
// rule, as indices into Vertices (the contours' points, then the points where
// contours cross); each triangle counter-clockwise in the contours' plane.
void TessellateContours(const std::vector<TArrayGPointF>& Contours, TArrayGPointF& Vertices,
                        std::vector<std::array<std::int32_t, 3>>& Triangles);

// Mesh := the contours extruded from their plane through Height along the
// vertical Direction ((0, -1, 0) downwards, (0, 1, 0) upwards); nothing for a
// height that is not positive or contours without an area.
void BuildExtrusion(const std::vector<TArrayGPointF>& Contours, double Height, const TPoint3D& Direction,
                    TSceneMesh& Mesh);

} // namespace kvld
