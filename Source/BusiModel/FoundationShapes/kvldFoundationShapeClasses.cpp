/*
 * Keeps one ordered list of the class records of the foundation shapes and hands it to the shared
 * shape registration. Listing, registering and unregistering all read the same list, so they
 * cannot disagree about its members. A new shape class needs its header included above and its
 * record entered in the list; nothing else here changes.
 */
#include "BusiModel/FoundationShapes/kvldFoundationShapeClasses.h"

#include "BusiModel/FoundationShapes/unCaRectangleGirderParameterizeShape.h"
#include "BusiModel/SectionShapes/kvldSectionShapeClasses.h"
// Rectangular pile caps and the cap without piles.
#include "BusiModel/FoundationShapes/unCaRectFivePegStageAParameterizeShape.h"
#include "BusiModel/FoundationShapes/unCaRectFivePegStageParameterizeShape.h"
#include "BusiModel/FoundationShapes/unCaRectFourPegStageParameterizeShape.h"
#include "BusiModel/FoundationShapes/unCaRectOnePegStageParameterizeShape.h"
#include "BusiModel/FoundationShapes/unCaRectPegStageParameterizeShape.h"
#include "BusiModel/FoundationShapes/unCaRectSixPegStageParameterizeShape.h"
#include "BusiModel/FoundationShapes/unCaRectTwoPegStageParameterizeShape.h"
// Independent footings, trench and door openings
#include "BusiModel/FoundationShapes/unCaFourPyramidParameterizeShape.h"
#include "BusiModel/FoundationShapes/unCaIndependenceBaseScdpShape.h"
#include "BusiModel/FoundationShapes/unCaIndependenceBaseThreeShape.h"
#include "BusiModel/FoundationShapes/unCaRectangleDoorParameterizeShape.h"
#include "BusiModel/FoundationShapes/unCaTrenchAParameterizerShape.h"
#include "BusiModel/FoundationShapes/unCaWLWinDoorParameterizeShape.h"
#include "BusiModel/FoundationShapes/unCaWRWinDoorParameterizeShape.h"

#include <vector>

namespace kvld {

namespace {

// Returns a reference to the one list, not a copy, which lets the span handed out below refer to
// it after the call.
const std::vector<const TClassInfo*>& Classes()
{
    // Built on the first call rather than at program start, so the class records are not asked for
    // during the initialisation of other files' globals. The order of the entries matters where
    // two classes share a name, since the earlier one is then served.
    static const std::vector<const TClassInfo*> classes = {
        // Rectangular pile caps and the cap without piles.
        &TCaRectOnePegStageParameterizeShape::StaticClassInfo(),
        &TCaRectTwoPegStageParameterizeShape::StaticClassInfo(),
        &TCaRectFourPegStageParameterizeShape::StaticClassInfo(),
        &TCaRectFivePegStageParameterizeShape::StaticClassInfo(),
        &TCaRectFivePegStageAParameterizeShape::StaticClassInfo(),
        &TCaRectSixPegStageParameterizeShape::StaticClassInfo(),
        &TCaRectPegStageParameterizeShape::StaticClassInfo(),
        // Independent footings, trench and door openings
        &TCaFourPyramidParameterizeShape::StaticClassInfo(),
        &TCaIndependenceBaseThreeShape::StaticClassInfo(),
        &TCaIndependenceBaseScdpShape::StaticClassInfo(),
        &TCaTrenchAParameterizerShape::StaticClassInfo(),
        &TCaRectangleDoorParameterizeShape::StaticClassInfo(),
        &TCaWLWinDoorParameterizeShape::StaticClassInfo(),
        &TCaWRWinDoorParameterizeShape::StaticClassInfo(),
        // girder sections
        &TCaRectangleGirderParameterizeShape::StaticClassInfo(),
    };
    return classes;
}

} // namespace

// The span owns nothing; it views the static list, which lives until the program ends, and its
// elements cannot be reassigned through it.
std::span<const TClassInfo* const> FoundationShapeClasses() { return Classes(); }

void RegisterFoundationShapeClasses() { RegisterShapeClassList(Classes()); }

// Takes the very list that was registered, so an entry added above is covered here as well.
void UnregisterFoundationShapeClasses() { UnregisterShapeClassList(Classes()); }

} // namespace kvld
