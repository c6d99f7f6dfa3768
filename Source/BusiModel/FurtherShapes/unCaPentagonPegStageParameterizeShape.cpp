#include "BusiModel/FurtherShapes/unCaPentagonPegStageParameterizeShape.h"

#include "BusiModel/FurtherShapes/kvldPolygonSections.h"

KVLD_DEFINE_CLASS(TCaPentagonPegStageParameterizeShape, TCaRegularPolygonPegStageParameterizeShape,
                  kvld::NewParameterizeShape<TCaPentagonPegStageParameterizeShape>, {})

namespace {

const kvld::TRegularCapKind kKind{5, "正五边形", "正五边形桩承台", "900", kvld::RegularPentagonOutline,
                                  kvld::AddRegularPentagonSketch};

} // namespace

TCaPentagonPegStageParameterizeShape::TCaPentagonPegStageParameterizeShape()
    : TCaRegularPolygonPegStageParameterizeShape(kKind)
{
}
