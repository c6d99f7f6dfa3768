#pragma once
// What the section shape of a component or template gives its steel shapes:
// the main bars and hoops of its steel parameters, its hoop parameters, its
// outline and the hoop limbs it derives from the laid-out long bars.
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <string>
#include <string_view>
#include <vector>

class TCaBaseParameterizeShape;
class TCaCompParamList;
class TCaCompSteelParamList;
class TCaCustomParamPointList;
class TCaListParameterizeShape;
class TCaLongSteelList;
class TObject;

namespace kvld {

// The result of "保护层厚度" in Params, calculated first when stale; Default
// without the parameter.
std::string CoverTextOf(TCaCompParamList* Params, std::string_view Default);
// The steel parameters of a list shape; nullptr for another shape or none.
TCaCompSteelParamList* SectionSteelParams(TCaBaseParameterizeShape* Shape);
// The expression of "全部纵筋"; false without the parameter.
bool SectionLongBars(TCaBaseParameterizeShape* Shape, std::string& Text);
// The expression of "箍筋", its default expression when empty; "A10@100" and
// false without the parameter.
bool SectionHoopText(TCaBaseParameterizeShape* Shape, std::string& Text);
// "全部纵筋" exists and is empty.
bool IsSectionLongBarsEmpty(TCaBaseParameterizeShape* Shape);
TCaCustomParamPointList* SectionCustomPoints(TCaBaseParameterizeShape* Shape);
// The shape when it is a parameterized shape of the catalogue, not one the
// user drew point by point.
TCaListParameterizeShape* CatalogueSection(TCaBaseParameterizeShape* Shape);
bool IsRectangleSection(TCaBaseParameterizeShape* Shape);
// The hoop parameter list of a list shape; nullptr otherwise.
TObject* SectionHoopParams(TCaBaseParameterizeShape* Shape);
// The hoop limb texts a catalogue section derives from Bars; false for
// another section.
bool SectionHoopLimbTexts(TCaBaseParameterizeShape* Shape, TCaLongSteelList& Bars, std::vector<std::string>& Texts);
// A catalogue section rebuilds its outline points; nothing otherwise.
void RebuildSectionOutline(TCaBaseParameterizeShape* Shape);
// The points of the extend areas of a list shape, up to the first area
// without a point list; false for another shape.
bool SectionExtendAreas(TCaBaseParameterizeShape* Shape, std::vector<std::vector<GPointF>>& Areas);
// The extend areas of a list shape rebuild themselves on its custom points.
void RebuildSectionExtendAreas(TCaBaseParameterizeShape* Shape);

} // namespace kvld
