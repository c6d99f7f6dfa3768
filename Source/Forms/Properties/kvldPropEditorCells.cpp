// The parameter grid's cell editors: which value cell gets a drop-down list or
// a "..." button, what a list offers, and what a "..." dialog writes.
#include "Forms/Properties/kvldPropEditor.h"

#include "Forms/Properties/kvldPropEditorLists.h"
#include "Forms/Properties/unCaParamCodeToGridStyle.h"
#include "Forms/ShapeEditor/kvldSectionSteelConfig.h"

#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/FoundationShapes/unCaPictureSet.h"
#include "BusiModel/Foundation/unCaCustomStrings.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaParameterizeShapeParam.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/Steel/unCaCompSteelParam.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"
#include "BusiModel/SteelShapes/unCaSteelShapeManager.h"
#include "Library/Rules/unOption.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>

namespace kvld {

namespace {

using TTexts = std::vector<std::string>;

// The codes of a named option of the program's option list; nothing without it.
void AddOptionTexts(std::string_view Name, TTexts& Texts)
{
    // Both lookups may come back null, and Texts then stays as it was. A caller that has already
    // put an entry in front, as withDefault does, still offers that entry.
    if (const TOptionList* options = GetGlobalOptionList())
        if (const TOption* option = options->FindOption(Name))
            option->GetCodes(Texts);
}

void DropTexts(TTexts& Texts, std::initializer_list<std::string_view> Dropped)
{
    std::erase_if(Texts, [Dropped](const std::string& Text) { return IsOneOf(Text, Dropped); });
}

// Filters what is there and adds nothing: a kept text that the option list lacks does not appear.
// The order of the remaining texts is unchanged.
void KeepTexts(TTexts& Texts, std::initializer_list<std::string_view> Kept)
{
    std::erase_if(Texts, [Kept](const std::string& Text) { return !IsOneOf(Text, Kept); });
}

bool IsRectangularDig(std::string_view SpecialCode)
{
    return IsOneOf(SpecialCode, {"大开挖土方(长方形台体)", "挖基础土方(长方形台体)"});
}

// The shoring options a trench or a pit allows by the slope of its first template.
void FilterShoring(TCaComponentSet& Definition, TTexts& Texts)
{
    // The special code of the definition picks one of two rule sets, trench or rectangular pit.
    // For other codes the list stays whole.
    const std::string special = Definition.GetSpecialCode();
    const bool trench = special == "挖沟槽土方";
    if (!trench && !IsRectangularDig(special))
        return;
    // Decided by template 0, not by the current template. Without a template the slope rules are
    // skipped, but the drop at the end still applies.
    TCaTemplateComponent* first = Definition.GetTemplateCount() > 0 ? Definition.GetTemplate(0) : nullptr;
    if (TCaCompParamList* params = first ? first->GetParamList() : nullptr)
        for (int i = 0; i < params->Count(); ++i) {
            TCaCompParam* param = params->Items(i);
            // Matched by the parameter's name, whereas most lookups here go by code.
            if (!param || param->GetName() != "是否放坡")
                continue;
            const std::string slope = param->GetParamResult();
            // Example: a trench with "不放坡" and the list 不支设, 支设, 单面, 双面 is left with 不支设 and 双面.
            // The drop after the loop then finds no "支设" to remove.
            if (trench && slope == "不放坡") {
                KeepTexts(Texts, {"不支设", "双面"});
                break;
            }
            if (trench && slope == "放坡") {
                KeepTexts(Texts, {"不支设", "单面"});
                break;
            }
            // A sloped pit can only go without shoring, so the list shrinks to "不支设", or to
            // nothing when the options lack it. A pit with any other slope value falls through to
            // the drop below.
            if (!trench && slope == "放坡") {
                const auto kept = std::find(Texts.begin(), Texts.end(), "不支设");
                // The new vector copies the found text before the assignment replaces Texts, so
                // the iterator is still valid when it is read.
                Texts = kept == Texts.end() ? TTexts{} : TTexts{*kept};
                break;
            }
        }
    // Runs for each trench or pit, also when no slope parameter was found. A trench distinguishes
    // one-sided from two-sided shoring, so the plain "支设" goes; a pit keeps the plain form and
    // loses the sided ones.
    if (trench)
        DropTexts(Texts, {"支设"});
    else
        DropTexts(Texts, {"单面", "双面"});
}

// A steel figure as a whole number, 1 when missing or no whole number.
int SteelFigure(TCaCompSteelParamList* Steel, std::string_view Code)
{
    std::int32_t value = 1;
    // Set again so that the result does not depend on what a failed conversion leaves in value.
    if (!TryStrToInt(SteelResult(Steel, Code), value))
        value = 1;
    return value;
}

// For a placed component with a list shape, the steel parameters are those of its section shape.
// Other objects, templates among them, go through ParamListsOf. SetSteelParamInt writes to the
// list chosen here.
TCaCompSteelParamList* SteelListOf(TCaBaseComponent* Component)
{
    if (auto* component = dynamic_cast<TCaComponent*>(Component))
        if (TCaListParameterizeShape* shape = ListShapeOf(component->GetParameterizeShape()))
            return shape->GetSteelParamList();
    return ParamListsOf(Component).FSteel;
}

// The sibling "图集名称" of a parameter; nothing when its list has none.
TCaCompParam* AtlasNameSibling(TCaCompParam* Param)
{
    // The owner is cast because a parameter may belong to another kind of list; the result is then
    // null, which callers must check.
    auto* list = dynamic_cast<TCaCompParamList*>(Param->GetOwner());
    return list ? list->FindParamByCode("图集名称") : nullptr;
}

} // namespace

// Copies values by matching codes. A shape parameter that the set does not mention keeps its
// expression, and if the set holds a code twice the first entry wins. A null shape or set changes
// nothing.
void TakePictureSetValues(TCaListParameterizeShape* Shape, const TCaPictureSet* Set)
{
    TCaParameterizeShapeParamList* params = Shape && Set ? Shape->GetShapeParamList() : nullptr;
    for (int i = 0; params && i < params->Count(); ++i) {
        TCaParameterizeShapeParam* param = params->Items(i);
        for (int k = 0; param && k < Set->GetCount(); ++k)
            if (const TCaPictureSetParam* given = Set->GetParam(k); given && given->GetParamCode() == param->GetCode()) {
                param->SetParamExpr(given->GetParamValue());
                break;
            }
    }
}

// Sub-classes of one family share a list, so a value can be switched within the family: "框架梁" and
// "屋面框架梁" both get the same three beam texts.
std::vector<std::string> CategoryTexts(std::string_view SubClass)
{
    if (SubClass == "基础梁")
        return {"基础主梁", "基础次梁", "承台梁"};
    if (IsOneOf(SubClass, {"框架梁", "非框架梁", "屋面框架梁"}))
        return {"框架梁", "非框架梁", "屋面框架梁"};
    if (IsOneOf(SubClass, {"暗柱", "端柱"}))
        return {"端柱", "暗柱"};
    if (SubClass == "构造柱")
        return {"构造柱", "抱框"};
    if (SubClass == "暗梁")
        return {"暗梁"};
    if (SubClass == "砼条基")
        return {"主条基", "次条基"};
    if (SubClass == "板受力筋")
        return {"面筋", "底筋", "中间层筋", "温度筋"};
    if (SubClass == "筏板主筋")
        return {"面筋", "底筋", "中间层筋"};
    // An empty list is still an answer: FillPickList returns true for "类别", and the grid's list is
    // replaced by an empty one.
    return {};
}

// Decides in two stages: a style registered for the code wins, and otherwise the parameter's edit
// type is translated. Where neither applies, Style leaves as the column's own.
void TPropEditorFrame::thgParamListGetCellButtonStyle(int Row, const std::string& FieldName, TThunderButtonStyle& Style)
{
    if (FieldName != "ParamExpr")
        return;
    // Section-shape rows keep the column's style.
    auto* param = dynamic_cast<TCaCompParam*>(GetRowObject(Row));
    if (!param)
        return;
    const std::string code = param->GetCode();
    if (TCaParamCodeToGridStyle::GetInstance().GetStyle(code, Style)) {
        // GetStyle has already written the button into Style; the two codes below may take it away
        // again. "截面编辑" is read from the list that owns this row, not from the bound object's
        // list.
        if (code == "全部纵筋") {
            auto* own = dynamic_cast<TCaCompSteelParamList*>(param->GetOwner());
            if (DefinitionSubClass() == "连梁" || IsMultiEdit() || SteelResult(own, "截面编辑") == "否" ||
                FTemplateEditing)
                Style = tgbsNone;
        } else if (code == "肢数" && IsMultiEdit()) {
            // MergeSelectionText turns the text into "?" when the selected components differ. With
            // limbs of, say, 2x2 and 3x3 the cell gets no button; with equal limbs it keeps the
            // registered one.
            std::string text = param->GetParamResult();
            MergeSelectionText(param, text, true);
            if (text == "?")
                Style = tgbsNone;
        }
        // A registered style is final, so the edit type below is not consulted for such a code.
        return;
    }
    // A local copy: the overrides by code below affect the button alone and leave the parameter's
    // own edit type as it is.
    TCaParamEditType editType = param->GetParamEditType();
    if (IsOneOf(code, {"顶标高", "底标高", "起点顶标高", "起点底标高", "终点顶标高", "终点底标高", "垫层外扩值",
                       "砖胎膜厚度", "墙体厚度", "左工作面宽", "右工作面宽"}))
        editType = etEditBox;
    else if (IsOneOf(code, {"砖基础材质", "是否靠墙"}) ||
             (code == "材质" && IsOneOf(FSubClass, {"砖墙", "栏板", "散水", "扶手、栏杆", "地沟"})))
        editType = etCanEditItem;
    // A read-only item still gets a drop-down, since its value is picked from a list rather than
    // typed. Edit types not named here keep the column's style.
    switch (editType) {
    case etEditBox:
        Style = tgbsNone;
        break;
    case etCanEditItem:
    case etReadOnlyItem:
        Style = tgbsDropDown;
        break;
    case etPopuWindow:
        Style = tgbsEllipsis;
        break;
    default:
        break;
    }
}

bool TPropEditorFrame::thgParamListPickListGetOption(int Row, const std::string& FieldName, TTexts& PickList)
{
    if (FieldName != "ParamExpr")
        return false;
    auto* param = dynamic_cast<TCaCompParam*>(GetRowObject(Row));
    if (!param)
        return false;
    // Must come before FillPickList, which looks up "图集编号" with FAtlasName. A row whose list has
    // no "图集名称" leaves the name from an earlier row in place.
    if (TCaCompParam* atlas = AtlasNameSibling(param))
        FAtlasName = atlas->GetParamExpr();
    // Filled apart from PickList, so that a code without a list leaves the caller's entries
    // untouched.
    TTexts texts;
    if (!FillPickList(param, texts))
        return false;
    PickList = std::move(texts);
    return true;
}

// The first matching code decides. Several codes, such as "材质", mean different lists by sub-class,
// so the sub-class tests stand beside the code. A "材质" of a sub-class not named here gets no list.
bool TPropEditorFrame::FillPickList(TCaCompParam* Param, TTexts& Texts)
{
    const std::string code = Param->GetCode();
    const auto withDefault = [&Texts](std::string_view Option) {
        // Stands first, and is offered even when the named option list is missing.
        Texts.emplace_back("工程默认");
        AddOptionTexts(Option, Texts);
    };
    if (code == "柱类型")
        AddOptionTexts("柱类型列表", Texts);
    else if (code == "墙位置")
        Texts = {"内墙", "外墙"};
    else if (code == "材质" && FSubClass == "扶手、栏杆")
        AddOptionTexts("扶手栏杆材质列表", Texts);
    else if (code == "材质" && FSubClass == "栏板")
        AddOptionTexts("栏板材质列表", Texts);
    else if (code == "材质" && FSubClass == "散水")
        AddOptionTexts("散水材质列表", Texts);
    else if (code == "材质" && FSubClass == "地沟")
        AddOptionTexts("地沟材质列表", Texts);
    else if (code == "砖强度等级")
        withDefault("砖等级列表");
    else if (code == "砂浆强度等级")
        withDefault("砂浆等级列表");
    else if (code == "砖基础材质" || (code == "材质" && FSubClass == "砖墙"))
        AddOptionTexts("砖基础材质列表", Texts);
    else if (IsOneOf(code, {"非单边标注含支座", "截面编辑", "计算脚手架", "终点为顶层暗梁", "起点为顶层暗梁", "是否靠墙"}))
        Texts = {"是", "否"};
    else if (code == "类别") {
        // A definition is required even when a bound component supplies the sub-class.
        if (!FDefinition)
            return false;
        // The component's sub-class goes before the definition's.
        Texts = CategoryTexts(FComponent ? FComponent->GetCompSubClass() : FDefinition->GetCompSubClass());
    } else if (IsOneOf(code, {"单边标注位置", "标注长度位置"}))
        Texts = {"支座内边线", "支座中心线", "支座外边线"};
    else if (code == "配筋形式")
        Texts = {"板式配筋", "环式配筋", "梁式配筋"};
    else if (IsOneOf(code, {"砼强度等级", "垫层砼强度等级"}))
        withDefault("砼等级列表");
    else if (code == "图集名称" || code == "图集编号") {
        // Both codes search the store by category, sub-class and section shape name; the search
        // for numbers is narrowed further by the atlas name.
        TStringList found;
        const std::string shape = SectionShapeName();
        if (code == "图集名称")
            PictureSetStore().GetPictureStores(FCategory, FSubClass, shape, found);
        else
            PictureSetStore().GetPictureSetNos(FCategory, FSubClass, shape, FAtlasName, found);
        for (int i = 0; i < found.GetCount(); ++i)
            Texts.push_back(found.Get(i));
    } else if (code == "土壤类别")
        AddOptionTexts("土壤类别列表", Texts);
    else if (IsOneOf(code, {"是否生成构造柱", "是否生成过梁"}))
        Texts = {"系统默认", "是", "否"};
    else if (code == "施工方式")
        AddOptionTexts("施工方式列表", Texts);
    else if (code == "放坡方式") {
        AddOptionTexts("放坡方式列表", Texts);
        // Without a definition the special code is empty, matches neither case below, and the
        // slope options stay complete.
        const std::string special = FDefinition ? FDefinition->GetSpecialCode() : std::string();
        if (special == "挖沟槽土方")
            DropTexts(Texts, {"由垫层下表面放坡", "由垫层上表面放坡"});
        else if (IsRectangularDig(special))
            DropTexts(Texts, {"由垫层上表面双面放坡", "由垫层下表面双面放坡", "由垫层下表面单面放坡"});
    } else if (code == "支设挡土板") {
        AddOptionTexts("支设挡土板列表", Texts);
        // The options are narrowed by the definition's slope setting; without a definition they
        // are offered unfiltered.
        if (FDefinition)
            FilterShoring(*FDefinition, Texts);
    } else if (code == "条基位置")
        Texts = {"外条基", "内条基"};
    else if (code == "放坡系数")
        Texts = {"0.10", "0.25", "0.33", "0.50", "0.67", "0.75"};
    else
        return false;
    // True means that the code is known, not that Texts has entries: a missing option list gives
    // an empty list here.
    return true;
}

std::string TPropEditorFrame::SectionShapeName() const
{
    TCaBaseParameterizeShape* shape = FComponent ? FComponent->GetParameterizeShape()
                                      : FDefinition ? FDefinition->GetParameterizeShape()
                                                    : nullptr;
    return shape ? shape->GetName() : std::string();
}

// The entry point of the "..." buttons. It sorts out the row, and SteelEllipsis or ParamEllipsis
// does the work. Value stays as it came unless one of them sets it, as after a cancelled dialog.
void TPropEditorFrame::thgParamListEditButtonClick(int Row, const std::string& FieldName, std::string& Value)
{
    if (FieldName != "ParamExpr")
        return;
    TCaCompSteelParamList* steel = OwnerSteelList();
    TObject* item = GetRowObject(Row);
    auto* param = dynamic_cast<TCaCompParam*>(item);
    // The steel list is required for plain parameters too, and the check on FDialogs here is what
    // lets the methods below use it unchecked.
    if (!steel || !param || !FDialogs)
        return;
    // Nothing a dialog changes can be undone: the history is emptied at the
    // end, also when a step fails.
    TCaNonUndoableScope nonUndoable;
    try {
        // The steel cast has to be tried first: a steel parameter has passed the TCaCompParam cast
        // above as well and would otherwise be handled as a plain one.
        if (auto* steelParam = dynamic_cast<TCaCompSteelParam*>(item))
            SteelEllipsis(steelParam, steel, Value);
        else
            ParamEllipsis(param, Value);
    } catch (const EAbort&) {
    } catch (const Exception& error) {
        // An EAbort ends the step silently, any other Exception is shown. Neither restores Value,
        // which keeps what the step had written before it threw.
        ShowError(error.what());
    }
}

void TPropEditorFrame::SteelEllipsis(TCaCompSteelParam* Param, TCaCompSteelParamList* Steel, std::string& Value)
{
    const std::string code = Param->GetCode();
    if (code == "其它箍筋") {
        const auto choice = FDialogs->HoopSteelSetting(FCategory, FSubClass);
        if (!choice)
            return;
        // The choice leaves through Value alone; the parameter's expression is not set here,
        // unlike in ParamEllipsis.
        Value = choice->FHoopType;
        if (FTemplate)
            SendChangeNotify(FTemplate, 0, 0);
        // While a definition or its template is edited, recalculating the definition is enough; a
        // change to placed components needs the whole project.
        if (IsDefinitionMode() || FTemplateEditing)
            CalcDefinition();
        else
            RecalcAndNotify();
    } else if (code == "全部纵筋") {
        if (OnCloseEditor)
            OnCloseEditor();
        // The editor is shown without blocking, so this returns while it is open, and Value is
        // unchanged.
        OpenSectionEditor();
    } else if (code == "肢数") {
        if (OnCloseEditor)
            OnCloseEditor();
        ChooseSteelLimbs(Param, Steel, Value);
    }
}

void TPropEditorFrame::ChooseSteelLimbs(TCaCompSteelParam* Param, TCaCompSteelParamList* Steel, std::string& Value)
{
    if (FCategory == "柱" || (FCategory == "墙" && IsOneOf(FSubClass, {"暗柱", "端柱"}))) {
        // The dialog starts from the stored layouts. A missing or unreadable "B" or "H" counts as
        // 1.
        const auto choice = FDialogs->ChooseHoopSteel(Param->GetParamExpr(), SteelFigure(Steel, "B"),
                                                      SteelFigure(Steel, "H"));
        if (!choice)
            return;
        // SteelEllipsis closed the in-place editor before the dialog; it is opened again before
        // the new text goes into Value. A cancelled dialog leaves it closed.
        if (OnShowEditor)
            OnShowEditor();
        Value = choice->FLimbs;
        FLastSteelLimbs = choice->FSteelLimbs;
        WriteLimbSides(choice->FBSideIndex, choice->FHSideIndex);
        return;
    }
    // Without a template the frame's own kind decides.
    const std::string category = FTemplate ? FTemplate->GetCompCategory() : FCategory;
    const std::string subClass = FTemplate ? FTemplate->GetCompSubClass() : FSubClass;
    // Here the dialog answers with a layout number, not a limbs text, so Value is not touched.
    // Layout 3 sets "B" to 3, and the -1 leaves "H" as it is.
    if (category == "梁" || (category == "墙" && subClass == "暗梁") ||
        (category == "基础工程" && IsOneOf(subClass, {"基础梁", "桩承台"})) || subClass == "压顶") {
        if (const auto layout = FDialogs->SelectLimbs(Param->GetParamExpr(), SteelFigure(Steel, "B")))
            WriteLimbSides(*layout, -1);
    }
}

void TPropEditorFrame::WriteLimbSides(int BSide, int HSide)
{
    // Both sides are written before the one notification, so observers of the target do not see a
    // new "B" with an old "H".
    const auto write = [this, BSide, HSide](TCaBaseComponent* Target) {
        SetSteelParamInt(Target, "B", BSide);
        if (HSide >= 0)
            SetSteelParamInt(Target, "H", HSide);
        SendChangeNotify(Target, 0, 0);
    };
    // Template editing counts as definition work even when a component is bound: the template is
    // written and the selected components are not.
    if (IsDefinitionMode() || FTemplateEditing) {
        if (FTemplate)
            write(FTemplate);
        CalcDefinition();
        return;
    }
    // Outside definition mode FComponent is set, so the single write has a target. With three
    // components selected there are three writes and notifications, but one recalculation after
    // the last.
    if (IsMultiEdit())
        for (TCaComponent* component : FSelection)
            write(component);
    else
        write(FComponent);
    RecalcAndNotify();
}

void TPropEditorFrame::HideSectionEditor()
{
    // Hidden, not destroyed: the same editor is set up again on the next click.
    if (FSectionEditor)
        FSectionEditor->Hide();
}

void TPropEditorFrame::OpenSectionEditor()
{
    // Made on first use and then kept. When the host answers null nothing is stored, so the next
    // click asks again.
    if (!FSectionEditor)
        FSectionEditor = FDialogs->CreateSectionEditor();
    if (!FSectionEditor)
        return;
    TCaBaseComponent* target = FTemplate;
    // For a placed component the editor works on its blueprint object, not on the component
    // itself. FComponent cannot be null here, because definition mode has been ruled out. A
    // blueprint object of another type ends in the null check below.
    if (!IsDefinitionMode() && !FTemplateEditing)
        target = dynamic_cast<TCaBaseComponent*>(FComponent->GetBluePrintComponentObj());
    if (!target)
        return;
    // Cross bars may again be made from the notation while the bars are edited.
    if (TCaSteelShapeManager* manager = SectionSteelManagerOf(target))
        manager->SetCrossBarsFromNotation(true);
    // Setup answers true on failure, when the bars do not fit; Show is then skipped and the
    // warning appears instead.
    if (FSectionEditor->Setup(target, true))
        Notifier().ShowMessage(TMessageKind::Warning, "纵筋数量过多，在当前范围无法布置，请重新输入！", "提示");
    else
        FSectionEditor->Show();
}

void TPropEditorFrame::ParamEllipsis(TCaCompParam* Param, std::string& Value)
{
    const std::string code = Param->GetCode();
    if (code == "其它箍筋") {
        // The first template, not the current one, names the kind for the dialog; the frame's own
        // category and sub-class serve when there is none.
        TCaTemplateComponent* first =
            FDefinition && FDefinition->GetTemplateCount() > 0 ? FDefinition->GetTemplate(0) : nullptr;
        const auto choice = FDialogs->HoopSteelSetting(first ? first->GetCompCategory() : FCategory,
                                                       first ? first->GetCompSubClass() : FSubClass);
        if (!choice)
            return;
        Param->SetParamExpr(choice->FHoopType);
        // Read back from the parameter, so the grid gets the text that the parameter now holds.
        Value = Param->GetParamExpr();
    } else if (code == "肢数") {
        // Plain parameters start the dialog with 1 and 1, and the side layouts it returns are not
        // written; just the limbs texts are taken over.
        const auto choice = FDialogs->ChooseHoopSteel(Param->GetParamExpr(), 1, 1);
        if (!choice)
            return;
        Param->SetParamExpr(choice->FLimbs);
        Value = Param->GetParamExpr();
        FLastSteelLimbs = choice->FSteelLimbs;
    } else if (code == "图集编号") {
        // Refreshed from the sibling so that the numbers offered belong to the atlas now in the
        // grid. Without a sibling the name remembered earlier is used.
        if (TCaCompParam* atlas = AtlasNameSibling(Param))
            FAtlasName = atlas->GetParamExpr();
        if (FAtlasName.empty()) {
            ShowInformation("请先选择图集名称！");
            return;
        }
        const auto chosen = FDialogs->SelectPictureSetNo(FCategory, FSubClass, FAtlasName, SectionShapeName());
        // Two kinds of empty answer: no optional value means cancelled and keeps Value, while a
        // null set inside it means OK without a choice and clears Value without applying anything.
        if (!chosen)
            return;
        if (TCaPictureSet* set = *chosen) {
            Value = set->GetPictureSetNo();
            ApplyPictureSet(set);
        } else
            Value.clear();
    }
}

void TPropEditorFrame::SetSteelParamInt(TCaBaseComponent* Component, std::string_view Code, int Number)
{
    SetSteelNumber(SteelListOf(Component), Code, Number);
}

// Works on the definition's shape, even when a placed component is bound. Without a set or a shape
// nothing changes.
void TPropEditorFrame::ApplyPictureSet(TCaPictureSet* Set)
{
    TCaBaseParameterizeShape* shape = FDefinition ? FDefinition->GetParameterizeShape() : nullptr;
    if (!Set || !shape)
        return;
    // The order matters: the shape must hold the set's values before it is calculated, and the
    // section size text follows the calculated shape.
    TakePictureSetValues(ListShapeOf(shape), Set);
    SendChangeNotify(shape, 1, 0);
    shape->Calculate();
    UpdateSectionSize(shape->GetName());
    TCaTemplateComponent* current = FDefinition->GetCurrentTemplate();
    TCaCompParamList* templateParams = current ? current->GetParamList() : nullptr;
    if (TCaCompParam* grade = templateParams ? templateParams->FindParamByCode("砼强度等级") : nullptr) {
        // Taken before the grade is overwritten and observers are told, so that it describes the
        // parameter as it was before this change.
        const bool changedByUser = grade->GetIsCompParamChanged();
        grade->SetParamExpr(Set->GetLevelText());
        SendChangeNotify(grade, 0, 0);
        if (changedByUser)
            Refresh();
    }
}

void TPropEditorFrame::RestoreAtlasName(TCaComponentSet* Definition, std::string_view Category,
                                        std::string_view SubClass, std::string_view)
{
    TCaTemplateComponent* current = Definition ? Definition->GetCurrentTemplate() : nullptr;
    TCaCompParamList* params = current ? current->GetParamList() : nullptr;
    if (!params)
        return;
    for (const std::string& entry : FAtlasHistory) {
        const auto first = entry.find('-');
        // The npos checks keep a failed search from starting over: npos + 1 wraps to 0, and find
        // would then return the first dash again.
        const auto second = first == std::string::npos ? first : entry.find('-', first + 1);
        const auto third = second == std::string::npos ? second : entry.find('-', second + 1);
        // An entry with fewer than three dashes has no atlas part and is passed over.
        if (third == std::string::npos)
            continue;
        if (SameText(std::string_view(entry).substr(0, first), Category) &&
            SameText(std::string_view(entry).substr(first + 1, second - first - 1), SubClass)) {
            // Everything after the third dash is the atlas name, which may contain dashes itself:
            // "柱-框架柱-矩形-A-1" yields "A-1".
            params->SetParamExprByCode("图集名称", entry.substr(third + 1));
            return;
        }
    }
}

void TPropEditorFrame::RecalcAndNotify()
{
    TCaProject* project = GetProject();
    // Without a project the quantity panes are not emptied either.
    if (!project)
        return;
    if (OnClearQuantityPanels)
        OnClearQuantityPanels();
    // The panes were emptied before this, and observers are told afterwards, so that they read the
    // new results.
    project->DoCalculate();
    project->NotifyObservers(nullptr);
}

// The small counterpart of RecalcAndNotify: it leaves the project's other results alone, empties
// no panes and notifies no project observers itself.
void TPropEditorFrame::CalcDefinition()
{
    if (FDefinition)
        FDefinition->CalcIfNeeded();
}

} // namespace kvld
