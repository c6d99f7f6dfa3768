#include "BusiModel/FurtherShapes/unCaLbdFormParameterizeShape.h"

#include "BusiModel/ParamShapes/unCaParamDrawingList.h"
#include "BusiModel/Params/unCaParamTypes.h"
#include "BusiModel/SectionShapes/kvldShapeTexts.h"

KVLD_DEFINE_CLASS(TCaLbdFormParameterizeShape, TCaListParameterizeShape, nullptr, {})

TCaLbdFormParameterizeShape::TCaLbdFormParameterizeShape(const kvld::TLFormKind& Kind) : FKind(Kind)
{
    FName = std::string(Kind.Name);
    FStretchSteelExpr = "A10@100";
}

bool TCaLbdFormParameterizeShape::DrawExample(kvld::TBitmap32& Picture)
{
    return GetDrawingList()->DrawAll(Picture, kvld::TViewTransform{});
}

bool TCaLbdFormParameterizeShape::InitParams()
{
    using kvld::Refs;
    const kvld::TShapeNumberDef params[] = {{"a", "mm", "300"}, {"b", "mm", "400"}, {"c", "mm", "400"}, {"d", "mm", "300"}};
    const kvld::TShapeNumberDef results[] = {
        {"断面面积", "mm2", Refs("[pm!a]*([pm!c]+[pm!d])+[pm!b]*[pm!d]")},
        {"断面周长", "mm", Refs("2*([pm!a]+[pm!b]+[pm!c]+[pm!d])")},
    };
    kvld::AddNumberParams(*GetShapeParamList(), params);
    kvld::AddNumberParams(*GetShapeResultList(), results);
    kvld::AppendOutline(*GetOutlinePointList(), FKind.Outline());
    return true;
}

bool TCaLbdFormParameterizeShape::InitSteelParams()
{
    AddSteelParam("全部纵筋", etPopuWindow);
    AddSteelParam("箍筋", etEditBox);
    return true;
}

bool TCaLbdFormParameterizeShape::InitDrawing()
{
    FKind.Sketch(*GetDrawingList(), GetName());
    return true;
}

void TCaLbdFormParameterizeShape::InitCategories() { kvld::AddPillarCategories(*GetCategoryList()); }

std::string TCaLbdFormParameterizeShape::GetStorageFileName() const
{
    return std::string(FKind.FileStem) + std::string(kvld::kShapeFileExt);
}

void TCaLbdFormParameterizeShape::ApplyOffset(double DX, double DY) { ApplyOffsetToOutline(DX, DY, FKind.Outline()); }

void TCaLbdFormParameterizeShape::DeriveLongSteelTexts(TObject* Steel, std::vector<std::string>& Texts)
{
    kvld::DeriveTieLines(Steel, FKind.TieEdges, {{0, 1}, {2, 3}}, Texts);
}
