#include "BusiModel/FurtherShapes/kvldFurtherShapeClasses.h"

#include "BusiModel/SectionShapes/kvldSectionShapeClasses.h"
// Equipment foundation
#include "BusiModel/FurtherShapes/unCaEquipmentBaseScdpShape.h"

#include <vector>

namespace kvld {

namespace {

const std::vector<const TClassInfo*>& Classes()
{
    static const std::vector<const TClassInfo*> classes = {
        // Equipment foundation
        &TCaEquipmentBaseScdpShape::StaticClassInfo(),
    };
    return classes;
}

} // namespace

std::span<const TClassInfo* const> FurtherShapeClasses() { return Classes(); }

void RegisterFurtherShapeClasses() { RegisterShapeClassList(Classes()); }

void UnregisterFurtherShapeClasses() { UnregisterShapeClassList(Classes()); }

} // namespace kvld
