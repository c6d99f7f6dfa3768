#include "BusiModel/SectionShapes/unCaRectanglePegParameterizeShape.h"

#include "BusiModel/ParamShapes/unCaParamDrawingList.h"
#include "BusiModel/ParamShapes/unCaParameterizeCategory.h"
#include "BusiModel/SectionShapes/kvldShapeTexts.h"
#include "BusiModel/SectionShapes/kvldSketchBuilder.h"

KVLD_DEFINE_CLASS(TCaRectanglePegParameterizeShape, TCaListParameterizeShape,
                  kvld::NewParameterizeShape<TCaRectanglePegParameterizeShape>, {})

TCaRectanglePegParameterizeShape::TCaRectanglePegParameterizeShape() { FName = "矩形"; }

bool TCaRectanglePegParameterizeShape::DrawExample(kvld::TBitmap32& Picture)
{
    return GetDrawingList()->DrawAll(Picture, kvld::TViewTransform{});
}

bool TCaRectanglePegParameterizeShape::InitParams()
{
    using kvld::ParamRef;
    AddInput("a", "mm", "400");
    AddInput("b", "mm", "400");
    AddInput("h", "mm", "800");
    AddResult("体积", "mm3", ParamRef("a") + "*" + ParamRef("b") + "*" + ParamRef("h"));
    AddResult("断面面积", "mm2", ParamRef("a") + "*" + ParamRef("b"));
    AddResult("断面周长", "mm", "(" + ParamRef("a") + "+" + ParamRef("b") + ")*2");
    AddResult("高", "mm", ParamRef("h"));
    BuildCentredRectangle("a", "b");
    return true;
}

bool TCaRectanglePegParameterizeShape::InitDrawing()
{
    using namespace kvld;
    static constexpr TFixedDimension kDimensions[] = {
        {"a",
         {61, 194},
         {61, 210},
         {221, 194},
         {221, 210},
         {131, 202},
         {63, 202},
         {151, 202},
         {219, 202},
         {135, 194},
         {147, 210}},
        {"b",
         {223, 72},
         {239, 72},
         {223, 192},
         {239, 192},
         {231, 122},
         {231, 74},
         {231, 142},
         {231, 190},
         {223, 124},
         {239, 140}},
    };
    TCaParamDrawingList& list = *GetDrawingList();
    AddSketchElement(list, "TCaParamDrawingArea", {{61, 72}, {221, 72}, {221, 192}, {61, 192}});
    AddDimensionLines(list, kDimensions);
    AddDimensionArrows(list, kDimensions);
    AddSketchElement(list, "TCaParamDrawingDashLine", {{61, 132}, {221, 132}});
    AddSketchElement(list, "TCaParamDrawingDashLine", {{141, 72}, {141, 192}});
    AddSketchElement(list, "TCaParamDrawingPoint", {{141, 132}});
    AddDimensionNotes(list, kDimensions);
    AddSketchElement(list, "TCaParamDrawingNote", {{103, 216}, {183, 228}}, GetName());
    AddSketchElement(list, "TCaParamDrawingNote", {{45, 54}, {125, 66}}, "h为桩高度");
    return true;
}

void TCaRectanglePegParameterizeShape::InitCategories() { GetCategoryList()->FindOrAddCategory("桩与地基工程"); }

std::string TCaRectanglePegParameterizeShape::GetStorageFileName() const
{
    return "矩形桩" + std::string(kvld::kShapeFileExt);
}

std::string TCaRectanglePegParameterizeShape::GetSizeText() const { return RectangleSizeText("a", "b"); }

std::string TCaRectanglePegParameterizeShape::GetSectionKeyText() const { return RectangleSectionKeyText("a", "b"); }

void TCaRectanglePegParameterizeShape::ApplyOffset(double DX, double DY)
{
    if (AccumulateOffset(DX, DY))
        BuildCentredRectangle("a", "b", kvld::OffsetTail(FOffsetX), kvld::OffsetTail(FOffsetY));
    TCaListParameterizeShape::ApplyOffset(DX, DY);
}
