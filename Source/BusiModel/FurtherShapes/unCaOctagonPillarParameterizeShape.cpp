#include "BusiModel/FurtherShapes/unCaOctagonPillarParameterizeShape.h"

#include "BusiModel/FurtherShapes/kvldPolygonSections.h"
#include "BusiModel/ParamShapes/unCaParamDrawingList.h"
#include "BusiModel/Params/unCaParamTypes.h"
#include "BusiModel/SectionShapes/kvldShapeTexts.h"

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
    kvld::AddRegularOctagonSketch(*GetDrawingList(), GetName());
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
