#include "BusiModel/SteelCalcKinds/unCaBaseConstructPillarSteelCalc.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Foundation/unCaUnits.h"
#include "BusiModel/Steel/kvldGirderText.h"
#include "BusiModel/Steel/kvldSteelSettingCase.h"
#include "BusiModel/Steel/unCaPillarCompCornerLongSteel.h"
#include "BusiModel/Steel/unCaPillarCompHoopSteel.h"
#include "BusiModel/Steel/unCaPillarCompLongSteel.h"
#include "BusiModel/Steel/unCaSteelCalcSettingParam.h"
#include "BusiModel/SteelCalc/unCaBaseSteelCalcFactory.h"
#include "BusiModel/SteelCalcKinds/kvldBarFinish.h"
#include "BusiModel/SteelCalcKinds/kvldHookTexts.h"
#include "BusiModel/SteelCalcKinds/kvldPillarHoopText.h"
#include "BusiModel/SteelCalcKinds/kvldPillarNotation.h"
#include "BusiModel/SteelCalcKinds/unCaConstructPillarCompSteel.h"
#include "BusiModel/SteelCalcKinds/unCaPillarCompBLongSteel.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>
#include <cmath>

KVLD_DEFINE_CLASS(TCaBaseConstructPillarSteelCalc, TCaBaseSteelCalc, &kvld::NewOnHeap<TCaBaseConstructPillarSteelCalc>,
                  {})
KVLD_DEFINE_CLASS(kvld::TConstructPillarFloorSteelCalc, TCaBaseConstructPillarSteelCalc, nullptr, {})
KVLD_DEFINE_CLASS(TCaBottomConstructPillarSteelCalc, kvld::TConstructPillarFloorSteelCalc,
                  &kvld::NewOnHeap<TCaBottomConstructPillarSteelCalc>, {})
KVLD_DEFINE_CLASS(TCaCenterConstructPillarSteelCalc, kvld::TConstructPillarFloorSteelCalc,
                  &kvld::NewOnHeap<TCaCenterConstructPillarSteelCalc>, {})
KVLD_DEFINE_CLASS(TCaTopConstructPillarSteelCalc, kvld::TConstructPillarFloorSteelCalc,
                  &kvld::NewOnHeap<TCaTopConstructPillarSteelCalc>, {})

namespace {

constexpr std::string_view kHookAngleSetting = "构造柱箍筋弯勾角度";
constexpr double kSpacingTolerance = 1e-4;

// A length written as a whole number.
std::string Whole(double Value) { return kvld::FloatToStr(std::round(Value)); }

// The practice bars carry their own ends and take no hooks.
bool IsPracticeCode(std::string_view Code)
{
    return Code == "构造柱预留筋" || Code == "构造柱预留件插筋" || Code == "构造柱植筋";
}

} // namespace

void TCaBaseConstructPillarSteelCalc::CalcSteel()
{
    TCaBaseCompSteel* steel = GetCurSteel();
    if (!steel)
        return;
    if (steel->GetSteelType() == sstHoop) {
        CalcHoop();
        return;
    }
    if (steel->GetSteelType() != sstLong)
        return;
    const std::string kind = steel->GetCompSteelType();
    if (kind == "角筋")
        CalcCornerBar();
    else if (kind == "B边一侧中部筋")
        CalcBSideBar();
    else if (kind == "H边一侧中部筋")
        CalcHSideBar();
    else if (kind == "全部纵筋")
        CalcAllLongBar();
    else if (kind == "构造柱植筋")
        CalcPlantBar();
    else if (kind == "构造柱预留筋")
        CalcReservedBar();
    else if (kind == "构造柱预留件插筋")
        CalcReservedPieceDowel();
}

void TCaBaseConstructPillarSteelCalc::CalcLongBar(TCaPillarCompLongSteel& Bar)
{
    if (Bar.GetSteelLevel() == "A" && !Bar.GetSteelFormula().empty() && !IsPracticeCode(Bar.GetCode())) {
        Bar.SetSteelFormula(Bar.GetSteelFormula() + "+12.5*[单筋!d]");
        Bar.SetSteelPicNum(kvld::HookedPicture(Bar.GetSteelPicNum()));
    }
    UseNonSeismicAnchor(&Bar);
    CalcBarValues(Bar);
}

void TCaBaseConstructPillarSteelCalc::CalcBarValues(TCaBasePillarCompSteel& Bar)
{
    const std::string formula = Bar.GetSteelFormula();
    if (formula.empty() || kvld::SameText(formula, "undefine"))
        return;
    kvld::FinishCalculatedBar(*this, Bar, [&Bar] { return GetLapLength(Bar); });
    const std::string display = Bar.GetSteelMathFormula();
    if (display.find("节点高") != std::string::npos)
        Bar.SetSteelMathFormula(kvld::ReplaceAllText(display, "节点高", Bar.GetNodeHeightIsSlab() ? "板厚" : "梁高"));
}

double TCaBaseConstructPillarSteelCalc::GetLapLength(TCaBaseCompSteel& Bar)
{
    constexpr double kLeast = 300;
    return std::max(Bar.GetJointLapLength(Bar.GetSteelDiameter()), kLeast);
}

void TCaBaseConstructPillarSteelCalc::CalcHoop()
{
    auto* hoop = dynamic_cast<TCaPillarCompHoopSteel*>(GetCurSteel());
    if (!hoop)
        return;
    hoop->SetSteelFormula(GetBarFormula(*hoop));
    CalcBarValues(*hoop);
    const TSteelNumReceiveType receive = hoop->GetHoopSteelNumReceiveType();
    if ((receive == hsnrtDistance || receive == hsnrtLevelDiameterDistance) && hoop->GetCompSteelType() == "箍筋")
        hoop->SetSteelRadical(kvld::IntToStr(CountHoops(*hoop)));
}

std::string TCaBaseConstructPillarSteelCalc::GetBarFormula(TCaBasePillarCompSteel& Bar)
{
    if (auto* hoop = dynamic_cast<TCaPillarCompHoopSteel*>(&Bar))
        return GetHoopFormula(*hoop);
    return GetLongBarFormula(Bar);
}

std::string TCaBaseConstructPillarSteelCalc::GetHoopFormula(TCaPillarCompHoopSteel& Hoop)
{
    return kvld::PillarHoopFormula(*this, Hoop, kHookAngleSetting);
}

std::string TCaBaseConstructPillarSteelCalc::GetHoopHookText(TCaPillarCompHoopSteel& Hoop)
{
    return kvld::PillarHoopHookText(*this, Hoop, kHookAngleSetting);
}

std::string TCaBaseConstructPillarSteelCalc::GetHoopLapText(TCaPillarCompHoopSteel& Hoop)
{
    return kvld::PillarHoopExtraLength(Hoop);
}

std::string TCaBaseConstructPillarSteelCalc::GetHoopPicNo(TCaPillarCompHoopSteel& Hoop)
{
    return kvld::PillarHoopPicNum(*this, Hoop, kHookAngleSetting);
}

std::string TCaBaseConstructPillarSteelCalc::GetFirstHoopDistance()
{
    const std::string distance = GetCalcSetting("构造柱第一个箍筋距楼板面的距离");
    return distance.empty() ? "50" : distance;
}

void TCaBaseConstructPillarSteelCalc::GetDensifyLengths(std::string& Zone1, std::string& Zone2)
{
    Zone1.clear();
    Zone2.clear();
    const TCaSteelCalcSettingParam* setting = kvld::FindSteelCalcSetting("构造柱箍筋加密长度");
    if (!setting)
        return;
    const std::string value = setting->GetValue();
    if (value != "按设定计算" && value != "按规范计算") {
        Zone1 = value;
        Zone2 = value;
        return;
    }
    Zone1 = setting->GetOptionValue(0);
    Zone2 = setting->GetOptionValue(1);
}

std::string TCaBaseConstructPillarSteelCalc::TranslateDensifyFormula(std::string_view Expr)
{
    std::string text = kvld::UpperCase(Expr);
    if (std::count(text.begin(), text.end(), ',') == 2) {
        text = kvld::ReplaceAllText(text, "_MAX", "_MAX3");
        text = kvld::ReplaceAllText(text, "_MIN", "_MIN3");
    }
    text = kvld::ReplaceAllText(text, "D", "[单筋!gd]");
    text = kvld::ReplaceAllText(text, text.find("LLE") != std::string::npos ? "LLE" : "LL", "[单筋!箍筋搭接]");
    text = kvld::ReplaceAllText(text, "BHC", "[构件!保护层]");
    return kvld::ReplaceAllText(text, "CG", "[构件!柱高]");
}

double TCaBaseConstructPillarSteelCalc::ValueInMm(std::string_view Formula)
{
    kvld::TVariant value;
    return !Formula.empty() && Evaluate(Formula, "mm", value) == 0 ? value.AsDouble() : 0;
}

int TCaBaseConstructPillarSteelCalc::CountHoops(TCaPillarCompHoopSteel& Hoop)
{
    std::string mode = GetCalcSetting("构造柱箍筋根数计算方式");
    if (mode.empty())
        mode = "向上取整";
    const std::string plainMode = mode.ends_with("+1") ? mode.substr(0, mode.size() - 2) : mode;
    const std::string first = GetFirstHoopDistance();
    auto* component = dynamic_cast<TCaComponent*>(Hoop.GetComponent());
    if (!component)
        return 1;

    double height = 0;
    std::string unit;
    if (component->GetVariableValue("柱高", height, unit) && !unit.empty())
        height = ConvertUnitValue(unit, "mm", height);
    height -= ValueInMm("[单筋!节点高]");
    if (kvld::IsOnLowestStorey(component))
        height -= ValueInMm("[基础构件!基础厚度]");

    const bool densifyAtRingBeam = GetCalcSettingByType("构造柱遇圈梁时是否加密", "QTJG") == "是";
    const std::string dense = Whole(Hoop.GetSteelMin());
    const std::string normal = Whole(Hoop.GetSteelMax());
    std::string formula;
    if (std::abs(Hoop.GetSteelMin() - Hoop.GetSteelMax()) <= kSpacingTolerance) {
        formula = WrapRounding(mode, "(" + Whole(height) + "-" + first + ")/" + dense);
    } else {
        double ringBeam = 0;
        if (densifyAtRingBeam) {
            // The first section value of the crossing ring beams is their height.
            ringBeam = component->GetMaxRingBeamWidth();
            height -= ringBeam;
        }
        std::string zone1Expr;
        std::string zone2Expr;
        GetDensifyLengths(zone1Expr, zone2Expr);
        const double zone2 = ValueInMm(TranslateDensifyFormula(zone2Expr));
        const double zone1 = ValueInMm(TranslateDensifyFormula(zone1Expr));
        double rest = height - zone2;
        formula = WrapRounding(mode, "(" + Whole(rest > 0 ? zone2 : height) + "-" + first + ")/" + dense);
        rest -= zone1;
        bool zoned = false;
        if (rest > 0) {
            formula += "+" + WrapRounding(mode, Whole(zone1) + "/" + dense);
            zoned = true;
        } else if (rest + zone1 > 0) {
            formula += "+" + WrapRounding(mode, Whole(rest + zone1) + "/" + dense);
            zoned = true;
        }
        if (densifyAtRingBeam && ringBeam > 0)
            formula += "+" + WrapRounding(plainMode, Whole(ringBeam) + "/" + dense);
        if (rest > 0)
            formula += "+" + WrapRounding(plainMode, Whole(rest) + "/" + normal) + "-1";
        else if (zoned)
            formula += "-1";
    }
    kvld::TVariant value;
    if (Evaluate(formula, "mm", value) != 0)
        return 1;
    return static_cast<int>(kvld::Trunc(value.AsDouble()));
}

namespace kvld {

template <class TBar> void TConstructPillarFloorSteelCalc::CalcBarOf()
{
    if (auto* bar = dynamic_cast<TBar*>(GetCurSteel()))
        CalcLongBar(*bar);
}

void TConstructPillarFloorSteelCalc::CalcCornerBar() { CalcBarOf<TCaPillarCompCornerLongSteel>(); }
void TConstructPillarFloorSteelCalc::CalcBSideBar() { CalcBarOf<TCaPillarCompBLongSteel>(); }
void TConstructPillarFloorSteelCalc::CalcHSideBar() { CalcBarOf<TCaPillarCompHLongSteel>(); }
void TConstructPillarFloorSteelCalc::CalcAllLongBar() { CalcBarOf<TCaPillarCompLongSteel>(); }
void TConstructPillarFloorSteelCalc::CalcPlantBar() { CalcBarOf<TCaConstructPillarCompPlantSteel>(); }
void TConstructPillarFloorSteelCalc::CalcReservedBar() { CalcBarOf<TCaConstructPillarCompObligateSteel>(); }
void TConstructPillarFloorSteelCalc::CalcReservedPieceDowel() { CalcBarOf<TCaConstructPillarCompObligateCSteel>(); }

} // namespace kvld

void RegisterConstructPillarSteelCalcClasses()
{
    kvld::TClassRegistry& registry = kvld::TClassRegistry::Instance();
    for (const kvld::TClassInfo* info :
         {&TCaBaseConstructPillarSteelCalc::StaticClassInfo(), &TCaBottomConstructPillarSteelCalc::StaticClassInfo(),
          &TCaCenterConstructPillarSteelCalc::StaticClassInfo(), &TCaTopConstructPillarSteelCalc::StaticClassInfo()})
        registry.Register(*info);
    for (const kvld::TClassInfo* info :
         {&TCaBottomConstructPillarSteelCalc::StaticClassInfo(), &TCaCenterConstructPillarSteelCalc::StaticClassInfo(),
          &TCaTopConstructPillarSteelCalc::StaticClassInfo()})
        TCaPillarSteelCalcFactory::Instance().RegisterClass(*info);
}
