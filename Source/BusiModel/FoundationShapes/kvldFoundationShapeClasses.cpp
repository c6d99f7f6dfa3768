#include "BusiModel/FoundationShapes/kvldFoundationShapeClasses.h"

#include "BusiModel/FoundationShapes/unCaRectangleGirderParameterizeShape.h"
#include "BusiModel/SectionShapes/kvldSectionShapeClasses.h"

#include <vector>

namespace kvld {

namespace {

const std::vector<const TClassInfo*>& Classes()
{
    static const std::vector<const TClassInfo*> classes = {
        // girder sections
        &TCaRectangleGirderParameterizeShape::StaticClassInfo(),
    };
    return classes;
}

} // namespace

std::span<const TClassInfo* const> FoundationShapeClasses() { return Classes(); }

void RegisterFoundationShapeClasses() { RegisterShapeClassList(Classes()); }

void UnregisterFoundationShapeClasses() { UnregisterShapeClassList(Classes()); }

} // namespace kvld
