#pragma once
// What the foundation elevations ask of a placed plan shape: whether it lies
// on a sheet, its vertices, its outline and, for a wall, its side lines.
// Declared here, below the plan shapes, so that they answer it themselves.
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <array>

namespace kvld {

// The point arrays are the model's (the platform names one alike in kvld).
class IElevationShape {
public:
    // It lies on a drawing sheet.
    virtual bool IsOnBluePrint() = 0;
    // Its vertices in order.
    virtual ::TArrayGPointF GetVertices() = 0;
    // An area component's vertices, a line-area component's outline points;
    // empty for other digitizer types.
    virtual ::TArrayGPointF GetOutlinePolygon() = 0;
    // For a line-area graphic of a four-point outline: outline 3 -> 2, the
    // drawn centre line (vertex 0 -> 1), outline 0 -> 1; zero segments else.
    virtual std::array<::GLineSeg, 3> GetWallSideLines() = 0;

protected:
    ~IElevationShape() = default;
};

} // namespace kvld
