/*
 * Defines a concrete strip footing made of two stacked rectangles, with a right-angled step
 * instead of a slope. InitParams supplies the parameters, the results and an eight-point outline
 * around the base point, and the shared helper takes all three together. The picture is separate
 * data: InitDrawing puts a fixed sketch in the drawing list, and DrawExample needs that list
 * filled before it can paint the sketch.
 */
#include "BusiModel/SectionShapes/unCaConcreteBaseCParameterizeShape.h"

#include "BusiModel/ParamShapes/unCaParamDrawingList.h"
#include "BusiModel/SectionShapes/kvldConcreteFooting.h"
#include "BusiModel/SectionShapes/kvldShapeTexts.h"

KVLD_DEFINE_CLASS(TCaConcreteBaseCParameterizeShape, TCaListParameterizeShape,
                  kvld::NewParameterizeShape<TCaConcreteBaseCParameterizeShape>, {})

using kvld::Refs;

TCaConcreteBaseCParameterizeShape::TCaConcreteBaseCParameterizeShape() { FName = "砼条基-C"; }

bool TCaConcreteBaseCParameterizeShape::DrawExample(kvld::TBitmap32& Picture)
{
    return GetDrawingList()->DrawAll(Picture, kvld::TViewTransform{});
}

bool TCaConcreteBaseCParameterizeShape::InitParams()
{
    const kvld::TShapeNumberDef params[]
        = {{"A", "mm", "900"}, {"B", "mm", "1500"}, {"h1", "mm", "300"}, {"h2", "mm", "300"}};
    const kvld::TShapeNumberDef results[] = {
        {"宽", "mm", Refs("[pm!B]")},
        {"高", "mm", Refs("[pm!H1]+[pm!H2]")},
        {"侧边", "mm", Refs("[pm!H1]+[pm!H2]")},
        {"断面面积", "mm2", Refs("[pm!A]*[pm!H1]+[pm!B]*[pm!H2]")},
    };
    // Half the total height is taken off first to keep the base point at mid-height, then h1 is
    // added to reach the step. The step therefore sits at (h1 - h2)/2: level with the base point
    // for the equal defaults, but 100 mm above it for h1 = 200 and h2 = 400, where the profile
    // runs from -300 to 300.
    const kvld::TShapePointDef outline[] = {
        {Refs("[JD!X] - [pm!A]/2"), Refs("[JD!Y] - ([pm!h1] + [pm!h2])/2")},
        {Refs("[JD!X] - [pm!A]/2"), Refs("[JD!Y] - ([pm!h1] + [pm!h2])/2 + [pm!h1]")},
        {Refs("[JD!X] - [pm!B]/2"), Refs("[JD!Y] - ([pm!h1] + [pm!h2])/2 + [pm!h1]")},
        {Refs("[JD!X] - [pm!B]/2"), Refs("[JD!Y] + ([pm!h1] + [pm!h2])/2")},
        {Refs("[JD!X] + [pm!B]/2"), Refs("[JD!Y] + ([pm!h1] + [pm!h2])/2")},
        {Refs("[JD!X] + [pm!B]/2"), Refs("[JD!Y] - ([pm!h1] + [pm!h2])/2 + [pm!h1]")},
        {Refs("[JD!X] + [pm!A]/2"), Refs("[JD!Y] - ([pm!h1] + [pm!h2])/2 + [pm!h1]")},
        {Refs("[JD!X] + [pm!A]/2"), Refs("[JD!Y] - ([pm!h1] + [pm!h2])/2")},
    };
    kvld::DeclareConcreteFooting(*this, params, results, outline);
    return true;
}

bool TCaConcreteBaseCParameterizeShape::InitSteelParams()
{
    kvld::AddFootingSteelParams(*this);
    return true;
}

bool TCaConcreteBaseCParameterizeShape::InitDrawing()
{
    using kvld::TFixedDimension;
    // The pixel heights differ, 40 for h1 and 45 for h2, though both default to 300 mm, so sizes
    // cannot be read off the sketch.
    static constexpr kvld::TSketchXY kArea[] = {{123.5, 89.5}, {123.5, 129.5}, {81, 129.5},    {81, 174.5},
                                                {201, 174.5},  {201, 129.5},   {158.5, 129.5}, {158.5, 89.5}};
    // Each entry holds a label and ten points. For B the first four are two pairs at x = 81 and x
    // = 201, reaching from 2 to 18 px below the outline, and the last two span a box of 12 by 16
    // px. Moving a corner in kArea means moving these points by hand.
    static constexpr TFixedDimension kDimensions[] = {
        {"B",
         {81, 176.5},
         {81, 192.5},
         {201, 176.5},
         {201, 192.5},
         {143, 184.5},
         {83, 184.5},
         {139, 184.5},
         {199, 184.5},
         {135, 192.5},
         {147, 208.5}},
        {"A",
         {123.5, 87.5},
         {123.5, 71.5},
         {158.5, 87.5},
         {158.5, 71.5},
         {143, 79.5},
         {125.5, 79.5},
         {139, 79.5},
         {156.5, 79.5},
         {135, 63.5},
         {147, 79.5}},
        {"h1",
         {203, 89.5},
         {219, 89.5},
         {203, 129.5},
         {219, 129.5},
         {211, 111.5},
         {211, 91.5},
         {211, 107.5},
         {211, 127.5},
         {209, 101.5},
         {231, 117.5}},
        {"h2",
         {203, 129.5},
         {219, 129.5},
         {203, 174.5},
         {219, 174.5},
         {211, 154},
         {211, 131.5},
         {211, 150},
         {211, 172.5},
         {209, 144},
         {231, 160}},
    };
    kvld::SketchConcreteFooting(*GetDrawingList(), {kArea, kDimensions, {103, 214.5}, {183, 226.5}, false}, GetName());
    return true;
}

void TCaConcreteBaseCParameterizeShape::InitCategories() { kvld::AddFootingCategories(*this, {"砼条基"}); }

std::string TCaConcreteBaseCParameterizeShape::GetStorageFileName() const
{
    return "砼条基-C" + std::string(kvld::kShapeFileExt);
}
