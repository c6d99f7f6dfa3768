/*
 * Defines a footing made of a rectangular block with a frustum on top. InitParams sets the
 * quantities and the outline, InitDrawing fills the drawing list with a fixed oblique picture, and
 * DrawExample renders whatever that list holds. The outline is the a by b base, and moving the
 * shape uses the same two parameters. Bars and category come from the helpers shared by the
 * independent footings.
 */
#include "BusiModel/FoundationShapes/unCaFourPyramidParameterizeShape.h"

#include "BusiModel/FoundationShapes/kvldIndependentFooting.h"
#include "BusiModel/ParamShapes/unCaParamDrawingList.h"
#include "BusiModel/SectionShapes/kvldConcreteFooting.h"
#include "BusiModel/SectionShapes/kvldSketchBuilder.h"

KVLD_DEFINE_CLASS(TCaFourPyramidParameterizeShape, TCaListParameterizeShape,
                  kvld::NewParameterizeShape<TCaFourPyramidParameterizeShape>, {})

using kvld::Refs;

TCaFourPyramidParameterizeShape::TCaFourPyramidParameterizeShape() { FName = "四棱椎台型独立基础"; }

bool TCaFourPyramidParameterizeShape::DrawExample(kvld::TBitmap32& Picture)
{
    // Draws with a default view transform and passes on the result of DrawAll; the list must have
    // been filled beforehand.
    return GetDrawingList()->DrawAll(Picture, kvld::TViewTransform{});
}

bool TCaFourPyramidParameterizeShape::InitParams()
{
    // Here h is the block and h1 the frustum, whereas the sloped two-tier form uses h1 for the
    // block and h2 for the frustum. With these defaults the volume is 64000000 + 400 * (160000 +
    // 600 * 600 + 40000) / 6, about 101333333 mm3.
    const kvld::TShapeNumberDef params[] = {{"a", "mm", "400"},  {"b", "mm", "400"}, {"a1", "mm", "200"},
                                            {"b1", "mm", "200"}, {"h", "mm", "400"}, {"h1", "mm", "400"}};
    // The blank before the last "+" is part of the stored formula.
    const kvld::TShapeNumberDef results[] = {
        {"体积", "mm3",
         Refs("[pm!a]*[pm!b]*[pm!h]+[pm!h1]*([pm!a]*[pm!b]+([pm!a]+[pm!a1])*([pm!b]+[pm!b1]) +[pm!a1]*[pm!b1])/6")},
        {"侧面积", "mm2",
         Refs("2*([pm!a]+[pm!b])*[pm!h]+([pm!a]+[pm!a1])*_Sqrt(_Sqr([pm!h1])+_Sqr([pm!b]-[pm!b1])/4)"
              "+([pm!b]+[pm!b1])*_Sqrt(_Sqr([pm!h1])+_Sqr([pm!a]-[pm!a1])/4)")},
        {"长", "mm", Refs("[pm!a]")},
        {"宽", "mm", Refs("[pm!b]")},
        {"高", "mm", Refs("[pm!h]+[pm!h1]")},
    };
    kvld::DeclareConcreteFooting(*this, params, results, {});
    // The names must match entries of params, and the same pair is used again in ApplyOffset.
    BuildCentredRectangle("a", "b");
    return true;
}

bool TCaFourPyramidParameterizeShape::InitSteelParams()
{
    kvld::AddIndependentFootingSteel(*this);
    return true;
}

bool TCaFourPyramidParameterizeShape::InitDrawing()
{
    using namespace kvld;
    // An oblique view in a frame of 200 from (41, 32) laid out in sevenths: the
    // block's front face 4/7 wide and 1/7 high, its depth receding 2/7 across
    // and 2/7 up; the frustum 2/7 high, its top half the block's plan. The
    // faces behind are drawn first so that the visible ones cover them.
    TCaParamDrawingList& list = *GetDrawingList();
    // One seventh of 200 is 28.57, so the front edge runs from 41 to 41 + 4 * 28.57 = 155.29, and
    // the depth shifts points by 57.14 to the right and upwards.
    constexpr TSketchXY fl{41, 203.43}, fr{155.29, 203.43}, br{212.43, 146.29}, bl{98.14, 146.29};
    // The top is half as wide and half as deep, centred over the base: both middles lie at x =
    // 126.71.
    constexpr TSketchXY tfl{83.86, 132}, tfr{141, 132}, tbr{169.57, 103.43}, tbl{112.43, 103.43};
    AddSketchElement(list, "TCaParamDrawingArea", {fl, fr, {155.29, 232}, {41, 232}});
    AddSketchElement(list, "TCaParamDrawingArea", {fr, br, {212.43, 174.86}, {155.29, 232}});
    // The back and left slopes come first, since the right and front slopes and the top partly
    // cover them.
    AddSketchElement(list, "TCaParamDrawingArea", {br, bl, tbl, tbr});
    AddSketchElement(list, "TCaParamDrawingArea", {bl, fl, tfl, tbl});
    AddSketchElement(list, "TCaParamDrawingArea", {fr, br, tbr, tfr});
    AddSketchElement(list, "TCaParamDrawingArea", {fl, fr, tfr, tfl});
    AddSketchElement(list, "TCaParamDrawingArea", {tfl, tfr, tbr, tbl});

    // Extension lines of a, b, b1, h1, h and a1; h shares its upper line with h1.
    AddSketchElement(list, "TCaParamDrawingLine", {{41, 234}, {41, 250}});
    AddSketchElement(list, "TCaParamDrawingLine", {{155.29, 234}, {155.29, 250}});
    AddSketchElement(list, "TCaParamDrawingLine", {{157.29, 232}, {173.29, 232}});
    AddSketchElement(list, "TCaParamDrawingLine", {{214.43, 174.86}, {230.43, 174.86}});
    AddSketchElement(list, "TCaParamDrawingLine", {{81.86, 132}, {65.86, 132}});
    AddSketchElement(list, "TCaParamDrawingLine", {{110.43, 103.43}, {94.43, 103.43}});
    // Continues the lower extension line of b1 after a gap of 2, out to the arrows of h1.
    AddSketchElement(list, "TCaParamDrawingLine", {{63.86, 132}, {23, 132}});
    AddSketchElement(list, "TCaParamDrawingLine", {{39, 203.43}, {23, 203.43}});
    AddSketchElement(list, "TCaParamDrawingLine", {{39, 232}, {23, 232}});
    AddSketchElement(list, "TCaParamDrawingLine", {{112.43, 101.43}, {112.43, 85.43}});
    AddSketchElement(list, "TCaParamDrawingLine", {{169.57, 101.43}, {169.57, 85.43}});

    AddArrowPair(list, {41, 242}, {155.29, 242});
    // b and b1 are measured parallel to the receding edges, so their arrows run obliquely.
    AddArrowPair(list, {165.29, 232}, {222.43, 174.86});
    AddArrowPair(list, {73.86, 132}, {102.43, 103.43});
    // h1 and h form one chain at x = 31 and meet at the block's upper edge, 203.43.
    AddArrowPair(list, {31, 132}, {31, 203.43});
    AddArrowPair(list, {31, 203.43}, {31, 232});
    AddArrowPair(list, {112.43, 93.43}, {169.57, 93.43});

    AddCentredNote(list, {98.14, 242}, "a");
    AddCentredNote(list, {203.86, 203.43}, "b");
    AddCentredNote(list, {78.14, 117.71}, "b1");
    AddCentredNote(list, {23, 167.71}, "h1");
    AddCentredNote(list, {23, 217.71}, "h");
    AddCentredNote(list, {141, 93.43}, "a1");
    AddSketchTitle(list, 143, 44, GetName());
    return true;
}

void TCaFourPyramidParameterizeShape::InitCategories() { kvld::AddIndependentFootingCategory(*this); }

std::string TCaFourPyramidParameterizeShape::GetStorageFileName() const
{
    // Spelled out here instead of taken from FName, so a change of the name in the constructor
    // does not change the file name.
    return "四棱椎台型独立基础" + std::string(kvld::kShapeFileExt);
}

void TCaFourPyramidParameterizeShape::ApplyOffset(double DX, double DY)
{
    // Takes the half-factor rectangle of a and b, so the offset applies to the base outline, not
    // to the smaller top.
    ApplyOffsetToOutline(DX, DY, kvld::HalfFactorRectangle("a", "b"));
}
