#include "BusiModel/FurtherShapes/unCaObstructParameterizeShape.h"

KVLD_DEFINE_CLASS(TCaObstructParameterizeShape, kvld::TPlanParamShape,
                  kvld::NewParameterizeShape<TCaObstructParameterizeShape>, {})

namespace {

const kvld::TPlanParamKind kKind{"隔断", "墙、柱面工程", {"隔断"}, {{"墙厚", "50"}}, "隔断"};

} // namespace

TCaObstructParameterizeShape::TCaObstructParameterizeShape() : TPlanParamShape(kKind) {}
