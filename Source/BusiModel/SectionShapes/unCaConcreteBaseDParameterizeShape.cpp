/*
 * Defines a concrete strip footing that carries two stems with an open gap between them.
 * Horizontal positions are built from two directions: the stems are placed outwards from the base
 * point by a3, a4 and a5, while the slope is placed inwards from the edges by b and a1. InitParams
 * passes the resulting formulas to the shared helper. The sketch is fixed pixel data instead,
 * which InitDrawing stores in the drawing list and DrawExample paints from there.
 */
#include "BusiModel/SectionShapes/unCaConcreteBaseDParameterizeShape.h"

#include "BusiModel/ParamShapes/unCaParamDrawingList.h"
#include "BusiModel/SectionShapes/kvldConcreteFooting.h"
#include "BusiModel/SectionShapes/kvldShapeTexts.h"

KVLD_DEFINE_CLASS(TCaConcreteBaseDParameterizeShape, TCaListParameterizeShape,
                  kvld::NewParameterizeShape<TCaConcreteBaseDParameterizeShape>, {})

using kvld::Refs;

TCaConcreteBaseDParameterizeShape::TCaConcreteBaseDParameterizeShape() { FName = "砼条基-D"; }

bool TCaConcreteBaseDParameterizeShape::DrawExample(kvld::TBitmap32& Picture)
{
    return GetDrawingList()->DrawAll(Picture, kvld::TViewTransform{});
}

bool TCaConcreteBaseDParameterizeShape::InitParams()
{
    // The widths form one chain across the base: a1 on both sides plus a2 to a6 make up b, 2 * 300
    // + 5 * 300 = 2100 mm with the defaults. b is a parameter of its own and is not computed from
    // the others, so a change to one width needs a matching change elsewhere to keep the chain
    // closed.
    const kvld::TShapeNumberDef params[]
        = {{"a1", "mm", "300"}, {"a2", "mm", "300"}, {"a3", "mm", "300"}, {"a4", "mm", "300"}, {"a5", "mm", "300"},
           {"a6", "mm", "300"}, {"b", "mm", "2100"}, {"h1", "mm", "300"}, {"h2", "mm", "300"}, {"h3", "mm", "300"}};
    // The area adds both stems, the slope as a trapezoid and the bottom block: 90000 + 90000 +
    // 540000 + 630000 = 1350000 mm2 with the defaults. The trapezoid's top width is the sum of a2
    // to a6, whereas the outline takes it as b - 2 * a1; the two agree while the chain of widths
    // is closed. The side length covers the outer flank only, about 1024 mm, not the faces of the
    // gap.
    const kvld::TShapeNumberDef results[] = {
        {"宽", "mm", Refs("[pm!b]")},
        {"高", "mm", Refs("[pm!h1]+[pm!h2]+[pm!h3]")},
        {"侧边", "mm", Refs("[pm!h1]+_Sqrt(_Sqr([pm!a1])+_Sqr([pm!h2]))+[pm!h3]")},
        {"断面面积", "mm2",
         Refs("[pm!a3]*[pm!h1]+[pm!a5]*[pm!h1]+0.5*([pm!a2]+[pm!a3]+[pm!a4]+[pm!a5]+[pm!a6]+[pm!b])*[pm!h2]+[pm!b]*[pm!"
              "h3]")},
    };
    // One closed path runs round both stems. Its last four points cut the gap: down the inner face
    // of the right stem to the top of the slope, across, and up the left stem, whose top is the
    // closing edge. With the defaults the stems span -450 to -150 and 150 to 450.
    const kvld::TShapePointDef outline[] = {
        {Refs("[JD!X] - [pm!a3] - [pm!a4]/2"), Refs("[JD!Y] - [pm!h1] - [pm!h2]/2")},
        {Refs("[JD!X] - [pm!a3] - [pm!a4]/2"), Refs("[JD!Y] - [pm!h2]/2")},
        {Refs("[JD!X] - [pm!b]/2 + [pm!a1]"), Refs("[JD!Y] - [pm!h2]/2")},
        {Refs("[JD!X] - [pm!b]/2"), Refs("[JD!Y] + [pm!h2]/2")},
        {Refs("[JD!X] - [pm!b]/2"), Refs("[JD!Y] + [pm!h2]/2 + [pm!h3]")},
        {Refs("[JD!X] + [pm!b]/2"), Refs("[JD!Y] + [pm!h2]/2 + [pm!h3]")},
        {Refs("[JD!X] + [pm!b]/2"), Refs("[JD!Y] + [pm!h2]/2")},
        {Refs("[JD!X] + [pm!b]/2 - [pm!a1]"), Refs("[JD!Y] - [pm!h2]/2")},
        {Refs("[JD!X] + [pm!a4]/2 + [pm!a5]"), Refs("[JD!Y] - [pm!h2]/2")},
        {Refs("[JD!X] + [pm!a4]/2 + [pm!a5]"), Refs("[JD!Y] - [pm!h1] - [pm!h2]/2")},
        {Refs("[JD!X] + [pm!a4]/2"), Refs("[JD!Y] - [pm!h1] - [pm!h2]/2")},
        {Refs("[JD!X] + [pm!a4]/2"), Refs("[JD!Y] - [pm!h2]/2")},
        {Refs("[JD!X] - [pm!a4]/2"), Refs("[JD!Y] - [pm!h2]/2")},
        {Refs("[JD!X] - [pm!a4]/2"), Refs("[JD!Y] - [pm!h1] - [pm!h2]/2")},
    };
    kvld::DeclareConcreteFooting(*this, params, results, outline);
    return true;
}

bool TCaConcreteBaseDParameterizeShape::InitSteelParams()
{
    kvld::AddFootingSteelParams(*this);
    return true;
}

bool TCaConcreteBaseDParameterizeShape::InitDrawing()
{
    using kvld::TFixedDimension;
    // Across the base the widths add up to 160 px: 22 + 22 + 18 + 34 + 20 + 22 + 22.
    static constexpr kvld::TSketchXY kArea[] = {{105, 94.5},  {105, 119.5}, {83, 119.5},  {61, 144.5},  {61, 169.5},
                                                {221, 169.5}, {221, 144.5}, {199, 119.5}, {177, 119.5}, {177, 94.5},
                                                {157, 94.5},  {157, 119.5}, {123, 119.5}, {123, 94.5}};
    // The dimensions a1 to a6 share one row above the stems, each beginning where the one before
    // ends, from x = 61 to 199. The slope on the right repeats a1 and gets no dimension of its
    // own.
    static constexpr TFixedDimension kDimensions[] = {
        {"b",
         {61, 171.5},
         {61, 187.5},
         {221, 171.5},
         {221, 187.5},
         {143, 179.5},
         {63, 179.5},
         {139, 179.5},
         {219, 179.5},
         {135, 187.5},
         {147, 203.5}},
        {"a1",
         {61, 92.5},
         {61, 76.5},
         {83, 92.5},
         {83, 76.5},
         {74, 84.5},
         {63, 84.5},
         {70, 84.5},
         {81, 84.5},
         {66, 68.5},
         {78, 84.5}},
        {"a2",
         {83, 92.5},
         {83, 76.5},
         {105, 92.5},
         {105, 76.5},
         {96, 84.5},
         {85, 84.5},
         {92, 84.5},
         {103, 84.5},
         {88, 68.5},
         {100, 84.5}},
        {"a3",
         {105, 92.5},
         {105, 76.5},
         {123, 92.5},
         {123, 76.5},
         {116, 84.5},
         {107, 84.5},
         {112, 84.5},
         {121, 84.5},
         {108, 68.5},
         {120, 84.5}},
        {"a4",
         {123, 92.5},
         {123, 76.5},
         {157, 92.5},
         {157, 76.5},
         {142, 84.5},
         {125, 84.5},
         {138, 84.5},
         {155, 84.5},
         {134, 68.5},
         {146, 84.5}},
        {"a5",
         {157, 92.5},
         {157, 76.5},
         {177, 92.5},
         {177, 76.5},
         {169, 84.5},
         {159, 84.5},
         {165, 84.5},
         {175, 84.5},
         {161, 68.5},
         {173, 84.5}},
        {"a6",
         {177, 92.5},
         {177, 76.5},
         {199, 92.5},
         {199, 76.5},
         {190, 84.5},
         {179, 84.5},
         {186, 84.5},
         {197, 84.5},
         {182, 68.5},
         {194, 84.5}},
        {"h1",
         {223, 94.5},
         {239, 94.5},
         {223, 119.5},
         {239, 119.5},
         {231, 109},
         {231, 96.5},
         {231, 105},
         {231, 117.5},
         {229, 99},
         {251, 115}},
        {"h2",
         {223, 119.5},
         {239, 119.5},
         {223, 144.5},
         {239, 144.5},
         {231, 134},
         {231, 119.5},
         {231, 130},
         {231, 144.5},
         {229, 124},
         {251, 140}},
        {"h3",
         {223, 144.5},
         {239, 144.5},
         {223, 169.5},
         {239, 169.5},
         {231, 159},
         {231, 146.5},
         {231, 155},
         {231, 167.5},
         {229, 149},
         {251, 165}},
    };
    kvld::SketchConcreteFooting(*GetDrawingList(), {kArea, kDimensions, {103, 209.5}, {183, 221.5}, false}, GetName());
    return true;
}

void TCaConcreteBaseDParameterizeShape::InitCategories() { kvld::AddFootingCategories(*this, {"砼条基"}); }

std::string TCaConcreteBaseDParameterizeShape::GetStorageFileName() const
{
    return "砼条基-D" + std::string(kvld::kShapeFileExt);
}
