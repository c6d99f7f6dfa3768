#include "BusiModel/FurtherShapes/unCaBalustradeParameterizeShape.h"

KVLD_DEFINE_CLASS(TCaBalustradeParameterizeShape, kvld::TPlanParamShape,
                  kvld::NewParameterizeShape<TCaBalustradeParameterizeShape>, {})

namespace {

const kvld::TPlanParamKind kKind{"栏板", "零星构件", {"栏板"}, {{"栏板厚度", "120"}}, "栏板"};

} // namespace

TCaBalustradeParameterizeShape::TCaBalustradeParameterizeShape() : TPlanParamShape(kKind) {}
