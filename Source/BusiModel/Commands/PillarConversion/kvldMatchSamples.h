#pragma once
// The labelled sample outlines the shipped match libraries are made of: the
// outlines of the program's own parameterized section shapes that the
// recognition serves (rectangles, the L, angled L, cross, Z and T profiles,
// regular and isosceles polygons, the triangle), over a range of parameter
// values and turns, each with its line of "ShapeTexts.txt"; and beside them
// figures of the same vertex counts that no section takes (trapezia,
// parallelograms, skew triangles), so that those are not taken for a section.
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kvld {

struct TMatchSampleOutline {
    TArrayGPointF Points;
    int Label = 0;
};

// The lines of "ShapeTexts.txt", label 1 first.
const std::vector<std::string>& MatchShapeNames();

// The outline of the section shape of that class with those parameter values
// (the others keep their defaults), around the origin. Needs the started model
// (its shape classes and evaluator); raises std::runtime_error for a class the
// program does not register.
TArrayGPointF SectionShapeOutline(std::string_view ClassName,
                                  const std::vector<std::pair<std::string, std::string>>& Values);

// The samples of every shipped library, in a fixed order (the started model, as
// above).
std::vector<TMatchSampleOutline> MatchSampleOutlines();

} // namespace kvld
