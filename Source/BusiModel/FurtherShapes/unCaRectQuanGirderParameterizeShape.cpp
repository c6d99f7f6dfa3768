#include "BusiModel/FurtherShapes/unCaRectQuanGirderParameterizeShape.h"

#include "BusiModel/Components/unCaBasePrjComp.h"
#include "BusiModel/ParamShapes/unCaParamDrawingList.h"
#include "BusiModel/ParamShapes/unCaParameterizeCategory.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "BusiModel/SectionShapes/kvldSectionTables.h"
#include "BusiModel/SectionShapes/kvldShapeTexts.h"
#include "BusiModel/SectionShapes/kvldSketchBuilder.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <vector>

KVLD_DEFINE_CLASS(TCaRectQuanGirderParameterizeShape, TCaGirderParameterizeShape,
                  kvld::NewParameterizeShape<TCaRectQuanGirderParameterizeShape>, {})

using kvld::Refs;

TCaRectQuanGirderParameterizeShape::TCaRectQuanGirderParameterizeShape() { FName = "矩形"; }

bool TCaRectQuanGirderParameterizeShape::DrawExample(kvld::TBitmap32& Picture)
{
    return GetDrawingList()->DrawAll(Picture, kvld::TViewTransform{});
}

bool TCaRectQuanGirderParameterizeShape::InitParams()
{
    AddInput("b", "mm", "240");
    AddInput("h", "mm", "240");
    AddInput("板厚", "mm", kvld::ComponentRef("板厚"));
    HideBoardThicknessInExpr();
    AddResult("断面面积", "mm2", Refs("[pm!b]*[pm!h]"));
    AddResult("断面面积(扣板)", "mm2", Refs("[pm!b]*([pm!h]-[pm!板厚])"));
    AddResult("断面周长", "mm", Refs("([pm!b]+[pm!h])*2"));
    AddResult("宽", "mm", Refs("[pm!b]"));
    AddResult("高", "mm", Refs("[pm!h]"));
    AddResult("侧边", "mm", Refs("[pm!h]-[pm!板厚]"));
    // These corner texts keep a blank on each side of the middle operator.
    const std::vector<kvld::TShapePointDef> corners = {
        {Refs("[JD!X] - [pm!b]/2"), Refs("[JD!Y] - [pm!h]/2")},
        {Refs("[JD!X] - [pm!b]/2"), Refs("[JD!Y] + [pm!h]/2")},
        {Refs("[JD!X] + [pm!b]/2"), Refs("[JD!Y] + [pm!h]/2")},
        {Refs("[JD!X] + [pm!b]/2"), Refs("[JD!Y] - [pm!h]/2")},
    };
    kvld::AppendOutline(*GetOutlinePointList(), corners);
    return true;
}

bool TCaRectQuanGirderParameterizeShape::InitDrawing()
{
    using kvld::AddSketchElement;
    TCaParamDrawingList& list = *GetDrawingList();
    AddSketchElement(list, "TCaParamDrawingArea", {{61, 52}, {221, 52}, {221, 212}, {61, 212}});
    AddSketchElement(list, "TCaParamDrawingLine", {{61, 214}, {61, 230}});
    AddSketchElement(list, "TCaParamDrawingLine", {{221, 214}, {221, 230}});
    AddSketchElement(list, "TCaParamDrawingLine", {{223, 52}, {239, 52}});
    AddSketchElement(list, "TCaParamDrawingLine", {{223, 212}, {239, 212}});
    AddSketchElement(list, "TCaParamDrawingArrow", {{131, 222}, {63, 222}});
    AddSketchElement(list, "TCaParamDrawingArrow", {{151, 222}, {219, 222}});
    AddSketchElement(list, "TCaParamDrawingArrow", {{231, 122}, {231, 54}});
    AddSketchElement(list, "TCaParamDrawingArrow", {{231, 142}, {231, 210}});
    AddSketchElement(list, "TCaParamDrawingDashLine", {{61, 132}, {221, 132}});
    AddSketchElement(list, "TCaParamDrawingDashLine", {{141, 52}, {141, 212}});
    AddSketchElement(list, "TCaParamDrawingPoint", {{141, 132}});
    AddSketchElement(list, "TCaParamDrawingNote", {{135, 214}, {147, 230}}, "b");
    AddSketchElement(list, "TCaParamDrawingNote", {{223, 124}, {239, 140}}, "h");
    AddSketchElement(list, "TCaParamDrawingNote", {{103, 236}, {183, 248}}, GetName());
    return true;
}

void TCaRectQuanGirderParameterizeShape::InitCategories()
{
    GetCategoryList()->FindOrAddCategory("梁")->FindOrAddSubClass("圈梁");
}

std::string TCaRectQuanGirderParameterizeShape::GetStorageFileName() const
{
    return "矩形圈梁" + std::string(kvld::kShapeFileExt);
}

std::string TCaRectQuanGirderParameterizeShape::GetSizeText() const { return RectangleSizeText("b", "h"); }

std::string TCaRectQuanGirderParameterizeShape::GetShortSizeText() const
{
    std::string width = InputText("b");
    auto* sheet = dynamic_cast<TCaBasePrjComp*>(GetOwner());
    if (sheet && sheet->ClassInfo().InheritsFrom("TCaBluePrintComponent") && kvld::SameText(width, "0")
        && !sheet->IsTopComponent()) {
        auto* top = dynamic_cast<TCaBasePrjComp*>(sheet->GetTopComponent());
        if (auto* shape = top ? dynamic_cast<TCaListParameterizeShape*>(top->GetParameterizeShape()) : nullptr)
            shape->GetShapeParamList()->GetParamResultByCode("b", width);
    }
    return width + "*" + InputText("h");
}
