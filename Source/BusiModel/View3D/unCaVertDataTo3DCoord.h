#pragma once
// A section shape's outline as plan points: what the beam, wall and strip
// renders extrude or cut.
#include "BusiModel/Geometry/unCaGeometerTypes.h"

class TCaBaseParameterizeShape;

class TCaVertDataTo3DCoord {
public:
    // Fills Points with the shape's outline evaluated with its base point at
    // (X, Y), one point per outline point in order, (0, 0) for one that
    // cannot be evaluated; nothing for a shape without outline list. The
    // shape's base point is put back afterwards: drawing never changes it.
    void Convert(TCaBaseParameterizeShape* Shape, double X, double Y);
    // The outline evaluated at the origin and moved so that the centre of its
    // box, on whole millimetres, lies on (0, 0).
    void ConvertCentred(TCaBaseParameterizeShape* Shape);

    TArrayGPointF Points;
};
