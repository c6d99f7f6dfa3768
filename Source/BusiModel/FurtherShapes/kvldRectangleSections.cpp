#include "BusiModel/FurtherShapes/kvldRectangleSections.h"

#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "BusiModel/SectionShapes/kvldSketchBuilder.h"
#include "BusiModel/SectionShapes/unCaGirderParameterizeShape.h"
#include "BusiModel/Steel/unCaCompSteelParam.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"

#include <string>

namespace kvld {

std::vector<TShapePointDef> SpacedRectangleOutline(std::string_view W, std::string_view H)
{
    const std::string w = "[pm!" + std::string(W) + "]/2";
    const std::string h = "[pm!" + std::string(H) + "]/2";
    return {{Refs("[JD!X] - " + w), Refs("[JD!Y] - " + h)},
            {Refs("[JD!X] - " + w), Refs("[JD!Y] + " + h)},
            {Refs("[JD!X] + " + w), Refs("[JD!Y] + " + h)},
            {Refs("[JD!X] + " + w), Refs("[JD!Y] - " + h)}};
}

void AddRectangleSectionSketch(TCaParamDrawingList& List, std::string_view W, std::string_view H,
                               std::string_view Name)
{
    AddSketchElement(List, "TCaParamDrawingArea", {{61, 52}, {221, 52}, {221, 212}, {61, 212}});
    AddSketchElement(List, "TCaParamDrawingLine", {{61, 214}, {61, 230}});
    AddSketchElement(List, "TCaParamDrawingLine", {{221, 214}, {221, 230}});
    AddSketchElement(List, "TCaParamDrawingLine", {{223, 52}, {239, 52}});
    AddSketchElement(List, "TCaParamDrawingLine", {{223, 212}, {239, 212}});
    AddSketchElement(List, "TCaParamDrawingArrow", {{131, 222}, {63, 222}});
    AddSketchElement(List, "TCaParamDrawingArrow", {{151, 222}, {219, 222}});
    AddSketchElement(List, "TCaParamDrawingArrow", {{231, 122}, {231, 54}});
    AddSketchElement(List, "TCaParamDrawingArrow", {{231, 142}, {231, 210}});
    AddSketchElement(List, "TCaParamDrawingDashLine", {{61, 132}, {221, 132}});
    AddSketchElement(List, "TCaParamDrawingDashLine", {{141, 52}, {141, 212}});
    AddSketchElement(List, "TCaParamDrawingPoint", {{141, 132}});
    AddSketchElement(List, "TCaParamDrawingNote", {{135, 214}, {147, 230}}, W);
    AddSketchElement(List, "TCaParamDrawingNote", {{223, 124}, {239, 140}}, H);
    AddSketchElement(List, "TCaParamDrawingNote", {{103, 236}, {183, 248}}, Name);
}

void DeclareWallBeamSection(TCaListParameterizeShape& Shape, bool WithSlab)
{
    TCaParameterizeShapeParamList& inputs = *Shape.GetShapeParamList();
    inputs.AddParam("b", "b", "400", "", ptNumber, etCanEditItem, "mm");
    inputs.AddParam("h", "h", "400", "", ptText, etCanEditItem, "mm");
    inputs.AddParam("板厚", "板厚", ComponentRef("板厚"), "", ptNumber, etCanEditItem, "mm");
    if (auto* girder = dynamic_cast<TCaGirderParameterizeShape*>(&Shape))
        girder->HideBoardThicknessInExpr();
    TCaParameterizeShapeParamList& results = *Shape.GetShapeResultList();
    const auto result = [&results](const char* Code, const char* Units, std::string_view Expr) {
        results.AddParam(Code, Code, Refs(Expr), "", ptNumber, etCanEditItem, Units);
    };
    result("断面面积", "mm2", "[pm!b]*[pm!h]");
    if (WithSlab)
        result("断面面积(扣板)", "mm2", "[pm!b]*([pm!h]-[pm!板厚])");
    result("断面周长", "mm", "([pm!b]+[pm!h])*2");
    result("宽", "mm", "[pm!b]");
    result("高", "mm", "[pm!h]");
    if (WithSlab)
        result("侧边", "mm", "[pm!h]-[pm!板厚]");
    AppendOutline(*Shape.GetOutlinePointList(), SpacedRectangleOutline("b", "h"));
}

void AddWallBeamSteel(TCaListParameterizeShape& Shape, bool WithAllLong)
{
    TCaCompSteelParamList& steel = *Shape.GetSteelParamList();
    if (WithAllLong)
        steel.AddParam("全部纵筋", "全部纵筋", "", "钢筋属性", ptText, etEditBox, "");
    for (const char* code : {"上部通长筋", "下部通长筋", "箍筋", "肢数", "侧面纵筋", "拉筋", "其它箍筋"})
        steel.AddParam(code, code, "", "钢筋属性", ptText, etEditBox, "");
    steel.Items(steel.AddParam("B", "B", "1", "钢筋属性", ptText, etReadOnlyItem, ""))->SetIsChecked(false);
}

} // namespace kvld
