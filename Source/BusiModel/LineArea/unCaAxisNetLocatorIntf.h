#pragma once
// How a plan shape finds the axis net it stands on. The nets live above this
// folder; the sheet's axis-net link answers for them.
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <string>

class TObject;
class TCaDigitizerShape;

class ICaShapeAxisNetLocator {
public:
    // The net under Shape: its intersection point for the shape, its rotation
    // in degrees and its class name; nullptr when none.
    virtual TObject* FindAxisNetAt(TCaDigitizerShape& Shape, GPointF& Point, double& Angle,
                                   std::string& ClassName) = 0;

protected:
    ~ICaShapeAxisNetLocator() = default;
};

namespace kvld {
// Asks the axis-net link of Shape's sheet; nullptr without sheet, link or net.
TObject* FindAxisNetAt(TCaDigitizerShape& Shape, GPointF& Point, double& Angle, std::string& ClassName);
} // namespace kvld
