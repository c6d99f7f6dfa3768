#pragma once
// What the height deduction calculators ask of the model beyond the deduction
// views: a placed shape's polygons (Shapes/kvldHeightShapeIntf.h), a sheet
// component's lookups and calculation flags, and an opening's width. The
// components implement these, as their classes lie above the rules.
#include "BusiModel/Shapes/kvldHeightShapeIntf.h"

#include <string_view>

class TObject;

namespace kvld {

class IHeightPrjComponent {
public:
    // The floor instance or sub-component of that ID; nullptr when none.
    virtual TObject* FindComponentByID(std::string_view ID) = 0;
    // The first floor instance; nullptr when none.
    virtual TObject* GetFirstFloorComponent() = 0;
    // Sets its calculation flags and those of its floor instances.
    virtual void SetAllCalculated() = 0;
    // Its vertical deduction is up to date (a run over changed components
    // passes it over).
    virtual bool GetVerticalDeducted() = 0;

protected:
    ~IHeightPrjComponent() = default;
};

class IOpeningComponent {
public:
    // The opening's width in metres.
    virtual double GetOpeningWidth() = 0;

protected:
    ~IOpeningComponent() = default;
};

} // namespace kvld
