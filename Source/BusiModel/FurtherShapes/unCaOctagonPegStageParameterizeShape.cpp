#include "BusiModel/FurtherShapes/unCaOctagonPegStageParameterizeShape.h"

#include "BusiModel/FurtherShapes/kvldPolygonSections.h"

KVLD_DEFINE_CLASS(TCaOctagonPegStageParameterizeShape, TCaRegularPolygonPegStageParameterizeShape,
                  kvld::NewParameterizeShape<TCaOctagonPegStageParameterizeShape>, {})

namespace {

const kvld::TRegularCapKind kKind{8, "正八边形", "正八边形桩承台", "800", kvld::RegularOctagonOutline,
                                  kvld::AddRegularOctagonSketch};

} // namespace

TCaOctagonPegStageParameterizeShape::TCaOctagonPegStageParameterizeShape()
    : TCaRegularPolygonPegStageParameterizeShape(kKind)
{
}
