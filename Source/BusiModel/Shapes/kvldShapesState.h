#pragma once
// The plan shapes' part of the application context: the graphic factory.
#include <memory>

class TCaShapeGraphicFactory;

namespace kvld {

struct TShapesState {
    TShapesState();
    ~TShapesState();

    std::unique_ptr<TCaShapeGraphicFactory> FGraphicFactory;
};

// The part of the current context (added by StartModel).
TShapesState& ShapesState();

} // namespace kvld
