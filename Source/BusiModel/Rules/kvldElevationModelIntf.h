#pragma once
// What the foundation elevations ask of the model: the project's first
// building floor, the floors a sheet is mapped to, a placed shape's outline,
// side lines and vertices, and a component's placed shape and floor bottom.
// The sheets and shapes of a project are reached through the vertical
// deduction views (kvldVerticalModelIntf.h). The project, sheets, shapes and
// components implement these, as their classes lie above the rules.
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

class TObject;

namespace kvld {

class IElevationProject {
public:
    // The floor number of the first building floor once sorted by floor
    // number (the foundation floor "0" first); false without building floors.
    virtual bool GetFirstBuildingFloorNo(std::string& FloorNo) = 0;

protected:
    ~IElevationProject() = default;
};

class IElevationSheet {
public:
    // The names of the items of its sheet-to-floor map's floor list, in order;
    // empty without a map.
    virtual std::vector<std::string> GetMappedFloorNames() = 0;

protected:
    ~IElevationSheet() = default;
};

class IElevationShape {
public:
    // It lies on a drawing sheet.
    virtual bool IsOnBluePrint() = 0;
    // Its vertices in order.
    virtual TArrayGPointF GetVertices() = 0;
    // An area component's vertices, a line-area component's outline points;
    // empty for other digitizer types.
    virtual TArrayGPointF GetOutlinePolygon() = 0;
    // For a line-area graphic of a four-point outline: outline 3 -> 2, the
    // drawn centre line (vertex 0 -> 1), outline 0 -> 1; zero segments else.
    virtual std::array<GLineSeg, 3> GetWallSideLines() = 0;

protected:
    ~IElevationShape() = default;
};

class IElevationComponent {
public:
    // Its placed shape (offering IElevationShape); nullptr when none.
    virtual TObject* GetOwnDigitizerShape() = 0;
    // The bottom elevation of its floor; 0 without a floor.
    virtual double GetFloorBottomElevation() = 0;
    // The parameter's value is up to date; false without the parameter.
    virtual bool IsParamCalculated(std::string_view Name) = 0;

protected:
    ~IElevationComponent() = default;
};

} // namespace kvld
