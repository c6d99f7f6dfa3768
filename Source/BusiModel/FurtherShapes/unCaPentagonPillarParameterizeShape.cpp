#include "BusiModel/FurtherShapes/unCaPentagonPillarParameterizeShape.h"

#include "BusiModel/FurtherShapes/kvldPolygonSections.h"
#include "BusiModel/ParamShapes/unCaParamDrawingList.h"
#include "BusiModel/ParamShapes/unCaSketchConsts.h"
#include "BusiModel/Params/unCaParamTypes.h"
#include "BusiModel/SectionShapes/kvldShapeTexts.h"

#include <cmath>
#include <numbers>

KVLD_DEFINE_CLASS(TCaPentagonPillarParameterizeShape, TCaListParameterizeShape,
                  kvld::NewParameterizeShape<TCaPentagonPillarParameterizeShape>, {})

TCaPentagonPillarParameterizeShape::TCaPentagonPillarParameterizeShape() { FName = "正五边形"; }

bool TCaPentagonPillarParameterizeShape::DrawExample(kvld::TBitmap32& Picture)
{
    return GetDrawingList()->DrawAll(Picture, kvld::TViewTransform{});
}

bool TCaPentagonPillarParameterizeShape::InitParams()
{
    using kvld::Refs;
    const kvld::TShapeNumberDef params[] = {{"a", "mm", "400"}};
    const kvld::TShapeNumberDef results[] = {
        {"宽", "mm", Refs("[pm!a]")},
        {"高", "mm", Refs("0.5*[pm!a]/_Sin([PI]/5)+0.5*[pm!a]*_Cotan([PI]/5)")},
        {"断面周长", "mm", Refs("5*[pm!a]")},
        {"断面面积", "mm2", Refs("0.25*_Sqr([pm!a])*5*_Cotan([PI]/5)")},
    };
    kvld::AddNumberParams(*GetShapeParamList(), params);
    kvld::AddNumberParams(*GetShapeResultList(), results);
    kvld::AppendOutline(*GetOutlinePointList(), kvld::RegularPentagonOutline());
    return true;
}

bool TCaPentagonPillarParameterizeShape::InitSteelParams()
{
    AddSteelParam("全部纵筋", etPopuWindow);
    AddSteelParam("箍筋", etEditBox);
    return true;
}

bool TCaPentagonPillarParameterizeShape::InitDrawing()
{
    using namespace kvld;
    const TSketchXY c = kPolygonSketchCentre;
    // Side 80, apex up; the flat bottom side is dimensioned below it.
    constexpr double side = 80;
    const double circum = side / (2 * std::sin(std::numbers::pi / 5));
    const double in = side / 2 / std::tan(std::numbers::pi / 5);
    const double shoulderY = c.Y - circum + side * std::sin(std::numbers::pi / 5);
    const double shoulderX = side * std::cos(std::numbers::pi / 5);
    const TSketchXY vertices[] = {{c.X, c.Y - circum},
                                  {c.X - shoulderX, shoulderY},
                                  {c.X - side / 2, c.Y + in},
                                  {c.X + side / 2, c.Y + in},
                                  {c.X + shoulderX, shoulderY}};
    AddRegularPolygonSketch(*GetDrawingList(), vertices, c,
                            TSketchDimension("a", TDimSide::Below, c.X - side / 2, c.X + side / 2, c.Y + in),
                            c.Y + in + kDimensionGap + kDimensionExtension + kSketchSpacingSmall, GetName());
    return true;
}

void TCaPentagonPillarParameterizeShape::InitCategories() { kvld::AddPillarCategories(*GetCategoryList()); }

std::string TCaPentagonPillarParameterizeShape::GetStorageFileName() const
{
    return "正五边形柱" + std::string(kvld::kShapeFileExt);
}

void TCaPentagonPillarParameterizeShape::ApplyOffset(double DX, double DY)
{
    ApplyOffsetToOutline(DX, DY, kvld::RegularPentagonOutline());
}
