#include "BusiModel/FurtherShapes/kvldPolygonPileCaps.h"

#include "BusiModel/SectionShapes/kvldConcreteFooting.h"
#include "BusiModel/SectionShapes/kvldSketchBuilder.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"

namespace kvld {

void AddPolygonCapSteelParams(TCaListParameterizeShape& Shape)
{
    for (const char* code : {"横向受力筋", "纵向受力筋", "侧面受力筋"})
        Shape.GetSteelParamList()->AddParam(code, code, "", "钢筋属性", ptText, etEditBox, "");
}

void AddPolygonCapCategories(TCaListParameterizeShape& Shape) { AddFootingCategories(Shape, {"桩承台", "设备基础"}); }

void AddCornerHeightNote(TCaParamDrawingList& List, std::string_view Text)
{
    AddSketchElement(List, "TCaParamDrawingNote", {{6, 6}, {86, 18}}, Text);
}

} // namespace kvld
