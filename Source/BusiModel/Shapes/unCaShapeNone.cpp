#include "BusiModel/Shapes/unCaShapeNone.h"

KVLD_DEFINE_CLASS(TCaShapeNone, TCaDigitizerShapeGraphic, nullptr, {})

std::uint8_t TCaShapeNone::HitTestVertex(double, double, double)
{
    SetHitKind(0);
    return 0;
}

std::uint8_t TCaShapeNone::HitTestEdge(double, double, double)
{
    SetHitKind(0);
    return 0;
}
