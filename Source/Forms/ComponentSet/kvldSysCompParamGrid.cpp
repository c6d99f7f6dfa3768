/*
 * Answers the parameter grid's questions about a row and reacts to its edits, for the component
 * that the dialog currently holds. The queries decide on editing, lists, buttons, colours and
 * pictures, while LockClicked, EditButton and AfterStore write to the model. BeforeStore trims a
 * value and may refuse it; once the value is stored, AfterStore adjusts the dependent parameters,
 * notifies and recalculates. Parameters of class TCaDigitizerParam have rules of their own
 * throughout, and group rows are told apart by failing the cast in ParamOf.
 */
#include "Forms/ComponentSet/kvldSysCompParamGrid.h"

#include "BusiModel/ComponentSets/unCaComponentStore.h"
#include "BusiModel/ComponentSets/unCaSysComponent.h"
#include "BusiModel/ComponentSets/unCaSysComponentSet.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/ParamShapes/unCaDigitizerType.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaDigitizerParam.h"
#include "Forms/ComponentSet/kvldSysCompProperties.h"
#include "Forms/Properties/kvldPropEditorDialogs.h"
#include "Forms/Properties/kvldPropEditorLists.h"
#include "Forms/Properties/kvldPropertyValueRules.h"
#include "Library/Text/kvldTextFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNotifier.h"

#include <typeinfo>

namespace kvld {

namespace {

// The shape-bound parameters the library manager may still change.
bool IsOpenShapeCode(std::string_view Code) { return IsOneOf(Code, {"数字化类型", "图形颜色", "线宽"}); }
constexpr std::string_view kTrench = "挖沟槽土方";

// Decided by the object's class, not by its code: a plain parameter with the code "线宽" is not
// shape-bound.
bool IsShapeBound(const TCaCompParam& Param) { return dynamic_cast<const TCaDigitizerParam*>(&Param) != nullptr; }

// Looks at the subclass, whereas IsRingBeam looks at the component's name, so the two can give
// different answers for one component.
bool IsRingSubClass(TCaSysComponent& Component) { return Component.GetCompSubClass() == "圈梁"; }

} // namespace

TCaCompParam* TSysCompParamGrid::ParamOf(TObject* Row) { return dynamic_cast<TCaCompParam*>(Row); }

TCaCompParam* TSysCompParamGrid::ParamNamed(const std::string& Name) const
{
    TCaSysComponent* component = FDialog.GetComponent();
    TCaCompParamList* params = component ? component->GetParamList() : nullptr;
    if (!params)
        return nullptr;
    for (int i = 0; i < params->GetCount(); ++i)
        if (TCaCompParam* param = params->Items(i); param && param->GetName() == Name)
            return param;
    return nullptr;
}

// Writes the expression straight to the parameter without passing through AfterStore, so the
// paired rules there cannot set each other off in a loop. A name the component does not have is
// ignored.
void TSysCompParamGrid::SetNamed(const std::string& Name, const std::string& Value) const
{
    if (TCaCompParam* param = ParamNamed(Name))
        param->SetParamExpr(Value);
}

bool TSysCompParamGrid::IsRingBeam() const
{
    TCaSysComponent* component = FDialog.GetComponent();
    return component && SameText(component->GetName(), "圈梁");
}

bool TSysCompParamGrid::CanEditCell(TObject* Row, const std::string& FieldName, bool Default) const
{
    // The library lock outranks everything else, the column's Default included.
    if (FDialog.GetLocked())
        return false;
    if (!Row)
        return Default;
    TCaCompParam* param = ParamOf(Row);
    if (!param)
        return false;
    const bool shapeBound = IsShapeBound(*param);
    // Decided before the code check, so an unlocked shape-bound parameter of any code can have
    // this column edited. GetIfAdjTagValueCanEdit is enough by itself, even when the parameter is
    // locked.
    if (FieldName == "AdjTag")
        return param->GetIfAdjTagValueCanEdit() || (shapeBound && !param->GetISLock());
    if (shapeBound && !IsOpenShapeCode(param->GetCode()))
        return false;
    if (IsOneOf(FieldName, {"ISLock", "ParamResult", "Code"}))
        return false;
    return !param->GetISLock();
}

bool TSysCompParamGrid::IsCellReadOnly(TObject* Row, const std::string& FieldName) const
{
    TCaCompParam* param = ParamOf(Row);
    if (!param)
        return false;
    const std::string code = param->GetCode();
    if (FieldName == "ParamExpr" && ((code == "数字化类型" && FDialog.GetLocked()) || code == "计算脚手架"))
        return true;
    if (FieldName == "AdjTag" && param->GetParamType() != ptNumber && FDialog.GetLocked())
        return true;
    // Holds for whichever column is asked about, since FieldName is not tested here.
    return IsOneOf(code, {"土壤类别", "施工方式", "放坡方式", "支设挡土板", "其它箍筋", "肢数"}) && !IsRingBeam();
}

bool TSysCompParamGrid::PickList(TObject* Row, const std::string& FieldName, std::vector<std::string>& Items) const
{
    TCaCompParam* param = ParamOf(Row);
    TCaSysComponent* component = FDialog.GetComponent();
    if (!param || !component)
        return false;
    // A false return settles the cell, and listed then says whether it has a list. The choices by
    // code below are for the remaining case.
    if (bool listed = false; !StartParamPickList(FieldName, Items, listed))
        return listed;
    const std::string code = param->GetCode();
    if (IsShapeBound(*param)) {
        if (code != "数字化类型")
            return false;
        FillDigitizerTypeNames(Items);
        return true;
    }
    static constexpr TPickRule kLists[] = {
        {"砼强度等级", "", "", "砼等级列表"},   {"砖强度等级", "", "", "砖等级列表"},
        {"砂浆强度等级", "", "", "砂浆等级列表"}, {"土壤类别", "", "", "土壤类别列表"},
        {"施工方式", "", "", "施工方式列表"},   {"计算脚手架", "", "是|否", ""},
        {"垫层材质", "", "砼|砖", ""},
    };
    // Codes in the table need nothing but their own entry. The three below also depend on the
    // component: on its subclass, its special code or, for "支设挡土板", its parameter list as well.
    if (FillPickList(kLists, code, "", Items))
        return true;
    const std::string special = component->GetSpecialCode();
    if (code == "类别") {
        Items = CategoryTexts(component->GetCompSubClass());
    } else if (code == "放坡方式") {
        AppendSlopeMethods(special, Items);
    } else if (code == "支设挡土板") {
        AppendOptionCodes("支设挡土板列表", Items);
        FilterShoring(Items, special, component->GetParamList());
    } else {
        return false;
    }
    return true;
}

TThunderButtonStyle TSysCompParamGrid::ButtonStyle(const std::string& FieldName, TThunderButtonStyle Style) const
{
    if (FieldName == "Units")
        return tgbsDropDown;
    if (FieldName != "ParamExpr")
        return Style;
    // No row is passed in, so the answer follows the dialog's current parameter.
    TCaCompParam* current = FDialog.CurrentParam();
    if (!current)
        return tgbsEllipsis;
    const std::string code = current->GetCode();
    if (IsShapeBound(*current))
        return code == "数字化类型" ? tgbsDropDown : code == "图形颜色" ? tgbsEllipsis : tgbsNone;
    // These ten codes are the ones PickList fills a list for outside the shape-bound parameters. A
    // code added in one place needs the other too, or the cell gets a drop-down without a list, or
    // a list without its button. "其它箍筋" and "肢数" keep the ellipsis, which EditButton answers.
    return IsOneOf(code, {"砼强度等级", "砖强度等级", "砂浆强度等级", "土壤类别", "施工方式", "放坡方式", "支设挡土板",
                          "计算脚手架", "类别", "垫层材质"})
               ? tgbsDropDown
               : tgbsEllipsis;
}

bool TSysCompParamGrid::ShapeColourCell(TObject* Row, const std::string& FieldName, int& Colour) const
{
    TCaCompParam* param = ParamOf(Row);
    TCaSysComponent* component = FDialog.GetComponent();
    // Unlike ShapeColourSwatch, this needs a non-blank expression but does not need a shape-bound
    // parameter.
    if (!param || !component || FieldName != "ParamExpr" || param->GetCode() != "图形颜色" ||
        TrimText(param->GetParamExpr()).empty())
        return false;
    Colour = component->GetDigitizerColor();
    return true;
}

bool TSysCompParamGrid::ShapeColourSwatch(TObject* Row, const std::string& FieldName, int& Colour) const
{
    TCaCompParam* param = ParamOf(Row);
    TCaSysComponent* component = FDialog.GetComponent();
    if (!param || !component || !IsShapeBound(*param) || param->GetCode() != "图形颜色" ||
        !IsOneOf(FieldName, {"ParamExpr", "ParamResult"}))
        return false;
    Colour = component->GetDigitizerColor();
    return true;
}

TLockPicture TSysCompParamGrid::LockPicture(TObject* Row) const
{
    TCaCompParam* param = ParamOf(Row);
    if (!param)
        return TLockPicture::None;
    // In an open library a locked shape-bound parameter is Fixed unless its code is an open one: a
    // locked "线宽" shows Locked, because a click can release it.
    if (FDialog.GetLocked() || (IsShapeBound(*param) && param->GetISLock() && !IsOpenShapeCode(param->GetCode())))
        return TLockPicture::Fixed;
    return param->GetISLock() ? TLockPicture::Locked : TLockPicture::Open;
}

int TSysCompParamGrid::DigitizerPictureIndex(TObject* Row, const std::string& FieldName) const
{
    TCaCompParam* param = ParamOf(Row);
    if (!param || FieldName != "ParamResult" || !IsShapeBound(*param) || param->GetCode() != "数字化类型")
        return -1;
    // Reads the result rather than the expression, matching the cell in which the picture is
    // drawn.
    const std::string type = param->GetParamResult();
    return type == "点" ? 0 : type == "线" ? 1 : type == "线段" ? 2 : IsOneOf(type, {"面", "线式面"}) ? 3 : -1;
}

bool TSysCompParamGrid::LockClicked(TObject* Row) const
{
    TCaCompParam* param = ParamOf(Row);
    // A locked library is only looked at: its parameters keep their locks.
    if (!param || FDialog.GetLocked())
        return false;
    // typeid matches exactly TCaCompParam. A dynamic_cast would also let derived classes through,
    // and those may be toggled only when they are shape-bound with an open code.
    const bool plain = typeid(*param) == typeid(TCaCompParam);
    if (!plain && !(IsShapeBound(*param) && IsOpenShapeCode(param->GetCode())))
        return false;
    param->SetISLock(!param->GetISLock());
    return true;
}

TSysCompEllipsis TSysCompParamGrid::EditButton(TObject* Row, const std::string& FieldName, std::string& Value) const
{
    TCaCompParam* param = ParamOf(Row);
    TCaSysComponent* component = FDialog.GetComponent();
    if (!param || !component || FieldName != "ParamExpr")
        return TSysCompEllipsis::None;
    const std::string code = param->GetCode();
    // Tested ahead of the shape-bound check, which would otherwise turn the shape's colour row
    // away. The chosen colour goes to the component, while the parameter's expression stays as it
    // is and is handed back in Value.
    if (code == "图形颜色") {
        int colour = component->GetDigitizerColor();
        if (!OnChooseColor || !OnChooseColor(colour))
            return TSysCompEllipsis::None;
        component->SetDigitizerColor(colour);
        Value = param->GetParamExpr();
        return TSysCompEllipsis::Colour;
    }
    if (IsShapeBound(*param))
        return TSysCompEllipsis::None;
    if (code == "其它箍筋") {
        const auto choice =
            FDialogs ? FDialogs->HoopSteelSetting(component->GetCompCategory(), component->GetCompSubClass()) : std::nullopt;
        if (!choice)
            return TSysCompEllipsis::None;
        param->SetParamExpr(choice->FHoopType);
    } else if (code == "肢数") {
        const std::string category = component->GetCompCategory();
        // For a beam the dialog's answer is dropped, and the next test returns None because the
        // category is not "柱".
        if (category == "梁" && FDialogs)
            FDialogs->SelectLimbs(param->GetParamExpr(), 1);
        if (category != "柱" || !FDialogs)
            return TSysCompEllipsis::None;
        const auto choice = FDialogs->ChooseHoopSteel(param->GetParamExpr(), 1, 1);
        if (!choice)
            return TSysCompEllipsis::None;
        param->SetParamExpr(choice->FLimbs);
        component->SetHoopLimbs(choice->FSteelLimbs);
    } else {
        return TSysCompEllipsis::Expression;
    }
    // Read back from the parameter, so the cell shows what the parameter now holds.
    Value = param->GetParamExpr();
    return TSysCompEllipsis::Taken;
}

bool TSysCompParamGrid::BeforeStore(TObject* Row, const std::string& FieldName, std::string& Value) const
{
    // Trimmed for every column and before any test, so a name made of blanks counts as empty.
    Value = std::string(TrimText(Value));
    TCaCompParam* param = ParamOf(Row);
    if (!param || FieldName != "ParamExpr" || param->GetCode() != "构件名称")
        return true;
    if (Value.empty()) {
        ShowInformation("构件名称不能为空！");
        return false;
    }
    TCaSysComponent* component = FDialog.GetComponent();
    TCaSysComponentSet* own = component ? component->GetOwnerSet() : nullptr;
    // -1 means that no set has the name or that there is no library. If the component's set is at
    // index 2 and 2 comes back, the name is its own and is accepted.
    const int taken = FLibrary ? FLibrary->IndexOfSetName(Value) : -1;
    // The component's own set keeps its name.
    if (own && taken >= 0 && FLibrary->GetSet(taken) != own) {
        ShowInformation("构件类别名称已经存在！");
        return false;
    }
    return true;
}

void TSysCompParamGrid::AfterStore(TObject* Row, const std::string& FieldName) const
{
    TCaCompParam* param = ParamOf(Row);
    TCaSysComponent* component = FDialog.GetComponent();
    if (!param || !component || FieldName == "Notes")
        return;
    if (FieldName == "ParamExpr") {
        const std::string name = param->GetName();
        const std::string value = param->GetParamExpr();
        if (component->GetSpecialCode() == kTrench) {
            // For this special code, slope method and shoring follow each other in both
            // directions. The slope "由垫层下表面单面放坡" sets shoring to "单面", and shoring "单面" sets that
            // slope again. Two double-sided slopes lead to "不支设", but choosing "不支设" leads back to
            // just one of them, "由垫层上表面双面放坡".
            if (name == "放坡方式" && IsOneOf(value, {"由垫层上表面双面放坡", "由垫层下表面双面放坡"}))
                SetNamed("支设挡土板", "不支设");
            else if (name == "放坡方式" && value == "由垫层下表面单面放坡")
                SetNamed("支设挡土板", "单面");
            else if (name == "支设挡土板" && value == "单面")
                SetNamed("放坡方式", "由垫层下表面单面放坡");
            else if (name == "支设挡土板" && value == "不支设")
                SetNamed("放坡方式", "由垫层上表面双面放坡");
        }
        // Applies whatever the special code is; these two texts are not among those tested above.
        if (name == "放坡方式" && IsOneOf(value, {"由垫层上表面放坡", "由垫层下表面放坡"}))
            SetNamed("支设挡土板", "不支设");
        TCaCompParamList& params = *component->GetParamList();
        const std::string code = param->GetCode();
        if (code == "箍筋" && component->GetCompCategory() == "梁" && !IsRingSubClass(*component)) {
            // "A8@100/200(4)" has its brackets at positions 10 and 12, so layout is "4": "肢数"
            // becomes "4" and SetSteelLimbs gets "401". "A8@200" has no brackets, so "肢数" is
            // emptied and SetSteelLimbs is not called.
            const std::size_t open = value.find('(');
            const std::size_t close = value.find(')');
            const bool bracketed = open != std::string::npos && close != std::string::npos && close > open;
            const std::string layout = bracketed ? value.substr(open + 1, close - open - 1) : std::string();
            if (TCaCompParam* limbs = params.FindParamByCode("肢数"))
                limbs->SetParamExpr(layout);
            // An empty layout keeps the hoops there are.
            if (!layout.empty())
                component->SetSteelLimbs(layout + "01");
        }
        // The last two codes count only when the subclass is a ring beam. For a beam's "箍筋", the
        // limbs taken from the brackets have already been set when this call is made.
        if (IsOneOf(code, {"箍筋", "纵筋", "上部通长筋", "下部通长筋", "侧面纵筋", "拉筋"}) ||
            (IsRingSubClass(*component) && IsOneOf(code, {"上部钢筋", "下部钢筋"})))
            component->ApplySteelParamChange(param);
        // A ring beam's hoops come from the horizontal figure its limbs name.
        if (code == "肢数" && IsRingSubClass(*component) && component->SetRingBeamLimbs(TrimText(value)))
            SendChangeNotify(component, 0, 3);
        if (code == "侧面纵筋")
            if (TCaCompParam* ties = params.FindParamByCode("拉筋")) {
                // Replaces whatever tie bar was entered before. Setting the expression here does
                // not come back through AfterStore, so the steel change for "拉筋" has to be applied
                // explicitly.
                ties->SetParamExpr("A6");
                component->ApplySteelParamChange(ties);
            }
    }
    // Reached from every column but the notes, not just from the expression.
    SendChangeNotify(component, 1, 3);
    component->Calculate();
    // The library's sets take the change too: what they have not calculated since is.
    for (int i = 0; FLibrary && i < FLibrary->GetCount(); ++i) {
        // A null set is passed over by both the cast and the inner loop. Members already marked as
        // calculated are skipped, so only outstanding ones are calculated.
        TCaSysComponentSet* set = FLibrary->GetSet(i);
        if (auto* notified = dynamic_cast<TCaBaseItemNotify*>(set))
            SendChangeNotify(notified, 1, 3);
        for (int j = 0; set && j < set->GetCount(); ++j)
            if (TCaSysComponent* member = set->GetComponent(j); member && !member->GetIsCalculated())
                member->Calculate();
    }
}

} // namespace kvld
