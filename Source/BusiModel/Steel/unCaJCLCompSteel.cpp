/*
 * Calculates, stores and registers the bars of foundation beams. The base class keeps its start
 * and end spans as text and asks the beam for lengths, supports and steps each time, so no
 * geometry is cached in the bar. Formula variables arrive by name, go through BeamVariable and end
 * in those queries, while subclasses answer first for names they treat differently. The JCL
 * functions turn the beam's kind into a settings type and the settings into a reach rule that the
 * bar classes share. Registration hands the concrete classes to the factory by their bar kind.
 */
#include "BusiModel/Steel/unCaJCLCompSteel.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaSteelIntf.h"
#include "BusiModel/Foundation/kvldAttributeTable.h"
#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/Foundation/unCaUnits.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Steel/kvldSteelState.h"
#include "BusiModel/Steel/kvldBeamBars.h"
#include "BusiModel/Steel/kvldGirderText.h"
#include "BusiModel/Steel/unCaBaseGirderCompSteel.h"
#include "BusiModel/Steel/kvldSteelSettingCase.h"
#include "BusiModel/Steel/unCaCompSteelFactory.h"
#include "BusiModel/Steel/unCaJCLCompLongSteel.h"
#include "BusiModel/Steel/unCaJCLCompSteelData.h"
#include "BusiModel/Steel/unCaSteelCalcSettingParam.h"
#include "Library/Text/kvldTextFunc.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldCommaText.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>
#include <cmath>
#include <numbers>

KVLD_DEFINE_CLASS(TCaBaseJCLCompSteel, TCaBaseCompSteel, kvld::NewModelObject<TCaBaseJCLCompSteel>, {})
KVLD_DEFINE_CLASS(TCaJCLCompBearingSteel, TCaBaseJCLCompSteel, kvld::NewModelObject<TCaJCLCompBearingSteel>, {})
KVLD_DEFINE_CLASS(TCaJCLCompAuxiliarySteel, TCaBaseJCLCompSteel, kvld::NewModelObject<TCaJCLCompAuxiliarySteel>, {})
KVLD_DEFINE_CLASS(TCaJCLCompBaseMiddleSteel, TCaBaseJCLCompSteel, kvld::NewModelObject<TCaJCLCompBaseMiddleSteel>,
                  {})
KVLD_DEFINE_CLASS(TCaJCLCompStructSteel, TCaJCLCompBaseMiddleSteel, kvld::NewModelObject<TCaJCLCompStructSteel>, {})
KVLD_DEFINE_CLASS(TCaJCLCompTorqueSteel, TCaJCLCompBaseMiddleSteel, kvld::NewModelObject<TCaJCLCompTorqueSteel>, {})

namespace {

// The bit numbers of the set bits among 0 to 3, joined by commas.
std::string SectionChangeText(std::uint8_t Bits)
{
    // Bits 0 and 2 set, the value 5, give "0,2"; no bit set gives an empty text.
    std::string text;
    for (int bit = 0; bit <= 3; ++bit)
        if (Bits & (1u << bit))
            text += (text.empty() ? "" : ",") + std::to_string(bit);
    return text;
}

// Every listed bit number up to 7; a text that is no list leaves Bits as they are.
void ReadSectionChanges(std::string_view Text, std::uint8_t& Bits)
{
    // Collected apart and stored at the end, so that a bad item halfway through the list cannot
    // leave Bits half changed.
    std::uint8_t bits = 0;
    for (const std::string& item : kvld::SplitCommaText(Text)) {
        std::int32_t bit = 0;
        if (!kvld::TryStrToInt(item, bit))
            return;
        // Numbers outside 0 to 7 are passed over without rejecting the list: "1,9" sets bit 1
        // alone.
        if (bit >= 0 && bit <= 7)
            bits = static_cast<std::uint8_t>(bits | (1u << bit));
    }
    Bits = bits;
}

} // namespace

namespace kvld {

// The settings type of a beam kind. A kind that is not listed gives an empty text, which
// JCLCalcSetting and GetReachLength take as having no settings.
std::string JCLCalcType(std::string_view BeamKind)
{
    if (BeamKind == "基础主梁" || BeamKind == "承台梁")
        return "JCZL";
    return BeamKind == "基础次梁" ? "JCCL" : std::string();
}

std::string JCLCalcTypeOf(ICaSteel* Intf)
{
    if (!Intf)
        return {};
    // A beam without a kind of its own is a main foundation beam.
    const std::string kind = Intf->GetFoundationBeamKind();
    return JCLCalcType(kind.empty() ? "基础主梁" : kind);
}

// An empty type stops here with an empty value, so CalcSettingOfType is not asked without a type.
std::string JCLCalcSetting(ICaSteel* Intf, std::string_view Code)
{
    const std::string type = JCLCalcTypeOf(Intf);
    return type.empty() ? std::string() : CalcSettingOfType(Code, type);
}

// Reads how far the lower bars reach into a span at a non-extended end. The setting takes one of
// two forms: with a slash, as in "Ln/3", the reach is a share of a span and FHasDivisor is set;
// without one, as in "1500", it is a fixed length in FFixed. Callers have to check FHasDivisor
// before using either number. Without a beam or loaded settings the rule keeps its default values.
TJCLExtensionRule JCLExtensionRule(ICaSteel* Intf)
{
    TJCLExtensionRule rule;
    if (!Intf || !SteelState().FCalcSettings)
        return rule;
    const char* code = JCLCalcTypeOf(Intf) == "JCCL" ? "非外伸端下部非通长筋伸入跨内的长度"
                                                     : "基础主梁非外伸端下部非通长筋伸入跨内的长度";
    const std::string value = JCLCalcSetting(Intf, code);
    if (const std::size_t slash = value.find('/'); slash != std::string::npos) {
        rule.FHasDivisor = true;
        rule.FDivisor = TCaBaseGirderCompSteel::SpanDivisorOf(value);
    } else {
        rule.FFixed = StrToFloat(TrimText(value));
    }
    return rule;
}

} // namespace kvld

// ---- TCaBaseJCLCompSteel --------------------------------------------------------------------

TCaBaseJCLCompSteel::TCaBaseJCLCompSteel()
{
    SetCompCategory("基础工程");
    SetSteelType(sstLong);
    SetSteelBelong("直筋");
}

// Null when the bar has no component or one of another class; the methods using it here test for
// that.
TCaComponent* TCaBaseJCLCompSteel::Beam() const { return dynamic_cast<TCaComponent*>(GetComponent()); }

ICaSteel* TCaBaseJCLCompSteel::Intf() const { return kvld::SteelIntfOf(GetComponent()); }

// The span number parsed from the stored text, 0 when the text is no number. Spans count from 1,
// so 0 stands for no span.
int TCaBaseJCLCompSteel::StartSpanNo() const
{
    std::int32_t value = 0;
    return kvld::TryStrToInt(FStartSpan.view(), value) ? value : 0;
}

int TCaBaseJCLCompSteel::EndSpanNo() const
{
    std::int32_t value = 0;
    return kvld::TryStrToInt(FEndSpan.view(), value) ? value : 0;
}

// Net length of a span in millimetres, whatever unit the beam answers in: 6 with unit "m" gives
// 6000, and an empty unit is taken as millimetres. A span the beam does not know gives 0, which
// lets callers ask for the neighbours s - 1 and e + 1 without checking that they exist.
double TCaBaseJCLCompSteel::NetLength(int Span) const
{
    ICaSteel* intf = Intf();
    double value = 0;
    std::string unit;
    if (!intf || !intf->GetSpanNetLength(std::to_string(Span), value, unit))
        return 0;
    return !unit.empty() && unit != "mm" ? value * UnitConversionFactor(unit, "mm") : value;
}

// 0 stands for an ordinary span and is also the answer without a beam. GetSpanText reads 1 in the
// first span as a left cantilever and 2 in the last as a right one; the reach calculations just
// test for a value other than 0.
int TCaBaseJCLCompSteel::SpanSupportKind(int Span) const
{
    TCaComponent* beam = Beam();
    return beam ? beam->GetSpanSupportKind(std::to_string(Span)) : 0;
}

// Names the bar's start span for the reader. A left cantilever is not counted among the numbered
// spans, so the numbers behind it move down by one.
std::string TCaBaseJCLCompSteel::GetSpanText()
{
    TCaComponent* beam = Beam();
    const int first = SpanSupportKind(1);
    // Without span children the beam counts as a single span, which is either a pure cantilever or
    // span 1.
    if (!beam || beam->GetChildCount() < 1)
        return first == 1 || first == 2 ? "纯悬挑" : "第1跨";
    std::int32_t k = 0;
    if (!kvld::TryStrToInt(GetStartSpan(), k))
        return {};
    if (k == 1 && first == 1)
        return "左悬挑";
    if (k == beam->GetChildCount() && SpanSupportKind(k) == 2)
        return "右悬挑";
    // With a left cantilever in span 1, k = 2 reads "第1跨"; without one it reads "第2跨".
    return "第" + std::to_string(first == 1 ? k - 1 : k) + "跨";
}

void TCaBaseJCLCompSteel::PrefixCodeWithSpan()
{
    // Bars entered by the user keep the code they were given.
    if (GetSteelOwner() == soUser)
        return;
    const std::string code = GetCode();
    const std::string word = code == "面筋" ? "上部钢筋" : code == "底筋" ? "下部通长筋" : code;
    SetCode(GetSpanText() + "." + word);
}

std::string TCaBaseJCLCompSteel::GetCalcType() { return kvld::JCLCalcTypeOf(Intf()); }

std::string TCaBaseJCLCompSteel::GetCalcSetting(std::string_view Code)
{
    const std::string value = kvld::JCLCalcSetting(Intf(), Code);
    // Any other value is the setting itself. These two words merely say that the length follows
    // from the rules, so the expression has to be fetched from another setting; if that one is not
    // found, the word itself is returned.
    if (value != "按规范计算" && value != "按设定计算")
        return value;
    // Set by the rules: the anchorage of the cantilever span's bottom bars,
    // its second expression for grade A bars and its first for the others.
    const TCaSteelCalcSettingParam* setting = kvld::FindSteelCalcSetting("悬挑跨下部钢筋锚入支座的长度");
    return setting ? setting->GetOptionValue(GetSteelLevel() == "A" ? 1 : 0) : value;
}

// ---- Spans and supports ---------------------------------------------------------------------

bool TCaBaseJCLCompSteel::GetSpanValue(double& Value)
{
    // The result tells whether there is a beam, not whether the span was found: an unknown span
    // gives true with a length of 0.
    Value = NetLength(StartSpanNo());
    return Intf() != nullptr;
}

bool TCaBaseJCLCompSteel::GetSpanSupportValue(double& Value)
{
    return kvld::SpanSupportWidth(Intf(), FStartSpan.view(), Value);
}

bool TCaBaseJCLCompSteel::IsStartAtEndSupport() const { return StartSpanNo() == 1; }

bool TCaBaseJCLCompSteel::IsEndAtEndSupport() const
{
    TCaComponent* beam = Beam();
    // A beam without span children still has one span, so its last span number is at least 1.
    return EndSpanNo() == std::max(beam ? beam->GetChildCount() : 0, 1);
}

// Width of the support at the bar's start, measured along the beam. When there is no support
// there, or its width cannot be had, the wall length at that span end is used.
double TCaBaseJCLCompSteel::GetLeftSupportWidth() const
{
    ICaSteel* intf = Intf();
    if (!intf)
        return 0;
    double width = 0;
    if (TObject* support = intf->GetSpanStartSupport(FStartSpan.view());
        support && intf->GetSupportWidthAlongBeam(support, width))
        return width;
    // The first argument picks the end of the span: 1 for the start here, 0 for the end in
    // GetRightSupportWidth.
    return intf->GetWallLengthAtSpanEnd(1, FStartSpan.view());
}

double TCaBaseJCLCompSteel::GetRightSupportWidth() const
{
    ICaSteel* intf = Intf();
    if (!intf)
        return 0;
    double width = 0;
    if (TObject* support = intf->GetSpanEndSupport(FEndSpan.view());
        support && intf->GetSupportWidthAlongBeam(support, width))
        return width;
    return intf->GetWallLengthAtSpanEnd(0, FEndSpan.view());
}

double TCaBaseJCLCompSteel::GetLeftCantileverLength()
{
    // An exception while finding the precision or rounding becomes a length of 0 and does not stop
    // the formula that asked for it.
    try {
        return RoundToDigit(NetLength(StartSpanNo()), static_cast<std::int8_t>(GetPrecision("ParamValue", "mm")));
    } catch (const std::exception&) {
        return 0;
    }
}

double TCaBaseJCLCompSteel::GetRightCantileverLength()
{
    try {
        return RoundToDigit(NetLength(EndSpanNo()), static_cast<std::int8_t>(GetPrecision("ParamValue", "mm")));
    } catch (const std::exception&) {
        return 0;
    }
}

// Height difference between the tops of two spans, 0 without a beam. The flag the beam returns
// with it is dropped, so callers get just the size of the step.
double TCaBaseJCLCompSteel::TopStep(int Left, int Right) const
{
    double step = 0;
    bool higher = false;
    if (ICaSteel* intf = Intf())
        intf->GetSpanTopStep(std::to_string(Left), std::to_string(Right), step, higher);
    return step;
}

double TCaBaseJCLCompSteel::BottomStep(int Left, int Right) const
{
    double step = 0;
    bool flag = false;
    if (ICaSteel* intf = Intf())
        intf->GetSpanBottomStep(std::to_string(Left), std::to_string(Right), step, flag);
    return step;
}

bool TCaBaseJCLCompSteel::HangingBarSlantLength(double& Value)
{
    ICaSteel* intf = Intf();
    if (!intf)
        return false;
    try {
        // The height between the upper and lower cover: a section of 700 with a cover of 40 leaves
        // 620. HangingBarSlant turns it into the slant for the beam's settings type.
        const double height = intf->GetSpanSectionHeight(FStartSpan.view()) - 2 * intf->GetCoverThickness();
        return kvld::HangingBarSlant(GetCalcType(), height, Value);
    } catch (const std::exception&) {
        return false;
    }
}

// Looks up a beam variable by name. Known and the result say different things: a name not listed
// clears Known, while a listed one whose value cannot be found returns false with Known still
// true. A new name has to be added before the final else, which clears Known.
bool TCaBaseJCLCompSteel::BeamVariable(std::string_view Name, double& Value, std::string& Unit, bool& Known)
{
    Known = true;
    ICaSteel* intf = Intf();
    const int s = StartSpanNo();
    const int e = EndSpanNo();
    // Length of a bar following a bottom step at 45 degrees, rounded to a whole number: a step of
    // 340 with a cover of 40 gives 300 * 1.4142 = 424. Taking the absolute value keeps it from
    // going negative when the cover is larger than the step.
    const auto slant = [&](int Left, int Right) {
        const double cover = intf ? intf->GetCoverThickness() : 0;
        return RoundToDigit(std::numbers::sqrt2 * std::abs(BottomStep(Left, Right) - cover), 0);
    };
    Unit = "mm";
    if (Name == "净跨长" || Name == "净长")
        return GetSpanValue(Value);
    if (Name == "左支座宽")
        Value = GetLeftSupportWidth();
    else if (Name == "右支座宽")
        Value = GetRightSupportWidth();
    else if (Name == "左外伸端梁高" || Name == "左屋面梁高")
        Value = intf ? intf->GetPolygonMinEndHeight(FStartSpan.view()) : 0;
    else if (Name == "右外伸端梁高" || Name == "右屋面梁高")
        Value = intf ? intf->GetPolygonMinEndHeight(FEndSpan.view()) : 0;
    else if (Name == "左悬挑跨长" || Name == "左Ln\"")
        Value = GetLeftCantileverLength();
    else if (Name == "右悬挑跨长" || Name == "右Ln\"")
        Value = GetRightCantileverLength();
    else if (Name == "左△h")
        Value = TopStep(s - 1, s);
    else if (Name == "右△h")
        Value = TopStep(e, e + 1);
    else if (Name == "支座宽")
        return GetSpanSupportValue(Value);
    else if (Name == "吊筋斜长")
        return HangingBarSlantLength(Value);
    else if (Name == "左斜长")
        Value = slant(s - 1, s);
    else if (Name == "右斜长")
        Value = slant(e, e + 1);
    else if (Name == "左放坡宽度")
        Value = BottomStep(s - 1, s);
    else if (Name == "右放坡宽度")
        Value = BottomStep(e, e + 1);
    else
        Known = false;
    return Known;
}

bool TCaBaseJCLCompSteel::GetVariableValue(std::string_view Name, double& Value, std::string& Unit)
{
    // The shared helper gets BeamVariable as a callback; GetVariableText passes the same one, so
    // numbers and texts come from one list of names.
    return kvld::BeamVariableValue(*this, Name, Value, Unit, [this](auto&&... Args) { return BeamVariable(Args...); });
}

std::string TCaBaseJCLCompSteel::GetVariableText(std::string_view Name, std::uint8_t Kind)
{
    return kvld::BeamVariableText(*this, Name, Kind, [this](auto&&... Args) { return BeamVariable(Args...); });
}

void TCaBaseJCLCompSteel::Assign(TObject* Source)
{
    TCaBaseCompSteel::Assign(Source);
    // A source of another bar class passes on just what the base class copies.
    if (const auto* other = dynamic_cast<const TCaBaseJCLCompSteel*>(Source)) {
        FStartSpan = other->FStartSpan;
        FEndSpan = other->FEndSpan;
        FSIWO = other->FSIWO;
    }
}

// One table serves both writing and reading, so an attribute's name and its field cannot drift
// apart. It is built on the first call and shared by all bars of this family.
std::span<const kvld::TAttribute<TCaBaseJCLCompSteel>> TCaBaseJCLCompSteel::JCLAttributes()
{
    using B = TCaBaseJCLCompSteel;
    using TRow = kvld::TAttribute<B>;
    using kvld::TMissing;
    // Each read on its own: a bad value leaves its field as it is.
    static const TRow kTable[] = {
        {"OD", [](B& Bar) { return XmlIntToStr(Bar.FOrder); },
         [](B& Bar, const TCaSAXAttributes& A, const TRow& Row) {
             // Parsed into a local first, so a text that is no number leaves FOrder alone; the
             // field takes the low eight bits of the number.
             std::int32_t value = 0;
             if (std::string text; A.TryGetValue(Row.FName, text) && kvld::TryStrToInt(text, value))
                 Bar.FOrder = static_cast<std::uint8_t>(value);
         },
         TMissing::Kept()},
        kvld::Field<B, &B::FStartSpan>("SSPID", TMissing::Kept()),
        kvld::Field<B, &B::FEndSpan>("ESPID", TMissing::Kept()),
        kvld::Field<B, &B::FSIWO>("SIWO", TMissing::Or(0)),
        {"EDT", [](B& Bar) { return SectionChangeText(Bar.FSectionChanges); },
         [](B& Bar, const TCaSAXAttributes& A, const TRow& Row) {
             if (std::string text; A.TryGetValue(Row.FName, text))
                 ReadSectionChanges(text, Bar.FSectionChanges);
         },
         TMissing::Kept()},
    };
    return kTable;
}

std::string TCaBaseJCLCompSteel::GetXmlAttributes()
{
    std::string text = TCaBaseCompSteel::GetXmlAttributes();
    // Appended behind the base class's attributes; subclasses add theirs to this text in the same
    // way.
    kvld::AppendAttributes(text, *this, JCLAttributes(), &AppendAttr);
    return text;
}

void TCaBaseJCLCompSteel::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    TCaBaseCompSteel::ReadAttributes(Attributes);
    kvld::ReadAttributeStep(*this, Attributes, JCLAttributes());
}

// ---- Support bars ---------------------------------------------------------------------------

TCaJCLCompBearingSteel::TCaJCLCompBearingSteel()
{
    SetCompSubClass("基础梁");
    SetCompSteelType("负筋");
}

std::string TCaJCLCompBearingSteel::GetXmlAttributes()
{
    std::string text = TCaBaseJCLCompSteel::GetXmlAttributes();
    AppendAttr(text, "BT", XmlIntToStr(FSupportBarKind));
    return text;
}

// Unlike the order number and the section changes, which survive a bad text, the kind falls back
// to 0 when "BT" is missing or no number. A bar read again therefore does not keep its former
// kind.
void TCaJCLCompBearingSteel::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    TCaBaseJCLCompSteel::ReadAttributes(Attributes);
    std::string text;
    if (!Attributes.TryGetValue("BT", text) || !kvld::TryStrToInt(text, FSupportBarKind))
        FSupportBarKind = 0;
}

// ---- Erection and side bars -----------------------------------------------------------------

TCaJCLCompAuxiliarySteel::TCaJCLCompAuxiliarySteel()
{
    // Runs after the base constructor and replaces the foundation category set there.
    SetCompCategory("梁");
    SetCompSubClass("框架梁");
    SetCompSteelType("架立筋");
}

void TCaJCLCompAuxiliarySteel::Assign(TObject* Source)
{
    TCaBaseJCLCompSteel::Assign(Source);
    if (const auto* other = dynamic_cast<const TCaJCLCompAuxiliarySteel*>(Source))
        FAuxKind = other->FAuxKind;
}

std::string TCaJCLCompAuxiliarySteel::GetXmlAttributes()
{
    std::string text = TCaBaseJCLCompSteel::GetXmlAttributes();
    AppendAttr(text, "AT", FAuxKind.view());
    return text;
}

void TCaJCLCompAuxiliarySteel::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    TCaBaseJCLCompSteel::ReadAttributes(Attributes);
    std::string text;
    // A missing "AT" leaves the kind as it was.
    if (Attributes.TryGetValue("AT", text))
        FAuxKind = text;
}

// Length left for the erection bar between the support bars: the net length of the start span less
// the reach from either side. Each reach goes by the longer of this span and its neighbour on that
// side. Describe spells out the same sum in text, so the two have to be changed together. The
// result is true in every case.
bool TCaJCLCompAuxiliarySteel::GetNetLength(double& Value, std::string& Describe)
{
    const int s = StartSpanNo();
    const int e = EndSpanNo();
    const double a = NetLength(s);
    const kvld::TJCLExtensionRule rule = kvld::JCLExtensionRule(Intf());
    const auto shown = [](double Length) { return kvld::FloatToStr(RoundToDigit(Length, -5)); };
    double length = 0;
    if (rule.FHasDivisor) {
        // With a net length of 6000, neighbours of 7200 and 4500 and a divisor of 3, the bar is
        // 6000 - 2400 - 2000 = 1600 long. A neighbour that does not exist has length 0 and so
        // drops out of the maximum.
        const double left = std::max(a, NetLength(s - 1));
        const double right = std::max(a, NetLength(e + 1));
        const std::string div = kvld::FloatToStr(rule.FDivisor);
        length = a - left / rule.FDivisor - right / rule.FDivisor;
        Describe = "-" + shown(left) + "/" + div + "(端部伸入左负筋长度)+" + shown(a) + "(净跨长)-" + shown(right) + "/" +
                   div + "(端部伸入右负筋长度)";
    } else {
        // A fixed reach is the same on both sides: 6000 with a reach of 1500 leaves 3000.
        length = a - 2 * rule.FFixed;
        Describe = "-" + shown(rule.FFixed) + "(端部伸入左负筋长度)+" + shown(a) + "(净跨长)-" + shown(rule.FFixed) +
                   "(端部伸入右负筋长度)";
    }
    // Rounded before going up, so that 1600.0000001 does not become 1601.
    Value = std::ceil(RoundToDigit(length, -5));
    return true;
}

bool TCaJCLCompAuxiliarySteel::GetVariableValue(std::string_view Name, double& Value, std::string& Unit)
{
    // For this bar "净长" means the stretch between the support bars, not the net span length the
    // base class would give.
    if (Name != "净长")
        return TCaBaseJCLCompSteel::GetVariableValue(Name, Value, Unit);
    std::string describe;
    Unit = "mm";
    return GetNetLength(Value, describe);
}

std::string TCaJCLCompAuxiliarySteel::GetVariableText(std::string_view Name, std::uint8_t Kind)
{
    if (Kind != 3 || Name != "净长")
        return TCaBaseJCLCompSteel::GetVariableText(Name, Kind);
    double value = 0;
    std::string describe;
    GetNetLength(value, describe);
    // The text is the calculated number; the description of the sum is dropped here.
    return kvld::FloatToStr(value);
}

TCaJCLCompBaseMiddleSteel::TCaJCLCompBaseMiddleSteel() { SetSteelBelong("侧面纵筋"); }

// A side bar runs through its supports, so its length is all its net spans plus the support widths
// between them, rounded to the precision for parameter values. False without a beam or when the
// rounding throws, in the latter case with Value set to 0.
bool TCaJCLCompBaseMiddleSteel::GetSpanValue(double& Value)
{
    ICaSteel* intf = Intf();
    if (!TCaBaseJCLCompSteel::GetSpanValue(Value) || !intf)
        return false;
    double net = 0;
    std::string unit;
    // The base call has already put in the start span, hence the loop begins one further on. Spans
    // of 6000 and 5400 with a support of 500 between them give 6000 + 5400 + 500 = 11900.
    for (int k = StartSpanNo() + 1; k <= EndSpanNo(); ++k)
        if (intf->GetSpanNetLength(std::to_string(k), net, unit))
            Value += NetLength(k) + intf->GetSpanStartSupportWidth(k);
    try {
        Value = RoundToDigit(Value, static_cast<std::int8_t>(GetPrecision("ParamValue", "mm")));
    } catch (const std::exception&) {
        Value = 0;
        return false;
    }
    return true;
}

TCaJCLCompStructSteel::TCaJCLCompStructSteel() { SetCompSteelType("侧面构造筋"); }

// The lap length from the setting, either a multiple of the diameter or a plain length. "15*d" at
// a diameter of 12 gives 180, and "200" gives 200. The argument is ignored, so every joint has the
// same lap.
double TCaJCLCompStructSteel::GetJointLapLength(std::string_view)
{
    const std::string value = GetCalcSetting("侧面构造筋的搭接长度");
    // Searched in upper case so that "*d" and "*D" both count as a multiple.
    const std::size_t star = kvld::UpperCase(value).find("*D");
    if (star == std::string::npos)
        return kvld::StrToInt(value);
    return kvld::StrToInt(value.substr(0, star)) * kvld::StrToFloat(GetSteelDiameter());
}

TCaJCLCompTorqueSteel::TCaJCLCompTorqueSteel() { SetCompSteelType("侧面受扭筋"); }

// ---- Registration ---------------------------------------------------------------------------

namespace {

// Ties a bar class to the kind the factory knows it by. Both members merely refer to data that
// lives as long as the program: class infos and string literals.
struct TJCLRow {
    const kvld::TClassInfo& FClass;
    std::string_view FKind;
};

std::span<const TJCLRow> JCLBars()
{
    // The kinds are the same words the constructors pass to SetCompSteelType. The two base classes
    // are left out, so the factory is not given them as bar kinds.
    static const TJCLRow kRows[] = {
        {TCaJCLCompTopSteel::StaticClassInfo(), "面筋"},
        {TCaJCLCompBottomSteel::StaticClassInfo(), "底筋"},
        {TCaJCLCompBearingSteel::StaticClassInfo(), "负筋"},
        {TCaJCLCompAuxiliarySteel::StaticClassInfo(), "架立筋"},
        {TCaJCLCompStructSteel::StaticClassInfo(), "侧面构造筋"},
        {TCaJCLCompTorqueSteel::StaticClassInfo(), "侧面受扭筋"},
    };
    return kRows;
}

} // namespace

// Makes the bar classes known to the factory and then registers their data classes. A new bar
// class needs just a row in JCLBars, since registering and unregistering walk the same table.
void RegisterJCLCompSteelClasses()
{
    for (const TJCLRow& row : JCLBars())
        TCaJCLCompSteelFactory::GetInstance().RegisterClass(row.FClass, row.FKind);
    RegisterJCLSteelDataClasses();
}

void UnregisterJCLCompSteelClasses()
{
    // The factory finds its entry by the kind alone, so the kinds must be the ones used for
    // registering.
    for (const TJCLRow& row : JCLBars())
        TCaJCLCompSteelFactory::GetInstance().UnregisterClass(row.FKind);
    UnregisterJCLSteelDataClasses();
}
