/*
 * Defines a concrete strip footing with a sloped shoulder as data: number parameters, result
 * formulas and outline points, the last two written as text formulas. InitParams hands these
 * tables to the shared footing helper, while InitDrawing fills the drawing list with a sketch at
 * fixed pixel positions. DrawExample paints that list, so it depends on InitDrawing, and the
 * sketch keeps its proportions whatever the parameter values are.
 */
#include "BusiModel/SectionShapes/unCaConcreteBaseAParameterizeShape.h"

#include "BusiModel/ParamShapes/unCaParamDrawingList.h"
#include "BusiModel/SectionShapes/kvldConcreteFooting.h"
#include "BusiModel/SectionShapes/kvldShapeTexts.h"

KVLD_DEFINE_CLASS(TCaConcreteBaseAParameterizeShape, TCaListParameterizeShape,
                  kvld::NewParameterizeShape<TCaConcreteBaseAParameterizeShape>, {})

using kvld::Refs;

TCaConcreteBaseAParameterizeShape::TCaConcreteBaseAParameterizeShape() { FName = "砼条基-A"; }

bool TCaConcreteBaseAParameterizeShape::DrawExample(kvld::TBitmap32& Picture)
{
    return GetDrawingList()->DrawAll(Picture, kvld::TViewTransform{});
}

bool TCaConcreteBaseAParameterizeShape::InitParams()
{
    const kvld::TShapeNumberDef params[]
        = {{"A", "mm", "900"}, {"B", "mm", "1500"}, {"H1", "mm", "300"}, {"H2", "mm", "300"}, {"H3", "mm", "300"}};
    // The side length follows one flank from top to bottom and takes the slope as a hypotenuse
    // with run (B - A)/2 and rise H2. With the defaults that is 300 + sqrt(300 * 300 + 300 * 300)
    // + 300, about 1024 mm. The area adds block, trapezoid and block: 270000 + 360000 + 450000 =
    // 1080000 mm2.
    const kvld::TShapeNumberDef results[] = {
        {"宽", "mm", Refs("[pm!B]")},
        {"高", "mm", Refs("[pm!H1]+[pm!H2]+[pm!H3]")},
        {"侧边", "mm", Refs("[pm!H1]+_Sqrt(_Sqr(([pm!B]-[pm!A])/2)+_Sqr([pm!H2]))+[pm!H3]")},
        {"断面面积", "mm2", Refs("[pm!A]*[pm!H1]+0.5*([pm!A]+[pm!B])*[pm!H2]+[pm!B]*[pm!H3]")},
    };
    // Y grows downwards, so the top of the footing has the smallest Y. The points run down the
    // left flank, along the bottom and up the right flank; with the defaults Y goes from -450
    // through -150 and 150 to 450 around the base point.
    const kvld::TShapePointDef outline[] = {
        {Refs("[JD!X]-[pm!A]/2"), Refs("[JD!Y]-[pm!H2]/2-[pm!H1]")},
        {Refs("[JD!X]-[pm!A]/2"), Refs("[JD!Y]-[pm!H2]/2")},
        {Refs("[JD!X]-[pm!B]/2"), Refs("[JD!Y]+[pm!H2]/2")},
        {Refs("[JD!X]-[pm!B]/2"), Refs("[JD!Y]+[pm!H2]/2+[pm!H3]")},
        {Refs("[JD!X]+[pm!B]/2"), Refs("[JD!Y]+[pm!H2]/2+[pm!H3]")},
        {Refs("[JD!X]+[pm!B]/2"), Refs("[JD!Y]+[pm!H2]/2")},
        {Refs("[JD!X]+[pm!A]/2"), Refs("[JD!Y]-[pm!H2]/2")},
        {Refs("[JD!X]+[pm!A]/2"), Refs("[JD!Y]-[pm!H2]/2-[pm!H1]")},
    };
    kvld::DeclareConcreteFooting(*this, params, results, outline);
    return true;
}

bool TCaConcreteBaseAParameterizeShape::InitSteelParams()
{
    kvld::AddFootingSteelParams(*this);
    return true;
}

bool TCaConcreteBaseAParameterizeShape::InitDrawing()
{
    using kvld::TFixedDimension;
    // The sketch is not to scale: A is 60 px against 120 px for B, while the defaults are 900 and
    // 1500 mm.
    static constexpr kvld::TSketchXY kArea[] = {{111, 72},  {111, 107}, {81, 157},  {81, 192},
                                                {201, 192}, {201, 157}, {171, 107}, {171, 72}};
    static constexpr TFixedDimension kDimensions[] = {
        {"B",
         {81, 194},
         {81, 210},
         {201, 194},
         {201, 210},
         {143, 202},
         {83, 202},
         {139, 202},
         {199, 202},
         {135, 210},
         {147, 226}},
        {"A",
         {111, 70},
         {111, 54},
         {171, 70},
         {171, 54},
         {143, 62},
         {113, 62},
         {139, 62},
         {169, 62},
         {135, 46},
         {147, 62}},
        {"H1",
         {203, 72},
         {219, 72},
         {203, 107},
         {219, 107},
         {211, 91.5},
         {211, 74},
         {211, 87.5},
         {211, 105},
         {209, 81.5},
         {231, 97.5}},
        {"H2",
         {203, 107},
         {219, 107},
         {203, 157},
         {219, 157},
         {211, 134},
         {211, 109},
         {211, 130},
         {211, 155},
         {209, 124},
         {231, 140}},
        {"H3",
         {203, 157},
         {219, 157},
         {203, 192},
         {219, 192},
         {211, 176.5},
         {211, 159},
         {211, 172.5},
         {211, 190},
         {209, 166.5},
         {231, 182.5}},
    };
    kvld::SketchConcreteFooting(*GetDrawingList(), {kArea, kDimensions, {103, 232}, {183, 244}, true}, GetName());
    return true;
}

void TCaConcreteBaseAParameterizeShape::InitCategories() { kvld::AddFootingCategories(*this, {"砼条基"}); }

std::string TCaConcreteBaseAParameterizeShape::GetStorageFileName() const
{
    return "砼条基-A" + std::string(kvld::kShapeFileExt);
}
