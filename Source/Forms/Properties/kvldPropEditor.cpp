/*
 * Drives a property grid for a bound component or, when none is bound, for the current template of
 * a component set. The bind methods set the shared pointers FComponent, FDefinition, FTemplate and
 * FSelection and then reach Rebind, which gives FView its owner and has FProvider collect the
 * rows. Row filter, cell text and edit permission read those same pointers, so they must be set
 * before the rebind. With several components selected, a row stays only if it passes for each of
 * them, and differing values show as a question mark.
 */
#include "Forms/Properties/kvldPropEditor.h"

#include "Forms/Properties/kvldPropEditorLists.h"

#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaComponentList.h"
#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaDigitizerParam.h"
#include "BusiModel/Params/unCaManualInputComp.h"
#include "BusiModel/Params/unCaParameterizeShapeParam.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/Steel/unCaCompDigShapeParam.h"
#include "BusiModel/Steel/unCaCompDigShapeParamList.h"
#include "BusiModel/Steel/unCaCompSteelList.h"
#include "BusiModel/Steel/unCaCompSteelParam.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldNumText.h"
#include "Library/Text/kvldTextFunc.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <algorithm>
#include <array>

namespace kvld {

namespace {

TCaListParameterizeShape* ListShapeOf(TCaComponent* Component)
{
    return Component ? kvld::ListShapeOf(Component->GetParameterizeShape()) : nullptr;
}

TCaListParameterizeShape* ListShapeOf(TCaComponentSet* Definition)
{
    return Definition ? kvld::ListShapeOf(Definition->GetParameterizeShape()) : nullptr;
}

// The long bars given whole and the long bars given per side exclude each other.
constexpr std::array<std::string_view, 6> kLongBarRows{"全部纵筋",  "B边一侧中部筋", "H边一侧中部筋",
                                                      "角筋",      "上部通长筋",    "下部通长筋"};
constexpr std::array<std::string_view, 5> kSideBarCodes{"B边一侧中部筋", "H边一侧中部筋", "角筋", "上部通长筋",
                                                       "下部通长筋"};
// Values the model keeps itself.
constexpr std::array<std::string_view, 10> kFixedCodes{"面积",     "总线长",   "顶点数",   "线段数", "数字化类型",
                                                       "图形颜色", "梁板关系", "模板类型", "随墙厚", "开挖深度"};

// The corner and side bars that "全部纵筋" sums up.
bool SideBarsEmpty(TCaCompSteelParamList* List)
{
    return SteelResult(List, "角筋").empty() && SteelResult(List, "B边一侧中部筋").empty() &&
           SteelResult(List, "H边一侧中部筋").empty();
}

} // namespace

TPropEditorFrame::TPropEditorFrame() : FSteelItems(MakeObject<TCaCompSteelList>())
{
    for (const char* name : {"Index", "Code", "ParamExpr"}) {
        TThunderProvField* field = FProvider.AddField();
        field->SetFieldName(name);
        field->SetPropName(name);
    }
    FView.SetDataProvider(&FProvider);
    FProvider.SetDataView(&FView);
    FView.OnFilterRow = [this](TObject* Item, bool& Accept) { Accept = FilterRow(Item); };
    FProvider.OnGetProviderText = [this](TThunderDataProvider*, int ARow, const std::string& FieldName,
                                         std::string& Value, int& HRValue) {
        // HRValue becomes 0 only when the text was supplied here; otherwise it keeps the caller's
        // value.
        if (ProviderText(ARow, FieldName, Value))
            HRValue = 0;
    };
    FProvider.OnGetProviderEditText = [this](TThunderDataProvider*, int ARow, const std::string& FieldName,
                                             std::string& Value, int& HRValue) {
        if (ProviderEditText(ARow, FieldName, Value))
            HRValue = 0;
    };
    FProvider.OnBeforeSetProviderEidtText = [this](TThunderDataProvider*, int ARow, const std::string& FieldName,
                                                   TVariant& Value, int& HRValue) {
        BeforeStore(ARow, FieldName, Value, HRValue);
    };
    FProvider.OnAfterSetProviderEidtText = [this](TThunderDataProvider*, int ARow, const std::string& FieldName,
                                                  TVariant& Value, int&) { AfterStore(ARow, FieldName, Value); };
}

TPropEditorFrame::~TPropEditorFrame()
{
    // View and provider were given each other's address in the constructor; both links are cut
    // before either object is destroyed.
    FView.SetDataProvider(nullptr);
    FProvider.SetDataView(nullptr);
}

// A ProjectSource that is set decides alone, even when it returns null; the application's document
// is asked only without one.
TCaProject* TPropEditorFrame::GetProject() const
{
    if (ProjectSource)
        return ProjectSource();
    TCaDocument* document = AppContext()->GetDocument();
    return document ? document->GetProject() : nullptr;
}

// ---- Binding ---------------------------------------------------------------

bool TPropEditorFrame::BindComponent(TCaComponent* Component)
{
    FComponent = Component;
    // A null component leaves category and subclass as they were. The definition is not touched
    // either, so Rebind then falls back to its current template.
    if (Component) {
        FCategory = Component->GetCompCategory();
        FSubClass = Component->GetCompSubClass();
    }
    FTemplate = nullptr;
    // Only the rows are rebuilt; unlike Refresh, this calls neither OnApplyEditing nor BindSketch.
    Rebind();
    return true;
}

bool TPropEditorFrame::BindComponentSet(TCaComponentSet* Definition, bool TemplateEditing)
{
    FTemplateEditing = TemplateEditing;
    FDefinition = Definition;
    // A leftover component would win over the definition in Rebind and RowOwner, and the template
    // would not be listed.
    FComponent = nullptr;
    if (Definition) {
        FCategory = Definition->GetCompCategory();
        FSubClass = Definition->GetCompSubClass();
        FTemplate = Definition->GetCurrentTemplate();
        BindSketch();
    }
    Rebind();
    Refresh();
    return true;
}

// Copies the selection on the current floor and binds its first component, with the project's
// current component set as definition. Without a project nothing changes, not even
// FSkipNextBinding.
void TPropEditorFrame::BindCurrentSelection()
{
    TCaProject* project = GetProject();
    if (!project)
        return;
    FSelection.clear();
    if (TCaComponentList* components = project->GetComponentList()) {
        const auto& selected = components->GetSelectedComponentsOnCurrentFloor();
        FSelection.assign(selected.begin(), selected.end());
    }
    FComponent = nullptr;
    FTemplate = nullptr;
    // One-shot: with the flag set this call ends with neither definition nor component, so Refresh
    // empties the grid and OnCloseEditor runs. The next call binds normally again.
    if (FSkipNextBinding) {
        FDefinition = nullptr;
        FSkipNextBinding = false;
    } else {
        TCaComponentSetList* sets = project->GetComponentSetList();
        FDefinition = sets ? sets->GetCurrentComponentSet() : nullptr;
        FTemplate = FDefinition ? FDefinition->GetCurrentTemplate() : nullptr;
        if (!FSelection.empty())
            FComponent = FSelection.front();
    }
    if (FComponent) {
        FCategory = FComponent->GetCompCategory();
        FSubClass = FComponent->GetCompSubClass();
    } else if (FDefinition) {
        FCategory = FDefinition->GetCompCategory();
        FSubClass = FDefinition->GetCompSubClass();
    }
    // Several components share no picture.
    if (!PictureShape() || IsMultiEdit() || IsOneOf(FSubClass, {"板负筋", "板受力筋", "跨板受力筋"}))
        HidePicture();
    Refresh();
}

// With all the pointers null, the closing Refresh ends in Rebind's empty branch, which clears the
// rows and calls OnCloseEditor. FCategory, FSubClass and FTemplateEditing keep their last values.
void TPropEditorFrame::Clear()
{
    FSectionEditor.reset();
    FDefinition = nullptr;
    FComponent = nullptr;
    FTemplate = nullptr;
    FSelection.clear();
    HidePicture();
    Refresh();
}

// Appends a custom parameter to the shape of the definition, even while a component is bound. A
// missing definition is reported to the user; a shape that is not a list shape just ends the call.
void TPropEditorFrame::AddShapeParam()
{
    if (!FDefinition) {
        ShowInformation("没有参数图，不能添加！");
        return;
    }
    TCaListParameterizeShape* shape = ListShapeOf(FDefinition);
    if (!shape)
        return;
    AppendCustomShapeParam(*shape->GetShapeParamList());
    Rebind();
}

void TPropEditorFrame::Refresh()
{
    if (OnApplyEditing)
        OnApplyEditing(FReadOnly);
    BindSketch();
    Rebind();
}

void TPropEditorFrame::Rebind()
{
    // The owner has to be set before DataBind, since the rows are collected from it. A bound
    // component wins over the definition, in the same order as in RowOwner.
    if (FComponent)
        FView.SetOwnerObject(FComponent);
    else if (FDefinition)
        FView.SetOwnerObject(FDefinition->GetCurrentTemplate());
    else
        FView.SetOwnerObject(nullptr);
    FProvider.DataBind();
    if (!FComponent && !FDefinition) {
        FView.ClearRows();
        if (OnCloseEditor)
            OnCloseEditor();
    }
    if (OnRefreshGrid)
        OnRefreshGrid();
}

// ---- Rows ------------------------------------------------------------------

TCaBaseComponent* TPropEditorFrame::RowOwner() const
{
    if (FComponent)
        return FComponent;
    return FDefinition ? FDefinition->GetCurrentTemplate() : nullptr;
}

// Follows the definition while a template is being edited, even if a component is bound, whereas
// OwnerSteelList follows the component whenever there is one. CanEditCell uses both, so swapping
// one for the other changes which bars lock a cell.
TCaCompSteelParamList* TPropEditorFrame::CurrentSteelList() const
{
    if (!FComponent || FTemplateEditing) {
        TCaListParameterizeShape* shape = ListShapeOf(FDefinition);
        return shape ? shape->GetSteelParamList() : nullptr;
    }
    TCaListParameterizeShape* shape = ListShapeOf(FComponent);
    return shape ? shape->GetSteelParamList() : nullptr;
}

TCaCompSteelParamList* TPropEditorFrame::OwnerSteelList() const
{
    if (FComponent) {
        TCaListParameterizeShape* shape = ListShapeOf(FComponent);
        return shape ? shape->GetSteelParamList() : nullptr;
    }
    return ParamListsOf(FTemplate).FSteel;
}

std::string TPropEditorFrame::DefinitionSubClass() const
{
    return FDefinition ? FDefinition->GetCompSubClass() : std::string();
}

bool TPropEditorFrame::FilterRow(TObject* Item)
{
    bool accept = IsRowShown(Item);
    if (accept && IsMultiEdit())
        accept = IsRowShownForAll(Item);
    return accept;
}

// True when the steel expression under Code is exactly "0". In a multiple selection one such
// component is enough, and components without a list shape are passed over.
bool TPropEditorFrame::IsSideNotationZero(std::string_view Code)
{
    if (IsMultiEdit()) {
        for (TCaComponent* component : FSelection) {
            TCaListParameterizeShape* shape = ListShapeOf(component);
            if (shape && SteelExpr(shape->GetSteelParamList(), Code) == "0")
                return true;
        }
        return false;
    }
    TCaCompSteelParamList* list = OwnerSteelList();
    return list && list->FindParamByCode(Code) && SteelExpr(list, Code) == "0";
}

// The order of the rules matters: shown is overwritten step by step, and the last rule that
// applies wins.
bool TPropEditorFrame::IsRowShown(TObject* Item)
{
    std::string code;
    if (auto* param = dynamic_cast<TCaCompParam*>(Item))
        code = param->GetCode();
    else if (auto* shapeParam = dynamic_cast<TCaParameterizeShapeParam*>(Item))
        code = shapeParam->GetCode();
    const std::string subClass = DefinitionSubClass();
    bool shown = true;
    // For shape parameters the rules from here to the TCaCompParam cast are the whole test. A
    // TCaCompParam gets a new verdict from its own flags after that cast.
    if (IsOneOf(code, {"截面形式", "截面尺寸", "材质"}))
        shown = false;
    if (IsOneOf(subClass, {"构造柱", "圈梁"}) && IsOneOf(code, {"纵筋", "箍筋", "其它箍筋", "肢数", "保护层厚度"}))
        shown = false;
    if (subClass == "止水素砼带" &&
        IsOneOf(code, {"上部钢筋", "箍筋", "下部钢筋", "其它箍筋", "肢数", "保护层厚度", "侧面纵筋", "拉筋"}))
        shown = false;
    if (subClass == "暗柱" && code == "柱类型")
        shown = false;
    if (FComponent && (FComponent->GetCompCategory() == "梁" || FComponent->GetCompSubClass() == "暗梁") &&
        FComponent->GetChildCount() > 0 && code == "板厚")
        shown = false;

    auto* param = dynamic_cast<TCaCompParam*>(Item);
    if (!param)
        return shown;
    const bool steel = dynamic_cast<TCaCompSteelParam*>(Item) != nullptr;
    // A ticked, displayed, non-combined parameter with PRI "1" is shown in either mode.
    // FShowTickedRows drops the display and PRI conditions but leaves out digitizer parameters and
    // the two quantity groups. A ticked parameter with PRI "2" therefore appears only in that
    // mode.
    if (param->GetIsChecked() && param->GetIsDisplay() && param->GetPRI() == "1" && !param->GetIsCombinParam())
        shown = true;
    else if (FShowTickedRows) {
        const std::string group = param->GetGroup();
        shown = param->GetIsChecked() && !param->GetIsCombinParam() && !dynamic_cast<TCaDigitizerParam*>(Item) &&
                !SameText(group, "清单工程量") && !SameText(group, "定额工程量");
    } else
        shown = false;
    if (code == "其它箍筋")
        shown = false;
    if (subClass == "构造柱" && code == "柱类型")
        shown = false;
    if (subClass == "窗" && IsOneOf(code, {"加强暗梁高度(mm)", "加强暗梁纵筋", "加强暗梁箍筋"}))
        shown = false;
    if (IsOneOf(subClass, {"石柱", "砖柱"}) && steel)
        shown = false;
    if (subClass == "砖墙" && IsOneOf(code, {"垂直分布钢筋", "水平分布钢筋", "墙身拉筋"}))
        shown = false;
    if (TCaBaseParameterizeShape* shape = FDefinition ? FDefinition->GetParameterizeShape() : nullptr;
        shape && shape->GetName() != "矩形" && code == "箍筋")
        shown = false;
    // This rule and the next assign shown outright, so they also override the tick test. They are
    // opposites: with 左标注 at "0" the first row appears and the second does not; with "1200" on
    // both sides it is the reverse.
    if (code == "单边标注位置")
        shown = IsSideNotationZero("右标注") || IsSideNotationZero("左标注");
    if (code == "非单边标注含支座")
        shown = !IsSideNotationZero("右标注") && !IsSideNotationZero("左标注");
    if (code == "线宽")
        shown = false;
    // The reinforcement form of the bound component counts before that of the definition. The
    // block has to follow the shape rule above, because 梁式配筋 switches a 箍筋 row back on that a
    // non-rectangular shape has hidden.
    if (subClass == "桩承台") {
        TCaCompSteelParamList* list = nullptr;
        if (TCaListParameterizeShape* own = ListShapeOf(FComponent))
            list = own->GetSteelParamList();
        else if (TCaListParameterizeShape* defShape = ListShapeOf(FDefinition))
            list = defShape->GetSteelParamList();
        const std::string form = SteelResult(list, "配筋形式");
        // An empty or unknown form hides the beam rows but keeps the other four, since only an
        // exact match removes those. With 板式配筋 the two 环式 rows go, while 纵向受力筋 and 横向受力筋 stay.
        if (form != "梁式配筋") {
            if (IsOneOf(code, {"上部受力筋", "下部受力筋", "箍筋", "拉筋", "肢数"}))
                shown = false;
            if (form == "环式配筋" && IsOneOf(code, {"纵向受力筋", "横向受力筋"}))
                shown = false;
            if (form == "板式配筋" && IsOneOf(code, {"环式横向受力筋", "环式纵向受力筋"}))
                shown = false;
        } else if (IsOneOf(code, {"纵向受力筋", "横向受力筋", "环式横向受力筋", "环式纵向受力筋"}))
            shown = false;
        else if (code == "箍筋")
            shown = true;
    }
    // These second rows depend only on a slash in 钢筋信息: "a/b" shows them, "a" hides them. If the
    // parameter's owner is not a steel list, the verdict reached so far stands.
    if (IsOneOf(code, {"钢筋锚固2", "钢筋搭接2"}) && IsOneOf(subClass, {"筏板负筋", "跨筏板主筋", "筏板主筋"}))
        if (auto* own = dynamic_cast<TCaCompSteelParamList*>(param->GetOwner()))
            shown = SteelExpr(own, "钢筋信息").find('/') != std::string::npos;
    return shown;
}

bool TPropEditorFrame::IsShownWithBound(TObject* Item, TCaComponent* Component)
{
    // The row rules read the bound component and its definition: each selected
    // component takes their place for its test, and they come back on every exit.
    struct TRestore {
        TPropEditorFrame& FFrame;
        TCaComponent* FComponent;
        TCaComponentSet* FDefinition;
        ~TRestore()
        {
            FFrame.FComponent = FComponent;
            FFrame.FDefinition = FDefinition;
        }
    } const restore{*this, FComponent, FDefinition};
    // The old pointers are already copied into restore, so they may be overwritten from here on.
    // Component must not be null.
    FComponent = Component;
    // A set object that is missing or of another class gives a null definition; its subclass is
    // then empty and the subclass rules match nothing.
    FDefinition = dynamic_cast<TCaComponentSet*>(Component->GetComponentSetObj());
    return IsRowShown(Item);
}

// Looks up the row's counterpart by code in each selected component and hides the row as soon as
// one lacks it or would not show it. Item itself serves only for its kind and code.
bool TPropEditorFrame::IsRowShownForAll(TObject* Item)
{
    if (!IsMultiEdit())
        return true;
    auto* shapeParam = dynamic_cast<TCaParameterizeShapeParam*>(Item);
    auto* digParam = dynamic_cast<TCaCompDigShapeParam*>(Item);
    auto* steelParam = dynamic_cast<TCaCompSteelParam*>(Item);
    // Plan-shape and steel parameters derive from TCaCompParam, so this pointer is set for them
    // too. The branches below must therefore test the special kinds first.
    auto* compParam = dynamic_cast<TCaCompParam*>(Item);
    const std::string& code = shapeParam ? shapeParam->GetCode() : compParam ? compParam->GetCode() : std::string();
    // These flags, the first form and the first class are kept across the loop, so that a conflict
    // between two components is found, not only one within a component.
    bool wholeBars = false;
    bool sideBars = false;
    std::string firstForm;
    const kvld::TClassInfo* firstShapeClass = nullptr;
    for (TCaComponent* component : FSelection) {
        TCaListParameterizeShape* shape = ListShapeOf(component);
        if (shapeParam) {
            TCaParameterizeShapeParam* own = shape ? shape->GetShapeParamList()->FindParamByCode(code) : nullptr;
            if (!own || !IsShownWithBound(own, component))
                return false;
            // Class records are compared by address, with the first component's as reference. The
            // codes h and 板厚 are exempt, and the two door shapes count as one kind, so their
            // shared codes stay visible.
            const kvld::TClassInfo* shapeClass = &shape->ClassInfo();
            if (!firstShapeClass)
                firstShapeClass = shapeClass;
            else if (shapeClass != firstShapeClass && code != "h" && code != "板厚") {
                const auto isDoorShape = [](const kvld::TClassInfo* Info) {
                    return Info && (Info->InheritsFrom("TCaWLWinDoorParameterizeShape") ||
                                    Info->InheritsFrom("TCaWRWinDoorParameterizeShape"));
                };
                if (!(isDoorShape(firstShapeClass) && isDoorShape(shapeClass)))
                    return false;
            }
        } else if (digParam) {
            TCaCompDigShapeParam* own = shape ? shape->GetDigShapeParamList()->FindParamByCode(code) : nullptr;
            if (!own || !IsShownWithBound(own, component))
                return false;
        } else if (steelParam) {
            TCaCompSteelParamList* steel = shape ? shape->GetSteelParamList() : nullptr;
            TCaCompSteelParam* own = steel ? steel->FindParamByCode(code) : nullptr;
            if (!own)
                return false;
            // Example: one component has 全部纵筋 filled in and the next has 角筋. By the second pass
            // both flags are true, and any of the six long-bar rows is hidden.
            if (std::find(kLongBarRows.begin(), kLongBarRows.end(), code) != kLongBarRows.end()) {
                wholeBars = wholeBars || !SteelResult(steel, "全部纵筋").empty();
                for (std::string_view side : kSideBarCodes)
                    sideBars = sideBars || !SteelResult(steel, side).empty();
                if (wholeBars && sideBars)
                    return false;
            }
            // Blank forms are ignored, not treated as different: blank followed by 环式配筋 passes,
            // while 环式配筋 followed by 板式配筋 hides the row.
            if (IsOneOf(code, {"横向受力筋", "纵向受力筋"})) {
                const std::string form = SteelResult(steel, "配筋形式");
                if (!form.empty()) {
                    if (firstForm.empty())
                        firstForm = form;
                    else if (form != firstForm)
                        return false;
                }
            }
            // Tested per component, whereas IsSideNotationZero is content with one zero in the
            // selection. With "0" in one component and "1200" on both sides of another, each of
            // the two rows fails on one of them, so neither is shown.
            const bool zero = SteelExpr(steel, "左标注") == "0" || SteelExpr(steel, "右标注") == "0";
            if ((code == "单边标注位置" && !zero) || (code == "非单边标注含支座" && zero))
                return false;
            if (!IsShownWithBound(own, component))
                return false;
        } else if (compParam) {
            TCaCompParamList* params = component->GetParamList();
            TCaCompParam* own = params ? params->FindParamByCode(code) : nullptr;
            if (!own || !IsShownWithBound(own, component))
                return false;
        }
    }
    return true;
}

// ---- Cells -----------------------------------------------------------------

std::string TPropEditorFrame::ValueOf(TCaComponent* Component, TObject* Item, bool Results) const
{
    std::string text;
    TCaListParameterizeShape* shape = ListShapeOf(Component);
    if (auto* shapeParam = dynamic_cast<TCaParameterizeShapeParam*>(Item)) {
        if (TCaParameterizeShapeParam* own = shape ? shape->GetShapeParamList()->FindParamByCode(shapeParam->GetCode()) : nullptr)
            text = Results ? own->GetParamResult() : own->GetParamExpr();
        return text;
    }
    auto* param = dynamic_cast<TCaCompParam*>(Item);
    if (!param)
        return text;
    TCaCompParam* own = nullptr;
    if (dynamic_cast<TCaCompDigShapeParam*>(Item))
        own = shape ? shape->GetDigShapeParamList()->FindParamByCode(param->GetCode()) : nullptr;
    else if (dynamic_cast<TCaCompSteelParam*>(Item))
        own = shape ? shape->GetSteelParamList()->FindParamByCode(param->GetCode()) : nullptr;
    else if (TCaCompParamList* params = Component->GetParamList())
        own = params->FindParamByCode(param->GetCode());
    if (own)
        text = Results ? own->GetParamResult() : own->GetParamExpr();
    return text;
}

void TPropEditorFrame::MergeSelectionText(TObject* Item, std::string& Text, bool Results)
{
    // ValueOf returns text without the units that ProviderText appends, so they have to go before
    // the comparison: "300 mm" becomes "300" and "45°" becomes "45". When all components agree,
    // the text stays without its unit.
    Text = std::string(TrimText(Text));
    if (const auto degree = Text.find("°"); degree != std::string::npos)
        Text.erase(degree);
    else if (const auto mm = Text.find(" mm"); mm != std::string::npos)
        Text.erase(mm);
    auto* steel = dynamic_cast<TCaCompSteelParam*>(Item);
    auto* ownSteel = steel ? dynamic_cast<TCaCompSteelParamList*>(steel->GetOwner()) : nullptr;
    for (TCaComponent* component : FSelection) {
        bool same = ValueOf(component, Item, Results) == Text;
        // Equal text is not enough for 肢数: the steel results under B and H must also agree with
        // those of the row's own list.
        if (same && steel && steel->GetCode() == "肢数") {
            TCaListParameterizeShape* shape = ListShapeOf(component);
            TCaCompSteelParamList* theirs = shape ? shape->GetSteelParamList() : nullptr;
            same = SteelResult(ownSteel, "B") == SteelResult(theirs, "B") &&
                   SteelResult(ownSteel, "H") == SteelResult(theirs, "H");
        }
        if (!same) {
            Text = "?";
            return;
        }
    }
}

bool TPropEditorFrame::ProviderText(int Row, const std::string& FieldName, std::string& Value)
{
    if (FieldName == "Index") {
        Value = IntToStr(Row + 1);
        return true;
    }
    if (FieldName != "ParamExpr")
        return false;
    TObject* item = GetRowObject(Row);
    if (auto* shapeParam = dynamic_cast<TCaParameterizeShapeParam*>(item)) {
        Value = shapeParam->GetParamResult();
        // The error text gets no unit. A code that begins with Deg turns "45" into "45°"; other
        // codes turn "300" into "300 mm".
        if (Value != "错误")
            Value += StartsText("Deg", shapeParam->GetCode()) ? "°" : " mm";
    } else if (auto* param = dynamic_cast<TCaCompParam*>(item)) {
        // A blank section size is filled in with the help of the nearest 截面形式 row above. This runs
        // while cell text is being fetched, so the write is deferred through PostAfterPaint where
        // that is set. The cell gets no text from this call and shows the size once the grid is
        // read again.
        if (param->GetCode() == "截面尺寸" && std::string(TrimText(param->GetParamExpr())).empty()) {
            for (int above = Row - 1; above >= 0; --above)
                if (auto* form = dynamic_cast<TCaCompParam*>(GetRowObject(above)); form && form->GetCode() == "截面形式") {
                    // The form text is copied into the closure, so a later run does not need the
                    // row object. The grid is refreshed only if something was written, which keeps
                    // painting and updating from triggering each other endlessly.
                    auto step = [this, shape = form->GetParamExpr()] {
                        if (UpdateSectionSize(shape) && OnRefreshGrid)
                            OnRefreshGrid();
                    };
                    if (PostAfterPaint)
                        PostAfterPaint(std::move(step));
                    else
                        step();
                    break;
                }
            return false;
        }
        const bool calculated = param->GetIsCalculated();
        Value = calculated ? param->GetParamResult() : param->GetParamExpr();
        if (FShowTickedRows && calculated && param->GetUnits().find('m') != std::string::npos)
            Value += " " + param->GetUnits();
    } else
        return false;
    if (IsMultiEdit())
        MergeSelectionText(item, Value, true);
    return true;
}

// Editing starts from the expression, not from the result and unit that ProviderText may show. If
// the selected components differ, it starts from "?".
bool TPropEditorFrame::ProviderEditText(int Row, const std::string& FieldName, std::string& Value)
{
    TObject* item = GetRowObject(Row);
    if (FieldName != "ParamExpr" || !item)
        return false;
    if (auto* shapeParam = dynamic_cast<TCaParameterizeShapeParam*>(item))
        Value = shapeParam->GetParamExpr();
    else if (auto* param = dynamic_cast<TCaCompParam*>(item))
        Value = param->GetParamExpr();
    else
        return false;
    if (IsMultiEdit())
        MergeSelectionText(item, Value, false);
    return true;
}

bool TPropEditorFrame::CanEditCell(int Row, const std::string& FieldName)
{
    // For a bound manual-input component FReadOnly alone decides in every column but Code; the
    // rules below are not reached.
    if (dynamic_cast<TCaManualInputComp*>(FComponent) && FieldName != "Code")
        return !FReadOnly;
    if (FieldName != "ParamExpr" || FReadOnly)
        return false;
    TObject* item = GetRowObject(Row);
    if (auto* shapeParam = dynamic_cast<TCaParameterizeShapeParam*>(item))
        return shapeParam->GetCode() != "板厚";
    auto* param = dynamic_cast<TCaCompParam*>(item);
    if (!param)
        return true;
    const std::string& code = param->GetCode();
    if (auto* steel = dynamic_cast<TCaCompSteelParam*>(item)) {
        auto* own = dynamic_cast<TCaCompSteelParamList*>(steel->GetOwner());
        // The bar and hoop rules below compare this with 否. If the selected components disagree,
        // the merge turns it into "?", which is not 否, so the cells that require 否 lock.
        std::string sectionEdit = SteelResult(own, "截面编辑");
        if (IsMultiEdit())
            if (TCaCompSteelParam* editParam = own ? own->FindParamByCode("截面编辑") : nullptr)
                MergeSelectionText(editParam, sectionEdit, true);
        TCaCompSteelParamList* current = CurrentSteelList();
        // 全部纵筋 and the corner and side bars lock each other: with 角筋 filled in, 全部纵筋 cannot be
        // edited, and the reverse. Without a list both count as empty.
        const bool allBarsEmpty = !current || SteelResult(current, "全部纵筋").empty();
        const bool sideBarsEmpty = !current || SideBarsEmpty(current);
        const bool pillarLike = FCategory == "柱" || IsOneOf(FSubClass, {"暗柱", "端柱"});
        if (code == "全部纵筋")
            return sideBarsEmpty;
        if (IsOneOf(code, {"角筋", "B边一侧中部筋", "H边一侧中部筋"}))
            return allBarsEmpty && sectionEdit == "否";
        if (IsOneOf(code, {"上部通长筋", "下部通长筋"}))
            return allBarsEmpty;
        if (code == "箍筋")
            return sectionEdit == "否" || !pillarLike;
        // A missing list locks this cell, unlike the bar cells above, which treat it as empty.
        if (code == "拉筋") {
            TCaCompSteelParamList* list = OwnerSteelList();
            return list && list->HasSideSteel();
        }
        if (code == "肢数") {
            // For beams the hoop expression alone decides. A 柱 needs both a hoop expression and 否
            // for the section edit, while kinds that are not pillar-like can be edited even with
            // 箍筋 blank.
            const bool hasHoop = !current || !SteelExpr(current, "箍筋").empty();
            if (FCategory == "梁" || IsOneOf(FSubClass, {"基础梁", "桩承台"}))
                return hasHoop;
            return (hasHoop && sectionEdit == "否") || !pillarLike;
        }
        return true;
    }
    if (std::find(kFixedCodes.begin(), kFixedCodes.end(), code) != kFixedCodes.end())
        return false;
    if (FComponent && IsOneOf(code, {"图集名称", "图集编号"}))
        return false;
    return !param->GetIsReadOnly();
}

bool TPropEditorFrame::IsCellReadOnly(int Row, const std::string& FieldName)
{
    TObject* item = GetRowObject(Row);
    auto* param = dynamic_cast<TCaCompParam*>(item);
    if (FieldName == "ParamExpr" && param) {
        const std::string& code = param->GetCode();
        if (auto* steel = dynamic_cast<TCaCompSteelParam*>(item); steel && code == "全部纵筋") {
            auto* own = dynamic_cast<TCaCompSteelParamList*>(steel->GetOwner());
            return own && !SideBarsEmpty(own);
        }
        if (code == "材质" && IsOneOf(FSubClass, {"砖墙", "栏板", "散水", "扶手、栏杆", "地沟"}))
            return true;
        // Overlaps kFixedCodes, which CanEditCell uses, without being the same list: 位置 and 是否靠墙
        // are only here, 梁板关系, 模板类型 and 随墙厚 only there. A change to one does not carry over to the
        // other.
        if (IsOneOf(code, {"开挖深度", "数字化类型", "图形颜色", "面积", "总线长", "顶点数", "线段数", "位置", "是否靠墙"}))
            return true;
        if (param->GetParamEditType() == etReadOnlyItem && code != "放坡系数")
            return true;
    }
    return FReadOnly;
}

bool TPropEditorFrame::IsLockedLookingCell(int Row, const std::string& FieldName, bool Current)
{
    if (FieldName != "ParamExpr" && FieldName != "Code")
        return false;
    TObject* item = GetRowObject(Row);
    // 板厚 counts as locked only while it is not the current cell. CanEditCell refuses this code
    // except for a bound manual-input component that is not read-only, so that is the case in
    // which the last test makes a difference.
    if (auto* shapeParam = dynamic_cast<TCaParameterizeShapeParam*>(item))
        return shapeParam->GetCode() == "板厚" && !Current && !CanEditCell(Row, "ParamExpr");
    auto* param = dynamic_cast<TCaCompParam*>(item);
    if (!param)
        return false;
    return param->GetCode() == "梁板关系" || (FComponent && IsOneOf(param->GetCode(), {"图集名称", "图集编号"}));
}

bool TPropEditorFrame::IgnoresKey(int Row, char32_t Key)
{
    auto* steel = dynamic_cast<TCaCompSteelParam*>(GetRowObject(Row));
    return Key == U'*' && steel && steel->GetCode() == "全部纵筋";
}

// Returns true only if at least one parameter was changed, which ProviderText uses to decide on a
// refresh. A form other than 矩形 or a missing shape writes nothing.
bool TPropEditorFrame::UpdateSectionSize(std::string_view ShapeName)
{
    if (ShapeName != "矩形")
        return false;
    const bool onDefinition = !FComponent || FTemplateEditing;
    TCaBaseParameterizeShape* shape = onDefinition ? (FDefinition ? FDefinition->GetParameterizeShape() : nullptr)
                                                   : FComponent->GetParameterizeShape();
    if (!shape)
        return false;
    const std::string size = shape->GetSizeText();
    bool written = false;
    // Written only where it differs, so that painting the grid changes nothing twice.
    const auto write = [&size, &written](TCaBaseComponent* Target) {
        TCaCompParamList* params = Target ? Target->GetParamList() : nullptr;
        TCaCompParam* param = params ? params->FindParamByCode("截面尺寸") : nullptr;
        if (param && param->GetParamExpr() != size) {
            param->SetParamExpr(size);
            written = true;
        }
    };
    // A bound component alone gets the size unless a template is being edited; otherwise every
    // template of the definition gets the same text, not just the current one.
    if (!onDefinition)
        write(FComponent);
    else if (FDefinition)
        for (int i = 0; i < FDefinition->GetTemplateCount(); ++i)
            write(FDefinition->GetTemplate(i));
    return written;
}

} // namespace kvld

namespace kvld {

TCaListParameterizeShape* ListShapeOf(TCaBaseParameterizeShape* Shape)
{
    return dynamic_cast<TCaListParameterizeShape*>(Shape);
}

TCaParameterizeShapeParam* AppendCustomShapeParam(TCaParameterizeShapeParamList& List)
{
    auto param = MakeObject<TCaParameterizeShapeParam>();
    param->SetParamType(ptNumber);
    param->SetParamEditType(etCanEditItem);
    param->SetIsCustom(true);
    param->SetOwner(&List);
    TCaParameterizeShapeParam* added = param.get();
    // release() empties param and hands the object to the list, so the raw pointer has to be taken
    // before. The caller receives a pointer to an entry of the list and must not delete it.
    List.Add(param.release());
    return added;
}

// A null list reads as empty text, so callers can pass on the outcome of a lookup without testing
// it first.
std::string SteelResult(TCaCompSteelParamList* List, std::string_view Code)
{
    std::string text;
    if (List)
        List->GetParamResultByCode(Code, text);
    return text;
}

std::string SteelExpr(TCaCompSteelParamList* List, std::string_view Code)
{
    std::string text;
    if (List)
        List->GetParamExprByCode(Code, text);
    return text;
}

// Stores the number as text, 4 as "4", in the parameter under Code, and creates that parameter if
// it is absent. A null list is ignored.
void SetSteelNumber(TCaCompSteelParamList* List, std::string_view Code, int Number)
{
    if (!List)
        return;
    const std::string text = IntToStr(Number);
    if (TCaCompSteelParam* param = List->FindParamByCode(Code)) {
        param->SetParamExpr(text);
        return;
    }
    // AddParam yields the index that Items resolves. Being unticked, the new parameter fails both
    // tick tests in IsRowShown, so it makes no row unless a later rule there turns it on.
    if (TCaCompSteelParam* added = List->Items(List->AddParam(Code, Code, text, "钢筋属性", ptText, etReadOnlyItem, "")))
        added->SetIsChecked(false);
}

} // namespace kvld
