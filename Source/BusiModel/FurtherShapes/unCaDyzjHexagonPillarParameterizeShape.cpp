/*
 * Describes a pillar section made of a trapezoid on a rectangle, with the outline and the sketch
 * built by helpers that take the height codes as arguments. This lets the same geometry serve
 * parameters called H1 and H2 here. InitParams and ApplyOffset must name the same pair, and the
 * letters given to the sketch should match them.
 */
#include "BusiModel/FurtherShapes/unCaDyzjHexagonPillarParameterizeShape.h"

#include "BusiModel/FurtherShapes/kvldRightAngledHexagon.h"
#include "BusiModel/ParamShapes/unCaParamDrawingList.h"
#include "BusiModel/Params/unCaParamTypes.h"
#include "BusiModel/SectionShapes/kvldShapeTexts.h"

KVLD_DEFINE_CLASS(TCaDyzjHexagonPillarParameterizeShape, TCaListParameterizeShape,
                  kvld::NewParameterizeShape<TCaDyzjHexagonPillarParameterizeShape>, {})

TCaDyzjHexagonPillarParameterizeShape::TCaDyzjHexagonPillarParameterizeShape() { FName = "等腰直角六边形"; }

bool TCaDyzjHexagonPillarParameterizeShape::DrawExample(kvld::TBitmap32& Picture)
{
    return GetDrawingList()->DrawAll(Picture, kvld::TViewTransform{});
}

bool TCaDyzjHexagonPillarParameterizeShape::InitParams()
{
    using kvld::Refs;
    const kvld::TShapeNumberDef params[] = {
        {"A", "mm", "200"}, {"C", "mm", "400"}, {"H1", "mm", "230"}, {"H2", "mm", "115"}};
    // With the defaults the perimeter is 200+400+2*(250.8+115), about 1331.6 mm, and the area is
    // 69000+46000 = 115000 mm2. C counts once in the perimeter, as the bottom edge; the equally
    // long line between trapezoid and rectangle is inside.
    const kvld::TShapeNumberDef results[] = {
        {"断面周长", "mm", Refs("[pm!A]+[pm!C]+2*(_Sqrt(_Sqr(([pm!C]-[pm!A])/2)+_Sqr([pm!H1]))+[pm!H2])")},
        {"断面面积", "mm2", Refs("0.5*([pm!A]+[pm!C])*[pm!H1]+[pm!C]*[pm!H2]")},
    };
    kvld::AddNumberParams(*GetShapeParamList(), params);
    kvld::AddNumberParams(*GetShapeResultList(), results);
    // The codes are lower case although the parameters are H1 and H2, which relies on references
    // ignoring case.
    kvld::AppendOutline(*GetOutlinePointList(), kvld::RightAngledHexagonOutline("h1", "h2"));
    return true;
}

bool TCaDyzjHexagonPillarParameterizeShape::InitSteelParams()
{
    AddSteelParam("全部纵筋", etPopuWindow);
    AddSteelParam("箍筋", etEditBox);
    return true;
}

bool TCaDyzjHexagonPillarParameterizeShape::InitDrawing()
{
    kvld::AddRightAngledHexagonSketch(*GetDrawingList(), "C", "A", "H1", "H2", GetName());
    return true;
}

void TCaDyzjHexagonPillarParameterizeShape::InitCategories() { kvld::AddPillarCategories(*GetCategoryList()); }

std::string TCaDyzjHexagonPillarParameterizeShape::GetStorageFileName() const
{
    return "等腰直角六边形柱" + std::string(kvld::kShapeFileExt);
}

void TCaDyzjHexagonPillarParameterizeShape::ApplyOffset(double DX, double DY)
{
    ApplyOffsetToOutline(DX, DY, kvld::RightAngledHexagonOutline("h1", "h2"));
}
