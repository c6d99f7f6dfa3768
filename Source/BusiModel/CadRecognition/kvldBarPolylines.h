#pragma once
// What the slab bar recognitions measure of a bar drawn as a polyline: its
// segments, the longest of them, the support lines crossing it nearly at right
// angles, and how far apart the crossings lie. Drawing coordinates throughout.
#include "BusiModel/Cad/kvldCadDocument.h"
#include "BusiModel/CadRecognition/kvldReachIndex.h"
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

class TCaCadGraphic;

namespace kvld::bars {

// The entity's class is exactly Name (letter case ignored).
bool IsCadClassExactly(const cad::TCadEntity& Entity, std::string_view Name);
// A line entity of exactly the line class with both its ends.
bool IsPlainLine(const cad::TCadEntity& Entity);
// The segment from vertex First to the next.
GLineSeg SegmentOf(const cad::TCadEntity& Entity, std::size_t First);
// The first of the longest segments between consecutive vertices (the
// closing one of a closed polyline left out); 0 without a segment.
std::size_t LongestSegment(const cad::TCadEntity& Polyline);
// The two directions meet within about 8.1 degrees of a right angle:
// 1 - |sin| <= 0.01.
bool IsNearlyPerpendicular(const GLineSeg& A, const GLineSeg& B);
// The largest distance between two of the points; 0 for fewer than two.
double LargestSpread(const std::vector<GPointF>& Points);

// The drawing's model-space entities in the work area that Accept takes as
// support lines, with an index over their boxes: each bar asks only the lines
// near it, not the whole drawing.
class TSupportLines {
public:
    TSupportLines(const cad::TCadDocument& Drawing, const TCaCadGraphic& Graphic,
                  const std::function<bool(const cad::TCadEntity&)>& Accept);
    // The first segments of the lines whose box comes near the bar's, in
    // drawing order: every line that can cross it among them.
    std::vector<GLineSeg> Near(const GLineSeg& Bar) const;

private:
    std::vector<GLineSeg> FLines;
    TReachIndex FNear;
};

// The positions of the visible model-space entities in the work area on the
// sample's layer (letter case ignored) and of exactly its class, the sample
// among them.
std::vector<std::size_t> LikeEntities(const cad::TCadDocument& Drawing, const TCaCadGraphic& Graphic,
                                      const cad::TCadEntity& Sample);
// The entity Candidate accepts whose box, grown by 1, holds the point and is
// the smallest (the first of equal ones); none when its box centre lies 600
// or more from the point.
std::optional<std::size_t> SmallestBoxNear(const cad::TCadDocument& Drawing, double X, double Y,
                                           const std::function<bool(const cad::TCadEntity&)>& Candidate);

} // namespace kvld::bars
