#include "BusiModel/FoundationShapes/kvldFoundationShapeClasses.h"

#include "BusiModel/SectionShapes/kvldSectionShapeClasses.h"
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

const std::vector<const TClassInfo*>& Classes()
{
    static const std::vector<const TClassInfo*> classes = {
        // Independent footings, trench and door openings
        &TCaFourPyramidParameterizeShape::StaticClassInfo(),
        &TCaIndependenceBaseThreeShape::StaticClassInfo(),
        &TCaIndependenceBaseScdpShape::StaticClassInfo(),
        &TCaTrenchAParameterizerShape::StaticClassInfo(),
        &TCaRectangleDoorParameterizeShape::StaticClassInfo(),
        &TCaWLWinDoorParameterizeShape::StaticClassInfo(),
        &TCaWRWinDoorParameterizeShape::StaticClassInfo(),
    };
    return classes;
}

} // namespace

std::span<const TClassInfo* const> FoundationShapeClasses() { return Classes(); }

void RegisterFoundationShapeClasses() { RegisterShapeClassList(Classes()); }

void UnregisterFoundationShapeClasses() { UnregisterShapeClassList(Classes()); }

} // namespace kvld
