/*
 * Holds one ordered list of class descriptions and offers it to callers, to registration and to
 * removal. The three public functions read the same list through Classes, so what is registered,
 * removed and reported cannot drift apart. The list holds only pointers to descriptions; no shape
 * is created here. A new shape needs its header included above and one entry in the list, and
 * nothing else in this code changes.
 */
#include "BusiModel/FurtherShapes/kvldFurtherShapeClasses.h"

#include "BusiModel/FurtherShapes/unCaAllTangBaseParameterizeShape.h"
#include "BusiModel/FurtherShapes/unCaBalustradeParameterizeShape.h"
#include "BusiModel/FurtherShapes/unCaBaseWellPitParameterizeShape.h"
#include "BusiModel/FurtherShapes/unCaBoardParameterizeShape.h"
#include "BusiModel/FurtherShapes/unCaBrickWallCompParameterizeShape.h"
#include "BusiModel/FurtherShapes/unCaDigChannelEarthworkParameterizeShape.h"
#include "BusiModel/FurtherShapes/unCaDyHexagonPegStageParameterizeShape.h"
#include "BusiModel/FurtherShapes/unCaDyHexagonPillarParameterizeShape.h"
#include "BusiModel/FurtherShapes/unCaDyPentagonPegStageParameterizeShape.h"
#include "BusiModel/FurtherShapes/unCaDyPentagonPillarParameterizeShape.h"
#include "BusiModel/FurtherShapes/unCaDyzjHexagonPegStageParameterizeShape.h"
#include "BusiModel/FurtherShapes/unCaDyzjHexagonPillarParameterizeShape.h"
#include "BusiModel/FurtherShapes/unCaDyzjHexagonThreePegStageParameterizeShape.h"
#include "BusiModel/FurtherShapes/unCaEquipmentBaseScdpShape.h"
#include "BusiModel/FurtherShapes/unCaHelixStairwayParameterizeShape.h"
#include "BusiModel/FurtherShapes/unCaHexagonPegStageParameterizeShape.h"
#include "BusiModel/FurtherShapes/unCaHexagonPillarParameterizeShape.h"
#include "BusiModel/FurtherShapes/unCaLbFormParameterizeShape.h"
#include "BusiModel/FurtherShapes/unCaLdFormParameterizeShape.h"
#include "BusiModel/FurtherShapes/unCaObstructParameterizeShape.h"
#include "BusiModel/FurtherShapes/unCaOctagonPegStageParameterizeShape.h"
#include "BusiModel/FurtherShapes/unCaOctagonPillarParameterizeShape.h"
#include "BusiModel/FurtherShapes/unCaPentagonPegStageParameterizeShape.h"
#include "BusiModel/FurtherShapes/unCaPentagonPillarParameterizeShape.h"
#include "BusiModel/FurtherShapes/unCaPostCastStripParameterizeShape.h"
#include "BusiModel/FurtherShapes/unCaProserwaterParameterizeShape.h"
#include "BusiModel/FurtherShapes/unCaRaftBoardParameterizeShape.h"
#include "BusiModel/FurtherShapes/unCaRectCouplingBeamParameterizeShape.h"
#include "BusiModel/FurtherShapes/unCaRectHiddenBeamParameterizeShape.h"
#include "BusiModel/FurtherShapes/unCaRectQuanGirderParameterizeShape.h"
#include "BusiModel/FurtherShapes/unCaRectangleAwningParameterizeShape.h"
#include "BusiModel/FurtherShapes/unCaRectangleWallCapParameterizeShape.h"
#include "BusiModel/FurtherShapes/unCaRoundPegStageParameterizeShape.h"
#include "BusiModel/FurtherShapes/unCaTrianglePegStageParameterizeShape.h"
#include "BusiModel/FurtherShapes/unCaWaterPitAParameterizeShape.h"

#include "BusiModel/SectionShapes/kvldSectionShapeClasses.h"

#include <vector>

namespace kvld {

namespace {

// The list is a local static, built on the first call and then kept until the program ends.
// Building it this late means that StaticClassInfo is not called from here while the program's
// global objects are still being set up. The language runs the initialisation once even if several
// threads arrive together, and later calls return the same vector.
const std::vector<const TClassInfo*>& Classes()
{
    // The order is part of the behaviour: of two classes registered under one name the earlier
    // entry wins, so moving an entry can change which class serves a name. The comments inside
    // mark groups for the reader only; the code treats the list as one run. Each entry is the
    // address of a class's static description, so the list owns nothing and has nothing to free.
    static const std::vector<const TClassInfo*> classes = {
        // Polygon, round and equipment shapes, pits, the ring girder and the
        // isosceles right-angled hexagons.
        &TCaEquipmentBaseScdpShape::StaticClassInfo(),
        &TCaRoundPegStageParameterizeShape::StaticClassInfo(),
        &TCaOctagonPegStageParameterizeShape::StaticClassInfo(),
        &TCaOctagonPillarParameterizeShape::StaticClassInfo(),
        &TCaPentagonPegStageParameterizeShape::StaticClassInfo(),
        &TCaPentagonPillarParameterizeShape::StaticClassInfo(),
        &TCaTrianglePegStageParameterizeShape::StaticClassInfo(),
        &TCaHexagonPegStageParameterizeShape::StaticClassInfo(),
        &TCaHexagonPillarParameterizeShape::StaticClassInfo(),
        &TCaDyPentagonPillarParameterizeShape::StaticClassInfo(),
        &TCaDyHexagonPegStageParameterizeShape::StaticClassInfo(),
        &TCaDyHexagonPillarParameterizeShape::StaticClassInfo(),
        &TCaDyPentagonPegStageParameterizeShape::StaticClassInfo(),
        &TCaWaterPitAParameterizeShape::StaticClassInfo(),
        &TCaBaseWellPitParameterizeShape::StaticClassInfo(),
        &TCaRectQuanGirderParameterizeShape::StaticClassInfo(),
        &TCaDyzjHexagonPillarParameterizeShape::StaticClassInfo(),
        &TCaDyzjHexagonPegStageParameterizeShape::StaticClassInfo(),
        &TCaDyzjHexagonThreePegStageParameterizeShape::StaticClassInfo(),
        // Wall cap, stairway, awning, hidden and coupling beams, L sections.
        &TCaRectangleWallCapParameterizeShape::StaticClassInfo(),
        &TCaHelixStairwayParameterizeShape::StaticClassInfo(),
        &TCaRectangleAwningParameterizeShape::StaticClassInfo(),
        &TCaRectHiddenBeamParameterizeShape::StaticClassInfo(),
        &TCaRectCouplingBeamParameterizeShape::StaticClassInfo(),
        &TCaLbFormParameterizeShape::StaticClassInfo(),
        &TCaLdFormParameterizeShape::StaticClassInfo(),
        // The plan-parameter shapes.
        &TCaObstructParameterizeShape::StaticClassInfo(),
        &TCaBalustradeParameterizeShape::StaticClassInfo(),
        &TCaPostCastStripParameterizeShape::StaticClassInfo(),
        &TCaDigChannelEarthworkParameterizeShape::StaticClassInfo(),
        &TCaAllTangBaseParameterizeShape::StaticClassInfo(),
        &TCaRaftBoardParameterizeShape::StaticClassInfo(),
        &TCaBrickWallCompParameterizeShape::StaticClassInfo(),
        &TCaProserwaterParameterizeShape::StaticClassInfo(),
        &TCaBoardParameterizeShape::StaticClassInfo(),
    };
    return classes;
}

} // namespace

// The span points into the static vector, which is not changed after it is built, so a caller may
// keep it without copying. The pointers are const, so entries cannot be replaced through it.
std::span<const TClassInfo* const> FurtherShapeClasses() { return Classes(); }

void RegisterFurtherShapeClasses() { RegisterShapeClassList(Classes()); }

// Passes the very list that registration used, so the two calls match entry for entry, whatever is
// added to the list later.
void UnregisterFurtherShapeClasses() { UnregisterShapeClassList(Classes()); }

} // namespace kvld
