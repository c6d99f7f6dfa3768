#include "BusiModel/FurtherShapes/unCaPentagonPillarParameterizeShape.h"

#include "BusiModel/FurtherShapes/kvldPolygonSections.h"
#include "BusiModel/ParamShapes/unCaParamDrawingList.h"
#include "BusiModel/Params/unCaParamTypes.h"
#include "BusiModel/SectionShapes/kvldShapeTexts.h"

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
    kvld::AddRegularPentagonSketch(*GetDrawingList(), GetName());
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
