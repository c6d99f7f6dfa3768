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
#include "BusiModel/FoundationShapes/unCaTrenchAParameterizerShape.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "BusiModel/Components/unCaParamChangedList.h"
#include "BusiModel/Params/unCaParameterizeShapeParam.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "Forms/Properties/kvldPropEditor.h"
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


// Returns whether Value may be stored and may rewrite it on the way. A refusal normally leaves its
// reason in Messages. Special codes are decided first; whatever they leave open goes to the
// project's general check.
bool TCompPropertiesFrame::CheckValue(TCaCompParam& Param, std::string& Value, std::vector<std::string>& Messages)
{
    TCaComponent* c = CurrentCopy();
    const std::string code = Param.GetCode();
    // Done before all checks, so they judge the inherited text and not the word "默认". For a
    // parameter that is not inherited the word stays and is checked as typed.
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
        // A name already used on the current floor is allowed only if that set has the same
        // section class as this component. With no project, floor mapping or set of that name
        // there is nothing to conflict with, and the name passes.
        TCaComponentSet* named = mapping && sets ? sets->FindByNameAndFloorName(Value, mapping->GetName()) : nullptr;
        TCaBaseParameterizeShape* theirs = named ? named->GetParameterizeShape() : nullptr;
        TCaBaseParameterizeShape* own = c ? c->GetParameterizeShape() : nullptr;
        if (theirs && (!own || &theirs->ClassInfo() != &own->ClassInfo()))
            return refuse("构件类“" + Value + "”参数图与当前构件参数图不一致，无法更名。请重输！");
        return true;
    }
    if (code == "墙体厚度" || code == "跨数量" || code == "马凳筋排数" || code == "左标注" || code == "右标注") {
        // Each side notation is checked against the text of the opposite side: for "左标注" that is
        // "右标注", and the other way round. The result is used without testing for an empty
        // optional, so CheckSharedValue must keep giving a verdict for all five codes.
        const char* other = code == "左标注" ? "右标注" : "左标注";
        return *CheckSharedValue(code, c ? c->GetCompSubClass() : "", SteelExpr(c ? c->GetSteelParamList() : nullptr, other),
                                 Value, Messages);
    }
    if (code == "阶数")
        return IsIntegerText(Value, 0, 20) || refuse("阶数输入有误，请输入[0,20]间的整数!");
    // The last argument shuts out the lower bound, as the message says: 0 is refused while 20
    // passes.
    if (code == "阶高" || code == "阶高1")
        return RealIn(Value, 0, 20, true) || refuse("阶高输入有误，请输入(0,20]间的数字!");
    // An empty result means that there is no shared rule for this code, and the general check
    // below decides.
    if (const std::optional<bool> ranged = CheckSharedValue(code, "", "", Value, Messages))
        return *ranged;
    TCaParamValidCheck& check = GetParamValidCheck();
    if (code == "全部纵筋")
        std::erase(Value, '*');
    std::string message;
    if (check.CheckParamValue(&Param, c, Value, message))
        return true;
    // The general check may refuse without giving a reason; then no blank message is added.
    if (!message.empty())
        Messages.push_back(message);
    return false;
}

void TCompPropertiesFrame::BeforeStore(int Row, const std::string& FieldName, TVariant& Value, int& HRValue)
{
    // CheckValue is handed over as a callback, so this grid supplies the rules while CheckedStore
    // deals with the variant and the result code.
    CheckedStore(RowParam(Row), GetProject() != nullptr, FieldName, Value, HRValue,
                 [this](TCaCompParam& Param, std::string& Text, std::vector<std::string>& Messages) {
                     return CheckValue(Param, Text, Messages);
                 });
}

// Storing one value can change others, so the grid is refreshed again after the follow-up, and
// also when the follow-up throws, since some parameters may have been written by then. The
// exception is passed on.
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

// Runs what a stored value brings with it: marking and logging first, then the effect of the
// particular code on other parameters, and last the offer of a new name. A rename made for a new
// material returns early and skips that offer.
void TCompPropertiesFrame::AfterParamStored(TCaCompParam& Param, const std::string& Value)
{
    TCaComponent* c = CurrentCopy();
    const std::string code = Param.GetCode();
    const std::string special = c ? c->GetSpecialCode() : "";
    const bool trench = special == "挖沟槽土方";
    const bool pit = IsOneOf(special, {"大开挖土方(长方形台体)", "挖基础土方(长方形台体)"}) ||
                     (c && c->GetName() == "大开挖土方(长方形台体)");
    // Steel, digitized shape and side notation values mark the component as changed, as does any
    // value of a "后浇带" whose source is a top component.
    if (dynamic_cast<TCaCompSteelParam*>(&Param) || dynamic_cast<TCaCompDigShapeParam*>(&Param) ||
        IsOneOf(code, {"左标注", "右标注"}) || (c && c->GetCompSubClass() == "后浇带" && SourceComponent() &&
                                               SourceComponent()->IsTopComponent()))
        MarkChanged(true);
    LogPosition(code, Value);
    TCaListParameterizeShape* shape = Shape();
    const auto shapeParam = [shape](std::string_view Of) {
        return shape && shape->GetShapeParamList() ? shape->GetShapeParamList()->FindParamByCode(Of) : nullptr;
    };
    if (code == "是否靠墙" && Value == "是") {
        // A trench along a wall has no working face on that side.
        if (TCaParameterizeShapeParam* face = dynamic_cast<TCaTrenchAParameterizerShape*>(shape) ? shapeParam("b3") : nullptr)
            face->SetParamExpr("0");
    } else if (code == "放坡方式") {
        // Slope and shoring are kept in step for trenches: a one-sided slope sets "单面", a
        // two-sided one "不支设". The shoring branch below works the other way, where "不支设" always
        // picks the slope from the upper surface. For pits only the slope acts on the shoring.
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
        FParamChanges->SetValue(code, Value);
    } else if (IsOneOf(code, {"工作面宽", "垫层外扩值"}) || (code == "墙体厚度" && IsTop())) {
        FParamChanges->SetValue(code, Value);
    } else if (IsOneOf(code, {"砼强度等级", "砖强度等级", "砂浆强度等级"})) {
        // The number was picked together with a set of values, so it is emptied once a strength
        // grade is changed by hand, just as MapAfterStore does for a typed section value.
        SetFirstParamExpr("图集编号", "");
    } else if (code == "图集名称") {
        // Keeps the remembered atlas current, as both PickList and the number search rely on it.
        FAtlasName = Value;
    } else if (code == "板厚") {
        if (TCaParameterizeShapeParam* thickness = shapeParam("板厚"))
            thickness->SetParamExpr(Value);
    } else if (code == "构件名称") {
        // A name typed by the user counts as applied, which keeps the rename offers from replacing
        // it with a generated one.
        FNameEdited = FNameApplied = true;
        MarkChanged(true);
        if (OnNameChanged)
            OnNameChanged(c);
    } else if (code == "计算脚手架" && c) {
        // Reaches direct children only, and of these only the ones that have the parameter; their
        // own children are not visited.
        for (int i = 0; i < c->GetChildCount(); ++i)
            if (auto* child = dynamic_cast<TCaComponent*>(c->GetChild(i)))
                if (TCaCompParamList* list = child->GetParamList())
                    if (TCaCompParam* same = list->FindParamByCode(code))
                        same->SetParamExpr(Value);
    } else if (code == "箍筋") {
        HoopStored(Value);
    } else if (code == "肢数") {
        LimbsStored(Value);
    } else if (code == "截面编辑" && Value == "是") {
        MergeSectionBars(shape ? shape->GetSteelParamList() : nullptr);
    } else if (code == "全部纵筋") {
        FBarsReset = false;
    } else if (code == "材质") {
        if (OfferMaterialRename())
            return;
    } else if (code == "墙位置") {
        FMaterialPending = false;
    }
    // A new name is offered only for a summary characteristic that is not global, and only while
    // no name has been applied and the prompt has not been stopped.
    if (Param.GetIsSumCharacter() && Param.GetSynType() != stGlobal && !FSummaryPromptStopped &&
        code != "砖基础截面类型" && !FNameApplied) {
        // Has to be set before the call, because OfferSummaryRename returns at once when nothing
        // is pending.
        if (IsTop() && Category() == "墙")
            FMaterialPending = true;
        OfferSummaryRename();
    }
}

void TCompPropertiesFrame::LogPosition(std::string_view Code, std::string_view Value)
{
    TCaComponent* c = CurrentCopy();
    if (!c)
        return;
    // A top component is logged under its own path, a lower one under the path of the top
    // component it belongs to. The polygon ID is that of the edited copy in both cases.
    TCaBaseItem* placed = IsTop() ? c : FTopComponent;
    FPositionChanges->SetValue(Code, Value, placed ? placed->GetIDPath() : std::string(), c->GetPolygonID(), IsTop());
}

// The namespace is needed: inside the class the plain name would find this member and not the free
// function.
bool TCompPropertiesFrame::HasLimbCoupling() const { return kvld::HasLimbCoupling(Category(), SubClass()); }

// The component's own list is searched first, so its parameter wins if the steel list has the same
// code.
TCaCompParam* TCompPropertiesFrame::OwnOrSteelParam(std::string_view Code) const
{
    TCaCompParamList* params = FCurrentCopy ? FCurrentCopy->GetParamList() : nullptr;
    if (TCaCompParam* own = params ? params->FindParamByCode(Code) : nullptr)
        return own;
    TCaCompSteelParamList* steel = FCurrentCopy ? FCurrentCopy->GetSteelParamList() : nullptr;
    return steel ? steel->FindParamByCode(Code) : nullptr;
}

// The counterpart of LimbsStored: the limbs in the parentheses of the hoop text go into the limb
// parameter. For "A8@100(4)" that is "4", and ChangeSteelLimbs receives "401".
void TCompPropertiesFrame::HoopStored(std::string_view Value)
{
    if (!HasLimbCoupling())
        return;
    const std::string limbs = TPropEditorFrame::GetParenText(Value);
    if (TCaCompParam* count = OwnOrSteelParam("肢数"))
        count->SetParamExpr(limbs);
    FCurrentCopy->ChangeSteelLimbs(limbs + "01");
}

// Puts the limbs back into the hoop text: with "A8@100(4)" and a new value of 2 the hoop becomes
// "A8@100(2)". It does nothing for kinds whose hoops and limbs are not coupled.
void TCompPropertiesFrame::LimbsStored(std::string_view Value)
{
    if (!HasLimbCoupling())
        return;
    if (TCaCompParam* hoop = OwnOrSteelParam("箍筋"))
        hoop->SetParamExpr(TPropEditorFrame::ReplaceParenText(hoop->GetParamExpr(), Value));
    if (NamesRingBeamFigure(SubClass(), Value)) {
        SendChangeNotify(FCurrentCopy, 0, 48);
        RecalcComponent();
    }
}

void TCompPropertiesFrame::MergeSectionBars(TCaCompSteelParamList* Steel)
{
    if (!Steel)
        return;
    // The merged runs replace the long bars: the side bars are in them.
    const std::string merged = kvld::MergeSectionBars(SteelExpr(Steel, "角筋"), SteelExpr(Steel, "B边一侧中部筋"),
                                                      SteelExpr(Steel, "H边一侧中部筋"));
    // An empty merge must not wipe out long bars that are already entered.
    if (!merged.empty())
        Steel->SetParamExprByCode("全部纵筋", merged);
    // Emptied only after the merge has read them; left filled, the same bars would stand in two
    // places.
    for (const char* side : {"角筋", "B边一侧中部筋", "H边一侧中部筋"})
        Steel->SetParamExprByCode(side, "");
}

// True only if the component was really renamed; on false the caller goes on to the summary check.
bool TCompPropertiesFrame::OfferMaterialRename()
{
    TCaComponent* c = CurrentCopy();
    if (!c || FNameApplied || !IsTop() || Category() != "墙")
        return false;
    FMaterialPending = true;
    if (c->GetIsMultiPolygonMaster())
        return false;
    // Set before asking, so that the summary check that follows does not put a second question,
    // even after a refusal.
    FSummaryPromptStopped = true;
    if (!OnConfirm || !OnConfirm("材质已经改变，是否生成新构件名称？"))
        return false;
    TCaCompParamList* params = c->GetParamList();
    const std::string material = params ? params->GetParamExprByCode("材质") : std::string();
    const std::string position = params ? params->GetParamExprByCode("墙位置") : std::string();
    const std::string joined = material + position;
    // The new name joins material and wall position, so "砖" and "外墙" would give "砖外墙". If either
    // is empty the present name is used, and Rename makes it unique.
    Rename(!material.empty() && !position.empty() ? std::string(TrimText(joined)) : c->GetName());
    return true;
}

void TCompPropertiesFrame::OfferSummaryRename()
{
    TCaComponent* c = CurrentCopy();
    if (!c || !IsTop() || Category() != "墙" || FNameApplied || !FMaterialPending)
        return;
    // "暗柱" and "端柱" are renamed without a question. The others need a yes, so without a confirm
    // handler they keep their name.
    if (IsOneOf(SubClass(), {"暗柱", "端柱"}) || (OnConfirm && OnConfirm("汇总特征参数已经改变，是否生成新构件名称？")))
        Rename(c->GetName());
}

// Callers must have checked that there is a copy. The name is made unique within the component's
// spec, or taken as given when there is no project.
void TCompPropertiesFrame::Rename(std::string_view Name)
{
    TCaComponent* c = CurrentCopy();
    TCaComponentSetList* sets = FProject ? FProject->GetComponentSetList() : nullptr;
    // Built as a separate string before SetName, since Name may be a view of the component's
    // present name.
    const std::string unique = sets ? sets->MakeUniqueNameInSpec(Name, c->GetCompSpec()) : std::string(Name);
    c->SetName(unique);
    SetFirstParamExpr("构件名称", unique);
    if (OnNameChanged)
        OnNameChanged(c);
    // Closes the matter: once a name is applied, both rename offers return early.
    FNameApplied = true;
    FMaterialPending = false;
}

} // namespace kvld
