#pragma once
// What the isosceles right-angled hexagon pillar and pile cap share: a
// trapezoid of the short side a and the long side c over the height Upper,
// standing on a rectangle c x Lower, about the middle of the common side; and
// the sketch with a 40 on top, c 120, the heights 80 and 40.
#include "BusiModel/SectionShapes/kvldSectionTables.h"

#include <string_view>
#include <vector>

class TCaParamDrawingList;

namespace kvld {

// The six vertices from the narrow end's left corner round through -X; Upper
// and Lower are the codes (lower case) of the two heights.
std::vector<TShapePointDef> RightAngledHexagonOutline(std::string_view Upper, std::string_view Lower);

// The filled section, its base point, seven extension lines, eight arrows,
// the notes of the long side, the short side and the two heights, then the
// title note Name under it.
void AddRightAngledHexagonSketch(TCaParamDrawingList& List, std::string_view Long, std::string_view Short,
                                 std::string_view Upper, std::string_view Lower, std::string_view Name);

} // namespace kvld
