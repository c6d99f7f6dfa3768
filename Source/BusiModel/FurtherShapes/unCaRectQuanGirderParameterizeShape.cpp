#include "BusiModel/FurtherShapes/unCaRectQuanGirderParameterizeShape.h"

#include "BusiModel/Components/unCaBasePrjComp.h"
#include "BusiModel/FurtherShapes/kvldRectangleSections.h"
#include "BusiModel/ParamShapes/unCaParamDrawingList.h"
#include "BusiModel/ParamShapes/unCaParameterizeCategory.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "BusiModel/SectionShapes/kvldSectionTables.h"
#include "BusiModel/SectionShapes/kvldShapeTexts.h"
#include "Platform/Core/kvldAsciiCase.h"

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
    kvld::AppendOutline(*GetOutlinePointList(), kvld::SpacedRectangleOutline("b", "h"));
    return true;
}

bool TCaRectQuanGirderParameterizeShape::InitDrawing()
{
    kvld::AddRectangleSectionSketch(*GetDrawingList(), "b", "h", GetName());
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

std::string TCaRectQuanGirderParameterizeShape::GetSectionKeyText() const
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
