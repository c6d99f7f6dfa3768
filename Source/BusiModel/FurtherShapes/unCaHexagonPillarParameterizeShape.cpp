#include "BusiModel/FurtherShapes/unCaHexagonPillarParameterizeShape.h"

#include "BusiModel/FurtherShapes/kvldPolygonSections.h"
#include "BusiModel/ParamShapes/unCaParamDrawingList.h"
#include "BusiModel/Params/unCaParamTypes.h"
#include "BusiModel/SectionShapes/kvldShapeTexts.h"

KVLD_DEFINE_CLASS(TCaHexagonPillarParameterizeShape, TCaListParameterizeShape,
                  kvld::NewParameterizeShape<TCaHexagonPillarParameterizeShape>, {})

TCaHexagonPillarParameterizeShape::TCaHexagonPillarParameterizeShape() { FName = "正六边形"; }

bool TCaHexagonPillarParameterizeShape::DrawExample(kvld::TBitmap32& Picture)
{
    return GetDrawingList()->DrawAll(Picture, kvld::TViewTransform{});
}

bool TCaHexagonPillarParameterizeShape::InitParams()
{
    using kvld::Refs;
    const kvld::TShapeNumberDef params[] = {{"a", "mm", "400"}};
    const kvld::TShapeNumberDef results[] = {
        {"宽", "mm", Refs("[pm!a]")},
        {"高", "mm", Refs("2*[pm!a]*_Cos([PI]/6)")},
        {"断面周长", "mm", Refs("6*[pm!a]")},
        {"断面面积", "mm2", Refs("0.25*_Sqr([pm!a])*6*_Cotan([PI]/6)")},
    };
    kvld::AddNumberParams(*GetShapeParamList(), params);
    kvld::AddNumberParams(*GetShapeResultList(), results);
    kvld::AppendOutline(*GetOutlinePointList(), kvld::RegularHexagonOutline());
    return true;
}

bool TCaHexagonPillarParameterizeShape::InitSteelParams()
{
    AddSteelParam("全部纵筋", etPopuWindow);
    AddSteelParam("箍筋", etEditBox);
    return true;
}

bool TCaHexagonPillarParameterizeShape::InitDrawing()
{
    kvld::AddRegularHexagonSketch(*GetDrawingList(), GetName());
    return true;
}

void TCaHexagonPillarParameterizeShape::InitCategories() { kvld::AddPillarCategories(*GetCategoryList()); }

std::string TCaHexagonPillarParameterizeShape::GetStorageFileName() const
{
    return "正六边形柱" + std::string(kvld::kShapeFileExt);
}

void TCaHexagonPillarParameterizeShape::ApplyOffset(double DX, double DY)
{
    ApplyOffsetToOutline(DX, DY, kvld::RegularHexagonOutline());
}
