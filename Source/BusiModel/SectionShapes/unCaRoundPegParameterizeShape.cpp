#include "BusiModel/SectionShapes/unCaRoundPegParameterizeShape.h"

#include "BusiModel/ParamShapes/unCaParamDrawingList.h"
#include "BusiModel/ParamShapes/unCaParameterizeCategory.h"
#include "BusiModel/SectionShapes/kvldShapeTexts.h"
#include "BusiModel/SectionShapes/kvldSketchBuilder.h"

KVLD_DEFINE_CLASS(TCaRoundPegParameterizeShape, TCaRoundParameterizeShape,
                  kvld::NewParameterizeShape<TCaRoundPegParameterizeShape>, {})

bool TCaRoundPegParameterizeShape::DrawExample(kvld::TBitmap32& Picture)
{
    return GetDrawingList()->DrawAll(Picture, kvld::TViewTransform{});
}

bool TCaRoundPegParameterizeShape::InitParams()
{
    using kvld::ParamRef;
    AddInput("D", "mm", "400");
    AddInput("H", "mm", "800");
    const std::string section = "[PI]*_Sqr(" + ParamRef("D") + "/2)";
    AddResult("体积", "mm3", section + "*" + ParamRef("H"));
    AddResult("断面面积", "mm2", section);
    AddResult("断面周长", "mm", "[PI]*" + ParamRef("D"));
    AddResult("高", "mm", ParamRef("H"));
    return true;
}

bool TCaRoundPegParameterizeShape::InitDrawing()
{
    kvld::AddSketchElement(*GetDrawingList(), "TCaParamDrawingNote", {{25, 26}, {105, 38}}, "H为桩高度");
    return TCaRoundParameterizeShape::InitDrawing();
}

void TCaRoundPegParameterizeShape::InitCategories() { GetCategoryList()->FindOrAddCategory("桩与地基工程"); }

std::string TCaRoundPegParameterizeShape::GetStorageFileName() const
{
    return "圆形桩" + std::string(kvld::kShapeFileExt);
}
