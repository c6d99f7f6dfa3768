#include "BusiModel/Steel/kvldLapFactor.h"
#include "BusiModel/Steel/kvldSteelParamItems.h"
#include "BusiModel/Steel/unCaCompSteelParam.h"

#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Components/unCaComponentIntf.h"
#include "BusiModel/Components/unCaComponentSetAccessIntf.h"
#include "BusiModel/Components/unCaInheritedParamSourceIntf.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Foundation/unCaBaseItemFactory.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaParamSynchronize.h"
#include "BusiModel/Steel/kvldSectionParamElement.h"
#include "BusiModel/Steel/kvldSteelState.h"
#include "BusiModel/Steel/unCaCompDigShapeParam.h"
#include "BusiModel/Steel/unCaCompDigShapeParamList.h"
#include "BusiModel/Steel/unCaCompHoopSteelParam.h"
#include "BusiModel/Steel/unCaCompHoopSteelParamList.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"
#include "BusiModel/Steel/unCaSteelCalcSettingQueryIntf.h"
#include "BusiModel/Steel/unCaSteelParamChangeHookIntf.h"
#include "Library/Text/kvldTextFunc.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

#include <cmath>
#include <initializer_list>

namespace {

bool IsOneOf(std::string_view Code, std::initializer_list<std::string_view> Codes)
{
    for (std::string_view code : Codes)
        if (Code == code)
            return true;
    return false;
}

bool IsTemplate(const TObject* Component)
{
    return Component && Component->ClassInfo().InheritsFrom("TCaTemplateComponent");
}

// The steel parameter of the component's own section shape: the list that
// holds Param.
TCaCompSteelParam* SiblingParam(const TCaCompSteelParam& Param, std::string_view Code)
{
    TCaCompSteelParamList* list = Param.GetOwnerSteelList();
    return list ? list->FindParamByCode(Code) : nullptr;
}

// The calculation type whose settings hold the component's lap joints; empty
// for kinds whose laps are not derived.
std::string_view LapCalcType(std::string_view SubClass)
{
    if (IsOneOf(SubClass, {"筏板", "筏板主筋", "筏板负筋", "跨筏板主筋"}))
        return "JC";
    if (IsOneOf(SubClass, {"现浇板", "板受力筋", "板负筋", "跨板受力筋"}))
        return "BAN";
    return {};
}

} // namespace

namespace kvld {

void RegisterCompSteelParamClasses()
{
    TCaBaseItemFactory::GetInstance().RegisterClass(TCaCompSteelParam::StaticClassInfo());
    TCaBaseItemFactory::GetInstance().RegisterClass(TCaCompSteelParamList::StaticClassInfo());
    TCaBaseItemFactory::GetInstance().RegisterClass(TCaCompHoopSteelParam::StaticClassInfo());
    TCaBaseItemFactory::GetInstance().RegisterClass(TCaCompHoopSteelParamList::StaticClassInfo());
    TCaBaseItemFactory::GetInstance().RegisterClass(TCaCompDigShapeParam::StaticClassInfo());
    TCaBaseItemFactory::GetInstance().RegisterClass(TCaCompDigShapeParamList::StaticClassInfo());
}

void UnregisterCompSteelParamClasses()
{
    TCaBaseItemFactory::GetInstance().UnregisterClass(TCaCompDigShapeParamList::StaticClassInfo());
    TCaBaseItemFactory::GetInstance().UnregisterClass(TCaCompDigShapeParam::StaticClassInfo());
    TCaBaseItemFactory::GetInstance().UnregisterClass(TCaCompHoopSteelParamList::StaticClassInfo());
    TCaBaseItemFactory::GetInstance().UnregisterClass(TCaCompHoopSteelParam::StaticClassInfo());
    TCaBaseItemFactory::GetInstance().UnregisterClass(TCaCompSteelParamList::StaticClassInfo());
    TCaBaseItemFactory::GetInstance().UnregisterClass(TCaCompSteelParam::StaticClassInfo());
}

} // namespace kvld

KVLD_DEFINE_CLASS(TCaCompSteelParam, TCaCompParam, kvld::NewUnrecorded<TCaCompSteelParam>, {})

TCaCompSteelParam::TCaCompSteelParam()
{
    SetSynType(stGlobal);
    SetIsDisplay(true);
    SetPRI("1");
}

// ---- Relations ----------------------------------------------------------------------------

TCaCompSteelParamList* TCaCompSteelParam::GetOwnerSteelList() const
{
    return dynamic_cast<TCaCompSteelParamList*>(FOwner);
}

TObject* TCaCompSteelParam::GetOwnerShape() const
{
    TCaCompSteelParamList* list = GetOwnerSteelList();
    return list ? list->GetOwner() : nullptr;
}

TCaBaseComponent* TCaCompSteelParam::GetOwnerComponent() const
{
    return kvld::ComponentOfShape(GetOwnerShape(), true);
}

std::string TCaCompSteelParam::ComponentSubClass() const
{
    TCaBaseComponent* component = GetOwnerComponent();
    return component ? component->GetCompSubClass() : std::string();
}

// ---- Codes and references -----------------------------------------------------------------

void TCaCompSteelParam::SetCode(std::string_view Value) { FCode = Value; }

bool TCaCompSteelParam::IsInheritedCode(std::string_view Code)
{
    return IsOneOf(Code, {"左弯折", "右弯折", "钢筋锚固", "钢筋搭接", "分布钢筋", "单边标注位置", "非单边标注含支座",
                          "标注长度位置", "钢筋锚固2", "钢筋搭接2"});
}

bool TCaCompSteelParam::DependsOnParam(const TCaCompParam& Other) const
{
    return kvld::RefersToParam(*this, Other);
}

bool TCaCompSteelParam::UsesComponentScope() const
{
    return ParamExprObject().GetExpr().find("构件") != std::string::npos;
}

void TCaCompSteelParam::CollectReferences(std::vector<std::string>& List) const
{
    List.clear();
    ExtractBracketFields(ParamExprObject().GetExpr(), List);
}

void TCaCompSteelParam::StoreExprText(std::string_view Text) { ParamExprObject().SetExpr(Text); }

bool TCaCompSteelParam::ListHasSideSteel() const
{
    TCaCompSteelParamList* list = GetOwnerSteelList();
    return list && list->HasSideSteel();
}

void TCaCompSteelParam::RefreshInheritedExpr()
{
    TCaBaseComponent* component = GetOwnerComponent();
    auto* intf = dynamic_cast<ICaInheritedParamSource*>(component);
    if (IsTemplate(component) && intf && !GetIsCompParamChanged())
        StoreExprText(intf->GetInheritedParamExpr(GetCode(), ParamExprObject().GetExpr()));
}

// ---- Expression ---------------------------------------------------------------------------

std::string TCaCompSteelParam::GetParamExpr()
{
    std::string text;
    if (TCaParamSynchronize::GetParamExpr(this, text)) {
        StoreExprText(text);
        return text;
    }
    const std::string code = GetCode();
    if (code == "拉筋") {
        // No side bars, no tie bars.
        if (!ListHasSideSteel())
            return {};
        text = ParamExprObject().GetExpr();
        return text.empty() ? GetDefaultTieExpr() : text;
    }
    if (IsInheritedCode(code)) {
        auto* intf = dynamic_cast<ICaInheritedParamSource*>(GetOwnerComponent());
        if (!intf || GetIsCompParamChanged())
            return TCaCompParam::GetParamExpr();
        // An unchanged inherited parameter shows what its component derives now.
        return intf->GetInheritedParamExpr(code, ParamExprObject().GetExpr());
    }
    return TCaCompParam::GetParamExpr();
}

std::string TCaCompSteelParam::GetDefaultTieExpr() const
{
    std::string kind;
    TCaBaseComponent* component = GetOwnerComponent();
    auto* shape = dynamic_cast<TCaBaseItem*>(GetOwnerShape());
    if (component) {
        kind = component->GetCompSubClass();
        if (kind == "基础梁") {
            TCaCompParamList* params = component->GetParamList();
            TCaCompParam* beamKind = params ? params->FindParamByCode("类别") : nullptr;
            kind = beamKind ? beamKind->GetParamExpr() : std::string("基础主梁");
        }
    } else if (auto* definition = dynamic_cast<ICaComponentSetAccess*>(shape ? shape->GetOwner() : nullptr)) {
        kind = definition->GetCompSubClass();
        if (kind == "基础梁")
            kind = definition->GetBeamKind();
    } else {
        return {};
    }
    const ICaSteelCalcSettingQuery* settings = kvld::SteelState().FCalcSettings;
    auto* shapeScript = dynamic_cast<ICaScript*>(GetOwnerShape());
    if (!settings || !shapeScript)
        return {};
    double width = 0;
    std::string unit;
    shapeScript->GetVarValue("b", width, unit);
    return settings->GetTieSteelSetting(kind, width);
}

void TCaCompSteelParam::SetParamExpr(std::string_view Value)
{
    const std::string code = GetCode();
    // "肢数" is always written, so its legs are reset each time.
    if (GetParamExpr() == Value && code != "肢数") {
        // Where a slab bar's label is measured from, set to the very text its
        // section declares, is still the user's choice and governs over the
        // project's setting. A bend keeps an equal text unchosen: older
        // projects marked every bend, and those marks are cleared on opening.
        if (IsOneOf(code, {"单边标注位置", "标注长度位置"}) && !TCaCompParam::GetParamSyncInProgress()
            && !TCaBaseItemNotify::NotificationsSuppressed())
            SetIsCompParamChanged(true);
        return;
    }
    SendChangeNotify(this, cdUpward, GetChangeKind());
    TCaBaseComponent* component = GetOwnerComponent();
    // A placed instance lets its drawn bars follow.
    if (auto* hook = dynamic_cast<ICaSteelParamChangeHook*>(component))
        hook->OnSteelParamChanged(code, Value);
    if (TCaParamSynchronize::SetParamExpr(this, Value)) {
        StoreExprText(Value);
        SetIsCompParamChanged(true);
        return;
    }
    StoreExprText(Value);
    if (code == "肢数") {
        ResetHoopLegParams();
    } else if (code == "侧面纵筋") {
        if (Value.empty() && component)
            if (TCaCompSteelParam* tie = SiblingParam(*this, "拉筋"))
                tie->StoreExprText("");
    } else if (code == "钢筋信息") {
        if (!component)
            return;
        if (auto* intf = dynamic_cast<ICaInheritedParamSource*>(component); intf && IsTemplate(component))
            for (std::string_view anchorage : {"钢筋锚固", "钢筋锚固2"})
                if (TCaCompSteelParam* param = SiblingParam(*this, anchorage); param && !param->GetIsCompParamChanged()) {
                    param->SetParamExpr(intf->GetInheritedParamExpr(anchorage, param->ParamExprObject().GetExpr()));
                    param->SetIsCompParamChanged(false);
                }
    } else if (code == "钢筋锚固" || code == "钢筋锚固2") {
        UpdateLapLength(Value);
    }
    if (!TCaCompParam::GetParamSyncInProgress() && !TCaBaseItemNotify::NotificationsSuppressed())
        SetIsCompParamChanged(true);
}

// A lap the user has not changed follows the anchorage: ceil(anchorage x the
// staggered-joint factor). An anchorage that is no number leaves the lap alone.
void TCaCompSteelParam::UpdateLapLength(std::string_view Anchorage)
{
    TCaBaseComponent* component = GetOwnerComponent();
    if (!component)
        return;
    const std::string_view calcType = LapCalcType(component->GetCompSubClass());
    const ICaSteelCalcSettingQuery* settings = kvld::SteelState().FCalcSettings;
    const double factor =
        calcType.empty() || !settings ? 0
                                      : kvld::LapFactor(settings->GetValueByCodeAndCalcType("纵筋搭接接头错开百分率", calcType));
    TCaCompSteelParam* lap = SiblingParam(*this, GetCode() == "钢筋锚固" ? "钢筋搭接" : "钢筋搭接2");
    double length = 0;
    if (!lap || lap->GetIsCompParamChanged() || !kvld::TryStrToFloat(Anchorage, length))
        return;
    lap->StoreExprText(kvld::IntToStr(static_cast<std::int64_t>(std::ceil(length * factor))));
}

void TCaCompSteelParam::ResetHoopLegParams()
{
    TCaBaseComponent* component = GetOwnerComponent();
    auto* drawn = dynamic_cast<ICaBluePrintComponent*>(component);
    const std::string category = drawn ? drawn->GetCompCategory() : std::string();
    const std::string subClass = component ? component->GetCompSubClass() : std::string();
    TCaCompSteelParamList* list = GetOwnerSteelList();
    if (!list || !(category == "梁" || category == "柱" || IsOneOf(subClass, {"桩承台", "基础梁", "暗梁"})))
        return;
    for (int i = 0; i < list->Count(); ++i)
        if (TCaCompSteelParam* param = list->Items(i); param && (param->GetCode() == "B" || param->GetCode() == "H"))
            param->SetParamExpr("1");
}

void TCaCompSteelParam::AdjustEditTypeOnLoad()
{
    TObject* shape = GetOwnerShape();
    if (GetCode() == "全部纵筋" && shape && shape->ClassName() == std::string_view("TCaRectangleParameterizeShape"))
        SetParamEditType(etPopuWindow);
}

// ---- Resolver -----------------------------------------------------------------------------

bool TCaCompSteelParam::GetVarValue(std::string_view Name, double& Value, std::string& Unit)
{
    return kvld::OwnerVarValue(FOwner, Name, Value, Unit);
}

bool TCaCompSteelParam::GetRuleText(std::string_view, std::string&) { return false; }

ICaScript* TCaCompSteelParam::GetNamespaceObject(std::string_view Name)
{
    return kvld::OwnerNamespace(FOwner, Name);
}

// ---- Change propagation -------------------------------------------------------------------

void TCaCompSteelParam::Invalidate()
{
    if (!GetIsCalculated() || !UsesComponentScope())
        return;
    SetIsCalculated(false);
    if (TCaCompSteelParamList* list = GetOwnerSteelList()) {
        kvld::WithOwnChangeMessage(*this, ckParamAdjTagChanged,
                                   [list](TMessage& Message) { list->OnParamChanged(Message); });
    }
}

void TCaCompSteelParam::NotifyIfDependsOn(const TMessage& Message)
{
    kvld::AnnounceIfDependsOn(*this, Message);
}

bool TCaCompSteelParam::DispatchMessage(TMessage& Message)
{
    if (Message.Msg != CM_CHANGE)
        return TCaCompParam::DispatchMessage(Message);
    SetIsCalculated(false);
    const TCalcInfo* received = Message.CalcInfo;
    if (received && received->Direction == cdDownward)
        return true;
    TCalcInfo info;
    info.Sender = this;
    info.Source = dynamic_cast<TCaCompSteelParam*>(received ? received->Source : nullptr);
    info.Direction = cdUpward;
    TMessage message = Message;
    message.CalcInfo = &info;
    TCaCompSteelParamList* list = GetOwnerSteelList();
    if (list && (!received || list != received->Sender)) {
        if (list->GetIsCalculated())
            list->Notify(message);
        list->OnParamChanged(Message);
    }
    return true;
}

// ---- Copying and comparing ----------------------------------------------------------------

void TCaCompSteelParam::Assign(TObject* Source)
{
    auto* source = dynamic_cast<TCaCompSteelParam*>(Source);
    if (!source)
        return;
    TCaCompParam::Assign(Source);
    // The copy ends with the other's stored expression, not its derived text.
    ParamExprObject().Assign(&source->ParamExprObject());
    FSteelDropDownItem = source->FSteelDropDownItem.view();
    FIC = source->FIC;
}

bool TCaCompSteelParam::Equals(TObject* Other)
{
    auto* other = dynamic_cast<TCaCompSteelParam*>(Other);
    return other && TCaCompParam::Equals(Other) && other->ParamExprObject().GetExpr() == ParamExprObject().GetExpr();
}

// ---- Element CP ---------------------------------------------------------------------------

int TCaCompSteelParam::SaveToStream(kvld::TStream* Stream)
{
    std::string element = "<CP";
    kvld::AppendSectionParamAttributes(*this, {FSteelDropDownItem, FIC}, element);
    element += '>';
    WriteText(Stream, element);
    WriteChild(Stream, &ParamExprObject(), "EXPR");
    WriteText(Stream, "</CP>");
    return 0;
}

void TCaCompSteelParam::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    kvld::ReadSectionParamAttributes(*this, {FSteelDropDownItem, FIC}, Attributes, [](TCaCompParam& Param) {
        static_cast<TCaCompSteelParam&>(Param).AdjustEditTypeOnLoad();
    });
}

// ---- Memento ----------------------------------------------------------------------------------

KVLD_DEFINE_CLASS(TCaCompSteelParamMemento, TCaCompParamMemenTo, kvld::NewOnHeap<TCaCompSteelParamMemento>, {})

std::unique_ptr<TCaCompParamMemenTo> TCaCompSteelParam::NewMemento() const
{
    return std::make_unique<TCaCompSteelParamMemento>();
}

void TCaCompSteelParamMemento::SaveState(TObject* Object)
{
    auto* param = dynamic_cast<TCaCompSteelParam*>(Object);
    if (!param)
        return;
    TCaCompParamMemenTo::SaveState(param);
    FDropDownItem = param->GetSteelDropDownItem();
    FIC = param->GetIC();
}

void TCaCompSteelParamMemento::RestoreState(TObject* Object)
{
    auto* param = dynamic_cast<TCaCompSteelParam*>(Object);
    if (!param)
        return;
    TCaCompParamMemenTo::RestoreState(param);
    param->SetSteelDropDownItem(FDropDownItem);
    param->SetIC(FIC);
}
