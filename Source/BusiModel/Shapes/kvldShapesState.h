#pragma once
// The plan shapes' part of the application context: the graphic factory and the
// registry of the extended shape data kinds, and the intersection points.
#include <memory>
#include <unordered_map>

class TCaDigitizerShape;
class TCaExtendShapeDataFactory;
class TCaIntersectPointInfoList;
class TCaShapeGraphicFactory;

namespace kvld {

struct TShapesState {
    TShapesState();
    ~TShapesState();

    std::unique_ptr<TCaShapeGraphicFactory> FGraphicFactory;
    std::unique_ptr<TCaExtendShapeDataFactory> FExtendDataFactory;
    // The intersection points of the plan shapes: rebuilt by each calculation and
    // never part of undo, so they live outside the pages, one list per shape,
    // dropped when the shape is destroyed.
    std::unordered_map<const TCaDigitizerShape*, std::unique_ptr<TCaIntersectPointInfoList>> FIntersectPoints;
};

// The part of the current context (added by StartModel).
TShapesState& ShapesState();

} // namespace kvld
