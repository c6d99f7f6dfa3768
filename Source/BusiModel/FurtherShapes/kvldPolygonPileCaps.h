#pragma once
// What the polygon and round pile caps share: their three steel rows, the
// categories that may use them and the height note in the sketch's corner.
#include <string_view>

class TCaListParameterizeShape;
class TCaParamDrawingList;

namespace kvld {

// "横向受力筋", "纵向受力筋", "侧面受力筋": texts of the group "钢筋属性".
void AddPolygonCapSteelParams(TCaListParameterizeShape& Shape);
// "基础工程" with "桩承台" and "设备基础".
void AddPolygonCapCategories(TCaListParameterizeShape& Shape);
// The note Text in an 80 x 12 box in the picture's top-left corner, 6 units from both edges.
void AddCornerHeightNote(TCaParamDrawingList& List, std::string_view Text);

} // namespace kvld
