#pragma once
// What the independent footings (独立基础) share: their two main-bar rows and
// their category, and the sloped two-tier form that the equipment foundation
// takes as well: its parameters, results, outline and sketch.
#include "BusiModel/SectionShapes/kvldSectionTables.h"

#include <string_view>
#include <vector>

class TCaListParameterizeShape;
class TCaParamDrawingList;

namespace kvld {

// "横向受力筋", then "纵向受力筋".
void AddIndependentFootingSteel(TCaListParameterizeShape& Shape);
// "基础工程" with the sub-class "独立基础".
void AddIndependentFootingCategory(TCaListParameterizeShape& Shape);

// The sloped two-tier form: a block a x b, h1 high, carrying a frustum h2 high
// from a1 x b1 to a2 x b2. Parameters b, a, b1, a1, b2, a2, h1, h2; results
// 体积, 侧面积, 长, 宽, 高 (prismoid volume, vertical and sloped faces).
std::vector<TShapeNumberDef> SlopedTwoTierParams();
std::vector<TShapeNumberDef> SlopedTwoTierResults();
// Five areas, the four sloped edges of the plan, the fifteen extension lines,
// sixteen arrows, eight notes and the title Name centred below the plan.
void SketchSlopedTwoTier(TCaParamDrawingList& List, std::string_view Name);

} // namespace kvld
