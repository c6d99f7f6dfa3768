/*
 * Holds the state of the component property dialog and carries out its commands, with dialogs,
 * questions and redraws reached through callbacks. LoadComponent or ChooseCombination sets the
 * component, and SetCurrentRow then picks the parameter that the list commands work on. The class
 * boxes are only edited in memory until Ok has passed its checks and writes them back, whereas the
 * parameter commands change the component's list at once. Actions holds the rules for what the
 * current parameter permits, and several commands ask it again before they act.
 */
#include "Forms/ComponentSet/kvldSysCompProperties.h"

#include "BusiModel/ComponentSets/unCaComponentStore.h"
#include "BusiModel/ComponentSets/unCaSysComponent.h"
#include "BusiModel/ComponentSets/unCaSysComponentSet.h"
#include "BusiModel/Foundation/unCaCustomStrings.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Params/unCaCombinParamCollectItem.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaDigitizerParam.h"
#include "BusiModel/Project/unCaSimpleCompBusiType.h"
#include "Forms/Properties/kvldPropertyValueRules.h"
#include "Library/Text/kvldTextFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNotifier.h"

#include <algorithm>

namespace kvld {

namespace {

// Parameters of this group are stored as TCaDigitizerParam; NewParam and EditParam convert them
// through StoreShapeBound, and Actions forbids copying them.
constexpr std::string_view kShapeGroup = "图形信息";

// Lets Query fill a temporary string list and copies the entries, in order, into a plain vector
// for a box.
template <class TQuery> std::vector<std::string> Names(TQuery Query)
{
    TStringList names;
    Query(names);
    std::vector<std::string> texts;
    for (int i = 0; i < names.Count(); ++i)
        texts.push_back(names.Get(i));
    return texts;
}

bool IsShapeBound(const TObject* Item) { return dynamic_cast<const TCaDigitizerParam*>(Item) != nullptr; }

// Turns a blank text, or one of spaces only, into "其它", so Ok never writes an empty class.
std::string OrOther(std::string_view Text)
{
    const std::string_view trimmed = TrimText(Text);
    return std::string(trimmed.empty() ? std::string_view("其它") : trimmed);
}

// Whether the slope (S), slope mode (M) and shoring (B) of an earthwork
// component of that name go together.
bool EarthworkCombinationValid(const std::string& Name, const std::string& S, const std::string& M,
                               const std::string& B)
{
    // For a trench the first match on S or M settles the shoring: "由垫层下表面单面放坡" passes with "单面"
    // but not with "双面", which needs S to be "不放坡". Three empty texts match nothing and are
    // refused.
    if (Name == "挖沟槽土方")
        return (S == "不放坡" && (B == "不支设" || B == "双面")) ||
               ((M == "由垫层上表面放坡" || M == "由垫层下表面双面放坡") && B == "不支设") ||
               (M == "由垫层下表面单面放坡" && B == "单面");
    // The two frustum pits are checked only when S is "放坡"; with any other S, and for all other
    // names, the combination passes.
    if ((Name == "大开挖土方(长方形台体)" || Name == "挖基础土方(长方形台体)") && S == "放坡")
        return (M == "由垫层上表面放坡" || M == "由垫层下表面放坡") && B == "不支设";
    return true;
}

} // namespace

bool TSysCompProperties::LoadComponent(TCaSysComponent* Component, const TCaSimpleCompBusiType* Kinds, bool Locked)
{
    // Tested before any member changes, so a refused load leaves the component shown so far in
    // place.
    if (!Component)
        return false;
    FComponent = Component;
    FGroup = nullptr;
    FKinds = Kinds;
    FLocked = Locked;
    // The current parameter belongs to the list of the component shown before, so it must not
    // survive the change.
    FCurrent = nullptr;
    Spec.Items = {"建筑工程", "装饰装修工程"};
    // The component's own discipline where the box lists it: OK writes the box back.
    const std::string spec = Component->GetCompSpec();
    Spec.Text = std::find(Spec.Items.begin(), Spec.Items.end(), spec) != Spec.Items.end() ? spec : Spec.Items.front();
    // SpecChanged refills only the category list and CategoryChanged only the sub-class list. Each
    // runs after its own text is known, and the texts of the boxes below are then set from the
    // component.
    SpecChanged(Spec.Text);
    Category.Text = Component->GetCompCategory();
    CategoryChanged(Category.Text);
    SubClass.Text = Component->GetCompSubClass();
    const bool open = Component->IsTopComponent() && !Locked;
    for (TBox* box : {&Spec, &Category, &SubClass, &Direction, &Parasitic})
        box->Enabled = open;
    Direction.Items = {"水平", "垂直"};
    Direction.Text = Component->GetChsCompDirect();
    Parasitic.Items = {"是", "否"};
    Parasitic.Text = Component->GetChsIsParasitic();
    // Must come last: it overrides both the text and the enabled state given to Parasitic just
    // above.
    ApplyParasiticRule();
    return true;
}

void TSysCompProperties::ChooseCombination(TObject* Row, bool Locked)
{
    // A component row is a full load with the catalogue already known, which also drops a group
    // chosen earlier.
    if (auto* component = dynamic_cast<TCaSysComponent*>(Row)) {
        LoadComponent(component, FKinds, Locked);
        return;
    }
    auto* group = dynamic_cast<TCaCombinParamCollectItem*>(Row);
    auto* owner = group ? dynamic_cast<TCaSysComponent*>(group->GetComponent()) : nullptr;
    // A row that is neither a component nor a group of a library component changes nothing, not
    // even the lock flag.
    if (!owner)
        return;
    FComponent = owner;
    // With FGroup set, GetShown answers the group, and Ok skips writing the class, direction and
    // parasitic boxes.
    FGroup = group;
    FLocked = Locked;
    FCurrent = nullptr;
    for (TBox* box : {&Spec, &Category, &SubClass})
        box->Enabled = false;
}

TObject* TSysCompProperties::GetShown() const { return FGroup ? FGroup : static_cast<TObject*>(FComponent); }

void TSysCompProperties::SpecChanged(const std::string& Text)
{
    Spec.Text = Text;
    const std::string spec(TrimText(Text));
    // Only the list is replaced; Category.Text keeps its value even when the new list lacks it.
    // Without a catalogue the list is empty.
    Category.Items = FKinds ? Names([&](TStrings& Out) { FKinds->GetCompCategoryNames(spec, Out); })
                            : std::vector<std::string>{};
}

void TSysCompProperties::CategoryChanged(const std::string& Text)
{
    Category.Text = Text;
    const std::string category(TrimText(Text));
    // The sub-classes are looked up by category alone; the discipline box plays no part here.
    SubClass.Items = FKinds ? Names([&](TStrings& Out) { FKinds->GetCompSubClassNames(category, Out); })
                            : std::vector<std::string>{};
}

void TSysCompProperties::ApplyParasiticRule()
{
    if (!FComponent)
        return;
    // The flag is cleared on the component at once, not at Ok. A component of another type that
    // was set to "是" thus shows "否" in a closed box, and HostEnabled turns false with it.
    if (FComponent->GetDigitizerType() != DtPoint && FComponent->GetName() != "止水素砼带") {
        Parasitic.Text = "否";
        Parasitic.Enabled = false;
        FComponent->SetIsParasitic(false);
    } else {
        // Open only while the library is: the lock gates every editing control.
        Parasitic.Enabled = FComponent->IsTopComponent() && !FLocked;
    }
}

bool TSysCompProperties::Ok()
{
    if (!FComponent)
        return false;
    TCaCompParamList& list = *FComponent->GetParamList();
    // Looks a parameter's result up by name; a missing parameter gives an empty text, which the
    // combination check treats like any other value.
    const auto result = [&](std::string_view Name) {
        const int at = list.IndexOfName(Name);
        return at >= 0 ? list.Items(at)->GetParamResult() : std::string();
    };
    // A wrong combination is the one check the user cannot override, so it comes before the
    // questions.
    if (!EarthworkCombinationValid(FComponent->GetName(), result("是否放坡"), result("放坡方式"),
                                   result("支设挡土板"))) {
        ShowInformation("[是否放坡]与[支设挡土板]或[放坡方式]与[支设挡土板]组合不正确！");
        return false;
    }
    // Without an OnConfirm handler each question counts as answered no.
    const auto ask = [this](const char* Text) { return OnConfirm && OnConfirm(Text); };
    if (!list.AllParamsValid() && !ask("存在错误的参数公式，是否确定要保存错误的公式？"))
        return false;
    // Yes has the opposite effect to the question before: there it means save anyway, here it
    // means go back and change, so Ok answers false. A no lets the saving go on.
    if (FComponent->GetIsParasitic() && FComponent->GetHostSubClassList().empty() &&
        ask("寄生构件没有设置宿主构件小类不能画图，是否修改？"))
        return false;
    // A locked library is only looked at: nothing is written, nothing flagged.
    if (FLocked)
        return true;
    // A group of combined parameters has no class of its own.
    if (!FGroup) {
        FComponent->SetCompSpec(OrOther(Spec.Text));
        FComponent->SetCompCategory(OrOther(Category.Text));
        FComponent->SetCompSubClass(OrOther(SubClass.Text));
        FComponent->SetChsCompDirect(Direction.Text);
        FComponent->SetChsIsParasitic(Parasitic.Text);
    }
    // The component may have no owning set; then there is nothing to flag.
    if (TCaSysComponentSet* set = FComponent->GetOwnerSet())
        set->SetModified(true);
    return true;
}

// ---- The parameter list -------------------------------------------------------

void TSysCompProperties::SetCurrentRow(TObject* Row)
{
    auto* param = dynamic_cast<TCaCompParam*>(Row);
    // Accepts only a parameter owned by the shown component's own list; any other row, or nil,
    // clears the choice. The commands rely on this when they look FCurrent up in that list.
    FCurrent = param && FComponent && param->GetOwner() == FComponent->GetParamList() ? param : nullptr;
}

TSysCompActions TSysCompProperties::Actions() const
{
    TSysCompActions actions;
    // All flags start false, so a locked library or a missing current parameter closes every
    // command.
    if (FLocked || !FCurrent)
        return actions;
    actions.New = actions.Insert = actions.Edit = actions.Up = actions.Down = actions.Copy = true;
    // An empty code marks a copy buffer that has not been filled.
    actions.Paste = FCopyBuffer && !FCopyBuffer->GetCode().empty();
    const bool shapeBound = IsShapeBound(FCurrent);
    // Overrides the flags set above. An ordinary locked parameter loses Delete, Expr and Paste but
    // can still be copied; a shape-bound one loses Copy too.
    if (shapeBound || FCurrent->GetISLock()) {
        actions.Delete = actions.Expr = actions.Paste = false;
        actions.Copy = !shapeBound;
    } else {
        actions.Delete = actions.Expr = true;
    }
    const std::string code = FCurrent->GetCode();
    // Comes after the lock rules so that it has the last word on Copy, whatever they allowed.
    if (code == "构件名称" || code == "位置" || FCurrent->GetGroup() == kShapeGroup)
        actions.Copy = false;
    return actions;
}

TCaCompParam* TSysCompProperties::StoreShapeBound(TCaCompParam* Param)
{
    TCaCompParamList& list = *FComponent->GetParamList();
    // A listed parameter is taken out of the list and owned by plain, which frees it on return,
    // after Assign has read it. One not yet listed, as from NewParam, leaves plain empty and stays
    // with its caller. Either way the caller must go on with the answered pointer.
    std::unique_ptr<TObject> plain(list.IndexOf(Param) >= 0 ? list.Extract(Param) : nullptr);
    auto copy = MakeObject<TCaDigitizerParam>();
    copy->SetOwner(&list);
    copy->Assign(Param);
    // The list takes over the copy here; the raw pointer is kept only to be answered.
    TCaCompParam* listed = copy.release();
    list.InsertInGroup(listed);
    return listed;
}

void TSysCompProperties::Recalculate()
{
    if (FComponent)
        FComponent->Calculate();
}

void TSysCompProperties::Refresh()
{
    if (OnRefresh)
        OnRefresh();
}

void TSysCompProperties::NewParam(bool Insert)
{
    if (!FComponent || !OnPropertyDialog)
        return;
    TCaCompParamList& list = *FComponent->GetParamList();
    auto param = MakeObject<TCaCompParam>();
    // The owner is set before the dialog opens, so the callback already sees the parameter tied to
    // its list. On cancel the unique pointer frees it.
    param->SetOwner(&list);
    if (!OnPropertyDialog(*param, 0))
        return;
    if (param->GetGroup() == kShapeGroup) {
        // Passes the pointer without giving it up: the list gets a converted copy, and the
        // original is freed when this method ends.
        StoreShapeBound(param.get());
    } else if (!Insert) {
        list.Add(param.release());
    } else if (FCurrent && FCurrent->GetGroup() == param->GetGroup()) {
        // Goes directly above the current parameter, but only within the same group; otherwise
        // InsertInGroup finds the place, so that groups are not mixed.
        const int at = list.IndexOf(FCurrent);
        list.Insert(at, param.release());
    } else {
        list.InsertInGroup(param.release());
    }
    Refresh();
}

void TSysCompProperties::EditParam()
{
    TCaCompParam* p = FCurrent;
    if (!p || !OnPropertyDialog)
        return;
    // The dialog changes the parameter in place, so the old code and type have to be saved before
    // it opens.
    const std::string oldCode = p->GetCode();
    const TCaParamType oldType = p->GetParamType();
    if (!OnPropertyDialog(*p, 1))
        return;
    // A parameter moved into the shape group is replaced by its copy and the old object freed, so
    // both p and FCurrent must be pointed at the new one before they are used below.
    if (p->GetGroup() == kShapeGroup && !IsShapeBound(p))
        FCurrent = p = StoreShapeBound(p);
    // Codes are compared without regard to case: changing "b1" to "B1" is no rename. A real rename
    // updates the list with the old code before recalculating, and a new type alone needs only the
    // notification and the recalculation.
    if (!SameText(p->GetCode(), oldCode)) {
        RenameCodeInList(*p, oldCode, false);
        SendChangeNotify(p, 0, 3);
        Recalculate();
    } else if (p->GetParamType() != oldType) {
        SendChangeNotify(p, 0, 3);
        Recalculate();
    }
    Refresh();
}

void TSysCompProperties::DeleteParam()
{
    // The permission is tested before the question, so a forbidden deletion does not even ask.
    if (!FCurrent || !Actions().Delete || !OnConfirm || !OnConfirm("确定要删除吗？"))
        return;
    FComponent->GetParamList()->Remove(FCurrent);
    // The removed parameter must not stay current; Refresh and the next Actions call would
    // otherwise meet a stale pointer.
    FCurrent = nullptr;
    Recalculate();
    Refresh();
}

bool TSysCompProperties::EditExpression(const TCaComponentStore* Library, const std::string& Shown)
{
    if (!FComponent || !FCurrent || !Actions().Expr || !OnEditExpression)
        return false;
    std::string text;
    if (!OnEditExpression(*FComponent, Shown, text))
        return false;
    // Only a changed name is looked up, so confirming the present one is not taken for a
    // duplicate. Without a Library there is no lookup and the text is accepted.
    const bool taken = FCurrent->GetCode() == "构件名称" && text != FCurrent->GetParamExpr() && Library &&
                       Library->IndexOfSetName(text) >= 0;
    if (taken)
        ShowInformation("构件类别名称已经存在！");
    else
        FCurrent->SetParamExpr(text);
    // Runs for a refused name as well; only the return value tells the two outcomes apart.
    SendChangeNotify(FComponent, 0, 3);
    Recalculate();
    Refresh();
    return !taken;
}

void TSysCompProperties::CopyParam()
{
    // Overwrites the buffer handed in by SetCopyBuffer; its object is not created or freed here.
    if (FCurrent && FCopyBuffer && Actions().Copy)
        FCopyBuffer->Assign(FCurrent);
}

void TSysCompProperties::PasteParam()
{
    if (!FCurrent || !Actions().Paste)
        return;
    TCaCompParamList& list = *FComponent->GetParamList();
    auto param = MakeObject<TCaCompParam>();
    param->SetOwner(&list);
    param->Assign(FCopyBuffer);
    // The lock came along with Assign; it is removed so that the pasted parameter can be edited
    // and deleted.
    param->SetISLock(false);
    // A code already in the list is replaced by a unique one, which becomes the name too. A code
    // that is still free keeps its own name.
    if (list.IndexOfCode(param->GetCode()) >= 0) {
        const std::string code = list.MakeUniqueCode(param->GetCode());
        param->SetCode(code);
        param->SetName(code);
    }
    // The copy joins the current parameter's group, not the one it was copied from, because it is
    // inserted directly above that parameter.
    param->SetGroup(FCurrent->GetGroup());
    const int at = list.IndexOf(FCurrent);
    list.Insert(at, param.release());
    Refresh();
}

bool TSysCompProperties::MoveParam(TObject* Neighbour)
{
    auto* other = dynamic_cast<TCaCompParam*>(Neighbour);
    // Both parameters must share one owner, since the indexes used below are looked up in a single
    // list.
    if (FLocked || !FCurrent || !other || other->GetOwner() != FCurrent->GetOwner())
        return false;
    TCaCompParamList& list = *FComponent->GetParamList();
    // The current parameter goes to the neighbour's index, so one method serves both directions.
    list.Move(list.IndexOf(FCurrent), list.IndexOf(other));
    Refresh();
    return true;
}

} // namespace kvld
