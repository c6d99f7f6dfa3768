/*
 * Supplies the offset suffix for coordinate expressions and files pillar sections under their
 * column and wall categories.
 */
#include "BusiModel/SectionShapes/kvldShapeTexts.h"

#include "BusiModel/ParamShapes/unCaParameterizeCategory.h"
#include "Platform/Core/kvldNumText.h"

namespace kvld {

// The brackets keep a negative offset one term: -5 gives "-(-5)", not "--5".
std::string OffsetTail(double Offset) { return "-(" + FloatToStr(Offset) + ")"; }

void AddPillarCategories(TCaParameterizeCategoryList& List)
{
    List.FindOrAddCategory("柱");
    TCaParameterizeCategory* wall = List.FindOrAddCategory("墙");
    wall->FindOrAddSubClass("端柱");
    wall->FindOrAddSubClass("暗柱");
}

} // namespace kvld
