/*
 * Answers questions about a drawn beam and the project's settings while bars are built. Settings
 * come as text from the rule mediator, and ExtensionDivisor and ShouldBreakAtSupport work with the
 * numbers read from that text. ShouldBreakAtSupport joins both sides: it takes the bar's span
 * range, sums span lengths and support widths, and compares the sum with a setting. The functions
 * keep no state of their own.
 */
#include "BusiModel/SteelCalc/kvldGirderSpanRules.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaComponentSteelIntf.h"
#include "BusiModel/Components/unCaSteelIntf.h"
#include "BusiModel/Foundation/unCaUnits.h"
#include "BusiModel/Steel/unCaBaseGirderCompSteel.h"
#include "BusiModel/Steel/unCaJCLCompSteel.h"
#include "BusiModel/Steel/unCaRuleMediator.h"
#include "BusiModel/Steel/unCaSteel.h"
#include "BusiModel/Steel/unCaSteelParamConst.h"
#include "Library/Text/kvldTextFunc.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>
#include <array>

namespace kvld {

std::string ConnectSetting(std::string_view Grade, std::string_view Diameter, std::string_view Column)
{
    const std::array<TVariant, 3> arguments{TVariant(std::string(Grade)), TVariant(std::string(Diameter)),
                                            TVariant(std::string(Column))};
    TVariant answer;
    GetRuleMediator().Query({2, 0}, arguments, answer);
    return answer.AsString();
}

std::string CalcSettingByCode(std::string_view Code)
{
    const TVariant argument{std::string(Code)};
    TVariant answer;
    GetRuleMediator().Query({3, 0}, std::span(&argument, 1), answer);
    return answer.AsString();
}

// The beam base is tried first, then the foundation-beam base; a bar of neither kind is left
// unchanged. BarStartSpan and BarEndSpan use the same order, so they read from the base written
// here.
bool SetBarSpans(TObject& Bar, std::string_view First, std::string_view Last)
{
    if (auto* beamBar = dynamic_cast<TCaBaseGirderCompSteel*>(&Bar)) {
        beamBar->SetStartSpanID(First);
        beamBar->SetEndSpanID(Last);
        return true;
    }
    if (auto* foundationBar = dynamic_cast<TCaBaseJCLCompSteel*>(&Bar)) {
        foundationBar->SetStartSpan(First);
        foundationBar->SetEndSpan(Last);
        return true;
    }
    return false;
}

std::string BarStartSpan(const TObject& Bar)
{
    if (const auto* beamBar = dynamic_cast<const TCaBaseGirderCompSteel*>(&Bar))
        return beamBar->GetStartSpanID();
    const auto* foundationBar = dynamic_cast<const TCaBaseJCLCompSteel*>(&Bar);
    return foundationBar ? foundationBar->GetStartSpan() : std::string();
}

std::string BarEndSpan(const TObject& Bar)
{
    if (const auto* beamBar = dynamic_cast<const TCaBaseGirderCompSteel*>(&Bar))
        return beamBar->GetEndSpanID();
    const auto* foundationBar = dynamic_cast<const TCaBaseJCLCompSteel*>(&Bar);
    return foundationBar ? foundationBar->GetEndSpan() : std::string();
}

bool IsFrameSubClass(std::string_view SubClass) { return SubClass == "框架梁" || SubClass == "屋面框架梁"; }

double SpanLength(ICaSteel& Steel, int Span)
{
    double value = 0;
    std::string unit;
    // Span numbers start at 1, so the 0 of an unreadable span text ends here without asking the
    // beam.
    if (Span < 1 || !Steel.GetBeamLength(SpanText(Span), value, unit))
        return 0;
    return ConvertUnitValue(unit, "mm", value);
}

double ExtensionDivisor(int Row)
{
    return TCaBaseGirderCompSteel::SpanDivisorOf(
        CalcSettingByCode(TCaBaseGirderCompSteel::SpanDivisorCode(Row)));
}

bool ShouldBreakAtSupport(ICaSteel* Steel, const TCaBaseCompSteel& Bar, std::string_view Rule)
{
    if (Rule == kBreakAtSupport)
        return true;
    if (Rule != kBreakOverStockLength || !Steel)
        return false;
    // An empty or unreadable start span counts as span 1.
    const int first = std::max(SpanNumber(BarStartSpan(Bar)), 1);
    const int last = SpanNumber(BarEndSpan(Bar));
    double length = 0;
    // Each span brings its start support and only the last adds its end support, so a shared
    // support counts once. Two spans of 6000 with three supports of 500 give 500 + 6000 + 500 +
    // 6000 + 500 = 13500.
    for (int span = first; span <= last; ++span)
        length += SpanLength(*Steel, span) + Steel->GetSpanStartSupportWidth(span);
    length += Steel->GetSpanEndSupportWidth(last);
    double stock = 0;
    // With a length of 13500, a stock length of 12000 breaks the bar, and so does one of exactly
    // 13500. A setting that is no number means no break.
    return TryStrToFloat(ConnectSetting(Bar.GetSteelLevel(), Bar.GetSteelDiameter(), "其余钢筋定尺长度"), stock)
           && stock <= length;
}

bool SpanFacesLevel(ICaSteel& Steel, std::string_view SpanA, std::string_view SpanB, bool Tops, double& Offset,
                    bool& FirstIsBig)
{
    bool leftIsHigher = false;
    // Reset so that a step left over from the caller cannot be read as this support's.
    Offset = 0;
    if (Tops) {
        Steel.GetSpanTopStep(SpanA, SpanB, Offset, leftIsHigher);
        FirstIsBig = leftIsHigher;
    } else {
        Steel.GetSpanBottomStep(SpanA, SpanB, Offset, leftIsHigher);
        // For bottoms the lower face is the big one, so the flag is turned round unless SpanA's
        // support kind is 1.
        FirstIsBig = Steel.GetSpanSupportKind(SpanA) == 1 ? leftIsHigher : !leftIsHigher;
    }
    if (Offset != 0)
        return false;
    FirstIsBig = false;
    return true;
}

void SetSteppedEnds(std::uint8_t& First, std::uint8_t& Second, bool FirstIsBig)
{
    // The enumerator's value is a bit position, and OR keeps the end types set earlier. With
    // FirstIsBig, First gains etRightBigEndian and Second gains etLeftLittleEndian.
    const auto bit = [](TCaEndianType Type) { return static_cast<std::uint8_t>(1U << Type); };
    First = static_cast<std::uint8_t>(First | bit(FirstIsBig ? etRightBigEndian : etRightLittleEndian));
    Second = static_cast<std::uint8_t>(Second | bit(FirstIsBig ? etLeftLittleEndian : etLeftBigEndian));
}

TCaGirderLableList* GirderLablesOf(TObject* Component)
{
    auto* component = dynamic_cast<TCaComponent*>(Component);
    return component ? component->GetGirderLableList() : nullptr;
}

namespace {

TCaSteel* SteelContainerOf(TObject* Component)
{
    // dynamic_cast of a null pointer gives null, so a null Component falls through to nullptr.
    auto* component = dynamic_cast<TCaComponent*>(Component);
    ICaComponentSteel* steel = component ? component->GetCaSteel() : nullptr;
    return steel ? dynamic_cast<TCaSteel*>(steel->GetSteelItem()) : nullptr;
}

} // namespace

TCaCompSingleSteelList* CompSteelListOf(TObject* Component)
{
    TCaSteel* container = SteelContainerOf(Component);
    return container ? container->GetCompSteelList() : nullptr;
}

TCaBaseCompSteelData* CompSteelDataOf(TObject* Component)
{
    TCaSteel* container = SteelContainerOf(Component);
    return container ? container->GetCompSteelData() : nullptr;
}

int SpanNumber(std::string_view Text) { return StrToIntDef(TrimText(Text), 0); }

} // namespace kvld
