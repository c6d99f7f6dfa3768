// The template frame's value side: what its cells offer, the checks of a
// typed value with their messages, what follows a stored one, and the rules of
// the "参数图" lists. Everything is written into the template at once.
#include "Forms/Properties/kvldTemplateCompProperties.h"

#include "Forms/Properties/kvldPropEditorLists.h"
#include "Forms/Properties/kvldPropertyValueRules.h"
#include "Forms/Properties/kvldShapeOwnCheck.h"

#include "BusiModel/ComponentSets/unCaCompViewItem.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Floors/unCaBluePrintMapToFloor.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/FoundationShapes/unCaPictureSet.h"
#include "BusiModel/FoundationShapes/unCaShapeParamValidCheck.h"
#include "BusiModel/Foundation/unCaCustomStrings.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaDigitizerParam.h"
#include "BusiModel/Params/unCaParameterizeShapeParam.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "BusiModel/Project/unCaCompParamTreeView.h"
#include "BusiModel/Project/unCaParamValidCheck.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"
#include "BusiModel/SteelShapes/unCaSteelShapeManager.h"
#include "BusiModel/Params/unCaParamExtendArea.h"
#include "Library/Text/kvldTextFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNotifier.h"

namespace kvld {

namespace {

// The template frame's lists: "工程默认" stands first where a project default exists.
constexpr TPickRule kTemplatePickRules[] = {
    {"构件名称", "", "", ""},
    {"砼强度等级|垫层砼强度等级|垫层砼等级", "", "工程默认", "砼等级列表"},
    {"保护层厚度", "", "工程默认", ""},
    {"砖强度等级", "", "工程默认", "砖等级列表"},
    {"柱类型", "", "", "柱类型列表"},
    {"砂浆强度等级", "", "工程默认", "砂浆等级列表"},
    {"砖基础材质", "", "", "砖基础材质列表"},
    {"材质", "砖墙", "", "砖基础材质列表"},
    {"材质", "扶手、栏杆", "", "扶手栏杆材质列表"},
    {"材质", "散水", "", "散水材质列表"},
    {"材质", "栏板", "", "栏板材质列表"},
    {"材质", "地沟", "", "地沟材质列表"},
    {"非单边标注含支座|截面编辑", "", "是|否", ""},
    {"墙位置", "", "内墙|外墙", ""},
    {"单边标注位置|标注长度位置", "", "支座内边线|支座中心线|支座外边线", ""},
    {"配筋形式", "", "板式配筋|环式配筋|梁式配筋", ""},
    {"土壤类别", "", "", "土壤类别列表"},
    {"是否生成构造柱|是否生成过梁", "", "系统默认|是|否", ""},
    {"施工方式", "", "", "施工方式列表"},
    {"是否靠墙|计算脚手架|顶层连梁|起点为顶层暗梁|终点为顶层暗梁", "", "是|否", ""},
    {"垫层材质", "", "砼|砖", ""},
    {"放坡起点", "", "1.20|1.50|2.00", ""},
    {"条基位置", "", "外条基|内条基", ""},
    {"放坡系数", "", "0.10|0.25|0.33|0.50|0.67|0.75", ""},
};

} // namespace

// Fills Items for one cell. True with an empty list means the row exists but nothing is offered;
// false means there is no parameter, and Items is then left untouched, so the result has to be
// looked at first.
bool TTemplateCompPropertiesFrame::PickList(int Row, const std::string& FieldName, std::vector<std::string>& Items)
{
    TCaCompParam* p = RowParam(Row);
    if (!p)
        return false;
    Items.clear();
    if (FieldName == "Units") {
        AppendOptionCodes("单位列表", Items);
        return true;
    }
    if (FieldName != "ParamExpr" || dynamic_cast<TCaDigitizerParam*>(p))
        return true;
    // The atlas name follows what the row's list answers for it.
    if (auto* list = dynamic_cast<TCaCompParamList*>(p->GetOwner()))
        if (std::string atlas; list->GetRuleText("图集名称", atlas))
            FAtlasName = atlas;
    const std::string code = p->GetCode();
    const std::string s = SubClass();
    const std::string k = Category();
    const std::string special = FTemplate ? FTemplate->GetSpecialCode() : "";
    // The numbers on offer depend on FAtlasName, which is why it is read from the list before this
    // lookup. When the list gives no name, the value FAtlasName already held is used.
    if (code == "图集名称" || code == "图集编号") {
        TStringList found;
        if (code == "图集名称")
            PictureSetStore().GetPictureStores(k, s, SectionShapeName(), found);
        else
            PictureSetStore().GetPictureSetNos(k, s, SectionShapeName(), FAtlasName, found);
        for (int i = 0; i < found.GetCount(); ++i)
            Items.push_back(found.Get(i));
        return true;
    }
    // The rule table is asked before the branches below, so a code it answers never reaches them.
    // A code whose list depends on the category or the special code needs a branch here, as the
    // table sees only code and subclass.
    if (FillPickList(kTemplatePickRules, code, s, Items))
        return true;
    if (code == "类别") {
        Items = CategoryTexts(s);
    } else if (code == "放坡方式") {
        AppendSlopeMethods(special, Items);
    } else if (code == "支设挡土板") {
        AppendOptionCodes("支设挡土板列表", Items);
        FilterShoring(Items, special, FTemplate ? FTemplate->GetParamList() : nullptr);
    } else if (code == "底标高") {
        // The texts passed to DropTexts depend on the class: 构造柱 and 砖墙 pass only "[基础顶标高]", the
        // three other column kinds only "[基础梁顶标高]", and everything else passes both.
        AppendOptionCodes("底标高列表", Items);
        if ((k == "柱" && s == "构造柱") || (k == "墙" && s == "砖墙"))
            DropTexts(Items, {"[基础顶标高]"}, true);
        else if (k == "柱" && IsOneOf(s, {"砼柱", "砖柱", "石柱"}))
            DropTexts(Items, {"[基础梁顶标高]"}, true);
        else
            DropTexts(Items, {"[基础顶标高]", "[基础梁顶标高]"}, true);
    } else if (p->GetParamEditType() == etCanEditItem || p->GetParamEditType() == etReadOnlyItem) {
        AppendOptionCodes(p->GetDropDownItem(), Items);
    }
    return true;
}

// Says from the code and edit type whether a row offers a choice, with a scratch list that is
// thrown away. The codes named here repeat branches of PickList, so a new branch there needs its
// code here too. "构件名称" skips the table because its rule has no entries.
bool TTemplateCompPropertiesFrame::HasChoices(TCaCompParam& Param) const
{
    const std::string code = Param.GetCode();
    std::vector<std::string> items;
    return (code != "构件名称" && FillPickList(kTemplatePickRules, code, SubClass(), items)) ||
           IsOneOf(code, {"类别", "放坡方式", "支设挡土板", "底标高", "图集名称"}) ||
           Param.GetParamEditType() == etCanEditItem || Param.GetParamEditType() == etReadOnlyItem;
}

// Decides whether Value may be stored, and may rewrite it on the way. The name has rules of its
// own; other codes go through the shared value rules and then the general parameter check, and the
// first verdict ends the method.
bool TTemplateCompPropertiesFrame::CheckValue(TCaCompParam& Param, std::string& Value,
                                              std::vector<std::string>& Messages)
{
    const std::string code = Param.GetCode();
    // The replacement comes before the tests, so that they judge the inherited expression and not
    // the word "默认". Without a template, or for a parameter that is not inherited, the word itself
    // is tested.
    if ((Value == "默认" || Value == "工程默认") && Param.IsInheritedParam() && FTemplate)
        Value = FTemplate->GetInheritedParamExpr(code, Value);
    const auto refuse = [&](std::string Message) {
        Messages.push_back(std::move(Message));
        return false;
    };
    if (code == "构件名称") {
        if (Value.empty())
            return refuse("构件名称不能为空！");
        TCaComponentSetList* sets = FProject ? FProject->GetComponentSetList() : nullptr;
        TCaComponentSet* own = FTemplate ? FTemplate->GetOwnerComponentSet() : nullptr;
        // Looks for another definition of the same name, ignoring case, that also meets the given
        // condition. The template's own definition is skipped, as it would otherwise clash with
        // itself when its name is stored unchanged. Without a project the answer is no.
        const auto other = [&](auto&& Matches) {
            for (int i = 0; sets && i < sets->GetCount(); ++i)
                if (TCaComponentSet* set = sets->GetComponentSet(i); set && set != own && SameText(set->GetName(), Value) &&
                                                                     Matches(*set))
                    return true;
            return false;
        };
        // A name from the fitting list may be shared with a definition on the same floor. It is
        // exempt from the floor test only; the door, window and drawing tests below still apply to
        // it.
        const bool offered = std::any_of(FFittingNames.begin(), FFittingNames.end(),
                                         [&](const std::string& Name) { return SameText(Name, Value); });
        const std::string floor = FTemplate ? FTemplate->GetFloorNameText() : "";
        const std::string taken = "该工程内已经存在“" + Value + "”，请修改！";
        if (!offered && other([&](TCaComponentSet& Set) { return Set.GetCompFloorName() == floor; }))
            return refuse(taken);
        // For doors and windows the condition passed is always true, so the name has to be unique
        // in the whole project and not just on its floor.
        TCaComponentSet* current = sets ? sets->GetCurrentComponentSet() : nullptr;
        if (((current && IsOneOf(current->GetCompSubClass(), {"门", "窗"})) || (own && own->IsDoorOrWindow())) &&
            other([](TCaComponentSet&) { return true; }))
            return refuse(taken);
        TCaBluePrintMapToFloor* mapping = FProject ? FProject->GetCurMapToFloor() : nullptr;
        if (mapping && other([&](TCaComponentSet& Set) { return Set.GetFloorIDPath() == mapping->GetIDPath(); }))
            return refuse("该图纸已存在“" + Value + "”，请重输！");
        return true;
    }
    TCaCompSteelParamList* steel = nullptr;
    if (TCaListParameterizeShape* shape = MapShape())
        steel = shape->GetSteelParamList();
    const char* otherSide = code == "左标注" ? "右标注" : "左标注";
    // An empty optional means the shared rules have no say and the checks go on. A held false must
    // still end the method, which is why the optional is tested and not the bool inside it.
    if (const std::optional<bool> shared = CheckSharedValue(code, SubClass(), SteelExpr(steel, otherSide), Value, Messages))
        return *shared;
    // Every star goes, so "4*C20" is checked and handed back as "4C20".
    if (code == "全部纵筋")
        std::erase(Value, '*');
    std::string message;
    if (GetParamValidCheck().CheckParamValue(&Param, FTemplate, Value, message))
        return true;
    if (!message.empty())
        Messages.push_back(message);
    return false;
}

void TTemplateCompPropertiesFrame::BeforeStore(int Row, const std::string& FieldName, TVariant& Value, int& HRValue)
{
    CheckedStore(RowParam(Row), FProject != nullptr, FieldName, Value, HRValue,
                 [this](TCaCompParam& Param, std::string& Text, std::vector<std::string>& Messages) {
                     return CheckValue(Param, Text, Messages);
                 });
}

// Runs once the value is in the parameter. Linked parameters are set first, then the definition is
// recalculated, then the observers are told and the grid rebuilt; recalculating earlier would miss
// the values AfterParamStored writes.
void TTemplateCompPropertiesFrame::AfterStore(int Row, const std::string& FieldName, const TVariant& Value)
{
    TCaCompParam* p = RowParam(Row);
    FProvider.DataBind();
    if (!p)
        return;
    if (FieldName == "ParamExpr") {
        FModified = true;
        AfterParamStored(*p, Value.AsString());
    }
    TakeColour();
    SendParamChangeNotify(p, 0);
    RecalcComponentSet();
    MarkEdited(p);
    if (FProject)
        FProject->NotifyObservers(nullptr);
    Rebuild();
    if (p->GetCode() == "构件名称" && OnRefreshMap) {
        RefreshSectionSize();
        OnRefreshMap();
    }
}

// Carries one stored value over to the parameters tied to it. The earthwork special codes return
// before the chain below, so the atlas, hoop and bar rules never run for them.
void TTemplateCompPropertiesFrame::AfterParamStored(TCaCompParam& Param, const std::string& Value)
{
    const std::string code = Param.GetCode();
    const std::string special = FTemplate ? FTemplate->GetSpecialCode() : "";
    const std::string k = Category();
    const std::string s = SubClass();
    if (special == "挖沟槽土方") {
        // Slope and shoring are tied both ways: double-sided slopes go with "不支设", the
        // single-sided one with "单面". As "不支设" fits two slopes, choosing it sets the upper-surface
        // one. A value outside these pairs leaves the other parameter alone.
        if (code == "放坡方式") {
            if (IsOneOf(Value, {"由垫层上表面双面放坡", "由垫层下表面双面放坡"}))
                SetParamExpr("支设挡土板", "不支设");
            else if (Value == "由垫层下表面单面放坡")
                SetParamExpr("支设挡土板", "单面");
        } else if (code == "支设挡土板") {
            if (Value == "单面")
                SetParamExpr("放坡方式", "由垫层下表面单面放坡");
            else if (Value == "不支设")
                SetParamExpr("放坡方式", "由垫层上表面双面放坡");
        }
        return;
    }
    if (IsOneOf(special, {"大开挖土方(长方形台体)", "挖基础土方(长方形台体)"})) {
        if (Param.GetName() == "放坡方式" && IsOneOf(Value, {"由垫层上表面放坡", "由垫层下表面放坡"}))
            SetParamExpr("支设挡土板", "不支设");
        return;
    }
    const bool hoopKind = HasLimbCoupling(k, s);
    if (code == "图集名称") {
        FAtlasName = Value;
    } else if (code == "板厚") {
        if (TCaListParameterizeShape* shape = MapShape())
            if (TCaParameterizeShapeParam* thickness = shape->GetShapeParamList()->FindParamByCode("板厚"))
                thickness->SetParamExpr(Value);
    } else if (code == "是否靠墙" && Value == "是" && MapShape() &&
               MapShape()->ClassInfo().InheritsFrom("TCaTrenchAParameterizerShape")) {
        // A trench along a wall has no working face on that side.
        if (TCaParameterizeShapeParam* face = MapShape()->GetShapeParamList()->FindParamByCode("b3"))
            face->SetParamExpr("0");
    } else if (code == "箍筋") {
        // The limb count is the text between the brackets: "A8@200(4)" gives "4" for "肢数" and
        // "401" for ChangeSteelLimbs. The closing bracket must follow the opening one, as the
        // unsigned length would otherwise wrap round.
        const std::size_t open = Value.find('(');
        const std::size_t close = Value.find(')');
        if (hoopKind && open != std::string::npos && close != std::string::npos && close > open) {
            const std::string limbs = Value.substr(open + 1, close - open - 1);
            SetParamExpr("肢数", limbs);
            if (FTemplate)
                FTemplate->ChangeSteelLimbs(limbs + "01");
        }
        if (FTemplate)
            SteelValueStored(*FTemplate, code, Value);
    } else if (code == "截面编辑") {
        TCaListParameterizeShape* shape = MapShape();
        if (TCaCompSteelParamList* steel = shape && SameText(Value, "是") ? shape->GetSteelParamList() : nullptr) {
            // The corner, B-side and H-side bars are read and merged before the loop below empties
            // them; in the other order nothing would be left to merge.
            const std::string merged = MergeSectionBars(SteelResult(steel, "角筋"), SteelResult(steel, "B边一侧中部筋"),
                                                        SteelResult(steel, "H边一侧中部筋"));
            if (!merged.empty())
                steel->SetParamExprByCode("全部纵筋", merged);
            for (const char* side : {"角筋", "B边一侧中部筋", "H边一侧中部筋"})
                steel->SetParamExprByCode(side, "");
        }
        if (FTemplate)
            SteelValueStored(*FTemplate, code, Value);
    } else if (code == "全部纵筋") {
        if (FTemplate)
            SteelValueStored(*FTemplate, code, Value);
    } else if (code == "肢数" && hoopKind) {
        if (TCaCompParam* hoop = FindTemplateParam("箍筋")) {
            // The reverse of the "箍筋" branch: the text up to and including the bracket is kept and
            // the new count put behind it, so "A8@200(2)" with the value 4 becomes "A8@200(4)". An
            // expression without a bracket stays as it is.
            const std::string expr = hoop->GetParamExpr();
            const std::size_t open = expr.find('(');
            if (open != std::string::npos)
                hoop->SetParamExpr(expr.substr(0, open + 1) + Value + ")");
        }
        // A ring beam's hoops are the horizontal figure its limbs name; the
        // steel list to refresh lives on the steel page, which templates
        // never show.
        if (NamesRingBeamFigure(s, Value)) {
            SendChangeNotify(FTemplate, 0, 48);
            RecalcComponentSet();
        }
    }
}

// ---- "参数图" ----------------------------------------------------------------------

bool TTemplateCompPropertiesFrame::MapCanEdit(TCaParameterizeShapeParam* Param, const std::string& FieldName) const
{
    if (!Param || FieldName != "ParamExpr")
        return false;
    if (Param->GetCode() != "板厚")
        return true;
    TCaListParameterizeShape* shape = MapShape();
    if (!shape)
        return false;
    const TClassInfo& kind = shape->ClassInfo();
    // InheritsFrom also catches kinds derived from these four. A plain figure locks the thickness
    // whatever the class; with another figure it is open for a 独立基础 but not for a 砖墙, as only 柱
    // and the three foundation kinds pass.
    const bool plain = kind.InheritsFrom("TCaRectangleParameterizeShape") || kind.InheritsFrom("TCaRoundParameterizeShape") ||
                       kind.InheritsFrom("TCaRectPileCapParameterizeShape") ||
                       kind.InheritsFrom("TCaCubeParameterizeShape");
    const std::string k = Category();
    return !plain && (k == "柱" || (k == "基础工程" && IsOneOf(SubClass(), {"独立基础", "设备基础", "桩承台"})));
}

// Marks the code and value cells of a thickness that cannot be edited. MapCanEdit is asked about
// "ParamExpr" even for the code cell; asked about "Code" it would always say no and tint rows that
// are open.
bool TTemplateCompPropertiesFrame::MapCellTinted(TCaParameterizeShapeParam* Param, const std::string& FieldName,
                                                 bool Current) const
{
    return Param && Param->GetCode() == "板厚" && !Current && !MapCanEdit(Param, "ParamExpr") &&
           (FieldName == "ParamExpr" || FieldName == "Code");
}

void TTemplateCompPropertiesFrame::MapBeforeStore(TCaParameterizeShapeParam& Param, TVariant& Value, int& HRValue)
{
    std::string text(TrimText(Value.AsString()));
    std::string message;
    if (!ShapeParamValidCheck().ValidateShapeParam(&Param, FTemplate, message, text)) {
        if (!message.empty())
            ShowInformation(message);
        HRValue = -1;
        return;
    }
    // The trimmed and checked text replaces Value only when ShapeTakesValue says so; otherwise
    // Value stays as that call left it.
    if (ShapeTakesValue(MapShape(), Param.GetCode(), text, Param.GetParamExpr(), Value))
        Value = TVariant(text);
}

// Brings what hangs on the figure up to date after a dimension was stored. The order matters: the
// section size is read from the recalculated figure, and the map handler runs last, when the
// template has been recalculated too.
void TTemplateCompPropertiesFrame::MapValueStored(TCaParameterizeShapeParam& Param, const std::string& Stored)
{
    if (Param.GetParamExpr() != Stored)
        FModified = true;
    if (TCaListParameterizeShape* shape = MapShape()) {
        SendChangeNotify(shape, 1, 0);
        shape->Calculate();
    }
    RefreshSectionSize();
    if (FTemplate) {
        // The bars follow the changed section: generated again, the hoops as set.
        TCaSteelShapeManager& manager = FTemplate->GetSteelShapeManager();
        manager.SetHoopsChanged(true);
        manager.SetLayoutHoopsEnabled(false);
        manager.SetAutoGenerated(true);
        // For an end column the outline points are built before the extend areas, so that the
        // areas are rebuilt on the new outline.
        if (TCaListParameterizeShape* shape = MapShape(); shape && SubClass() == "端柱") {
            shape->BuildOutlinePoints();
            if (TCaParamExtendAreaList* areas = shape->GetExtendAreaList())
                areas->RebuildAreas();
        }
    }
    SetParamExpr("图集编号", "");
    RecordState(Param, stEdit);
    if (FViewItem) {
        TCaShapeParamList& entries = FViewItem->GetShapeParamList();
        // The view item keeps entries of its own for the figure's parameters. The one showing
        // Param is found by pointer, not by code, and marked edited as well.
        for (int i = 0; i < entries.GetCount(); ++i)
            if (auto* entry = dynamic_cast<TCaParamViewItem*>(entries.GetItem(i)); entry && entry->GetDataObject() == &Param)
                RecordState(*entry, stEdit);
    }
    MarkTemplateEdited();
    SendParamChangeNotify(&Param, 0);
    if (FTemplate)
        FTemplate->Calculate();
    if (OnRefreshMap)
        OnRefreshMap();
}

void TTemplateCompPropertiesFrame::RefreshSectionSize()
{
    TCaListParameterizeShape* shape = MapShape();
    if (!FTemplate || !shape)
        return;
    // Only the figure named "矩形" has its size put into "截面尺寸"; any other empties it, so no size of
    // an earlier rectangle remains.
    if (shape->GetName() == "矩形") {
        const std::string size = shape->GetSizeText();
        FTemplate->SetSectionSize(size);
        SetParamExpr("截面尺寸", size);
        Rebuild();
    } else {
        SetParamExpr("截面尺寸", "");
    }
}

} // namespace kvld
