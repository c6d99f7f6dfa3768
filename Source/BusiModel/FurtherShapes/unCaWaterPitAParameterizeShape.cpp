/*
 * Supplies the data of a parameterized sump pit: default dimensions, result formulas held as text,
 * a four-corner outline and a sketch in fixed coordinates. InitParams assembles the formulas from
 * shared string fragments that refer to the dimensions by name, whereas the sketch does not scale
 * with them. InitDrawing lays down the profiles and the plan, then calls the section helpers for
 * both sections; DrawExample paints the resulting list. The profile coordinates in InitDrawing
 * repeat the values of kEdges as literals, so the two must change together.
 */
#include "BusiModel/FurtherShapes/unCaWaterPitAParameterizeShape.h"

#include "BusiModel/FurtherShapes/kvldPitSketch.h"
#include "BusiModel/ParamShapes/unCaParamDrawingList.h"
#include "BusiModel/ParamShapes/unCaParameterizeCategory.h"
#include "BusiModel/SectionShapes/kvldSectionTables.h"
#include "BusiModel/SectionShapes/kvldShapeTexts.h"

#include <string>
#include <vector>

KVLD_DEFINE_CLASS(TCaWaterPitAParameterizeShape, TCaListParameterizeShape,
                  kvld::NewParameterizeShape<TCaWaterPitAParameterizeShape>, {})

using kvld::Refs;

namespace {

// Section A-A's edges; section B-B stands kShift to the right.
constexpr double kShift = 129;
// The gaps are 17.5, 20, 25, 20 and 17.5 wide. AddSectionLabels puts its width labels at their
// middles, for example (73 + 98) / 2 = 85.5 for the a label.
constexpr double kEdges[] = {35.5, 53, 73, 98, 118, 135.5}; // slope tops, slope feet, hole edges

void AddSectionLines(TCaParamDrawingList& List)
{
    using kvld::AddStraightLine;
    for (double dx : {0.0, kShift})
        for (double edge : kEdges)
            AddStraightLine(List, false, edge + dx, 98, 114);
    for (double dx : {0.0, kShift}) {
        // Reaches across x = 108, where the h3 arrows stand; the next line does the same at x =
        // 141.75 for h2.
        AddStraightLine(List, true, 71, 100 + dx, 116 + dx); // the hole's bottom
        AddStraightLine(List, true, 96, 120 + dx, 146 + dx); // the body's bottom
    }
    for (double dx : {0.0, kShift})
        AddStraightLine(List, true, 96, 33 + dx, 53 + dx); // the angle's base line
}

void AddSectionArrows(TCaParamDrawingList& List)
{
    using kvld::AddGapArrows;
    for (double dx : {0.0, kShift}) {
        // Starting at 1 pairs an edge with the one before it, so six edges give five dimension
        // gaps.
        for (std::size_t i = 1; i < std::size(kEdges); ++i)
            AddGapArrows(List, true, 106, kEdges[i - 1] + dx, kEdges[i] + dx);
        // Y grows downwards in the sketch: 41 is the top, 66 the body's top, 71 the hole's bottom
        // and 96 the body's bottom.
        AddGapArrows(List, false, 108 + dx, 41, 71);
        AddGapArrows(List, false, 141.75 + dx, 66, 96);
        AddGapArrows(List, false, 141.75 + dx, 41, 66);
    }
}

// The labels of one section: Number tells the direction's codes apart.
void AddSectionLabels(TCaParamDrawingList& List, double Shift, const std::string& Number)
{
    using kvld::AddNoteAt;
    const auto x = [Shift](double X) { return X + Shift; };
    // The heights carry no number because both sections share h1, h2 and h3.
    AddNoteAt(List, {x(117), 56}, "h3", 14);
    AddNoteAt(List, {x(129), 81}, "h2", 14);
    AddNoteAt(List, {x(131), 53.5}, "h1", 14);
    AddNoteAt(List, {x(28), 84}, "Deg" + Number, 20);
    AddNoteAt(List, {x(44.25), 113}, "底宽", 18);
    AddNoteAt(List, {x(63), 113}, "b" + Number, 14);
    AddNoteAt(List, {x(85.5), 113}, "a" + Number, 14);
    AddNoteAt(List, {x(108), 113}, "c" + Number, 14);
    AddNoteAt(List, {x(126.75), 113}, "底宽", 18);
}

} // namespace

TCaWaterPitAParameterizeShape::TCaWaterPitAParameterizeShape() { FName = "集水坑(单井)"; }

bool TCaWaterPitAParameterizeShape::DrawExample(kvld::TBitmap32& Picture)
{
    return GetDrawingList()->DrawAll(Picture, kvld::TViewTransform{});
}

bool TCaWaterPitAParameterizeShape::InitParams()
{
    const kvld::TShapeNumberDef params[] = {
        {"a1", "mm", "1500"}, {"b1", "mm", "600"},  {"c1", "mm", "600"},  {"a2", "mm", "2000"},
        {"b2", "mm", "600"},  {"c2", "mm", "600"},  {"Deg1", "mm", "60"}, {"Deg2", "mm", "60"},
        {"h1", "mm", "1000"}, {"h2", "mm", "1500"}, {"h3", "mm", "1500"},
    };
    // The slope runs of the two sections and the flat bottom's two lengths.
    const std::string run1 = "[pm!h2]/_Tan(_DTOR([pm!Deg1]))";
    // The runs need no parentheses, being only added or doubled below. With the defaults a run is
    // 1500 / tan 60° = 866 mm.
    const std::string run2 = "[pm!h2]/_Tan(_DTOR([pm!Deg2]))";
    // The parentheses belong to the text: the volume formula multiplies these sums as a whole.
    const std::string bottom1 = "([pm!a1]+[pm!b1]+[pm!c1])";
    const std::string bottom2 = "([pm!a2]+[pm!b2]+[pm!c2])";
    // The concrete volume follows the prismatoid rule, h2 / 6 * (top + 4 * middle + bottom), with
    // the 4 written as two factors of 2. The part of the hole below the body's top, h3 - h1 deep,
    // is then taken off. With the defaults the areas are 4432 x 4932, 3566 x 4066 and 2700 x 3200,
    // giving about 22.12e9 - 1.5e9 = 20.62e9 mm3.
    const kvld::TShapeNumberDef results[] = {
        {"A截面底宽", "mm", Refs(run1)},
        {"B截面底宽", "mm", Refs(run2)},
        {"井坑深度", "mm", Refs("[pm!h3]")},
        {"总深度", "mm", Refs("[pm!h1]+[pm!h2]")},
        {"孔洞周长", "mm", Refs("([pm!a1]+[pm!a2])*2")},
        {"孔洞面积", "mm2", Refs("[pm!a1]*[pm!a2]+2*([pm!a1]+[pm!a2])*[pm!h3]")},
        {"孔洞体积", "mm3", Refs("[pm!a1]*[pm!a2]*[pm!h3]")},
        {"砼体积", "mm3",
         Refs("[pm!h2]/6*((" + bottom1 + "+2*" + run1 + ")*(" + bottom2 + "+2*" + run2 + ")+(" + bottom1 + "+" + run1
              + ")*2*(" + bottom2 + "+" + run2 + ")*2+" + bottom1 + "*" + bottom2
              + ")-([pm!a1]*[pm!a2]*([pm!h3]-[pm!h1]))")},
    };
    kvld::AddNumberParams(*GetShapeParamList(), params);
    kvld::AddNumberParams(*GetShapeResultList(), results);
    // The corners lie half a side from the base point, starting at (-750, -1000) with the
    // defaults; the first is not repeated at the end.
    const std::vector<kvld::TShapePointDef> hole = {
        {Refs("[JD!X]-[pm!a1]/2"), Refs("[JD!Y]-[pm!a2]/2")},
        {Refs("[JD!X]-[pm!a1]/2"), Refs("[JD!Y]+[pm!a2]/2")},
        {Refs("[JD!X]+[pm!a1]/2"), Refs("[JD!Y]+[pm!a2]/2")},
        {Refs("[JD!X]+[pm!a1]/2"), Refs("[JD!Y]-[pm!a2]/2")},
    };
    kvld::AppendOutline(*GetOutlinePointList(), hole);
    return true;
}

bool TCaWaterPitAParameterizeShape::InitDrawing()
{
    using kvld::AddSketchElement;
    using kvld::AddStraightLine;
    TCaParamDrawingList& list = *GetDrawingList();
    for (double dx : {0.0, kShift})
        AddSketchElement(list, "TCaParamDrawingLine",
                         {{23 + dx, 41}, {73 + dx, 41}, {73 + dx, 71}, {98 + dx, 71}, {98 + dx, 41}, {148 + dx, 41}});
    for (double dx : {0.0, kShift})
        AddSketchElement(
            list, "TCaParamDrawingLine",
            {{23 + dx, 66}, {35.5 + dx, 66}, {53 + dx, 96}, {118 + dx, 96}, {135.5 + dx, 66}, {148 + dx, 66}});
    AddSketchElement(list, "TCaParamDrawingLine", {{87, 161}, {87, 236}, {217, 236}, {217, 161}, {87, 161}});
    AddSketchElement(list, "TCaParamDrawingLine",
                     {{112, 178.5}, {112, 218.5}, {192, 218.5}, {192, 178.5}, {112, 178.5}});
    AddSketchElement(list, "TCaParamDrawingLine", {{192, 178.5}, {129.5, 192.25}, {112, 218.5}});
    AddStraightLine(list, false, 152, 164.5, 176.5);
    AddStraightLine(list, false, 152, 220.5, 232.5);
    AddStraightLine(list, true, 198.5, 98, 110);
    AddStraightLine(list, true, 198.5, 194, 206);
    kvld::AddNoteAt(list, {160, 170.5}, "A", 12);
    kvld::AddNoteAt(list, {160, 226.5}, "A", 12);
    kvld::AddNoteAt(list, {104, 190.5}, "B", 12);
    kvld::AddNoteAt(list, {200, 190.5}, "B", 12);
    AddSectionLines(list);
    AddSectionArrows(list);
    AddSectionLabels(list, 0, "1");
    AddSectionLabels(list, kShift, "2");
    kvld::AddSectionTitle(list, {45.5, 122}, {125.5, 138}, "A-A");
    kvld::AddSectionTitle(list, {45.5 + kShift, 122}, {125.5 + kShift, 138}, "B-B");
    AddSketchElement(list, "TCaParamDrawingNote", {{110, 247}, {190, 263}}, GetName());
    return true;
}

void TCaWaterPitAParameterizeShape::InitCategories()
{
    GetCategoryList()->FindOrAddCategory("基础工程")->FindOrAddSubClass("集水井");
}

std::string TCaWaterPitAParameterizeShape::GetStorageFileName() const
{
    // A literal of its own, so changing FName leaves the file name as it is.
    return "集水坑(单井)" + std::string(kvld::kShapeFileExt);
}
