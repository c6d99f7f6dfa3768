/*
 * Defines a doubly symmetric beam section whose flanges run into the web through sloping faces.
 * Outline() and the result formulas are separate texts over the same five sizes, so a change to
 * the geometry has to be made in both, and in the sketch as well. InitParams passes the tables on
 * to DeclareGirderSection. InitDrawing fills the list that DrawExample paints and must come before
 * it. The base class later finds the slab-dependent results by their codes.
 */
#include "BusiModel/SectionShapes/unCaIIShapedGirderParameterizeShape.h"

#include "BusiModel/ParamShapes/unCaParamDrawingList.h"
#include "BusiModel/SectionShapes/kvldShapeTexts.h"
#include "BusiModel/SectionShapes/kvldSketchBuilder.h"

KVLD_DEFINE_CLASS(TCaIIShapedGirderParameterizeShape, TCaGirderParameterizeShape,
                  kvld::NewParameterizeShape<TCaIIShapedGirderParameterizeShape>, {})

using kvld::Refs;

TCaIIShapedGirderParameterizeShape::TCaIIShapedGirderParameterizeShape() { FName = "斜面工字形梁"; }

std::vector<kvld::TShapePointDef> TCaIIShapedGirderParameterizeShape::Outline()
{
    // The points go down the left side and back up the right, with the base point at mid-height of
    // the web. With all sizes at 300 the section spans X ±450 and Y ±750; the upper left slope
    // runs from (-450, -450) to (-150, -150). The order matters, since neighbouring points form
    // the edges.
    return {
        {Refs("[JD!X] - [pm!a1] - [pm!a2]/2"), Refs("[JD!Y] - [pm!h1] - [pm!h2]/2 - [pm!h3]")},
        {Refs("[JD!X] - [pm!a1] - [pm!a2]/2"), Refs("[JD!Y] - [pm!h1] - [pm!h2]/2")},
        {Refs("[JD!X] - [pm!a2]/2"), Refs("[JD!Y] - [pm!h2]/2")},
        {Refs("[JD!X] - [pm!a2]/2"), Refs("[JD!Y] + [pm!h2]/2")},
        {Refs("[JD!X] - [pm!a1] - [pm!a2]/2"), Refs("[JD!Y] + [pm!h1] + [pm!h2]/2")},
        {Refs("[JD!X] - [pm!a1] - [pm!a2]/2"), Refs("[JD!Y] + [pm!h1] + [pm!h2]/2 + [pm!h3]")},
        {Refs("[JD!X] + [pm!a1] + [pm!a2]/2"), Refs("[JD!Y] + [pm!h1] + [pm!h2]/2 + [pm!h3]")},
        {Refs("[JD!X] + [pm!a1] + [pm!a2]/2"), Refs("[JD!Y] + [pm!h1] + [pm!h2]/2 ")},
        {Refs("[JD!X] + [pm!a2]/2"), Refs("[JD!Y] + [pm!h2]/2")},
        {Refs("[JD!X] + [pm!a2]/2"), Refs("[JD!Y] - [pm!h2]/2")},
        {Refs("[JD!X] + [pm!a1] + [pm!a2]/2"), Refs("[JD!Y] - [pm!h2]/2 - [pm!h1]")},
        {Refs("[JD!X] + [pm!a1] + [pm!a2]/2"), Refs("[JD!Y] - [pm!h2]/2 - [pm!h1] - [pm!h3]")},
    };
}

bool TCaIIShapedGirderParameterizeShape::DrawExample(kvld::TBitmap32& Picture)
{
    return GetDrawingList()->DrawAll(Picture, kvld::TViewTransform{});
}

bool TCaIIShapedGirderParameterizeShape::InitParams()
{
    const kvld::TShapeNumberDef params[] = {
        {"a1", "mm", "300"}, {"a2", "mm", "300"}, {"h1", "mm", "300"}, {"h2", "mm", "300"}, {"h3", "mm", "300"},
    };
    // With the defaults the area is 540000 for the flanges, 360000 for the two sloping parts (mean
    // width 600 each) and 90000 for the web, 990000 mm2 in all. The slab is deducted over the full
    // width of one flange: a 板厚 of 100 leaves 900000. 侧边 follows one side from top to bottom, two
    // slopes of about 424 plus 900, less the slab.
    const kvld::TShapeNumberDef results[] = {
        {"断面面积", "mm2", Refs("2*([pm!a1]*2 + [pm!a2])*[pm!h3]+2*([pm!a1]+[pm!a2])*[pm!h1]+[pm!a2]*[pm!h2]")},
        {"断面面积(扣板)", "mm2",
         Refs("([pm!a1]*2 + [pm!a2])*(2*[pm!h3]-[pm!板厚])+2*([pm!a1]+[pm!a2])*[pm!h1]+[pm!a2]*[pm!h2]")},
        {"断面周长", "mm", Refs("4*[pm!h3]+2*([pm!a1]*2 + [pm!a2])+2*[pm!h2]+ 4*(_SQRT(_SQR([pm!a1])+_SQR([pm!h1])))")},
        {"宽", "mm", Refs("[pm!a1]*2 + [pm!a2]")},
        {"高", "mm", Refs("[pm!h1]*2 +[pm!h3]*2 + [pm!h2]")},
        {"侧边", "mm", Refs("2*(_SQRT(_SQR([pm!h1])+_SQR([pm!a1])))+2*[pm!h3]+[pm!h2]-[pm!板厚]")},
    };
    kvld::DeclareGirderSection(*this, params, results, Outline());
    return true;
}

bool TCaIIShapedGirderParameterizeShape::InitDrawing()
{
    using namespace kvld;
    TCaParamDrawingList& list = *GetDrawingList();
    // The 160 pixel height is split into five rows of 32, one for each of h3, h1, h2, h1 and h3,
    // which matches the equal defaults.
    AddSketchElement(list, "TCaParamDrawingArea",
                     {{61, 52},
                      {221, 52},
                      {221, 84},
                      {61 + 320.0 / 3, 116},
                      {61 + 320.0 / 3, 148},
                      {221, 180},
                      {221, 212},
                      {61, 212},
                      {61, 180},
                      {61 + 160.0 / 3, 148},
                      {61 + 160.0 / 3, 116},
                      {61, 84}});
    AddDimension(list, TSketchDimension("a1", TDimSide::Below, 61, 61 + 160.0 / 3, 212));
    AddDimension(list, TSketchDimension("a2", TDimSide::Below, 61 + 160.0 / 3, 61 + 320.0 / 3, 212));
    // A row is only 32 pixels high, so the arrows start 8 pixels from its ends, at 92 and 108, and
    // the note box from 94 to 108 fits between them.
    AddDimension(list, TSketchDimension("h1", TDimSide::Right, 84, 116, 221)
                           .FirstArrowFrom(92)
                           .SecondArrowFrom(108)
                           .NoteBox({239, 94}, {223, 108}));
    // Both ends of h2 lie on the web, not on the flange edge at 221, so its lines start 2 pixels
    // right of the web and run out to 239.
    AddDimension(list, TSketchDimension("h2", TDimSide::Right, 116, 148, 221)
                           .FirstArrowFrom(124)
                           .SecondArrowFrom(140)
                           .LinesBetween(61 + 320.0 / 3 + 2, 239)
                           .NoteBox({239, 126}, {223, 138}));
    AddDimension(list, TSketchDimension("h3", TDimSide::Right, 180, 212, 221));
    AddSketchElement(list, "TCaParamDrawingPoint", {{141, 132}});
    AddSketchElement(list, "TCaParamDrawingNote", {{103, 236}, {183, 248}}, GetName());
    return true;
}

void TCaIIShapedGirderParameterizeShape::InitCategories() { kvld::AddGirderCategories(*GetCategoryList()); }

std::string TCaIIShapedGirderParameterizeShape::GetStorageFileName() const
{
    // The file name is a fixed text, so it does not follow a change of FName.
    return "斜面工字形梁" + std::string(kvld::kShapeFileExt);
}
