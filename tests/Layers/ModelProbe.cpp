// Compiles: what the Qt probe tries, minus the Qt header, so that its failure
// can only come from the header.
#include "BusiModel/Geometry/unCaBaseShapeRaster.h"
#include "Platform/Graphics/kvldBitmap32.h"

int ModelProbe() { return kvld::TBitmap32(1, 1).Width(); }
