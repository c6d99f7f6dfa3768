#include "BusiModel/FurtherShapes/unCaBrickWallCompParameterizeShape.h"

KVLD_DEFINE_CLASS(TCaBrickWallCompParameterizeShape, kvld::TPlanParamShape,
                  kvld::NewParameterizeShape<TCaBrickWallCompParameterizeShape>, {})

namespace {

const kvld::TPlanParamKind kKind{"墙", "墙", {"砖墙", "电梯井墙", "填充墙"}, {{"墙体厚度", "250"}}, "砖墙"};

} // namespace

TCaBrickWallCompParameterizeShape::TCaBrickWallCompParameterizeShape() : TPlanParamShape(kKind) {}
