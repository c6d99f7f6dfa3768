/*
 * Defines a girder section with a narrow top, a ledge on each side and sides sloping in to the
 * foot. InitParams declares the dimensions, the derived results and the outline from Outline(),
 * all as expressions, while InitDrawing fills the drawing list that DrawExample paints. The sketch
 * has fixed coordinates, so changing a default does not change the picture.
 */
#include "BusiModel/SectionShapes/unCaAShapedGirderParameterizeShape.h"

#include "BusiModel/ParamShapes/unCaParamDrawingList.h"
#include "BusiModel/SectionShapes/kvldShapeTexts.h"
#include "BusiModel/SectionShapes/kvldSketchBuilder.h"

KVLD_DEFINE_CLASS(TCaAShapedGirderParameterizeShape, TCaGirderParameterizeShape,
                  kvld::NewParameterizeShape<TCaAShapedGirderParameterizeShape>, {})

using kvld::Refs;

TCaAShapedGirderParameterizeShape::TCaAShapedGirderParameterizeShape() { FName = "花篮形梁-b"; }

// The points run once round the section, symmetric about [JD!X] and with half the total height on
// either side of [JD!Y]. With the defaults and JD at (0, 0), the left side passes (-100, -300),
// (-100, -200), (-300, -200), (-150, 200) and (-150, 300); the right side mirrors it in reverse
// order.
std::vector<kvld::TShapePointDef> TCaAShapedGirderParameterizeShape::Outline()
{
    return {
        {Refs("[JD!X] - [pm!a1]/2"), Refs("[JD!Y] - ([pm!h1] + [pm!h2] + [pm!h3])/2")},
        {Refs("[JD!X] - [pm!a1]/2"), Refs("[JD!Y] + [pm!h1]/2 - [pm!h2]/2- [pm!h3]/2")},
        {Refs("[JD!X] - [pm!a1]/2 - [pm!a2]"), Refs("[JD!Y] + [pm!h1]/2 - [pm!h2]/2- [pm!h3]/2")},
        {Refs("[JD!X] - [pm!b]/2"), Refs("[JD!Y] + ([pm!h1] + [pm!h2]+ [pm!h3])/2 - [pm!h3]")},
        {Refs("[JD!X] - [pm!b]/2"), Refs("[JD!Y] + ([pm!h1] + [pm!h2]+ [pm!h3])/2")},
        {Refs("[JD!X] + [pm!b]/2"), Refs("[JD!Y] + ([pm!h1] + [pm!h2]+ [pm!h3])/2")},
        {Refs("[JD!X] + [pm!b]/2"), Refs("[JD!Y] + ([pm!h1] + [pm!h2]+ [pm!h3])/2 - [pm!h3]")},
        {Refs("[JD!X] + [pm!a1]/2 + [pm!a2]"), Refs("[JD!Y] + [pm!h1]/2 - [pm!h2]/2- [pm!h3]/2")},
        {Refs("[JD!X] + [pm!a1]/2"), Refs("[JD!Y]+ [pm!h1]/2 - [pm!h2]/2- [pm!h3]/2")},
        {Refs("[JD!X] + [pm!a1]/2"), Refs("[JD!Y] - ([pm!h1] + [pm!h2] + [pm!h3])/2")},
    };
}

bool TCaAShapedGirderParameterizeShape::DrawExample(kvld::TBitmap32& Picture)
{
    // The default transform is enough because the elements are stored in picture pixels.
    return GetDrawingList()->DrawAll(Picture, kvld::TViewTransform{});
}

bool TCaAShapedGirderParameterizeShape::InitParams()
{
    const kvld::TShapeNumberDef params[] = {
        {"a1", "mm", "200"}, {"a2", "mm", "200"}, {"h1", "mm", "100"},
        {"h2", "mm", "400"}, {"h3", "mm", "100"}, {"b", "mm", "300"},
    };
    // With the defaults the area is 200*100 + 300*100 + (200 + 2*200 + 300)*400/2 = 230000, and
    // the second area takes off a1 times 板厚. Each sloping side spans 400 by (200 - 300)/2 + 200 =
    // 150, about 427.2 long, which makes the perimeter about 2154.4. "侧边" covers one side without
    // its ledge: about 627.2 less 板厚.
    const kvld::TShapeNumberDef results[] = {
        {"断面面积", "mm2", Refs("[pm!a1]*[pm!h1]+[pm!b]*[pm!h3]+([pm!a1]+2*[pm!a2]+[pm!b])*[pm!h2]/2")},
        {"断面面积(扣板)", "mm2",
         Refs("[pm!a1]*([pm!h1]-[pm!板厚])+[pm!b]*[pm!h3]+([pm!a1]+2*[pm!a2]+[pm!b])*[pm!h2]/2")},
        {"断面周长", "mm",
         Refs(
             "2*[pm!a2]+[pm!a1]+2*[pm!h1]+ 2*[pm!h3]+[pm!b]+ 2*(_SQRT(_SQR([pm!h2])+_SQR(([pm!a1]-[pm!b])/2 + [pm!a2])))")},
        {"宽", "mm", Refs("[pm!a2]*2 + [pm!a1]")},
        {"高", "mm", Refs("[pm!h1]+[pm!h2]+ [pm!h3]")},
        {"侧边", "mm", Refs("(_SQRT(_SQR([pm!h2])+_SQR(([pm!a1]-[pm!b])/2 + [pm!a2])))+[pm!h1]+[pm!h3]-[pm!板厚]")},
    };
    kvld::DeclareGirderSection(*this, params, results, Outline());
    return true;
}

bool TCaAShapedGirderParameterizeShape::InitDrawing()
{
    using namespace kvld;
    TCaParamDrawingList& list = *GetDrawingList();
    // Drawn in the proportions of the defaults: 160 pixels stand for 600 mm both ways, so h1 = 100
    // becomes 80/3 pixels and b = 300 becomes 80.
    AddSketchElement(list, "TCaParamDrawingArea",
                     {{61, 236.0 / 3},
                      {61 + 160.0 / 3, 236.0 / 3},
                      {61 + 160.0 / 3, 52},
                      {61 + 320.0 / 3, 52},
                      {61 + 320.0 / 3, 236.0 / 3},
                      {221, 236.0 / 3},
                      {181, 556.0 / 3},
                      {181, 212},
                      {101, 212},
                      {101, 556.0 / 3}});
    AddDimension(list, TSketchDimension("a1", TDimSide::Above, 61 + 160.0 / 3, 61 + 320.0 / 3, 52));
    AddDimension(list, TSketchDimension("a2", TDimSide::Above, 61 + 320.0 / 3, 221, 52));
    AddDimension(
        list, TSketchDimension("h1", TDimSide::Right, 52, 236.0 / 3, 221).NoteBox({239, 178.0 / 3}, {223, 220.0 / 3}));
    // The middle is 132, so these arrow tails stand 8 off it instead of the usual 10, fitting the
    // lower note box from 126 to 138.
    AddDimension(list, TSketchDimension("h2", TDimSide::Right, 236.0 / 3, 556.0 / 3, 221)
                           .FirstArrowFrom(124)
                           .SecondArrowFrom(140)
                           .NoteBox({239, 126}, {223, 138}));
    AddDimension(list, TSketchDimension("h3", TDimSide::Right, 556.0 / 3, 212, 221));
    AddDimension(list, TSketchDimension("b", TDimSide::Below, 101, 181, 212));
    // The centre of the figure, halfway between 61 and 221 and between 52 and 212, which matches
    // JD in the outline.
    AddSketchElement(list, "TCaParamDrawingPoint", {{141, 132}});
    // Starts at 236 to clear the band of "b", which ends at 212 + 18 = 230.
    AddSketchElement(list, "TCaParamDrawingNote", {{103, 236}, {183, 248}}, GetName());
    return true;
}

void TCaAShapedGirderParameterizeShape::InitCategories() { kvld::AddGirderCategories(*GetCategoryList()); }

std::string TCaAShapedGirderParameterizeShape::GetStorageFileName() const
{
    // Written out separately from FName, so a renamed shape keeps its file. MakeSystemShapeList
    // raises an error if an unrelated class answers the same name.
    return "花篮形梁-b" + std::string(kvld::kShapeFileExt);
}
