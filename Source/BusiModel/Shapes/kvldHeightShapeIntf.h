#pragma once
// What the height deduction calculators ask of a placed plan shape: its own
// polygons, those of a floor and the centre-line segments along them.
// Declared here, below the rules, so that the plan shape answers it itself.

#include <string_view>

class TCaMultiPolygonList;

namespace kvld {

class IHeightShape {
public:
    // The polygons as drawn; nullptr when none.
    virtual TCaMultiPolygonList* GetPolygons() = 0;
    // The polygons of the current floor; nullptr when none.
    virtual TCaMultiPolygonList* GetCurrentPolygons() = 0;
    // The polygons of that floor's item (floor text without case), else the
    // drawn ones; nullptr when none.
    virtual TCaMultiPolygonList* GetFloorMultiPolygons(std::string_view Floor) = 0;
    // Rebuilds the centre-line segments of its polygons on every floor (and so
    // empties their deduction points).
    virtual void RebuildPolygonLines() = 0;
    // Builds one three-segment along each polygon of the list, with the shape's
    // width.
    virtual void BuildPolygonLines(TCaMultiPolygonList& Polygons) = 0;

protected:
    ~IHeightShape() = default;
};

} // namespace kvld
