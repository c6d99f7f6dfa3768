#include "BusiModel/FurtherShapes/unCaProserwaterParameterizeShape.h"

KVLD_DEFINE_CLASS(TCaProserwaterParameterizeShape, kvld::TPlanParamShape,
                  kvld::NewParameterizeShape<TCaProserwaterParameterizeShape>, {})

namespace {

const kvld::TPlanParamKind kKind{"散水", "零星构件", {"散水"}, {{"散水宽度", "900"}}, "散水"};

} // namespace

TCaProserwaterParameterizeShape::TCaProserwaterParameterizeShape() : TPlanParamShape(kKind) {}
