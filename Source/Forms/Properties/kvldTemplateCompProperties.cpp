/*
 * Drives the property grid of one template component: it binds the template's parameters to a
 * filtered row view, decides what each cell shows and accepts, and carries out the commands on
 * parameters. LoadTemplate comes first, since it sets the template, the snapshot and the
 * definition ids that the later steps rely on. Commands work on the parameter chosen by
 * SetCurrentRow, change the template directly and record edit states on the view item when there
 * is one. CancelChanges goes back to the snapshot, ApplyChanges keeps the edits, and ReleaseData
 * lets go of the pointers.
 */
#include "Forms/Properties/kvldTemplateCompProperties.h"

#include "Forms/Properties/kvldPropEditorDialogs.h"
#include "Forms/Properties/kvldPropEditorLists.h"
#include "Forms/Properties/kvldPropertyGrids.h"
#include "Forms/Properties/kvldPropertyValueRules.h"

#include "BusiModel/ComponentSets/unCaCompViewItem.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/ParamShapes/unCaParamDrawingList.h"
#include "BusiModel/Params/unCaCombinParamCollectItem.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaDigitizerParam.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaCompBusiType.h"
#include "BusiModel/Project/unCaCompParamTreeView.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Rules/kvldWallScaffoldPosition.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/Steel/unCaCompSteelParam.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"
#include "Library/Text/kvldTextFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>

namespace kvld {

// Returns a reference, so callers store a page through it as well as read it. The context is
// compared on each call: the reset happens at the first use after a switch, not at the switch
// itself.
int& TemplatePageMemory()
{
    // One memory per application context: a new context starts on "属性".
    static int page = tpProperty;
    static const void* owner = nullptr;
    if (const void* context = AppContext(); context != owner) {
        owner = context;
        page = tpProperty;
    }
    return page;
}

namespace {

bool IsSteel(TObject* Item) { return dynamic_cast<TCaCompSteelParam*>(Item) != nullptr; }
bool IsDrawing(TObject* Item) { return dynamic_cast<TCaDigitizerParam*>(Item) != nullptr; }

// Null as soon as one link is missing: no template, no list shape or no steel list. Callers test
// the result.
TCaCompSteelParamList* SteelListOf(TCaTemplateComponent* Template)
{
    TCaListParameterizeShape* shape = Template ? ListShapeOf(Template->GetParameterizeShape()) : nullptr;
    return shape ? shape->GetSteelParamList() : nullptr;
}

} // namespace

std::vector<std::string> CollectTemplateFittingNames(TCaProject* Project, TCaTemplateComponent* Template)
{
    std::vector<std::string> names;
    TCaComponentSetList* sets = Project ? Project->GetComponentSetList() : nullptr;
    TCaComponentSet* own = Template ? Template->GetOwnerComponentSet() : nullptr;
    if (!sets || !own)
        return names;
    // The address of the class information stands for the shape's class, so comparing two pointers
    // compares classes. Two sets without a shape both give null and count as equal.
    const auto shapeClass = [](TCaComponentSet* Set) -> const void* {
        return Set->GetParameterizeShape() ? &Set->GetParameterizeShape()->ClassInfo() : nullptr;
    };
    for (int i = 0; i < sets->GetCount(); ++i) {
        TCaComponentSet* set = sets->GetComponentSet(i);
        // Kind, floor path and shape class must all agree. The template's own set passes its own
        // test, so its name is in the result when the project lists it.
        if (set && set->GetCompSpec() == own->GetCompSpec() && set->GetCompCategory() == own->GetCompCategory() &&
            set->GetCompSubClass() == own->GetCompSubClass() && set->GetFloorIDPath() == own->GetFloorIDPath() &&
            shapeClass(set) == shapeClass(own))
            names.push_back(set->GetName());
    }
    return names;
}

TTemplateCompPropertiesFrame::TTemplateCompPropertiesFrame() : FView(std::make_unique<TCaCompParamTreeView>())
{
    AddProviderFields(FProvider, {"Index", "Code", "ParamResult", "ISLock", "ParamExpr", "AdjTag", "Units", "Notes"});
    FView->CollapseOnNextBind = true;
    FView->OnFilterRow = [this](TObject* Item, bool& Accept) { Accept = FilterParam(Item); };
    FView->SetDataProvider(&FProvider);
    // View and provider know each other by plain pointer from here on; the destructor undoes the
    // provider's side.
    FProvider.SetDataView(FView.get());
    HookProviderEvents(FProvider, *this);
}

TTemplateCompPropertiesFrame::~TTemplateCompPropertiesFrame()
{
    // Done while both objects still exist. Member destruction alone would let one of them go with
    // the other still pointing at it.
    FView->SetOwnerObject(nullptr);
    FProvider.SetDataView(nullptr);
}

std::string TTemplateCompPropertiesFrame::Category() const { return FTemplate ? FTemplate->GetCompCategory() : ""; }
std::string TTemplateCompPropertiesFrame::SubClass() const { return FTemplate ? FTemplate->GetCompSubClass() : ""; }

TCaListParameterizeShape* TTemplateCompPropertiesFrame::MapShape() const
{
    return FTemplate ? ListShapeOf(FTemplate->GetParameterizeShape()) : nullptr;
}

// ---- Loading, OK and cancel --------------------------------------------------------

bool TTemplateCompPropertiesFrame::LoadTemplate(TObject* Item, TCaCompViewItem* ViewItem, bool RememberPage,
                                                bool SaveState)
{
    // Item is either a collected group, whose component is then the template, or the template
    // itself. Without a group a view item is required; a refusal leaves the earlier load as it
    // was.
    auto* group = dynamic_cast<TCaCombinParamCollectItem*>(Item);
    if (!group && !ViewItem)
        return false;
    FCurrentParam = nullptr;
    FCollection = group;
    FViewItem = ViewItem;
    TObject* component = group ? static_cast<TObject*>(group->GetComponent()) : Item;
    FTemplate = dynamic_cast<TCaTemplateComponent*>(component);
    if (FTemplate) {
        // Calculated before the snapshot and the binding, so both see current results.
        FTemplate->Calculate();
        FProject = dynamic_cast<TCaProject*>(FTemplate->GetRoot());
        // Notes which definitions exist at this moment. RemoveNewEmptyDefinitions takes an id
        // outside this list as made since the load.
        FDefinitionIDs.clear();
        if (TCaComponentSetList* sets = FProject ? FProject->GetComponentSetList() : nullptr)
            for (int i = 0; i < sets->GetCount(); ++i)
                if (TCaComponentSet* set = sets->GetComponentSet(i))
                    FDefinitionIDs.push_back(set->GetID());
        // With SaveState false an earlier snapshot stays, so a cancel still returns to the
        // template it was taken from, even while another one is shown.
        if (SaveState) {
            FSavedName = FTemplate->GetName();
            FSavedTemplate = FTemplate;
            FSaved = std::make_unique<TCaTemplateComponentMemenTo>();
            FSaved->SaveState(FTemplate);
        }
        FView->SetOwnerObject(group ? static_cast<TObject*>(group) : FTemplate);
        FFittingNames = CollectTemplateFittingNames(FProject, FTemplate);
    } else {
        // An item whose component is no template still counts as loaded: the grid is emptied and
        // the answer is true.
        FProject = nullptr;
        FDefinitionIDs.clear();
        FFittingNames.clear();
        FView->SetOwnerObject(nullptr);
    }
    TakeColour();
    FAtlasName.clear();
    if (FTemplate && !group)
        if (TCaCompParamList* list = FTemplate->GetParamList())
            FAtlasName = list->GetParamExprByCode("图集名称");
    FProvider.DataBind();
    // Looked up after the template and group are set, because IsPageVisible depends on them. If
    // the map page is remembered but this template has no drawings, the property page opens and
    // the memory is overwritten too, so the next template also starts there.
    const int remembered = TemplatePageMemory();
    if (RememberPage && remembered >= 0 && remembered < tpPageCount && IsPageVisible(remembered)) {
        FActivePage = remembered;
    } else {
        FActivePage = tpProperty;
        TemplatePageMemory() = tpProperty;
    }
    if (OnLoaded)
        OnLoaded();
    return true;
}

bool TTemplateCompPropertiesFrame::IsPageVisible(int Page) const
{
    if (Page == tpProperty)
        return true;
    if (Page != tpMap || FCollection)
        return false;
    // The map page needs a list shape with at least one drawing; a collected group has been turned
    // away above.
    TCaListParameterizeShape* shape = MapShape();
    return shape && shape->GetDrawingList() && shape->GetDrawingList()->GetCount() > 0;
}

void TTemplateCompPropertiesFrame::TakeColour()
{
    // The template keeps its drawing colour as the number text of "图形颜色".
    TCaCompParamList* list = FTemplate ? FTemplate->GetParamList() : nullptr;
    // A text that is no number gives colour 0, whereas a missing parameter list gives 0x007F00.
    FColour = list ? static_cast<std::uint32_t>(StrToIntDef(list->GetParamExprByCode("图形颜色"), 0)) : 0x007F00;
}

void TTemplateCompPropertiesFrame::PageChanged(int Page)
{
    FActivePage = Page;
    TemplatePageMemory() = Page;
}

void TTemplateCompPropertiesFrame::RecalcComponentSet()
{
    if (TCaComponentSet* set = FTemplate ? FTemplate->GetOwnerComponentSet() : nullptr)
        set->CalcIfNeeded();
}

void TTemplateCompPropertiesFrame::RemoveNewEmptyDefinitions()
{
    TCaComponentSetList* sets = FProject ? FProject->GetComponentSetList() : nullptr;
    if (!sets)
        return;
    // Runs backwards because Delete moves the later sets down by one. With ids 1 and 2 noted at
    // load, a set with id 3 goes if it has no instances and stays if it has one.
    for (int i = sets->GetCount() - 1; i >= 0; --i) {
        TCaComponentSet* set = sets->GetComponentSet(i);
        if (set && std::find(FDefinitionIDs.begin(), FDefinitionIDs.end(), set->GetID()) == FDefinitionIDs.end() &&
            set->GetInstanceCount() == 0)
            sets->Delete(i);
    }
}

void TTemplateCompPropertiesFrame::ApplyChanges()
{
    // The kind boxes are display only: the template's own kind is what they
    // hold, and the project's business types learn it.
    if (FTemplate && FProject && !FCollection)
        FProject->GetCompTypeList().AddCompSubClass(TrimText(FTemplate->GetCompSpec()),
                                                    TrimText(FTemplate->GetCompCategory()),
                                                    TrimText(FTemplate->GetCompSubClass()));
    RemoveNewEmptyDefinitions();
}

void TTemplateCompPropertiesFrame::CancelChanges()
{
    if (FSaved && FSavedTemplate) {
        TCaTemplateComponent& saved = *FSavedTemplate;
        // The name goes back through the top template's ChangeName and not by the snapshot alone,
        // and this happens before the state is restored.
        if (FTopTemplate && !SameText(saved.GetName(), FSavedName))
            FTopTemplate->ChangeName(FSavedName);
        // The saved state brings back what it holds; parameters added since are
        // not in it and leave with the cancel. Sub-templates come back whole.
        TCaCompParamList* list = saved.GetParamList();
        // Starts at the end so that deleting doesn't skip an entry; without a list it starts at -1
        // and the loop does not run.
        for (int i = list ? list->Count() - 1 : -1; i >= 0; --i)
            if (list->Items(i)->GetState() == stAdd)
                list->Delete(i);
        FSaved->RestoreState(&saved);
        // The snapshot is used up: a second cancel only cleans up definitions.
        FSaved.reset();
        // What stood for the old sub-templates is gone with them.
        if (FTemplate != &saved) {
            FTemplate = nullptr;
            FCollection = nullptr;
            FView->SetOwnerObject(nullptr);
            FProvider.DataBind();
        }
    }
    RemoveNewEmptyDefinitions();
}

void TTemplateCompPropertiesFrame::ReleaseData()
{
    // The view loses its owner and is bound again first, so no row refers to the template once the
    // pointers below are dropped.
    FView->SetOwnerObject(nullptr);
    FProvider.DataBind();
    FSaved.reset();
    FSavedTemplate = nullptr;
    FTemplate = nullptr;
    FCollection = nullptr;
    FCurrentParam = nullptr;
}

// ---- Rows ----------------------------------------------------------------------------

TObject* TTemplateCompPropertiesFrame::RowObject(int Row) { return Row >= 0 ? FView->GetRowObject(Row) : nullptr; }
// Null for a negative row and for a row whose object is not a parameter, so callers need one test
// for both.
TCaCompParam* TTemplateCompPropertiesFrame::RowParam(int Row) { return dynamic_cast<TCaCompParam*>(RowObject(Row)); }

TCaCompParam* TTemplateCompPropertiesFrame::FindTemplateParam(std::string_view Code) const
{
    TCaCompParamList* list = FTemplate ? FTemplate->GetParamList() : nullptr;
    // The template's own list goes first; a steel parameter with the same code is found only when
    // that list has none.
    TCaCompParam* param = list ? list->FindParamByCode(Code) : nullptr;
    if (!param)
        if (TCaCompSteelParamList* steel = SteelListOf(FTemplate))
            param = steel->FindParamByCode(Code);
    return param;
}

void TTemplateCompPropertiesFrame::SetParamExpr(std::string_view Code, std::string_view Expr)
{
    if (TCaCompParam* param = FindTemplateParam(Code))
        param->SetParamExpr(Expr);
}

void TTemplateCompPropertiesFrame::SetShowAll(bool Value)
{
    FShowAll = Value;
    // Set before Rebuild, as FShowAll is, because the binding runs the filter and builds the rows
    // from both.
    FView->HideGroupRows = !Value;
    Rebuild();
}

void TTemplateCompPropertiesFrame::Rebuild()
{
    // Binding makes the rows anew and runs FilterParam again; the grid is told last, when the rows
    // are complete.
    FProvider.DataBind();
    FProvider.RefreshView();
    if (OnRefreshGrid)
        OnRefreshGrid();
}

bool TTemplateCompPropertiesFrame::FilterParam(TObject* Item)
{
    auto* p = dynamic_cast<TCaCompParam*>(Item);
    // Objects that are not parameters are left out. Without a template the rules below have
    // nothing to go by, so parameters pass unfiltered.
    if (!p || !FTemplate)
        return p != nullptr;
    const std::string code = p->GetCode();
    const std::string group = p->GetGroup();
    const std::string s = SubClass();
    const std::string k = Category();
    const std::string special = FTemplate->GetSpecialCode();
    // Steel is recognised by belonging or by group, so a parameter filed under the steel group is
    // treated as steel whatever its belonging says.
    const bool steelWork = p->GetParamBelong() == stSteelWork || group == "钢筋属性";
    // Starts from the parameter's own display flag. The rules that follow can only take the row
    // away, so their order does not matter; the steel rules at the end get the outcome and give
    // the final answer.
    bool shown = p->GetIsDisplay();
    // The short view keeps simple items only; with FShowAll on, this rule is skipped.
    if (!FShowAll && !p->GetIsSimpleItem())
        shown = false;
    if ((code == "B" || code == "H") && p->GetParamBelong() == stCivilWork)
        shown = false;
    if (code == "柱类型" && group == "施工属性")
        shown = false;
    // The special code stands beside the sub-class here: a template of another sub-class loses its
    // steel rows too when its special code is one of these.
    if ((IsOneOf(s, {"石柱", "砖柱"}) ||
         IsOneOf(special, {"挖桩承台土方", "桩承台垫层", "挖基础梁土方", "基础梁垫层", "挖独立基础土方", "独立基础垫层",
                           "砼条基垫层", "挖砼条基土方"})) &&
        (steelWork || code == "垫层外扩值"))
        shown = false;
    if ((IsOneOf(s, {"砖墙", "砖石条基", "垫层"}) || k == "土(石)方工程") && steelWork)
        shown = false;
    // Which scaffold rows fit depends on the result of "墙位置"; without that parameter in the list
    // the rule is left out.
    TCaCompParamList* own = FTemplate->GetParamList();
    if (s == "砼墙" && own && own->FindParamByCode("墙位置")
        && kvld::IsOtherPositionsScaffold(code, own->GetParamResultByCode("墙位置")))
        shown = false;
    if (s == "窗" && IsOneOf(code, {"加强暗梁纵筋", "加强暗梁箍筋", "加强暗梁高度(mm)"}))
        shown = false;
    if (code == "其它箍筋")
        shown = false;
    // Columns show "箍筋" here for a rectangular section only. An empty "截面形式" is not "矩形" either,
    // so it hides the row as well.
    if (IsOneOf(s, {"砼柱", "暗柱", "端柱", "构造柱"}) && code == "箍筋" && own &&
        own->GetParamResultByCode("截面形式") != "矩形")
        shown = false;
    return ApplySteelRowRules(*p, s, SteelListOf(FTemplate), shown);
}

bool TTemplateCompPropertiesFrame::IsFixedParam(TObject* Item)
{
    auto* p = dynamic_cast<TCaCompParam*>(Item);
    // Whatever is not a parameter counts as fixed, so callers need no extra test before refusing
    // an edit.
    if (!p)
        return true;
    const std::string code = p->GetCode();
    // Of the drawing parameters only colour and line width can be changed; this decides before any
    // of the rules below.
    if (IsDrawing(p))
        return !IsOneOf(code, {"图形颜色", "线宽"});
    auto* owner = dynamic_cast<TCaTemplateComponent*>(p->GetOwnerComponent());
    const std::string ownerSub = owner ? owner->GetCompSubClass() : "";
    // Fixed by code, or because the value is passed on or received automatically: an entry typed
    // by hand has no place there.
    if (IsOneOf(code, {"截面形式", "截面尺寸", "位置", "柱断面周长", "散水长度", "散水面积", "垫层体积"}) ||
        p->GetIsTransitValue() || p->GetParamReceiveType() == rcAutomatic)
        return true;
    if (code == "板厚" && owner && ownerSub == "基础梁")
        return true;
    // A sub-template can't be renamed from its own row; the top template can.
    if (code == "构件名称" && owner && !owner->IsTopTemplate())
        return true;
    // Fixed everywhere except in a "散水" template, and also when the parameter has no owning
    // template.
    if (code == "垫层底宽" && !(owner && ownerSub == "散水"))
        return true;
    return p->GetIsReadOnly();
}

// ---- Cells ---------------------------------------------------------------------------

bool TTemplateCompPropertiesFrame::ProviderText(int Row, const std::string& FieldName, std::string& Value)
{
    TCaCompParam* p = RowParam(Row);
    if (p && FieldName == "Code" && IsSteel(p) && IsOneOf(p->GetCode(), {"环式纵向受力筋", "环式横向受力筋"})) {
        // Shown without the ring, in display only.
        Value = p->GetCode() == "环式纵向受力筋" ? "纵向受力筋" : "横向受力筋";
        // The unit is put on here because this branch returns before ParamGridText. With the unit
        // "mm" the first code shows as "纵向受力筋(mm)".
        if (!p->GetUnits().empty())
            Value += "(" + p->GetUnits() + ")";
        return true;
    }
    return ParamGridText(p, Row, FieldName, Value);
}

bool TTemplateCompPropertiesFrame::CanEditCell(int Row, const std::string& FieldName)
{
    TCaCompParam* p = RowParam(Row);
    if (!p || FieldName == "Index")
        return false;
    // A drawing parameter may be adjusted when its flag allows it or when it is unlocked; for
    // others the flag alone decides and the lock plays no part.
    const auto adjustable = [&] { return IsDrawing(p) ? p->GetIfAdjTagValueCanEdit() || !p->GetISLock()
                                                      : p->GetIfAdjTagValueCanEdit(); };
    // A fixed parameter opens one cell at most: the adjustment of a "计算参数" row.
    if (IsFixedParam(p))
        return FieldName == "AdjTag" && p->GetGroup() == "计算参数" && adjustable();
    if (IsOneOf(FieldName, {"ISLock", "ParamResult", "Code"}))
        return false;
    // Decided before the lock tests below, so a locked parameter can still be adjusted if its flag
    // permits.
    if (FieldName == "AdjTag")
        return adjustable();
    // Columns such as units and notes depend on the lock alone; from here on only the expression
    // is in question.
    if (FieldName != "ParamExpr")
        return !p->GetISLock();
    if (p->GetISLock())
        return false;
    const std::string code = p->GetCode();
    TCaCompSteelParamList* sl = SteelListOf(FTemplate);
    auto* owner = dynamic_cast<TCaCompSteelParamList*>(p->GetOwner());
    // Comes from the parameter's own steel list and stays empty for a parameter outside one, so a
    // test for "否" fails there.
    const std::string e = owner ? SteelResult(owner, "截面编辑") : std::string();
    const std::string k = Category();
    const std::string s = SubClass();
    const bool notPillar = k != "柱" && !IsOneOf(s, {"暗柱", "端柱"});
    // Total bars and the split into corner and side bars exclude each other. A result in "角筋"
    // closes this cell, and an expression in "全部纵筋" closes "角筋" in the next rule.
    if (code == "全部纵筋")
        return !sl || (SteelResult(sl, "角筋").empty() && SteelResult(sl, "B边一侧中部筋").empty() &&
                       SteelResult(sl, "H边一侧中部筋").empty());
    if (IsOneOf(code, {"角筋", "B边一侧中部筋", "H边一侧中部筋"}))
        return SteelExpr(sl, "全部纵筋").empty() && e == "否";
    if (IsOneOf(code, {"上部通长筋", "下部通长筋"}))
        return SteelExpr(sl, "全部纵筋").empty();
    if (code == "肢数") {
        const bool notation = !sl || sl->HasHoopSteel();
        // In pillars the limb count needs both a hoop notation and "截面编辑" at "否"; elsewhere it is
        // open. Beams replace this answer below: there a steel list with hoop steel is required
        // and "截面编辑" does not count.
        bool can = (notation && e == "否") || notPillar;
        if (k == "梁" || s == "基础梁")
            can = sl && sl->HasHoopSteel();
        return can;
    }
    if (code == "箍筋")
        return e == "否" || notPillar;
    return true;
}

bool TTemplateCompPropertiesFrame::IsCellReadOnly(int Row, const std::string& FieldName)
{
    TCaCompParam* p = RowParam(Row);
    if (!p)
        return true;
    const std::string code = p->GetCode();
    // Rules joined with this apply to the expression column only. The others hold for the whole
    // row, so "砼强度等级" is read-only in its notes as well.
    const bool expr = FieldName == "ParamExpr";
    auto* owner = dynamic_cast<TCaCompSteelParamList*>(p->GetOwner());
    const std::string e = owner ? SteelResult(owner, "截面编辑") : std::string();
    // In the chain below the first matching branch decides. For the expression of "构件名称" the edit
    // type is therefore not asked: a top template's name stays writable. The two tests after the
    // chain can still close a cell that it left open.
    bool readOnly = false;
    if (expr && code == "构件名称")
        readOnly = FTemplate && !FTemplate->IsTopTemplate();
    else if (IsOneOf(code, {"砼强度等级", "计算脚手架", "图集名称", "图集编号", "土壤类别", "放坡方式", "垫层砼强度等级",
                            "垫层砼等级", "砂浆强度等级", "砖强度等级", "配筋形式"}) ||
             (code == "材质" && IsOneOf(SubClass(), {"砖墙", "栏板", "散水", "扶手、栏杆", "地沟"})))
        readOnly = true;
    else if (expr && (IsOneOf(code, {"顶层连梁", "起点为顶层暗梁", "终点为顶层暗梁", "放坡起点", "支设挡土板", "施工方式",
                                     "条基位置"}) ||
                      p->GetParamEditType() == etReadOnlyItem))
        readOnly = true;
    else if (code == "截面编辑" || (code == "全部纵筋" && e == "否"))
        readOnly = true;
    else if ((expr && code == "数字化类型") || (FieldName == "AdjTag" && p->GetParamType() != ptNumber))
        readOnly = true;
    // Goes by the template's name, not its sub-class.
    if (code == "其它箍筋" && !(FTemplate && FTemplate->GetName() == "圈梁"))
        readOnly = true;
    if (expr && IsOneOf(code, {"非单边标注含支座", "类别", "单边标注位置", "标注长度位置", "墙位置", "是否生成构造柱",
                               "是否生成过梁", "是否靠墙", "柱类型"}))
        readOnly = true;
    return readOnly;
}

std::string TTemplateCompPropertiesFrame::LockSymbol(int Row)
{
    TCaCompParam* p = RowParam(Row);
    if (!p)
        return {};
    // Being fixed outranks the lock: such a row shows the square whether it is locked or not, and
    // ToggleLock refuses it by the same test.
    if (IsFixedParam(p))
        return "■";
    return p->GetISLock() ? "●" : "○";
}

void TTemplateCompPropertiesFrame::ToggleLock(int Row)
{
    TCaCompParam* p = RowParam(Row);
    if (!p || IsFixedParam(p))
        return;
    // The lock counts as an edit of the parameter, so it is recorded like a changed value.
    p->SetISLock(!p->GetISLock());
    FModified = true;
    MarkEdited(p);
}

// ---- Recorded states -----------------------------------------------------------------

TCaParamViewItem* TTemplateCompPropertiesFrame::FindEntry(TObject* Param) const
{
    if (!FViewItem || !Param)
        return nullptr;
    // Drawing, steel and ordinary parameters have separate entry lists, searched in this order. An
    // entry is matched by the object it points to and not by code, so it is still found after a
    // rename.
    for (TCaParamRowList* list : {static_cast<TCaParamRowList*>(&FViewItem->GetDigShapeParamList()),
                                  static_cast<TCaParamRowList*>(&FViewItem->GetSteelParamViewItemList()),
                                  static_cast<TCaParamRowList*>(&FViewItem->GetParamViewItemList())})
        for (int i = 0; i < list->GetCount(); ++i)
            if (auto* entry = dynamic_cast<TCaParamViewItem*>(list->GetItem(i)); entry && entry->GetDataObject() == Param)
                return entry;
    return nullptr;
}

void TTemplateCompPropertiesFrame::MarkTemplateEdited()
{
    if (FViewItem)
        RecordState(*FViewItem, stEdit);
    // A template that is itself new stays marked as added; setting it to edited would lose that.
    if (FTemplate && FTemplate->GetEditState() != stAdd)
        FTemplate->SetEditState(stEdit);
}

void TTemplateCompPropertiesFrame::MarkEdited(TCaCompParam* Param)
{
    if (Param)
        RecordState(*Param, stEdit);
    // The entry is optional: without a view item, or without an entry for this parameter, only the
    // parameter and the template are marked.
    if (TCaParamViewItem* entry = FindEntry(Param))
        RecordState(*entry, stEdit);
    MarkTemplateEdited();
}

// ---- Commands ------------------------------------------------------------------------

void TTemplateCompPropertiesFrame::SetCurrentRow(int Row) { FCurrentParam = RowParam(Row); }

TTemplateActions TTemplateCompPropertiesFrame::Actions()
{
    TTemplateActions actions;
    TCaCompParam* p = FCurrentParam;
    if (!p)
        return actions;
    actions.New = actions.Insert = actions.Edit = true;
    // Expression, delete and edit need a parameter that is no drawing, not locked and not fixed.
    // New and insert only need a current row.
    const bool free = !IsDrawing(p) && !p->GetISLock() && !IsFixedParam(p);
    actions.Expr = actions.Delete = actions.Edit = free;
    // The component's name can be edited but not deleted.
    if (p->GetCode() == "构件名称")
        actions.Delete = false;
    return actions;
}

void TTemplateCompPropertiesFrame::NewParam(bool Insert)
{
    TCaCompParamList* list = FTemplate ? FTemplate->GetParamList() : nullptr;
    // Inserting needs a current parameter to go by; adding does not.
    if (!list || !OnPropertyDialog || (Insert && !FCurrentParam))
        return;
    auto param = MakeObject<TCaCompParam>();
    // The owner is set before the dialog runs, so the dialog can reach the list through the
    // parameter. The list does not hold the parameter yet, and a cancelled dialog simply lets it
    // go.
    param->SetOwner(list);
    param->SetIsDisplay(true);
    param->SetPRI("1");
    if (!OnPropertyDialog(*param, 0))
        return;
    // A parameter deleted in this dialog comes back instead of a second one.
    for (auto it = FDeleted.begin(); it != FDeleted.end(); ++it) {
        TCaParamViewItem* entry = FindEntry(it->get());
        // Revived only if its entry is still marked deleted and the code agrees, letter case
        // aside.
        if (!entry || entry->GetState() != stDel || !SameText((*it)->GetCode(), param->GetCode()))
            continue;
        // Released before the erase, which then destroys an empty holder and not the parameter
        // that the list takes over.
        TCaCompParam* revived = it->release();
        FDeleted.erase(it);
        list->Add(revived);
        revived->SetState(stEdit);
        entry->SetState(stEdit);
        entry->SetName(revived->GetName());
        MarkTemplateEdited();
        FModified = true;
        RecalcComponentSet();
        Rebuild();
        return;
    }
    TCaCompParam* current = FCurrentParam;
    TCaCompParam* added = param.release();
    // The place before the current row is used only when both share the list and the group. With a
    // steel row current, or another group chosen in the dialog, InsertInGroup finds the place.
    if (Insert && current->GetOwner() == list && current->GetGroup() == added->GetGroup())
        list->Insert(list->IndexOf(current), added);
    else if (Insert)
        list->InsertInGroup(added);
    else
        list->Add(added);
    added->SetState(stAdd);
    MarkTemplateEdited();
    if (FViewItem) {
        auto entry = MakeObject<TCaParamViewItem>();
        entry->SetName(added->GetName());
        // A new entry starts with equal old and new names; a later EditParam changes the name
        // alone, so the two can then be compared.
        entry->SetOldName(added->GetName());
        entry->SetState(stAdd);
        entry->SetDataObject(added);
        TCaParamViewItemList& entries = FViewItem->GetParamViewItemList();
        entry->SetOwner(&entries);
        entries.Add(entry.release());
    }
    FModified = true;
    // Recalculated before the rebuild, so that the new rows show current results.
    RecalcComponentSet();
    Rebuild();
}

void TTemplateCompPropertiesFrame::EditParam()
{
    TCaCompParam* p = FCurrentParam;
    if (!p || !OnPropertyDialog)
        return;
    // Kept before the dialog opens, because the dialog writes into the parameter itself.
    const std::string oldCode = p->GetCode();
    const TCaParamType oldType = p->GetParamType();
    if (!OnPropertyDialog(*p, 1))
        return;
    // A new code goes through the list first, so that its uses are renamed before anyone is
    // notified. When code and type change together, only the rename is announced. A change of
    // letter case alone is not treated as a rename.
    if (!SameText(p->GetCode(), oldCode)) {
        RenameCodeInList(*p, oldCode, false);
        SendChangeNotify(p, 0, 34);
        RecalcComponentSet();
    } else if (p->GetParamType() != oldType) {
        SendChangeNotify(p, 0, 30);
        RecalcComponentSet();
    }
    // Done after any accepted dialog, since other values than code and type may have changed too.
    if (FTemplate)
        FTemplate->InvalidateQty(p, nullptr);
    FModified = true;
    MarkEdited(p);
    if (TCaParamViewItem* entry = FindEntry(p))
        entry->SetName(p->GetName());
    Rebuild();
}

void TTemplateCompPropertiesFrame::DeleteParam()
{
    TCaCompParam* p = FCurrentParam;
    TCaCompParamList* list = FTemplate ? FTemplate->GetParamList() : nullptr;
    // The confirmation stands last, so the user is asked only about a parameter that can really be
    // deleted. Parameters of the steel or drawing lists are turned away by the owner test.
    if (!p || !list || p->GetOwner() != list || !Actions().Delete || !OnConfirm || !OnConfirm("确定要删除该参数？"))
        return;
    // Cleared after Actions, which reads it, and before the parameter leaves the list, so that no
    // command finds it afterwards.
    FCurrentParam = nullptr;
    TCaParamViewItem* entry = FindEntry(p);
    bool keep = false;
    if (entry && entry->GetState() == stAdd) {
        // New in this dialog: no trace for the instances.
        TCaParamViewItemList& entries = FViewItem->GetParamViewItemList();
        entries.Remove(entry);
    } else if (entry) {
        entry->SetState(stDel);
        p->SetState(stDel);
        keep = true;
    }
    MarkTemplateEdited();
    // Extract takes the parameter out without destroying it. Its entry still points to it, and
    // NewParam looks through FDeleted to bring it back. Without a kept entry, the list removes it
    // for good.
    if (keep)
        FDeleted.emplace_back(static_cast<TCaCompParam*>(list->Extract(p)));
    else
        list->Remove(p);
    FModified = true;
    RecalcComponentSet();
    Rebuild();
}

bool TTemplateCompPropertiesFrame::EditExpression()
{
    TCaCompParam* p = FCurrentParam;
    if (!p || !FTemplate || !OnEditExpression)
        return false;
    // The editor works on a copy, so a refusal leaves the parameter's expression unchanged.
    std::string expr = p->GetParamExpr();
    if (!OnEditExpression(*FTemplate, expr))
        return false;
    p->SetParamExpr(expr);
    p->Calculate();
    MarkEdited(p);
    // The view item carries the component's name too and follows the new expression text.
    if (p->GetCode() == "构件名称" && FViewItem)
        FViewItem->SetName(expr);
    FModified = true;
    // Sent after the parameter has its new expression and result, so a listener that reads the
    // template finds both.
    SendChangeNotify(FTemplate, 0, 0);
    RecalcComponentSet();
    Rebuild();
    return true;
}

int TTemplateCompPropertiesFrame::MoveParam(int Row, int Delta)
{
    TCaCompParamList* list = FTemplate ? FTemplate->GetParamList() : nullptr;
    TCaCompParam* p = RowParam(Row);
    TCaCompParam* neighbour = RowParam(Row + Delta);
    // Neighbours are rows, and both must belong to the template's own list. Moving row 0 by -1
    // asks for row -1, gets null and ends with -1.
    if (!list || !p || !neighbour || p->GetOwner() != list || neighbour->GetOwner() != list)
        return -1;
    // Translated from rows to list positions, because filtered-out parameters may lie between. If
    // positions 0 and 2 are shown and 1 is hidden, moving row 0 down by one calls Move(0, 2).
    list->Move(list->IndexOf(p), list->IndexOf(neighbour));
    FModified = true;
    Rebuild();
    // Looked up after the rebuild, since the rows were made anew; the moved parameter becomes the
    // current one wherever it landed.
    const int moved = FView->IndexOfRowObject(p);
    FCurrentParam = p;
    return moved;
}

} // namespace kvld
