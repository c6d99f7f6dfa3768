#pragma once
// The vertex-locating dialog ("顶点定位") as the outline line command asks it:
// the polygon editor that hosts the command offers this interface (reached
// from the command's view by dynamic_cast); without it no dialog opens and
// the pressed vertex is not added.
#include "BusiModel/Geometry/unCaGeometerTypes.h"

namespace kvld {

struct TVertexLocateAsk {
    // The pressed (snapped) model point, from which offsets are typed.
    GPointF Point;
    // The view's zoom, with which the dialog shows the distances.
    double Scale = 1.0;
    // The press on the screen, beside which the dialog is placed.
    int ScreenX = 0;
    int ScreenY = 0;
};

class IVertexLocate {
public:
    // Shown modally; true on OK with the located vertex.
    virtual bool LocateVertex(const TVertexLocateAsk& Ask, GPointF& Vertex) = 0;

protected:
    ~IVertexLocate() = default;
};

} // namespace kvld
