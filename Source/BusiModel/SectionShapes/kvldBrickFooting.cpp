/*
 * Describes a stepped brick footing three times over: as parameters with result formulas, as an
 * outline whose coordinates are text expressions, and as a fixed sketch. The two flags of
 * TBrickFootingKind, steps on one or both sides and equal or unequal step heights, select the
 * variant in all three. The formulas and the outline refer to the parameters by name, so a renamed
 * parameter must be changed in both. They also have to agree on which height belongs to which
 * step.
 */
#include "BusiModel/SectionShapes/kvldBrickFooting.h"

#include "BusiModel/ParamShapes/unCaParameterizeCategory.h"
#include "BusiModel/Params/unCaParameterizePoint.h"
#include "BusiModel/Params/unCaParameterizeShapeParam.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "BusiModel/SectionShapes/kvldSectionTables.h"
#include "BusiModel/SectionShapes/kvldSketchBuilder.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/Steel/unCaCompDigShapeParamList.h"
#include "Platform/Core/kvldErrors.h"

#include <string>
#include <vector>

namespace kvld {

void DeclareBrickFooting(TCaListParameterizeShape& Shape, TBrickFootingKind Kind)
{
    std::vector<TShapeNumberDef> params
        = {{"B", "mm", "240"}, {"B1", "mm", "62.5"}, {"H", "mm", "1700"}, {"H1", "mm", "126"}};
    // The area formula and the outline refer to H2 and H3 only for unequal steps, so these two are
    // declared under the same condition.
    if (Kind.Unequal) {
        params.push_back({"H2", "mm", "126"});
        params.push_back({"H3", "mm", "126"});
    }
    params.push_back({"N", "", "4"});
    AddNumberParams(*Shape.GetShapeParamList(), params);
    Shape.GetDigShapeParamList()->AddParam("垫层外扩值", "垫层外扩值", "100", "", ptNumber, etCanEditItem, "mm");

    // Per side: step k from the bottom overhangs the wall by (N - k + 1) * B1.
    std::string area;
    // The wall's B * H plus the overhangs. With the defaults the overhangs of the four steps add
    // up to (4 + 3 + 2 + 1) * 62.5 = 625 per side, times 126 gives 78750. So 408000 becomes 486750
    // with steps on one side and 565500 with both. With unequal heights the bottom step is H1
    // high, the second H2 and each further one H3; the term subtracted at the end corrects H2,
    // which overhangs by N - 1 and not N widths.
    if (!Kind.Unequal)
        area = Kind.BothSides
                   ? "[pm!B]*([pm!H]-[pm!N]*[pm!H1])+[pm!N]*[pm!B]*[pm!H1]+(1+[pm!N])*[pm!N]*[pm!B1]*[pm!H1]"
                   : "[pm!B]*([pm!H]-[pm!N]*[pm!H1])+[pm!N]*[pm!B]*[pm!H1]+(1+[pm!N])*[pm!N]*[pm!B1]*[pm!H1]/2";
    else
        area = Kind.BothSides ? "[pm!B]*[pm!H]+([pm!N]-1)*([pm!N]-2)*[pm!B1]*[pm!H3]+2*[pm!N]*[pm!B1]*([pm!H1]+[pm!H2])"
                                "-2*[pm!B1]*[pm!H2]"
                              : "[pm!B]*[pm!H]+([pm!N]-1)*([pm!N]-2)*[pm!B1]*[pm!H3]/2+[pm!N]*[pm!B1]*([pm!H1]+[pm!H2])"
                                "-[pm!B1]*[pm!H2]";
    // The width is taken at the bottom step: with the defaults 240 + 2 * 4 * 62.5 = 740 for both
    // sides and 490 for one.
    const TShapeNumberDef results[] = {
        {"断面面积", "mm2", Refs(area)},
        {"侧边", "mm", Refs("[pm!H]")},
        {"宽", "mm", Refs(Kind.BothSides ? "[pm!B]+2*[pm!N]*[pm!B1]" : "[pm!B]+[pm!N]*[pm!B1]")},
        {"高", "mm", Refs("[pm!H]")},
        {"阶高", "mm", Refs("[pm!H1]")},
        {"阶宽", "mm", Refs("[pm!B1]")},
    };
    AddNumberParams(*Shape.GetShapeResultList(), results);
    // The number of steps decides how many points there are, which an expression cannot change.
    // The 4 matches the default of N above, and another N needs the outline built again with that
    // count.
    BuildBrickFootingOutline(*Shape.GetOutlinePointList(), 4, Kind);
}

namespace {

// The height above the base point's level of the top of step Step (from 1),
// the text the outline's Y expressions carry.
std::string StepTop(int Step, TBrickFootingKind Kind, std::string_view Sign)
{
    // The base point lies at half the height of the bottom step, so the first step's top is only
    // half of H1 above it.
    std::string text = "[pm!H1]/2";
    if (Step == 1)
        return text;
    // Step 3 with "-" gives "2*[pm!H1] - [pm!H1]/2". The one-sided caller puts "[JD!Y] - " in
    // front without brackets, so the inner terms must carry the minus themselves; the two-sided
    // caller adds brackets and passes "+".
    if (!Kind.Unequal)
        return std::to_string(Step - 1) + "*[pm!H1] " + std::string(Sign) + " " + text;
    // Step 4 with "+" gives "[pm!H1]/2 + [pm!H2] + [pm!H3] + [pm!H3]": H2 is used once, for the
    // second step, and H3 for all above it.
    for (int k = 2; k <= Step; ++k)
        text += " " + std::string(Sign) + (k == 2 ? " [pm!H2]" : " [pm!H3]");
    return text;
}

} // namespace

void BuildBrickFootingOutline(TCaParameterizePointList& List, int Steps, TBrickFootingKind Kind)
{
    // Checked before the list is touched, so a wrong step count leaves the existing outline in
    // place.
    if (Steps < 1 || Steps > kMaxStepCount)
        throw EConvertError("台阶数N必须是1到" + std::to_string(kMaxStepCount) + "之间的整数!");
    const auto times = [](int Count) { return std::to_string(Count) + "*[pm!B1]"; };
    // Y grows downwards: the bottom edge is at JD.Y + H1/2 and this is H above it, 1637 above the
    // base point with the defaults.
    const std::string top = "[JD!Y] - [pm!H] + [pm!H1]/2";
    std::vector<TShapePointDef> points;
    if (!Kind.BothSides) {
        // The wall from JD.X - B to JD.X, the steps towards +X.
        const std::string outer = Kind.Unequal ? "[JD!X] + " : "[JD!X]  + ";
        points.push_back({"[JD!X] - [pm!B]", top});
        points.push_back({"[JD!X] - [pm!B]", "[JD!Y] + [pm!H1]/2"});
        points.push_back({outer + times(Steps), "[JD!Y] + [pm!H1]/2"});
        // Two points per step at the same level, its outer corner and the foot of the next step.
        // With 4 steps the offsets run 4 and 3, 3 and 2, 2 and 1, 1 and 0 times B1, so the last
        // point lands on the wall's face. The whole outline then has 12 points.
        for (int i = 0; i < Steps; ++i) {
            // One side: "- [pm!H1]/2", "- 1*[pm!H1] - [pm!H1]/2", "- [pm!H1]/2 - [pm!H2]" ...
            const std::string y = "[JD!Y] - " + StepTop(i + 1, Kind, "-");
            points.push_back({outer + times(Steps - i), y});
            points.push_back({outer + times(Steps - i - 1), y});
        }
        points.push_back({"[JD!X]", top});
    } else {
        // Both sides are collected from the bottom up, each starting with its lower outer corner.
        std::vector<TShapePointDef> left = {{"[JD!X] - [pm!B]/2 - " + times(Steps), "[JD!Y] + ([pm!H1]/2)"}};
        std::vector<TShapePointDef> right = {{"[JD!X] + [pm!B]/2 + " + times(Steps), "[JD!Y] + ([pm!H1]/2)"}};
        for (int i = 1; i <= Steps; ++i) {
            const std::string y = "[JD!Y] - (" + StepTop(i, Kind, "+") + ")";
            left.push_back({"[JD!X] - [pm!B]/2 - " + times(Steps - i + 1), y});
            left.push_back({"[JD!X] - [pm!B]/2 - " + times(Steps - i), y});
            right.push_back({"[JD!X] + [pm!B]/2 + " + times(Steps - i + 1), y});
            right.push_back({"[JD!X] + [pm!B]/2 + " + times(Steps - i), y});
        }
        points.push_back({"[JD!X] - [pm!B]/2", top});
        // The left side is put in backwards so that the outline goes down the left steps, across
        // the bottom and up the right ones; in its collected order the outline would cross itself.
        // Four steps give 2 + 9 + 9 = 20 points.
        points.insert(points.end(), left.rbegin(), left.rend());
        points.insert(points.end(), right.begin(), right.end());
        points.push_back({"[JD!X] + [pm!B]/2", top});
    }
    for (TShapePointDef& point : points) {
        point.X = Refs(point.X);
        point.Y = Refs(point.Y);
    }
    // The old points go first, so building again for another step count replaces the outline
    // instead of extending it.
    List.Clear();
    AppendOutline(List, points);
}

namespace {

void SketchOneSided(TCaParamDrawingList& List, std::string_view Name, bool Unequal)
{
    // The same 12 corners as the four-step outline, in fixed drawing units with Y downwards: a
    // wall 24 wide and steps of 18 by 18.
    AddSketchElement(List, "TCaParamDrawingArea",
                     {{83, 72},
                      {107, 72},
                      {107, 120},
                      {125, 120},
                      {125, 138},
                      {143, 138},
                      {143, 156},
                      {161, 156},
                      {161, 174},
                      {179, 174},
                      {179, 192},
                      {83, 192}});
    if (Unequal)
        AddSketchElement(List, "TCaParamDrawingLine",
                         {{83, 152}, {92, 152}, {96.5, 140}, {96.5, 160}, {101, 152}, {161, 152}});
    else
        AddSketchElement(List, "TCaParamDrawingLine",
                         {{83, 170}, {92, 170}, {96.5, 158}, {96.5, 178}, {101, 170}, {174.5, 170}});
    // These three lines carry the dimensions above the wall: B between 83 and 107, B1 between 107
    // and 125. Moving a corner of the area means moving its lines, arrows and notes as well.
    AddSketchElement(List, "TCaParamDrawingLine", {{83, 70}, {83, 54}});
    AddSketchElement(List, "TCaParamDrawingLine", {{107, 70}, {107, 54}});
    AddSketchElement(List, "TCaParamDrawingLine", {{125, 70}, {125, 54}});
    AddSketchElement(List, "TCaParamDrawingLine", {{145, 72}, {221, 72}});
    AddSketchElement(List, "TCaParamDrawingLine", {{181, 192}, {221, 192}});
    AddSketchElement(List, "TCaParamDrawingLine", {{181, 174}, {197, 174}});
    // The extra marks at 156 and 138 divide off the second and third step, which have their own
    // heights here; with equal steps H1 alone is shown.
    if (Unequal) {
        AddSketchElement(List, "TCaParamDrawingLine", {{181, 156}, {197, 156}});
        AddSketchElement(List, "TCaParamDrawingLine", {{181, 138}, {197, 138}});
    }
    // A dimension is drawn as two arrows that start near the middle and run to opposite ends, here
    // to 85 and 105 for B.
    AddSketchElement(List, "TCaParamDrawingArrow", {{97, 62}, {85, 62}});
    AddSketchElement(List, "TCaParamDrawingArrow", {{93, 62}, {105, 62}});
    AddSketchElement(List, "TCaParamDrawingArrow", {{118, 62}, {109, 62}});
    AddSketchElement(List, "TCaParamDrawingArrow", {{118, 62}, {123, 62}});
    AddSketchElement(List, "TCaParamDrawingArrow", {{213, 134}, {213, 74}});
    AddSketchElement(List, "TCaParamDrawingArrow", {{213, 130}, {213, 190}});
    AddSketchElement(List, "TCaParamDrawingArrow", {{189, 185}, {189, 176}});
    AddSketchElement(List, "TCaParamDrawingArrow", {{189, 181}, {189, 190}});
    if (Unequal) {
        AddSketchElement(List, "TCaParamDrawingArrow", {{189, 167}, {189, 158}});
        AddSketchElement(List, "TCaParamDrawingArrow", {{189, 163}, {189, 172}});
        AddSketchElement(List, "TCaParamDrawingArrow", {{189, 149}, {189, 140}});
        AddSketchElement(List, "TCaParamDrawingArrow", {{189, 145}, {189, 154}});
    }
    // The base point, on the wall's stepped face and about half way up the bottom step from 174 to
    // 192, as in the one-sided outline.
    AddSketchElement(List, "TCaParamDrawingPoint", {{107, 184}});
    AddSketchElement(List, "TCaParamDrawingNote", {{89, 46}, {101, 62}}, "B");
    AddSketchElement(List, "TCaParamDrawingNote", {{110, 46}, {122, 62}}, "B1");
    AddSketchElement(List, "TCaParamDrawingNote", {{219, 124}, {235, 140}}, "H");
    AddSketchElement(List, "TCaParamDrawingNote", {{195, 175}, {211, 191}}, "H1");
    if (Unequal) {
        AddSketchElement(List, "TCaParamDrawingNote", {{195, 157}, {211, 173}}, "H2");
        AddSketchElement(List, "TCaParamDrawingNote", {{195, 139}, {211, 155}}, "H3");
    }
    AddSketchElement(List, "TCaParamDrawingNote", {{145, 54}, {189, 70}}, "级数N");
    AddSketchElement(List, "TCaParamDrawingNote", {{87, 200}, {227, 216}}, Name);
}

void SketchTwoSided(TCaParamDrawingList& List, std::string_view Name, bool Unequal)
{
    // Mirrored about x = 141, with the wall from 129 to 153 and the bottom step from 57 to 225.
    // The dimensions are drawn on the right side only.
    AddSketchElement(List, "TCaParamDrawingArea",
                     {{129, 72},  {153, 72},  {153, 120}, {171, 120}, {171, 138}, {189, 138}, {189, 156},
                      {207, 156}, {207, 174}, {225, 174}, {225, 192}, {57, 192},  {57, 174},  {75, 174},
                      {75, 156},  {93, 156},  {93, 138},  {111, 138}, {111, 120}, {129, 120}});
    if (Unequal)
        AddSketchElement(List, "TCaParamDrawingLine",
                         {{75, 152}, {132, 152}, {136.5, 140}, {136.5, 160}, {141, 152}, {207, 152}});
    else
        AddSketchElement(List, "TCaParamDrawingLine",
                         {{61.5, 170}, {132, 170}, {136.5, 158}, {136.5, 178}, {141, 170}, {220.5, 170}});
    AddSketchElement(List, "TCaParamDrawingLine", {{129, 70}, {129, 54}});
    AddSketchElement(List, "TCaParamDrawingLine", {{153, 70}, {153, 54}});
    AddSketchElement(List, "TCaParamDrawingLine", {{171, 70}, {171, 54}});
    AddSketchElement(List, "TCaParamDrawingLine", {{203, 72}, {267, 72}});
    AddSketchElement(List, "TCaParamDrawingLine", {{227, 192}, {267, 192}});
    AddSketchElement(List, "TCaParamDrawingLine", {{227, 174}, {243, 174}});
    if (Unequal) {
        AddSketchElement(List, "TCaParamDrawingLine", {{227, 156}, {243, 156}});
        AddSketchElement(List, "TCaParamDrawingLine", {{227, 138}, {243, 138}});
    }
    AddSketchElement(List, "TCaParamDrawingArrow", {{143, 62}, {131, 62}});
    AddSketchElement(List, "TCaParamDrawingArrow", {{139, 62}, {151, 62}});
    AddSketchElement(List, "TCaParamDrawingArrow", {{164, 62}, {155, 62}});
    AddSketchElement(List, "TCaParamDrawingArrow", {{160, 62}, {169, 62}});
    AddSketchElement(List, "TCaParamDrawingArrow", {{259, 134}, {259, 74}});
    AddSketchElement(List, "TCaParamDrawingArrow", {{259, 130}, {259, 190}});
    AddSketchElement(List, "TCaParamDrawingArrow", {{235, 185}, {235, 176}});
    AddSketchElement(List, "TCaParamDrawingArrow", {{235, 181}, {235, 190}});
    if (Unequal) {
        AddSketchElement(List, "TCaParamDrawingArrow", {{235, 167}, {235, 158}});
        AddSketchElement(List, "TCaParamDrawingArrow", {{235, 163}, {235, 172}});
        AddSketchElement(List, "TCaParamDrawingArrow", {{235, 149}, {235, 140}});
        AddSketchElement(List, "TCaParamDrawingArrow", {{235, 145}, {235, 154}});
    }
    // On the wall's axis, since the two-sided outline measures half of B to each side of the base
    // point.
    AddSketchElement(List, "TCaParamDrawingPoint", {{141, 184}});
    AddSketchElement(List, "TCaParamDrawingNote", {{135, 46}, {147, 62}}, "B");
    AddSketchElement(List, "TCaParamDrawingNote", {{156, 46}, {168, 62}}, "B1");
    AddSketchElement(List, "TCaParamDrawingNote", {{265, 124}, {273, 140}}, "H");
    AddSketchElement(List, "TCaParamDrawingNote", {{241, 175}, {257, 191}}, "H1");
    if (Unequal) {
        AddSketchElement(List, "TCaParamDrawingNote", {{241, 157}, {257, 173}}, "H2");
        AddSketchElement(List, "TCaParamDrawingNote", {{241, 139}, {257, 155}}, "H3");
    }
    AddSketchElement(List, "TCaParamDrawingNote", {{203, 54}, {247, 70}}, "级数N");
    AddSketchElement(List, "TCaParamDrawingNote", {{103, 200}, {223, 216}}, Name);
}

} // namespace

// No parameter values reach the sketch, so it shows four steps in these proportions whatever N and
// the sizes are.
void SketchBrickFooting(TCaParamDrawingList& List, std::string_view Name, TBrickFootingKind Kind)
{
    if (Kind.BothSides)
        SketchTwoSided(List, Name, Kind.Unequal);
    else
        SketchOneSided(List, Name, Kind.Unequal);
}

void AddBrickFootingCategories(TCaParameterizeCategoryList& List)
{
    List.FindOrAddCategory("基础工程")->FindOrAddSubClass("砖石条基");
}

} // namespace kvld
