/*
 * Defines a beam section with square-cornered flanges that may differ in thickness. Here the total
 * height e is an input and the web height is what remains, e - a - b, in the outline as well as in
 * the formulas. InitParams hands sizes, results and outline to DeclareGirderSection, and
 * InitDrawing must have filled the drawing list before DrawExample paints it.
 */
#include "BusiModel/SectionShapes/unCaIShapedGirderParameterizeShape.h"

#include "BusiModel/ParamShapes/unCaParamDrawingList.h"
#include "BusiModel/SectionShapes/kvldShapeTexts.h"
#include "BusiModel/SectionShapes/kvldSketchBuilder.h"

KVLD_DEFINE_CLASS(TCaIShapedGirderParameterizeShape, TCaGirderParameterizeShape,
                  kvld::NewParameterizeShape<TCaIShapedGirderParameterizeShape>, {})

using kvld::Refs;

TCaIShapedGirderParameterizeShape::TCaIShapedGirderParameterizeShape() { FName = "工形"; }

std::vector<kvld::TShapePointDef> TCaIShapedGirderParameterizeShape::Outline()
{
    // Rows are measured inward from the outer edges at ±e/2, which needs a + b < e and d < c. With
    // the defaults they lie at Y -600, -300, 300 and 600. With e = 500 and both flanges 300, the
    // inner rows would land at 50 and -50 and the outline would cross itself.
    return {
        {Refs("[JD!X] - [pm!c]/2"), Refs("[JD!Y] - [pm!e]/2")},
        {Refs("[JD!X] - [pm!c]/2"), Refs("[JD!Y] - [pm!e]/2 + [pm!a]")},
        {Refs("[JD!X] - [pm!d]/2"), Refs("[JD!Y] - [pm!e]/2 + [pm!a]")},
        {Refs("[JD!X] - [pm!d]/2"), Refs("[JD!Y] + [pm!e]/2 - [pm!b]")},
        {Refs("[JD!X] - [pm!c]/2"), Refs("[JD!Y] + [pm!e]/2 - [pm!b]")},
        {Refs("[JD!X] - [pm!c]/2"), Refs("[JD!Y] + [pm!e]/2")},
        {Refs("[JD!X] + [pm!c]/2"), Refs("[JD!Y] + [pm!e]/2")},
        {Refs("[JD!X] + [pm!c]/2"), Refs("[JD!Y] + [pm!e]/2 - [pm!b]")},
        {Refs("[JD!X] + [pm!d]/2"), Refs("[JD!Y] + [pm!e]/2 - [pm!b]")},
        {Refs("[JD!X] + [pm!d]/2"), Refs("[JD!Y] - [pm!e]/2 + [pm!a]")},
        {Refs("[JD!X] + [pm!c]/2"), Refs("[JD!Y] - [pm!e]/2 + [pm!a]")},
        {Refs("[JD!X] + [pm!c]/2"), Refs("[JD!Y] - [pm!e]/2")},
    };
}

bool TCaIShapedGirderParameterizeShape::DrawExample(kvld::TBitmap32& Picture)
{
    return GetDrawingList()->DrawAll(Picture, kvld::TViewTransform{});
}

bool TCaIShapedGirderParameterizeShape::InitParams()
{
    const kvld::TShapeNumberDef params[] = {
        {"a", "mm", "300"}, {"b", "mm", "300"}, {"c", "mm", "900"}, {"d", "mm", "300"}, {"e", "mm", "1200"},
    };
    // With the defaults the area is 600*900 + 600*300 = 720000 mm2, and a 板厚 of 100 takes 100*900
    // off the flanges. The perimeter counts c four times, for the outer and inner flange faces,
    // less d twice where the web joins: 3600 + 2400 - 600 = 5400 mm.
    const kvld::TShapeNumberDef results[] = {
        {"断面面积", "mm2", Refs("([pm!a]+[pm!b])*[pm!c]+([pm!e]-[pm!a]-[pm!b])*[pm!d]")},
        {"断面面积(扣板)", "mm2", Refs("([pm!a]-[pm!板厚]+[pm!b])*[pm!c]+([pm!e]-[pm!a]-[pm!b])*[pm!d]")},
        {"断面周长", "mm", Refs("4*[pm!c]+2*[pm!e]-2*[pm!d]")},
        {"宽", "mm", Refs("[pm!c]")},
        {"高", "mm", Refs("[pm!e]")},
        {"侧边", "mm", Refs("[pm!e]-[pm!板厚]")},
    };
    kvld::DeclareGirderSection(*this, params, results, Outline());
    return true;
}

bool TCaIShapedGirderParameterizeShape::InitDrawing()
{
    using namespace kvld;
    TCaParamDrawingList& list = *GetDrawingList();
    // Width and height are scaled separately to 160 pixels, so a flange of 300 out of 1200 becomes
    // 40 high.
    AddSketchElement(list, "TCaParamDrawingArea",
                     {{61, 52},
                      {221, 52},
                      {221, 92},
                      {61 + 320.0 / 3, 92},
                      {61 + 320.0 / 3, 172},
                      {221, 172},
                      {221, 212},
                      {61, 212},
                      {61, 172},
                      {61 + 160.0 / 3, 172},
                      {61 + 160.0 / 3, 92},
                      {61, 92}});
    AddDimension(list, TSketchDimension("a", TDimSide::Left, 52, 92, 61));
    AddDimension(list, TSketchDimension("b", TDimSide::Left, 172, 212, 61));
    AddDimension(list, TSketchDimension("c", TDimSide::Below, 61, 221, 212));
    // Measured from y 172, where the web meets the lower flange, and so kept apart from the
    // dimension of c at the outer edge 212.
    AddDimension(list, TSketchDimension("d", TDimSide::Below, 61 + 160.0 / 3, 61 + 320.0 / 3, 172));
    AddDimension(list, TSketchDimension("e", TDimSide::Right, 52, 212, 221));
    AddSketchElement(list, "TCaParamDrawingPoint", {{141, 132}});
    AddSketchElement(list, "TCaParamDrawingNote", {{103, 236}, {183, 248}}, GetName());
    return true;
}

void TCaIShapedGirderParameterizeShape::InitCategories() { kvld::AddGirderCategories(*GetCategoryList()); }

std::string TCaIShapedGirderParameterizeShape::GetStorageFileName() const
{
    // This text differs from FName, which lacks the last character; the two are set independently.
    return "工形梁" + std::string(kvld::kShapeFileExt);
}
