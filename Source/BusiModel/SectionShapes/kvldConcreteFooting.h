#pragma once
// What the concrete and trapezoidal strip-footing sections share: their
// parameters, the cushion extension, results and fixed outline; the main and
// distribution bars; the categories under "基础工程"; and the layout of their
// sketches, whose every point the sections state.
#include "BusiModel/SectionShapes/kvldSectionTables.h"
#include "BusiModel/SectionShapes/kvldSketchBuilder.h"

#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

class TCaListParameterizeShape;
class TCaParamDrawingList;

namespace kvld {

// The parameters, "垫层外扩值" 100 on the dig-shape list, the results and the
// outline, in this order.
void DeclareConcreteFooting(TCaListParameterizeShape& Shape, std::span<const TShapeNumberDef> Params,
                            std::span<const TShapeNumberDef> Results, std::span<const TShapePointDef> Outline);
// "受力筋", then "分布筋".
void AddFootingSteelParams(TCaListParameterizeShape& Shape);
// "基础工程" with the sub-classes in order.
void AddFootingCategories(TCaListParameterizeShape& Shape, std::initializer_list<std::string_view> SubClasses);

struct TFootingSketch {
    std::span<const TSketchXY> Area;
    std::span<const TFixedDimension> Dimensions;
    TSketchXY TitleFrom;
    TSketchXY TitleTo;
    bool PointAfterArea = false; // else after the arrows
};

// The profile, every extension line once, the arrows, the base point at
// (141, 132), the notes and the title Name.
void SketchConcreteFooting(TCaParamDrawingList& List, const TFootingSketch& Sketch, std::string_view Name);

// ---- Independent footings ----
// Text steel rows of the group "钢筋属性", edit box, no units or default, in order.
void AddFootingSteelRows(TCaListParameterizeShape& Shape, std::initializer_list<std::string_view> Codes);
// The L x W rectangle about the base point in the form an offset rebuilds:
// "[JD!X]-0.5*[pm!L]" and "[JD!Y]-0.5*[pm!W]", corners (-,-), (-,+), (+,+), (+,-).
std::vector<TShapePointDef> HalfFactorRectangle(std::string_view L, std::string_view W);

} // namespace kvld
