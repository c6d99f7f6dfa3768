#include "BusiModel/FurtherShapes/unCaPostCastStripParameterizeShape.h"

KVLD_DEFINE_CLASS(TCaPostCastStripParameterizeShape, kvld::TPlanParamShape,
                  kvld::NewParameterizeShape<TCaPostCastStripParameterizeShape>, {})

namespace {

const kvld::TPlanParamKind kKind{"后浇带", "零星构件", {"后浇带"}, {{"后浇带宽度", "2000"}}, "后浇带"};

} // namespace

TCaPostCastStripParameterizeShape::TCaPostCastStripParameterizeShape() : TPlanParamShape(kKind) {}
