/*
 * Supplies the steel rows, the category and the sloped two-tier form that several footings have in
 * common. The two table functions return fresh vectors whose formulas refer to the parameters by
 * name, so renaming a parameter means changing both. The sketch is independent of them: its
 * coordinates are constants, and only its labels repeat the parameter names.
 */
#include "BusiModel/FoundationShapes/kvldIndependentFooting.h"

#include "BusiModel/SectionShapes/kvldConcreteFooting.h"
#include "BusiModel/SectionShapes/kvldSketchBuilder.h"

namespace kvld {

void AddIndependentFootingSteel(TCaListParameterizeShape& Shape)
{
    AddFootingSteelRows(Shape, {"横向受力筋", "纵向受力筋"});
}

void AddIndependentFootingCategory(TCaListParameterizeShape& Shape) { AddFootingCategories(Shape, {"独立基础"}); }

std::vector<TShapeNumberDef> SlopedTwoTierParams()
{
    return {{"b", "mm", "1500"}, {"a", "mm", "1500"}, {"b1", "mm", "1200"}, {"a1", "mm", "1200"},
            {"b2", "mm", "900"}, {"a2", "mm", "900"},  {"h1", "mm", "600"},  {"h2", "mm", "600"}};
}

std::vector<TShapeNumberDef> SlopedTwoTierResults()
{
    // With the defaults the frustum is 600 * (1440000 + 2100 * 2100 + 810000) / 6 = 666000000 mm3
    // and the block 1350000000, together 2016000000. Each root is the slant height of a pair of
    // opposite faces: the faces along a lean in the b direction and so use b1 - b2, here 150
    // across and 600 up, about 618.5. Horizontal surfaces are not counted in the side area.
    return {
        {"体积", "mm3",
         Refs("[pm!h2]*([pm!a1]*[pm!b1]+([pm!a1]+[pm!a2])*([pm!b1]+[pm!b2])+[pm!a2]*[pm!b2])/6+[pm!a]*[pm!b]*[pm!h1]")},
        {"侧面积", "mm2",
         Refs("2*([pm!a]+[pm!b])*[pm!h1]+([pm!a1]+[pm!a2])*_Sqrt(_Sqr(([pm!b1]-[pm!b2])/2)+_Sqr([pm!h2]))"
              "+([pm!b1]+[pm!b2])*_Sqrt(_Sqr(([pm!a1]-[pm!a2])/2)+_Sqr([pm!h2]))")},
        {"长", "mm", Refs("[pm!a]")},
        {"宽", "mm", Refs("[pm!b]")},
        {"高", "mm", Refs("[pm!h1]+[pm!h2]")},
    };
}

void SketchSlopedTwoTier(TCaParamDrawingList& List, std::string_view Name)
{
    // The plan, 100 wide and 140 high, its inner rectangles inset by 15 % and
    // 30 %; the side view on its right: the block 5/6 of the plan wide and 30 %
    // high, standing on the plan's bottom line, the tier 20 % high, 1/2 of the
    // plan wide at its foot and 1/6 at its top.
    constexpr double left = 40, right = 140, top = 70, bottom = 210;
    // 15 % of 100 and of 140 gives insets of 15 and 21; the next rectangle doubles them to 30 and
    // 42.
    constexpr double l1 = 55, r1 = 125, t1 = 91, b1 = 189;
    constexpr double l2 = 70, r2 = 110, t2 = 112, b2 = 168;
    // 160 + 100 * 5/6 = 243.33, and 210 - 0.3 * 140 = 168.
    constexpr double blockLeft = 160, blockRight = 243.33, blockTop = 168;
    constexpr double tierTop = 140;
    AddSketchElement(List, "TCaParamDrawingArea", {{left, top}, {right, top}, {right, bottom}, {left, bottom}});
    AddSketchElement(List, "TCaParamDrawingArea", {{l1, t1}, {r1, t1}, {r1, b1}, {l1, b1}});
    AddSketchElement(List, "TCaParamDrawingArea", {{l2, t2}, {r2, t2}, {r2, b2}, {l2, b2}});
    AddSketchElement(List, "TCaParamDrawingArea",
                     {{blockLeft, blockTop}, {blockRight, blockTop}, {blockRight, bottom}, {blockLeft, bottom}});
    // Both widths are centred on the block's middle, 201.67: 50 at the foot, 16.67 at the top.
    AddSketchElement(List, "TCaParamDrawingArea",
                     {{176.67, blockTop}, {226.67, blockTop}, {210, tierTop}, {193.33, tierTop}});
    AddSketchElement(List, "TCaParamDrawingLine", {{l1, t1}, {l2, t2}});
    AddSketchElement(List, "TCaParamDrawingLine", {{l1, b1}, {l2, b2}});
    AddSketchElement(List, "TCaParamDrawingLine", {{r1, b1}, {r2, b2}});
    AddSketchElement(List, "TCaParamDrawingLine", {{r1, t1}, {r2, t2}});

    const TSketchDimension plan[] = {
        {"a", TDimSide::Below, left, right, bottom}, {"a1", TDimSide::Below, l1, r1, b1},
        {"a2", TDimSide::Below, l2, r2, b2},         {"b", TDimSide::Left, top, bottom, left},
        {"b1", TDimSide::Left, t1, b1, l1},          {"b2", TDimSide::Left, t2, b2, l2},
    };
    for (const TSketchDimension& dim : plan)
        AddDimensionLines(List, dim);
    // The levels of the side view, all reaching the band of its heights.
    constexpr double lineTo = blockRight + 18;
    // The arrows stand at 253.33, inside the extension lines, which end at 261.33.
    constexpr double arrowX = blockRight + 10;
    AddSketchElement(List, "TCaParamDrawingLine", {{212, tierTop}, {lineTo, tierTop}});
    AddSketchElement(List, "TCaParamDrawingLine", {{blockRight + 2, blockTop}, {lineTo, blockTop}});
    AddSketchElement(List, "TCaParamDrawingLine", {{blockRight + 2, bottom}, {lineTo, bottom}});

    for (const TSketchDimension& dim : plan)
        AddDimensionArrows(List, dim);
    AddArrowPair(List, {arrowX, tierTop}, {arrowX, blockTop});
    AddArrowPair(List, {arrowX, blockTop}, {arrowX, bottom});

    // The notes go in as a, b, a1, b1, a2, b2. The indices refer to positions in plan, so
    // reordering that table changes this sequence too.
    for (const int index : {0, 3, 1, 4, 2, 5})
        AddDimensionNote(List, plan[index]);
    AddCentredNote(List, {arrowX, (tierTop + blockTop) / 2}, "h2");
    AddCentredNote(List, {arrowX, (blockTop + bottom) / 2}, "h1");
    AddSketchTitle(List, (left + right) / 2, bottom + 22, Name);
}

} // namespace kvld
