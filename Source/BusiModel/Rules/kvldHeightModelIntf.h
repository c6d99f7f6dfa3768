#pragma once
// What the height deduction calculators ask of the model beyond the deduction
// views: a placed shape's own and current-floor polygons, a sheet component's
// lookups and calculation flags, and an opening's width. The plan shapes and
// components implement these, as their classes lie above the rules.
#include <string_view>

class TObject;
class TCaMultiPolygonList;

namespace kvld {

class IHeightShape {
public:
    // The polygons as drawn; nullptr when none.
    virtual TCaMultiPolygonList* GetPolygons() = 0;
    // The polygons of the current floor; nullptr when none.
    virtual TCaMultiPolygonList* GetCurrentPolygons() = 0;
    // Rebuilds the centre-line segments of its polygons on every floor (and so
    // empties their deduction points).
    virtual void RebuildPolygonLines() = 0;
    // Builds one three-segment along each polygon of the list, with the shape's
    // width.
    virtual void BuildPolygonLines(TCaMultiPolygonList& Polygons) = 0;

protected:
    ~IHeightShape() = default;
};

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
