/*
 * Holds the class definition of TCaShapeNone; its behaviour is all in the header.
 */
#include "BusiModel/Shapes/unCaShapeNone.h"

KVLD_DEFINE_CLASS(TCaShapeNone, TCaDigitizerShapeGraphic, nullptr, {})
