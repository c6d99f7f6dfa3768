/*
 * Drives the editing of one component copy or one combined-parameter group: a load binds its
 * parameters to the grid, answers which rows and cells are open, and commands change the
 * parameters in place. LoadItem has to come first, because the filters, the cell rules and the
 * commands read the copy, the mode and the project it leaves in the frame. Edits by the commands
 * end in MarkChanged and RefreshAfterEdit, which recalculates the copy and rebinds the rows. A
 * session is closed by ApplyChanges or CancelChanges, and both drop definitions that appeared
 * since the load and gained no instances. The last active page lives in a memory shared by the
 * frames of one application context.
 */
#include "Forms/Properties/kvldCompProperties.h"

#include "Forms/Properties/kvldPropEditorDialogs.h"
#include "Forms/Properties/kvldPropEditorLists.h"
#include "Forms/Properties/kvldPropertyGrids.h"
#include "Forms/Properties/kvldPropertyValueRules.h"

#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaComponentCopy.h"
#include "BusiModel/Components/unCaParamChangedList.h"
#include "BusiModel/Foundation/unCaBaseItemFactory.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/ParamShapes/unCaParamDrawingList.h"
#include "BusiModel/Params/unCaCombinParamCollectItem.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaDigitizerParam.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaCompParamTreeView.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Project/unCaSimpleCompBusiType.h"
#include "BusiModel/Rules/kvldWallScaffoldPosition.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaRoundParameterizeShape.h"
#include "BusiModel/Steel/unCaCompSteelParam.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"
#include "Library/Text/kvldTextFunc.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>

namespace kvld {

TCompPropertiesMemory& CompPropertiesMemory()
{
    // One memory per application context: a new context (a test, a new run)
    // starts from the defaults.
    static TCompPropertiesMemory memory;
    static const void* owner = nullptr;
    // The reset assigns into the same static object, so a reference handed out earlier stays valid
    // and reads the defaults after a change of context.
    if (const void* context = AppContext(); context != owner) {
        owner = context;
        memory = {};
    }
    return memory;
}

namespace {

bool IsSteel(TObject* Item) { return dynamic_cast<TCaCompSteelParam*>(Item) != nullptr; }
bool IsDrawing(TObject* Item) { return dynamic_cast<TCaDigitizerParam*>(Item) != nullptr; }

// An empty string stands for a missing component, a missing list and an unknown code as well as
// for an empty result, so callers can't tell these apart.
std::string ResultOf(TCaComponent* Component, std::string_view Code)
{
    TCaCompParamList* list = Component ? Component->GetParamList() : nullptr;
    TCaCompParam* param = list ? list->FindParamByCode(Code) : nullptr;
    return param ? param->GetParamResult() : std::string();
}

TCaListParameterizeShape* ListShapeOf(TCaComponent* Component)
{
    // The qualified name reaches the overload declared directly in kvld, which takes the shape.
    // Unqualified, the lookup would stop at this function, which hides the other one here.
    return Component ? kvld::ListShapeOf(Component->GetParameterizeShape()) : nullptr;
}

TCaCompSteelParamList* ShapeSteelList(TCaComponent* Component)
{
    TCaListParameterizeShape* shape = ListShapeOf(Component);
    return shape ? shape->GetSteelParamList() : nullptr;
}

// The corner and side bars that "全部纵筋" sums up are all empty.
bool SideBarsEmpty(TCaCompSteelParamList* List)
{
    // CanEditCell opens "全部纵筋" only while these three are empty, and opens the three only while
    // "全部纵筋" is empty, so a section is described in one way or the other.
    return SteelResult(List, "角筋").empty() && SteelResult(List, "B边一侧中部筋").empty() &&
           SteelResult(List, "H边一侧中部筋").empty();
}

} // namespace

TCompPropertiesFrame::TCompPropertiesFrame() : FView(std::make_unique<TCaCompParamTreeView>())
{
    AddProviderFields(FProvider, {"Index", "Code", "ParamResult", "ISLock", "ParamExpr", "Units", "AdjTag", "Notes"});
    FView->CollapseOnNextBind = true;
    // The view calls back through a bare this pointer. That holds because the frame can be neither
    // copied nor assigned, so its address stays the same for as long as it owns the view.
    FView->OnFilterRow = [this](TObject* Item, bool& Accept) { Accept = FilterParam(Item); };
    FView->SetDataProvider(&FProvider);
    FProvider.SetDataView(FView.get());
    HookProviderEvents(FProvider, *this);
    FWorkingCopy = MakeObject<TCaComponentCopy>();
    FParamChanges = MakeObject<TCaParamChangedList>();
    FPositionChanges = MakeObject<TCaPrjParamChangedList>();
}

TCompPropertiesFrame::~TCompPropertiesFrame()
{
    // Members die in reverse order of declaration, so the view goes before the provider that
    // points to it. Both links are cut first: the view lets go of the component, then the provider
    // forgets the view.
    FView->SetOwnerObject(nullptr);
    FProvider.SetDataView(nullptr);
}

TCaComponent* TCompPropertiesFrame::SourceComponent() const
{
    // Null in three cases: nothing is loaded, the current component is not a TCaComponentCopy, or
    // the copy has no source.
    auto* copy = dynamic_cast<TCaComponentCopy*>(FCurrentCopy);
    return copy ? copy->GetSource() : nullptr;
}

std::string TCompPropertiesFrame::SubClass() const { return FCurrentCopy ? FCurrentCopy->GetCompSubClass() : ""; }
std::string TCompPropertiesFrame::Category() const
{
    return FCurrentCopy ? std::as_const(*FCurrentCopy).GetCompCategory() : "";
}
bool TCompPropertiesFrame::IsTop() const { return FCurrentCopy && FCurrentCopy->IsTopComponent(); }
TCaListParameterizeShape* TCompPropertiesFrame::Shape() const { return ListShapeOf(FCurrentCopy); }

// ---- Loading, OK and cancel --------------------------------------------------------

bool TCompPropertiesFrame::LoadItem(TObject* Item, bool BindProject, bool RememberPage)
{
    // A null item leaves the former item, page and project as they were and still reports success.
    if (!Item)
        return true;
    // The current parameter belongs to the item loaded before, so it is dropped before the switch;
    // commands stay disabled until SetCurrentRow names a row again.
    FCurrentParam = nullptr;
    if (auto* copy = dynamic_cast<TCaComponentCopy*>(Item)) {
        FCurrentCopy = copy;
        FGroup = nullptr;
        FMode = 0;
    } else {
        FGroup = Item;
        auto* group = dynamic_cast<TCaCombinParamCollectItem*>(Item);
        // A group of another class, or one whose component is not a copy, leaves no current copy
        // although the mode is 1. Code for mode 1 therefore still has to test FCurrentCopy.
        FCurrentCopy = group ? dynamic_cast<TCaComponentCopy*>(group->GetComponent()) : nullptr;
        FMode = 1;
    }
    if (FCurrentCopy)
        FCurrentCopy->Calculate();
    // Without a component the shape is drawn dark green.
    FDrawnColor = FCurrentCopy ? FCurrentCopy->GetDigitizerColor() : 0x007F00;
    ApplyDefaultsAtLoad();
    FActivePage = StartPage(RememberPage);
    // Falling back to the property page also overwrites the shared memory. With page 5 (cpQDRule)
    // remembered, loading a group starts on page 0, because rule pages need mode 0, and the next
    // component then starts on page 0 too.
    if (FActivePage == cpProperty)
        CompPropertiesMemory().FPage = 0;
    // Without BindProject the project and the definition IDs of the previous load stay in force.
    // In mode 0 the root is taken from the placed source, not from the copy; a root that is no
    // TCaProject leaves the frame without a project.
    if (BindProject) {
        TObject* root = nullptr;
        if (FMode == 0 && SourceComponent())
            root = SourceComponent()->GetRoot();
        else if (FMode == 1 && FCurrentCopy)
            root = FCurrentCopy->GetRoot();
        FProject = dynamic_cast<TCaProject*>(root);
        TakeDefinitionIDs();
    }
    // The owner is set before the bind so that the rows are built from the new item. In mode 1 the
    // rows come from the group itself, not from its component.
    FView->SetOwnerObject(FMode == 0 ? static_cast<TObject*>(FCurrentCopy) : FGroup);
    FProvider.DataBind();
    BindPicture();
    // Needs the project settled above, since the names are gathered from its definitions.
    TakeNameChoices();
    FSummaryPromptStopped = false;
    return true;
}

void TCompPropertiesFrame::TakeNameChoices()
{
    FNameChoices.clear();
    TCaComponentSetList* sets = FProject ? FProject->GetComponentSetList() : nullptr;
    // The placed component answers for its kind, floor and section.
    TObject* fitting = SourceComponent() ? static_cast<TObject*>(SourceComponent()) : FCurrentCopy;
    // The loop condition also covers a missing project or component: the body never runs and the
    // list stays empty after the clear.
    for (int i = 0; sets && fitting && i < sets->GetCount(); ++i)
        if (TCaComponentSet* set = sets->GetComponentSet(i); set && set->CanTake(fitting))
            FNameChoices.push_back(set->GetName());
}

void TCompPropertiesFrame::ApplyDefaultsAtLoad()
{
    TCaComponent* c = FCurrentCopy;
    TCaCompParamList* params = c ? c->GetParamList() : nullptr;
    if (!params)
        return;
    const auto find = [params](std::string_view Code) { return params->FindParamByCode(Code); };
    // For a round hole the top is the bottom plus the section's width. It is written only while
    // the expression still equals the one from GetDisposeTypeParamExpr, so an expression that
    // differs from it survives the load.
    if (FMode == 0 && SubClass() == "洞" && dynamic_cast<TCaRoundParameterizeShape*>(c->GetParameterizeShape()))
        if (TCaCompParam* top = find("顶标高"); top && top->GetParamExpr() == top->GetDisposeTypeParamExpr())
            top->SetParamExpr("[底标高]+[参数图!宽]");
    // Taken from the atlas and the span's beam, never asked for.
    for (const char* code : {"图集名称", "图集编号"})
        if (TCaCompParam* automatic = find(code))
            automatic->SetParamReceiveType(rcAutomatic);
    // Applies to segments only, in line with IsFixedParam, which fixes the concrete grade of
    // whatever is not a top component.
    if (FMode == 0 && !IsTop() && (Category() == "梁" || (Category() == "基础工程" && SubClass() == "基础梁")))
        if (TCaCompParam* grade = find("砼强度等级"))
            grade->SetParamReceiveType(rcAutomatic);
}

bool TCompPropertiesFrame::IsPageVisible(int Page) const
{
    // The deduction, picture and steel pages fall to the default and are never visible, so
    // StartPage can't return them even when one of them is remembered.
    switch (Page) {
    case cpProperty:
        return true;
    case cpMap: {
        // Only a section with something to draw has a sketch worth showing.
        TCaListParameterizeShape* shape = FMode == 0 ? ListShapeOf(FCurrentCopy) : nullptr;
        return shape && shape->GetDrawingList() && shape->GetDrawingList()->GetCount() > 0;
    }
    case cpQDRule:
    case cpDERule:
        return FMode == 0 && FCurrentCopy;
    default:
        return false;
    }
}

int TCompPropertiesFrame::StartPage(bool RememberPage) const
{
    // The remembered number comes from PageChanged, which stores it unchecked, and may belong to a
    // component of another kind. Hence both the range test and the visibility test for the item
    // loaded now.
    const int remembered = CompPropertiesMemory().FPage;
    if (RememberPage && remembered >= 0 && remembered < cpPageCount && IsPageVisible(remembered))
        return remembered;
    return cpProperty;
}

void TCompPropertiesFrame::PageChanged(int Page)
{
    FActivePage = Page;
    CompPropertiesMemory().FPage = Page;
}

void TCompPropertiesFrame::TakeDefinitionIDs()
{
    // This snapshot is what tells old definitions from new ones later. It keeps IDs rather than
    // positions or pointers, so it still fits after the list has been changed.
    FDefinitionIDs.clear();
    TCaComponentSetList* definitions = FProject ? FProject->GetComponentSetList() : nullptr;
    if (!definitions)
        return;
    for (int i = 0; i < definitions->GetCount(); ++i)
        if (auto* definition = dynamic_cast<TCaBaseItem*>(definitions->GetItem(i)))
            FDefinitionIDs.push_back(definition->GetID());
}

void TCompPropertiesFrame::RemoveUnusedNewDefinitions()
{
    TCaComponentSetList* definitions = FProject ? FProject->GetComponentSetList() : nullptr;
    if (!definitions)
        return;
    // Runs from the end because a deletion shifts the entries behind it. With A and B in the
    // snapshot and A, B, C, D in the list, C without instances is deleted, D with two instances
    // stays, and A and B stay even when unused.
    for (int i = definitions->GetCount() - 1; i >= 0; --i) {
        auto* definition = dynamic_cast<TCaComponentSet*>(definitions->GetItem(i));
        if (definition &&
            std::find(FDefinitionIDs.begin(), FDefinitionIDs.end(), definition->GetID()) == FDefinitionIDs.end() &&
            definition->GetInstanceCount() == 0)
            definitions->Delete(i);
    }
    // The snapshot is used up here. Another run needs TakeDefinitionIDs first, because against an
    // empty snapshot every definition counts as new.
    FDefinitionIDs.clear();
    FProject->NotifyObservers(nullptr);
}

void TCompPropertiesFrame::ApplyChanges()
{
    // The rule pages commit while the copy and the project are still bound, and the definitions
    // are cleared up last, so instance counts are read after the other steps have run.
    if (OnApplyPages)
        OnApplyPages();
    RegisterKind();
    SavePicture();
    RemoveUnusedNewDefinitions();
}

void TCompPropertiesFrame::RegisterKind()
{
    TCaSimpleCompBusiType* kinds = FProject && FCurrentCopy && FMode == 0 ? FProject->GetCompKindCatalog() : nullptr;
    if (!kinds)
        return;
    const std::string discipline(TrimText(FCurrentCopy->GetCompSpec()));
    const std::string category(TrimText(Category()));
    const std::string subClass(TrimText(SubClass()));
    // A kind without all three names is no kind of the project.
    if (!discipline.empty() && !category.empty() && !subClass.empty())
        kinds->AddCompSubClass(discipline, category, subClass);
}

void TCompPropertiesFrame::PushSummaryToDefinition(TCaComponent* Component, TObject* Definition)
{
    auto* definition = dynamic_cast<TCaComponentSet*>(Definition);
    TCaCompParamList* params = Component ? Component->GetParamList() : nullptr;
    TCaTemplateComponent* current = definition ? definition->GetCurrentTemplate() : nullptr;
    TCaCompParamList* target = current ? current->GetParamList() : nullptr;
    if (!params || !target)
        return;
    for (int i = 0; i < params->Count(); ++i) {
        TCaCompParam* p = params->Items(i);
        // Only summary characteristics and "墙体厚度" travel. A parameter the template lacks is
        // skipped, not added, so the template's set of parameters stays the same.
        if (!p->GetIsSumCharacter() && p->GetCode() != "墙体厚度")
            continue;
        if (TCaCompParam* same = target->FindParamByCode(p->GetCode())) {
            same->Assign(p);
            if (p->GetIsSumCharacter() && same->GetGroup() == "砖基础信息")
                same->SetIsDisplay(false);
        }
    }
    // Sent once after the loop, so that listeners find the template with all its values rather
    // than half of them.
    SendChangeNotify(definition, 1, 0);
    definition->CalcIfNeeded();
}

void TCompPropertiesFrame::CancelChanges()
{
    // Being a scope object, the suspension also covers RemoveUnusedNewDefinitions at the end and
    // is lifted on an early exit by exception.
    TNotifySuspendScope suspended;
    // The order matters: the pages let go of the copy, then the grid is unbound and bound again to
    // nothing, and only then is the working copy freed. Freed earlier, rows would still point at
    // its parameters.
    ReleasePages();
    if (FCurrentCopy) {
        FView->SetOwnerObject(nullptr);
        FProvider.DataBind();
        FCurrentCopy = nullptr;
        FCurrentParam = nullptr;
        FWorkingCopy.reset();
    }
    RemoveUnusedNewDefinitions();
}

void TCompPropertiesFrame::ReleaseData()
{
    // Unlike CancelChanges this keeps the working copy and the definitions and only takes the
    // pages, the grid and the pointers off the component.
    ReleasePages();
    FView->SetOwnerObject(nullptr);
    FProvider.DataBind();
    FCurrentCopy = nullptr;
    FCurrentParam = nullptr;
}

void TCompPropertiesFrame::RecalcComponent()
{
    if (FCurrentCopy)
        FCurrentCopy->Calculate();
    if (OnChanged)
        OnChanged();
}

void TCompPropertiesFrame::RefreshAfterEdit()
{
    // The colour is read here because an edit may have changed it, and DrawnColor answers from
    // this stored value, not from the copy.
    if (FCurrentCopy)
        FDrawnColor = FCurrentCopy->GetDigitizerColor();
    RecalcComponent();
    // A rebind rather than a mere repaint, because FilterParam decides from current values:
    // setting "截面形式" to something other than "矩形" takes the "箍筋" row of a pillar away.
    FProvider.DataBind();
    FProvider.RefreshView();
    if (OnRefreshGrid)
        OnRefreshGrid();
    ReloadSteel();
    // A new name may stand for another section: the sketch and its grids follow.
    if (FNameEdited) {
        UpdateSectionSize();
        if (OnReloadShapeGrids)
            OnReloadShapeGrids();
    }
}

void TCompPropertiesFrame::MarkChanged(bool Flag)
{
    FChanged = Flag;
    // The comparison uses the source, since the frame edits a copy and the top component is the
    // placed one. Clearing the change flag clears this one too.
    FChangedForTop = Flag && FTopComponent && FTopComponent == SourceComponent();
}

// ---- Rows ----------------------------------------------------------------------------

TObject* TCompPropertiesFrame::RowObject(int Row) { return Row >= 0 ? FView->GetRowObject(Row) : nullptr; }
TCaCompParam* TCompPropertiesFrame::RowParam(int Row) { return dynamic_cast<TCaCompParam*>(RowObject(Row)); }

bool TCompPropertiesFrame::FilterParam(TObject* Item)
{
    auto* p = dynamic_cast<TCaCompParam*>(Item);
    TCaComponent* c = FCurrentCopy;
    // Without a copy there is nothing to judge by, so parameters are listed and other objects are
    // not.
    if (!p || !c)
        return p != nullptr;
    const std::string code = p->GetCode();
    const std::string group = p->GetGroup();
    const std::string s = SubClass();
    const std::string k = Category();
    // Starts from the parameter's own display flag, and the rules down to the last call only hide.
    // The assignment for segments further down runs only while the row is still shown, so it can't
    // bring a hidden row back.
    bool shown = p->GetIsDisplay();
    if ((code == "B" || code == "H") && p->GetParamBelong() == stCivilWork)
        shown = false;
    if (code == "柱类型" && group == "施工属性")
        shown = false;
    if (IsOneOf(s, {"石柱", "砖柱", "砖墙", "砖石条基"}) && (p->GetParamBelong() == stSteelWork || group == "钢筋属性"))
        shown = false;
    if (s == "砼墙" && kvld::IsOtherPositionsScaffold(code, ResultOf(c, "墙位置")))
        shown = false;
    if (IsOneOf(s, {"砼柱", "暗柱", "端柱", "构造柱"}) && code == "箍筋") {
        TCaCompParamList* list = c->GetParamList();
        // A missing "截面形式" keeps the hoop row; only a result that is present and other than "矩形"
        // hides it.
        if (TCaCompParam* form = list ? list->FindParamByCode("截面形式") : nullptr; form && form->GetParamResult() != "矩形")
            shown = false;
    }
    if (s == "窗" && IsOneOf(code, {"加强暗梁纵筋", "加强暗梁箍筋", "加强暗梁高度(mm)"}))
        shown = false;
    if (code == "其它箍筋")
        shown = false;
    if (shown && !IsTop()) {
        shown = !IsDrawing(p) && !IsSteel(p) && !IsOneOf(code, {"构件名称", "计算脚手架", "类别"});
        if (s == "砖墙" && code == "是否生成构造柱")
            shown = false;
        if ((k == "梁" || s == "基础梁") && code == "跨数量")
            shown = false;
    }
    if (shown && IsOneOf(code, {"墙高扣减值", "墙净高"}) && IsTop() && c->GetChildCount() > 0)
        shown = false;
    // The steel rules get the verdict reached so far and have the last word.
    return ApplySteelRowRules(*p, s, c->GetSteelParamList(), shown);
}

bool TCompPropertiesFrame::IsFixedParam(TObject* Item)
{
    auto* p = dynamic_cast<TCaCompParam*>(Item);
    if (!p)
        return true;
    bool fixed = p->GetIsReadOnly();
    const std::string code = p->GetCode();
    const std::string group = p->GetGroup();
    if (code == "砼强度等级" && !IsTop())
        fixed = true;
    // For "计算参数" the verdict is set anew and replaces the two tests above: "板厚度" is free there
    // even if it is marked read-only. "顶标高" and "底标高" are fixed only for the five beam kinds
    // listed, and other codes are free only with a PRI of "1".
    if (group == "计算参数") {
        if (IsOneOf(code, {"起点顶标高", "起点底标高", "终点顶标高", "终点底标高", "砖胎膜厚度", "计算脚手架", "板厚度"}))
            fixed = false;
        else if (IsOneOf(code, {"顶标高", "底标高"}))
            fixed = IsOneOf(SubClass(), {"框架梁", "屋面框架梁", "非框架梁", "连梁", "暗梁"});
        else
            fixed = p->GetPRI() != "1";
    }
    // Once a component has segments, its quantities can't be typed on the component itself.
    if (FCurrentCopy && FCurrentCopy->GetChildCount() > 0 && IsOneOf(group, {"清单工程量", "定额工程量"}))
        fixed = true;
    return fixed;
}

// ---- Cells ---------------------------------------------------------------------------

bool TCompPropertiesFrame::ProviderText(int Row, const std::string& FieldName, std::string& Value)
{
    return ParamGridText(RowParam(Row), Row, FieldName, Value);
}

bool TCompPropertiesFrame::CanEditCell(int Row, const std::string& FieldName)
{
    TObject* item = RowObject(Row);
    auto* p = dynamic_cast<TCaCompParam*>(item);
    if (!p)
        return false;
    // The adjustment cell has its own rule, which is why it is also asked for fixed parameters: a
    // fixed row of "计算参数" may still take an adjustment while its expression stays closed.
    const auto adjustable = [&] {
        if (FieldName != "AdjTag" || p->GetGroup() != "计算参数")
            return false;
        return p->GetIfAdjTagValueCanEdit() || (IsDrawing(p) && !p->GetISLock());
    };
    if (IsFixedParam(p))
        return adjustable();
    const std::string code = p->GetCode();
    if (FieldName == "ParamExpr" && code == "构件名称" && !(FCurrentCopy && FCurrentCopy->IsMainComponent()))
        return false;
    if (IsOneOf(FieldName, {"ISLock", "ParamResult", "Code", "Index"}))
        return false;
    if (FieldName == "AdjTag")
        return adjustable();
    // Settles everything but an unlocked expression. An unlocked "Notes" cell returns true here, a
    // locked "ParamExpr" cell false; the rules below deal with unlocked expressions only.
    if (FieldName != "ParamExpr" || p->GetISLock())
        return !p->GetISLock();
    TCaCompSteelParamList* sl = FCurrentCopy ? FCurrentCopy->GetSteelParamList() : nullptr;
    TCaCompSteelParamList* sp = ShapeSteelList(FCurrentCopy);
    auto* owner = dynamic_cast<TCaCompSteelParamList*>(p->GetOwner());
    // Stays empty for a parameter that is not owned by a steel list. The tests against "否" then
    // fail, so such a parameter doesn't count as having the section editor switched off.
    const std::string e = owner ? SteelResult(owner, "截面编辑") : std::string();
    const std::string k = Category();
    const std::string s = SubClass();
    const bool notPillar = k != "柱" && !IsOneOf(s, {"暗柱", "端柱"});
    if (code == "全部纵筋")
        return !sl || SideBarsEmpty(sl);
    // For beams, "基础梁" and "桩承台" the hoop steel of the section decides alone. Other kinds that are
    // not pillars may always type the limbs, while a pillar needs both the hoop steel and "截面编辑"
    // at "否".
    if (code == "肢数") {
        const bool notation = sp && sp->HasHoopSteel();
        if (k == "梁" || IsOneOf(s, {"基础梁", "桩承台"}))
            return notation;
        return (notation && e == "否") || notPillar;
    }
    if (code == "箍筋")
        return e == "否" || notPillar;
    if (IsOneOf(code, {"角筋", "B边一侧中部筋", "H边一侧中部筋"}))
        return SteelResult(sl, "全部纵筋").empty() && e == "否";
    if (IsOneOf(code, {"上部通长筋", "下部通长筋"}))
        return SteelResult(sl, "全部纵筋").empty();
    if (code == "砼强度等级")
        return IsTop();
    return true;
}

bool TCompPropertiesFrame::IsCellReadOnly(int Row, const std::string& FieldName)
{
    TCaCompParam* p = RowParam(Row);
    if (!p)
        return true;
    const std::string code = p->GetCode();
    auto* owner = dynamic_cast<TCaCompSteelParamList*>(p->GetOwner());
    const std::string e = owner ? SteelResult(owner, "截面编辑") : std::string();
    bool readOnly = false;
    // The first matching branch decides, so the component name is judged by IsTop alone. The two
    // tests after the chain can only add a restriction. The answer is independent of CanEditCell:
    // an unlocked, unfixed "墙位置" expression passes there and is read-only here.
    if (FieldName == "ParamExpr" && code == "构件名称")
        readOnly = !IsTop();
    else if (IsOneOf(code, {"砼强度等级", "垫层砼强度等级", "砖强度等级", "砂浆强度等级", "图集名称", "图集编号", "土壤类别",
                            "放坡方式", "垫层砼等级", "配筋形式", "截面编辑"}) ||
             (code == "全部纵筋" && e == "否"))
        readOnly = true;
    else if (FieldName == "ParamExpr")
        readOnly = p->GetParamEditType() == etReadOnlyItem ||
                   IsOneOf(code, {"放坡起点", "支设挡土板", "施工方式", "条基位置", "数字化类型", "计算脚手架", "顶层连梁",
                                  "起点为顶层暗梁", "终点为顶层暗梁"});
    else if (FieldName == "AdjTag")
        readOnly = p->GetParamType() != ptNumber;
    if (code == "其它箍筋" && !(FCurrentCopy && FCurrentCopy->GetName() == "圈梁"))
        readOnly = true;
    if (FieldName == "ParamExpr" &&
        (IsOneOf(code, {"墙位置", "是否生成构造柱", "是否靠墙", "是否生成过梁", "柱类型", "非单边标注含支座", "类别",
                        "单边标注位置", "标注长度位置", "砖基础材质", "砖基础截面类型", "砖基础强度等级",
                        "砖基础砂浆强度等级"}) ||
         (code == "材质" && IsOneOf(SubClass(), {"砖墙", "栏板", "散水", "扶手、栏杆", "地沟"}))))
        readOnly = true;
    return readOnly;
}

void TCompPropertiesFrame::ToggleLock(int Row)
{
    TCaCompParam* p = RowParam(Row);
    // Fixed rows keep their lock state. The toggle alters no value, so it marks the change without
    // a recalculation.
    if (!p || IsFixedParam(p))
        return;
    p->SetISLock(!p->GetISLock());
    MarkChanged(true);
}

// ---- Commands ------------------------------------------------------------------------

void TCompPropertiesFrame::SetCurrentRow(int Row) { FCurrentParam = RowParam(Row); }

TCompPropertiesActions TCompPropertiesFrame::Actions()
{
    TCompPropertiesActions actions;
    // Without a current row even New is off.
    if (!FCurrentParam) {
        return actions;
    }
    actions.New = actions.Insert = actions.Edit = true;
    TCaCompParam* p = FCurrentParam;
    // Drawing, locked and fixed parameters lose Edit, Expr and Delete but keep New and Insert. A
    // steel parameter takes an expression but not the property dialog, and only custom parameters
    // can be deleted.
    if (!IsDrawing(p) && !p->GetISLock() && !IsFixedParam(p)) {
        actions.Expr = true;
        actions.Delete = p->GetSource() == sCustom;
        actions.Edit = !IsSteel(p);
    } else {
        actions.Expr = actions.Delete = actions.Edit = false;
    }
    if (p->GetCode() == "构件名称")
        actions.Delete = false;
    return actions;
}

void TCompPropertiesFrame::NewParam(bool Insert)
{
    TCaCompParamList* list = FCurrentCopy ? FCurrentCopy->GetParamList() : nullptr;
    if (!list || !OnPropertyDialog)
        return;
    auto param = MakeObject<TCaCompParam>();
    // Owned by the list for the dialog's name check, not yet one of its entries.
    param->SetOwner(list);
    // Set before the dialog so that it sees an inserted parameter as custom; after OK both ways
    // end up as custom.
    if (Insert)
        param->SetSource(sCustom);
    // On a cancel the parameter is still held by the smart pointer and is freed on return. The
    // list gets it only after the release further down.
    if (!OnPropertyDialog(*param, 0))
        return;
    param->SetSource(sCustom);
    if (FMode == 1) {
        param->SetIsCombinParam(true);
        if (auto* group = dynamic_cast<TCaBaseItem*>(FGroup))
            param->SetCollectInfo(group->GetName());
    }
    TCaCompParam* current = FCurrentParam;
    TCaCompParam* added = param.release();
    // The new parameter goes in front of the current one only when both share list and group. The
    // test on the owner matters because the current row may belong to a steel list, where its
    // index would mean nothing for this list.
    if (Insert && current && current->GetOwner() == list && current->GetGroup() == added->GetGroup())
        list->Insert(list->IndexOf(current), added);
    else if (Insert)
        list->InsertInGroup(added);
    else
        list->Add(added);
    if (FMode == 1 && OnParamListChanged)
        OnParamListChanged();
    MarkChanged(true);
    RefreshAfterEdit();
}

void TCompPropertiesFrame::EditParam()
{
    TCaCompParam* p = FCurrentParam;
    if (!p || !OnPropertyDialog)
        return;
    // The dialog edits the parameter itself, so the old code and type have to be noted before it
    // opens.
    const std::string oldCode = p->GetCode();
    const TCaParamType oldType = p->GetParamType();
    if (!OnPropertyDialog(*p, 1))
        return;
    // Other entries of the list may refer to the old code, so it is passed on for the rename. A
    // changed code takes precedence: if the type changed as well, only the notice with 34 is sent.
    if (p->GetCode() != oldCode) {
        RenameCodeInList(*p, oldCode, false);
        SendChangeNotify(p, 0, 34);
    } else if (p->GetParamType() != oldType) {
        SendChangeNotify(p, 0, 30);
    }
    // The copy's quantities hear of the changed parameter.
    p->NotifyOwnerParamChanged();
    MarkChanged(true);
    RefreshAfterEdit();
}

void TCompPropertiesFrame::DeleteParam()
{
    TCaCompParam* p = FCurrentParam;
    TCaCompParamList* list = FCurrentCopy ? FCurrentCopy->GetParamList() : nullptr;
    // Asking Actions again applies the same rules as the enabled command, however the call came
    // about. Without an OnConfirm callback nothing is deleted.
    if (!p || !list || !Actions().Delete || !OnConfirm || !OnConfirm("确定要删除该参数？"))
        return;
    // Cleared before the removal, so that neither the callbacks nor the refresh meets a pointer to
    // a parameter that has left the list.
    FCurrentParam = nullptr;
    list->Remove(p);
    if (FMode == 1 && OnParamListChanged)
        OnParamListChanged();
    MarkChanged(true);
    RefreshAfterEdit();
}

bool TCompPropertiesFrame::EditExpression()
{
    TCaCompParam* p = FCurrentParam;
    if (!p || !FCurrentCopy || !OnEditExpression)
        return false;
    // The editor works on this text copy, so a cancel leaves the parameter untouched.
    std::string expr = p->GetParamExpr();
    if (!OnEditExpression(*FCurrentCopy, expr))
        return false;
    // A name is handed to OnCheckName instead of being stored through SetParamExpr. Its -1 ends
    // the edit before any notice, change mark or refresh.
    if (p->GetCode() == "构件名称") {
        if (OnCheckName && OnCheckName(FCurrentCopy, expr) == -1)
            return false;
        if (OnNameChanged)
            OnNameChanged(FCurrentCopy);
    } else {
        p->SetParamExpr(expr);
    }
    SendChangeNotify(FCurrentCopy, 0, 0);
    MarkChanged(true);
    RefreshAfterEdit();
    return true;
}

std::vector<std::string> TCompPropertiesFrame::RuleHelpCodes() const
{
    // Always three entries, with empty strings for what is missing, so a reader can rely on the
    // positions.
    return {Category(), SubClass(), FCurrentParam ? FCurrentParam->GetCode() : std::string()};
}

void TCompPropertiesFrame::SetFirstParamExpr(std::string_view Code, std::string_view Expr)
{
    // An unknown code or a missing copy is passed over silently, and no notice or recalculation
    // follows from here; that is left to the caller.
    TCaCompParamList* list = FCurrentCopy ? FCurrentCopy->GetParamList() : nullptr;
    if (TCaCompParam* param = list ? list->FindParamByCode(Code) : nullptr)
        param->SetParamExpr(Expr);
}

} // namespace kvld
