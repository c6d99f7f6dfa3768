#pragma once
// The regular 八-sided pile cap "正八边形": side a about the base point, h thick;
// the vertex layout of the regular 八-sided pillar; no piles.
#include "BusiModel/FurtherShapes/unCaRegularPolygonPegStageParameterizeShape.h"

class TCaOctagonPegStageParameterizeShape : public TCaRegularPolygonPegStageParameterizeShape {
    KVLD_CLASS(TCaOctagonPegStageParameterizeShape, TCaRegularPolygonPegStageParameterizeShape)

public:
    TCaOctagonPegStageParameterizeShape();
};
