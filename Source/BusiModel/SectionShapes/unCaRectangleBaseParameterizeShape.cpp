#include "BusiModel/SectionShapes/unCaRectangleBaseParameterizeShape.h"

#include "BusiModel/ParamShapes/unCaParameterizeCategory.h"

KVLD_DEFINE_CLASS(TCaRectangleBaseParameterizeShape, TCaListParameterizeShape,
                  kvld::NewParameterizeShape<TCaRectangleBaseParameterizeShape>, {})

TCaRectangleBaseParameterizeShape::TCaRectangleBaseParameterizeShape() { FName = "矩形"; }

bool TCaRectangleBaseParameterizeShape::InitParams()
{
    using kvld::ParamRef;
    AddInput("a", "mm", "400");
    AddInput("b", "mm", "400");
    AddDigShapeParam("垫层外扩值", "mm", "100");
    AddResult("断面面积", "mm2", ParamRef("a") + "*" + ParamRef("b"));
    AddResult("断面周长", "mm", "(" + ParamRef("a") + "+" + ParamRef("b") + ")*2");
    AddResult("侧边", "mm", ParamRef("b"));
    AddResult("宽", "mm", ParamRef("a"));
    AddResult("高", "mm", ParamRef("b"));
    BuildCentredRectangle("a", "b");
    return true;
}

bool TCaRectangleBaseParameterizeShape::InitSteelParams()
{
    AddSteelParam("受力筋", 0);
    AddSteelParam("分布筋", 0);
    return true;
}

bool TCaRectangleBaseParameterizeShape::InitDrawing()
{
    SketchRectangle("a", "b");
    return true;
}

void TCaRectangleBaseParameterizeShape::InitCategories()
{
    TCaParameterizeCategory* base = GetCategoryList()->FindOrAddCategory("基础工程");
    base->FindOrAddSubClass("砖石条基");
    base->FindOrAddSubClass("砼条基");
}

std::string TCaRectangleBaseParameterizeShape::GetStorageFileName() const
{
    return "矩形条基" + std::string(kvld::kShapeFileExt);
}

std::string TCaRectangleBaseParameterizeShape::GetSizeText() const
{
    return RectangleSizeText("a", "b");
}

std::string TCaRectangleBaseParameterizeShape::GetSectionKeyText() const
{
    return RectangleSectionKeyText("a", "b");
}
