#include "BusiModel/FurtherShapes/unCaBoardParameterizeShape.h"

KVLD_DEFINE_CLASS(TCaBoardParameterizeShape, kvld::TPlanParamShape,
                  kvld::NewParameterizeShape<TCaBoardParameterizeShape>, {})

namespace {

const kvld::TPlanParamKind kKind{"现浇板", "板", {"现浇板"}, {{"板厚度", "120"}}, "现浇板"};

} // namespace

TCaBoardParameterizeShape::TCaBoardParameterizeShape() : TPlanParamShape(kKind) {}
