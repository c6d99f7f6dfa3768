#include "BusiModel/FurtherShapes/unCaRectangleAwningParameterizeShape.h"

#include "BusiModel/ParamShapes/unCaParamDrawingList.h"
#include "BusiModel/ParamShapes/unCaParameterizeCategory.h"
#include "BusiModel/SectionShapes/kvldSectionTables.h"
#include "BusiModel/SectionShapes/kvldShapeTexts.h"
#include "BusiModel/SectionShapes/kvldSketchBuilder.h"

#include <vector>

KVLD_DEFINE_CLASS(TCaRectangleAwningParameterizeShape, TCaListParameterizeShape,
                  kvld::NewParameterizeShape<TCaRectangleAwningParameterizeShape>, {})

using kvld::Refs;

namespace {

std::vector<kvld::TShapePointDef> Corners()
{
    return {{Refs("[JD!X]-[pm!a]/2"), Refs("[JD!Y]-[pm!b]/2")},
            {Refs("[JD!X]-[pm!a]/2"), Refs("[JD!Y]+[pm!b]/2")},
            {Refs("[JD!X]+[pm!a]/2"), Refs("[JD!Y]+[pm!b]/2")},
            {Refs("[JD!X]+[pm!a]/2"), Refs("[JD!Y]-[pm!b]/2")}};
}

} // namespace

TCaRectangleAwningParameterizeShape::TCaRectangleAwningParameterizeShape() { FName = "矩形"; }

bool TCaRectangleAwningParameterizeShape::DrawExample(kvld::TBitmap32& Picture)
{
    return GetDrawingList()->DrawAll(Picture, kvld::TViewTransform{});
}

bool TCaRectangleAwningParameterizeShape::InitParams()
{
    AddInput("a", "mm", "900");
    AddInput("b", "mm", "2100");
    AddResult("断面面积", "mm2", Refs("[pm!a]*[pm!b]"));
    AddResult("断面周长", "mm", Refs("([pm!a]+[pm!b])*2"));
    AddResult("长", "mm", Refs("[pm!a]"));
    AddResult("宽", "mm", Refs("[pm!b]"));
    kvld::AppendOutline(*GetOutlinePointList(), Corners());
    return true;
}

bool TCaRectangleAwningParameterizeShape::InitDrawing()
{
    using kvld::AddSketchElement;
    TCaParamDrawingList& list = *GetDrawingList();
    // a 120 wide, b 180 high.
    AddSketchElement(list, "TCaParamDrawingArea", {{81, 42}, {201, 42}, {201, 222}, {81, 222}});
    AddSketchElement(list, "TCaParamDrawingDashLine", {{81, 132}, {201, 132}});
    AddSketchElement(list, "TCaParamDrawingDashLine", {{141, 42}, {141, 222}});
    AddSketchElement(list, "TCaParamDrawingPoint", {{141, 132}});
    AddSketchElement(list, "TCaParamDrawingLine", {{81, 224}, {81, 240}});
    AddSketchElement(list, "TCaParamDrawingLine", {{201, 224}, {201, 240}});
    AddSketchElement(list, "TCaParamDrawingLine", {{203, 42}, {219, 42}});
    AddSketchElement(list, "TCaParamDrawingLine", {{203, 222}, {219, 222}});
    AddSketchElement(list, "TCaParamDrawingArrow", {{131, 232}, {83, 232}});
    AddSketchElement(list, "TCaParamDrawingArrow", {{151, 232}, {199, 232}});
    AddSketchElement(list, "TCaParamDrawingArrow", {{211, 122}, {211, 44}});
    AddSketchElement(list, "TCaParamDrawingArrow", {{211, 142}, {211, 220}});
    AddSketchElement(list, "TCaParamDrawingNote", {{135, 224}, {147, 240}}, "a");
    AddSketchElement(list, "TCaParamDrawingNote", {{203, 124}, {219, 140}}, "b");
    AddSketchElement(list, "TCaParamDrawingNote", {{65, 24}, {185, 36}}, "*  b边为雨篷贴墙边");
    AddSketchElement(list, "TCaParamDrawingNote", {{101, 246}, {181, 258}}, GetName());
    return true;
}

void TCaRectangleAwningParameterizeShape::InitCategories()
{
    GetCategoryList()->FindOrAddCategory("零星构件")->FindOrAddSubClass("雨篷");
}

std::string TCaRectangleAwningParameterizeShape::GetStorageFileName() const
{
    return "矩形雨篷" + std::string(kvld::kShapeFileExt);
}

std::string TCaRectangleAwningParameterizeShape::GetSizeText() const { return RectangleSizeText("a", "b"); }

std::string TCaRectangleAwningParameterizeShape::GetSectionKeyText() const { return RectangleSectionKeyText("a", "b"); }

void TCaRectangleAwningParameterizeShape::ApplyOffset(double DX, double DY)
{
    ApplyOffsetToOutline(DX, DY, Corners());
}
