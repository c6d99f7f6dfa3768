/*
 * Holds one parameter of a component: its expression text, the calculation of that text, the value
 * built from the result, and its saved and undo forms. A new text enters through SetParamExpr,
 * which ends in a change notice; HandleChangeMessage marks the parameter uncalculated and passes
 * the notice to the owner list and from there to parameters that refer to it. Calculate runs the
 * script and the expression and leaves the value stale, and the next GetParamValue rebuilds it
 * with adjustment and deduction. Component, project and list are found through the owner and may
 * be absent.
 */
#include "BusiModel/Params/unCaCompParam.h"

#include "BusiModel/Components/unCaComponentStoreIntf.h"

#include "BusiModel/Params/kvldParamsState.h"
#include "BusiModel/Foundation/kvldAttributeTable.h"

#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaComponentIntf.h"
#include "BusiModel/Components/unCaComponentStoreIntf.h"
#include "BusiModel/Components/unCaInheritedParamSourceIntf.h"
#include "BusiModel/Expression/kvldCalcText.h"
#include "BusiModel/Expression/unCaCalcObj.h"
#include "BusiModel/Foundation/kvldScriptHost.h"
#include "BusiModel/Foundation/unCaBaseItemFactory.h"
#include "BusiModel/Foundation/unCaProjectIntf.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Foundation/unCaUnits.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/kvldParamExprForms.h"
#include "BusiModel/Params/unCaFloatValidator.h"
#include "BusiModel/Params/unCaParamSynchronize.h"
#include "Library/Text/kvldTextRoutines.h"
#include "Platform/Core/kvldFastCast.h"
#include "Platform/Core/kvldNotifier.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "Library/BaseItem/unBaseItemIntf.h"
#include "Library/Text/kvldTextFunc.h"
#include "Library/Xml/kvldXmlNode.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Core/kvldProps.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>

namespace {

// The values of FErrorPlace, which is saved as attribute EP; they tell whether a failed run
// stopped in the script or in the expression.
constexpr std::string_view kPlaceScript = "CalcScript";
constexpr std::string_view kPlaceExpr = "ParamExpr";

// Membership in one of the two quantity groups opens the way to deductions, totals and the
// invalidation of the component's quantities, so a change of this test moves all three.
bool IsQtyGroup(std::string_view Group) { return Group == kvld::kGroupBillQty || Group == kvld::kGroupQuotaQty; }

// A plain substring search on the upper-cased text, not a parse, so "_if(" counts like "_IF(". It
// decides whether a parameter that is no number is calculated and shows its result, or just shows
// its text.
bool HasConditional(std::string_view Expr) { return kvld::UpperCase(Expr).find("_IF") != std::string::npos; }

// A value that reads as a real (a text counts when it converts).
bool TryValueToFloat(const kvld::TVariant& Value, double& Number)
{
    if (Value.IsText())
        return kvld::TryStrToFloat(Value.StringRef(), Number);
    if (Value.IsNumeric()) {
        Number = Value.AsDouble();
        return true;
    }
    // Number is not set on this path. Callers put 0 in its place or treat the answer as a failure,
    // so none of them may use Number without looking at the result.
    return false;
}

ICaScript* OwnerScript(TObject* Owner) { return kvld::FastCast<ICaScript>(Owner); }

// A row with a getter alone is read-only through this table. That holds for derived texts and
// values such as ParamMathExpr, ParamResult and TotalValue, which are worked out when they are
// asked for.
const kvld::TPropInfo kCompParamProps[] = {
    kvld::Prop<&TCaCompParam::GetGroup, &TCaCompParam::SetGroup>("Group"),
    kvld::Prop<&TCaCompParam::GetParamType, &TCaCompParam::SetParamType>("ParamType"),
    kvld::Prop<&TCaCompParam::GetChsParamType, &TCaCompParam::SetChsParamType>("ChsParamType"),
    kvld::Prop<&TCaCompParam::GetParamExpr, &TCaCompParam::SetParamExpr>("ParamExpr"),
    kvld::Prop<&TCaCompParam::GetParamSimExpr>("ParamSimExpr"),
    kvld::Prop<&TCaCompParam::GetParamChsExpr, &TCaCompParam::SetParamChsExpr>("ParamChsExpr"),
    kvld::Prop<&TCaCompParam::GetParamMathExpr>("ParamMathExpr"),
    kvld::Prop<&TCaCompParam::GetParamResult>("ParamResult"),
    kvld::Prop<&TCaCompParam::GetParamValue>("ParamValue"),
    kvld::Prop<&TCaCompParam::GetDefExpr, &TCaCompParam::SetDefExpr>("DefExpr"),
    kvld::Prop<&TCaCompParam::GetDefSimExpr>("DefSimExpr"),
    kvld::Prop<&TCaCompParam::GetParamError>("ParamError"),
    kvld::Prop<&TCaCompParam::GetIsSumItem, &TCaCompParam::SetIsSumItem>("IsSumItem"),
    kvld::Prop<&TCaCompParam::GetDispExprType, &TCaCompParam::SetDispExprType>("DispExprType"),
    kvld::Prop<&TCaCompParam::GetCalcScript, &TCaCompParam::SetCalcScript>("CalcScript"),
    kvld::Prop<&TCaCompParam::GetAdjTag, &TCaCompParam::SetAdjTag>("AdjTag"),
    kvld::Prop<&TCaCompParam::GetISLock, &TCaCompParam::SetISLock>("ISLock"),
    kvld::Prop<&TCaCompParam::GetDigits, &TCaCompParam::SetDigits>("Digits"),
    kvld::Prop<&TCaCompParam::GetUnits, &TCaCompParam::SetUnits>("Units"),
    kvld::Prop<&TCaCompParam::GetIsSimpleItem, &TCaCompParam::SetIsSimpleItem>("IsSimpleItem"),
    kvld::Prop<&TCaCompParam::GetState, &TCaCompParam::SetState>("State"),
    kvld::Prop<&TCaCompParam::GetCalcIndex, &TCaCompParam::SetCalcIndex>("CalcIndex"),
    kvld::Prop<&TCaCompParam::GetIsCompParamChanged, &TCaCompParam::SetIsCompParamChanged>("IsCompParamChanged"),
    kvld::Prop<&TCaCompParam::GetIsChecked, &TCaCompParam::SetIsChecked>("IsChecked"),
    kvld::Prop<&TCaCompParam::GetDisposeTypeParamExpr, &TCaCompParam::SetDisposeTypeParamExpr>(
        "DisposeTypeParamExpr"),
    kvld::Prop<&TCaCompParam::GetInCalc>("InCalc"),
    kvld::Prop<&TCaCompParam::GetScriptResult, &TCaCompParam::SetScriptResult>("ScriptResult"),
    kvld::Prop<&TCaCompParam::GetNotes, &TCaCompParam::SetNotes>("Notes"),
    kvld::Prop<&TCaCompParam::GetDigitizerCode, &TCaCompParam::SetDigitizerCode>("DigitizerCode"),
    kvld::Prop<&TCaCompParam::GetParamEditType, &TCaCompParam::SetParamEditType>("ParamEditType"),
    kvld::Prop<&TCaCompParam::GetChsParamEditType, &TCaCompParam::SetChsParamEditType>("ChsParamEditType"),
    kvld::Prop<&TCaCompParam::GetParamInputType, &TCaCompParam::SetParamInputType>("ParamInputType"),
    kvld::Prop<&TCaCompParam::GetChsParamInputType, &TCaCompParam::SetChsParamInputType>("ChsParamInputType"),
    kvld::Prop<&TCaCompParam::GetParamBelong, &TCaCompParam::SetParamBelong>("ParamBelong"),
    kvld::Prop<&TCaCompParam::GetChsParamBelong, &TCaCompParam::SetChsParamBelong>("ChsParamBelong"),
    kvld::Prop<&TCaCompParam::GetIsSumCharacter, &TCaCompParam::SetIsSumCharacter>("IsSumCharacter"),
    kvld::Prop<&TCaCompParam::GetDropDownItem, &TCaCompParam::SetDropDownItem>("DropDownItem"),
    kvld::Prop<&TCaCompParam::GetIsTransitValue, &TCaCompParam::SetIsTransitValue>("IsTransitValue"),
    kvld::Prop<&TCaCompParam::GetParamReceiveType, &TCaCompParam::SetParamReceiveType>("ParamReceiveType"),
    kvld::Prop<&TCaCompParam::GetIsAddUpItem, &TCaCompParam::SetIsAddUpItem>("IsAddUpItem"),
    kvld::Prop<&TCaCompParam::GetSynType, &TCaCompParam::SetSynType>("SynType"),
    kvld::Prop<&TCaCompParam::GetIsDisplay, &TCaCompParam::SetIsDisplay>("IsDisplay"),
    kvld::Prop<&TCaCompParam::GetPRI, &TCaCompParam::SetPRI>("PRI"),
    kvld::Prop<&TCaCompParam::GetCollectInfo, &TCaCompParam::SetCollectInfo>("CollectInfo"),
    kvld::Prop<&TCaCompParam::GetIsCombinParam, &TCaCompParam::SetIsCombinParam>("IsCombinParam"),
    kvld::Prop<&TCaCompParam::GetSource, &TCaCompParam::SetSource>("Source"),
    kvld::Prop<&TCaCompParam::GetOriginalValue>("OriginalValue"),
    kvld::Prop<&TCaCompParam::GetAdjustValue>("AdjustValue"),
    kvld::Prop<&TCaCompParam::GetDeductionValue>("DeductionValue"),
    kvld::Prop<&TCaCompParam::GetTotalValue>("TotalValue"),
    kvld::Prop<&TCaCompParam::GetTotalExpr>("TotalExpr"),
    kvld::Prop<&TCaCompParam::GetParamQuotaValue>("ParamQuotaValue"),
    kvld::Prop<&TCaCompParam::CanChangeCode>("CanChangeCode"),
    kvld::Prop<&TCaCompParam::IsCalculativeParam>("IsCalculativeParam"),
};

} // namespace

KVLD_DEFINE_CLASS(TCaCompParam, TCaBaseItemNotify, kvld::NewUnrecorded<TCaCompParam>, kCompParamProps)
KVLD_DEFINE_CLASS(TCaCompParamMemenTo, TCaMemenTo, kvld::NewOnHeap<TCaCompParamMemenTo>, {})

std::unique_ptr<TCaCompParamMemenTo> TCaCompParam::NewMemento() const
{
    return std::make_unique<TCaCompParamMemenTo>();
}

namespace kvld {

void RegisterCompParamClasses()
{
    TCaBaseItemFactory::GetInstance().RegisterClass(TCaCompParam::StaticClassInfo());
    // Project components, which lie below the parameters, make their lists by this name.
    TCaBaseItemFactory::GetInstance().RegisterClass(TCaCompParamList::StaticClassInfo());
}

void UnregisterCompParamClasses()
{
    // Has to name the same classes as RegisterCompParamClasses, so a class added there needs its
    // line here too.
    TCaBaseItemFactory::GetInstance().UnregisterClass(TCaCompParam::StaticClassInfo());
    TCaBaseItemFactory::GetInstance().UnregisterClass(TCaCompParamList::StaticClassInfo());
}

} // namespace kvld

TCaCompParam::TCaCompParam()
{
    // The expression and the translator both refer back to this parameter, through which they
    // reach its list and component. Translation starts expanded until a display type is set or
    // read.
    FParamExpr.SetOwner(this);
    FTransMaker.SetOwnerObject(this);
    FTransMaker.SetExpand(true);
}

TCaCompParam::~TCaCompParam() = default;

// ---- Owner ----------------------------------------------------------------------

kvld::ICompParamOwnerList* TCaCompParam::GetOwnerList() const
{
    return kvld::FastCast<kvld::ICompParamOwnerList>(FOwner);
}

TCaBaseComponent* TCaCompParam::GetOwnerComponent() const
{
    // The component is reached through the list, never directly: a parameter outside a list has
    // none, and each caller needs an answer for that case.
    auto* list = GetOwnerList();
    return list ? list->GetOwnerComponent() : nullptr;
}

void TCaCompParam::NotifyOwnerIfRelevant(bool Force)
{
    // Force skips the test of relevance. SetGroup needs that, because a parameter that has just
    // left a quantity group may no longer look relevant although the component's quantities did
    // depend on it.
    TCaBaseComponent* component = GetOwnerComponent();
    if (component && (Force || IsQtyRelevant() || IsWallParam()))
        component->InvalidateQty(this, nullptr);
}

bool TCaCompParam::IsQtyRelevant() const
{
    static constexpr std::string_view kCodes[] = {"墙厚汇总特征", "板厚汇总特征", "实体汇总特征",
                                                  "墙体厚度",     "板厚",         "基础体积"};
    // The getters are asked here, not the fields, because they overrule the stored values for some
    // codes. 构件名称, for example, counts as pitInput whatever is stored and is therefore relevant to
    // the quantities.
    return IsQtyGroup(FData.FGroup.view()) || GetIsSumCharacter() || GetParamInputType() == pitInput ||
           std::ranges::find(kCodes, FCode.view()) != std::end(kCodes);
}

bool TCaCompParam::IsWallParam() const
{
    static constexpr std::string_view kNames[] = {"墙净高", "墙体厚度",   "材质",         "构件名称",
                                                  "墙净长", "砖强度等级", "砂浆强度等级"};
    // Applies to components of category 墙 alone, and compares the parameter's name, where
    // IsQtyRelevant compares its code.
    auto* component = OwnerComponentIntf();
    return component && component->GetCategory() == "墙" && std::ranges::find(kNames, FName.view()) != std::end(kNames);
}

// ---- Change propagation -------------------------------------------------------------

namespace {

bool SameAny(std::string_view Code, std::initializer_list<std::string_view> Codes)
{
    return std::ranges::any_of(Codes, [Code](std::string_view C) { return kvld::SameText(Code, C); });
}
} // namespace

bool TCaCompParam::GetParamSyncInProgress() { return kvld::ParamsState().FParamSyncInProgress; }
void TCaCompParam::SetParamSyncInProgress(bool Value) { kvld::ParamsState().FParamSyncInProgress = Value; }

std::uint8_t TCaCompParam::GetChangeKind() const
{
    // The number decides how far HandleChangeMessage carries the change: 0 and 4 to 6 do not go on
    // to dependents, and any kind but 0 and 3 needs a calculated list to notify it. Thus 墙体厚度 on a
    // plain parameter gives 6, which tells a calculated list but leaves dependents alone, while an
    // ordinary code gives 52 and reaches both.
    const std::string_view code = FCode.view();
    const kvld::TClassInfo& info = ClassInfo();
    if (info.InheritsFrom("TCaCompSteelParam") || info.InheritsFrom("TCaCompHoopSteelParam"))
        return SameAny(code, {"左弯折", "右弯折", "左标注", "右标注", "标注长度位置", "单边标注位置",
                              "非单边标注含支座"})
                   ? 6
                   : 2;
    if (info.InheritsFrom("TCaCompDigShapeParam")) {
        if (SameAny(code, {"墙体厚度", "宽度", "散水宽度"}))
            return 6;
        return kvld::SameText(code, "板厚度") ? 51 : 50;
    }
    if (info.InheritsFrom("TCaDigitizerParam"))
        return 45;
    // Any other derived class ends here with one kind for all its codes, so the code rules below
    // serve objects of exactly TCaCompParam.
    if (&info != &TCaCompParam::StaticClassInfo())
        return 53;
    // 标高 matches as a part of the code, so 基础顶标高 gives 51 as well; the codes in the list have to
    // match as a whole.
    if (code.find("标高") != std::string_view::npos || SameAny(code, {"板厚度", "垫层厚度", "洞口高度"}))
        return 51;
    if (SameAny(code, {"墙体厚度", "洞口宽度", "洞口面积", "条基位置", "墙位置"}))
        return 6;
    if (SameAny(code, {"保护层厚度", "砼强度等级", "起点为顶层暗梁", "终点为顶层暗梁"}))
        return 2;
    if (kvld::SameText(code, "类别"))
        return 0;
    return 52;
}

bool TCaCompParam::GetIsCompParamChanged()
{
    // The stored flag counts under three synchronisation types only; under any other type the
    // answer is false even when the flag is set.
    const bool changed = (FData.FSynType == stSetted || FData.FSynType == stLocal || FData.FSynType == stGlobal) && FData.FIsCompParamChanged;
    // Reading has an effect: each true answer also marks the owner component as changed. Code that
    // must not touch the component reads FData.FIsCompParamChanged instead, as InheritedValue
    // does.
    ApplyChangedFlag(changed);
    return changed;
}

void TCaCompParam::SetExprText(std::string_view Text)
{
    // A shorter way than SetParamExpr: no length check, no synchronisation with a definition, no
    // mark as changed by the user and no change notice. The list still hears of the new text
    // through TCompParamExpr::SetExpr.
    FParamExpr.SetExpr(Text);
    NotifyOwnerIfRelevant(false);
}

// References ignore ASCII case, as evaluation and the dependency order do.
bool TCaCompParam::DependsOn(const TCaBaseItem* Item)
{
    // The brackets belong to the search, so the code H1 is found in "[h1]*2" but not in "[H10]*2".
    // A null item is no dependency.
    return Item && kvld::LowerCase(FParamExpr.GetExpr()).find("[" + kvld::LowerCase(Item->GetCode()) + "]") !=
                       std::string::npos;
}

void TCaCompParam::RecalcIfDependsOn(TCaCompParam* Item)
{
    if (Item == this || !DependsOn(Item))
        return;
    // Calculate returns at once for a calculated parameter, so the flag has to be cleared first.
    FCalculated = false;
    NoteRunState();
    Calculate();
    // The list is told after the calculation, so that whatever it recalculates next reads the new
    // result. The code passed on is this parameter's own, which carries the change along a chain
    // of references.
    if (auto* list = kvld::FastCast<TCaCompParamList>(FOwner))
        list->PropagateChange(FCode.view());
}

void TCaCompParam::ForwardIfDependsOn(TMessage& Message)
{
    auto* changed = Message.CalcInfo ? kvld::FastCast<TCaCompParam>(Message.CalcInfo->Sender) : nullptr;
    // The test of FCalculated also ends circles. When two parameters refer to each other, the
    // first is uncalculated by the time the second passes the change back, so it is not notified
    // again.
    if (changed && changed != this && FCalculated && DependsOn(changed))
        Notify(Message);
}

bool TCaCompParam::DispatchMessage(TMessage& Message)
{
    // A change notice counts as handled here and does not reach the base class; every other
    // message goes there.
    if (Message.Msg != CM_CHANGE)
        return TCaBaseItemNotify::DispatchMessage(Message);
    HandleChangeMessage(Message);
    return true;
}

void TCaCompParam::HandleChangeMessage(TMessage& Message)
{
    // The flags fall before any return below, so a notice without calculation info, or one sent
    // downward, still makes the value stale.
    FCalculated = false;
    FValueStale = true;
    NoteRunState();
    const TCalcInfo* info = Message.CalcInfo;
    if (!info || info->Direction == cdDownward)
        return;
    if (info->Direction == cdUpward)
        NotifyOwnerIfRelevant(false);
    // The message sent on names this parameter, because dependents look for a reference to the
    // sender in their own texts. It points to a local variable and holds good for the calls made
    // here, no longer.
    TCalcInfo next{kvld::FastCast<TCaCompParam>(info->Source), this, cdUpward, {}};
    TMessage message{CM_CHANGE, Message.WParam, &next, 0};
    auto* list = kvld::FastCast<TCaCompParamList>(FOwner);
    // A notice that came from the list itself is not sent back to it.
    if (!list || list == info->Sender)
        return;
    const auto kind = Message.WParam;
    // Traced for three kinds: 52 is sent to a calculated list and to dependents, 6 to a calculated
    // list only, and 0 to the list even when it is uncalculated but not to dependents.
    if (list->GetIsCalculated() || kind == 0 || kind == 3)
        list->Notify(message);
    // Kinds 4 to 6 change the component's geometry, not the values that refer to the parameter.
    if (kind != 0 && (kind < 4 || kind > 6))
        list->ForwardChangeToDependents(message);
}

void TCaCompParam::SendChange(int Kind) { SendChangeNotify(this, cdUpward, Kind); }

void TCaCompParam::SetOwner(TObject* Owner)
{
    RecordOwner(Owner);
    // The root was found through the former owner and has to be looked up again from the new one.
    FRoot = nullptr;
}

// ---- Simple setters with effects --------------------------------------------------

void TCaCompParam::SetGroup(std::string_view Value)
{
    if (kvld::SameText(Value, FData.FGroup.view()))
        return;
    // Both the old and the new group are looked at before the assignment, since leaving a quantity
    // group changes the component's quantities as much as entering one.
    const bool qty = IsQtyGroup(FData.FGroup.view()) || IsQtyGroup(Value);
    FData.FGroup = Value;
    if (qty)
        NotifyOwnerIfRelevant(true);
}

void TCaCompParam::SetParamType(TCaParamType Value)
{
    if (Value == FData.FParamType)
        return;
    FData.FParamType = Value;
    SendChange(ckParamTypeChanged);
}

std::string TCaCompParam::GetChsParamType() const { return kvld::OrdinalName(kvld::kParamTypeNames, FData.FParamType); }

void TCaCompParam::SetChsParamType(std::string_view Value)
{
    const std::int32_t ordinal = kvld::NameOrdinal(kvld::kParamTypeNames, Value);
    // A name that is not in the table leaves the type as it is. A known one goes through
    // SetParamType and so sends the change notice; the three similar setters below write their
    // field without one.
    if (ordinal >= 0)
        SetParamType(static_cast<TCaParamType>(ordinal));
}

std::string TCaCompParam::GetChsParamEditType() const
{
    return kvld::OrdinalName(kvld::kParamEditTypeNames, FData.FParamEditType);
}

void TCaCompParam::SetChsParamEditType(std::string_view Value)
{
    const std::int32_t ordinal = kvld::NameOrdinal(kvld::kParamEditTypeNames, Value);
    if (ordinal >= 0)
        FData.FParamEditType = static_cast<TCaParamEditType>(ordinal);
}

std::string TCaCompParam::GetChsParamInputType() const
{
    return kvld::OrdinalName(kvld::kParamInputTypeNames, FData.FParamInputType);
}

void TCaCompParam::SetChsParamInputType(std::string_view Value)
{
    const std::int32_t ordinal = kvld::NameOrdinal(kvld::kParamInputTypeNames, Value);
    if (ordinal >= 0)
        FData.FParamInputType = static_cast<TCaParamInputType>(ordinal);
}

std::string TCaCompParam::GetChsParamBelong() const { return kvld::OrdinalName(kvld::kParamBelongNames, FData.FParamBelong); }

void TCaCompParam::SetChsParamBelong(std::string_view Value)
{
    const std::int32_t ordinal = kvld::NameOrdinal(kvld::kParamBelongNames, Value);
    if (ordinal >= 0)
        FData.FParamBelong = static_cast<TCaSoftwareType>(ordinal);
}

void TCaCompParam::SetDispExprType(TCaDispExprType Value)
{
    FData.FDispExprType = Value;
    // Keeps the translator in step with the display type: deDisp alone expands the expression.
    FTransMaker.SetExpand(Value == deDisp);
}

void TCaCompParam::SetCalcScript(std::string_view Value)
{
    if (!FCalcScript.SameLinesText(Value))
        FCalcScript.SetText(Value);
}

void TCaCompParam::SetAdjTag(std::string_view Value)
{
    if (Value == FData.FAdjTag.view())
        return;
    FData.FAdjTag = Value;
    // Only a drawing-sheet component takes the notice; the parameter itself stays as it is.
    TCaBaseComponent* component = GetOwnerComponent();
    if (component && component->ClassInfo().InheritsFrom("TCaBluePrintComponent"))
        ForwardChangeNotify(component, this, cdUpward, nullptr, ckParamAdjTagChanged);
}

void TCaCompParam::SetUnits(std::string_view Value)
{
    if (Value == FData.FUnits.view())
        return;
    FData.FUnits = Value;
    NotifyOwnerIfRelevant(false);
}

void TCaCompParam::ApplyChangedFlag(bool Flag)
{
    // The component's flags are only raised here. A false answer leaves them as they are, and 截面尺寸
    // does not count as a change of the component.
    if (!Flag || FCode.view() == "截面尺寸")
        return;
    auto* component = kvld::FastCast<TCaComponent>(GetOwnerComponent());
    if (!component)
        return;
    component->SetIsChanged(true);
    // The drawing-sheet component's matching flags follow once components know their sheet component.
    if (FCode.view() == "是否生成构造柱")
        component->SetRegenConstructPillars(true);
    else if (FCode.view() == "是否生成过梁")
        component->SetRegenLintels(true);
}

// ---- Expression forms ----------------------------------------------------------------

namespace {

// Whether Component is at the top of its owner chain (no component owns it).
bool IsTopComponent(TCaBaseComponent* Component)
{
    // An owner that is no component, such as a project, still leaves the component at the top. A
    // null component is not at the top.
    return Component && !kvld::FastCast<TCaBaseComponent>(Component->GetOwner());
}

std::string CategoryOf(TCaBaseComponent* Component)
{
    auto* intf = kvld::FastCast<ICaComponent>(Component);
    return intf ? intf->GetCategory() : std::string();
}

template <std::size_t N> bool IsOneOf(std::string_view Code, const std::string_view (&Codes)[N])
{
    return std::ranges::find(Codes, Code) != std::end(Codes);
}

// The parameters ordered before Param by its list's dependency order.
std::vector<TCaCompParam*> ParamsBefore(TCaCompParamList& List, TCaCompParam* Param)
{
    // Parameters from Param onward are left out, so the translation between codes and names gets
    // those that can be calculated before it. A parameter missing from the order gets the whole
    // list.
    std::vector<TCaCompParam*> before;
    for (TCaCompParam* item : List.DependencyOrder()) {
        if (item == Param)
            break;
        before.push_back(item);
    }
    return before;
}

} // namespace

std::string TCaCompParam::GetParamExpr()
{
    // The answer is the text in force, which may differ from the stored one. The sources are asked
    // in a fixed order and the first that applies wins: the synchronised definition, the
    // component's name or location, the inherited text, the arc shape of the section, and last the
    // parameter's own expression.
    std::string text;
    // A synchronised parameter takes over its definition's text.
    if (TCaParamSynchronize::GetParamExpr(this, text)) {
        // Written only when it differs: reading never changes the project.
        if (FParamExpr.GetExpr() != text)
            FParamExpr.SetExpr(text);
        return text;
    }
    text = FParamExpr.GetExpr();
    TCaBaseComponent* component = GetOwnerComponent();
    if (!component)
        return text;
    const std::string_view code = FCode.view();
    auto* intf = kvld::FastCast<ICaComponent>(component);
    if (code == "构件名称")
        return component->GetName();
    if (code == "位置")
        return intf ? intf->GetLocation() : text;
    if (IsInheritedParam()) {
        // An inherited text holds until the parameter counts as changed; from then on its own text
        // is given. The stored text goes along in the call, and is also the answer when the
        // component offers no inheritance.
        if (auto* source = InheritedSource(); source && !GetIsCompParamChanged())
            return source->GetInheritedParamExpr(code, text);
        return text;
    }
    // The stored text of these two codes gives way to the shape of the component's first section
    // wherever the component can tell it.
    if (code == "圆弧形梁" || code == "圆弧形墙")
        if (auto* shapes = kvld::FastCast<ICaComponentSectionShapes>(component))
            return shapes->IsFirstSectionShapeArc() ? "是" : "否";
    return text;
}

bool TCaCompParam::AcceptNumberText(std::string_view Value, std::string& Stored)
{
    TCaFloatValidator& validator = GetFloatValidator();
    // Stored starts as the typed text and is replaced in one case below, when a long fraction is
    // rounded. On a refusal the caller drops both.
    Stored.assign(Value);
    const auto warn = [](std::string_view Lead, int Limit) {
        kvld::Notifier().ShowMessage(kvld::TMessageKind::Warning,
                                     std::string(Lead) + std::to_string(Limit) + "位！小数部分取3位有效数字。", "提示");
    };
    switch (validator.Validate(Value)) {
    case TCaFloatValidator::vrTooLong: {
        double number = 0;
        // A too long answer leaves the lengths of the text before: the decimals are counted here.
        if (DecimalCount(Value) < 6 || !kvld::TryStrToFloat(TrimText(Value), number)) {
            warn("数值长度不可超过", validator.GetMaxLength());
            return false;
        }
        Stored = kvld::FloatToStr(RoundToDigit(number, -3));
        return true;
    }
    case TCaFloatValidator::vrIntegerTooLong: warn("整数长度不可超过", validator.GetMaxIntDigits()); return false;
    // Every other answer of the validator accepts the text as typed.
    default: return true;
    }
}

void TCaCompParam::MarkChangedByUser()
{
    // Texts written by a synchronisation or while notices are suppressed are not the user's and
    // leave the mark as it was. The mark matters later: it cuts a parameter off from its inherited
    // text.
    if (!GetParamSyncInProgress() && !NotificationsSuppressed())
        FData.FIsCompParamChanged = true;
}

void TCaCompParam::SetParamExpr(std::string_view Value)
{
    // Name and location belong to the component and are handed to it first; other texts are
    // checked, offered to the synchronised definition and stored. Without a component the text is
    // still stored, but no notice is sent.
    TCaBaseComponent* component = GetOwnerComponent();
    const std::string_view code = FCode.view();
    if (component && code == "构件名称") {
        component->SetName(Value);
        FParamExpr.SetExpr(Value);
        // For these two codes the general path is left out, with one exception: the name of a 门窗洞口
        // goes on to the rules below and the change notice.
        if (CategoryOf(component) != "门窗洞口")
            return;
    } else if (code == "位置") {
        if (auto* intf = kvld::FastCast<ICaComponent>(component))
            intf->SetLocation(Value);
        return;
    }
    // The two placeholder words keep the present text. The comparison uses the text in force, so
    // typing exactly what is already inherited does not store it or mark the parameter as changed.
    if (Value != "默认" && Value != "工程默认" && Value != GetParamExpr()) {
        std::string stored(Value);
        if (FData.FParamType == ptNumber && !AcceptNumberText(Value, stored))
            return;
        if (TCaParamSynchronize::SetParamExpr(this, stored)) {
            // The definition took the text; the parameter keeps it as typed.
            MarkChangedByUser();
            FParamExpr.SetExpr(Value);
        } else {
            FParamExpr.SetExpr(stored);
            MarkChangedByUser();
        }
    }
    // Sent for an unchanged text or a placeholder as well; of the cases that come this far, a
    // refused number alone stops before the notice.
    if (component)
        SendChange(GetChangeKind());
}

// Starts from the stored expression, while GetParamChsExpr below starts from the text in force.
std::string TCaCompParam::GetParamSimExpr() { return kvld::WithoutBrackets(FParamExpr.GetExpr()); }

std::string TCaCompParam::GetParamChsExpr()
{
    std::string text = GetParamExpr();
    auto* list = kvld::FastCast<TCaCompParamList>(FOwner);
    if (!list)
        return text;
    // Without a list there are no names to look up, and the text comes back with its codes.
    return ExprToDisplayText(kvld::NamesForCodes(std::move(text), ParamsBefore(*list, this)));
}

void TCaCompParam::SetParamChsExpr(std::string_view Value)
{
    auto* list = kvld::FastCast<TCaCompParamList>(FOwner);
    // Codes cannot be found without a list, so the text is dropped. With one, the translated text
    // passes through SetParamExpr and its number check, synchronisation and notice.
    if (!list)
        return;
    SetParamExpr(DisplayTextToExpr(kvld::CodesForNames(std::string(Value), ParamsBefore(*list, this))));
}

std::string TCaCompParam::TranslatedExpr(bool WithValues, std::string_view Units)
{
    std::string text = GetParamExpr();
    auto* list = kvld::FastCast<TCaCompParamList>(FOwner);
    if (!list)
        return text;
    // The conversion factor is no parameter of the list, so its number is put in before the
    // translator looks up references. With a factor of 0.001, "[长度]*[单位换算系数]" becomes
    // "[长度]*0.001".
    if (text.find("单位换算系数") != std::string::npos)
        text = kvld::ReplaceIgnoringCase(text, "[单位换算系数]", kvld::FloatToStr(GetUnitFactor()));
    std::string display;
    // Held until the method returns, so that FTranslating covers the whole call, also when the
    // translation throws.
    const kvld::TTranslationGuard translating(FTranslating);
    FTransMaker.TranslateExpr(list, text, display, WithValues, Units);
    return display;
}

std::string TCaCompParam::GetParamMathExpr() { return GetMathExprText(); }

std::string TCaCompParam::GetMathExprText() { return TranslatedExpr(true, GetUnits()); }

std::string TCaCompParam::GetDefSimExpr() const { return kvld::WithoutBrackets(FData.FDefExpr.str()); }

bool kvld::KeepsDeclaredDefault(TCaCompParam& Param)
{
    // Both tests are needed: a parameter the user has set back to its default text still counts as
    // changed and does not keep the default.
    return !Param.GetIsCompParamChanged() && Param.GetParamExpr() == Param.GetDefExpr();
}

void TCaCompParam::SetParamValue(const kvld::TVariant& Value)
{
    // The value becomes the expression itself, as text. Number check, synchronisation and the
    // user's mark are passed by, and a former formula is replaced.
    FParamExpr.SetExpr(Value.AsString());
    SendChange(ckParamValueSet);
}

void TCaCompParam::GetDisplayText(std::string& Text, std::string_view Units, bool ForceExpr)
{
    // Asked first, so deNotDisp shows a number even when the caller forces the expression. A value
    // that does not read as a number appears as 0.
    if (FData.FDispExprType == deNotDisp) {
        double number = 0;
        if (!TryValueToFloat(GetParamValue(), number))
            number = 0;
        Text = kvld::FloatToStr(number);
    } else if (ForceExpr || FData.FDispExprType == deDisp) {
        Text = TranslatedExpr(false, Units);
    } else {
        Text = GetParamValue().AsString();
    }
}

// ---- Editing rules ------------------------------------------------------------------

bool TCaCompParam::GetIsReadOnly()
{
    static constexpr std::string_view kDerived[] = {
        "柱断面周长", "梁高",         "梁宽",         "梁长",         "断面面积",       "基础侧面积",
        "基础底面积", "底模梁长",     "底模面积",     "垫层断面面积", "开挖深度",       "垫层底宽",
        "开挖体积",   "基础高度",     "基础体积",     "埋设物体积",   "垫层底面积",     "垫层底长",
        "基础上构件体积", "条基上构件体积", "基础梁上构件体积", "土方底面积", "基础底宽", "基础宽度",
        "相交扣减体积", "模板长度",   "模板支撑高度", "长度",         "沟全长",         "体积",
        "高",         "断面周长",     "盖板截面面积", "找平层面积",   "清单断面面积",   "定额断面面积",
        "清单墙厚",   "定额墙厚"};
    // Editable where no component owns the parameter's component. In a nested component they are
    // read-only, as is 构件名称.
    static constexpr std::string_view kTopOnly[] = {"保护层厚度", "垫层外扩值", "跨数量"};
    static constexpr std::string_view kOpenings[] = {"连窗门", "门", "窗", "飘窗"};
    const std::string_view code = FCode.view();
    TCaBaseComponent* component = GetOwnerComponent();
    // The rules from here on are asked in order and the first one that applies decides, so moving
    // a rule can change the answer for a code that fits several.
    if (code == "截面形式" || code == "截面尺寸")
        return true;
    // The slab thickness of a foundation beam comes from its section; no later rule asks.
    if (code == "板厚")
        return component && component->GetCompSubClass() == "基础梁";
    if (FData.FIsTransitValue)
        return true;
    if ((code == "构件名称" || IsOneOf(code, kTopOnly)) && component && !IsTopComponent(component))
        return true;
    if (code == "位置" || FData.FParamReceiveType == rcAutomatic)
        return true;
    // The height is fixed only while the section type is 等高; with another type, or without a
    // parameter list, the remaining rules decide.
    if (code == "阶高1" && component)
        if (TCaCompParamList* params = component->GetParamList();
            params && params->GetParamExprByCode("砖基础截面类型") == "等高")
            return true;
    if (IsOneOf(code, kDerived))
        return true;
    return code == "墙厚" && component && IsOneOf(component->GetCompSubClass(), kOpenings);
}

bool TCaCompParam::GetIfAdjTagValueCanEdit()
{
    auto* component = kvld::FastCast<TCaComponent>(GetOwnerComponent());
    // Outside a TCaComponent the adjustment can be edited, and the flag for transit values is not
    // even asked.
    if (!component)
        return true;
    auto* intf = kvld::FastCast<ICaComponent>(component);
    if (intf && intf->GetIsMultiPolygonMaster())
        return false;
    return !FData.FIsTransitValue;
}

bool TCaCompParam::CanChangeCode() const { return FCode.view() != "构件名称" && FCode.view() != "位置"; }

bool TCaCompParam::IsCalculativeParam() const
{
    return !IsQtyGroup(FData.FGroup.view()) && !kvld::SameText(FCode.view(), "基槽长");
}

TCaParamInputType TCaCompParam::GetParamInputType() const
{
    // The code overrules the stored type for two parameters. The field keeps its own value, and
    // the field is what gets saved and compared in the attribute handling below.
    if (FCode.view() == "构件名称")
        return pitInput;
    if (FCode.view() == "垫层底面积")
        return pitCommon;
    return FData.FParamInputType;
}

bool TCaCompParam::GetIsSumCharacter() const { return FCode.view() != "垫层底面积" && FData.FIsSumCharacter; }

bool TCaCompParam::GetIsDisplay()
{
    static constexpr std::string_view kConcreteRows[] = {"砼强度等级", "砼拌和料要求", "定额模板", "清单模板",
                                                         "砖胎膜厚度", "定额砖胎膜体积", "清单砖胎膜体积"};
    static constexpr std::string_view kBrickRows[] = {"砖强度等级", "砂浆强度等级"};
    static constexpr std::string_view kKinds[] = {"栏板", "散水", "地沟"};
    TCaBaseComponent* component = GetOwnerComponent();
    auto* list = kvld::FastCast<TCaCompParamList>(FOwner);
    // The material rules need one of three component kinds and a parameter 材质; without either the
    // stored flag is the answer. For a 栏板 whose 材质 is 砖, 砖强度等级 is shown and 砼强度等级 hidden, whatever
    // their flags say.
    if (!component || !list || !IsOneOf(component->GetCompSubClass(), kKinds))
        return FData.FIsDisplay;
    TCaCompParam* material = list->FindParamByCode("材质");
    if (!material)
        return FData.FIsDisplay;
    const std::string_view code = FCode.view();
    if (IsOneOf(code, kConcreteRows))
        return material->GetParamExpr() == "砼";
    if (IsOneOf(code, kBrickRows))
        return material->GetParamExpr() == "砖";
    return FData.FIsDisplay;
}

// ---- Renaming and refreshing -----------------------------------------------------------

void TCaCompParam::ReplaceCodeReference(TCaCompParam* Changed, std::string_view OldCode, int Flag,
                                        std::string_view NewCode)
{
    // Flag 0 hands the renaming to the list, flag 1 rewrites this parameter's own text, and any
    // other value does nothing. The renamed parameter leaves its own text alone.
    if (Flag == 0) {
        if (auto* list = kvld::FastCast<TCaCompParamList>(FOwner))
            list->ReplaceCodeReference(Changed, OldCode, NewCode);
        return;
    }
    if (Flag != 1 || Changed == this)
        return;
    // The brackets keep longer codes intact: renaming H1 to H2 turns "[H1]+[H10]" into
    // "[H2]+[H10]".
    const std::string old = "[" + std::string(OldCode) + "]";
    const std::string text = GetParamExpr();
    if (text.find(old) != std::string::npos)
        SetParamExpr(kvld::ReplaceIgnoringCase(text, old, "[" + std::string(NewCode) + "]"));
}

void TCaCompParam::RefreshFromTemplate()
{
    TCaBaseComponent* component = GetOwnerComponent();
    auto* source = InheritedSource();
    // The source is the owner component seen through another interface, so once there is a source
    // the component is not null and needs no test of its own.
    if (!source || !component->ClassInfo().InheritsFrom(std::string_view("TCaTemplateComponent")) ||
        GetIsCompParamChanged())
        return;
    SetParamExpr(source->GetInheritedParamExpr(FCode.view(), FParamExpr.GetExpr()));
}

TObject* TCaCompParam::GetDigitizerShape()
{
    auto* intf = kvld::FastCast<ICaComponent>(GetOwnerComponent());
    return intf ? intf->GetDigitizerShape() : nullptr;
}

// ---- Values ------------------------------------------------------------------------

ICaComponent* TCaCompParam::OwnerComponentIntf() const { return kvld::FastCast<ICaComponent>(GetOwnerComponent()); }

ICaInheritedParamSource* TCaCompParam::InheritedSource() const
{
    return kvld::FastCast<ICaInheritedParamSource>(GetOwnerComponent());
}

std::int8_t TCaCompParam::ValueDigit()
{
    return static_cast<std::int8_t>(GetPrecision("ParamValue", GetUnits()));
}

double TCaCompParam::GetAdjTagValue()
{
    double number = 0;
    // A tag that does not read as a number adds nothing to the value. In a parameter that is no
    // number it still shows, since GetParamResult appends it as text.
    if (!kvld::TryStrToFloat(TrimText(FData.FAdjTag.view()), number) || number == 0)
        return 0;
    return RoundValue(number);
}

bool TCaCompParam::IsInheritedParamCode(std::string_view Code)
{
    static constexpr std::string_view kCodes[] = {"砖强度等级", "砂浆强度等级", "保护层厚度", "施工方式",
                                                  "土壤类别",   "放坡起点",     "放坡系数",   "工作面宽",
                                                  "支设挡土板", "挡板厚度",     "模板长度",   "随墙厚"};
    // 砼强度等级 counts wherever it stands in the code, so codes with a prefix or suffix inherit too;
    // the others have to match as a whole.
    return Code.find("砼强度等级") != std::string_view::npos || std::ranges::find(kCodes, Code) != std::end(kCodes);
}

bool TCaCompParam::IsTotalledParam() { return (FData.FParamType == ptNumber && FData.FIsAddUpItem) || IsQuantityParam(); }

bool TCaCompParam::IsQuantityParam()
{
    // Group membership comes first, so the project is looked up only for the one code with an
    // exception. Without a project that code counts as a quantity like the rest.
    if (!IsQtyGroup(FData.FGroup.view()))
        return false;
    // Under the 2008 bill standard the scaffolding bill quantity is no total.
    if (FCode.view() == "清单脚手架")
        if (auto* project = AsIntf<ICaProject>(GetRoot()); project && project->GetQDYear() == "2008")
            return false;
    return true;
}

double TCaCompParam::ComposedNumber(const kvld::TVariant& Value)
{
    double number = 0;
    if (!TryValueToFloat(Value, number))
        number = 0;
    // The deduction is added, so one that reduces the value has to be negative: 10 with the tag
    // "2" and a deduction of -1.5 gives 10.5. Outside the quantity groups the deduction is 0.
    return number + GetAdjTagValue() + GetDeductionValue();
}

kvld::TVariant TCaCompParam::CalcTotalValue()
{
    double number = 0;
    auto* component = OwnerComponentIntf();
    // When the component sums a code over its subcomponents, the sum replaces this parameter's own
    // number, and neither adjustment nor deduction is added here.
    if (component && component->IsSumOverSubComponents(FCode.view()))
        number = component->GetSumParamValue(FCode.view());
    else
        number = ComposedNumber(FParamExpr.GetValue());
    number = RoundValue(number);
    // An infinite or undefined number becomes 0, so totals built on it stay finite.
    return std::isfinite(number) ? number : 0.0;
}

std::string TCaCompParam::GetTotalExpr()
{
    if (IsTotalledParam())
        if (auto* component = OwnerComponentIntf())
            return component->GetSumParamExpr(FCode.view());
    return GetParamExpr();
}

kvld::TVariant TCaCompParam::InheritedValue(bool CorrectCover)
{
    auto* source = InheritedSource();
    // The flag is read directly: the synchronisation type plays no part, and the component is not
    // marked as changed merely because a value is rebuilt.
    if (FData.FIsCompParamChanged || !source) {
        kvld::TVariant value = FParamExpr.GetValue();
        double number = 0;
        // A cover whose stored value lags behind its text takes the text's number.
        if (CorrectCover && FCode.view() == "保护层厚度" && kvld::TryStrToFloat(FParamExpr.GetExpr(), number)) {
            double stored = 0;
            if (!TryValueToFloat(value, stored) || stored != number) {
                FParamExpr.SetValue(number);
                value = FParamExpr.GetValue();
            }
        }
        return value;
    }
    // The inherited value arrives as text even for a number; UpdateParamValue converts it.
    return kvld::TVariant(source->GetInheritedParamExpr(FCode.view(), FParamExpr.GetValue().AsString()));
}

void TCaCompParam::UpdateParamValue()
{
    kvld::TVariant value;
    if (IsInheritedParam()) {
        value = InheritedValue(true);
    } else if (IsTotalledParam()) {
        // Returns at once because CalcTotalValue has already added adjustment and deduction and
        // rounded the number; the step at the end would count them twice. Inherited parameters are
        // tested first and never come here.
        FParamValue = CalcTotalValue();
        return;
    } else {
        value = FParamExpr.GetValue();
    }
    if (FData.FParamType == ptNumber) {
        double number = 0;
        // An empty or null value counts as 0 without an error. A text that does not convert also
        // becomes 0, but sets the error code, and the list is told.
        if (!value.IsEmpty() && !value.IsNull() && !TryValueToFloat(value, number)) {
            number = 0;
            FData.FErrorCode = csCannotCalculate;
            NoteRunState();
        }
        // For a number of 3, a tag of "0.5" and no deduction, 3.5 is rounded and stored.
        value = RoundValue(number + GetAdjTagValue() + GetDeductionValue());
    }
    FParamValue = value;
}

kvld::TVariant TCaCompParam::GetParamValue()
{
    // The value is built when it is read. Reading does not start a calculation: an uncalculated
    // parameter answers from whatever value its expression holds at the moment.
    if (FValueStale) {
        UpdateParamValue();
        // Uncalculated and totalled values are rebuilt on every read.
        if (FCalculated && !IsTotalledParam())
            FValueStale = false;
    }
    return FParamValue.Get();
}

double TCaCompParam::GetRoundedExprValue()
{
    double number = 0;
    if (!TryValueToFloat(FParamExpr.GetValue(), number))
        number = 0;
    return RoundValue(number);
}

double TCaCompParam::GetOriginalValue()
{
    // The component's answer comes first; the parameter's own rounded number, without adjustment
    // or deduction, serves when there is none.
    if (auto* component = OwnerComponentIntf())
        return component->GetOriginalParamValue(FCode.view());
    return GetRoundedExprValue();
}

double TCaCompParam::GetAdjustValue()
{
    if (auto* component = OwnerComponentIntf())
        return component->GetQtyNumber(FCode.view());
    return GetAdjTagValue();
}

double TCaCompParam::GetDeductionValue()
{
    // The 0 for other groups lets ComposedNumber and UpdateParamValue add the deduction to any
    // parameter without asking for its group.
    if (!IsQtyGroup(FData.FGroup.view()))
        return 0;
    if (auto* component = OwnerComponentIntf())
        return component->GetDeductQty(FCode.view());
    return GetRuleDeductionValue();
}

double TCaCompParam::GetRuleDeductionValue()
{
    auto* component = OwnerComponentIntf();
    if (!component || !IsQtyGroup(FData.FGroup.view()))
        return 0;
    const bool quota = FData.FGroup.view() == kvld::kGroupQuotaQty;
    // Rule results are matched by the parameter's name, not its code, and are converted from cubic
    // metres to its own unit before rounding.
    const double value = component->GetRuleDeductTotal(quota, FName.view()) * UnitConversionFactor("m3", GetUnits());
    return value == 0 ? 0 : RoundValue(value);
}

std::string TCaCompParam::GetRuleDeductionText()
{
    auto* component = OwnerComponentIntf();
    if (!component || !IsQtyGroup(FData.FGroup.view()))
        return {};
    const double factor = UnitConversionFactor("m3", GetUnits());
    std::string text;
    for (const auto& result : component->GetRuleResults(FData.FGroup.view() == kvld::kGroupQuotaQty)) {
        double deduction = 0;
        // Left out are inactive rules, rules for another parameter, and deductions that are 0 or
        // do not read as numbers.
        if (!result.FActive || !kvld::SameText(result.FTargetName, FName.view()) ||
            !kvld::TryStrToFloat(result.FDeductionText, deduction) || deduction == 0)
            continue;
        // Negative numbers bring their own sign, so a plus is put before positive ones only and a
        // leading one is removed at the end. With a factor of 1, deductions of 2 and -0.5 for
        // rules a and b give "2<a>-0.5<b>".
        if (deduction > 0)
            text += '+';
        text += kvld::FloatToStr(deduction * factor) + "<" + result.FDescription + ">";
    }
    if (text.starts_with('+'))
        text.erase(0, 1);
    return text;
}

kvld::TVariant TCaCompParam::GetRuleValue()
{
    const kvld::TVariant value = IsInheritedParam() ? InheritedValue(false) : FParamExpr.GetValue();
    // Rules get the number with six decimals instead of the parameter's own digits. Of the other
    // kinds, a conditional expression gives its result and any other its stored text.
    if (FData.FParamType == ptNumber)
        return RoundToDigit(ComposedNumber(value), -6);
    if (HasConditional(FParamExpr.GetExpr()))
        return value;
    return kvld::TVariant(FParamExpr.GetExpr());
}

double TCaCompParam::GetParamQuotaValue() { return RoundToDigit(ComposedNumber(FParamExpr.GetValue()), -6); }

std::string TCaCompParam::FormatValueText(std::string_view Text)
{
    double number = 0;
    if (Text == "错误" || !kvld::TryStrToFloat(Text, number))
        return std::string(Text);
    return kvld::FloatToStr(RoundValue(number));
}

double TCaCompParam::GetUnitFactor()
{
    if (auto* project = AsIntf<ICaProject>(GetRoot()))
        return UnitConversionFactor(GetUnits(), project->GetUnit());
    return 1;
}

std::string TCaCompParam::GetParamResult()
{
    if (FData.FErrorCode != 0) {
        // A failed number is still read and shown. Calculate leaves 0 after an error in the
        // expression, so an ordinary parameter with the tag "2" then shows "2"; a failed parameter
        // of another kind shows 错误.
        const kvld::TVariant value = FData.FParamType == ptNumber ? GetParamValue() : kvld::TVariant();
        return value.Type() == kvld::TVarType::Double ? kvld::FloatToStr(value.AsDouble()) : "错误";
    }
    if (FData.FParamType == ptNumber)
        return kvld::FloatToStr(GetParamValue().AsDouble());
    // For a text the adjustment is appended, not added: the expression "C30" with the tag "P6"
    // gives "C30P6". A conditional shows its result in place of its text.
    if (HasConditional(FParamExpr.GetExpr()))
        return FParamExpr.GetValue().AsString() + GetAdjTag();
    return GetParamExpr() + GetAdjTag();
}

// Nothing is stored here, because GetParamResult derives the text anew on each read.
void TCaCompParam::SetParamResult(std::string_view) {}

std::string TCaCompParam::GetErrorText()
{
    std::string text;
    CalcStateToText(FData.FErrorCode, text);
    return text;
}

// ---- Calculation -------------------------------------------------------------------

void TCaCompParam::Fail(std::uint8_t Code, std::string_view Place)
{
    // Records the reason and the place alone; the flags, the value and the word to the list are
    // left to the caller.
    FData.FErrorCode = Code;
    FErrorPlace = Place;
}

bool TCaCompParam::RunScript(int& Code)
{
    return kvld::RunScriptUpOwners(this, FCalcScript.GetText(), FScriptResult, Code);
}

int TCaCompParam::Calculate()
{
    // Whoever wants a new run has to clear FCalculated beforehand. The result tells success by 0,
    // and the kind of failure stands in FErrorCode and FErrorPlace.
    FData.FErrorCode = csCorrect;
    FErrorPlace.clear();
    // A text without a conditional has nothing to work out. It is marked as calculated and leaves
    // below, before its script would run.
    if (FData.FParamType != ptNumber && !FCalculated && !HasConditional(FParamExpr.GetExpr()))
        FCalculated = true;
    if (FCalculated)
        return 0;

    FInCalc = true;
    FScriptResult = 0;
    // However the run ends, the value is rebuilt on the next read.
    struct TEndOfRun {
        // The destructor covers the early returns after a script failure too. NoteRunState comes
        // last because it judges the final flags and error code.
        TCaCompParam& FParam;
        ~TEndOfRun()
        {
            FParam.FValueStale = true;
            FParam.FInCalc = false;
            FParam.NoteRunState();
        }
    } endOfRun{*this};

    int code = 0;
    if (FCalcScript.Count() > 0) {
        // The script runs before the expression, and its failure ends the run: the expression
        // keeps its former value and FCalculated stays false. The returned code is the one
        // RunScript left, so the failure itself is read from FErrorCode.
        if (!RunScript(code)) {
            Fail(csScriptNotCompiled, kPlaceScript);
            return code;
        }
        if (FScriptResult != 0) {
            Fail(csScriptRunError, kPlaceScript);
            return code;
        }
    }

    const TCalcRules rules = GetCalcRules();
    // Reading the expression takes over the definition's synchronised text.
    if (rules.FRereadSynchronised && FData.FSynType == stGlobal) {
        auto* component = GetOwnerComponent();
        if (!component || !component->ClassInfo().InheritsFrom(std::string_view("TCaTemplateComponent")))
            GetParamExpr();
    }

    try {
        code = FParamExpr.Calculate(this, GetUnits());
        if (code != 0 || FParamExpr.GetHasErrField()) {
            FData.FErrorCode = csCannotCalculate;
        } else {
            // Set before the number is checked. A result that is no number takes it back where the
            // rules ask for that check, while an infinite one keeps it: the parameter counts as
            // calculated, with csDivideByZero as its error.
            FCalculated = true;
            if (FData.FParamType == ptNumber) {
                try {
                    double number = 0;
                    if (!TryValueToFloat(FParamExpr.GetValue(), number)) {
                        if (rules.FCheckNumberText) {
                            FData.FErrorCode = csCannotCalculate;
                            FCalculated = false;
                        }
                    } else if (!std::isfinite(number)) {
                        FData.FErrorCode = csDivideByZero;
                    }
                } catch (const std::exception&) {
                    FData.FErrorCode = csDivideByZero;
                }
            }
        }
    } catch (const std::exception&) {
        // Functions the evaluator cannot call and texts used as numbers.
        FData.FErrorCode = csCannotCalculate;
        // Keeps an exception from being returned as success, while a code the evaluator has
        // already given is preserved.
        if (code == 0)
            code = -1;
    }
    if (FData.FErrorCode != csCorrect) {
        FErrorPlace = kPlaceExpr;
        // The former result must not remain after an error, so later readers find a zero, as an
        // integer or as text depending on the rules.
        FParamExpr.SetValue(rules.FIntegerZeroOnError ? kvld::TVariant(0) : kvld::TVariant(std::string("0")));
        SetParamResult("出错");
    }
    return code;
}

void TCaCompParam::SetIsCalculated(bool Value)
{
    // Sets the flag alone: the cached value is not marked stale and no change notice goes out.
    FCalculated = Value;
    NoteRunState();
}

void TCaCompParam::NoteRunState()
{
    // Tells the list about a parameter that is uncalculated or has an error; one in good order
    // sends nothing. It has to follow every change of these three fields, or the list does not
    // learn that the parameter needs a run.
    if (!FCalculated || FData.FErrorCode != csCorrect || !FErrorPlace.empty())
        if (auto* list = GetOwnerList())
            list->ParamNeedsCalc(this);
}

void TCaCompParam::RecordCalcFailure()
{
    // Puts the parameter into the state of a failed expression without running Calculate, for a
    // failure that was noticed elsewhere. The value is the text "0" regardless of the calculation
    // rules.
    FCalculated = false;
    FInCalc = false;
    FValueStale = true;
    Fail(csCannotCalculate, kPlaceExpr);
    FParamExpr.SetValue(kvld::TVariant(std::string("0")));
    NoteRunState();
}

void TCaCompParam::ExprTextChanged()
{
    if (auto* list = GetOwnerList())
        list->ParamExprChanged(this);
}

namespace kvld {

void TCompParamExpr::SetExpr(std::string_view Value)
{
    // An equal text is not reported, so setting the same expression again does not disturb the
    // list. Reading from attributes, below, reports in every case.
    if (Value == GetExpr())
        return;
    TCaExpr::SetExpr(Value);
    FParam.ExprTextChanged();
}

void TCompParamExpr::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    TCaExpr::ReadAttributes(Attributes);
    FParam.ExprTextChanged();
}

} // namespace kvld

// ---- ICaScript -----------------------------------------------------------------------

bool TCaCompParam::GetVarValue(std::string_view Name, double& Value, std::string& Unit)
{
    // These names are answered before the owner is asked, so a variable of the same name further
    // up is not reached. Unit stays as the caller set it.
    if (Name == "单位换算系数") {
        Value = GetUnitFactor();
        return true;
    }
    if (Name == "扣减项") {
        Value = GetDeductionValue();
        return true;
    }
    if (Name == "层高") {
        auto* floors = kvld::FastCast<ICaComponentFloor>(GetOwnerComponent());
        auto* floor = floors ? kvld::FastCast<ICaProjectFloor>(floors->GetComponentFloor()) : nullptr;
        // A component without a floor gives a height of 0, and the name still counts as known.
        Value = floor ? floor->GetHeight() : 0;
        return true;
    }
    if (Name == "基础顶标高" || Name == "基础梁顶标高") {
        Value = 0;
        auto* component = OwnerComponentIntf();
        if (!component)
            return true;
        // Without a component the elevation is 0 and known; with one, the component decides
        // whether it is known.
        return Name == "基础顶标高" ? component->GetFoundationTopElevation(Value)
                                    : component->GetFoundationBeamTopElevation(Value);
    }
    auto* owner = OwnerScript(FOwner);
    return owner && owner->GetVarValue(Name, Value, Unit);
}

bool TCaCompParam::GetRuleText(std::string_view Name, std::string& Text)
{
    auto* owner = OwnerScript(FOwner);
    return owner && owner->GetRuleText(Name, Text);
}

ICaScript* TCaCompParam::GetNamespaceObject(std::string_view Name)
{
    // Within an expression both names mean the parameter itself; every other namespace is looked
    // for further up the owners.
    if (kvld::SameText(Name, "cs") || Name == "参数")
        return this;
    auto* owner = OwnerScript(FOwner);
    return owner ? owner->GetNamespaceObject(Name) : nullptr;
}

// ---- Base item overrides -----------------------------------------------------------------

void TCaCompParam::SetCode(std::string_view Value)
{
    if (Value == FCode.view())
        return;
    auto* list = GetOwnerList();
    // A parameter outside a list keeps its code, without an error, because nothing could check
    // that the new one is unique.
    if (!list)
        return;
    // Tested before anything is written, so a refused code leaves the parameter and the list as
    // they were.
    if (list->IndexOfCode(Value) >= 0)
        throw kvld::Exception("参数编号重复!");
    const std::string old = FCode.str();
    FCode = Value;
    // The list's lookups follow the new code before any notice goes out, so that handlers find the
    // parameter under it. The old code is passed on last, and only if there was one.
    list->ParamIdentityChanged(this);
    SendChange(ckParamCodeChanged);
    if (!old.empty())
        list->ParamCodeChanged(this, old);
}

void TCaCompParam::SetName(std::string_view Value)
{
    TCaBaseItemNotify::SetName(Value);
    if (auto* list = GetOwnerList())
        list->ParamIdentityChanged(this);
}

void TCaCompParam::BeforeInsert(TObject*, int) {}

void TCaCompParam::AfterInsert(TObject* Sender, int Index)
{
    TCaBaseItemNotify::AfterInsert(Sender, Index);
    // A project that is loading or preparing recalculates everything anyway; a
    // component store that is being read files its components afterwards.
    TObject* root = GetRoot();
    const auto* store = kvld::FastCast<ICaComponentStore>(root);
    // A root that is neither such a project nor a loaded store gets no notice at all.
    if (auto* project = AsIntf<ICaProject>(root); project && project->GetOperState() != posLoadingOrCalculating)
        NotifyOwnerIfRelevant(false);
    else if (store && store->GetIsLoaded())
        NotifyOwnerIfRelevant(false);
}

void TCaCompParam::BeforeRemove(TObject* Sender)
{
    TCaBaseItemNotify::BeforeRemove(Sender);
    // Sent while the parameter still has its owner, because the way to the list and its dependents
    // leads through it.
    SendChange(ckParamRemoving);
}

void TCaCompParam::Assign(TObject* Source)
{
    auto* source = kvld::FastCast<TCaCompParam>(Source);
    if (!source)
        return;
    TCaBaseItemNotify::Assign(Source);
    FParamExpr.Assign(&source->FParamExpr);
    // The text in force at the source replaces the copied one, so a text the source took from a
    // definition or its component becomes the copy's own.
    FParamExpr.SetExpr(source->GetParamExpr());
    FParamExpr.SetValue(source->GetParamValue());
    FData.FDefExpr = source->FData.FDefExpr.view();
    FCalcScript.Assign(source->FCalcScript);
    FData.CopyData(source->FData);
    FParamValue = source->FParamValue;
    FSource = source->FSource;
    FValueStale = true;
    // Code and name may have changed with the base part, so the list has to renew its lookups.
    if (auto* list = GetOwnerList())
        list->ParamIdentityChanged(this);
    NoteRunState();
}

bool TCaCompParam::AssignFrom(TObject* Source)
{
    Assign(Source);
    return true;
}

void TCaCompParam::CopyExprAndChangedFlag(TCaCompParam* Other)
{
    if (!Other)
        return;
    // Copies the stored expression, not the text in force, together with the mark that decides
    // about inheritance. No change notice is sent.
    FParamExpr.Assign(&Other->FParamExpr);
    FData.FIsCompParamChanged = Other->FData.FIsCompParamChanged;
}

// The asking item decides what the caller gets: none, the copy itself; another
// parameter, the copy too, after that parameter was moved to the copy's owner;
// anything else, nothing (and a copy made for it here is freed again).
TObject* TCaCompParam::CreateCopyFor(TObject* TargetProject, TObject*, TObject* Item)
{
    auto* copy = kvld::FastCast<TCaCompParam>(FindCopyIn(TargetProject));
    std::unique_ptr<TCaCompParam> made;
    if (!copy) {
        // The pointer owns a new copy until the release below, so the return for an unsuitable
        // item frees it. A copy found in the target is not held by it and stays there.
        made.reset(static_cast<TCaCompParam*>(kvld::NewUnrecorded<TCaCompParam>()));
        made->Assign(this);
        copy = made.get();
    }
    if (Item && !kvld::FastCast<TCaCompParam>(Item))
        return nullptr;
    if (auto* asking = kvld::FastCast<TCaCompParam>(Item))
        asking->SetOwner(copy->GetOwner());
    if (made)
        copy = made.release();
    return copy;
}

bool TCaCompParam::Equals(TObject* Other)
{
    auto* other = kvld::FastCast<TCaCompParam>(Other);
    // The texts in force are compared, so parameters that get the same text from different sources
    // agree on this point. Units and the state of the calculation are not among the fields
    // compared here.
    return other && TCaBaseItemNotify::Equals(Other) && other->GetParamExpr() == GetParamExpr() &&
           other->FData.FDefExpr == FData.FDefExpr && other->FCalcScript.Equals(FCalcScript) &&
           other->FData.FIsSumItem == FData.FIsSumItem && other->FData.FDispExprType == FData.FDispExprType &&
           other->FData.FParamType == FData.FParamType && other->FData.FAdjTag == FData.FAdjTag && other->FData.FDigits == FData.FDigits &&
           other->FData.FParamReceiveType == FData.FParamReceiveType && other->FData.FIsAddUpItem == FData.FIsAddUpItem &&
           other->FData.FGroup == FData.FGroup;
}

// ---- Element CP ----------------------------------------------------------------------------

std::span<const kvld::TAttribute<TCaCompParam>> TCaCompParam::Attributes()
{
    using kvld::Field;
    using kvld::TMissing;
    using P = TCaCompParam;
    using TData = kvld::TCompParamData<kvld::PageText>;
    using TRow = kvld::TAttribute<P>;
    // The order of the rows matters when reading: PIT has to stand above DTPE, whose reader asks
    // for the input type, and ICSPC above ICPC.
    static constexpr TRow kTable[] = {
        Field<P, &P::FCalculated>("CA"),
        // The class is named by the list that makes the parameter.
        {"ParamType", [](P& P) { return std::string(P.ClassName()); }, nullptr, TMissing::Kept()},
        Field<P, &P::FData, &TData::FDefExpr>("DE"),
        {"CS", [](P& P) { return P.FCalcScript.GetCommaText(); },
         [](P& P, const TCaSAXAttributes& A, const TRow& Row) {
             // The script's lines travel as one comma text, which fits into a single attribute.
             P.FCalcScript.SetCommaText(A.GetValueFromName(Row.FName));
         },
         TMissing::Need()},
        // The code is the parameter's name too.
        {"CD", [](P& P) { return std::string(P.FCode.view()); },
         [](P& P, const TCaSAXAttributes& A, const TRow& Row) {
             // Both fields are written directly instead of through SetCode, so reading makes no
             // check for duplicates and sends no notices.
             P.FCode = A.GetValueFromName(Row.FName);
             P.FName = P.FCode.view();
         },
         TMissing::Need()},
        Field<P, &P::FData, &TData::FIsSumItem>("IS"),
        {"DET", [](P& P) { return XmlIntToStr(P.FData.FDispExprType); },
         [](P& P, const TCaSAXAttributes& A, const TRow& Row) {
             P.FData.FDispExprType = static_cast<TCaDispExprType>(kvld::StrToInt(A.GetValueFromName(Row.FName)));
             P.FTransMaker.SetExpand(P.FData.FDispExprType != deNotDisp);
         },
         TMissing::Need()},
        Field<P, &P::FData, &TData::FParamType>("PT"),
        Field<P, &P::FData, &TData::FParamEditType>("PET", TMissing::Or(etEditBox)),
        Field<P, &P::FData, &TData::FParamInputType>("PIT", TMissing::Or(pitCommon)),
        Field<P, &P::FData, &TData::FParamBelong>("PB", TMissing::Or(stShare)),
        // Only a disposed parameter reads its disposal expression.
        {"DTPE", [](P& P) { return std::string(P.FData.FDisposeTypeParamExpr.view()); },
         [](P& P, const TCaSAXAttributes& A, const TRow& Row) {
             if (P.FData.FParamInputType == pitDispose)
                 P.FData.FDisposeTypeParamExpr = kvld::AttributeTextOr(A, Row);
         },
         TMissing::Or("")},
        Field<P, &P::FData, &TData::FErrorCode>("ET"),
        Field<P, &P::FErrorPlace>("EP"),
        Field<P, &P::FData, &TData::FAdjTag>("AT"),
        Field<P, &P::FData, &TData::FISLock>("LK"),
        Field<P, &P::FData, &TData::FGroup>("GP"),
        Field<P, &P::FData, &TData::FUnits>("UT"),
        Field<P, &P::FData, &TData::FDigits>("DIT"),
        Field<P, &P::FData, &TData::FDigitizerCode>("DGC"),
        Field<P, &P::FData, &TData::FNotes>("NT", TMissing::Or("")),
        Field<P, &P::FData, &TData::FDropDownItem>("DDI", TMissing::Or("")),
        Field<P, &P::FData, &TData::FIsSumCharacter>("ISC", TMissing::Or(false)),
        // Two spellings of one flag; the later one read wins.
        Field<P, &P::FData, &TData::FIsCompParamChanged>("ICSPC", TMissing::Or(false)),
        Field<P, &P::FData, &TData::FIsCompParamChanged>("ICPC", TMissing::Or(false)),
        Field<P, &P::FData, &TData::FIsChecked>("ICK", TMissing::Or(true)),
        Field<P, &P::FData, &TData::FIsTransitValue>("ITV", TMissing::Or(false)),
        Field<P, &P::FData, &TData::FParamReceiveType>("PRT", TMissing::Or(rcManual)),
        Field<P, &P::FData, &TData::FIsAddUpItem>("IAUI", TMissing::Or(false)),
        Field<P, &P::FData, &TData::FIsSimpleItem>("ISI", TMissing::Or(true)),
        Field<P, &P::FData, &TData::FSynType>("ST", TMissing::Or(stSetted)),
        Field<P, &P::FData, &TData::FIsDisplay>("IDY", TMissing::Or(false)),
        Field<P, &P::FData, &TData::FPRI>("PRI", TMissing::Or("3")),
        Field<P, &P::FCalcIndex>("CI", TMissing::Or(-1)),
        Field<P, &P::FData, &TData::FCollectInfo>("CCI", TMissing::Or("")),
        Field<P, &P::FData, &TData::FIsCombinParam>("ICP", TMissing::Or(false)),
        Field<P, &P::FSource>("SRC", TMissing::Or(sSystem)),
    };
    return kTable;
}

int TCaCompParam::SaveToStream(kvld::TStream* Stream)
{
    // The attributes have to be complete before the bracket closes; the expression follows as a
    // child element, which CreateChild takes up again on reading.
    std::string element = "<CP";
    kvld::AppendAttributes(element, *this, Attributes(), &AppendAttr);
    element += '>';
    WriteText(Stream, element);
    WriteChild(Stream, &FParamExpr, "EXPR");
    WriteText(Stream, "</CP>");
    return 0;
}

void TCaCompParam::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    // The argument hides the method of the same name, hence the explicit this. The calculated flag
    // and the error code come from the attributes too, so the list is told afterwards.
    kvld::ReadAttributeStep(*this, Attributes, this->Attributes());
    NoteRunState();
}

void TCaCompParam::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int&, TObject*& Child)
{
    if (!kvld::SameText(Name, "EXPR"))
        return;
    TObject* none = nullptr;
    // The expression is a member, so nothing is created: its attributes are read at once and its
    // address goes back as the child for the rest of the element.
    FParamExpr.StartElement({}, Attributes, none);
    Child = &FParamExpr;
    // Has to come after the expression was read, whose text it borrows. It serves a disposed
    // parameter that brought no disposal expression of its own.
    if (FData.FParamInputType == pitDispose && FData.FDisposeTypeParamExpr.empty())
        FData.FDisposeTypeParamExpr = FParamExpr.GetExpr();
}

int TCaCompParam::LoadFromXmlNode(kvld::TXmlNode* Node)
{
    if (!Node)
        return 0;
    const auto text = [Node](std::string_view Name) {
        std::string value;
        Node->GetAttribute(Name, value);
        return value;
    };
    const auto integer = [&text](std::string_view Name) { return kvld::StrToInt(text(Name)); };
    // Takes fewer attributes than the table above; script, synchronisation type, calculation state
    // and error are not read here and keep their values.
    FData.FDefExpr = text("DE");
    FCode = text("CD");
    FName = FCode.view();
    FData.FParamType = static_cast<TCaParamType>(integer("PT"));
    FData.FParamInputType = static_cast<TCaParamInputType>(integer("PIT"));
    FData.FParamBelong = static_cast<TCaSoftwareType>(integer("PB"));
    FData.FAdjTag = text("AT");
    FData.FGroup = text("GP");
    FData.FISLock = XmlStrToBool(text("LK"));
    FData.FUnits = text("UT");
    FData.FDigits = integer("DIT");
    FData.FDigitizerCode = text("DGC");
    FData.FIsSimpleItem = XmlStrToBool(text("ISI"));
    for (const kvld::TXmlNode& child : Node->Children())
        if (child.Name() == "EXPR") {
            // The first EXPR child counts and further ones are ignored. Just its text is taken,
            // not a stored result.
            std::string expr;
            child.GetAttribute("EX", expr);
            FParamExpr.SetExpr(expr);
            break;
        }
    return 0;
}

// ---- Memento ----------------------------------------------------------------------------------

void TCaCompParamMemenTo::SaveState(TObject* Object)
{
    auto* param = kvld::FastCast<TCaCompParam>(Object);
    if (!param)
        return;
    FData.CopyData(param->FData);
    FID = param->FID;
    FCode = param->FCode.view();
    FName = param->FName.view();
    FExpanded = param->FExpanded;
    FSelected = param->FSelected;
    FTag = param->FTag;
    FCalculated = param->FCalculated;
    // The text in force is kept beside the expression's own memento because RestoreState needs
    // both: the first to go through SetParamExpr, the second to put back the stored state.
    FParamExprText = param->GetParamExpr();
    FExprMemento.SaveState(&param->FParamExpr);
    // Emptied first, so that saving a second time into the same memento does not append the lines
    // again.
    FCalcScript.clear();
    for (int i = 0; i < param->FCalcScript.Count(); ++i)
        FCalcScript.push_back(param->FCalcScript.Get(i));
    FInCalc = param->FInCalc;
    FScriptResult = param->FScriptResult;
    FShowValues = param->FTransMaker.GetExpand();
    FErrorPlace = param->FErrorPlace.view();
    FCalcIndex = param->FCalcIndex;
}

void TCaCompParamMemenTo::RestoreExprState(TObject* Object)
{
    if (auto* param = kvld::FastCast<TCaCompParam>(Object)) {
        // Puts back the expression alone, without notices or the list's bookkeeping; the stale
        // mark makes the next read follow it.
        FExprMemento.RestoreState(&param->FParamExpr);
        param->FValueStale = true;
    }
}

void TCaCompParamMemenTo::RestoreState(TObject* Object)
{
    auto* param = kvld::FastCast<TCaCompParam>(Object);
    if (!param)
        return;
    // Kept before the code is overwritten, because the list has to be told which code the
    // parameter is leaving.
    const std::string formerCode = param->FCode.str();
    param->FID = FID;
    param->FCode = FCode;
    // The list's lookups by code follow the restored code.
    if (auto* list = param->GetOwnerList(); list && (formerCode != FCode || param->FName.view() != FName)) {
        list->ParamIdentityChanged(param);
        if (formerCode != FCode)
            list->ParamCodeChanged(param, formerCode);
    }
    param->FName = FName;
    param->FExpanded = FExpanded;
    param->FSelected = FSelected;
    param->FTag = FTag;
    param->FData.FIsChecked = FData.FIsChecked;
    param->FCalculated = FCalculated;
    // Needed before SetParamExpr, which may ask GetIsCompParamChanged on its way, and that answer
    // depends on the synchronisation type.
    param->FData.FSynType = FData.FSynType;
    param->FData.FIsDisplay = FData.FIsDisplay;
    param->FData.FPRI = FData.FPRI;
    // The component's name is not the parameter's to restore.
    if (FCode != "构件名称")
        param->SetParamExpr(FParamExprText);
    // SetParamExpr may round a number or let the definition take the text, so the expression's own
    // saved state is put back after it.
    FExprMemento.RestoreState(&param->FParamExpr);
    // The rest of the definition, the four fields above again among it.
    param->FData.CopyData(FData);
    param->FCalcScript.Clear();
    for (const std::string& line : FCalcScript)
        param->FCalcScript.Add(line);
    param->FInCalc = FInCalc;
    param->FScriptResult = FScriptResult;
    param->FTransMaker.SetExpand(FShowValues);
    param->FErrorPlace = FErrorPlace;
    param->FCalcIndex = FCalcIndex;
    // The value cached from the expression replaced above is rebuilt on the
    // next read, as after any other change of the expression.
    param->FValueStale = true;
    param->NoteRunState();
}
