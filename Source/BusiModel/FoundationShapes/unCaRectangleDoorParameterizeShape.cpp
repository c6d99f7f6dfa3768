#include "BusiModel/FoundationShapes/unCaRectangleDoorParameterizeShape.h"

#include "BusiModel/ParamShapes/unCaParamDrawingList.h"
#include "BusiModel/ParamShapes/unCaSketchConsts.h"
#include "BusiModel/ParamShapes/unCaParameterizeCategory.h"
#include "BusiModel/SectionShapes/kvldSketchBuilder.h"

#include <cmath>

KVLD_DEFINE_CLASS(TCaRectangleDoorParameterizeShape, TCaListParameterizeShape,
                  kvld::NewParameterizeShape<TCaRectangleDoorParameterizeShape>, {})

TCaRectangleDoorParameterizeShape::TCaRectangleDoorParameterizeShape() { FName = "矩形"; }

bool TCaRectangleDoorParameterizeShape::DrawExample(kvld::TBitmap32& Picture)
{
    return GetDrawingList()->DrawAll(Picture, kvld::TViewTransform{});
}

bool TCaRectangleDoorParameterizeShape::InitParams()
{
    using kvld::ParamRef;
    AddInput("b", "mm", "900");
    AddInput("h", "mm", "2100");
    AddResult("断面面积", "mm2", ParamRef("b") + "*" + ParamRef("h"));
    AddResult("断面周长", "mm", "(" + ParamRef("b") + "+" + ParamRef("h") + ")*2");
    AddResult("宽", "mm", ParamRef("b"));
    AddResult("高", "mm", ParamRef("h"));
    BuildCentredRectangle("b", "h");
    return true;
}

bool TCaRectangleDoorParameterizeShape::InitDrawing()
{
    using namespace kvld;
    // A door of golden proportions, 180 high, in the middle of the picture.
    const double half = 180 * (std::sqrt(5.0) - 1) / 2 / 2;
    const double left = kSketchSize / 2.0 - half;
    const double right = kSketchSize / 2.0 + half;
    constexpr double top = 40, bottom = 220;
    TCaParamDrawingList& list = *GetDrawingList();
    AddSketchElement(list, "TCaParamDrawingArea", {{left, top}, {right, top}, {right, bottom}, {left, bottom}});
    const TSketchDimension dims[] = {{"b", TDimSide::Below, left, right, bottom}, {"h", TDimSide::Left, top, bottom, left}};
    for (const TSketchDimension& dim : dims)
        AddDimensionLines(list, dim);
    for (const TSketchDimension& dim : dims)
        AddDimensionArrows(list, dim);
    for (const TSketchDimension& dim : dims)
        AddDimensionNote(list, dim);
    AddSketchTitle(list, kSketchSize / 2.0, 246, GetName());
    return true;
}

void TCaRectangleDoorParameterizeShape::InitCategories()
{
    GetCategoryList()->FindOrAddCategory("门窗洞口")->FindOrAddSubClass("门");
}

std::string TCaRectangleDoorParameterizeShape::GetSizeText() const { return RectangleSizeText("b", "h"); }

std::string TCaRectangleDoorParameterizeShape::GetSectionKeyText() const { return RectangleSectionKeyText("b", "h"); }

std::string TCaRectangleDoorParameterizeShape::GetStorageFileName() const
{
    return "门矩形" + std::string(kvld::kShapeFileExt);
}
