/*
 * Computes span lengths, laps and net lengths of a beam's top, bottom, erection and side bars, and
 * enters their classes in the bar factories. Bottom and side bars start from the base class's span
 * value, add the spans that follow and round; top bars add up their own parts of the first and
 * last span and put the laps on top. Meanwhile the top bar records in FLapSide which lap is in
 * work, and GetSideDiameter answers by it. A conversion error while laps or cut-backs are worked
 * out ends as value 0 and the answer false. RegisterGirderSteelClasses has to run before the
 * factories can make these bars.
 */
#include "BusiModel/Steel/unCaGirderCompSteel.h"

#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Steel/kvldGirderText.h"
#include "BusiModel/Steel/kvldLapFactor.h"
#include "BusiModel/Steel/kvldSteelKindRegistration.h"
#include "BusiModel/Steel/unCaBaseLGirderCompSteel.h"
#include "BusiModel/Steel/unCaBaseRingBeamCompSteel.h"
#include "BusiModel/Steel/unCaCompSteelFactory.h"
#include "BusiModel/Steel/unCaGirderCompBearingSteel.h"
#include "BusiModel/Steel/unCaGirderCompSteelData.h"
#include "BusiModel/Components/unCaSteelIntf.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>
#include <cmath>
#include <span>

KVLD_DEFINE_CLASS(TCaGirderCompTopSteel, TCaBaseGirderCompSteel, kvld::NewModelObject<TCaGirderCompTopSteel>, {})
KVLD_DEFINE_CLASS(TCaGirderCompBottomSteel, TCaBaseGirderCompSteel, kvld::NewModelObject<TCaGirderCompBottomSteel>, {})
KVLD_DEFINE_CLASS(TCaGirderCompAuxiliarySteel, TCaBaseGirderCompSteel, kvld::NewModelObject<TCaGirderCompAuxiliarySteel>,
                  {})
KVLD_DEFINE_CLASS(TCaGirderCompBaseMiddleSteel, TCaBaseGirderCompSteel,
                  kvld::NewModelObject<TCaGirderCompBaseMiddleSteel>, {})
KVLD_DEFINE_CLASS(TCaGirderCompStructSteel, TCaGirderCompBaseMiddleSteel, kvld::NewModelObject<TCaGirderCompStructSteel>,
                  {})
KVLD_DEFINE_CLASS(TCaGirderCompTorqueSteel, TCaGirderCompBaseMiddleSteel, kvld::NewModelObject<TCaGirderCompTorqueSteel>,
                  {})

namespace {

// A number as the formula descriptions show it.
std::string Num(double Value) { return kvld::FloatToStr(Value); }

// Rounded to 5 decimals, then up to a whole number.
double CeilOfRounded(double Value) { return std::ceil(RoundToDigit(Value, -5)); }

// A diameter text as a number; a text that is no number, or 0, is an error of
// the computation that asks for it.
double StrictDiameter(std::string_view Text)
{
    const double value = kvld::StrToFloat(Text);
    // GetJointLapLength divides by the result, so 0 must not get through.
    if (value == 0)
        throw kvld::EConvertError("钢筋直径为0");
    return value;
}

} // namespace

// ---- Top bars -----------------------------------------------------------------------------------

TCaGirderCompTopSteel::TCaGirderCompTopSteel()
{
    SetCompCategory("梁");
    SetCompSteelType("面筋");
    SetSteelBelong("直筋");
    SetSteelType(sstLong);
}

// What the bar covers of its first span. A lap at the left takes off a share of the longer
// neighbouring net length: net 6000, previous span 7200 and divisor 3 leave 6000 - 2400 = 3600.
// Where SupportKind is not 0 the previous span does not count, giving 6000 - 2000 = 4000, and a
// bar outside the first row gets 0.
double TCaGirderCompTopSteel::GetStartSpanPart()
{
    const int s = StartSpan();
    const double net = NetLength(s);
    const double div = GetSpanDivisor(GetRowNo());
    if (SupportKind(s) != 0) {
        if (!IsFirstRow())
            return 0;
        return FLapAtLeft ? net - net / div : net;
    }
    return FLapAtLeft ? net - std::max(net, NetLength(s - 1)) / div : net;
}

// Counterpart for the last span. Here the next span enters the maximum whatever the support kind:
// net 6000 beside 7500 with divisor 3 leaves 3500.
double TCaGirderCompTopSteel::GetEndSpanPart()
{
    const int e = EndSpan();
    if (SupportKind(e) != 0 && !IsFirstRow())
        return 0;
    const double net = NetLength(e);
    return FLapAtRight ? net - std::max(net, NetLength(e + 1)) / GetSpanDivisor(GetRowNo()) : net;
}

// The piece GetSpanValue takes off at the start of a one-span bar lapped at both ends. It depends
// on the bar's own span alone: net 6000 with divisor 3 gives 2000.
double TCaGirderCompTopSteel::GetStartCut()
{
    const int s = StartSpan();
    if (SupportKind(s) != 0 && !IsFirstRow())
        return 0;
    const double net = NetLength(s);
    return FLapAtLeft ? net / GetSpanDivisor(GetRowNo()) : net;
}

double TCaGirderCompTopSteel::GetEndCut()
{
    const int e = EndSpan();
    const double next = NetLength(e + 1);
    // Without a next span of positive net length the bar's own last span stands in for it.
    const double n = next > 0 ? next : NetLength(e);
    const double div = GetSpanDivisor(GetRowNo());
    if (SupportKind(e) != 0) {
        if (!IsFirstRow())
            return 0;
        return FLapAtRight ? n / div : n;
    }
    return FLapAtRight ? std::max(NetLength(e), n) / div : n;
}

std::string TCaGirderCompTopSteel::LapDiameter(std::string_view Lapped) const
{
    double lapped = 0;
    const double own = kvld::StrToFloat(GetSteelDiameter());
    // The thinner bar decides the lap: own 25 against "20" gives "20", while "28" or a text that
    // is no number gives the own "25".
    return kvld::TryStrToFloat(Lapped, lapped) && lapped < own ? std::string(Lapped) : GetSteelDiameter();
}

bool TCaGirderCompTopSteel::GetSpanValue(double& Value, std::string& Unit, std::string& Describe)
{
    FLapSide = 0;
    Unit = "mm";
    Value = 0;
    Describe.clear();
    ICaSteel* intf = GetCompIntf();
    if (!intf)
        return false;
    const int s = StartSpan();
    const int e = EndSpan();
    if (s > e)
        return false;
    // The same precision rounds the parts shown in the text and the final value.
    const int p = GetPrecision("ParamValue", "mm");
    const auto shown = [p](double Length) { return Num(RoundToDigit(Length, static_cast<std::int8_t>(p))); };
    const double a = GetStartSpanPart();
    const double b = GetEndSpanPart();
    const int k = SupportKind(e);
    const std::string startName = "(" + GetSpanName(GetStartSpanID()) + ")";
    const std::string endName = "(" + GetSpanName(GetEndSpanID()) + ")";
    double length = 0;
    if (s < e) {
        double middle = 0;
        // The spans strictly between first and last count in full. When there is no such length,
        // the support at the end of the first span links the two end parts.
        if (intf->GetSpansLength(s + 1, e - 1, middle)) {
            length = a + middle + b;
            Describe = shown(a) + startName + "+" + shown(middle) + "(中部长)+" + shown(b) + endName;
        } else {
            const double width = intf->GetSpanEndSupportWidth(s);
            length = a + width + b;
            Describe = a == 0 && b == 0 ? std::string("支座宽")
                                        : shown(a) + startName + "+" + shown(width) + "(支座宽)+" + shown(b) + endName;
        }
    } else {
        double net = 0;
        std::string unit;
        std::string spanDescribe;
        TCaBaseGirderCompSteel::GetSpanValue(net, unit, spanDescribe);
        // In a single span a + b counts the net length twice, so it goes off once: with a left
        // lap, a = 3600, b = 6000 and net 6000 give 3600. With laps at both ends the cuts go off
        // instead: net 6000, next span 7500 and divisor 3 give 6000 - 2000 - 2500 = 1500.
        if (k == 1 || k == 3)
            length = b;
        else if (k == 2)
            length = a;
        else if (FLapAtLeft && FLapAtRight)
            length = net - GetStartCut() - GetEndCut();
        else
            length = a + b - net;
        Describe = shown(length) + startName;
    }
    // The lap diameters and settings are texts, and one that does not convert raises. Value is
    // then 0, but Describe keeps what was written so far.
    try {
        double startLap = 0;
        double endLap = 0;
        if (FLapAtLeft) {
            // Set before the lap is computed, so that GetSideDiameter, if asked meanwhile, answers
            // for this end.
            FLapSide = 1;
            startLap = GetJointLapLength(LapDiameter(FLeftLapDiameter.view()));
            // A negative length brings its own minus sign, so no plus is put in front of it.
            if (startLap != 0)
                Describe = Num(startLap) + (Describe.starts_with("-") ? "(搭接长度)" : "(搭接长度)+") + Describe;
        }
        if (FLapAtRight) {
            FLapSide = 2;
            endLap = GetJointLapLength(LapDiameter(FRightLapDiameter.view()));
            if (endLap != 0)
                Describe += "+" + Num(endLap) + "(搭接长度)";
        }
        Value = RoundToDigit(length + startLap + endLap, static_cast<std::int8_t>(p));
    } catch (const std::exception&) {
        Value = 0;
        return false;
    }
    return true;
}

double TCaGirderCompTopSteel::GetJointLapLength(std::string_view Diameter)
{
    ICaSteel* intf = GetCompIntf();
    if (!intf)
        return 0;
    const double factor = kvld::LapFactor(GetCalcSetting("纵筋搭接接头错开百分率(不考虑架立筋)"));
    const double anchorage = GetAnchorage(intf->IsSeismic());
    const double d = StrictDiameter(Diameter.empty() ? GetSteelDiameter() : std::string(Diameter));
    // The lap is rounded up to a whole number of diameters and is at least 300. Factor 1.2,
    // anchorage 850 and diameter 25 give 1020 / 25 = 40.8, so 41 * 25 = 1025; a result of 240
    // becomes 300.
    return std::max(std::ceil(RoundToDigit(factor * anchorage / d, -5)) * d, 300.0);
}

// Side -1 asks for the left end, +1 for the right. The lapped bar's diameter is answered when that
// end has a lap, the diameter is a number other than "0" and smaller than the own one, and
// FLapSide names the same end. In all other cases the own diameter is the answer.
std::string TCaGirderCompTopSteel::GetSideDiameter(int Side) const
{
    double own = 0;
    double lapped = 0;
    kvld::TryStrToFloat(GetSteelDiameter(), own);
    const auto smallerLap = [&](bool Lap, const kvld::PageString& Diameter, std::uint8_t LapSide) {
        return Lap && Diameter.view() != "0" && kvld::TryStrToFloat(Diameter.view(), lapped) && own > lapped &&
               FLapSide == LapSide;
    };
    if (Side == -1 && smallerLap(FLapAtLeft, FLeftLapDiameter, 1))
        return FLeftLapDiameter.str();
    if (Side == +1 && smallerLap(FLapAtRight, FRightLapDiameter, 2))
        return FRightLapDiameter.str();
    return GetSteelDiameter();
}

std::string TCaGirderCompTopSteel::GetXmlAttributes()
{
    std::string text = TCaBaseGirderCompSteel::GetXmlAttributes();
    AppendAttr(text, "AFLB", FLapAtLeft ? "T" : "F");
    AppendAttr(text, "AFRB", FLapAtRight ? "T" : "F");
    return text;
}

void TCaGirderCompTopSteel::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    TCaBaseGirderCompSteel::ReadAttributes(Attributes);
    const auto flag = [&Attributes](std::string_view Name) {
        std::string text;
        // A missing attribute means no lap; T and TRUE count in upper or lower case, and any other
        // text reads as false.
        return Attributes.TryGetValue(Name, text) && (kvld::SameText(text, "T") || kvld::SameText(text, "TRUE"));
    };
    FLapAtLeft = flag("AFLB");
    FLapAtRight = flag("AFRB");
}

// ---- Bottom bars --------------------------------------------------------------------------------

TCaGirderCompBottomSteel::TCaGirderCompBottomSteel()
{
    SetCompCategory("梁");
    SetCompSteelType("底筋");
    SetSteelBelong("直筋");
    SetSteelType(sstLong);
}

std::string TCaGirderCompBottomSteel::GetNotIntoSupportDistance()
{
    return GetCalcSetting("不伸入支座的下部钢筋距支座边的距离");
}

bool TCaGirderCompBottomSteel::GetSpanValue(double& Value, std::string& Unit, std::string& Describe)
{
    double length = 0;
    bool result = TCaBaseGirderCompSteel::GetSpanValue(length, Unit, Describe);
    Unit = "mm";
    ICaSteel* intf = GetCompIntf();
    if (!intf) {
        // Without a component interface the base length is handed on as it is, neither extended
        // nor rounded.
        Value = length;
        return result;
    }
    const int s = StartSpan();
    const int e = EndSpan();
    length = AddFollowingSpans(length);
    // Bars below the first row of a foundation main beam lose an end span whose SupportKind is not
    // 0, together with the support between it and its neighbour: net 3000 and width 600 take off
    // 3600. A bar within one span is left alone.
    if (GetStartSpanID() != GetEndSpanID() && intf->GetFoundationBeamKind() == "基础主梁" && !IsFirstRow()) {
        if (SupportKind(s) != 0 && HasNetLength(s))
            length -= NetLength(s) + intf->GetSpanStartSupportWidth(s + 1);
        if (SupportKind(e) != 0 && HasNetLength(e))
            length -= NetLength(e) + intf->GetSpanEndSupportWidth(e - 1);
    }
    try {
        length = RoundLength(length);
        // A bar that stops short of the supports loses the distance at both ends. A plain "50"
        // turns 5000 into 4900, with 0 as the lower limit; a text starting "0.1*" is a share of
        // the length and turns 5000 into 4000. This comes after the rounding, so the result is not
        // rounded again.
        if (FIntoSupport == 0) {
            const std::string distance = GetNotIntoSupportDistance();
            const std::size_t star = distance.find('*');
            if (star == std::string::npos)
                length = std::max(length - 2 * kvld::StrToFloat(distance), 0.0);
            else
                length -= length * 2 * kvld::StrToFloat(distance.substr(0, star));
        }
    } catch (const std::exception&) {
        Value = 0;
        return false;
    }
    Value = length;
    return result;
}

// ---- Erection bars ------------------------------------------------------------------------------

TCaGirderCompAuxiliarySteel::TCaGirderCompAuxiliarySteel()
{
    SetCompCategory("梁");
    SetCompSubClass("框架梁");
    SetCompSteelType("架立筋");
    SetSteelBelong("直筋");
    SetSteelType(sstLong);
}

// The stretch of the span left between the support bars at both ends. Net 6000, previous span
// 7500, next span 4500 and divisor 3 give 6000 - 2500 - 2000 = 1500, as the shorter neighbour is
// outweighed by the span itself.
bool TCaGirderCompAuxiliarySteel::GetNetLength(double& Value, std::string& Describe)
{
    const int s = StartSpan();
    const int e = EndSpan();
    const double a = NetLength(s);
    const double left = std::max(a, NetLength(s - 1));
    const double right = std::max(a, NetLength(e + 1));
    const double div = GetSpanDivisor(GetRowNo());
    Value = CeilOfRounded(a - left / div - right / div);
    const auto shown = [](double Length) { return Num(RoundToDigit(Length, -5)); };
    Describe = "-" + shown(left) + "/" + Num(div) + "(端部伸入左负筋长度)+" + shown(a) + "(净跨长)-" + shown(right) + "/" +
               Num(div) + "(端部伸入右负筋长度)";
    return true;
}

bool TCaGirderCompAuxiliarySteel::GetVariableValue(std::string_view Name, double& Value, std::string& Unit)
{
    // This name is answered here and does not reach the base class, so both variable methods give
    // the same net length.
    if (!kvld::SameText(Name, "净长"))
        return TCaBaseGirderCompSteel::GetVariableValue(Name, Value, Unit);
    std::string describe;
    Unit = "mm";
    return GetNetLength(Value, describe);
}

std::string TCaGirderCompAuxiliarySteel::GetVariableText(std::string_view Name, std::uint8_t Kind)
{
    if (Kind != 3 || !kvld::SameText(Name, "净长"))
        return TCaBaseGirderCompSteel::GetVariableText(Name, Kind);
    double value = 0;
    std::string describe;
    GetNetLength(value, describe);
    return Num(value);
}

std::string TCaGirderCompAuxiliarySteel::GetXmlAttributes()
{
    std::string text = TCaBaseGirderCompSteel::GetXmlAttributes();
    AppendAttr(text, "AT", std::to_string(FAuxKind));
    return text;
}

void TCaGirderCompAuxiliarySteel::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    TCaBaseGirderCompSteel::ReadAttributes(Attributes);
    std::string text;
    std::int32_t value = 0;
    // A missing or non-numeric AT reads as 0, which also overwrites a kind set before.
    FAuxKind = Attributes.TryGetValue("AT", text) && kvld::TryStrToInt(text, value) ? value : 0;
}

// ---- Side bars ----------------------------------------------------------------------------------

bool TCaGirderCompBaseMiddleSteel::GetSpanValue(double& Value, std::string& Unit, std::string& Describe)
{
    double length = 0;
    const bool result = TCaBaseGirderCompSteel::GetSpanValue(length, Unit, Describe);
    Unit = "mm";
    // Structural and torsion bars both inherit this computation. The base value is extended before
    // rounding, so the sum is rounded and not its parts.
    length = AddFollowingSpans(length);
    try {
        Value = RoundLength(length);
    } catch (const std::exception&) {
        Value = 0;
        return false;
    }
    return result;
}

TCaGirderCompStructSteel::TCaGirderCompStructSteel()
{
    SetCompCategory("梁");
    SetCompSteelType("侧面构造筋");
    SetSteelBelong("侧面纵筋");
    SetSteelType(sstLong);
}

// The lap comes from a setting and not from the anchorage, and the diameter passed in is ignored.
// "15*d" with diameter 12 gives 15 * 12 = 180; a plain "150" is taken as the length itself.
// Neither the rounding up nor the minimum of 300 of the top bars applies.
double TCaGirderCompStructSteel::GetJointLapLength(std::string_view)
{
    TCaBaseComponent* component = GetComponent();
    if (!GetCompIntf() || !component)
        return 0;
    // The setting is looked up per beam type; every sub-class other than the frame beam uses the
    // second key.
    const char* calcType = component->GetCompSubClass() == "框架梁" ? "KJL" : "FKJL";
    const std::string value = kvld::CalcSettingOfType("侧面构造筋的搭接长度", calcType);
    const std::size_t star = kvld::UpperCase(value).find("*D");
    if (star == std::string::npos)
        return kvld::StrToInt(value);
    return kvld::StrToInt(value.substr(0, star)) * kvld::StrToFloat(GetSteelDiameter());
}

TCaGirderCompTorqueSteel::TCaGirderCompTorqueSteel()
{
    SetCompCategory("梁");
    SetCompSteelType("侧面受扭筋");
    SetSteelBelong("侧面纵筋");
    SetSteelType(sstLong);
}

// ---- Registration -------------------------------------------------------------------------------

namespace {

std::span<const kvld::TFactorySteelKindRow> GirderKinds()
{
    TCaBaseCompSteelFactory& girder = TCaGirderCompSteelFactory::GetInstance();
    // Built on the first call, because the rows refer to factory instances, and static, so that
    // the returned span stays valid. The six texts under the girder factory equal those the
    // constructors pass to SetCompSteelType; keep both in step.
    static const kvld::TFactorySteelKindRow kKinds[] = {
        {girder, TCaGirderCompTopSteel::StaticClassInfo(), "面筋"},
        {girder, TCaGirderCompBottomSteel::StaticClassInfo(), "底筋"},
        {girder, TCaGirderCompBearingSteel::StaticClassInfo(), "负筋"},
        {girder, TCaGirderCompAuxiliarySteel::StaticClassInfo(), "架立筋"},
        {girder, TCaGirderCompStructSteel::StaticClassInfo(), "侧面构造筋"},
        {girder, TCaGirderCompTorqueSteel::StaticClassInfo(), "侧面受扭筋"},
        {TCaLGirderCompSteelFactory::GetInstance(), TCaGirderCompSideSteel::StaticClassInfo(), "侧面纵筋"},
    };
    return kKinds;
}

} // namespace

void RegisterGirderSteelClasses()
{
    // The factory classes go first, ahead of the kinds that are entered in those factories.
    RegisterCompSteelFactoryClasses();
    kvld::RegisterFactorySteelKinds(GirderKinds());
    RegisterRingBeamSteelClasses();
    RegisterGirderSteelDataClasses();
}

void UnregisterGirderSteelClasses()
{
    // Uses the same table as the registration, so the kinds taken out are those that were entered.
    kvld::UnregisterFactorySteelKinds(GirderKinds());
    UnregisterRingBeamSteelClasses();
    UnregisterGirderSteelDataClasses();
}
