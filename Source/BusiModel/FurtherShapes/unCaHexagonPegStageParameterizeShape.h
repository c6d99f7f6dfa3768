#pragma once
// The regular 六-sided pile cap "正六边形": side a about the base point, h thick;
// the vertex layout of the regular 六-sided pillar; no piles.
#include "BusiModel/FurtherShapes/unCaRegularPolygonPegStageParameterizeShape.h"

class TCaHexagonPegStageParameterizeShape : public TCaRegularPolygonPegStageParameterizeShape {
    KVLD_CLASS(TCaHexagonPegStageParameterizeShape, TCaRegularPolygonPegStageParameterizeShape)

public:
    TCaHexagonPegStageParameterizeShape();
};
