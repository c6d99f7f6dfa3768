// The checks a value typed into the parameter grid passes before it is
// stored, and the rules that follow a stored value (section, steel layout,
// coupled options, the other selected components).
#include "Forms/Properties/kvldPropEditor.h"

#include "Forms/Properties/kvldPropEditorLists.h"
#include "Forms/Properties/kvldShapeOwnCheck.h"

#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Floors/unCaBluePrintMapToFloor.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/FoundationShapes/unCaShapeParamValidCheck.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaManualInputComp.h"
#include "BusiModel/Params/unCaParameterizeShapeParam.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "BusiModel/Project/unCaParamValidCheck.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Project/unCaProjectObserverIntf.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/Steel/unCaCompDigShapeParam.h"
#include "BusiModel/Steel/unCaCompDigShapeParamList.h"
#include "BusiModel/Steel/unCaCompSteelParam.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"
#include "Library/Text/kvldTextFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>

namespace kvld {

namespace {

constexpr std::uint32_t kEndCommandMessage = 1227;

bool NumberIn(std::string_view Text, double Low, double High)
{
    double value = 0;
    return TryStrToFloat(TrimText(Text), value) && value >= Low && value <= High;
}

// A refused value: the grid keeps the old text.
void Refuse(int& HRValue, std::string_view Message)
{
    if (!Message.empty())
        ShowInformation(Message);
    HRValue = -1;
}

struct TBar {
    std::string FGrade;
    std::string FDiameter;
    bool operator==(const TBar&) const = default;
};

// "4C25+2C22" as single bars, each group of n bars expanded; a group without
// a count is one bar.
std::vector<TBar> ParseBars(std::string_view Text)
{
    std::vector<TBar> bars;
    std::size_t start = 0;
    while (start <= Text.size()) {
        const std::size_t plus = std::min(Text.find('+', start), Text.size());
        const std::string_view group = TrimText(Text.substr(start, plus - start));
        start = plus + 1;
        std::size_t i = 0;
        while (i < group.size() && std::isdigit(static_cast<unsigned char>(group[i])))
            ++i;
        std::size_t letters = i;
        while (letters < group.size() && !std::isdigit(static_cast<unsigned char>(group[letters])))
            ++letters;
        if (letters == i || letters == group.size())
            continue;
        std::int32_t count = 1;
        if (i > 0 && !TryStrToInt(group.substr(0, i), count))
            continue;
        for (std::int32_t n = 0; n < count; ++n)
            bars.push_back({std::string(group.substr(i, letters - i)), std::string(group.substr(letters))});
    }
    return bars;
}

} // namespace

std::string TPropEditorFrame::GetParenText(std::string_view Text)
{
    const std::size_t open = Text.find('(');
    const std::size_t close = open == std::string_view::npos ? open : Text.find(')', open + 1);
    if (close == std::string_view::npos)
        return {};
    return std::string(Text.substr(open + 1, close - open - 1));
}

std::string TPropEditorFrame::ReplaceParenText(std::string_view Text, std::string_view Inner)
{
    const std::size_t open = Text.find('(');
    if (open == std::string_view::npos)
        return std::string(Text);
    const std::size_t close = Text.find(')', open + 1);
    // What follows the brackets ("+…" of a second hoop) is kept.
    const std::string_view tail = close == std::string_view::npos ? std::string_view() : Text.substr(close + 1);
    return std::string(Text.substr(0, open + 1)) + std::string(Inner) + ")" + std::string(tail);
}

// ---- Before a value is stored ------------------------------------------------

void TPropEditorFrame::BeforeStore(int Row, const std::string& FieldName, TVariant& Value, int& HRValue)
{
    TObject* item = GetRowObject(Row);
    if (!item)
        return;
    std::string text = Value.AsString();
    if (IsMultiEdit() && text == "?") {
        HRValue = -1;
        return;
    }
    TCaBaseComponent* bound = FComponent;
    TCaListParameterizeShape* shape =
        ListShapeOf(FComponent ? FComponent->GetParameterizeShape()
                               : (FDefinition ? FDefinition->GetParameterizeShape() : nullptr));
    std::string message;
    const auto shapeOwnCheck = [&](const std::string& Name, const std::string& Current) {
        if (HRValue == 0)
            ShapeTakesValue(shape, Name, Value.AsString(), Current, Value);
    };

    if (auto* dig = dynamic_cast<TCaCompDigShapeParam*>(item)) {
        if (FieldName != "ParamExpr")
            return;
        if (dig->GetCode() == "墙体厚度") {
            double value = 0;
            if (!TryStrToFloat(TrimText(text), value) || value <= 0 || value > 10000)
                return Refuse(HRValue, "墙体厚度输入有误，请输入(0,10000]的数字!");
            Value = TVariant(FloatToStr(value));
        } else if (ShapeParamValidCheck().ValidateDigShapeParam(dig, bound, message, text))
            Value = TVariant(text);
        else
            return Refuse(HRValue, message);
        shapeOwnCheck(dig->GetName(), dig->GetParamExpr());
        return;
    }
    if (auto* section = dynamic_cast<TCaParameterizeShapeParam*>(item)) {
        if (FieldName != "ParamExpr")
            return;
        if (ShapeParamValidCheck().ValidateShapeParam(section, bound, message, text))
            Value = TVariant(text);
        else
            return Refuse(HRValue, message);
        shapeOwnCheck(section->GetName(), section->GetParamExpr());
        return;
    }
    auto* param = dynamic_cast<TCaCompParam*>(item);
    if (!param)
        return;
    const std::string& code = param->GetCode();
    TCaParamValidCheck& check = GetParamValidCheck();
    if (IsOneOf(code, {"左标注", "右标注"})) {
        const bool freeSides = IsOneOf(DefinitionSubClass(), {"跨板受力筋", "跨筏板主筋"});
        const std::string refusal =
            freeSides ? "请输入[0,100000]间的数字!" : "请输入[0,100000]间的数字，且左右标注不能同时为0!";
        if (!freeSides && TrimText(text) == "0" && IsSideNotationZero(code == "左标注" ? "右标注" : "左标注"))
            return Refuse(HRValue, refusal);
        if (!NumberIn(text, 0, 100000))
            return Refuse(HRValue, refusal);
        Value = TVariant(FloatToStr(StrToFloat(TrimText(text))));
    } else if (code == "跨数量") {
        text = UpperCase(text);
        Value = TVariant(text);
        if (!check.CheckCountWithSide(text))
            return Refuse(HRValue, "请输入[1,500]的整数，例如 5A，6B!");
    } else if (code == "构件名称") {
        if (TrimText(text).empty())
            return Refuse(HRValue, "构件名称不能为空！");
        if (const std::string refusal = NameRefusal(text); !refusal.empty())
            return Refuse(HRValue, refusal);
    } else if (code == "砖胎膜厚度") {
        if (!check.CheckRange(text, false, 0, 5000, false, false, message))
            return Refuse(HRValue, message);
        Value = TVariant(text);
    } else {
        if (code == "全部纵筋")
            text.erase(std::remove(text.begin(), text.end(), '*'), text.end());
        bool accepted = false;
        if (code == "工作面宽")
            accepted = check.CheckRange(text, false, 0, 3000, false, false, message);
        else if (code == "放坡系数")
            accepted = check.CheckRange(text, false, 0, 1, false, false, message);
        else
            accepted = check.CheckParamValue(param, FComponent ? static_cast<TObject*>(FComponent) : FDefinition, text,
                                             message);
        // A steel notation that no steel format of the component's kind reads
        // comes back refused without a word; the user is told why.
        if (!accepted && message.empty() && dynamic_cast<TCaCompSteelParam*>(param))
            message = "构件小类“" + FSubClass + "”不能识别" + code + "的钢筋信息，输入未保存！";
        if (accepted)
            Value = TVariant(text);
        else
            Refuse(HRValue, message);
    }
    // Thicknesses and distances: never blank, never beyond 200 m.
    for (std::string_view part : {"板厚度", "墙体厚度", "工作面宽", "垫层厚度", "垫层底宽", "弃土运距", "框厚"}) {
        if (code.find(part) == std::string::npos)
            continue;
        const std::string typed = Value.AsString();
        if (TrimText(typed).empty()) {
            ShowInformation("属性值不能为空！");
            Value = TVariant(param->GetParamExpr());
        } else if (!NumberIn(typed, 0, 200000))
            Refuse(HRValue, "请输入[0,200000]之间的数字!");
        break;
    }
}

std::string TPropEditorFrame::NameRefusal(const std::string& Name) const
{
    TCaProject* project = GetProject();
    TCaComponentSetList* sets = project ? project->GetComponentSetList() : nullptr;
    if (!sets)
        return {};
    TCaBluePrintMapToFloor* mapping = project->GetCurMapToFloor();
    if (FComponent) {
        if (dynamic_cast<TCaManualInputComp*>(FComponent))
            return {};
        // Without a floor mapping, or without two shapes, there is nothing to compare.
        TCaComponentSet* named = mapping ? sets->FindByNameAndFloorName(Name, mapping->GetName()) : nullptr;
        TCaBaseParameterizeShape* theirs = named ? named->GetParameterizeShape() : nullptr;
        TCaBaseParameterizeShape* own = FComponent->GetParameterizeShape();
        if (theirs && own && &theirs->ClassInfo() != &own->ClassInfo())
            return "构件类“" + Name + "”参数图与当前构件参数图不一致，无法更名。请重输！";
        return {};
    }
    if (TCaComponentSet* named = sets->FindByNameAndFloorName(Name, ""); named && named != FDefinition)
        return "该图纸已经存在“" + Name + "”，请修改！";
    if (!FDefinition)
        return {};
    if (IsOneOf(FDefinition->GetCompSubClass(), {"门", "窗"})) {
        if (sets->NameExists(FDefinition, Name))
            return "该工程内已经存在“" + Name + "”，请修改！";
    } else if (mapping && sets->NameExistsOnFloor(FDefinition, Name, mapping->GetIDPath()))
        return "该图纸已存在“" + Name + "”，请重输！";
    return {};
}

// ---- After a value is stored --------------------------------------------------

void TPropEditorFrame::AfterStore(int Row, const std::string& FieldName, const TVariant& Value)
{
    TObject* item = GetRowObject(Row);
    if (!item)
        return;
    const std::string text = Value.AsString();
    AfterParamStored(item, FieldName, text);
    if (IsMultiEdit())
        StoreToSelection(item, FieldName, text);
}

void TPropEditorFrame::AfterParamStored(TObject* Param, const std::string& FieldName, const std::string& Value)
{
    if (auto* section = dynamic_cast<TCaParameterizeShapeParam*>(Param); section && FieldName == "ParamExpr") {
        if (auto* shape = dynamic_cast<TCaBaseParameterizeShape*>(section->GetOwnerShape())) {
            SendChangeNotify(shape, FComponent ? 1 : 0, 0);
            shape->Calculate();
            FProvider.RefreshView();
            UpdateSectionSize(shape->GetName());
            SectionValueStoredForSteel();
        }
    } else if (auto* steel = dynamic_cast<TCaCompSteelParam*>(Param); steel && FieldName == "ParamExpr") {
        const std::string& code = steel->GetCode();
        if (code == "箍筋")
            SetLimbsFromHoop(steel);
        else if (code == "截面编辑") {
            if (!SameText(Value, "否"))
                ComposeAllLongSteel();
            else if (OnHideEditorPopup)
                OnHideEditorPopup();
        } else if (code == "肢数")
            SetHoopLimbs(steel);
        SteelValueStoredForSteel(code, Value);
    } else if (auto* param = dynamic_cast<TCaCompParam*>(Param); param && FieldName == "ParamExpr") {
        const std::string& code = param->GetCode();
        auto* own = dynamic_cast<TCaCompParamList*>(param->GetOwner());
        const auto setFirst = [own](std::string_view Code, std::string_view Text) {
            if (TCaCompParam* other = own ? own->FindParamByCode(Code) : nullptr)
                other->SetParamExpr(Text);
        };
        const auto trenchB3 = [](TCaBaseParameterizeShape* Shape) {
            auto* listShape = ListShapeOf(Shape);
            if (listShape && Shape->ClassInfo().InheritsFrom("TCaTrenchAParameterizerShape"))
                if (TCaParameterizeShapeParam* b3 = listShape->GetShapeParamList()->FindParamByCode("b3"))
                    b3->SetParamExpr("0");
        };
        if (code == "图集名称") {
            FAtlasName = Value;
            FAtlasHistory.push_back(FCategory + "-" + FSubClass + "-" + SectionShapeName() + "-" + Value);
        }
        if (FComponent) {
            if (code == "是否靠墙" && Value == "是")
                trenchB3(FComponent->GetParameterizeShape());
        } else if (FDefinition) {
            const std::string special = FDefinition->GetSpecialCode();
            if (special != "挖沟槽土方") {
                if (code == "是否靠墙" && Value == "是")
                    trenchB3(FDefinition->GetParameterizeShape());
                else if (IsOneOf(special, {"大开挖土方(长方形台体)", "挖基础土方(长方形台体)"}) && code == "放坡方式" &&
                         IsOneOf(Value, {"由垫层上表面放坡", "由垫层下表面放坡"}))
                    setFirst("支设挡土板", "不支设");
            } else if (code == "放坡方式") {
                if (IsOneOf(Value, {"由垫层上表面双面放坡", "由垫层下表面双面放坡"}))
                    setFirst("支设挡土板", "不支设");
                else if (Value == "由垫层下表面单面放坡")
                    setFirst("支设挡土板", "单面");
            } else if (code == "支设挡土板") {
                if (Value == "单面")
                    setFirst("放坡方式", "由垫层下表面单面放坡");
                else if (Value == "不支设")
                    setFirst("放坡方式", "由垫层上表面双面放坡");
            }
        }
    }
    if (FComponent) {
        FComponent->SetIsChanged(true);
        PostMainFormMessage(kEndCommandMessage);
    }
    if (auto* param = dynamic_cast<TCaCompParam*>(Param))
        SendParamChangeNotify(param, param->GetChangeKind());
    else if (auto* section = dynamic_cast<TCaParameterizeShapeParam*>(Param))
        SendParamChangeNotify(section, section->GetChangeKind());
}

void TPropEditorFrame::StoreToSelection(TObject* Param, const std::string& FieldName, const std::string& Value)
{
    auto* section = dynamic_cast<TCaParameterizeShapeParam*>(Param);
    auto* param = dynamic_cast<TCaCompParam*>(Param);
    if (!section && !param)
        return;
    const std::string& code = section ? section->GetCode() : param->GetCode();
    const bool global = (section ? section->GetSynType() : param->GetSynType()) == stGlobal;
    std::vector<TCaComponentSet*> served;
    if (global)
        if (TCaComponentSet* own = FDefinition)
            served.push_back(own);
    struct TRestore {
        TPropEditorFrame& FFrame;
        TCaComponent* FComponent;
        ~TRestore() { FFrame.FComponent = FComponent; }
    } const restore{*this, FComponent};
    const std::vector<TCaComponent*> selection = FSelection;
    for (TCaComponent* component : selection) {
        if (global) {
            auto* definition = dynamic_cast<TCaComponentSet*>(component->GetComponentSetObj());
            if (std::find(served.begin(), served.end(), definition) != served.end())
                continue;
            served.push_back(definition);
        }
        TCaListParameterizeShape* shape = ListShapeOf(component->GetParameterizeShape());
        TObject* target = nullptr;
        if (section)
            target = shape ? shape->GetShapeParamList()->FindParamByCode(code) : nullptr;
        else if (dynamic_cast<TCaCompDigShapeParam*>(Param))
            target = shape ? shape->GetDigShapeParamList()->FindParamByCode(code) : nullptr;
        else if (dynamic_cast<TCaCompSteelParam*>(Param))
            target = shape ? shape->GetSteelParamList()->FindParamByCode(code) : nullptr;
        else if (TCaCompParamList* params = component->GetParamList())
            target = params->FindParamByCode(code);
        if (!target)
            continue;
        if (auto* targetSection = dynamic_cast<TCaParameterizeShapeParam*>(target))
            targetSection->SetParamExpr(Value);
        else
            static_cast<TCaCompParam*>(target)->SetParamExpr(Value);
        FComponent = component;
        AfterParamStored(target, FieldName, Value);
    }
}

void TPropEditorFrame::ComposeAllLongSteel()
{
    TCaBaseParameterizeShape* shape = (IsDefinitionMode() || FTemplateEditing)
                                          ? (FDefinition ? FDefinition->GetParameterizeShape() : nullptr)
                                          : FComponent->GetParameterizeShape();
    TCaListParameterizeShape* listShape = ListShapeOf(shape);
    TCaCompSteelParamList* list = listShape ? listShape->GetSteelParamList() : nullptr;
    if (!list)
        return;
    std::vector<TBar> bars = ParseBars(SteelResult(list, "角筋"));
    for (const char* side : {"B边一侧中部筋", "H边一侧中部筋"})
        for (const TBar& bar : ParseBars(SteelResult(list, side))) {
            bars.push_back(bar);
            bars.push_back(bar);
        }
    std::string text;
    if (bars.empty())
        text = SteelResult(list, "全部纵筋");
    for (std::size_t i = 0; i < bars.size();) {
        std::size_t run = i + 1;
        while (run < bars.size() && bars[run] == bars[i])
            ++run;
        text += (text.empty() ? "" : "+") + IntToStr(static_cast<long long>(run - i)) + bars[i].FGrade +
                bars[i].FDiameter;
        i = run;
    }
    list->SetParamExprByCode("全部纵筋", text);
    for (const char* side : {"角筋", "B边一侧中部筋", "H边一侧中部筋"})
        list->SetParamExprByCode(side, "");
}

bool TPropEditorFrame::HoopCouplingApplies() const
{
    if (IsOneOf(FCategory, {"梁", "墙"}) && !IsOneOf(FSubClass, {"端柱", "暗柱"}))
        return true;
    if (FCategory == "基础工程" && IsOneOf(FSubClass, {"基础梁", "桩承台"}))
        return true;
    return FSubClass == "压顶";
}

TCaCompParam* TPropEditorFrame::FindPartner(std::string_view Code) const
{
    TCaBaseComponent* owner = FComponent ? static_cast<TCaBaseComponent*>(FComponent) : FTemplate;
    const TComponentParamLists lists = ParamListsOf(owner);
    if (TCaCompParam* found = lists.FParams ? lists.FParams->FindParamByCode(Code) : nullptr)
        return found;
    return lists.FSteel ? lists.FSteel->FindParamByCode(Code) : nullptr;
}

void TPropEditorFrame::SetLimbsFromHoop(TCaCompParam* Hoop)
{
    if (!Hoop || !HoopCouplingApplies())
        return;
    TCaCompParam* limbs = FindPartner("肢数");
    if (!limbs)
        return;
    const std::string text = GetParenText(Hoop->GetParamExpr());
    // A hoop without its limbs in brackets leaves the limbs as they are.
    if (text.empty())
        return;
    limbs->SetParamExpr(text);
    if (FTemplate)
        FTemplate->SetSteelLimbs(limbs->GetParamExpr() + "01");
}

void TPropEditorFrame::SetHoopLimbs(TCaCompParam* Limbs)
{
    if (!Limbs || !HoopCouplingApplies())
        return;
    TCaCompParam* hoop = FindPartner("箍筋");
    if (!hoop)
        return;
    const std::string old = hoop->GetParamExpr();
    const std::string text = ReplaceParenText(old, Limbs->GetParamExpr());
    if (text != old)
        hoop->SetParamExpr(text);
}

} // namespace kvld
