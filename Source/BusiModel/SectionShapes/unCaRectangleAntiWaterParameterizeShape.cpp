/*
 * Describes a plain rectangle by the sizes b and h and leaves the parameters, sketch and texts to
 * helpers inherited from the girder shape. The two codes passed to those helpers must agree in
 * every method. The second class adds nothing but its own class name.
 */
#include "BusiModel/SectionShapes/unCaRectangleAntiWaterParameterizeShape.h"

#include "BusiModel/ParamShapes/unCaParameterizeCategory.h"

KVLD_DEFINE_CLASS(TCaRectangleAntiWaterParameterizeShape, TCaGirderParameterizeShape,
                  kvld::NewParameterizeShape<TCaRectangleAntiWaterParameterizeShape>, {})
KVLD_DEFINE_CLASS(TCaRectangleBaseGirderParameterizeShape, TCaRectangleAntiWaterParameterizeShape,
                  kvld::NewParameterizeShape<TCaRectangleBaseGirderParameterizeShape>, {})

TCaRectangleAntiWaterParameterizeShape::TCaRectangleAntiWaterParameterizeShape() { FName = "矩形"; }

bool TCaRectangleAntiWaterParameterizeShape::InitParams()
{
    DeclareRectangle("b", "h", "240");
    return true;
}

bool TCaRectangleAntiWaterParameterizeShape::InitDrawing()
{
    SketchRectangle("b", "h");
    return true;
}

// Both steps look for an existing entry before adding one, so a repeated call makes no duplicates.
void TCaRectangleAntiWaterParameterizeShape::InitCategories()
{
    GetCategoryList()->FindOrAddCategory("零星构件")->FindOrAddSubClass("止水素砼带");
}

// The girder class inherits this name as well, so both classes answer the same file.
std::string TCaRectangleAntiWaterParameterizeShape::GetStorageFileName() const
{
    return "矩形止水素砼带" + std::string(kvld::kShapeFileExt);
}

std::string TCaRectangleAntiWaterParameterizeShape::GetSizeText() const
{
    return RectangleSizeText("b", "h");
}

std::string TCaRectangleAntiWaterParameterizeShape::GetSectionKeyText() const
{
    return RectangleSectionKeyText("b", "h");
}
