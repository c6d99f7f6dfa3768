#pragma once
// The labelled sample outlines the shipped match libraries are made of: the
// section figures the recognition serves (rectangles, L, cross, Z and T
// profiles, regular and isosceles polygons, triangles) over a range of
// proportions and turns, each with its line of "ShapeTexts.txt", and beside them
// figures of the same vertex counts that no section takes (trapezia, skew
// triangles), so that those are not taken for a section.
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <cstddef>
#include <string>
#include <vector>

namespace kvld {

struct TMatchSampleOutline {
    TArrayGPointF Points;
    int Label = 0;
};

// The lines of "ShapeTexts.txt", label 1 first.
const std::vector<std::string>& MatchShapeNames();
// The samples of every shipped library, in a fixed order.
std::vector<TMatchSampleOutline> MatchSampleOutlines();

} // namespace kvld
