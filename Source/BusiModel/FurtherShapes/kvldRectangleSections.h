#pragma once
// What the rectangular sections of ring girders, wall caps, hidden and
// coupling beams share: the corners W x H about the base point, written with a
// blank on each side of the middle operator, and the 160-pixel square picture.
#include "BusiModel/SectionShapes/kvldSectionTables.h"

#include <string_view>
#include <vector>

class TCaListParameterizeShape;
class TCaParamDrawingList;

namespace kvld {

std::vector<TShapePointDef> SpacedRectangleOutline(std::string_view W, std::string_view H);

// The filled square, the extension lines below and right of it, the arrow
// pairs of the width below and the height right, both centre lines, the
// centre point, the notes W and H, then the title Name.
void AddRectangleSectionSketch(TCaParamDrawingList& List, std::string_view W, std::string_view H,
                               std::string_view Name);

// The girder sections in walls: b, h (a text, as every girder height), the
// component's "板厚" hidden in displayed expressions; "断面面积", with
// WithSlab "断面面积(扣板)", "断面周长", "宽", "高", with WithSlab "侧边";
// the spaced corners.
void DeclareWallBeamSection(TCaListParameterizeShape& Shape, bool WithSlab);
// With WithAllLong "全部纵筋" first, then the beam's bars and the read-only,
// unchecked "B" of "1".
void AddWallBeamSteel(TCaListParameterizeShape& Shape, bool WithAllLong);

} // namespace kvld
