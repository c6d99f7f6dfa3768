/*
 * Creates both factories along with the context part, while the intersection map starts empty.
 */
#include "BusiModel/Shapes/kvldShapesState.h"

#include "BusiModel/Geometry/unCaIntersectPointInfo.h"
#include "BusiModel/Shapes/unCaExtendShapeData.h"
#include "BusiModel/Shapes/unCaShapeGraphicFactory.h"
#include "Platform/Core/kvldContextCore.h"

namespace kvld {

TShapesState::TShapesState()
    : FGraphicFactory(std::make_unique<TCaShapeGraphicFactory>()),
      FExtendDataFactory(std::make_unique<TCaExtendShapeDataFactory>())
{
}

// Defaulted here because the owned types are only forward-declared in the header and must be
// complete to be deleted.
TShapesState::~TShapesState() = default;

TShapesState& ShapesState() { return ContextCore().Part<TShapesState>(); }

} // namespace kvld
