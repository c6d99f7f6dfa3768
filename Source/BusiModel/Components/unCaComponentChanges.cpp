// How a project component reacts to a change of one of its parameters, of its
// arc flag and of a pile cap, and how it finds the component it is drawn on.
#include "BusiModel/Components/unCaComponent.h"

#include "BusiModel/BluePrint/unCaBluePrintComponentIntf.h"
#include "BusiModel/Components/unCaCompParamAccessIntf.h"
#include "BusiModel/Foundation/unCaCalculateIntf.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/ParamShapes/unCaDigitizerType.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <initializer_list>

namespace {

constexpr int kKindPileCapChanged = 21;
constexpr int kKindArcChanged = 45;

bool IsOneOf(std::string_view Text, std::initializer_list<std::string_view> Texts)
{
    for (std::string_view candidate : Texts)
        if (kvld::SameText(Text, candidate))
            return true;
    return false;
}

// The parameter that switches a beam or a wall between straight and arc; empty
// for the other kinds.
std::string_view ArcParamCode(std::string_view Category, std::string_view SubClass)
{
    // Category and subclass must both match: 梁 with 框架梁 gives 圆弧形梁, while 梁 with an unlisted
    // subclass falls through to the empty result, and PropagateArcChange then sends nothing.
    if (kvld::SameText(Category, "梁") && IsOneOf(SubClass, {"框架梁", "屋面框架梁", "非框架梁"}))
        return "圆弧形梁";
    if (kvld::SameText(Category, "墙") && IsOneOf(SubClass, {"砼墙", "砖墙"}))
        return "圆弧形墙";
    return {};
}

} // namespace

// Turns the parameter's message into one sent by this component and passes it to the blueprint
// component. A message without calculation info, or whose sender is not a TCaCompParam, ends here
// with nothing changed.
void TCaComponent::HandleParamChanged(TMessage& Message)
{
    const TCalcInfo* info = Message.CalcInfo;
    if (!info)
        return;
    TCalcInfo next{info->Source, this, cdDownward, {}};
    TMessage copy{Message.Msg, Message.WParam, &next, 0};
    auto* param = dynamic_cast<TCaBaseItem*>(info->Sender);
    if (!param || !param->ClassInfo().InheritsFrom(std::string_view("TCaCompParam")))
        return;
    const std::string code = param->GetCode();
    // Either thickness reaches the shape under the single code 板厚. This comes before the deduction
    // test, so the shape hears of it even when the blueprint component is left alone.
    if (kvld::SameText(code, "板厚1") || kvld::SameText(code, "板厚2"))
        if (ICaComponentParameterizeShape* shape = GetParameterizeShapeIntf())
            shape->CompParamChanged("板厚");
    if (!FParamAccess || !FParamAccess->IsDeductionCalcParamOf(param))
        return;
    // A sub-component's blueprint component is its top component's.
    TObject* blueprint = GetBluePrintComponentObj();
    auto* calculate = dynamic_cast<ICaCalculate*>(blueprint);
    // While the blueprint component is not calculated there is nothing to invalidate, so further
    // parameter edits stop here.
    if (!calculate || blueprint == this || !calculate->GetIsCalculated())
        return;
    if (auto* sheetComponent = dynamic_cast<ICaBluePrintComponent*>(blueprint)) {
        sheetComponent->SetCalculated(false);
        sheetComponent->SetShapeCalculated(false);
    }
    // The message copy holds a pointer to next, so the new direction reaches it too. Both live on
    // the stack and are valid only during the Notify call.
    next.Direction = cdUpward;
    if (auto* notify = dynamic_cast<ICaNotify*>(blueprint))
        notify->Notify(copy);
}

void TCaComponent::PropagateArcChange()
{
    const std::string category = GetCompCategory();
    const std::string subClass = GetCompSubClass();
    const std::string_view code = ArcParamCode(category, subClass);
    // An empty code, no parameter access and a parameter that is not found all end up as null
    // here.
    TObject* param = code.empty() || !FParamAccess ? nullptr : FParamAccess->GetParamObject(code);
    if (!param)
        return;
    TCalcInfo info{nullptr, param, cdUpward, {}};
    TMessage message{CM_CHANGE, kKindArcChanged, &info, 0};
    FParamAccess->DispatchParamChange(message);
}

// Changed is tested only for being a project component; the message names this component as its
// sender and goes to the parameter list, not to Changed.
void TCaComponent::NotifyPileCapUsers(TObject* Changed)
{
    if (!dynamic_cast<TCaComponent*>(Changed) || !GetIsCalculated() || !GetIsNoteComp() || !FParamAccess ||
        !FParamAccess->HasPileCapTotalRef())
        return;
    TCalcInfo info{nullptr, this, cdDownward, {}};
    TMessage message{CM_CHANGE, kKindPileCapChanged, &info, 0};
    if (auto* notify = dynamic_cast<ICaNotify*>(ParamListObject()))
        notify->Notify(message);
}

TCaBaseComponent* TCaComponent::GetHostComponent()
{
    auto* blueprint = dynamic_cast<TCaBasePrjComp*>(GetBluePrintComponentObj());
    // A component that is its own blueprint component would enter this function again at the call
    // below, without end.
    if (!blueprint || blueprint == this)
        return nullptr;
    TCaBaseComponent* host = blueprint->GetHostComponent();
    // The string_view argument finds the floor component by floor number, whereas the last line of
    // this method takes one by index.
    if (auto* hostSheetComponent = dynamic_cast<ICaBluePrintComponent*>(host))
        return dynamic_cast<TCaComponent*>(hostSheetComponent->GetFloorComponent(std::string_view(GetFloorNo())));
    if (host || blueprint->IsTopComponent())
        return nullptr;
    // A part of a sheet component lies on the host of its top component.
    auto* top = dynamic_cast<TCaBasePrjComp*>(blueprint->GetTopComponent());
    // The host of blueprint itself is known to be null by now, so only a different top component
    // can still supply one.
    auto* topHost = top && top != blueprint ? dynamic_cast<ICaBluePrintComponent*>(top->GetHostComponent()) : nullptr;
    return topHost && topHost->GetFloorComponentCount() > 0 ? topHost->GetFloorComponent(0) : nullptr;
}

bool TCaComponent::GetIsNoteComp()
{
    auto* blueprint = dynamic_cast<TCaBaseComponent*>(GetBluePrintComponentObj());
    return blueprint && blueprint != this && blueprint->GetIsNoteComp();
}

// Starts from the name and adds parameters by digitizer type. A point component named M1 whose
// 构件高度 is 2100 with unit mm gives M1, a line break and 构件高度：2100mm; a parameter that does not
// exist adds no line.
std::string TCaComponent::GetShapeHintText()
{
    std::string text = GetName();
    if (!FParamAccess)
        return text;
    switch (GetDigitizerType()) {
    case DtPoint:
        for (std::string_view code : {"构件高度", "构件宽度", "构件厚度", "安装高度"})
            if (const TCaCompParamState param = FParamAccess->GetParamState(code); param.FExists)
                ((text += "\r\n") += code) += "：" + param.FResult + param.FUnits;
        break;
    case DtLines:
    case DtSegment:
        // A parameter with an empty expression is left out even if it has a result. With results
        // WC and 3.5 and unit m, M1 becomes M1 WC(3.5m).
        if (const TCaCompParamState laying = FParamAccess->GetParamState("敷设方式");
            laying.FExists && !laying.FExpr.empty())
            text += " " + laying.FResult;
        if (const TCaCompParamState height = FParamAccess->GetParamState("楼层相对标高");
            height.FExists && !height.FExpr.empty())
            text += "(" + height.FResult + height.FUnits + ")";
        break;
    default:
        break;
    }
    return text;
}
