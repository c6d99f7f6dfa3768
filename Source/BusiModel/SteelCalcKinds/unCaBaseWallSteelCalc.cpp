#include "BusiModel/SteelCalcKinds/unCaBaseWallSteelCalc.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Steel/kvldGirderText.h"
#include "BusiModel/Steel/kvldHoopHook.h"
#include "BusiModel/Steel/unCaBaseCompSteelData.h"
#include "BusiModel/Steel/unCaCompSingleSteelList.h"
#include "BusiModel/Steel/unCaRuleMediator.h"
#include "BusiModel/Steel/unCaWallCompSteel.h"
#include "BusiModel/SteelCalc/unCaBaseSteelCalcFactory.h"
#include "BusiModel/SteelCalcKinds/kvldBarFinish.h"
#include "BusiModel/SteelCalcKinds/kvldHookTexts.h"
#include "BusiModel/SteelCalcKinds/kvldRunSteelCalc.h"
#include "BusiModel/SteelCalcKinds/unCaWallCompSteelData.h"
#include "BusiModel/SteelCalcKinds/kvldWallSteelAnalysisClasses.h"
#include "BusiModel/SteelCalcKinds/unCaWallCompHorzSteelAnalysis.h"
#include "BusiModel/SteelCalcKinds/unCaWallCompStretchSteelAnalysis.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <array>
#include <cmath>
#include <initializer_list>
#include <utility>

KVLD_DEFINE_CLASS(TCaWallCompSteelOper, TCaBaseCompSteelOper, &kvld::NewOnHeap<TCaWallCompSteelOper>, {})
KVLD_DEFINE_CLASS(TCaBaseWallSteelCalc, TCaBaseSteelCalc, &kvld::NewOnHeap<TCaBaseWallSteelCalc>, {})
KVLD_DEFINE_CLASS(kvld::TWallFloorSteelCalc, TCaBaseWallSteelCalc, nullptr, {})
KVLD_DEFINE_CLASS(TCaBottomWallSteelCalc, kvld::TWallFloorSteelCalc, &kvld::NewOnHeap<TCaBottomWallSteelCalc>, {})
KVLD_DEFINE_CLASS(TCaCenterWallSteelCalc, kvld::TWallFloorSteelCalc, &kvld::NewOnHeap<TCaCenterWallSteelCalc>, {})
KVLD_DEFINE_CLASS(TCaTopWallSteelCalc, kvld::TWallFloorSteelCalc, &kvld::NewOnHeap<TCaTopWallSteelCalc>, {})

namespace {

constexpr std::string_view kTieHookAngle = "暗梁/连梁/边框梁拉筋及箍筋弯勾角度";

TCaComponent* WallOf(const TCaBaseCompSteel& Steel) { return dynamic_cast<TCaComponent*>(Steel.GetComponent()); }

bool ContainsAny(std::string_view Text, std::initializer_list<std::string_view> Words)
{
    for (std::string_view word : Words)
        if (Text.find(word) != std::string_view::npos)
            return true;
    return false;
}

std::string ReplaceEach(std::string Text, std::initializer_list<std::pair<std::string_view, std::string_view>> Pairs)
{
    for (const auto& [from, to] : Pairs)
        Text = kvld::ReplaceAllText(Text, from, to);
    return Text;
}

} // namespace

void TCaWallCompSteelOper::CalcSteel()
{
    TCaBaseCompSteelData* data = GetSteelData();
    if (!data || !dynamic_cast<TCaComponent*>(data->GetCompSteelList()->GetComponent()))
        return;
    const std::string position =
        static_cast<TCaComponent*>(data->GetCompSteelList()->GetComponent())->GetCompFloorPosition();
    std::string_view name = "TCaBaseWallSteelCalc";
    if (position == "底层")
        name = "TCaBottomWallSteelCalc";
    else if (position == "中间层")
        name = "TCaCenterWallSteelCalc";
    else if (position == "顶层")
        name = "TCaTopWallSteelCalc";
    const TCaWallSteelCalcFactory& factory = TCaWallSteelCalcFactory::Instance();
    kvld::RunSteelCalc(factory, factory.FindClass(name) ? name : "TCaBaseWallSteelCalc", data);
}

void TCaBaseWallSteelCalc::CalcSteel()
{
    TCaBaseCompSteel* steel = GetCurSteel();
    if (!steel)
        return;
    const std::string kind = steel->GetCompSteelType();
    if (kind == "垂直分布钢筋")
        CalcVertSteel();
    else if (kind == "水平分布钢筋")
        CalcHorzSteel();
    else if (kind == "墙身拉筋") {
        if (HasDistributionBars())
            CalcStretchSteel();
        else
            steel->SetSteelRadical("0");
    }
}

bool TCaBaseWallSteelCalc::HasDistributionBars() const
{
    const TCaCompSingleSteelList* list = GetCompSteelList();
    return list && list->HasSteelOfClass(TCaWallCompHorzSteel::StaticClassInfo()) &&
           list->HasSteelOfClass(TCaWallCompVertSteel::StaticClassInfo());
}

// ---- Ties ----

void TCaBaseWallSteelCalc::CalcStretchSteel()
{
    auto* tie = dynamic_cast<TCaWallCompStretchSteel*>(GetCurSteel());
    if (!tie)
        return;
    tie->SetSteelFormula(GetStretchFormula(*tie));
    CompleteSteel(*tie);
    if (tie->GetCode() == kWallZoneTieCode)
        tie->SetSteelRadical(std::to_string(GetZoneTieCount(*tie)));
    else if (tie->GetCountMode() == 3)
        tie->SetSteelRadical(std::to_string(GetStretchCount(*tie)));
}

std::string TCaBaseWallSteelCalc::GetStretchFormula(TCaWallCompStretchSteel& Steel)
{
    std::string formula = "[构件!墙体厚度]-2*[构件!保护层]";
    if (const std::string hook = GetStretchHookText(Steel); !hook.empty())
        formula += "+2*" + hook;
    Steel.SetSteelPicNum(GetStretchPicNum());
    return formula;
}

std::string TCaBaseWallSteelCalc::GetStretchHookText(TCaBaseCompSteel& Steel)
{
    TCaComponent* wall = WallOf(Steel);
    return kvld::ReplaceAllText(kvld::HoopHookText(kvld::TVariant(GetCalcSetting(kTieHookAngle)),
                                                   !wall || wall->IsSeismic(), Steel.GetSteelDiameter()),
                                "gd", "d");
}

std::string TCaBaseWallSteelCalc::GetStretchPicNum()
{
    return kvld::HookPictureNumber("拉筋", GetCalcSetting(kTieHookAngle));
}

bool TCaBaseWallSteelCalc::IsQuincunxLayout()
{
    return kvld::SameText(kvld::NodeSettingChoice("剪力墙身拉筋布置构造"), "梅花布置");
}

int TCaBaseWallSteelCalc::GetStretchCount(TCaWallCompStretchSteel& Steel)
{
    std::string method = GetCalcSetting("墙体拉筋根数计算方式");
    if (method.empty())
        method = "向上取整";
    std::string expr = WrapRounding(method, "[构件!墙净面积]/(" + Steel.GetSpacing() + ")");
    if (IsQuincunxLayout())
        expr = "(" + expr + ")*2";
    kvld::TVariant value;
    if (Evaluate(expr, "mm", value) != 0)
        return 1;
    return static_cast<int>(std::trunc(value.AsDouble()));
}

int TCaBaseWallSteelCalc::GetZoneTieCount(TCaWallCompStretchSteel& Steel)
{
    const TCaCompSingleSteelList* list = GetCompSteelList();
    int levels = 0;
    for (int i = 0; list && i < list->GetCount(); ++i)
        if (list->Items(i)->GetCode() == kWallZoneLeftBarCode)
            ++levels;
    const std::string spacing = ZoneTieSpacing(Steel);
    std::string method = GetCalcSetting("墙体拉筋根数计算方式");
    if (method.empty())
        method = "向上取整";
    kvld::TVariant value;
    if (levels == 0 || spacing.empty() ||
        Evaluate(WrapRounding(method, "[构件!墙净长]/(" + spacing + ")"), "mm", value) != 0)
        return levels;
    return levels * static_cast<int>(std::trunc(value.AsDouble()));
}

std::string TCaBaseWallSteelCalc::ZoneTieSpacing(TCaWallCompStretchSteel& Steel)
{
    if (!Steel.GetSpacing().empty())
        return Steel.GetSpacing().substr(0, Steel.GetSpacing().find('*'));
    // The count as typed stays on the wall's own tie laid just before the
    // zone's (this one's own count is the zone's after a calculation).
    const TCaCompSingleSteelList* list = GetCompSteelList();
    const TCaBaseCompSteel* body = nullptr;
    for (int i = list ? list->IndexOf(&Steel) - 1 : -1; i >= 0 && !body; --i)
        if (list->Items(i)->GetCode() == "墙身拉筋")
            body = list->Items(i);
    double count = 0;
    kvld::TVariant area;
    if (!body || !kvld::TryStrToFloat(body->GetSteelRadical(), count) || count <= 0 ||
        Evaluate("[构件!墙净面积]", "mm", area) != 0 || area.AsDouble() <= 0)
        return {};
    return kvld::FloatToStr(std::sqrt((IsQuincunxLayout() ? 2 : 1) * area.AsDouble() / count));
}

// ---- Completion ----

void TCaBaseWallSteelCalc::CompleteSteel(TCaBaseCompSteel& Steel)
{
    kvld::FinishCalculatedBar(*this, Steel, [&Steel] { return Steel.GetJointLapLength(Steel.GetSteelDiameter()); });

    std::string display = Steel.GetSteelMathFormula();
    if (display.find("锚固计算起点") != std::string::npos) {
        const std::string start = GetCalcSetting("顶层墙身垂直筋锚固计算起点");
        if (start == "从板底开始计算") {
            display = ReplaceEach(display, {{"锚固计算起点", "板厚"}, {"梁高", "板厚"}});
        } else if (start == "从梁底开始计算") {
            auto* vertical = dynamic_cast<TCaWallCompVertSteel*>(&Steel);
            const bool atSlab = vertical && vertical->GetAnchoredAtSlab();
            display = kvld::ReplaceAllText(display, "锚固计算起点", atSlab ? "板厚" : "梁高");
        }
    }
    if (ContainsAny(Steel.GetSteelFormula(), {"左斜长", "右斜长", "左夹角", "右夹角", "左保护层", "右保护层"}))
        display = ReplaceEach(display, {{"左斜长", "斜长"},
                                        {"右斜长", "斜长"},
                                        {"左夹角", "夹角"},
                                        {"右夹角", "夹角"},
                                        {"左保护层", "保护层"},
                                        {"右保护层", "保护层"}});
    if (TCaComponent* wall = WallOf(Steel); wall && !wall->IsSeismic() && ContainsAny(display, {"lle", "lae", "labe"}))
        display = ReplaceEach(display, {{"lle", "ll"}, {"lae", "la"}, {"labe", "lab"}});
    Steel.SetSteelMathFormula(display);
}

// ---- Floor calculators ----

void kvld::TWallFloorSteelCalc::CalcVertSteel()
{
    if (auto* bar = dynamic_cast<TCaWallCompVertSteel*>(GetCurSteel()))
        CalcLongSteel(*bar);
}

void kvld::TWallFloorSteelCalc::CalcHorzSteel()
{
    if (auto* bar = dynamic_cast<TCaWallCompHorzSteel*>(GetCurSteel()))
        CalcLongSteel(*bar);
}

void RegisterWallSteelCalcClasses()
{
    kvld::TClassRegistry& registry = kvld::TClassRegistry::Instance();
    registry.Register(TCaWallCompSteelOper::StaticClassInfo());
    GetCompSteelOperFactory().RegisterClass(TCaWallCompSteelOper::StaticClassInfo(), "墙");
    for (const kvld::TClassInfo* info :
         {&TCaBaseWallSteelCalc::StaticClassInfo(), &TCaBottomWallSteelCalc::StaticClassInfo(),
          &TCaCenterWallSteelCalc::StaticClassInfo(), &TCaTopWallSteelCalc::StaticClassInfo()}) {
        registry.Register(*info);
        TCaWallSteelCalcFactory::Instance().RegisterClass(*info);
    }
    RegisterWallSteelAnalysisClasses();
    RegisterWallCompSteelDataClasses();
}
