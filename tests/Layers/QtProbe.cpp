// Must not compile: the model sees Qt only behind the graphics layer's interface.
#include "BusiModel/Geometry/unCaBaseShapeRaster.h"

#include <QString>

QString QtProbe() { return {}; }
