/*
 * Defines the trench section by its inputs, derived results, sample picture, category and file
 * name. InitParams fills the parameter and result lists, and InitDrawing fills the drawing list
 * that DrawExample paints. The short codes tie these together: the result formulas and the
 * picture's labels use the codes of the inputs, so renaming one means changing it in each place.
 * ApplyTrenchAgainstWall works from outside on a finished shape and finds its parameter by code.
 */
#include "BusiModel/FoundationShapes/unCaTrenchAParameterizerShape.h"

#include "BusiModel/ParamShapes/unCaParamDrawingList.h"
#include "BusiModel/ParamShapes/unCaParameterizeCategory.h"
#include "BusiModel/Params/unCaParameterizeShapeParam.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "BusiModel/SectionShapes/kvldSectionTables.h"
#include "BusiModel/SectionShapes/kvldSketchBuilder.h"

// The typed-value check recognises this class by its name, so a rename has to be repeated in
// kTrenchClassName, or b1, b3 and b4 no longer accept 0.
KVLD_DEFINE_CLASS(TCaTrenchAParameterizerShape, TCaListParameterizeShape,
                  kvld::NewParameterizeShape<TCaTrenchAParameterizerShape>, {})

using kvld::Refs;

TCaTrenchAParameterizerShape::TCaTrenchAParameterizerShape() { FName = "地沟-A"; }

// The picture has fixed coordinates, so it does not follow the parameter values.
bool TCaTrenchAParameterizerShape::DrawExample(kvld::TBitmap32& Picture)
{
    return GetDrawingList()->DrawAll(Picture, kvld::TViewTransform{});
}

bool TCaTrenchAParameterizerShape::InitParams()
{
    // The defaults fit each other: the walls are 100 + 800 + 100 = 1000 wide outside, and the 900
    // cover rests on 50 of each wall.
    const kvld::TShapeNumberDef params[] = {
        {"b1", "mm", "100"}, {"b2", "mm", "100"},  {"b3", "mm", "100"}, {"b4", "mm", "100"}, {"h1", "mm", "100"},
        {"h2", "mm", "1000"}, {"h3", "mm", "100"}, {"s1", "mm", "800"}, {"t1", "mm", "900"},
    };
    // With the defaults the slab width comes to 100 + 100 + 100 + 100 + 800 = 1200.
    const kvld::TShapeNumberDef results[] = {
        {"沟底宽度", "mm", Refs("[pm!b1]+[pm!b2]+[pm!b3]+[pm!b4]+[pm!s1]")},
        {"沟底厚度", "mm", Refs("[pm!h1]")},
        {"沟左壁厚度", "mm", Refs("[pm!b1]")},
        {"沟右壁厚度", "mm", Refs("[pm!b2]")},
        {"沟壁高度", "mm", Refs("[pm!h2]")},
        {"盖板厚度", "mm", Refs("[pm!h3]")},
        {"盖板宽度", "mm", Refs("[pm!t1]")},
    };
    kvld::AddNumberParams(*GetShapeParamList(), params);
    kvld::AddNumberParams(*GetShapeResultList(), results);
    return true;
}

bool TCaTrenchAParameterizerShape::InitDrawing()
{
    using namespace kvld;
    // The section upright, 200 across (x 40 to 240) and 140 deep (y 60 to
    // 200): the cover plate on half of each wall, the slab 20 beyond each wall.
    TCaParamDrawingList& list = *GetDrawingList();
    const auto rectangle = [&](double L, double T, double R, double B) {
        AddSketchElement(list, "TCaParamDrawingArea", {{L, T}, {R, T}, {R, B}, {L, B}});
    };
    rectangle(70, 60, 210, 80);
    rectangle(200, 80, 220, 180);
    rectangle(60, 80, 80, 180);
    rectangle(40, 180, 240, 200);
    // One extension line for each vertical edge of slab and walls, starting 2 below the slab so
    // that it does not touch the outline.
    for (const double x : {40, 60, 80, 200, 220, 240})
        AddSketchElement(list, "TCaParamDrawingLine", {{x, 202}, {x, 218}});
    for (const double y : {60, 80, 180, 200})
        AddSketchElement(list, "TCaParamDrawingLine", {{242, y}, {258, y}});
    for (const double x : {70, 210})
        AddSketchElement(list, "TCaParamDrawingLine", {{x, 58}, {x, 42}});
    // The arrows run at y 50, halfway along the extension lines from 58 to 42.
    AddArrowPair(list, {70, 50}, {210, 50});
    AddArrowPair(list, {250, 80}, {250, 180});
    AddArrowPair(list, {80, 130}, {200, 130});
    AddCentredNote(list, {140, 130}, "s1");
    AddCentredNote(list, {140, 50}, "t1");
    // The narrow spans get a note but no arrows, as the note nearly fills them: b2 takes 202 to
    // 218 between the lines at 200 and 220.
    const struct {
        std::string_view Label;
        TSketchXY From, To;
    } boxes[] = {
        {"b1", {72, 202}, {88, 218}},   {"b2", {202, 202}, {218, 218}}, {"b3", {42, 202}, {58, 218}},
        {"b4", {222, 202}, {238, 218}}, {"h1", {242, 182}, {258, 198}}, {"h2", {242, 120}, {258, 140}},
        {"h3", {242, 62}, {258, 78}},
    };
    for (const auto& box : boxes)
        AddSketchElement(list, "TCaParamDrawingNote", {box.From, box.To}, box.Label);
    return true;
}

// Both calls find an existing entry before adding one, so a repeated call makes no duplicates.
void TCaTrenchAParameterizerShape::InitCategories()
{
    GetCategoryList()->FindOrAddCategory("零星构件")->FindOrAddSubClass("地沟");
}

std::string TCaTrenchAParameterizerShape::GetStorageFileName() const
{
    return "地沟-A" + std::string(kvld::kShapeFileExt);
}

void ApplyTrenchAgainstWall(TCaListParameterizeShape* Shape)
{
    if (!Shape)
        return;
    // With the default sizes this takes the slab width from 1200 to 1100. The expression is set
    // directly, without the typed-value check.
    if (TCaParameterizeShapeParam* b3 = Shape->GetShapeParamList()->FindParamByCode("b3"))
        b3->SetParamExpr("0");
}
