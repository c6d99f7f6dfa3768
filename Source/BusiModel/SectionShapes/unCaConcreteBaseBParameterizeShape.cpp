/*
 * Defines a concrete strip footing whose narrow stem stands on a flat ledge before the slope
 * begins. The parameter codes tie the tables together: result formulas and outline points refer to
 * them as [pm!...], and the sketch labels repeat them, so a renamed code has to change in all of
 * these places. The sketch itself has fixed coordinates, and DrawExample paints it from the list
 * that InitDrawing fills.
 */
#include "BusiModel/SectionShapes/unCaConcreteBaseBParameterizeShape.h"

#include "BusiModel/ParamShapes/unCaParamDrawingList.h"
#include "BusiModel/SectionShapes/kvldConcreteFooting.h"
#include "BusiModel/SectionShapes/kvldShapeTexts.h"

KVLD_DEFINE_CLASS(TCaConcreteBaseBParameterizeShape, TCaListParameterizeShape,
                  kvld::NewParameterizeShape<TCaConcreteBaseBParameterizeShape>, {})

using kvld::Refs;

TCaConcreteBaseBParameterizeShape::TCaConcreteBaseBParameterizeShape() { FName = "砼条基-B"; }

bool TCaConcreteBaseBParameterizeShape::DrawExample(kvld::TBitmap32& Picture)
{
    return GetDrawingList()->DrawAll(Picture, kvld::TViewTransform{});
}

bool TCaConcreteBaseBParameterizeShape::InitParams()
{
    const kvld::TShapeNumberDef params[] = {{"a1", "mm", "300"}, {"a2", "mm", "300"}, {"b", "mm", "1500"},
                                            {"h1", "mm", "300"}, {"h2", "mm", "300"}, {"h3", "mm", "300"}};
    // The slope's run is what remains of b after the stem and both ledges, halved: (1500 - 300 -
    // 600)/2 = 300 mm with the defaults. The side length counts stem, slope and bottom block,
    // about 1024 mm, and leaves out the flat ledge a2. The area is 90000 + 360000 + 450000 =
    // 900000 mm2.
    const kvld::TShapeNumberDef results[] = {
        {"宽", "mm", Refs("[pm!b]")},
        {"高", "mm", Refs("[pm!h1]+[pm!h2]+[pm!h3]")},
        {"侧边", "mm", Refs("[pm!h1]+_Sqrt(_Sqr(([pm!b]-[pm!a1]-2*[pm!a2])/2)+_Sqr([pm!h2]))+[pm!h3]")},
        {"断面面积", "mm2", Refs("[pm!a1]*[pm!h1]+0.5*([pm!a1]+2*[pm!a2]+[pm!b])*[pm!h2]+[pm!b]*[pm!h3]")},
    };
    // Ten points, mirrored about the axis. Each shoulder lies a1/2 + a2 out, 450 mm with the
    // defaults, so b must exceed a1 + 2 * a2, here 900 mm, for the slope to widen downwards.
    const kvld::TShapePointDef outline[] = {
        {Refs("[JD!X] - [pm!a1]/2"), Refs("[JD!Y] - [pm!h1] - [pm!h2]/2")},
        {Refs("[JD!X] - [pm!a1]/2"), Refs("[JD!Y] - [pm!h2]/2")},
        {Refs("[JD!X] - [pm!a1]/2 - [pm!a2]"), Refs("[JD!Y] - [pm!h2]/2")},
        {Refs("[JD!X] - [pm!b]/2"), Refs("[JD!Y] + [pm!h2]/2")},
        {Refs("[JD!X] - [pm!b]/2"), Refs("[JD!Y] + [pm!h2]/2 + [pm!h3]")},
        {Refs("[JD!X] + [pm!b]/2"), Refs("[JD!Y] + [pm!h2]/2 + [pm!h3]")},
        {Refs("[JD!X] + [pm!b]/2"), Refs("[JD!Y] + [pm!h2]/2")},
        {Refs("[JD!X] + [pm!a1]/2 + [pm!a2]"), Refs("[JD!Y] - [pm!h2]/2")},
        {Refs("[JD!X] + [pm!a1]/2"), Refs("[JD!Y] - [pm!h2]/2")},
        {Refs("[JD!X] + [pm!a1]/2"), Refs("[JD!Y] - [pm!h1] - [pm!h2]/2")},
    };
    kvld::DeclareConcreteFooting(*this, params, results, outline);
    return true;
}

bool TCaConcreteBaseBParameterizeShape::InitSteelParams()
{
    kvld::AddFootingSteelParams(*this);
    return true;
}

bool TCaConcreteBaseBParameterizeShape::InitDrawing()
{
    using kvld::TFixedDimension;
    // The point order matches the formula outline, starting at the stem's top left corner and
    // going down the left side. The axis is at x = 141, halfway between 71 and 211.
    static constexpr kvld::TSketchXY kArea[] = {{123.5, 99.5},  {123.5, 124.5}, {88.5, 124.5}, {71, 139.5},
                                                {71, 164.5},    {211, 164.5},   {211, 139.5},  {193.5, 124.5},
                                                {158.5, 124.5}, {158.5, 99.5}};
    // The ledge a2 is dimensioned on the right only, from 158.5 to 193.5, as the left one is its
    // mirror image.
    static constexpr TFixedDimension kDimensions[] = {
        {"b",
         {71, 166.5},
         {71, 182.5},
         {211, 166.5},
         {211, 182.5},
         {143, 174.5},
         {73, 174.5},
         {139, 174.5},
         {209, 174.5},
         {135, 182.5},
         {147, 198.5}},
        {"a1",
         {123.5, 97.5},
         {123.5, 81.5},
         {158.5, 97.5},
         {158.5, 81.5},
         {143, 89.5},
         {125.5, 89.5},
         {139, 89.5},
         {156.5, 89.5},
         {135, 73.5},
         {147, 89.5}},
        {"a2",
         {158.5, 97.5},
         {158.5, 81.5},
         {193.5, 97.5},
         {193.5, 81.5},
         {178, 89.5},
         {160.5, 89.5},
         {174, 89.5},
         {191.5, 89.5},
         {170, 73.5},
         {182, 89.5}},
        {"h1",
         {213, 99.5},
         {229, 99.5},
         {213, 124.5},
         {229, 124.5},
         {221, 114},
         {221, 101.5},
         {221, 110},
         {221, 122.5},
         {219, 104},
         {241, 120}},
        {"h2",
         {213, 124.5},
         {229, 124.5},
         {213, 139.5},
         {229, 139.5},
         {221, 124.5},
         {221, 134},
         {221, 139.5},
         {221, 130},
         {219, 124},
         {241, 140}},
        {"h3",
         {213, 139.5},
         {229, 139.5},
         {213, 164.5},
         {229, 164.5},
         {221, 154},
         {221, 141.5},
         {221, 150},
         {221, 162.5},
         {219, 144},
         {241, 160}},
    };
    kvld::SketchConcreteFooting(*GetDrawingList(), {kArea, kDimensions, {103, 204.5}, {183, 216.5}, false}, GetName());
    return true;
}

void TCaConcreteBaseBParameterizeShape::InitCategories() { kvld::AddFootingCategories(*this, {"砼条基"}); }

std::string TCaConcreteBaseBParameterizeShape::GetStorageFileName() const
{
    return "砼条基-B" + std::string(kvld::kShapeFileExt);
}
