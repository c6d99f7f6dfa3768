#pragma once
// The pairs of plan shapes that may touch, found through a grid over their
// boxes instead of by testing every pair: linking the shapes of a floor then
// grows with n log n, not n squared.
#include "BusiModel/Cad/kvldCadDocument.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

class TCaDigitizerShape;

namespace kvld {

// The same test for one shape against others, one at a time: refreshing one
// shape's links then reads each other shape's box instead of its kind.
class TTouchFilter {
public:
    explicit TTouchFilter(TCaDigitizerShape& Shape);
    // Whether Other may touch the shape: their boxes meet, one is an opening
    // hung on the other, or a box cannot be read. Every shape that
    // ShapesTouch accepts.
    bool MayTouch(TCaDigitizerShape& Other) const;

private:
    // Whether Other is an opening hung on the shape: its first hung point's
    // stored path is resolved only when it names one of the shape's vertices.
    // nullopt when the vertices cannot be read.
    std::optional<bool> HungOnShape(TCaDigitizerShape& Other) const;

    TCaDigitizerShape* FShape;
    std::optional<cad::TCadBox> FBox;
    TCaDigitizerShape* FHost = nullptr;
    bool FHostUnknown = false;
    // The paths of the shape's vertices, read on the first apart opening.
    mutable std::optional<std::vector<std::string>> FVertexPaths;
};

// For each shape i, the shapes j > i that may touch it, ascending: those whose
// boxes (vertices and outlines, widened far beyond the touch tolerances) meet,
// and its host or the openings it hosts, wherever they lie. A shape whose box
// cannot be read may touch any other. Every pair that ShapesTouch accepts is
// among them.
std::vector<std::vector<std::size_t>> TouchCandidates(const std::vector<TCaDigitizerShape*>& Shapes);

} // namespace kvld
