#pragma once
// What the foundation elevations ask of the model: the project's first
// building floor, the floors a sheet is mapped to, and a component's placed
// shape and floor bottom. The sheets and shapes of a project are reached
// through the vertical deduction views (kvldVerticalModelIntf.h). The project,
// sheets and components implement these, as their classes lie above the
// rules; the shape's view is declared in Geometry, below the plan shapes, so
// that they answer it.
#include "BusiModel/Geometry/kvldElevationShapeIntf.h"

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
