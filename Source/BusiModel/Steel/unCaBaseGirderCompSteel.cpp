#include "BusiModel/Steel/unCaBaseGirderCompSteel.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Foundation/unCaUnits.h"
#include "BusiModel/Steel/kvldBeamBars.h"
#include "BusiModel/Steel/kvldGirderText.h"
#include "BusiModel/Steel/unCaGirderLableDataIntf.h"
#include "BusiModel/Components/unCaSteelIntf.h"
#include "Library/Text/kvldTextFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Core/kvldFastCast.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

KVLD_DEFINE_CLASS(TCaBaseGirderCompSteel, TCaBaseCompSteel, kvld::NewModelObject<TCaBaseGirderCompSteel>, {})

namespace {

std::string SpanNumber(int Span) { return std::to_string(Span); }

} // namespace

// ---- Owner ------------------------------------------------------------------------------------

ICaSteel* TCaBaseGirderCompSteel::GetCompIntf() const { return kvld::FastCast<ICaSteel>(GetComponent()); }

ICaGirderLableData* kvld::FindGirderLableData(TObject* Owner)
{
    for (auto* item = dynamic_cast<TCaBaseItem*>(Owner); item; item = dynamic_cast<TCaBaseItem*>(item->GetOwner()))
        if (auto* lables = dynamic_cast<ICaGirderLableData*>(item))
            return lables;
    return nullptr;
}

ICaGirderLableData* TCaBaseGirderCompSteel::GetGirderLableIntf() const { return kvld::FindGirderLableData(GetOwner()); }

std::string TCaBaseGirderCompSteel::GetCalcType() const
{
    TCaBaseComponent* component = GetComponent();
    return component ? kvld::GirderCalcType(component->GetCompSubClass()) : std::string();
}

int TCaBaseGirderCompSteel::GetSpanCount() const
{
    auto* component = dynamic_cast<TCaComponent*>(GetComponent());
    return component ? component->GetChildCount() : 0;
}

int TCaBaseGirderCompSteel::StartSpan() const
{
    std::int32_t value = 0;
    return kvld::TryStrToInt(FStartSpanID.view(), value) ? value : 0;
}

int TCaBaseGirderCompSteel::EndSpan() const
{
    std::int32_t value = 0;
    return kvld::TryStrToInt(FEndSpanID.view(), value) ? value : 0;
}

double TCaBaseGirderCompSteel::RoundLength(double Value) const
{
    const int digit = const_cast<TCaBaseGirderCompSteel*>(this)->GetPrecision("ParamValue", "mm");
    return RoundToDigit(Value, static_cast<std::int8_t>(digit));
}

double TCaBaseGirderCompSteel::GetAnchorage(bool Seismic)
{
    double value = 0;
    std::string unit;
    return GetVariableValue(Seismic ? "laE" : "la", value, unit) ? value : 0;
}

namespace {

bool SpanNetLength(ICaSteel* Intf, int Span, double& Value)
{
    std::string unit;
    Value = 0;
    if (!Intf || !Intf->GetSpanNetLength(std::to_string(Span), Value, unit))
        return false;
    if (!unit.empty() && unit != "mm")
        Value *= UnitConversionFactor(unit, "mm");
    return true;
}

} // namespace

double TCaBaseGirderCompSteel::NetLength(int Span) const
{
    double value = 0;
    return SpanNetLength(GetCompIntf(), Span, value) ? value : 0;
}

bool TCaBaseGirderCompSteel::HasNetLength(int Span) const
{
    double value = 0;
    return SpanNetLength(GetCompIntf(), Span, value);
}

int TCaBaseGirderCompSteel::SupportKind(int Span) const
{
    ICaSteel* intf = GetCompIntf();
    return intf ? intf->GetSpanSupportKind(std::to_string(Span)) : 0;
}

double TCaBaseGirderCompSteel::AddFollowingSpans(double Length) const
{
    ICaSteel* intf = GetCompIntf();
    if (!intf)
        return Length;
    for (int k = StartSpan() + 1; k <= EndSpan(); ++k)
        if (HasNetLength(k))
            Length += NetLength(k) + intf->GetSpanStartSupportWidth(k);
    return Length;
}

const char* TCaBaseGirderCompSteel::SpanDivisorCode(int Row)
{
    return Row <= 0   ? "上部第一排非通长筋伸入跨内的长度"
           : Row == 1 ? "上部第二排非通长筋伸入跨内的长度"
                      : "上部第三排非通长筋伸入跨内的长度";
}

double TCaBaseGirderCompSteel::SpanDivisorOf(std::string_view SettingValue)
{
    const std::size_t slash = SettingValue.find('/');
    double divisor = 0;
    // A divisor of 0 or below would turn the reach infinite or negative: it counts as 1.
    if (slash == std::string_view::npos || !kvld::TryStrToFloat(TrimText(SettingValue.substr(slash + 1)), divisor)
        || divisor <= 0)
        return 1;
    return divisor;
}

double TCaBaseGirderCompSteel::GetSpanDivisor(int Row)
{
    return SpanDivisorOf(TCaBaseCompSteel::GetCalcSetting(SpanDivisorCode(Row)));
}

// ---- Spans and supports -----------------------------------------------------------------------

bool TCaBaseGirderCompSteel::GetSpanValue(double& Value, std::string& Unit, std::string&)
{
    ICaSteel* intf = GetCompIntf();
    if (!intf || !intf->GetBeamLength(FStartSpanID.view(), Value, Unit))
        return false;
    if (Unit != "mm") {
        Value *= UnitConversionFactor(Unit, "mm");
        Unit = "mm";
    }
    return true;
}

bool TCaBaseGirderCompSteel::GetSpanSupportValue(double& Value)
{
    return kvld::SpanSupportWidth(GetCompIntf(), FStartSpanID.view(), Value);
}

bool TCaBaseGirderCompSteel::QueryLeftSupport(bool& IsHigher, double& Step)
{
    if (ICaSteel* intf = GetCompIntf())
        intf->GetSpanTopStep(SpanNumber(StartSpan() - 1), FStartSpanID.view(), Step, IsHigher);
    return true;
}

bool TCaBaseGirderCompSteel::QueryRightSupport(bool& IsHigher, double& Step)
{
    if (ICaSteel* intf = GetCompIntf())
        intf->GetSpanTopStep(FEndSpanID.view(), SpanNumber(EndSpan() + 1), Step, IsHigher);
    return true;
}

void TCaBaseGirderCompSteel::PrefixCodeWithSpan()
{
    if (GetSteelOwner() == soUser)
        return;
    std::string text;
    GetSpanText(text);
    if (!text.empty())
        SetCode(text + "." + GetCode());
}

void TCaBaseGirderCompSteel::GetSpanText(std::string& Text) const
{
    Text.clear();
    auto* component = dynamic_cast<TCaComponent*>(GetComponent());
    ICaSteel* intf = GetCompIntf();
    if (!component || !intf)
        return;
    const std::string subClass = component->GetCompSubClass();
    if (subClass == "圈梁" || subClass == "压顶" || subClass == "过梁")
        return;
    const int firstKind = intf->GetSpanSupportKind("1");
    const int children = GetSpanCount();
    if (children < 1) {
        Text = firstKind == 1 || firstKind == 2 ? "纯悬挑" : "第1跨";
        return;
    }
    const int leftCantilever = firstKind == 1 ? 1 : 0;
    std::int32_t span = 0;
    if (!kvld::TryStrToInt(FStartSpanID.view(), span))
        return;
    if (span == 1 && leftCantilever == 1)
        Text = "左悬挑";
    else if (span == children && intf->GetSpanSupportKind(FStartSpanID.view()) == 2)
        Text = "右悬挑";
    else
        Text = "第" + std::to_string(span - leftCantilever) + "跨";
}

int TCaBaseGirderCompSteel::GetStartSpanSupportKind() const
{
    ICaSteel* intf = GetCompIntf();
    return intf ? intf->GetSpanSupportKind(FStartSpanID.view()) : 0;
}

int TCaBaseGirderCompSteel::GetEndSpanSupportKind() const
{
    ICaSteel* intf = GetCompIntf();
    return intf ? intf->GetSpanSupportKind(FEndSpanID.view()) : 0;
}

int TCaBaseGirderCompSteel::GetStartSupportCode() const
{
    ICaSteel* intf = GetCompIntf();
    return intf ? intf->GetSpanStartSupportCode(FStartSpanID.view()) : 0;
}

int TCaBaseGirderCompSteel::GetEndSupportCode() const
{
    ICaSteel* intf = GetCompIntf();
    return intf ? intf->GetSpanEndSupportCode(FEndSpanID.view()) : 0;
}

TObject* TCaBaseGirderCompSteel::GetLeftSupportComponent() const
{
    ICaSteel* intf = GetCompIntf();
    return intf ? intf->GetSpanStartSupport(FStartSpanID.view()) : nullptr;
}

TObject* TCaBaseGirderCompSteel::GetRightSupportComponent() const
{
    ICaSteel* intf = GetCompIntf();
    return intf ? intf->GetSpanEndSupport(FEndSpanID.view()) : nullptr;
}

double TCaBaseGirderCompSteel::GetLeftSupportWidth() const
{
    ICaSteel* intf = GetCompIntf();
    if (!intf)
        return 0;
    double width = 0;
    if (TObject* support = GetLeftSupportComponent(); support && intf->GetSupportWidthAlongBeam(support, width))
        return width;
    return intf->GetWallLengthAtSpanEnd(1, FStartSpanID.view());
}

double TCaBaseGirderCompSteel::GetRightSupportWidth() const
{
    ICaSteel* intf = GetCompIntf();
    if (!intf)
        return 0;
    double width = 0;
    if (TObject* support = GetRightSupportComponent(); support && intf->GetSupportWidthAlongBeam(support, width))
        return width;
    return intf->GetWallLengthAtSpanEnd(0, FEndSpanID.view());
}

namespace {

double CantileverLength(const TCaBaseGirderCompSteel& Bar, ICaSteel* Intf, std::string_view Span,
                        double (TCaBaseGirderCompSteel::*Round)(double) const)
{
    double value = 0;
    std::string unit;
    if (!Intf || !Intf->GetBeamLength(Span, value, unit))
        return 0;
    try {
        return (Bar.*Round)(value);
    } catch (const std::exception&) {
        return 0;
    }
}

} // namespace

double TCaBaseGirderCompSteel::GetLeftCantileverLength() const
{
    return CantileverLength(*this, GetCompIntf(), FStartSpanID.view(), &TCaBaseGirderCompSteel::RoundLength);
}

double TCaBaseGirderCompSteel::GetRightCantileverLength() const
{
    return CantileverLength(*this, GetCompIntf(), FEndSpanID.view(), &TCaBaseGirderCompSteel::RoundLength);
}

double TCaBaseGirderCompSteel::BottomStep(std::string_view Left, std::string_view Right) const
{
    ICaSteel* intf = GetCompIntf();
    double step = 0;
    bool flag = false;
    if (intf)
        intf->GetSpanBottomStep(Left, Right, step, flag);
    return step;
}

double TCaBaseGirderCompSteel::SlantLength(std::string_view Left, std::string_view Right) const
{
    ICaSteel* intf = GetCompIntf();
    if (!intf)
        return 0;
    const double cover = intf->GetCoverThickness();
    return RoundToDigit(std::numbers::sqrt2 * std::abs(BottomStep(Left, Right) - cover), 0);
}

double TCaBaseGirderCompSteel::GetLeftSlantLength() const
{
    return SlantLength(SpanNumber(StartSpan() - 1), FStartSpanID.view());
}

double TCaBaseGirderCompSteel::GetRightSlantLength() const
{
    return SlantLength(FEndSpanID.view(), SpanNumber(EndSpan() + 1));
}

bool TCaBaseGirderCompSteel::GetHangingBarSlantLength(double& Value) const
{
    ICaSteel* intf = GetCompIntf();
    TCaBaseComponent* component = GetComponent();
    if (!intf || !component)
        return false;
    try {
        const double height = intf->GetPolygonMinEndHeight(FStartSpanID.view()) - 2 * intf->GetCoverThickness();
        const std::string subClass = component->GetCompSubClass();
        const char* beamKind = subClass == "框架梁" || subClass == "屋面框架梁" ? "KJL"
                               : subClass == "非框架梁"                     ? "FKJL"
                                                                            : "";
        return kvld::HangingBarSlant(beamKind, height, Value);
    } catch (const std::exception&) {
        return false;
    }
}

double TCaBaseGirderCompSteel::GetFoundationBeamHeight() const
{
    ICaSteel* intf = GetCompIntf();
    return intf ? intf->GetSpanSectionHeight(FStartSpanID.view()) : 0;
}

// ---- Calculation settings -----------------------------------------------------------------------

std::string TCaBaseGirderCompSteel::GetCalcSetting(std::string_view Code)
{
    const std::string calcType = GetCalcType();
    if (calcType.empty())
        return {};
    return kvld::CalcSettingOfType(Code, calcType);
}

// ---- Variables ------------------------------------------------------------------------------------

bool TCaBaseGirderCompSteel::BeamVariable(std::string_view Name, double& Value, std::string& Unit, bool& Known)
{
    Known = true;
    const auto is = [Name](std::initializer_list<std::string_view> Names) {
        for (std::string_view name : Names)
            if (kvld::SameText(Name, name))
                return true;
        return false;
    };
    ICaSteel* intf = GetCompIntf();
    bool higher = false;
    if (is({"净长", "净跨长"})) {
        const bool found = GetSpanValue(Value, Unit);
        Unit = "mm";
        return found;
    }
    if (is({"左支座宽"}))
        Value = GetLeftSupportWidth();
    else if (is({"右支座宽"}))
        Value = GetRightSupportWidth();
    else if (is({"左悬挑梁高", "左屋面梁高", "左外伸端梁高"}))
        Value = intf ? intf->GetPolygonMinEndHeight(FStartSpanID.view()) : 0;
    else if (is({"右悬挑梁高", "右屋面梁高", "右外伸端梁高"}))
        Value = intf ? intf->GetPolygonMinEndHeight(FEndSpanID.view()) : 0;
    else if (is({"左悬挑跨长"}))
        Value = GetLeftCantileverLength();
    else if (is({"右悬挑跨长"}))
        Value = GetRightCantileverLength();
    else if (is({"基础梁高"}))
        Value = GetFoundationBeamHeight();
    else if (is({"左△h"})) {
        Value = 0;
        QueryLeftSupport(higher, Value);
    } else if (is({"右△h"})) {
        Value = 0;
        QueryRightSupport(higher, Value);
    } else if (is({"支座宽"}))
        return GetSpanSupportValue(Value);
    else if (is({"吊筋斜长"}))
        return GetHangingBarSlantLength(Value);
    else if (is({"左斜长"}))
        Value = GetLeftSlantLength();
    else if (is({"右斜长"}))
        Value = GetRightSlantLength();
    else if (is({"左放坡宽度"}))
        Value = BottomStep(SpanNumber(StartSpan() - 1), FStartSpanID.view());
    else if (is({"右放坡宽度"}))
        Value = BottomStep(FEndSpanID.view(), SpanNumber(EndSpan() + 1));
    else
        Known = false;
    return Known;
}

bool TCaBaseGirderCompSteel::GetVariableValue(std::string_view Name, double& Value, std::string& Unit)
{
    return kvld::BeamVariableValue(*this, Name, Value, Unit, [this](auto&&... Args) { return BeamVariable(Args...); });
}

std::string TCaBaseGirderCompSteel::GetVariableText(std::string_view Name, std::uint8_t Kind)
{
    return kvld::BeamVariableText(*this, Name, Kind, [this](auto&&... Args) { return BeamVariable(Args...); });
}

// ---- Model item -----------------------------------------------------------------------------------

void TCaBaseGirderCompSteel::Assign(TObject* Source)
{
    TCaBaseCompSteel::Assign(Source);
    if (auto* other = dynamic_cast<TCaBaseGirderCompSteel*>(Source)) {
        FStartSpanID = other->FStartSpanID.view();
        FEndSpanID = other->FEndSpanID.view();
        FRowGroupNo = other->FRowGroupNo;
    }
}

std::string TCaBaseGirderCompSteel::GetXmlAttributes()
{
    std::string text = TCaBaseCompSteel::GetXmlAttributes();
    AppendAttr(text, "OD", std::to_string(FRowNo));
    AppendAttr(text, "SSPID", FStartSpanID.view());
    AppendAttr(text, "ESPID", FEndSpanID.view());
    AppendAttr(text, "SIWO", std::to_string(FRowGroupNo));
    AppendAttr(text, "EDT", kvld::SetOrdinalsText(FEndSectionChanges, 4));
    return text;
}

void TCaBaseGirderCompSteel::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    TCaBaseCompSteel::ReadAttributes(Attributes);
    std::string text;
    std::int32_t number = 0;
    if (Attributes.TryGetValue("OD", text) && kvld::TryStrToInt(text, number))
        FRowNo = static_cast<std::uint8_t>(number);
    if (Attributes.TryGetValue("SSPID", text))
        FStartSpanID = text;
    if (Attributes.TryGetValue("ESPID", text))
        FEndSpanID = text;
    FRowGroupNo = Attributes.TryGetValue("SIWO", text) && kvld::TryStrToInt(text, number) ? number : 0;
    if (Attributes.TryGetValue("EDT", text))
        FEndSectionChanges = kvld::ReadSetOrdinals(text);
}

// ---- Setting references in node formulas -------------------------------------------------------

void ExpandCalcSettingReference(TCaBaseGirderCompSteel& Steel, std::string_view Formula, std::string& Result)
{
    // Callers pass the result's own text as the formula: work on a copy.
    const std::string formula(Formula);
    Result = formula;
    if (formula.find("单筋计算设置") == std::string::npos)
        return;
    const std::size_t open = formula.find('{');
    const std::size_t close = open == std::string::npos ? open : formula.find('}', open);
    if (close == std::string::npos)
        return;
    const std::string_view reference = std::string_view(formula).substr(open, close - open + 1);
    const std::size_t bang = reference.find('!');
    if (bang == std::string::npos)
        return;
    const std::string name(reference.substr(bang + 1, reference.size() - bang - 2));
    const std::string value(TrimText(Steel.GetCalcSetting(name)));

    using kvld::ReplaceAllText;
    std::string replacement = value;
    if (value.find("12*d") != std::string::npos)
        replacement = ReplaceAllText(value, "12*d", "12*[单筋!d]");
    if (value.find("h-2*bhc") != std::string::npos)
        replacement = ReplaceAllText(value, "h-2*bhc", "[单筋!悬挑梁高]-2*[构件!保护层]");
    static constexpr std::array<std::string_view, 7> kDiameterSettings{
        "非通长筋与架立钢筋的搭接长度", "梁侧面原位标注筋做法",      "梁侧面通长筋遇支座做法",
        "上部非通长筋与架立钢筋的搭接长度", "侧面构造筋的锚固长度", "侧面构造筋的搭接长度",
        "悬挑跨下部钢筋锚入支座的长度",
    };
    if (name == "悬挑跨上部第二排钢筋伸入跨内的长度")
        replacement = ReplaceAllText(value, "L", "[单筋!悬挑跨长]");
    else if (std::find(kDiameterSettings.begin(), kDiameterSettings.end(), name) != kDiameterSettings.end())
        replacement = ReplaceAllText(value, "d", "[单筋!d]");
    Result = ReplaceAllText(formula, reference, replacement);
    if (Steel.GetSteelPicNum().empty())
        Steel.SetSteelPicNum("True!1000");
}
