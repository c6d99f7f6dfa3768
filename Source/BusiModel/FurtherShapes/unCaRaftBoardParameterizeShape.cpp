#include "BusiModel/FurtherShapes/unCaRaftBoardParameterizeShape.h"

KVLD_DEFINE_CLASS(TCaRaftBoardParameterizeShape, kvld::TPlanParamShape,
                  kvld::NewParameterizeShape<TCaRaftBoardParameterizeShape>, {})

namespace {

const kvld::TPlanParamKind kKind{"筏板", "基础工程", {"筏板"}, {{"垫层外扩值", "100"}, {"板厚度", "100"}}, "筏板"};

} // namespace

TCaRaftBoardParameterizeShape::TCaRaftBoardParameterizeShape() : TPlanParamShape(kKind) {}
