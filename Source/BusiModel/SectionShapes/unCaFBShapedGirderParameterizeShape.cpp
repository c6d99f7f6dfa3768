/*
 * Describes a parametric beam section as data: expression texts for the corners, default sizes,
 * derived quantities and a fixed sketch. InitParams hands the number tables and Outline() to
 * DeclareGirderSection. InitDrawing fills the drawing list that DrawExample paints, so it has to
 * run first. The result codes double as the keys by which AdaptToCategory in the girder base drops
 * or edits entries.
 */
#include "BusiModel/SectionShapes/unCaFBShapedGirderParameterizeShape.h"

#include "BusiModel/ParamShapes/unCaParamDrawingList.h"
#include "BusiModel/SectionShapes/kvldShapeTexts.h"
#include "BusiModel/SectionShapes/kvldSketchBuilder.h"

KVLD_DEFINE_CLASS(TCaFBShapedGirderParameterizeShape, TCaGirderParameterizeShape,
                  kvld::NewParameterizeShape<TCaFBShapedGirderParameterizeShape>, {})

using kvld::Refs;

TCaFBShapedGirderParameterizeShape::TCaFBShapedGirderParameterizeShape() { FName = "花篮形梁-a"; }

std::vector<kvld::TShapePointDef> TCaFBShapedGirderParameterizeShape::Outline()
{
    // The base point is the middle of the bounding box, and Y grows downward as in the sketch.
    // With the defaults the stem runs from Y -250 to -150 at X ±100, the ledges reach X ±300, and
    // the faces slope in to X ±150 at Y 250.
    return {
        {Refs("[JD!X] - [pm!a1]/2"), Refs("[JD!Y] - ([pm!h1] + [pm!h2])/2")},
        {Refs("[JD!X] - [pm!a1]/2"), Refs("[JD!Y] + [pm!h1]/2 - [pm!h2]/2")},
        {Refs("[JD!X] - [pm!a1]/2 - [pm!a2]"), Refs("[JD!Y]  + [pm!h1]/2 - [pm!h2]/2")},
        {Refs("[JD!X] - [pm!b]/2"), Refs("[JD!Y] + ([pm!h1] + [pm!h2])/2")},
        {Refs("[JD!X] + [pm!b]/2"), Refs("[JD!Y] + ([pm!h1] + [pm!h2])/2")},
        {Refs("[JD!X] + [pm!a1]/2 + [pm!a2]"), Refs("[JD!Y] + [pm!h1]/2 - [pm!h2]/2")},
        {Refs("[JD!X] + [pm!a1]/2"), Refs("[JD!Y]  + [pm!h1]/2 - [pm!h2]/2")},
        {Refs("[JD!X] + [pm!a1]/2"), Refs("[JD!Y] - ([pm!h1] + [pm!h2])/2")},
    };
}

bool TCaFBShapedGirderParameterizeShape::DrawExample(kvld::TBitmap32& Picture)
{
    return GetDrawingList()->DrawAll(Picture, kvld::TViewTransform{});
}

bool TCaFBShapedGirderParameterizeShape::InitParams()
{
    const kvld::TShapeNumberDef params[] = {
        {"a1", "mm", "200"}, {"a2", "mm", "200"}, {"b", "mm", "300"}, {"h1", "mm", "100"}, {"h2", "mm", "400"},
    };
    // With the defaults the area is 200*100 + (200 + 400 + 300)*400/2 = 200000 mm2. A sloping face
    // is the hypotenuse of h2 and half the width difference, √(400² + 150²) ≈ 427 mm. The slab is
    // taken from the stem alone, so the reduced area holds only while 板厚 is at most h1.
    const kvld::TShapeNumberDef results[] = {
        {"断面面积", "mm2", Refs("[pm!a1]*[pm!h1]+([pm!a1]+2*[pm!a2]+[pm!b])*[pm!h2]/2")},
        {"断面面积(扣板)", "mm2", Refs("[pm!a1]*([pm!h1]-[pm!板厚])+([pm!a1]+2*[pm!a2]+[pm!b])*[pm!h2]/2")},
        {"断面周长", "mm",
         Refs("[pm!a1]+2*[pm!a2]+2*[pm!h1]+[pm!b]+ 2*(_SQRT(_SQR([pm!h2])+_SQR((2*[pm!a2]+[pm!a1]-[pm!b])/2)))")},
        {"宽", "mm", Refs("[pm!a2]*2 + [pm!a1]")},
        {"高", "mm", Refs("[pm!h1]+[pm!h2]")},
        {"侧边", "mm", Refs("[pm!h1]+ _SQRT(_SQR([pm!h2])+_SQR((2*[pm!a2]+[pm!a1]-[pm!b])/2))-[pm!板厚]")},
    };
    kvld::DeclareGirderSection(*this, params, results, Outline());
    return true;
}

bool TCaFBShapedGirderParameterizeShape::InitDrawing()
{
    using namespace kvld;
    TCaParamDrawingList& list = *GetDrawingList();
    // The axes are scaled separately to 160 pixels: h1 gets 100/500 of the height, 32, and b gets
    // 300/600 of the width, 80.
    AddSketchElement(list, "TCaParamDrawingArea",
                     {{61, 84},
                      {61 + 160.0 / 3, 84},
                      {61 + 160.0 / 3, 52},
                      {61 + 320.0 / 3, 52},
                      {61 + 320.0 / 3, 84},
                      {221, 84},
                      {181, 212},
                      {101, 212}});
    AddDimension(list, TSketchDimension("a1", TDimSide::Above, 61 + 160.0 / 3, 61 + 320.0 / 3, 52));
    AddDimension(list, TSketchDimension("a2", TDimSide::Above, 61 + 320.0 / 3, 221, 52));
    AddDimension(list, TSketchDimension("h1", TDimSide::Right, 52, 84, 221).SecondArrowFrom(74));
    AddDimension(list, TSketchDimension("h2", TDimSide::Right, 84, 212, 221));
    AddDimension(list, TSketchDimension("b", TDimSide::Below, 101, 181, 212).FirstArrowFrom(135).SecondArrowFrom(149));
    AddSketchElement(list, "TCaParamDrawingPoint", {{141, 132}});
    AddSketchElement(list, "TCaParamDrawingNote", {{103, 236}, {183, 248}}, GetName());
    return true;
}

void TCaFBShapedGirderParameterizeShape::InitCategories() { kvld::AddGirderCategories(*GetCategoryList()); }

std::string TCaFBShapedGirderParameterizeShape::GetStorageFileName() const
{
    return "花篮形梁-a" + std::string(kvld::kShapeFileExt);
}
