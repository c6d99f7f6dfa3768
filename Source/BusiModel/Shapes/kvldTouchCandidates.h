#pragma once
// The pairs of plan shapes that may touch, found through a grid over their
// boxes instead of by testing every pair: linking the shapes of a floor then
// grows with n log n, not n squared.
#include "BusiModel/Cad/kvldCadDocument.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class TCaDigitizerShape;
class TCaShapeList;
class TObject;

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

    // The shape's box; none when it cannot be read.
    const std::optional<cad::TCadBox>& Box() const { return FBox; }
    // The host of the shape when it is an opening.
    TCaDigitizerShape* Host() const { return FHost; }
    // Whether every shape may touch it: its box or its host cannot be read.
    bool MayTouchAll() const { return !FBox || FHostUnknown; }
    // The ID paths of the shape's vertices, which an opening hung on it names.
    const std::vector<std::string>& VertexPaths() const;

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

// The plan shapes of the list that the filter may accept, in the list's order:
// every shape Filter.MayTouch accepts is among them. Refreshing each placed
// shape against the whole list read every shape's box each time, so placing n
// shapes cost n squared box reads; the list's boxes are now kept in a grid
// between refreshes, outside the undo pages, and read again only for shapes
// announced below as changed, all of them after an undo or a redo; an opening
// is read again when its host moves it. Openings hung on the filter's shape
// are handed out wherever they lie. Shapes whose box follows something else
// (a footing's section) or cannot be read are handed out every time.
std::vector<TCaDigitizerShape*> TouchCandidatesIn(TCaShapeList& List, const TTouchFilter& Filter);
// The plan shapes of the list that may be found as the host of a point within
// Box, in the list's order: those whose vertices, fill-up points and band
// (widened by their line width and band offset) meet it, and every point
// shape, arc, single-vertex shape or shape whose figures cannot be read.
// A point is caught by a shape's band or within a pixel tolerance of its
// segments, so Box is the point widened by that tolerance.
std::vector<TCaDigitizerShape*> HostCandidatesIn(TCaShapeList& List, const cad::TCadBox& Box);
// The list among those whose boxes are kept that Owner holds its plan shapes
// in; nullptr when none is kept for it.
TCaShapeList* KeptShapeListOf(const TObject* Owner);

// The notices that keep the boxes above true. A shape's vertices or
// polygons changed (its polygons are rebuilt, a change notice is sent, its
// links are refreshed); shapes were added to, taken from or moved in a list; a
// shape or a list is freed.
void NoteShapeGeometryChanged(TCaDigitizerShape& Shape);
void NoteShapeAppended(TCaShapeList& List, TObject* Item);
void NoteShapeListChanged(TCaShapeList& List);
void NoteShapeFreed(TCaDigitizerShape& Shape);
void NoteShapeListFreed(TCaShapeList& List);
// How many shape boxes the kept grids have read since the program started.
std::uint64_t KeptShapeBoxReads();

} // namespace kvld
