#include "BusiModel/FurtherShapes/unCaHexagonPegStageParameterizeShape.h"

#include "BusiModel/FurtherShapes/kvldPolygonSections.h"

KVLD_DEFINE_CLASS(TCaHexagonPegStageParameterizeShape, TCaRegularPolygonPegStageParameterizeShape,
                  kvld::NewParameterizeShape<TCaHexagonPegStageParameterizeShape>, {})

namespace {

const kvld::TRegularCapKind kKind{6, "正六边形", "正六边形桩承台", "800", kvld::RegularHexagonOutline,
                                  kvld::AddRegularHexagonSketch};

} // namespace

TCaHexagonPegStageParameterizeShape::TCaHexagonPegStageParameterizeShape()
    : TCaRegularPolygonPegStageParameterizeShape(kKind)
{
}
