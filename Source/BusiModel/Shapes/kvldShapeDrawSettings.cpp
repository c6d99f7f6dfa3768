/*
 * Each call looks the part up in the current context, so a reference belongs to the context it
 * came from.
 */
#include "BusiModel/Shapes/kvldShapeDrawSettings.h"

#include "Platform/Core/kvldContextCore.h"

kvld::TShapeDrawSettings& kvld::ShapeDrawSettings() { return ContextCore().Part<TShapeDrawSettings>(); }

#include "BusiModel/Shapes/unCaShapePositionIntf.h"

kvld::TShapePositionService& kvld::ShapePositionService() { return ContextCore().Part<TShapePositionService>(); }
