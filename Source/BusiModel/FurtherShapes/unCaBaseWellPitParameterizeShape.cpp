#include "BusiModel/FurtherShapes/unCaBaseWellPitParameterizeShape.h"

#include "BusiModel/FurtherShapes/kvldPitSketch.h"
#include "BusiModel/FurtherShapes/kvldPolygonSections.h"
#include "BusiModel/ParamShapes/unCaParamDrawingList.h"
#include "BusiModel/ParamShapes/unCaParameterizeCategory.h"
#include "BusiModel/SectionShapes/kvldSectionTables.h"
#include "BusiModel/SectionShapes/kvldShapeTexts.h"

#include <vector>

KVLD_DEFINE_CLASS(TCaBaseWellPitParameterizeShape, TCaListParameterizeShape,
                  kvld::NewParameterizeShape<TCaBaseWellPitParameterizeShape>, {})

using kvld::Refs;

TCaBaseWellPitParameterizeShape::TCaBaseWellPitParameterizeShape() { FName = "基础井坑"; }

bool TCaBaseWellPitParameterizeShape::DrawExample(kvld::TBitmap32& Picture)
{
    return GetDrawingList()->DrawAll(Picture, kvld::TViewTransform{});
}

bool TCaBaseWellPitParameterizeShape::InitParams()
{
    const kvld::TShapeNumberDef params[] = {
        {"a", "mm", "600"},  {"b", "mm", "600"},   {"a1", "mm", "2000"}, {"b1", "mm", "2000"},
        {"Deg", "mm", "45"}, {"h1", "mm", "1000"}, {"h2", "mm", "1000"}, {"h3", "mm", "800"},
    };
    // The slope run h1/tan(Deg), written out where each formula needs it.
    const std::string run = "[pm!h1]/_Tan(_DTOR([pm!Deg]))";
    const kvld::TShapeNumberDef results[] = {
        {"底宽", "mm", Refs(run)},
        {"井坑深度", "mm", Refs("[pm!h2]")},
        {"总深度", "mm", Refs("[pm!h1]+[pm!h3]")},
        {"基底增加体积", "mm3",
         Refs("([pm!h1]/6*([pm!a1]*[pm!b1]+([pm!a1]+" + run + "*2+[pm!a1])*([pm!b1]+" + run
              + "*2+[pm!b1])+([pm!a1]+" + run + "*2)*([pm!b1]+" + run + "*2))-[pm!a]*[pm!b]*[pm!h2])")},
        {"底面积增加", "mm2",
         Refs("((([pm!a1]+[pm!b1])*2+((" + run + "*2+[pm!a1])+(" + run
              + "*2+[pm!b1]))*2)/2*[pm!h1]/_Sin(_DTOR([pm!Deg]))+[pm!a1]*[pm!b1]-(" + run + "*2+[pm!a1])*(" + run
              + "*2+[pm!b1]))")},
    };
    kvld::AddNumberParams(*GetShapeParamList(), params);
    kvld::AddNumberParams(*GetShapeResultList(), results);
    const std::vector<kvld::TShapePointDef> opening = {
        {Refs("[JD!X]-[pm!a]/2"), Refs("[JD!Y]-[pm!b]/2")},
        {Refs("[JD!X]-[pm!a]/2"), Refs("[JD!Y]+[pm!b]/2")},
        {Refs("[JD!X]+[pm!a]/2"), Refs("[JD!Y]+[pm!b]/2")},
        {Refs("[JD!X]+[pm!a]/2"), Refs("[JD!Y]-[pm!b]/2")},
    };
    kvld::AppendOutline(*GetOutlinePointList(), opening);
    return true;
}

bool TCaBaseWellPitParameterizeShape::InitDrawing()
{
    using kvld::AddSketchElement;
    using kvld::AddStraightLine;
    using kvld::TDimSide;
    TCaParamDrawingList& list = *GetDrawingList();
    // Section 1-1: the opening 50 wide and 55 deep, the slab 45 thick, the
    // slopes 35 wide and 55 high, the bottom 60 wide.
    AddSketchElement(list, "TCaParamDrawingLine", {{25, 51}, {125, 51}, {125, 106}, {175, 106}, {175, 51}, {275, 51}});
    AddSketchElement(list, "TCaParamDrawingLine", {{25, 96}, {85, 96}, {120, 151}, {180, 151}, {215, 96}, {275, 96}});
    AddSketchElement(list, "TCaParamDrawingLine",
                     {{197.5, 186}, {197.5, 231}, {252.5, 231}, {252.5, 186}, {197.5, 186}});
    AddStraightLine(list, true, 64.75, 91, 107);
    kvld::AddNoteAt(list, {99, 74.75}, "1", 12);
    AddStraightLine(list, true, 64.75, 201, 217);
    kvld::AddNoteAt(list, {209, 74.75}, "1", 12);
    kvld::AddSectionTitle(list, {217, 253}, {233, 269}, "1-1");

    for (double x : {85.0, 120.0, 180.0, 215.0})
        AddStraightLine(list, false, x, 153, 169);
    for (double x : {125.0, 175.0})
        AddStraightLine(list, false, x, 108, 124);
    for (double x : {197.5, 252.5})
        AddStraightLine(list, false, x, 233, 249);
    AddStraightLine(list, true, 106, 177, 193);
    AddStraightLine(list, true, 151, 182, 233);
    for (double y : {186.0, 231.0})
        AddStraightLine(list, true, y, 254.5, 270.5);
    AddStraightLine(list, true, 151, 85, 110); // the angle's base line at the left slope's foot

    kvld::AddArrowPair(list, TDimSide::Below, 85, 120, 161);
    kvld::AddArrowPair(list, TDimSide::Below, 120, 180, 161);
    kvld::AddArrowPair(list, TDimSide::Below, 180, 215, 161);
    kvld::AddArrowPair(list, TDimSide::Below, 125, 175, 116);
    kvld::AddArrowPair(list, TDimSide::Below, 197.5, 252.5, 241);
    kvld::AddArrowPair(list, TDimSide::Right, 51, 106, 185);
    kvld::AddArrowPair(list, TDimSide::Right, 96, 151, 225);
    kvld::AddArrowPair(list, TDimSide::Right, 51, 96, 225);
    kvld::AddArrowPair(list, TDimSide::Right, 186, 231, 262.5);

    kvld::AddNoteAt(list, {102.5, 161}, "底宽", 24);
    kvld::AddNoteAt(list, {197.5, 161}, "底宽", 24);
    kvld::AddNoteAt(list, {185, 78.5}, "h2");
    kvld::AddNoteAt(list, {225, 123.5}, "h1");
    kvld::AddNoteAt(list, {225, 73.5}, "h3");
    kvld::AddNoteAt(list, {100, 141}, "Deg", 24);
    kvld::AddNoteAt(list, {150, 161}, "a1");
    kvld::AddNoteAt(list, {150, 173}, "(b1)", 24);
    kvld::AddNoteAt(list, {262.5, 208.5}, "b");
    kvld::AddNoteAt(list, {150, 128}, "(b)");
    kvld::AddNoteAt(list, {225, 241}, "a");
    kvld::AddNoteAt(list, {150, 116}, "a");
    kvld::AddNoteAt(list, {225, 208.5}, "洞口", 24);
    AddSketchElement(list, "TCaParamDrawingNote", {{112, 237}, {192, 253}}, GetName());
    return true;
}

void TCaBaseWellPitParameterizeShape::InitCategories()
{
    GetCategoryList()->FindOrAddCategory("基础工程")->FindOrAddSubClass("井坑");
}

std::string TCaBaseWellPitParameterizeShape::GetStorageFileName() const
{
    return "基础井坑" + std::string(kvld::kShapeFileExt);
}
