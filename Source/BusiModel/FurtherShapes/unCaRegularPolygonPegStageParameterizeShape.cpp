#include "BusiModel/FurtherShapes/unCaRegularPolygonPegStageParameterizeShape.h"

#include "BusiModel/FurtherShapes/kvldPolygonPileCaps.h"
#include "BusiModel/ParamShapes/unCaParamDrawingList.h"
#include "BusiModel/SectionShapes/kvldShapeTexts.h"

KVLD_DEFINE_CLASS(TCaRegularPolygonPegStageParameterizeShape, TCaListParameterizeShape, nullptr, {})

TCaRegularPolygonPegStageParameterizeShape::TCaRegularPolygonPegStageParameterizeShape(
    const kvld::TRegularCapKind& Kind)
    : FKind(Kind)
{
    FName = std::string(Kind.Name);
}

bool TCaRegularPolygonPegStageParameterizeShape::DrawExample(kvld::TBitmap32& Picture)
{
    return GetDrawingList()->DrawAll(Picture, kvld::TViewTransform{});
}

bool TCaRegularPolygonPegStageParameterizeShape::InitParams()
{
    using kvld::Refs;
    const std::string n = std::to_string(FKind.Sides);
    AddInput("a", "mm", FKind.DefaultSide);
    AddInput("h", "mm", "600");
    AddDigShapeParam("垫层外扩值", "mm", "100");
    AddResult("体积", "mm3", Refs("0.25*_Sqr([pm!a])*" + n + "*_Cotan([PI]/" + n + ")*[pm!h]"));
    AddResult("侧面积", "mm2", Refs(n + "*[pm!a]*[pm!h]"));
    AddResult("高", "mm", Refs("[pm!h]"));
    kvld::AppendOutline(*GetOutlinePointList(), FKind.Outline());
    return true;
}

bool TCaRegularPolygonPegStageParameterizeShape::InitSteelParams()
{
    kvld::AddPolygonCapSteelParams(*this);
    return true;
}

bool TCaRegularPolygonPegStageParameterizeShape::InitDrawing()
{
    FKind.Sketch(*GetDrawingList(), GetName());
    kvld::AddCornerHeightNote(*GetDrawingList(), "h为基础高度");
    return true;
}

void TCaRegularPolygonPegStageParameterizeShape::InitCategories() { kvld::AddPolygonCapCategories(*this); }

std::string TCaRegularPolygonPegStageParameterizeShape::GetStorageFileName() const
{
    return std::string(FKind.FileStem) + std::string(kvld::kShapeFileExt);
}

void TCaRegularPolygonPegStageParameterizeShape::ApplyOffset(double DX, double DY)
{
    ApplyOffsetToOutline(DX, DY, FKind.Outline());
}
