#include "BusiModel/Shapes/kvldShapeDrawSettings.h"

#include "Platform/Core/kvldContextCore.h"

kvld::TShapeDrawSettings& kvld::ShapeDrawSettings() { return ContextCore().Part<TShapeDrawSettings>(); }
