#include "BusiModel/Shapes/kvldShapesState.h"

#include "BusiModel/Shapes/unCaShapeGraphicFactory.h"
#include "Platform/Core/kvldContextCore.h"

namespace kvld {

TShapesState::TShapesState() : FGraphicFactory(std::make_unique<TCaShapeGraphicFactory>()) {}

TShapesState::~TShapesState() = default;

TShapesState& ShapesState() { return ContextCore().Part<TShapesState>(); }

} // namespace kvld
