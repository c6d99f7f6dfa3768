// The checks of a value typed into the property grid and what follows once it
// is stored: all on the working copy, nothing reaches the project before OK.
#include "Forms/Properties/kvldCompProperties.h"

#include "Forms/Properties/kvldPropEditorLists.h"
#include "Forms/Properties/kvldPropertyValueRules.h"

#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Floors/unCaBluePrintMapToFloor.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Project/unCaParamValidCheck.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Steel/unCaCompDigShapeParam.h"
#include "BusiModel/Steel/unCaCompSteelParam.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"
#include "Library/Text/kvldTextFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldNumText.h"


namespace kvld {


bool TCompPropertiesFrame::CheckValue(TCaCompParam& Param, std::string& Value, std::vector<std::string>& Messages)
{
    TCaComponent* c = CurrentCopy();
    const std::string code = Param.GetCode();
    if ((Value == "默认" || Value == "工程默认") && Param.IsInheritedParam())
        if (auto* owner = dynamic_cast<TCaComponent*>(Param.GetOwnerComponent()))
            Value = owner->GetInheritedParamExpr(code, Param.GetParamExpr());
    const auto refuse = [&](std::string Message) {
        Messages.push_back(std::move(Message));
        return false;
    };
    if (code == "构件名称") {
        if (Value.empty())
            return refuse("构件名称不能为空！");
        TCaProject* project = GetProject();
        TCaBluePrintMapToFloor* mapping = project ? project->GetCurMapToFloor() : nullptr;
        TCaComponentSetList* sets = project ? project->GetComponentSetList() : nullptr;
        TCaComponentSet* named = mapping && sets ? sets->FindByNameAndFloorName(Value, mapping->GetName()) : nullptr;
        TCaBaseParameterizeShape* theirs = named ? named->GetParameterizeShape() : nullptr;
        TCaBaseParameterizeShape* own = c ? c->GetParameterizeShape() : nullptr;
        if (theirs && (!own || &theirs->ClassInfo() != &own->ClassInfo()))
            return refuse("构件类“" + Value + "”参数图与当前构件参数图不一致，无法更名。请重输！");
        return true;
    }
    if (code == "墙体厚度" || code == "跨数量" || code == "马凳筋排数" || code == "左标注" || code == "右标注") {
        const char* other = code == "左标注" ? "右标注" : "左标注";
        return *CheckSharedValue(code, c ? c->GetCompSubClass() : "", SteelExpr(c ? c->GetSteelParamList() : nullptr, other),
                                 Value, Messages);
    }
    if (code == "阶数")
        return IsIntegerText(Value, 0, 20) || refuse("阶数输入有误，请输入[0,20]间的整数!");
    if (code == "阶高" || code == "阶高1")
        return RealIn(Value, 0, 20, true) || refuse("阶高输入有误，请输入(0,20]间的数字!");
    if (const std::optional<bool> ranged = CheckSharedValue(code, "", "", Value, Messages))
        return *ranged;
    TCaParamValidCheck& check = GetParamValidCheck();
    if (code == "全部纵筋")
        std::erase(Value, '*');
    std::string message;
    if (check.CheckParamValue(&Param, c, Value, message))
        return true;
    if (!message.empty())
        Messages.push_back(message);
    return false;
}

void TCompPropertiesFrame::BeforeStore(int Row, const std::string& FieldName, TVariant& Value, int& HRValue)
{
    CheckedStore(RowParam(Row), GetProject() != nullptr, FieldName, Value, HRValue,
                 [this](TCaCompParam& Param, std::string& Text, std::vector<std::string>& Messages) {
                     return CheckValue(Param, Text, Messages);
                 });
}

void TCompPropertiesFrame::AfterStore(int Row, const std::string& FieldName, const TVariant& Value)
{
    RefreshAfterEdit();
    TCaCompParam* p = RowParam(Row);
    if (p && SameText(FieldName, "ParamExpr")) {
        try {
            AfterParamStored(*p, Value.AsString());
        } catch (...) {
            RefreshAfterEdit();
            throw;
        }
    }
    RefreshAfterEdit();
}

void TCompPropertiesFrame::AfterParamStored(TCaCompParam& Param, const std::string& Value)
{
    TCaComponent* c = CurrentCopy();
    const std::string code = Param.GetCode();
    const std::string special = c ? c->GetSpecialCode() : "";
    const bool trench = special == "挖沟槽土方";
    const bool pit = IsOneOf(special, {"大开挖土方(长方形台体)", "挖基础土方(长方形台体)"}) ||
                     (c && c->GetName() == "大开挖土方(长方形台体)");
    if (dynamic_cast<TCaCompSteelParam*>(&Param) || dynamic_cast<TCaCompDigShapeParam*>(&Param) ||
        IsOneOf(code, {"左标注", "右标注"}) || (c && c->GetCompSubClass() == "后浇带" && SourceComponent() &&
                                               SourceComponent()->IsTopComponent()))
        MarkChanged(true);
    if (code == "放坡方式") {
        if (trench && IsOneOf(Value, {"由垫层上表面双面放坡", "由垫层下表面双面放坡"}))
            SetFirstParamExpr("支设挡土板", "不支设");
        else if (trench && Value == "由垫层下表面单面放坡")
            SetFirstParamExpr("支设挡土板", "单面");
        else if (pit && IsOneOf(Value, {"由垫层上表面放坡", "由垫层下表面放坡"}))
            SetFirstParamExpr("支设挡土板", "不支设");
    } else if (code == "支设挡土板") {
        if (trench && Value == "单面")
            SetFirstParamExpr("放坡方式", "由垫层下表面单面放坡");
        else if (trench && Value == "不支设")
            SetFirstParamExpr("放坡方式", "由垫层上表面双面放坡");
    } else if (IsOneOf(code, {"砼强度等级", "砖强度等级", "砂浆强度等级"})) {
        SetFirstParamExpr("图集编号", "");
    } else if (code == "构件名称") {
        FNameEdited = FNameApplied = true;
        MarkChanged(true);
        if (OnNameChanged)
            OnNameChanged(c);
    } else if (code == "计算脚手架" && c) {
        for (int i = 0; i < c->GetChildCount(); ++i)
            if (auto* child = dynamic_cast<TCaComponent*>(c->GetChild(i)))
                if (TCaCompParamList* list = child->GetParamList())
                    if (TCaCompParam* same = list->FindParamByCode(code))
                        same->SetParamExpr(Value);
    }
}

} // namespace kvld
