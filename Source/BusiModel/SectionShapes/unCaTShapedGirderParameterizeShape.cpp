#include "BusiModel/SectionShapes/unCaTShapedGirderParameterizeShape.h"

#include "BusiModel/ParamShapes/unCaParamDrawingList.h"
#include "BusiModel/SectionShapes/kvldShapeTexts.h"
#include "BusiModel/SectionShapes/kvldSketchBuilder.h"

KVLD_DEFINE_CLASS(TCaTShapedGirderParameterizeShape, TCaGirderParameterizeShape,
                  kvld::NewParameterizeShape<TCaTShapedGirderParameterizeShape>, {})

using kvld::Refs;

TCaTShapedGirderParameterizeShape::TCaTShapedGirderParameterizeShape() { FName = "T形"; }

std::vector<kvld::TShapePointDef> TCaTShapedGirderParameterizeShape::Outline()
{
    return {
        {Refs("[JD!X] - [pm!d]/2 - [pm!b]"), Refs("[JD!Y] - ([pm!a] + [pm!c])/2")},
        {Refs("[JD!X] - [pm!d]/2 - [pm!b]"), Refs("[JD!Y] - ([pm!a] + [pm!c])/2 +[pm!a]")},
        {Refs("[JD!X] - [pm!d]/2"), Refs("[JD!Y] - ([pm!a] + [pm!c])/2 +[pm!a]")},
        {Refs("[JD!X] - [pm!d]/2"), Refs("[JD!Y] + ([pm!a] + [pm!c])/2")},
        {Refs("[JD!X] + [pm!d]/2"), Refs("[JD!Y] + ([pm!a] + [pm!c])/2")},
        {Refs("[JD!X] + [pm!d]/2"), Refs("[JD!Y] - ([pm!a] + [pm!c])/2 + [pm!a]")},
        {Refs("[JD!X] + [pm!d]/2 +[pm!e]"), Refs("[JD!Y] - ([pm!a] + [pm!c])/2 + [pm!a]")},
        {Refs("[JD!X] + [pm!d]/2 +[pm!e]"), Refs("[JD!Y] - ([pm!a] + [pm!c])/2")},
    };
}

bool TCaTShapedGirderParameterizeShape::DrawExample(kvld::TBitmap32& Picture)
{
    return GetDrawingList()->DrawAll(Picture, kvld::TViewTransform{});
}

bool TCaTShapedGirderParameterizeShape::InitParams()
{
    const kvld::TShapeNumberDef params[] = {
        {"a", "mm", "300"}, {"b", "mm", "300"}, {"c", "mm", "300"}, {"d", "mm", "300"}, {"e", "mm", "300"},
    };
    const kvld::TShapeNumberDef results[] = {
        {"断面面积", "mm2", Refs("[pm!a]*([pm!b]+[pm!d]+[pm!e])+[pm!c]*[pm!d]")},
        {"断面面积(扣板)", "mm2", Refs("([pm!a]-[pm!板厚])*([pm!b]+[pm!d]+[pm!e])+[pm!c]*[pm!d]")},
        {"断面周长", "mm", Refs("2*([pm!a]+[pm!b]+[pm!c]+[pm!d]+[pm!e])")},
        {"宽", "mm", Refs("[pm!b]+[pm!d]+[pm!e]")},
        {"高", "mm", Refs("[pm!a]+[pm!c]")},
        {"侧边", "mm", Refs("[pm!a]+[pm!c]-[pm!板厚]")},
    };
    kvld::DeclareGirderSection(*this, params, results, Outline());
    return true;
}

bool TCaTShapedGirderParameterizeShape::InitDrawing()
{
    using namespace kvld;
    TCaParamDrawingList& list = *GetDrawingList();
    AddSketchElement(list, "TCaParamDrawingArea",
                     {{61, 52},
                      {221, 52},
                      {221, 52 + 160.0 / 3},
                      {61 + 320.0 / 3, 52 + 160.0 / 3},
                      {61 + 320.0 / 3, 212},
                      {61 + 160.0 / 3, 212},
                      {61 + 160.0 / 3, 52 + 160.0 / 3},
                      {61, 52 + 160.0 / 3}});
    AddDimension(list, TSketchDimension("a", TDimSide::Left, 52, 52 + 160.0 / 3, 61));
    AddDimension(list, TSketchDimension("b", TDimSide::Below, 61, 61 + 160.0 / 3, 52 + 160.0 / 3).WithoutSecondLine());
    AddDimension(list, TSketchDimension("c", TDimSide::Left, 52 + 160.0 / 3, 212, 61));
    AddDimension(list, TSketchDimension("d", TDimSide::Below, 61 + 160.0 / 3, 61 + 320.0 / 3, 212));
    AddDimension(list, TSketchDimension("e", TDimSide::Below, 61 + 320.0 / 3, 221, 52 + 160.0 / 3).WithoutFirstLine());
    AddSketchElement(list, "TCaParamDrawingPoint", {{141, 132}});
    AddSketchElement(list, "TCaParamDrawingNote", {{103, 236}, {183, 248}}, GetName());
    return true;
}

void TCaTShapedGirderParameterizeShape::InitCategories() { kvld::AddGirderCategories(*GetCategoryList()); }

std::string TCaTShapedGirderParameterizeShape::GetStorageFileName() const
{
    return "T形梁" + std::string(kvld::kShapeFileExt);
}
