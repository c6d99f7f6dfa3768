/*
 * Creates the geometry services together with their context part and looks that part up in the
 * current context.
 */
#include "BusiModel/Geometry/kvldGeometryState.h"

#include "BusiModel/Geometry/unCa2DBoolOperManage.h"
#include "BusiModel/Geometry/unCaPointFactory.h"
#include "Platform/Core/kvldContextCore.h"

namespace kvld {

TGeometryState::TGeometryState()
    : FPointFactory(std::make_unique<TCaPointFactory>()),
      FBoolOperManage(std::make_unique<TCa2DBoolOperManage>())
{
}

// Defaulted here, where both classes are complete, as unique_ptr needs for deletion.
TGeometryState::~TGeometryState() = default;

TGeometryState& GeometryState() { return ContextCore().Part<TGeometryState>(); }

} // namespace kvld
