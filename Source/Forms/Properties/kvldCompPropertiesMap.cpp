// The page "参数图" of the property frame: which section values may be typed,
// how they show, their checks, and what follows a stored value or a dimension
// changed on the sketch. All on the working copy's section.
#include "Forms/Properties/kvldCompProperties.h"

#include "Forms/Properties/kvldPropEditorLists.h"
#include "Forms/Properties/kvldPropertyGrids.h"
#include "Forms/Properties/kvldShapeOwnCheck.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaComponentCopy.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/FoundationShapes/unCaShapeParamValidCheck.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaParameterizeShapeParam.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "Library/Text/kvldTextFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNotifier.h"

namespace kvld {

namespace {

// The section kinds whose slab thickness is never typed on the page.
bool IsSimpleSection(const TCaListParameterizeShape& Shape)
{
    return IsOneOf(Shape.ClassName(),
                   {"TCaRectangleParameterizeShape", "TCaRoundParameterizeShape", "TCaRectPegStageParameterizeShape",
                    "TCaRectOnePegStageParameterizeShape", "TCaRectTwoPegStageParameterizeShape",
                    "TCaRectFourPegStageParameterizeShape", "TCaRectFivePegStageParameterizeShape",
                    "TCaRectFivePegStageAParameterizeShape", "TCaRectSixPegStageParameterizeShape",
                    "TCaCubeParameterizeShape"});
}

} // namespace

bool TCompPropertiesFrame::MapCanEdit(TCaParameterizeShapeParam* Param, const std::string& FieldName)
{
    if (!Param || FieldName != "ParamExpr")
        return false;
    if (Param->GetCode() != "板厚")
        return true;
    TCaListParameterizeShape* shape = MapShape();
    const std::string k = Category();
    return shape && !IsSimpleSection(*shape) &&
           (k == "柱" || (k == "基础工程" && IsOneOf(SubClass(), {"独立基础", "设备基础", "桩承台"})));
}

bool TCompPropertiesFrame::MapCellTinted(TCaParameterizeShapeParam* Param, const std::string& FieldName, bool Current)
{
    return Param && Param->GetCode() == "板厚" && !Current && IsOneOf(FieldName, {"ParamExpr", "Code"}) &&
           !MapCanEdit(Param, "ParamExpr");
}

std::string TCompPropertiesFrame::MapValueText(TCaParameterizeShapeParam& Param)
{
    // A ring beam's segment without a width of its own shows the beam's.
    if (!IsTop() && SubClass() == "圈梁" && SameText(Param.GetCode(), "b") && Param.GetParamResult() == "0") {
        TCaListParameterizeShape* whole = FWorkingCopy ? ListShapeOf(FWorkingCopy->GetParameterizeShape()) : nullptr;
        TCaParameterizeShapeParamList* params = whole ? whole->GetShapeParamList() : nullptr;
        if (TCaParameterizeShapeParam* width = params ? params->FindParamByCode(Param.GetCode()) : nullptr)
            return width->GetParamResult() + " mm";
    }
    return ShapeValueText(Param);
}

void TCompPropertiesFrame::MapBeforeStore(TCaParameterizeShapeParam& Param, TVariant& Value, int& HRValue)
{
    std::string text(TrimText(Value.AsString()));
    std::string message;
    if (!ShapeParamValidCheck().ValidateShapeParam(&Param, FCurrentCopy, message, text)) {
        if (!message.empty())
            ShowInformation(message);
        HRValue = -1;
        return;
    }
    // The section may object to the text itself: the store then keeps the
    // parameter as it was, with no error mark on the grid.
    if (ShapeTakesValue(FCurrentCopy ? FCurrentCopy->GetParameterizeShape() : nullptr, Param.GetCode(), text,
                        Param.GetParamExpr(), Value))
        Value = TVariant(text);
}

void TCompPropertiesFrame::MapAfterStore(const std::string& FieldName)
{
    TCaListParameterizeShape* shape = MapShape();
    if (FieldName == "ParamExpr" && shape) {
        SendChangeNotify(shape, 1, 32);
        FBarsReset = false;
        SetFirstParamExpr("图集编号", "");
        ShapeValuesChanged();
    }
    MarkChanged(true);
    SendChangeNotify(FCurrentCopy, 1, 0);
    RecalcComponent();
}

void TCompPropertiesFrame::SketchEdited()
{
    MarkChanged(true);
    if (TCaListParameterizeShape* shape = MapShape())
        SendChangeNotify(shape, 1, 0);
    ShapeValuesChanged();
}

} // namespace kvld
