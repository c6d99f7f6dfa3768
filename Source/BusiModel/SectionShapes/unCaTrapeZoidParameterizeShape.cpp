#include "BusiModel/SectionShapes/unCaTrapeZoidParameterizeShape.h"

#include "BusiModel/ParamShapes/unCaParamDrawingList.h"
#include "BusiModel/SectionShapes/kvldConcreteFooting.h"
#include "BusiModel/SectionShapes/kvldShapeTexts.h"

KVLD_DEFINE_CLASS(TCaTrapeZoidParameterizeShape, TCaListParameterizeShape,
                  kvld::NewParameterizeShape<TCaTrapeZoidParameterizeShape>, {})

using kvld::Refs;

TCaTrapeZoidParameterizeShape::TCaTrapeZoidParameterizeShape() { FName = "梯形截面条基"; }

bool TCaTrapeZoidParameterizeShape::DrawExample(kvld::TBitmap32& Picture)
{
    return GetDrawingList()->DrawAll(Picture, kvld::TViewTransform{});
}

bool TCaTrapeZoidParameterizeShape::InitParams()
{
    const kvld::TShapeNumberDef params[] = {{"a", "mm", "900"}, {"b", "mm", "1500"}, {"h", "mm", "1200"}};
    const kvld::TShapeNumberDef results[] = {
        {"断面面积", "mm2", Refs("([pm!a]+[pm!b])*[pm!h]/2")},
        {"断面周长", "mm", Refs("[pm!a]+[pm!b]+2*_SQRT(_SQR(([pm!b]-[pm!a])/2) +_SQR([pm!h]))")},
        {"宽", "mm", Refs("_MAX([pm!b],[pm!a])")},
        {"高", "mm", Refs("[pm!h]")},
        {"侧边", "mm", Refs("_SQRT(_SQR(([pm!b]-[pm!a])/2) +_SQR([pm!h]))")},
    };
    const kvld::TShapePointDef outline[] = {
        {Refs("[JD!X] - [pm!a]/2"), Refs("[JD!Y] - [pm!h]/2")},
        {Refs("[JD!X] - [pm!b]/2"), Refs("[JD!Y] + [pm!h]/2")},
        {Refs("[JD!X] + [pm!b]/2"), Refs("[JD!Y] + [pm!h]/2")},
        {Refs("[JD!X] + [pm!a]/2"), Refs("[JD!Y] - [pm!h]/2")},
    };
    kvld::DeclareConcreteFooting(*this, params, results, outline);
    return true;
}

bool TCaTrapeZoidParameterizeShape::InitSteelParams()
{
    kvld::AddFootingSteelParams(*this);
    return true;
}

bool TCaTrapeZoidParameterizeShape::InitDrawing()
{
    using kvld::TFixedDimension;
    static constexpr TFixedDimension kA = {"a",      {93, 80},  {93, 64},  {189, 80}, {189, 64}, {131, 72},
                                           {95, 72}, {151, 72}, {187, 72}, {133, 64}, {149, 80}};
    static constexpr TFixedDimension kB = {"b",       {61, 184},  {61, 200},  {221, 184}, {221, 200}, {131, 192},
                                           {63, 192}, {151, 192}, {219, 192}, {133, 184}, {149, 200}};
    static constexpr TFixedDimension kH = {"h",       {239, 82},  {223, 82},  {239, 182}, {223, 182}, {231, 122},
                                           {231, 84}, {231, 142}, {231, 180}, {223, 124}, {239, 140}};
    TCaParamDrawingList& list = *GetDrawingList();
    kvld::AddSketchElement(list, "TCaParamDrawingArea", {{93, 82}, {189, 82}, {221, 182}, {61, 182}});
    kvld::AddDimension(list, kA);
    kvld::AddDimension(list, kB);
    const TFixedDimension h[] = {kH};
    kvld::AddDimensionLines(list, h);
    kvld::AddDimensionArrows(list, h);
    kvld::AddSketchElement(list, "TCaParamDrawingPoint", {{141, 132}});
    kvld::AddDimensionNotes(list, h);
    kvld::AddSketchElement(list, "TCaParamDrawingNote", {{103, 206}, {183, 218}}, GetName());
    return true;
}

void TCaTrapeZoidParameterizeShape::InitCategories() { kvld::AddFootingCategories(*this, {"砖石条基", "砼条基"}); }

std::string TCaTrapeZoidParameterizeShape::GetStorageFileName() const
{
    return "梯形截面条基" + std::string(kvld::kShapeFileExt);
}
