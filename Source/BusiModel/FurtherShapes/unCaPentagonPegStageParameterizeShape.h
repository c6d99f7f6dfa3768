#pragma once
// The regular 五-sided pile cap "正五边形": side a about the base point, h thick;
// the vertex layout of the regular 五-sided pillar; no piles.
#include "BusiModel/FurtherShapes/unCaRegularPolygonPegStageParameterizeShape.h"

class TCaPentagonPegStageParameterizeShape : public TCaRegularPolygonPegStageParameterizeShape {
    KVLD_CLASS(TCaPentagonPegStageParameterizeShape, TCaRegularPolygonPegStageParameterizeShape)

public:
    TCaPentagonPegStageParameterizeShape();
};
