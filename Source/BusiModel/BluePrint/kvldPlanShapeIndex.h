#pragma once
// The plan shapes of a sheet with their vertex boxes in a grid, for the
// questions every pillar of a floor asks in turn (which shapes lie over or
// under it): each question then looks at the shapes near it instead of at
// every shape of the sheet.
//
// The index of a sheet is built on its first question while a
// TPlanShapeIndexScope stands and kept until the scope ends; the caller
// promises that no plan shape is added, removed or moved meanwhile (the
// callers read the boxes of the shapes found near again). Without a scope
// nothing is kept.
#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

class TCaBluePrint;
class TCaDigitizerShape;

namespace kvld {

// The box of the shape's vertices (left, bottom, right, top); none without
// vertices or with a coordinate that is no number.
std::optional<std::array<double, 4>> VertexBox(TCaDigitizerShape& Shape);

class TPlanShapeIndex {
public:
    explicit TPlanShapeIndex(TCaBluePrint& Sheet);
    ~TPlanShapeIndex();
    TPlanShapeIndex(const TPlanShapeIndex&) = delete;
    TPlanShapeIndex& operator=(const TPlanShapeIndex&) = delete;

    // The sheet's plan shapes, in the sheet's order.
    const std::vector<TCaDigitizerShape*>& Shapes() const { return FShapes; }
    // Ascending indices into Shapes(): every shape whose vertex box lies within
    // Margin of Box on both axes, and every shape without a box.
    std::vector<std::size_t> Near(const std::array<double, 4>& Box, double Margin) const;

private:
    struct TGrid;
    std::vector<TCaDigitizerShape*> FShapes;
    std::vector<std::size_t> FUnboxed;
    std::unique_ptr<TGrid> FGrid;
};

// While one stands on this thread, PlanShapeIndexOf keeps the index of each
// sheet it is asked for. Scopes nest; the outermost one keeps the indexes.
class TPlanShapeIndexScope {
public:
    TPlanShapeIndexScope();
    ~TPlanShapeIndexScope();
    TPlanShapeIndexScope(const TPlanShapeIndexScope&) = delete;
    TPlanShapeIndexScope& operator=(const TPlanShapeIndexScope&) = delete;

private:
    struct TKept;
    std::unique_ptr<TKept> FKept; // the outermost scope's indexes
};

// The sheet's index while a scope stands, nullptr otherwise.
const TPlanShapeIndex* PlanShapeIndexOf(TCaBluePrint& Sheet);

} // namespace kvld
