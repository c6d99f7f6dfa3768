#pragma once
// The plan shapes' part of the application context: the graphic factory and the
// registry of the extended shape data kinds.
#include <memory>

class TCaExtendShapeDataFactory;
class TCaShapeGraphicFactory;

namespace kvld {

struct TShapesState {
    TShapesState();
    ~TShapesState();

    std::unique_ptr<TCaShapeGraphicFactory> FGraphicFactory;
    std::unique_ptr<TCaExtendShapeDataFactory> FExtendDataFactory;
};

// The part of the current context (added by StartModel).
TShapesState& ShapesState();

} // namespace kvld
