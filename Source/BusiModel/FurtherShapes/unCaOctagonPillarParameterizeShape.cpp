#include "BusiModel/FurtherShapes/unCaOctagonPillarParameterizeShape.h"

#include "BusiModel/FurtherShapes/kvldPolygonSections.h"
#include "BusiModel/ParamShapes/unCaParamDrawingList.h"
#include "BusiModel/ParamShapes/unCaSketchConsts.h"
#include "BusiModel/Params/unCaParamTypes.h"
#include "BusiModel/SectionShapes/kvldShapeTexts.h"

#include <cmath>
#include <numbers>

KVLD_DEFINE_CLASS(TCaOctagonPillarParameterizeShape, TCaListParameterizeShape,
                  kvld::NewParameterizeShape<TCaOctagonPillarParameterizeShape>, {})

TCaOctagonPillarParameterizeShape::TCaOctagonPillarParameterizeShape() { FName = "正八边形"; }

bool TCaOctagonPillarParameterizeShape::DrawExample(kvld::TBitmap32& Picture)
{
    return GetDrawingList()->DrawAll(Picture, kvld::TViewTransform{});
}

bool TCaOctagonPillarParameterizeShape::InitParams()
{
    using kvld::Refs;
    const kvld::TShapeNumberDef params[] = {{"a", "mm", "400"}};
    const kvld::TShapeNumberDef results[] = {
        {"宽", "mm", Refs("[pm!a]")},
        {"高", "mm", Refs("[pm!a]*_Cotan([PI]/8)")},
        {"断面周长", "mm", Refs("8*[pm!a]")},
        {"断面面积", "mm2", Refs("0.25*_Sqr([pm!a])*8*_Cotan([PI]/8)")},
    };
    kvld::AddNumberParams(*GetShapeParamList(), params);
    kvld::AddNumberParams(*GetShapeResultList(), results);
    kvld::AppendOutline(*GetOutlinePointList(), kvld::RegularOctagonOutline());
    return true;
}

bool TCaOctagonPillarParameterizeShape::InitSteelParams()
{
    AddSteelParam("全部纵筋", etPopuWindow);
    AddSteelParam("箍筋", etEditBox);
    return true;
}

bool TCaOctagonPillarParameterizeShape::InitDrawing()
{
    using namespace kvld;
    const TSketchXY c = kPolygonSketchCentre;
    // Side 60, sides along the axes; the right-hand side is dimensioned to its right.
    constexpr double side = 60;
    const double in = side / 2 / std::tan(std::numbers::pi / 8);
    const double slant = side * std::cos(std::numbers::pi / 4);
    const double left = c.X - side / 2;
    const double right = c.X + side / 2;
    const TSketchXY vertices[] = {{left, c.Y - in},
                                  {left - slant, c.Y - in + slant},
                                  {left - slant, c.Y + in - slant},
                                  {left, c.Y + in},
                                  {right, c.Y + in},
                                  {right + slant, c.Y + in - slant},
                                  {right + slant, c.Y - in + slant},
                                  {right, c.Y - in}};
    AddRegularPolygonSketch(*GetDrawingList(), vertices, c,
                            TSketchDimension("a", TDimSide::Right, c.Y - side / 2, c.Y + side / 2, c.X + in),
                            c.Y + in + kSketchSpacingSmall, GetName());
    return true;
}

void TCaOctagonPillarParameterizeShape::InitCategories() { kvld::AddPillarCategories(*GetCategoryList()); }

std::string TCaOctagonPillarParameterizeShape::GetStorageFileName() const
{
    return "正八边形柱" + std::string(kvld::kShapeFileExt);
}

void TCaOctagonPillarParameterizeShape::ApplyOffset(double DX, double DY)
{
    ApplyOffsetToOutline(DX, DY, kvld::RegularOctagonOutline());
}
