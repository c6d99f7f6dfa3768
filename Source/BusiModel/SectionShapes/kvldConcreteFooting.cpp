#include "BusiModel/SectionShapes/kvldConcreteFooting.h"

#include "BusiModel/ParamShapes/unCaParameterizeCategory.h"
#include "BusiModel/Params/unCaParameterizePoint.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/Steel/unCaCompDigShapeParamList.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"

namespace kvld {

void DeclareConcreteFooting(TCaListParameterizeShape& Shape, std::span<const TShapeNumberDef> Params,
                            std::span<const TShapeNumberDef> Results, std::span<const TShapePointDef> Outline)
{
    AddNumberParams(*Shape.GetShapeParamList(), Params);
    Shape.GetDigShapeParamList()->AddParam("垫层外扩值", "垫层外扩值", "100", "", ptNumber, etCanEditItem, "mm");
    AddNumberParams(*Shape.GetShapeResultList(), Results);
    AppendOutline(*Shape.GetOutlinePointList(), Outline);
}

void AddFootingSteelParams(TCaListParameterizeShape& Shape)
{
    AddFootingSteelRows(Shape, {"受力筋", "分布筋"});
}

void AddFootingCategories(TCaListParameterizeShape& Shape, std::initializer_list<std::string_view> SubClasses)
{
    TCaParameterizeCategory* category = Shape.GetCategoryList()->FindOrAddCategory("基础工程");
    for (std::string_view subClass : SubClasses)
        category->FindOrAddSubClass(subClass);
}

void SketchConcreteFooting(TCaParamDrawingList& List, const TFootingSketch& Sketch, std::string_view Name)
{
    AddSketchElement(List, "TCaParamDrawingArea", Sketch.Area);
    if (Sketch.PointAfterArea)
        AddSketchElement(List, "TCaParamDrawingPoint", {{141, 132}});
    AddDimensionLines(List, Sketch.Dimensions);
    AddDimensionArrows(List, Sketch.Dimensions);
    if (!Sketch.PointAfterArea)
        AddSketchElement(List, "TCaParamDrawingPoint", {{141, 132}});
    AddDimensionNotes(List, Sketch.Dimensions);
    AddSketchElement(List, "TCaParamDrawingNote", {Sketch.TitleFrom, Sketch.TitleTo}, Name);
}

// ---- Independent footings ----

void AddFootingSteelRows(TCaListParameterizeShape& Shape, std::initializer_list<std::string_view> Codes)
{
    for (std::string_view code : Codes)
        Shape.GetSteelParamList()->AddParam(code, code, "", "钢筋属性", ptText, etEditBox, "");
}

std::vector<TShapePointDef> HalfFactorRectangle(std::string_view L, std::string_view W)
{
    const std::string halfL = "0.5*" + ParamRef(L);
    const std::string halfW = "0.5*" + ParamRef(W);
    const std::string x = BasePointXRef();
    const std::string y = BasePointYRef();
    return {{x + "-" + halfL, y + "-" + halfW},
            {x + "-" + halfL, y + "+" + halfW},
            {x + "+" + halfL, y + "+" + halfW},
            {x + "+" + halfL, y + "-" + halfW}};
}

} // namespace kvld
