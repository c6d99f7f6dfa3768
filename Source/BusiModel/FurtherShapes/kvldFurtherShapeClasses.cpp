#include "BusiModel/FurtherShapes/kvldFurtherShapeClasses.h"

#include "BusiModel/SectionShapes/kvldSectionShapeClasses.h"
// Polygon and round pile caps.
#include "BusiModel/FurtherShapes/unCaDyHexagonPegStageParameterizeShape.h"
#include "BusiModel/FurtherShapes/unCaDyPentagonPegStageParameterizeShape.h"
#include "BusiModel/FurtherShapes/unCaRoundPegStageParameterizeShape.h"
#include "BusiModel/FurtherShapes/unCaTrianglePegStageParameterizeShape.h"
// Regular and isosceles polygon pillars
#include "BusiModel/FurtherShapes/unCaDyHexagonPillarParameterizeShape.h"
#include "BusiModel/FurtherShapes/unCaDyPentagonPillarParameterizeShape.h"
#include "BusiModel/FurtherShapes/unCaHexagonPillarParameterizeShape.h"
#include "BusiModel/FurtherShapes/unCaOctagonPillarParameterizeShape.h"
#include "BusiModel/FurtherShapes/unCaPentagonPillarParameterizeShape.h"
// Equipment foundation
#include "BusiModel/FurtherShapes/unCaEquipmentBaseScdpShape.h"
// Regular polygon pile caps and further shapes
#include "BusiModel/FurtherShapes/unCaHexagonPegStageParameterizeShape.h"
#include "BusiModel/FurtherShapes/unCaOctagonPegStageParameterizeShape.h"
#include "BusiModel/FurtherShapes/unCaPentagonPegStageParameterizeShape.h"
#include "BusiModel/FurtherShapes/unCaRectQuanGirderParameterizeShape.h"
#include "BusiModel/FurtherShapes/unCaBaseWellPitParameterizeShape.h"
#include "BusiModel/FurtherShapes/unCaWaterPitAParameterizeShape.h"
#include "BusiModel/FurtherShapes/unCaDyzjHexagonPegStageParameterizeShape.h"
#include "BusiModel/FurtherShapes/unCaDyzjHexagonPillarParameterizeShape.h"
#include "BusiModel/FurtherShapes/unCaDyzjHexagonThreePegStageParameterizeShape.h"
#include "BusiModel/FurtherShapes/unCaHelixStairwayParameterizeShape.h"
#include "BusiModel/FurtherShapes/unCaLbFormParameterizeShape.h"
#include "BusiModel/FurtherShapes/unCaLdFormParameterizeShape.h"
#include "BusiModel/FurtherShapes/unCaRectCouplingBeamParameterizeShape.h"
#include "BusiModel/FurtherShapes/unCaRectHiddenBeamParameterizeShape.h"
#include "BusiModel/FurtherShapes/unCaRectangleAwningParameterizeShape.h"
#include "BusiModel/FurtherShapes/unCaRectangleWallCapParameterizeShape.h"

#include <vector>

namespace kvld {

namespace {

const std::vector<const TClassInfo*>& Classes()
{
    static const std::vector<const TClassInfo*> classes = {
        // Polygon and round pile caps.
        &TCaTrianglePegStageParameterizeShape::StaticClassInfo(),
        &TCaRoundPegStageParameterizeShape::StaticClassInfo(),
        &TCaDyPentagonPegStageParameterizeShape::StaticClassInfo(),
        &TCaDyHexagonPegStageParameterizeShape::StaticClassInfo(),
        // Regular and isosceles polygon pillars
        &TCaPentagonPillarParameterizeShape::StaticClassInfo(),
        &TCaHexagonPillarParameterizeShape::StaticClassInfo(),
        &TCaOctagonPillarParameterizeShape::StaticClassInfo(),
        &TCaDyPentagonPillarParameterizeShape::StaticClassInfo(),
        &TCaDyHexagonPillarParameterizeShape::StaticClassInfo(),
        // Equipment foundation
        &TCaEquipmentBaseScdpShape::StaticClassInfo(),
        // Regular polygon pile caps and further shapes
        &TCaPentagonPegStageParameterizeShape::StaticClassInfo(),
        &TCaHexagonPegStageParameterizeShape::StaticClassInfo(),
        &TCaOctagonPegStageParameterizeShape::StaticClassInfo(),
        &TCaWaterPitAParameterizeShape::StaticClassInfo(),
        &TCaBaseWellPitParameterizeShape::StaticClassInfo(),
        &TCaRectQuanGirderParameterizeShape::StaticClassInfo(),
        &TCaDyzjHexagonPillarParameterizeShape::StaticClassInfo(),
        &TCaDyzjHexagonPegStageParameterizeShape::StaticClassInfo(),
        &TCaDyzjHexagonThreePegStageParameterizeShape::StaticClassInfo(),
        &TCaHelixStairwayParameterizeShape::StaticClassInfo(),
        &TCaRectangleAwningParameterizeShape::StaticClassInfo(),
        &TCaRectangleWallCapParameterizeShape::StaticClassInfo(),
        &TCaRectHiddenBeamParameterizeShape::StaticClassInfo(),
        &TCaRectCouplingBeamParameterizeShape::StaticClassInfo(),
        &TCaLbFormParameterizeShape::StaticClassInfo(),
        &TCaLdFormParameterizeShape::StaticClassInfo(),
    };
    return classes;
}

} // namespace

std::span<const TClassInfo* const> FurtherShapeClasses() { return Classes(); }

void RegisterFurtherShapeClasses() { RegisterShapeClassList(Classes()); }

void UnregisterFurtherShapeClasses() { UnregisterShapeClassList(Classes()); }

} // namespace kvld
