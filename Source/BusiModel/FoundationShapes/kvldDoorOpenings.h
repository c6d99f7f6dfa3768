#pragma once
// What the doors with a connected window (连窗门) share: their parameters b,
// b1, h, h1 and results, their category, and their sketch, drawn with the
// window block on the left or mirrored with it on the right.
#include "BusiModel/SectionShapes/kvldSectionTables.h"

#include <span>
#include <string_view>

class TCaListParameterizeShape;
class TCaParamDrawingList;

namespace kvld {

// The parameters, the results, then the outline.
void DeclareWinDoor(TCaListParameterizeShape& Shape, std::span<const TShapePointDef> Outline);
// "门窗洞口" with the sub-class "连窗门".
void AddWinDoorCategory(TCaListParameterizeShape& Shape);
// The 150 x 180 figure: the window block 60 x 100 at the top on the window's
// side and the door band 90 x 180 beside it; the dimensions b, b1, h1 and h,
// the centre point, the notes "门" and "窗" and the title Name.
void SketchWinDoor(TCaParamDrawingList& List, bool WindowLeft, std::string_view Name);

} // namespace kvld
