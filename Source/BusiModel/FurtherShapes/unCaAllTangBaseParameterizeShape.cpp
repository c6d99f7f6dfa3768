#include "BusiModel/FurtherShapes/unCaAllTangBaseParameterizeShape.h"

KVLD_DEFINE_CLASS(TCaAllTangBaseParameterizeShape, kvld::TPlanParamShape,
                  kvld::NewParameterizeShape<TCaAllTangBaseParameterizeShape>, {})

namespace {

const kvld::TPlanParamKind kKind{"满堂基础", "基础工程", {"满堂基础"}, {{"垫层外扩值", "300"}}, "满堂基础"};

} // namespace

TCaAllTangBaseParameterizeShape::TCaAllTangBaseParameterizeShape() : TPlanParamShape(kKind) {}
